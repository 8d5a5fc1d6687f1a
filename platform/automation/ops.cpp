/*
 * Carries out one request and wraps the result as an Outcome. run_request dispatches on the
 * request's type through Runner; run_request_line parses the line first and turns a parse error
 * into a reply. Queries read windows, controls, menus and the screen and answer at once, while
 * input and post hand work to the program and set at_next_idle. Failures come back as replies with
 * "ok" false and an error text. Text read from windows and menus is converted from Windows-1252 to
 * UTF-8 before it enters a reply.
 */
#include "automation/ops.h"
#include "common/cp1252.h"
#include "display/screen.h"
#include "kernel/file_table.h"
#include "menus/menu.h"
#include "win16.h"
#include "wm/wm.h"
#include <algorithm>
#include <fcntl.h>
#include <set>
#include <strings.h>
#include <unistd.h>
#include <vector>

namespace platform::automation {

namespace {

Json ok_reply() { return Json(Json::Object { { "ok", true } }); }

std::string no_window(HWND hwnd) { return "no window " + std::to_string(hwnd); }

bool class_is(HWND hwnd, const char* name) {
    char buffer[256];
    GetClassName(hwnd, buffer, sizeof buffer);
    // Window class names are compared without regard to case, as Windows does.
    return strcasecmp(buffer, name) == 0;
}

std::string class_of(HWND hwnd) {
    char buffer[256];
    int n = GetClassName(hwnd, buffer, sizeof buffer);
    return cp1252::to_utf8(std::string_view(buffer, static_cast<size_t>(n > 0 ? n : 0)));
}

std::string window_text(HWND hwnd) { return cp1252::to_utf8(wm::text_of(hwnd)); }

// Edges in the order left, top, right, bottom, not a position with a width and height.
Json rect_json(const RECT& r) { return Json(Json::Array { r.left, r.top, r.right, r.bottom }); }

// Walks depth first: a window is followed by its whole subtree before its next sibling, and
// siblings come in Z-order. The parent passed in is not added itself.
void collect_tree(HWND parent, std::vector<HWND>& out, int depth) {
    if (depth > 64) return; // a tree that deep is broken; don't follow it further
    for (HWND c = GetWindow(parent, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        out.push_back(c);
        collect_tree(c, out, depth + 1);
    }
}

// The active top-level window and the active child of every MDI client.
std::set<HWND> active_windows(const std::vector<HWND>& all) {
    std::set<HWND> active;
    if (HWND a = GetActiveWindow()) active.insert(a);
    for (HWND h : all) {
        if (!class_is(h, "MDICLIENT")) continue;
        // WM_MDIGETACTIVE returns the active child in the low word and whether it is maximized in
        // the high word, so only the low word is the handle.
        HWND child = LOWORD(SendMessage(h, WM_MDIGETACTIVE, 0, 0));
        if (child && IsWindow(child)) active.insert(child);
    }
    return active;
}

Json window_json(HWND h, HWND focus, const std::set<HWND>& active) {
    DWORD style = static_cast<DWORD>(GetWindowLong(h, GWL_STYLE));
    // For a window without WS_CHILD the ID slot holds a menu handle and GetParent returns the
    // owner. Such windows therefore report 0 for both "id" and "parent", and the owner has its own
    // member.
    bool child = (style & WS_CHILD) != 0;
    RECT window_rect {};
    GetWindowRect(h, &window_rect);
    RECT client {};
    GetClientRect(h, &client);
    // GetClientRect starts at 0,0, so the rectangle is moved to screen coordinates to match
    // "rect": a 200x100 client area whose origin is at 50,80 becomes 50, 80, 250, 180.
    POINT origin { 0, 0 };
    ClientToScreen(h, &origin);
    OffsetRect(&client, origin.x, origin.y);
    return Json(Json::Object {
        { "hwnd", h },
        { "class", class_of(h) },
        { "text", window_text(h) },
        { "id", child ? GetWindowWord(h, GWW_ID) : 0 },
        { "parent", child ? GetParent(h) : 0 },
        { "owner", GetWindow(h, GW_OWNER) },
        { "style", style },
        { "rect", rect_json(window_rect) },
        { "client", rect_json(client) },
        { "visible", IsWindowVisible(h) != FALSE },
        { "enabled", IsWindowEnabled(h) != FALSE },
        { "focused", h == focus },
        { "active", active.count(h) != 0 },
    });
}

Outcome windows() {
    // The handles are gathered before any message is sent, so the walk along siblings is not
    // disturbed by what window procedures do.
    std::vector<HWND> all;
    collect_tree(GetDesktopWindow(), all, 0);
    HWND focus = GetFocus();
    std::set<HWND> active = active_windows(all);
    Json list = Json::array();
    // Asking the MDI clients for their active child ran window procedures, which may have
    // destroyed windows, so each handle is checked again.
    for (HWND h : all)
        if (IsWindow(h)) list.push_back(window_json(h, focus, active));
    Json reply = ok_reply();
    reply.set("windows", std::move(list));
    return { std::move(reply) };
}

Outcome state() {
    auto& screen = display::Screen::the();
    Json reply = ok_reply();
    reply.set("screen", Json::Array { screen.width(), screen.height() });
    reply.set("loop_depth", wm::loop_depth());
    // A handle of 0 means that no window has the focus, and likewise for the capture below.
    reply.set("focus", GetFocus());
    reply.set("capture", GetCapture());
    return { std::move(reply) };
}

Outcome list(HWND h) {
    if (!IsWindow(h)) return { error_reply(no_window(h)) };
    // List-box messages mean something else to other classes: ask only list boxes.
    if (!class_is(h, "ListBox") && !class_is(h, "ComboLBox"))
        return { error_reply("window " + std::to_string(h) + " is no list box (class " + class_of(h) + ")") };
    LRESULT count = SendMessage(h, LB_GETCOUNT, 0, 0);
    // A negative count is the list box's error return, not an empty list; an empty one gives 0 and
    // an empty array.
    if (count < 0) return { error_reply("list box " + std::to_string(h) + " does not give its count") };
    Json items = Json::array();
    for (LRESULT i = 0; i < count; ++i)
        items.push_back(cp1252::to_utf8(wm::list_text(h, static_cast<int>(i))));
    LRESULT selection = SendMessage(h, LB_GETCURSEL, 0, 0);
    Json reply = ok_reply();
    reply.set("items", std::move(items));
    // LB_GETCURSEL answers with a negative error code when nothing is selected; readers get -1.
    reply.set("selection", selection < 0 ? -1 : static_cast<long>(selection));
    reply.set("top", static_cast<long>(SendMessage(h, LB_GETTOPINDEX, 0, 0)));
    reply.set("item_height", static_cast<long>(SendMessage(h, LB_GETITEMHEIGHT, 0, 0)));
    return { std::move(reply) };
}

Outcome edit(HWND h) {
    if (!IsWindow(h)) return { error_reply(no_window(h)) };
    if (!class_is(h, "Edit"))
        return { error_reply("window " + std::to_string(h) + " is no edit control (class " + class_of(h) +
                             ")") };
    LRESULT sel = SendMessage(h, EM_GETSEL, 0, 0);
    Json reply = ok_reply();
    reply.set("text", window_text(h));
    // EM_GETSEL packs the start into the low word and the end, which is exclusive, into the high
    // word: 0x00050002 gives 2, 5, the characters 2 to 4. Equal values mean a bare caret. The
    // positions count characters of the control, not bytes of the UTF-8 text in the reply.
    reply.set("selection", Json::Array { LOWORD(sel), HIWORD(sel) });
    reply.set("first_line", static_cast<long>(SendMessage(h, EM_GETFIRSTVISIBLELINE, 0, 0)));
    reply.set("line_count", static_cast<long>(SendMessage(h, EM_GETLINECOUNT, 0, 0)));
    reply.set("readonly", (GetWindowLong(h, GWL_STYLE) & ES_READONLY) != 0);
    return { std::move(reply) };
}

std::string menu_text(HMENU menu, int pos) {
    char buffer[512];
    int n = GetMenuString(menu, static_cast<UINT>(pos), buffer, sizeof buffer, MF_BYPOSITION);
    // Items without a string, such as separators, get an empty text.
    if (n <= 0) return {};
    return cp1252::to_utf8(
        std::string_view(buffer, std::min<size_t>(static_cast<size_t>(n), sizeof buffer - 1)));
}

// Lists a popup and, by recursion, the popups below it. Callers start at depth 1 and the descent
// stops at depth 8, so a popup nested deeper is reported as null, just like an item that opens
// none.
Json menu_items(HMENU menu, int depth) {
    Json items = Json::array();
    int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        HMENU sub = GetSubMenu(menu, i);
        UINT flags = GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
        // All bits set is the error return; read as flags it would make the item checked, grayed
        // and a separator at once.
        if (flags == static_cast<UINT>(-1)) flags = 0;
        // For a popup the high byte holds its item count, not flags.
        if (sub) flags &= 0xFF;
        UINT id = sub ? static_cast<UINT>(-1) : GetMenuItemID(menu, i);
        // No identifier may show up as a 32-bit -1 or as 0xFFFF; both are reported as -1.
        items.push_back(Json(Json::Object {
            { "text", menu_text(menu, i) },
            { "id", id == static_cast<UINT>(-1) || id == 0xFFFF ? -1 : static_cast<long>(id) },
            { "checked", (flags & MF_CHECKED) != 0 },
            { "grayed", (flags & MF_GRAYED) != 0 },
            { "separator", !sub && (flags & MF_SEPARATOR) != 0 },
            { "popup", sub && depth < 8 ? menu_items(sub, depth + 1) : Json() },
        }));
    }
    return items;
}

Outcome menu(HWND h) {
    if (!IsWindow(h)) return { error_reply(no_window(h)) };
    // An open popup (a popup menu, or a menu-bar popup while it is tracked): one popup with an
    // empty text.
    if (HMENU shown = menus::menu_of_popup_window(h)) {
        Json reply = ok_reply();
        reply.set("menu",
                  Json::Array { Json(Json::Object { { "text", "" }, { "items", menu_items(shown, 1) } }) });
        return { std::move(reply) };
    }
    // A child's menu handle is its control identifier.
    HMENU bar = (GetWindowLong(h, GWL_STYLE) & WS_CHILD) ? 0 : GetMenu(h);
    if (!bar) return { error_reply("window " + std::to_string(h) + " has no menu bar") };
    Json popups = Json::array();
    int count = GetMenuItemCount(bar);
    for (int i = 0; i < count; ++i) {
        Json popup(Json::Object { { "text", menu_text(bar, i) } });
        if (HMENU sub = GetSubMenu(bar, i)) {
            popup.set("items", menu_items(sub, 1));
        } else {
            // A command right on the bar.
            popup.set("items", Json::array());
            // Only commands on the bar get an "id", which tells them from a popup that happens to
            // be empty.
            popup.set("id", static_cast<long>(GetMenuItemID(bar, i)));
        }
        popups.push_back(std::move(popup));
    }
    Json reply = ok_reply();
    reply.set("menu", std::move(popups));
    return { std::move(reply) };
}

const char* icon_name(UINT type) {
    // The type also holds button and default-button bits; the mask leaves the icon alone, so
    // MB_OKCANCEL | MB_ICONQUESTION still gives "question".
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND: return "hand";
    case MB_ICONEXCLAMATION: return "exclamation";
    case MB_ICONQUESTION: return "question";
    case MB_ICONASTERISK: return "asterisk";
    default: return "none";
    }
}

Json message_box_json(HWND box) {
    std::string text;
    bool have_text = false;
    struct Placed {
        RECT rect;
        std::string text;
    };
    std::vector<Placed> buttons;
    // Buttons are collected with their places for sorting. The message is the first static that is
    // not the icon; the low four bits of a static's style are its kind, hence the 0x0F mask.
    for (HWND c = GetWindow(box, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        if (class_is(c, "Button")) {
            RECT r {};
            GetWindowRect(c, &r);
            buttons.push_back({ r, window_text(c) });
        } else if (!have_text && class_is(c, "Static") && (GetWindowLong(c, GWL_STYLE) & 0x0F) != SS_ICON) {
            text = window_text(c);
            have_text = true;
        }
    }
    // In the order a person reads them, whatever the order they were made in.
    std::stable_sort(buttons.begin(), buttons.end(), [](const Placed& a, const Placed& b) {
        // Rows first, then left to right within a row: buttons with the same top at left 120 and
        // left 20 come out as 20, 120.
        return a.rect.top != b.rect.top ? a.rect.top < b.rect.top : a.rect.left < b.rect.left;
    });
    Json button_texts = Json::array();
    for (auto& b : buttons)
        button_texts.push_back(b.text);
    // GetProp returns 0 when the property is absent, which icon_name turns into "none".
    return Json(Json::Object {
        { "hwnd", box },
        { "owner", GetWindow(box, GW_OWNER) },
        { "caption", window_text(box) },
        { "text", std::move(text) },
        { "icon", icon_name(GetProp(box, "MessageBoxType")) },
        { "buttons", std::move(button_texts) },
    });
}

Outcome message_box() {
    // Stays null when no message box is open, so "box" is present in the reply either way.
    Json box;
    // Top-level windows are walked from the top of the Z-order, so with several boxes open the
    // uppermost one is reported.
    for (HWND h = GetWindow(GetDesktopWindow(), GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
        if (class_is(h, "MessageBox")) {
            box = message_box_json(h);
            break;
        }
    }
    Json reply = ok_reply();
    reply.set("box", std::move(box));
    return { std::move(reply) };
}

Outcome screenshot(const std::string& path) {
    // Only to a regular file: a FIFO or a device in its place is refused, not waited on.
    int fd = FileTable::open_regular(path.c_str(), O_WRONLY | O_CREAT, 0666);
    // The file is opened without O_TRUNC and emptied here, once it is known to be a regular file;
    // otherwise a shorter picture would leave the tail of the old one. The chain stops at the
    // first failure.
    bool written = fd >= 0 && ftruncate(fd, 0) == 0 && display::Screen::the().write_png(fd);
    // close can report a write error that came late, so its failure counts as a failed screenshot.
    if (fd >= 0 && close(fd) != 0) written = false;
    if (!written) return { error_reply("cannot write the screen to " + path) };
    return { ok_reply() };
}

bool on_screen(int x, int y) {
    auto& screen = display::Screen::the();
    // The right and bottom edges are exclusive: on a screen 640 wide, x runs from 0 to 639.
    return x >= 0 && y >= 0 && x < screen.width() && y < screen.height();
}

std::string off_screen(int x, int y) {
    auto& screen = display::Screen::the();
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ") is off the " +
           std::to_string(screen.width()) + "x" + std::to_string(screen.height()) + " screen";
}

Outcome pixel(int x, int y) {
    if (!on_screen(x, y)) return { error_reply(off_screen(x, y)) };
    uint32_t rgb = display::Screen::the().pixel(x, y);
    Json reply = ok_reply();
    // The pixel is packed as 0xRRGGBB: 0xFF8000 gives 255, 128, 0.
    reply.set("rgb", Json::Array { (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF });
    return { std::move(reply) };
}

Outcome input(const InputRequest& r) {
    // Only requests marked as clicks are checked against the screen. The check comes before the
    // loop, so a refused click injects nothing, not even its move.
    if (r.is_click && !on_screen(r.click_point.x, r.click_point.y))
        return { error_reply(off_screen(r.click_point.x, r.click_point.y)) };
    for (auto& e : r.events)
        wm::inject_input(e);
    return { ok_reply(), true };
}

Outcome post(const PostRequest& r) {
    if (!IsWindow(r.hwnd)) return { error_reply(no_window(r.hwnd)) };
    // Success means only that the message is queued; the window procedure has not run yet, which
    // is why the reply waits for idle.
    if (!PostMessage(r.hwnd, r.msg, r.wparam, r.lparam))
        return { error_reply("the message could not be posted") };
    return { ok_reply(), true };
}

// One overload for each request type. std::visit does not compile when an alternative of Request
// has none, so a new type needs its line here.
struct Runner {
    Outcome operator()(const StateRequest&) const { return state(); }
    Outcome operator()(const WindowsRequest&) const { return windows(); }
    Outcome operator()(const MessageBoxRequest&) const { return message_box(); }
    Outcome operator()(const InputRequest& r) const { return input(r); }
    Outcome operator()(const PostRequest& r) const { return post(r); }
    Outcome operator()(const ListRequest& r) const { return list(r.hwnd); }
    Outcome operator()(const EditRequest& r) const { return edit(r.hwnd); }
    Outcome operator()(const MenuRequest& r) const { return menu(r.hwnd); }
    Outcome operator()(const ScreenshotRequest& r) const { return screenshot(r.path); }
    Outcome operator()(const PixelRequest& r) const { return pixel(r.x, r.y); }
};

} // namespace

Json error_reply(std::string_view message) {
    return Json(Json::Object { { "ok", false }, { "error", message } });
}

Outcome run_request(const Request& request) { return std::visit(Runner {}, request); }

Outcome run_request_line(std::string_view line) {
    auto request = parse_request_line(line);
    if (!request) return { error_reply(request.error()) };
    return run_request(*request);
}

} // namespace platform::automation
