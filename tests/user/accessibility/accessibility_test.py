"""Tilvara through AT-SPI, as a screen reader meets it.

The test starts a session bus and the AT-SPI bus launcher (which starts the accessibility bus and
its registry) of its own, for its own run only, and turns the session's accessibility status on,
as a desktop does for a screen reader. Each case starts the program headless on that bus in a
fresh folder and finds and operates everything through AT-SPI with pyatspi. Only the keys a user
presses (Tab) go through the program's automation socket: a screen reader listens to the keyboard,
it does not press it.
"""

import json
import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
import unittest
import warnings

EXE = os.environ["TILVARA_EXE"]
BIN_DIR = os.environ["TILVARA_BIN_DIR"]
DATA_FILES = ["usa.bmp", "about.bmp", "planta_e.txt", "plantg_p.txt", "plantp_w.txt", "pests.txt",
              "diseases.txt", "tvhlp.hlp"]
TIMEOUT = 20.0

pyatspi = None
GLib = None
bus_processes = []
bus_dir = None


def start_buses():
    global bus_dir
    bus_dir = tempfile.mkdtemp(prefix="tilvara-a11y-bus-")
    env = dict(os.environ)
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)
    env.pop("AT_SPI_BUS_ADDRESS", None)
    env["XDG_RUNTIME_DIR"] = bus_dir
    address = "unix:path=" + os.path.join(bus_dir, "bus")
    daemon = subprocess.Popen([os.environ.get("DBUS_DAEMON", "dbus-daemon"), "--session", "--nofork",
                               "--address=" + address, "--print-address=1"],
                              stdout=subprocess.PIPE, env=env, start_new_session=True)
    bus_processes.append(daemon)
    daemon.stdout.readline()
    env["DBUS_SESSION_BUS_ADDRESS"] = address
    launcher = subprocess.Popen([os.environ.get("AT_SPI_BUS_LAUNCHER", "/usr/libexec/at-spi-bus-launcher"),
                                 "--launch-immediately"], env=env, start_new_session=True,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    bus_processes.append(launcher)
    deadline = time.time() + TIMEOUT
    while b"true" not in subprocess.run(
            ["dbus-send", "--session", "--dest=org.freedesktop.DBus", "--print-reply", "/org/freedesktop/DBus",
             "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"], env=env,
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL).stdout:
        if time.time() > deadline:
            raise RuntimeError("the AT-SPI bus launcher did not start")
        time.sleep(0.05)
    while True:
        ok = subprocess.run(["dbus-send", "--session", "--dest=org.a11y.Bus", "--print-reply",
                             "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
                             "string:IsEnabled", "variant:boolean:true"], env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0
        if ok:
            break
        if time.time() > deadline:
            raise RuntimeError("the AT-SPI bus launcher did not start")
        time.sleep(0.1)
    for key in ("DISPLAY", "WAYLAND_DISPLAY", "AT_SPI_BUS_ADDRESS"):
        os.environ.pop(key, None)
    os.environ["XDG_RUNTIME_DIR"] = bus_dir
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = address


def stop_buses():
    for p in reversed(bus_processes):
        try:
            os.killpg(p.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        try:
            p.wait(timeout=5)
        except subprocess.TimeoutExpired:
            os.killpg(p.pid, signal.SIGKILL)
            p.wait()
    if bus_dir:
        shutil.rmtree(bus_dir, ignore_errors=True)


def setUpModule():
    global pyatspi, GLib
    # pyatspi's own calls of libatspi's older names.
    warnings.simplefilter("ignore", DeprecationWarning)
    warnings.simplefilter("ignore", ImportWarning)
    start_buses()
    # The client finds the accessibility bus through the session bus just started.
    import pyatspi as atspi
    from gi.repository import GLib as glib
    pyatspi = atspi
    GLib = glib


def tearDownModule():
    stop_buses()


def pump(seconds=0.0):
    end = time.time() + seconds
    context = GLib.MainContext.default()
    while True:
        while context.iteration(False):
            pass
        if time.time() >= end:
            return
        time.sleep(0.01)


def wait_for(what, describe, timeout=TIMEOUT):
    deadline = time.time() + timeout
    while True:
        pump()
        try:
            found = what()
        except Exception:  # an object may go away while it is looked at
            found = None
        if found:
            return found
        if time.time() > deadline:
            raise AssertionError("timed out waiting for " + describe)
        time.sleep(0.05)


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def find(node, pred, depth=12):
    if node is None or depth < 0:
        return None
    try:
        if pred(node):
            return node
        for c in children(node):
            hit = find(c, pred, depth - 1)
            if hit is not None:
                return hit
    except Exception:
        return None
    return None


def role(node):
    return node.getRoleName()


def named(name, role_name=None):
    return lambda n: n.name == name and (role_name is None or role(n) == role_name)


def states(node):
    return node.getState()


class Program:
    """One run of the program in a fresh folder, on the test's buses."""

    def __init__(self):
        self.dir = tempfile.mkdtemp(prefix="tilvara-a11y-")
        for f in DATA_FILES:
            shutil.copy(os.path.join(BIN_DIR, f), self.dir)
        self.socket_path = os.path.join(self.dir, "automation.sock")
        env = dict(os.environ)
        env["TILVARA_DISPLAY"] = "headless"
        env["TILVARA_AUTOMATION"] = self.socket_path
        self.process = subprocess.Popen([EXE], cwd=self.dir, env=env)
        self.sock = None
        deadline = time.time() + TIMEOUT
        while self.sock is None:
            s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            try:
                s.connect(self.socket_path)
                self.sock = s
            except OSError:
                s.close()
                if time.time() > deadline:
                    raise
                time.sleep(0.05)
        self.reader = self.sock.makefile("r", encoding="utf-8")
        self.request({"op": "state"})
        self.app = wait_for(self.find_app, "the application on the accessibility bus")

    def find_app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in children(desktop):
            if app is not None and app.name == "Tilvara" and app.get_process_id() == self.process.pid:
                return app
        return None

    def request(self, req):
        self.sock.sendall((json.dumps(req) + "\n").encode())
        reply = json.loads(self.reader.readline())
        if not reply.get("ok"):
            raise AssertionError("automation: " + reply.get("error", "?"))
        return reply

    def key(self, name, **mods):
        req = {"op": "key", "key": name}
        req.update(mods)
        self.request(req)

    def close(self):
        try:
            self.sock.close()
        except OSError:
            pass
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()
        shutil.rmtree(self.dir, ignore_errors=True)

    def dialog(self, caption):
        return wait_for(lambda: find(self.app, named(caption, "dialog"), 2), "the dialog \"%s\"" % caption)

    def no_dialog_named(self, name):
        wait_for(lambda: not any(role(c) == "dialog" and c.name == name for c in children(self.app)),
                 "the dialog \"%s\" to close" % name)

    def no_dialog(self, caption):
        # Gone, or hidden: a dialog that has ended waits, hidden, for the call that opened it.
        wait_for(lambda: find(self.app, lambda n: n.name == caption and role(n) == "dialog" and
                              states(n).contains(pyatspi.STATE_SHOWING), 1) is None,
                 "the dialog \"%s\" to close" % caption)


class Events:
    """What a screen reader hears: the events it registered for, in order."""

    KINDS = ["focus:", "object:state-changed:focused", "window:activate", "window:create", "window:destroy",
             "object:selection-changed", "object:text-changed", "object:text-caret-moved",
             "object:text-selection-changed", "object:property-change:accessible-name"]

    def __init__(self, pid):
        self.pid = pid
        self.seen = []
        pyatspi.Registry.registerEventListener(self.on_event, *self.KINDS)

    def on_event(self, event):
        try:
            source = event.source
            if source.get_process_id() != self.pid:
                return
            self.seen.append((event.type, source.name, role(source), event.detail1, event.any_data))
        except Exception:
            pass

    def stop(self):
        pyatspi.Registry.deregisterEventListener(self.on_event, *self.KINDS)

    def take(self):
        pump(0.2)
        out, self.seen = self.seen, []
        return out


def expectations():
    out = subprocess.run([os.environ["TILVARA_EXPECTATIONS"]], stdout=subprocess.PIPE, check=True).stdout
    return json.loads(out)


def click(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    assert "click" in names, names
    assert action.doAction(names.index("click"))


def speech(events):
    """What Orca would say for each event, in brief: the new focus with its role, a new window."""
    lines = []
    for type_, name, role_name, detail1, data in events:
        if type_.startswith("object:state-changed:focused") and detail1 == 1:
            lines.append("%s %s" % (name, role_name))
        elif type_.startswith("window:activate"):
            lines.append("%s %s" % (name, role_name))
        elif type_.startswith("object:selection-changed"):
            lines.append("selection changed in %s %s" % (name or "(unnamed)", role_name))
        elif type_.startswith("object:text-caret-moved"):
            lines.append("caret at %s in %s" % (detail1, role_name))
    return lines


class AccessibilityTest(unittest.TestCase):
    def setUp(self):
        self.program = Program()
        self.events = Events(self.program.process.pid)
        self.addCleanup(self.program.close)
        self.addCleanup(self.events.stop)

    def about_box_closed(self):
        # The About box has no caption: it is known by its first text.
        about = self.program.dialog("Tilvara")
        ok = find(about, named("OK", "push button"))
        self.assertIsNotNone(ok, "the About box has an OK button")
        click(ok)
        self.program.no_dialog_named("Tilvara")

    def choose_zone(self, zone):
        zones = self.program.dialog("Planting Zones")
        click(find(zones, named("Zone %d" % zone, "push button")))
        return self.program.dialog("Vegetable Selection")

    def test_application_frame_and_about_box(self):
        app = self.program.app
        self.assertEqual(role(app), "application")
        frame = wait_for(lambda: find(app, named("Tilvara", "frame"), 1), "the frame")
        self.assertEqual(frame.getIndexInParent(), 0)
        roles = [role(c) for c in children(frame)]
        self.assertIn("menu bar", roles)
        client = find(frame, lambda n: role(n) == "layered pane", 1)
        self.assertIsNotNone(client, "the MDI client is in the frame")
        child = wait_for(lambda: find(client, lambda n: role(n) == "internal frame", 1), "the zone-map child")
        self.assertEqual(child.name, "Tilvara")
        image = find(child, lambda n: role(n) == "image", 1)
        self.assertEqual(image.name, "Zone map")
        menu_bar = find(frame, lambda n: role(n) == "menu bar", 1)
        menus = [c.name for c in children(menu_bar)]
        self.assertTrue(menus and all(menus), menus)

        about = self.program.dialog("Tilvara")
        self.assertIs(about.parent.name == "Tilvara" and role(about.parent) == "application", True)
        self.about_box_closed()

    def test_zone_buttons_are_named_and_described_by_the_legend(self):
        self.about_box_closed()
        zones = self.program.dialog("Planting Zones")
        legend = ["last spring frost after May 20", "last spring frost May 1 - 20", "last spring frost in April",
                  "last spring frost in March", "last spring frost in February", "last spring frost before February"]
        for number, description in enumerate(legend, start=1):
            with self.subTest(zone=number):
                button = find(zones, named("Zone %d" % number, "push button"))
                self.assertIsNotNone(button)
                self.assertEqual(button.description, description)
                self.assertTrue(states(button).contains(pyatspi.STATE_SENSITIVE))
        self.events.take()
        self.choose_zone(3)
        self.program.no_dialog("Planting Zones")
        heard = self.events.take()
        self.assertIn(("window:activate", "Vegetable Selection", "dialog"), [e[:3] for e in heard])

    def test_choosing_a_vegetable_and_a_pest(self):
        table = expectations()
        self.about_box_closed()
        self.events.take()
        veg = self.choose_zone(3)
        heard = [("zone 3 chosen", self.events.take())]

        vegetables = find(veg, named("Plant selection :", "list"))
        self.assertIsNotNone(vegetables, "the vegetable list is named by its label")
        self.assertEqual([c.name for c in children(vegetables)], table["vegetables"])
        label = find(veg, named("Plant selection :", "label"))
        targets = [r.getTarget(0) for r in label.getRelationSet() if r.getRelationType() == pyatspi.RELATION_LABEL_FOR]
        self.assertEqual([role(t) for t in targets], ["list"])

        tomatoes = table["vegetables"].index("Tomatoes")
        self.assertTrue(vegetables.querySelection().selectChild(tomatoes))
        period = wait_for(lambda: find(veg, named(table["period"], "label")), "the planting period")
        self.assertEqual(period.queryText().getText(0, -1), table["period"])
        pests = find(veg, named("Pests :", "list"))
        wait_for(lambda: pests.childCount == len(table["pests"]), "the pests of Tomatoes")
        self.assertEqual(sorted(c.name for c in children(pests)), sorted(table["pests"]))
        selection = vegetables.querySelection()
        self.assertEqual(selection.nSelectedChildren, 1)
        self.assertEqual(selection.getSelectedChild(0).name, "Tomatoes")
        heard.append(("Tomatoes selected", self.events.take()))

        hornworms = [c.name for c in children(pests)].index("Tomato hornworms")
        self.assertTrue(pests.querySelection().selectChild(hornworms))
        picture = wait_for(lambda: find(veg, named("Tomato hornworms", "image")), "the pest picture named")
        self.assertEqual(picture.queryImage().imageDescription, "Tomato hornworms")
        heard.append(("Tomato hornworms selected", self.events.take()))

        click(find(veg, named("Pest Details", "push button")))
        self.program.no_dialog("Vegetable Selection")
        window = wait_for(lambda: find(self.program.app, lambda n: role(n) == "internal frame" and
                                       "pests" in n.name.lower(), 4), "the text window")
        edit = wait_for(lambda: find(window, lambda n: role(n) == "text", 2), "its text")
        text = edit.queryText()
        content = text.getText(0, -1)
        entry = content.find("Tomato hornworms")
        self.assertGreaterEqual(entry, 0)
        self.assertEqual(text.getNSelections(), 1)
        start, end = text.getSelection(0)
        self.assertEqual(content[start:end], "Tomato hornworms")
        self.assertEqual(start, entry)
        self.assertEqual(text.caretOffset, end)
        self.assertTrue(states(edit).contains(pyatspi.STATE_FOCUSED))
        heard.append(("Pest Details pressed", self.events.take()))

        for step, events in heard:
            print("-- %s" % step)
            for line in speech(events):
                print("   " + line)

    def test_tab_moves_the_focus_in_order(self):
        self.about_box_closed()
        zones = self.program.dialog("Planting Zones")
        wait_for(lambda: states(find(zones, named("Zone 1"))).contains(pyatspi.STATE_FOCUSED), "Zone 1 focused")
        self.events.take()
        for _ in range(6):
            self.program.key("Tab")
        focused = [e[1] for e in self.events.take()
                   if e[0].startswith("object:state-changed:focused") and e[3] == 1]
        self.assertEqual(focused, ["Zone 2", "Zone 3", "Zone 4", "Zone 5", "Zone 6", "Zone 1"])

    def test_help_topic_is_a_document_with_links(self):
        self.about_box_closed()
        self.program.key("Escape")
        self.program.no_dialog("Planting Zones")
        frame = find(self.program.app, named("Tilvara", "frame"), 1)
        click(find(find(frame, named("Help", "menu"), 2), named("Contents", "menu item"), 1))
        pane = wait_for(lambda: find(self.program.app, lambda n: role(n) == "document frame", 3), "the help topic")
        text = pane.queryText()
        contents = text.getText(0, -1)
        self.assertTrue(contents.strip())
        hypertext = pane.queryHypertext()
        self.assertGreater(hypertext.getNLinks(), 0)
        link = hypertext.getLink(0)
        start, end = link.startIndex, link.endIndex
        self.assertLess(start, end)
        self.assertEqual(hypertext.getLinkIndex(start), 0)
        self.assertTrue(contents[start:end].strip())
        self.assertEqual(role(link.getObject(0)), "document frame")
        # The user follows the first link from the keyboard: the pane shows another topic, and
        # the screen reader hears the text change.
        self.events.take()
        self.program.key("Tab")
        self.program.key("Enter")
        wait_for(lambda: pane.queryText().getText(0, -1) != contents, "the linked topic")
        self.assertIn("object:text-changed:insert", [e[0] for e in self.events.take()])

    def test_exit_from_the_menu(self):
        self.about_box_closed()
        self.program.key("Escape")
        self.program.no_dialog("Planting Zones")
        frame = find(self.program.app, named("Tilvara", "frame"), 1)
        file_menu = find(frame, named("File", "menu"), 2)
        self.assertIsNotNone(file_menu)
        exit_item = find(file_menu, named("Exit", "menu item"), 1)
        self.assertTrue(states(exit_item).contains(pyatspi.STATE_SENSITIVE))
        click(exit_item)
        # The program ends as its Exit command ends it, and cleanly: under the sanitizers a leak or
        # a fault at exit would make the status nonzero.
        self.assertEqual(self.program.process.wait(timeout=TIMEOUT), 0)


if __name__ == "__main__":
    unittest.main()
