// A long session of a careless user: a seeded random series of clicks anywhere, keys, typing,
// menu choices, dialog buttons, drags, text windows opened and closed, and the commands the
// frame passes on to its children, sent to the real program under the sanitizers. The program
// may end on the way (a user can choose Exit); it is started again and the count goes on.
//
// It must never crash, hang or report a sanitizer error; every exit is clean (exit code 0, so
// LeakSanitizer found nothing); its memory stops growing; and at the end it still answers.
//
// TILVARA_SOAK_SEED and TILVARA_SOAK_ACTIONS run another series or a longer one (the program is
// deterministic, so on the same build a seed replays a failure). TILVARA_SOAK_STOP_AT=N stops
// before action N and keeps the program's folder with a screenshot and the window list: the
// state the failing action met. TILVARA_SOAK_PROGRAM runs another build of the program, with
// the files beside it (one without the sanitizers shows its memory without their own).
#include "support/app.h"
#include "win16.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace tilvara_test;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr uint64_t kDefaultSeed = 20240611;
constexpr int kDefaultActions = 20000;
constexpr int kSampleEvery = 1000;
constexpr size_t kActionsShown = 50;
// How much the last quarter's peak may exceed the middle half's. Under AddressSanitizer the
// size still creeps there, by 1 to 5 MB in the series measured, while the program's own memory
// stays put (without the sanitizers the same series hold 22 to 24 MB from early on, within
// 0.1 MB at the end); a leak of 1.6 kB an action shows as 8 MB.
constexpr long kGrowthSlackKb = 8192;

// The commands the frame handles or passes to the active child that no menu item carries.
// Left out: 23 (a file dialog that could wander off and open a device or a pipe) and 34
// (printing reaches a real printer).
constexpr int kRoutedCommands[] = {
    16, 28, 29, 30, 32, 33, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 55, 56, 57
};

const char* const kKeys[] = { "Enter", "Escape",   "Tab",    "Space", "Backspace", "Delete", "Insert",
                              "Home",  "End",      "PageUp", "Left",  "Right",     "Up",     "Down",
                              "Up",    "PageDown", "Down",   "Tab",   "Enter",     "Escape" };

const std::string& program() {
    static const std::string path = [] {
        const char* other = std::getenv("TILVARA_SOAK_PROGRAM");
        return std::string(other && *other ? other : TILVARA_EXE);
    }();
    return path;
}

uint64_t env_number(const char* name, uint64_t fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::strtoull(value, nullptr, 0) : fallback;
}

