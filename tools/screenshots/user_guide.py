#!/usr/bin/env python3
"""Takes the screenshots of docs/user-guide.md by driving the program as a person would.

    python3 tools/screenshots/user_guide.py BIN_DIR OUT_DIR

BIN_DIR holds the built program and the files beside it (build/bin); the pictures go to OUT_DIR
(docs/user-guide/; guide-start.png is also the README's and the package's docs/tilvara-start.png).
The program runs headless on a 640 x 480 screen through its automation driver
(docs/automation.md), in a temporary folder of its own.
"""
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time


class Program:
    def __init__(self, bin_dir):
        self.folder = tempfile.mkdtemp(prefix="tilvara-shots-")
        for name in os.listdir(bin_dir):
            path = os.path.join(bin_dir, name)
            if name != "tilvara" and os.path.isfile(path):
                shutil.copy(path, self.folder)
        sock = os.path.join(self.folder, "automation.sock")
        env = dict(os.environ, TILVARA_DISPLAY="headless", TILVARA_AUTOMATION=sock, TILVARA_SCREEN="640x480")
        self.process = subprocess.Popen([os.path.join(os.path.abspath(bin_dir), "tilvara")], cwd=self.folder, env=env)
        for _ in range(200):  # the program makes the socket as it starts
            if os.path.exists(sock):
                break
            time.sleep(0.05)
        self.socket = socket.socket(socket.AF_UNIX)
        self.socket.connect(sock)
        self.stream = self.socket.makefile("rw")
        self.ask(op="state")

    def ask(self, **request):
        self.stream.write(json.dumps(request) + "\n")
        self.stream.flush()
        reply = json.loads(self.stream.readline())
        if not reply.get("ok"):
            raise RuntimeError(f"{request}: {reply}")
        return reply

    def window(self, cls, text=None, wid=None):
        for w in self.ask(op="windows")["windows"]:
            if (w["visible"] and w["class"].lower() == cls.lower() and (text is None or w["text"] == text)
                    and (wid is None or w["id"] == wid)):
                return w
        raise RuntimeError(f"no visible {cls} {text!r} {wid}")

    def click(self, w, right=False):
        r = w["rect"]
        self.ask(op="click", x=(r[0] + r[2]) // 2, y=(r[1] + r[3]) // 2, button="right" if right else "left")

    def key(self, name, **mods):
        self.ask(op="key", key=name, **mods)

    def choose_item(self, list_id, text):
        """Selects an item of a list box with the keyboard, as a person would: focus, Home, Down."""
        box = self.window("ListBox", wid=list_id)
        items = self.ask(op="list", hwnd=box["hwnd"])["items"]
        r = box["client"]
        self.ask(op="click", x=r[0] + 8, y=r[1] + 6)
        self.key("Home")
        for _ in range(items.index(text)):
            self.key("Down")

    def shot(self, path):
        self.ask(op="screenshot", path=os.path.abspath(path))

    def close(self):
        self.process.kill()
        self.process.wait()
        shutil.rmtree(self.folder, ignore_errors=True)


def main():
    bin_dir, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    p = Program(bin_dir)
    try:
        p.key("Enter")  # the About box
        p.shot(os.path.join(out, "guide-start.png"))
        p.click(p.window("Button", "Zone 3"))
        p.choose_item(70, "Tomatoes")
        p.choose_item(81, "Tomato hornworms")
        p.shot(os.path.join(out, "guide-vegetable-selection.png"))
        p.key("Escape")
        p.key("V", alt=True)
        p.key("C")
        p.choose_item(70, "Tomatoes")
        p.choose_item(120, "Basil")
        p.shot(os.path.join(out, "guide-companion-planting.png"))
        p.key("Escape")
        p.key("V", alt=True)
        p.key("V")
        p.choose_item(70, "Tomatoes")
        p.click(p.window("Button", "Plant Details"))
        edit = p.window("Edit")
        r = edit["client"]
        p.ask(op="click", x=r[0] + 120, y=r[1] + 60, button="right")
        p.shot(os.path.join(out, "guide-write-up.png"))
        p.key("Escape")
        p.key("P", ctrl=True)
        p.shot(os.path.join(out, "guide-print.png"))
        p.key("Escape")
    finally:
        p.close()


if __name__ == "__main__":
    main()
