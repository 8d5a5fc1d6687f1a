/*
 * Runs a program under test in a temporary folder and drives it over a socket, one JSON request
 * and one JSON reply at a time. start comes first; until it has connected, requests fail. The
 * small calls wrap request_ok, while the larger ones first read windows, menus or lists from the
 * program, work out a screen point or a run of keys, and send that as ordinary input. Failures
 * while driving end in fail, which throws AppError with the program's exit code and last output.
 * The destructor stops the program and keeps the folder when the test failed.
 */
#include "support/app.h"
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace tilvara_test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Starting under the sanitizers takes a while; a program that is gone is noticed at once.
constexpr auto kConnectTimeout = 15s;

const char* button_name(Button b) { return b == Button::Right ? "right" : "left"; }

// The label of a menu item as a person reads it: no '&' marks, nothing from the tab or \a on.
// (A leading \b sets a popup at the bar's right end.)
std::string menu_label(const std::string& text) {
    // Without a tab or \a, find_first_of gives npos and substr takes the whole text.
    // "&Open\tCtrl+O" becomes "Open", which is what tests pass as a label.
    std::string label = without_mnemonics(text.substr(0, text.find_first_of("\t\a")));
    label.erase(std::remove(label.begin(), label.end(), '\b'), label.end());
    return label;
}

// Each item starts with its own line break, so the result can be appended straight after a colon
// in a failure message.
std::string listing_of(const std::vector<MenuItem>& items) {
    std::string out;
    for (const MenuItem& item : items)
        out += "\n  " + (item.separator ? std::string("-") : "\"" + menu_label(item.text) + "\"") +
               (item.grayed ? " (grayed)" : "");
    return out;
}

// Window styles, as the driver reports them.
constexpr uint32_t kCaption = 0x00C00000;
constexpr uint32_t kSysMenu = 0x00080000;
constexpr uint32_t kMinimizeBox = 0x00020000;
constexpr uint32_t kMaximizeBox = 0x00010000;
constexpr uint32_t kMinimized = 0x20000000;
constexpr uint32_t kVScroll = 0x00200000;
// The caption is 20 pixels high, sharing its top line with the frame.
constexpr int kCaptionHeight = 20;

// Walks back over line breaks, counting the one that ends the text as the first. For "a\nb\nc\n"
// and a count of 2 it passes the breaks at 5 and 3, stops at the one at 1 and returns "b\nc\n". A
// text with fewer breaks comes back whole.
std::string last_lines(const std::string& text, int count) {
    size_t at = text.size();
    for (int n = 0; n <= count && at > 0; ++n) {
        size_t nl = text.rfind('\n', at - 1);
        if (nl == std::string::npos) return text;
        if (n < count)
            at = nl;
        else
            return text.substr(nl + 1);
    }
    return text.substr(at);
}

} // namespace

// The folder is made here rather than in start, because the destructor and absolute_in_folder use
// m_folder without checking it.
App::App() : m_folder(std::make_unique<TempFolder>()) {}

App::~App() {
    // A test can fail in two ways: an AppError is unwinding the stack right now, or a gtest
    // expectation has already recorded a failure.
    bool failed = std::uncaught_exceptions() > 0 || testing::Test::HasFailure();
    if (failed && m_started && m_connection.connected() && m_process.running()) {
        // What the screen showed when the test failed.
        std::string reply;
        // Sent through exchange directly, not through screenshot, because request_ok reports
        // trouble by throwing and an exception leaving a destructor ends the whole test run. The
        // result is ignored, and the 5 seconds bound the wait on a program that hangs.
        Json shot(Json::Object { { "op", "screenshot" }, { "path", m_folder->file("failure.png") } });
        m_connection.exchange(shot.dump(), reply, 5s);
    }
    m_connection.close();
    m_process.kill();
    // The log is read after the kill, when the program can add nothing more to it. keep has to be
    // called before m_folder is destroyed along with this object.
    if (failed && m_started) {
        m_folder->keep();
        std::fprintf(stderr, "tilvara_test: kept the program's folder %s (program.log%s)\n",
                     m_folder->path().c_str(),
                     fs::exists(m_folder->file("failure.png")) ? ", failure.png" : "");
        std::string tail = last_lines(log(), 20);
        if (!tail.empty())
            std::fprintf(stderr, "tilvara_test: the program's last output:\n%s\n", tail.c_str());
    }
}