// A small, fully specified generator, so a seed replays the same series on every library.
class Random {
  public:
    explicit Random(uint64_t seed) : m_state(seed) {}
    uint64_t next() {
        uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int below(int n) { return n <= 0 ? 0 : int(next() % uint64_t(n)); }
    int between(int lo, int hi) { return lo + below(hi - lo + 1); } // inclusive
    bool chance(int percent) { return below(100) < percent; }
    template <class T> const T& pick(const std::vector<T>& v) { return v[size_t(below(int(v.size())))]; }

  private:
    uint64_t m_state;
};

struct Sample {
    int session;
    int action;
    long rss_kb;
};

long rss_kb(int pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// The program's process: the one running the executable in the session's folder.
int find_pid(const std::string& folder) {
    std::error_code ec;
    fs::path want = fs::canonical(folder, ec);
    for (auto& entry : fs::directory_iterator("/proc", ec)) {
        const std::string name = entry.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::error_code e1, e2;
        fs::path cwd = fs::read_symlink(entry.path() / "cwd", e1);
        fs::path exe = fs::read_symlink(entry.path() / "exe", e2);
        if (!e1 && !e2 && cwd == want && exe.filename() == fs::path(program()).filename())
            return std::stoi(name);
    }
    return -1;
}

bool sanitizer_report_in(const std::string& log) {
    for (const char* mark : { "Sanitizer", "runtime error:" })
        if (log.find(mark) != std::string::npos) return true;
    return false;
}

std::string tail(const std::string& text, size_t lines) {
    size_t at = text.size();
    while (lines-- > 0 && at > 0) {
        size_t nl = text.rfind('\n', at - 1);
        if (nl == std::string::npos) return text;
        at = nl;
    }
    return text.substr(at);
}

char mnemonic(const std::string& text) {
    size_t amp = text.find('&');
    return amp != std::string::npos && amp + 1 < text.size()
               ? char(std::toupper((unsigned char)text[amp + 1]))
               : 0;
}

class Soak {
  public:
    Soak(uint64_t seed, int actions, int stop_at) : m_random(seed), m_target(actions), m_stop_at(stop_at) {}

    // False when it stopped early, at TILVARA_SOAK_STOP_AT.
    bool run();

  private:
    // One input to the program. False when the program ended during it (and was started again).
    bool send(const Json& request, const std::string& what);
    void start();
    void on_exit();
    [[noreturn]] void fail(const std::string& why);

    void note(const std::string& what);
    void one_step();
    void click_anywhere();
    void click_a_window();
    void press_a_key();
    void type_text();
    void choose_from_menu(std::optional<int> wanted = std::nullopt);
    void open_a_text_window();
    void close_a_text_window();
    void drag();
    void routed_command();
    void close_active_window();
    void sample_memory();
    void end_cleanly();
    void check_memory_settled();

    bool click(int x, int y, const char* button = "left", int count = 1);
    bool key(const std::string& name, bool shift = false, bool ctrl = false, bool alt = false);
    void refresh_windows();
    std::optional<WindowInfo> visible(const std::string& cls, const std::string& text = "") const;
    bool popup_menu_open() const;

    Random m_random;
    int m_target;
    int m_stop_at;
    int m_actions { 0 };
    int m_session { 0 };
    int m_clean_exits { 0 };
    bool m_restart { true }; // false once the last session is being ended
    int m_pid { -1 };
    std::unique_ptr<App> m_app;
    std::vector<WindowInfo> m_windows;
    std::deque<std::string> m_recent; // the last inputs sent
    std::string m_note;
    std::vector<Sample> m_samples;
    std::vector<int> m_session_length;
    std::map<std::string, std::set<std::string>> m_seen; // windows met, by class: what the run reached
    std::chrono::steady_clock::time_point m_began { std::chrono::steady_clock::now() };
};

void Soak::fail(const std::string& why) {
    std::ostringstream out;
    out << why << "\nafter " << m_actions << " actions (session " << m_session << "); the last ones:";
    for (auto& a : m_recent)
        out << "\n  " << a;
    throw AppError(out.str());
}

void Soak::start() {
    ++m_session;
    m_session_length.push_back(0);
    m_app = std::make_unique<App>();
    std::vector<std::string> files;
    // The files beside the program: the map, the pictures, the write-ups and the help file.
    for (auto& entry : fs::directory_iterator(fs::path(program()).parent_path())) {
        std::string ext = entry.path().extension();
        if (entry.is_regular_file() && (ext == ".bmp" || ext == ".txt" || ext == ".hlp"))
            files.push_back(entry.path());
    }
    // A small quarantine, and freed memory handed back to the system soon, so that the size
    // follows what the program holds; the rest as the suite sets it.
    const char* asan = std::getenv("ASAN_OPTIONS");
    std::map<std::string, std::string> env {
        { "ASAN_OPTIONS",
          std::string(asan ? asan : "") +
              ":detect_leaks=1:quarantine_size_mb=16:allocator_release_to_os_interval_ms=100" }
    };
    if (!std::getenv("LSAN_OPTIONS")) env["LSAN_OPTIONS"] = "suppressions=" TILVARA_LSAN_SUPPRESSIONS;
    m_app->start(program(), files, env);
    // Any input may be the one that ends it.
    m_app->expect_exit();
    m_app->set_reply_timeout(20s);
    m_pid = find_pid(m_app->folder());
    if (m_pid < 0) fail("cannot find the program's process");
}

// The program ended: it must have ended cleanly.
void Soak::on_exit() {
    std::optional<int> code = m_app->wait_for_exit(30s);
    std::string log = m_app->log();
    if (!code) fail("the program closed its connection but did not end");
    if (*code != 0 || sanitizer_report_in(log)) {
        m_app->keep_folder();
        fail("the program ended with code " + std::to_string(*code) + " (folder " + m_app->folder() +
             "); its last output:\n" + tail(log, 80));
    }
    ++m_clean_exits;
    if (!m_restart) return;
    note("the program ended cleanly; starting it again");
    start();
}

// What the next inputs are for, shown beside the first of them.
void Soak::note(const std::string& what) { m_note = what; }

bool Soak::send(const Json& request, const std::string& what) {
    ++m_actions;
    ++m_session_length.back();
    m_recent.push_back(std::to_string(m_actions) + ": " + what + (m_note.empty() ? "" : "    <- " + m_note));
    m_note.clear();
    if (m_recent.size() > kActionsShown) m_recent.pop_front();
    Json reply;
    try {
        reply = m_app->request(request);
    } catch (const AppError& e) {
        fail(e.what());
    }
    if (reply["exited"] == Json(true)) {
        on_exit();
        return false;
    }
    if (reply["ok"] != Json(true)) fail(request.dump() + " was refused: " + reply.dump());
    if (m_actions % kSampleEvery == 0) sample_memory();
    return true;
}

bool Soak::click(int x, int y, const char* button, int count) {
    // A window may lie partly off the screen; the click lands on its visible part's edge.
    x = std::clamp(x, 0, 639);
    y = std::clamp(y, 0, 479);
    std::string what = std::string(count == 2 ? "double " : "") + button + " click at " + std::to_string(x) +
                       "," + std::to_string(y);
    return send(Json(Json::Object {
                    { "op", "click" }, { "x", x }, { "y", y }, { "button", button }, { "count", count } }),
                what);
}

bool Soak::key(const std::string& name, bool shift, bool ctrl, bool alt) {
    std::string what =
        std::string("key ") + (ctrl ? "Ctrl+" : "") + (alt ? "Alt+" : "") + (shift ? "Shift+" : "") + name;
    return send(Json(Json::Object {
                    { "op", "key" }, { "key", name }, { "shift", shift }, { "ctrl", ctrl }, { "alt", alt } }),
                what);
}

void Soak::refresh_windows() {
    try {
        m_windows = m_app->windows();
    } catch (const AppError& e) {
        fail(e.what());
    }
    for (auto& w : m_windows)
        if (w.parent == 0 || w.cls == "MdiTlvtxtChild" || w.cls == "MdiYardoChild")
            m_seen[w.cls].insert(std::to_string(m_session) + ":" + std::to_string(w.hwnd));
}

std::optional<WindowInfo> Soak::visible(const std::string& cls, const std::string& text) const {
    for (auto& w : m_windows)
        if (w.visible && w.cls == cls && (text.empty() || w.text == text)) return w;
    return std::nullopt;
}

bool Soak::popup_menu_open() const { return visible("MenuPopup").has_value(); }

void Soak::click_anywhere() {
    int x = m_random.below(640), y = m_random.below(480);
    int kind = m_random.below(100);
    if (kind < 10)
        click(x, y, "right");
    else if (kind < 16)
        click(x, y, "left", 2);
    else
        click(x, y);
}

// A point in a visible, enabled window: a dialog's button, a list, the map, a scroll bar ...
void Soak::click_a_window() {
    std::vector<WindowInfo> targets;
    for (auto& w : m_windows)
        if (w.visible && w.enabled && w.rect.width() > 0 && w.rect.height() > 0) targets.push_back(w);
    if (targets.empty()) return click_anywhere();
    const WindowInfo& w = m_random.pick(targets);
    int x = std::clamp(m_random.between(w.rect.left, w.rect.right - 1), 0, 639);
    int y = std::clamp(m_random.between(w.rect.top, w.rect.bottom - 1), 0, 479);
    click(x, y, m_random.chance(5) ? "right" : "left", m_random.chance(8) ? 2 : 1);
}

void Soak::press_a_key() {
    int kind = m_random.below(100);
    if (kind < 30) {
        key(std::string(1, char('A' + m_random.below(26))), m_random.chance(20));
    } else if (kind < 35) {
        key(std::string(1, char('0' + m_random.below(10))));
    } else if (kind < 75) {
        const char* name = kKeys[m_random.below(int(std::size(kKeys)))];
        key(name, m_random.chance(15));
    } else if (kind < 83) {
        // F1 to F12; Shift+F4 and Shift+F5 tile and cascade, Ctrl+F4 closes a child, Ctrl+F6
        // moves to the next. Alt+F4 would end the program at once: a menu choice can do that.
        key("F" + std::to_string(m_random.between(1, 12)), m_random.chance(30), m_random.chance(15));
    } else if (kind < 95) {
        key(std::string(1, char('A' + m_random.below(26))), false, false, true);
    } else {
        // Ctrl+C, Ctrl+V, Ctrl+X, Ctrl+Z and a few others.
        static const char kCtrl[] = "CVXZAFGH";
        key(std::string(1, kCtrl[m_random.below(8)]), false, true);
    }
}

void Soak::type_text() {
    static const char kChars[] = "abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.,;:-'!?";
    std::string text;
    for (int n = m_random.between(1, 12); n > 0; --n)
        text += kChars[m_random.below(int(sizeof kChars) - 1)];
    send(Json(Json::Object { { "op", "type" }, { "text", text } }), "type \"" + text + "\"");
}

// Alt and the popup's letter, down to the item, Enter: any item of the frame's menu but Exit,
// or the one wanted.
void Soak::choose_from_menu(std::optional<int> wanted) {
    auto frame = visible("MdiFrame");
    if (!frame) return press_a_key();
    std::vector<MenuPopup> menu;
    try {
        menu = m_app->menu(frame->hwnd);
    } catch (const AppError& e) {
        fail(e.what());
    }
    struct Choice {
        char letter;
        int downs;
        int id;
        std::string text;
    };
    std::vector<Choice> choices;
    for (auto& popup : menu) {
        char letter = mnemonic(popup.text);
        int index = 0;
        for (auto& item : popup.items) {
            if (item.separator) continue;
            if (letter && item.id != 14 && item.popup.empty() && (!wanted || item.id == *wanted))
                choices.push_back({ letter, index, item.id, item.text });
            ++index;
        }
    }
    if (choices.empty()) return press_a_key();
    const Choice& c = m_random.pick(choices);
    note("choose \"" + c.text + "\" (" + std::to_string(c.id) + ") from the menu");
    if (!key(std::string(1, c.letter), false, false, true)) return;
    for (int i = 0; i < c.downs; ++i)
        if (!key("Down")) return;
    key("Enter");
}

// In the Vegetable Selection dialog: a vegetable, a pest or a disease, and one of the details
// buttons; without the dialog, the menu item that opens it.
void Soak::open_a_text_window() {
    auto dialog = visible("Dialog", "Vegetable Selection");
    if (!dialog) return choose_from_menu(25);
    auto in_dialog = [&](int id) -> std::optional<WindowInfo> {
        for (auto& w : m_windows)
            if (w.visible && w.parent == dialog->hwnd && w.id == id) return w;
        return std::nullopt;
    };
    auto click_in = [&](const std::optional<WindowInfo>& w, int rows) {
        if (!w) return true;
        int row_height = std::max(1, w->client.height() / std::max(1, rows));
        int y = w->client.top + row_height * m_random.below(rows) + row_height / 2;
        return click(m_random.between(w->client.left, w->client.right - 1),
                     std::min(y, w->client.bottom - 1));
    };
    note("ask for a write-up in the Vegetable Selection dialog");
    if (!click_in(in_dialog(70), 14)) return;
    if (!click_in(in_dialog(m_random.chance(50) ? 81 : 82), 5)) return;
    static const int kDetails[] = { 88, 91, 92 };
    auto button = in_dialog(kDetails[m_random.below(3)]);
    if (button)
        click((button->rect.left + button->rect.right) / 2, (button->rect.top + button->rect.bottom) / 2);
}

// Close from the text window's menu, or click the zone map, which takes the focus from it.
void Soak::close_a_text_window() {
    if (!visible("MdiTlvtxtChild")) return open_a_text_window();
    auto map = visible("MdiYardoChild");
    if (map && m_random.chance(50)) {
        note("click the zone map, away from the text window");
        click(m_random.between(map->client.left, map->client.right - 1),
              m_random.between(std::max(0, map->client.top), std::min(479, map->client.bottom - 1)));
    } else {
        choose_from_menu(13);
    }
}

// Press, move, release: moving or sizing a window, dragging a scroll thumb, selecting text.
void Soak::drag() {
    int x0, y0;
    std::vector<WindowInfo> tops;
    for (auto& w : m_windows)
        if (w.visible && w.rect.width() > 0) tops.push_back(w);
    if (!tops.empty() && m_random.chance(60)) {
        // Near a window's caption or edge.
        const WindowInfo& w = m_random.pick(tops);
        x0 = std::clamp(m_random.between(w.rect.left, w.rect.right - 1), 0, 639);
        y0 = std::clamp(m_random.chance(50) ? w.rect.top + m_random.below(22)
                                            : w.rect.bottom - 1 - m_random.below(4),
                        0, 479);
    } else {
        x0 = m_random.below(640);
        y0 = m_random.below(480);
    }
    int x1 = std::clamp(x0 + m_random.between(-200, 200), 0, 639);
    int y1 = std::clamp(y0 + m_random.between(-150, 150), 0, 479);
    note("drag from " + std::to_string(x0) + "," + std::to_string(y0));
    auto mouse = [&](const char* action, int x, int y) {
        return send(Json(Json::Object { { "op", "mouse" }, { "action", action }, { "x", x }, { "y", y } }),
                    std::string("mouse ") + action + " at " + std::to_string(x) + "," + std::to_string(y));
    };
    if (mouse("move", x0, y0) && mouse("down", x0, y0) && mouse("move", (x0 + x1) / 2, (y0 + y1) / 2) &&
        mouse("move", x1, y1))
        mouse("up", x1, y1);
}

// Only when a menu could be used: in the main loop, with the frame enabled. Find, Find Next and
// Replace, like a Search menu, not while a Find or Replace dialog is open.
void Soak::routed_command() {
    auto frame = visible("MdiFrame");
    int command = kRoutedCommands[m_random.below(int(std::size(kRoutedCommands)))];
    bool searching = visible("Dialog", "Find") || visible("Dialog", "Replace");
    int depth = 0;
    try {
        depth = m_app->state().loop_depth;
    } catch (const AppError& e) {
        fail(e.what());
    }
    if (!frame || !frame->enabled || depth > 0 || (searching && command >= 42 && command <= 44))
        return press_a_key();
    send(Json(Json::Object {
             { "op", "post" }, { "hwnd", frame->hwnd }, { "msg", "WM_COMMAND" }, { "wparam", command } }),
         "command " + std::to_string(command) + " to the frame");
}

// Alt+F4 on the help viewer or a dialog, when one of them is the active window; never on the
// frame, where it would end the program.
void Soak::close_active_window() {
    for (auto& w : m_windows)
        if (w.visible && w.parent == 0 && w.active && w.cls != "MdiFrame") {
            note("close the active " + w.cls);
            key("F4", false, false, true);
            return;
        }
    click_a_window();
}

void Soak::one_step() {
    refresh_windows();
    // Minimised to an icon: a user would open it again before long.
    auto frame = visible("MdiFrame");
    if (frame && (frame->style & WS_MINIMIZE) && m_random.chance(30)) {
        click((frame->rect.left + frame->rect.right) / 2, (frame->rect.top + frame->rect.bottom) / 2, "left",
              2);
        return;
    }
    int kind = m_random.below(100);
    // While a menu is open, keys, clicks and drags in it could choose Exit or Close from the
    // frame's menu or system menu: a menu is left with Escape or the arrows instead, and items
    // are chosen by choose_from_menu, which never picks Exit. Clicks anywhere still go.
    if (popup_menu_open() && kind >= 20 && !(kind >= 75 && kind < 84) && kind < 98) {
        static const char* const kMenuKeys[] = { "Escape", "Left", "Right", "Up", "Down", "Escape" };
        key(kMenuKeys[m_random.below(6)]);
        return;
    }
    if (kind < 20)
        click_anywhere();
    else if (kind < 42)
        click_a_window();
    else if (kind < 72)
        press_a_key();
    else if (kind < 75)
        type_text();
    else if (kind < 84)
        choose_from_menu();
    else if (kind < 89)
        open_a_text_window();
    else if (kind < 92)
        close_a_text_window();
    else if (kind < 96)
        drag();
    else if (kind < 98)
        close_active_window();
    else
        routed_command();
}

void Soak::sample_memory() {
    long kb = rss_kb(m_pid);
    if (kb < 0) fail("cannot read the program's memory size");
    m_samples.push_back({ m_session, m_actions, kb });
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_began).count();
    std::map<std::string, int> classes;
    for (auto& w : m_windows)
        ++classes[w.cls];
    std::string census;
    for (auto& [cls, n] : classes)
        census += " " + cls + ":" + std::to_string(n);
    std::printf("soak: %6d actions, %4.0f s, session %d, %ld kB, windows%s\n", m_actions, seconds, m_session,
                kb, census.c_str());
    std::fflush(stdout);
}

// The last quarter of a session's samples may not top the middle half's by more than the slack.
void Soak::check_memory_settled() {
    bool checked = false;
    for (int s = 1; s <= m_session; ++s) {
        std::vector<long> rss;
        for (auto& sample : m_samples)
            if (sample.session == s) rss.push_back(sample.rss_kb);
        if (rss.size() < 8) continue;
        checked = true;
        size_t q = rss.size() / 4;
        long middle = *std::max_element(rss.begin() + long(q), rss.end() - long(q));
        long last = *std::max_element(rss.end() - long(q), rss.end());
        std::printf("soak: session %d: the last quarter's peak %ld kB, the middle's %ld kB (%+ld kB)\n", s,
                    last, middle, last - middle);
        EXPECT_LE(last, middle + kGrowthSlackKb)
            << "session " << s << ": the memory still grows: the last quarter's peak " << last
            << " kB against the middle's " << middle << " kB";
    }
    EXPECT_TRUE(checked) << "no session lasted " << 8 * kSampleEvery
                         << " actions, so growth was not measured";
}

// Out of the help viewer, every dialog and menu, No to any save question, then Exit.
void Soak::end_cleanly() {
    note("end the session");
    auto centre_click = [&](const WindowInfo& w) {
        return click((w.rect.left + w.rect.right) / 2, (w.rect.top + w.rect.bottom) / 2);
    };
    auto caption_click = [&](const WindowInfo& w) {
        return click((w.rect.left + w.rect.right) / 2, w.rect.top + 10);
    };
    for (int attempt = 0; attempt < 60; ++attempt) {
        std::optional<MessageBoxInfo> box;
        int depth = 0;
        try {
            box = m_app->message_box();
            depth = m_app->state().loop_depth;
        } catch (const AppError& e) {
            fail(e.what());
        }
        refresh_windows();
        auto button_in = [&](int parent, const std::string& text) -> std::optional<WindowInfo> {
            for (auto& w : m_windows)
                if (w.parent == parent && w.cls == "Button" && without_mnemonics(w.text) == text) return w;
            return std::nullopt;
        };
        // The first top-level window of a class is the topmost of them.
        auto top = [&](const std::string& cls) -> std::optional<WindowInfo> {
            for (auto& w : m_windows)
                if (w.visible && w.parent == 0 && w.cls == cls) return w;
            return std::nullopt;
        };
        bool running;
        if (auto viewer = top("HelpViewer")) {
            running = viewer->active ? key("F4", false, false, true) : caption_click(*viewer);
        } else if (box) {
            auto no = button_in(box->hwnd, "No");
            auto first = box->buttons.empty() ? std::nullopt : button_in(box->hwnd, box->buttons.front());
            running = no ? centre_click(*no) : first ? centre_click(*first) : key("Escape");
        } else if (depth > 0) {
            auto dialog = top("Dialog");
            auto cancel = dialog ? button_in(dialog->hwnd, "Cancel") : std::nullopt;
            if (!cancel && dialog) cancel = button_in(dialog->hwnd, "OK");
            if (dialog && !dialog->active)
                running = caption_click(*dialog);
            else if (cancel && attempt % 3 == 2)
                running = centre_click(*cancel);
            else
                running = key("Escape");
        } else {
            auto frame = top("MdiFrame");
            if (!frame) fail("the frame is gone");
            running = send(
                Json(Json::Object {
                    { "op", "post" }, { "hwnd", frame->hwnd }, { "msg", "WM_COMMAND" }, { "wparam", 14 } }),
                "command 14 (Exit) to the frame");
        }
        if (!running) return; // ended, and on_exit found it clean
    }
    fail("the program did not end after 60 attempts to close it");
}

bool Soak::run() {
    start();
    while (m_actions < m_target) {
        if (m_stop_at > 0 && m_actions + 1 >= m_stop_at) {
            refresh_windows();
            m_app->keep_folder();
            m_app->screenshot("soak-stop.png");
            std::ostringstream listing;
            for (auto& w : m_windows)
                listing << "\n  " << w;
            std::printf("soak: stopped before action %d; %s/soak-stop.png; the windows:%s\n", m_actions + 1,
                        m_app->folder().c_str(), listing.str().c_str());
            return false;
        }
        one_step();
    }

    // Still answering.
    auto asked = std::chrono::steady_clock::now();
    try {
        m_app->set_reply_timeout(10s);
        m_app->state();
    } catch (const AppError& e) {
        fail(std::string("the program no longer answers: ") + e.what());
    }
    auto answered = std::chrono::steady_clock::now() - asked;
    int sessions_run = m_session;
    m_restart = false;
    end_cleanly(); // checks the last exit like every other
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_began).count();