std::string App::log() const {
    std::ifstream in(log_path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Never returns. Callers depend on that: they go on to use a value they have just checked, or end
// without a return statement after calling it.
void App::fail(const std::string& message) {
    std::string full = message;
    // Before the program has started there is neither an exit code nor a log to report, so the
    // message goes out as it is.
    if (m_started) {
        if (auto code = m_process.exit_code())
            full += "\nthe program exited with code " + std::to_string(*code);
        std::string tail = last_lines(log(), 20);
        if (!tail.empty()) full += "\nits last output:\n" + tail;
    }
    throw AppError(full);
}

// The program, not the test, writes to such a path, so a relative one is tied to the test's
// folder; an absolute one passes unchanged.
std::string App::absolute_in_folder(const std::string& path) const {
    fs::path p(path);
    return p.is_absolute() ? path : m_folder->file(path);
}

void App::start(const std::string& executable, const std::vector<std::string>& files,
                const std::map<std::string, std::string>& env) {
    // One App runs one program. A second start would reuse the same folder, log and socket path.
    if (m_started) throw AppError("the program is already started");
    for (auto& file : files) {
        fs::path from(file);
        std::error_code ec;
        // Each file lands directly in the folder under its last path component: "data/a.txt"
        // becomes "a.txt" there. Directories are copied with their contents, and of two files with
        // the same name the later one wins.
        fs::copy(from, fs::path(m_folder->path()) / from.filename(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
        if (ec) throw AppError("cannot copy " + file + " into " + m_folder->path() + ": " + ec.message());
    }
    std::string socket = m_folder->file("automation.sock");
    std::map<std::string, std::string> environment { { "TILVARA_DISPLAY", "headless" },
                                                     { "TILVARA_AUTOMATION", socket } };
    // Applied after the defaults, so an entry given by the test replaces the default of the same
    // name.
    for (auto& [name, value] : env)
        environment[name] = value;
    m_process.start(executable, {}, m_folder->path(), environment, log_path());
    // Set before connecting, so that if the connection fails, fail can already add the exit code
    // and the log, and the destructor keeps the folder.
    m_started = true;
    if (!m_connection.connect(socket, kConnectTimeout, [this] { return m_process.running(); }))
        fail("the program did not open its automation socket " + socket);
    // A first round trip: start returns only once the program has really answered a request, not
    // merely accepted a connection.
    request_ok(Json(Json::Object { { "op", "state" } }));
}

// Sends one request and waits for its reply, so requests and replies stay in step without any
// numbering. It does not look at "ok"; request_ok does that.
Json App::request(const Json& request) {
    std::string line = request.dump();
    if (!m_connection.connected()) fail("no connection to the program for " + line);
    std::string reply;
    switch (m_connection.exchange(line, reply, m_reply_timeout)) {
    case Connection::Status::Ok: {
        auto parsed = Json::parse(reply);
        // The reply must be parsed before *parsed is read; fail throws here, so an empty result is
        // never dereferenced.
        if (!parsed) fail("unreadable reply to " + line + ": " + parsed.error() + ": " + reply);
        return *parsed;
    }
    case Connection::Status::Closed:
        m_connection.close();
        // When the test expects the program to end, a closed connection counts as success. The
        // made-up reply carries "ok": true so that request_ok accepts it, but it holds none of the
        // fields a query would look for.
        if (m_expect_exit) {
            m_process.wait(m_reply_timeout);
            return Json(Json::Object { { "ok", true }, { "exited", true } });
        }
        // A process may take a moment to end after its socket closes; without this short wait,
        // fail might find no exit code yet.
        m_process.wait(2s); // to tell how it ended
        fail("the program closed the connection instead of replying to " + line);
    case Connection::Status::TimedOut:
        // A late reply would be taken for the next one's: stop talking.
        m_connection.close();
        fail("no reply to " + line + " within " + std::to_string(m_reply_timeout.count()) + " ms");
    }
    fail("unreachable");
}

Json App::request_ok(const Json& request) {
    Json reply = this->request(request);
    // Anything but a JSON true counts as failure. The message quotes the program's "error" when
    // that is a string, and otherwise the whole reply.
    if (reply["ok"] != Json(true)) {
        const Json& error = reply["error"];
        fail(request.dump() + " failed: " + (error.is_string() ? error.as_string() : reply.dump()));
    }
    return reply;
}

ScreenState App::state() { return screen_state_from(request_ok(Json(Json::Object { { "op", "state" } }))); }

std::vector<WindowInfo> App::windows() {
    Json reply = request_ok(Json(Json::Object { { "op", "windows" } }));
    std::vector<WindowInfo> out;
    const Json& list = reply["windows"];
    // Checked before as_array, so that a malformed reply is reported with its text.
    if (!list.is_array()) fail("windows reply without a list: " + reply.dump());
    for (auto& w : list.as_array())
        out.push_back(window_from(w));
    return out;
}

// Asks for a fresh list on every call. A WindowInfo is a snapshot: fetch it again after anything
// that may move, hide or close the window.
WindowInfo App::window(int hwnd) {
    for (auto& w : windows())
        if (w.hwnd == hwnd) return w;
    fail("there is no window #" + std::to_string(hwnd));
}

std::vector<WindowInfo> App::find_windows(const WindowQuery& query) {
    auto all = windows();
    std::vector<WindowInfo> out;
    // matches is given the whole list besides the candidate, so both must come from the same
    // reply.
    for (auto& w : all)
        if (query.matches(w, all)) out.push_back(w);
    return out;
}

// Returns the first match in the program's order; several matches are not an error.
std::optional<WindowInfo> App::try_find_window(const WindowQuery& query) {
    auto found = find_windows(query);
    if (found.empty()) return std::nullopt;
    return found.front();
}

// Searches its own copy of the list instead of calling try_find_window, so the failure message
// shows exactly the windows that were searched.
WindowInfo App::find_window(const WindowQuery& query) {
    auto all = windows();
    for (auto& w : all)
        if (query.matches(w, all)) return w;
    std::ostringstream listing;
    for (auto& w : all)
        listing << "\n  " << w;
    fail("found no " + query.describe() + "; the windows are:" + listing.str());
}

void App::click(int x, int y, Button button, int count) {
    request_ok(Json(Json::Object {
        { "op", "click" }, { "x", x }, { "y", y }, { "button", button_name(button) }, { "count", count } }));
}

void App::click_window(const WindowInfo& w, Button button, int count) {
    if (!w.visible) fail("cannot click a hidden window: " + (std::ostringstream() << w).str());
    // Clicks the middle of the client area, or of the whole window when the client area is empty.
    // A client area from 10 to 30 across is clicked at x = 20.
    const Rect& r = w.client.width() > 0 && w.client.height() > 0 ? w.client : w.rect;
    click((r.left + r.right) / 2, (r.top + r.bottom) / 2, button, count);
}

void App::click_window(const WindowQuery& query, Button button, int count) {
    click_window(find_window(query), button, count);
}

// Works through the keyboard: Alt with the popup's letter, Down until the item is reached, then
// Enter. All checks come before the first key, so a wrong path or a grayed item leaves no menu
// open.
void App::choose_menu(const WindowInfo& window, const std::string& path) {
    size_t slash = path.find('/');
    // Exactly one slash is accepted, so nested submenus cannot be named.
    if (slash == std::string::npos || path.find('/', slash + 1) != std::string::npos)
        fail("a menu path reads \"Popup/Item\", not \"" + path + "\"");
    std::string popup_label = path.substr(0, slash), item_label = path.substr(slash + 1);
    std::vector<MenuPopup> bar = menu(window.hwnd);
    std::string popups;
    for (const MenuPopup& popup : bar) {
        popups += "\n  \"" + menu_label(popup.text) + "\"";
        if (menu_label(popup.text) != popup_label) continue;
        size_t amp = popup.text.find('&');
        if (amp == std::string::npos || amp + 1 >= popup.text.size())
            fail("the menu " + popup_label + " has no letter to open it with");
        // The popup opens with its first item selected; the arrow keys pass over separators.
        int moves = 0;
        // Counts the Down presses needed. With New, a separator, Open and Save, choosing Save
        // gives two moves: New and Open count, the separator does not. Grayed items ahead of the
        // target count as well.
        for (const MenuItem& item : popup.items) {
            if (item.separator) continue;
            if (menu_label(item.text) == item_label) {
                if (item.grayed)
                    fail("the item " + path + " is grayed; the menu holds:" + listing_of(popup.items));
                key(std::string(1, popup.text[amp + 1]), Alt);
                for (int i = 0; i < moves; ++i)
                    key("Down");
                key("Enter");
                return;
            }
            ++moves;
        }
        fail("the menu " + popup_label + " has no item \"" + item_label +
             "\"; it holds:" + listing_of(popup.items));
    }
    fail("window #" + std::to_string(window.hwnd) + " has no menu \"" + popup_label +
         "\"; its menus are:" + popups);
}

void App::choose_popup_item(const WindowInfo& popup, const std::string& label) {
    std::vector<MenuPopup> menu = this->menu(popup.hwnd);
    if (menu.size() != 1) fail("a popup menu reads as one popup");
    const std::vector<MenuItem>& items = menu[0].items;
    // The popup's height is a pixel of frame above and below, 8 for a separator and the same
    // height for each item: where an item lies follows from the popup itself.
    int separators =
        int(std::count_if(items.begin(), items.end(), [](const MenuItem& i) { return i.separator; }));
    int commands = int(items.size()) - separators;
    // Also keeps the division below from dividing by zero when the popup holds nothing but
    // separators.
    if (commands <= 0) fail("the popup has no items");
    // With three items and one separator in a popup 70 pixels high, each item gets (70 - 2 - 8) /
    // 3 = 20 pixels. An item right after the first item and the separator then starts at top + 29
    // and is clicked at top + 39.
    int item_height = (popup.rect.height() - 2 - 8 * separators) / commands;
    int y = popup.rect.top + 1;
    for (const MenuItem& item : items) {
        int height = item.separator ? 8 : item_height;
        if (!item.separator && menu_label(item.text) == label) {
            click((popup.rect.left + popup.rect.right) / 2, y + height / 2);
            return;
        }
        y += height;
    }
    fail("the popup has no item \"" + label + "\"; it holds:" + listing_of(items));
}

void App::select_item(const WindowInfo& box, const std::string& text) {
    ListInfo info = list(box.hwnd);
    // Compares the full text exactly. Of equal items the first is chosen; to reach a later one,
    // call select_item_at with its index.
    auto it = std::find(info.items.begin(), info.items.end(), text);
    if (it == info.items.end()) {
        std::string items;
        for (const std::string& item : info.items)
            items += "\n  \"" + item + "\"";
        fail("list #" + std::to_string(box.hwnd) + " holds no \"" + text + "\"; it holds:" + items);
    }
    select_item_at(box, int(it - info.items.begin()));
}

// Scrolls the item into view by clicking the scroll arrows, clicks its row, then asks the list
// whether the selection followed. The box must be current, because its rectangles are used as they
// stand.
void App::select_item_at(const WindowInfo& box, int index) {
    ListInfo info = list(box.hwnd);
    if (index < 0 || index >= int(info.items.size()))
        fail("list #" + std::to_string(box.hwnd) + " has " + std::to_string(info.items.size()) +
             " items, no item " + std::to_string(index));
    const std::string text = info.items[size_t(index)];
    // Both minimums guard odd sizes: a zero height would divide by zero, and zero rows would mean
    // no item ever counts as visible. A partly shown last row is not counted.
    int height = std::max(1, info.item_height);
    int rows = std::max(1, box.client.height() / height);
    // The list's own scroll bar lies right of its client area, an arrow at each end.
    bool scroll_bar = (box.style & kVScroll) != 0 && box.rect.right - box.client.right >= 10;
    int arrow_x = (box.client.right + box.rect.right) / 2;
    // The list is read again after each click, since info.top tells what is visible. The step
    // limit ends the loop if the clicks scroll nothing, and the check after it reports that.
    for (size_t step = 0; step <= info.items.size() && (index < info.top || index >= info.top + rows);
         ++step) {
        if (!scroll_bar)
            fail("list #" + std::to_string(box.hwnd) + " shows \"" + text +
                 "\" nowhere and has no scroll bar");
        click(arrow_x, index < info.top ? box.client.top + 4 : box.client.bottom - 5);
        info = list(box.hwnd);
    }
    if (index < info.top || index >= info.top + rows)
        fail("scrolling list #" + std::to_string(box.hwnd) + " does not bring \"" + text + "\" into view");
    // Aims at the middle of the row. With top 3, index 5 and a height of 16 the click lands 2 * 16
    // + 8 = 40 pixels below the client area's top.
    click(box.client.left + box.client.width() / 2,
          box.client.top + (index - info.top) * height + height / 2);
    ListInfo after = list(box.hwnd);
    // The row position is calculated, not reported by the program, so a wrong height or a stale
    // box shows up here instead of in some later step.
    if (after.selection != index)
        fail("a click on \"" + text + "\" in list #" + std::to_string(box.hwnd) + " selected item " +
             std::to_string(after.selection) + " instead of " + std::to_string(index) +
             " (the list showing " + std::to_string(rows) + " items of " + std::to_string(height) +
             " pixels from item " + std::to_string(info.top) + ")");
}

void App::click_caption_button(const WindowInfo& w, CaptionButton button) {
    std::string what = (std::ostringstream() << w).str();
    // kCaption is made of two bits, and a window may have just one of them for a plain border, so
    // the whole mask is compared.
    if ((w.style & kCaption) != kCaption || (w.style & kMinimized))
        fail("window has no caption to click in: " + what);
    // The frame is as thick as the client area lies right of the window's left edge; the caption
    // shares its top line with it, and its square buttons are as high as the caption inside.
    int frame = w.client.left - w.rect.left;
    int top = w.rect.top + frame;
    // For a frame 4 pixels thick this is 3 + 20 - 1 - 4 = 18. The frame cancels out, so the size
    // is 18 for any frame of at least one pixel and 19 for none.
    int size = std::max(frame - 1, 0) + kCaptionHeight - 1 - frame;
    int y = top + size / 2;
    int right = w.rect.right - frame;
    switch (button) {
    case CaptionButton::SystemMenu:
        if (!(w.style & kSysMenu)) fail("window has no system-menu box: " + what);
        click(w.rect.left + frame + size / 2, y);
        return;
    // Both names lead to the same spot, because one button at the right end serves for both.
    case CaptionButton::Maximize:
    case CaptionButton::Restore:
        if (!(w.style & kMaximizeBox)) fail("window has no Maximize button: " + what);
        click(right - size / 2, y);
        return;
    case CaptionButton::Minimize:
        if (!(w.style & kMinimizeBox)) fail("window has no Minimize button: " + what);
        // Minimize sits left of the Maximize button when there is one: its width plus a one-pixel
        // gap, 19 pixels for a size of 18. Otherwise it takes the right end itself.
        if (w.style & kMaximizeBox) right -= size + 1;
        click(right - size / 2, y);
        return;
    }
}

void App::mouse(const std::string& action, int x, int y, Button button) {
    request_ok(Json(Json::Object { { "op", "mouse" },
                                   { "action", action },
                                   { "x", x },
                                   { "y", y },
                                   { "button", button_name(button) } }));
}

// Shift is the one modifier passed on; other bits in modifiers have no effect here.
void App::wheel(int x, int y, int clicks, unsigned modifiers) {
    request_ok(Json(Json::Object { { "op", "wheel" },
                                   { "x", x },
                                   { "y", y },
                                   { "clicks", clicks },
                                   { "shift", (modifiers & Shift) != 0 } }));
}

// The first move puts the pointer at the start before the button goes down. The second goes to the
// end in a single jump, with no points in between, and must come before the release so that the
// program sees movement with the button held.
void App::drag(int x0, int y0, int x1, int y1, Button button) {
    mouse("move", x0, y0, button);
    mouse("down", x0, y0, button);
    mouse("move", x1, y1, button);
    mouse("up", x1, y1, button);
}

// The modifiers are separate bits and may be combined, as in Ctrl | Shift.
void App::key(const std::string& name, unsigned modifiers) {
    request_ok(Json(Json::Object { { "op", "key" },
                                   { "key", name },
                                   { "shift", (modifiers & Shift) != 0 },
                                   { "ctrl", (modifiers & Ctrl) != 0 },
                                   { "alt", (modifiers & Alt) != 0 } }));
}

void App::type(const std::string& text) {
    request_ok(Json(Json::Object { { "op", "type" }, { "text", text } }));
}

void App::post(int hwnd, const std::string& msg, long wparam, long long lparam) {
    request_ok(Json(Json::Object {
        { "op", "post" }, { "hwnd", hwnd }, { "msg", msg }, { "wparam", wparam }, { "lparam", lparam } }));
}

// Sends the message as a JSON number, where the other overload sends its name as a string.
void App::post(int hwnd, unsigned msg, long wparam, long long lparam) {
    request_ok(Json(Json::Object {
        { "op", "post" }, { "hwnd", hwnd }, { "msg", msg }, { "wparam", wparam }, { "lparam", lparam } }));
}

ListInfo App::list(int hwnd) {
    return list_from(request_ok(Json(Json::Object { { "op", "list" }, { "hwnd", hwnd } })));
}

EditInfo App::edit(int hwnd) {
    return edit_from(request_ok(Json(Json::Object { { "op", "edit" }, { "hwnd", hwnd } })));
}

std::vector<MenuPopup> App::menu(int hwnd) {
    return menu_from(request_ok(Json(Json::Object { { "op", "menu" }, { "hwnd", hwnd } })));
}

std::optional<MessageBoxInfo> App::message_box() {
    return message_box_from(request_ok(Json(Json::Object { { "op", "message_box" } })));
}

void App::screenshot(const std::string& path) {
    request_ok(Json(Json::Object { { "op", "screenshot" }, { "path", absolute_in_folder(path) } }));
}

Rgb App::pixel(int x, int y) {
    return rgb_from(request_ok(Json(Json::Object { { "op", "pixel" }, { "x", x }, { "y", y } })));
}

// Gives nothing both when the program was never started and when it is still running at the end of
// the timeout. In the second case the connection stays open and the test can go on; after an exit
// it is closed, and later requests fail at once.
std::optional<int> App::wait_for_exit(std::chrono::milliseconds timeout) {
    if (!m_started) return std::nullopt;
    auto code = m_process.wait(timeout);
    if (code) m_connection.close();
    return code;
}

} // namespace tilvara_test