    std::printf("soak: %d actions in %.0f s over %d sessions (%d clean exits), last state reply in %.1f ms\n",
                m_actions, seconds, sessions_run, m_clean_exits,
                std::chrono::duration<double, std::milli>(answered).count());
    std::printf("soak: windows met:");
    for (auto& [cls, hwnds] : m_seen)
        std::printf(" %s %zu", cls.c_str(), hwnds.size());
    std::printf("\nsoak: actions per session:");
    for (int n : m_session_length)
        std::printf(" %d", n);
    std::printf("\nsoak: resident memory (kB) every %d actions:", kSampleEvery);
    int session = 0;
    for (auto& s : m_samples) {
        if (s.session != session) std::printf("\n  session %d:", session = s.session);
        std::printf(" %ld", s.rss_kb);
    }
    std::printf("\n");
    check_memory_settled();
    return true;
}

TEST(Soak, ALongCarelessSessionEndsCleanWithSettledMemory) {
    uint64_t seed = env_number("TILVARA_SOAK_SEED", kDefaultSeed);
    int actions = int(env_number("TILVARA_SOAK_ACTIONS", kDefaultActions));
    std::printf("soak: seed %llu, %d actions (TILVARA_SOAK_SEED, TILVARA_SOAK_ACTIONS)\n",
                (unsigned long long)seed, actions);
    std::fflush(stdout);
    Soak soak(seed, actions, int(env_number("TILVARA_SOAK_STOP_AT", 0)));
    try {
        if (!soak.run()) GTEST_SKIP() << "stopped early, as TILVARA_SOAK_STOP_AT asked";
    } catch (const AppError& e) {
        ADD_FAILURE() << "seed " << seed << ": " << e.what();
    }
}

} // namespace
