// The menu bar's painting, and choosing from menus with the mouse and the keyboard. Tracking
// is a nested message loop; the chosen command is posted to the owner when the loop ends.
#include "display/screen.h"
#include "menus/menu.h"
#include "wm/nonclient.h"
#include "wm/wm.h"
#include "win16.h"
#include <algorithm>
#include <cctype>
#include <cstring>

namespace platform::menus {

namespace tracking {

// Blank space on each side of a bar label; three times this value also separates the label and key
// columns of a popup.
constexpr int kBarPadding = 8;
constexpr int kPopupItemPadding = 2;
constexpr int kSeparatorHeight = 8;
// Kept free at both ends of a popup item: the check mark is drawn in the left column and the
// submenu arrow in the right one.
constexpr int kCheckColumn = 16;

// One open popup. levels[0] is the outermost, and each later entry hangs from an item of the one
// before it. A selected value of -1 means that no item is highlighted.
struct Level {
    HMENU menu { 0 };
    HWND window { 0 };
    int selected { -1 };
};

// State of one tracking session. It lives on the stack of the function that starts the session,
// and g_tracker points to it until finish() clears the pointer.
struct Tracker {
    HWND owner { 0 };
    HMENU bar { 0 }; // 0 when only a popup is tracked (the system menu)
    int bar_selected { -1 };
    bool system { false };
    std::vector<Level> levels;
    // Ends run_loop. It is also set when the menu is dismissed, so chosen tells finish() whether
    // there is a command to post.
    bool done { false };
    bool chosen { false };
    UINT chosen_id { 0 };
    HWND chosen_target { 0 }; // WM_SYSCOMMAND goes here instead of the owner
};

// Null when no menu is being tracked. The entry points refuse to start while it is set, so
// sessions do not nest. Painting reads it too, to decide which bar item is highlighted.
Tracker* g_tracker = nullptr;

// Gives the text as it appears on screen, for measuring: "&File" becomes "File" and "A&&B" becomes
// "A&B". A lone & at the very end is kept because nothing follows it.
std::string strip_mnemonic(const std::string& t) {
    std::string out;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '&' && i + 1 < t.size()) {
            ++i;
            out += t[i];
        } else if (t[i] != '\b') {
            out += t[i];
        }
    }
    return out;
}

// Returns the lower-case letter after the first single &, skipping doubled ones: "R&&D &Tools"
// gives 't'. The result 0 means that there is no mnemonic; on_char cannot match it because it
// drops characters up to the space first.
char mnemonic_of(const std::string& t) {
    for (size_t i = 0; i + 1 < t.size(); ++i) {
        if (t[i] == '&') {
            if (t[i + 1] == '&') {
                ++i;
                continue;
            }
            return static_cast<char>(std::tolower(static_cast<unsigned char>(t[i + 1])));
        }
    }
    return 0;
}

struct TextParts {
    std::string label;
    std::string accel;
    bool flush_right { false }; // after \a: the text ends at the column's right edge
};

// An item's label, and the key after a tab (a column of its own) or after \a (flush right).
TextParts split_tab(const std::string& t) {
    // The first of the two separators decides the split: "Open\tCtrl+O" gives the label "Open" and
    // the key "Ctrl+O", not flush right.
    auto tab = t.find_first_of("\t\a");
    if (tab == std::string::npos) return { t, "", false };
    return { t.substr(0, tab), t.substr(tab + 1), t[tab] == '\a' };
}

int text_width(HDC hdc, const std::string& t) {
    std::string s = strip_mnemonic(t);
    // GetTextExtent packs the width into the low word and the height into the high word. The
    // caller must already have selected the font it will draw with.
    return static_cast<int>(LOWORD(GetTextExtent(hdc, s.c_str(), static_cast<int>(s.size()))));
}

int font_height(HDC hdc) {
    TEXTMETRIC tm {};
    GetTextMetrics(hdc, &tm);
    // Falls back to 16 pixels so that popup rows keep a usable height when the font reports none.
    return tm.tmHeight > 0 ? tm.tmHeight : 16;
}

// Window-relative rectangles of the bar's items.
std::vector<Rect> bar_item_rects(HWND hwnd, HMENU h, const Rect& bar) {
    std::vector<Rect> rects;
    Menu* m = menu(h);
    if (!m) return rects;
    HDC hdc = GetDC(0);
    HGDIOBJ old = SelectObject(hdc, GetStockObject(SYSTEM_FONT));
    std::vector<int> widths;
    // Index of the first item in the right-aligned group. It starts as "no such item", and the
    // first marker found fixes it; items after that marker belong to the group as well.
    size_t right_from = m->items.size();
    for (size_t i = 0; i < m->items.size(); ++i) {
        auto& it = m->items[i];
        int w = 0;
        if (is_child_sysmenu_item(it) || is_restore_item(it))
            w = bar.height();
        else
            w = text_width(hdc, it.text) + 2 * kBarPadding;
        // A leading backspace character in the text starts the right-aligned group, and so does a
        // restore button.
        if (!it.text.empty() && it.text[0] == '\b' && right_from == m->items.size()) right_from = i;
        if (is_restore_item(it) && right_from == m->items.size()) right_from = i;
        widths.push_back(w);
    }
    SelectObject(hdc, old);
    ReleaseDC(0, hdc);
    // Widths are collected before anything is placed because the right group's start depends on
    // its total. With a bar from 0 to 300 and widths 50, 60 and 18, the last being a restore
    // button, the items start at 0, 50 and 282.
    int x = bar.left;
    for (size_t i = 0; i < right_from; ++i) {
        rects.push_back({ x, bar.top, x + widths[i], bar.bottom });
        x += widths[i];
    }
    int total_right = 0;
    for (size_t i = right_from; i < widths.size(); ++i)
        total_right += widths[i];
    // On a narrow bar the right group starts where the left one ends instead of overlapping it.
    int rx = std::max(x, bar.right - total_right);
    for (size_t i = right_from; i < widths.size(); ++i) {
        rects.push_back({ rx, bar.top, rx + widths[i], bar.bottom });
        rx += widths[i];
    }
    (void)hwnd;
    // The rectangles are in item order, one for each item. Painting and hit testing rely on this
    // and use the same index for both lists.
    return rects;
}

void fill(HDC hdc, const Rect& r, int color) {
    RECT rc { r.left, r.top, r.right, r.bottom };
    // Windows accepts a system colour index plus one in place of a brush handle; the offset keeps
    // colour 0 from looking like a null brush.
    FillRect(hdc, &rc, static_cast<HBRUSH>(color + 1));
}

void draw_restore_glyph(HDC hdc, const Rect& r) {
    fill(hdc, r, COLOR_BTNFACE);
    fill(hdc, { r.left, r.top, r.right, r.top + 1 }, COLOR_BTNHIGHLIGHT);
    fill(hdc, { r.left, r.top, r.left + 1, r.bottom }, COLOR_BTNHIGHLIGHT);
    fill(hdc, { r.left, r.bottom - 1, r.right, r.bottom }, COLOR_BTNSHADOW);
    fill(hdc, { r.right - 1, r.top, r.right, r.bottom }, COLOR_BTNSHADOW);
    int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
    // Builds two triangles from one-pixel rows of width 1, 3, 5 and 7. The upper one points up and
    // ends at row cy - 2, the lower one points down from row cy + 1, which leaves two rows between
    // them.
    for (int i = 0; i < 4; ++i) {
        fill(hdc, { cx - i, cy - 5 + i, cx + i + 1, cy - 4 + i }, COLOR_BTNTEXT);
        fill(hdc, { cx - i, cy + 4 - i, cx + i + 1, cy + 5 - i }, COLOR_BTNTEXT);
    }
}

void draw_child_sysmenu_glyph(HDC hdc, const Rect& r) {
    fill(hdc, r, COLOR_BTNFACE);
    int cy = (r.top + r.bottom) / 2;
    Rect bar { r.left + 5, cy - 1, r.right - 5, cy + 1 };
    fill(hdc, bar.translated(1, 1), COLOR_BTNSHADOW);
    fill(hdc, bar, COLOR_BTNHIGHLIGHT);
    RECT frame { bar.left - 1, bar.top - 1, bar.right + 1, bar.bottom + 1 };
    FrameRect(hdc, &frame, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}

void draw_label(HDC hdc, const std::string& text, RECT rc, UINT format, bool grayed, bool highlighted) {
    SetBkMode(hdc, TRANSPARENT);
    COLORREF color = highlighted ? GetSysColor(COLOR_HIGHLIGHTTEXT) : GetSysColor(COLOR_MENUTEXT);
    // Gray is applied last, so a disabled item keeps its gray text even while it is highlighted.
    if (grayed) color = GetSysColor(COLOR_GRAYTEXT);
    SetTextColor(hdc, color);
    // Only the backspace marker is removed here. The & stays because DrawText turns it into the
    // underline, unless the caller passes DT_NOPREFIX.
    std::string shown;
    for (char c : text)
        if (c != '\b') shown += c;
    DrawText(hdc, shown.c_str(), static_cast<int>(shown.size()), &rc, format | DT_SINGLELINE | DT_VCENTER);
}

// Draws the whole bar, both through the window manager's hook and from repaint_bar during
// tracking. Outside a session g_tracker is null and no item is highlighted.
void paint_bar(HWND hwnd, HDC hdc, const Rect& bar) {
    fill(hdc, bar, COLOR_MENU);
    HMENU h = GetMenu(hwnd);
    Menu* m = menu(h);
    if (!m) return;
    auto rects = bar_item_rects(hwnd, h, bar);
    HGDIOBJ old = SelectObject(hdc, GetStockObject(SYSTEM_FONT));
    for (size_t i = 0; i < m->items.size() && i < rects.size(); ++i) {
        auto& it = m->items[i];
        const Rect& r = rects[i];
        bool hot = g_tracker && g_tracker->owner == hwnd && g_tracker->bar == h &&
                   g_tracker->bar_selected == static_cast<int>(i);
        if (is_restore_item(it)) {
            draw_restore_glyph(hdc, r);
            continue;
        }
        if (is_child_sysmenu_item(it)) {
            draw_child_sysmenu_glyph(hdc, r);
            // The box has no text to recolour, so its selected state is shown by inverting the
            // finished picture.
            if (hot) {
                RECT rc { r.left, r.top, r.right, r.bottom };
                InvertRect(hdc, &rc);
            }
            continue;
        }
        if (hot) fill(hdc, r, COLOR_HIGHLIGHT);
        RECT rc { r.left, r.top, r.right, r.bottom };
        draw_label(hdc, it.text, rc, DT_CENTER, (it.flags & (MF_GRAYED | MF_DISABLED)) != 0, hot);
    }
    SelectObject(hdc, old);
}

// Popup layout, in the popup window's client coordinates.
struct PopupLayout {
    std::vector<Rect> items;
    int width { 0 };
    int height { 0 };
    int accel_x { 0 };
};

// Computes the geometry afresh from the menu's current items. Painting, hit testing and submenu
// placement call it separately, so they agree as long as the items stay the same.
PopupLayout popup_layout(HMENU h) {
    PopupLayout l;
    Menu* m = menu(h);
    if (!m) return l;
    HDC hdc = GetDC(0);
    HGDIOBJ old = SelectObject(hdc, GetStockObject(SYSTEM_FONT));
    int fh = font_height(hdc);
    int label_w = 0, accel_w = 0;
    for (auto& it : m->items) {
        auto parts = split_tab(it.text);
        label_w = std::max(label_w, text_width(hdc, parts.label));
        if (!parts.accel.empty()) accel_w = std::max(accel_w, text_width(hdc, parts.accel));
    }
    SelectObject(hdc, old);
    ReleaseDC(0, hdc);
    // With a label 60 wide and a key 40 wide the gap is 24, giving a width of 16 + 60 + 24 + 40 +
    // 16 = 156 and a key column at 100, counted from the item's left edge. Without keys the gap
    // disappears.
    int gap = accel_w ? 3 * kBarPadding : 0;
    l.width = kCheckColumn + label_w + gap + accel_w + kCheckColumn;
    l.accel_x = kCheckColumn + label_w + gap;
    // Items start at 1 to leave room for the frame that paint_popup draws inside the client area.
    // The extra pixel in the height and the two in the width serve the same frame.
    int y = 1;
    for (auto& it : m->items) {
        int ih = (it.flags & MF_SEPARATOR) ? kSeparatorHeight : fh + 2 * kPopupItemPadding;
        l.items.push_back({ 1, y, 1 + l.width, y + ih });
        y += ih;
    }
    l.height = y + 1;
    l.width += 2;
    return l;
}

// Returns a pointer into the levels vector, so it must not be kept while levels are opened or
// closed.
Level* level_of_window(HWND popup) {
    if (!g_tracker) return nullptr;
    for (auto& lv : g_tracker->levels)
        if (lv.window == popup) return &lv;
    return nullptr;
}

void paint_popup(HWND hwnd, HDC hdc) {
    Level* lv = level_of_window(hwnd);
    // A popup that is still being created, or has already been taken off the list, has no level
    // and paints nothing.
    if (!lv) return;
    Menu* m = menu(lv->menu);
    if (!m) return;
    RECT all;
    GetClientRect(hwnd, &all);
    FillRect(hdc, &all, static_cast<HBRUSH>(COLOR_MENU + 1));
    FrameRect(hdc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    PopupLayout l = popup_layout(lv->menu);
    HGDIOBJ old = SelectObject(hdc, GetStockObject(SYSTEM_FONT));
    for (size_t i = 0; i < m->items.size() && i < l.items.size(); ++i) {
        auto& it = m->items[i];
        const Rect& r = l.items[i];
        if (it.flags & MF_SEPARATOR) {
            int y = (r.top + r.bottom) / 2;
            fill(hdc, { r.left, y, r.right, y + 1 }, COLOR_MENUTEXT);
            continue;
        }
        bool hot = lv->selected == static_cast<int>(i);
        if (hot) fill(hdc, r, COLOR_HIGHLIGHT);
        bool grayed = (it.flags & (MF_GRAYED | MF_DISABLED)) != 0;
        auto parts = split_tab(it.text);
        RECT lr { r.left + kCheckColumn, r.top, r.right, r.bottom };
        draw_label(hdc, parts.label, lr, DT_LEFT, grayed, hot);
        if (!parts.accel.empty()) {
            RECT ar { r.left + l.accel_x, r.top, r.right - kCheckColumn, r.bottom };
            draw_label(hdc, parts.accel, ar, (parts.flush_right ? DT_RIGHT : DT_LEFT) | DT_NOPREFIX, grayed,
                       hot);
        }
        COLORREF mark = hot ? GetSysColor(COLOR_HIGHLIGHTTEXT) : GetSysColor(COLOR_MENUTEXT);
        if (it.flags & MF_CHECKED) {
            // A check mark: two strokes.
            HPEN pen = CreatePen(PS_SOLID, 2, mark);
            HGDIOBJ op = SelectObject(hdc, pen);
            int cx = r.left + 4, cy = (r.top + r.bottom) / 2;
            MoveTo(hdc, cx, cy);
            LineTo(hdc, cx + 3, cy + 3);
            LineTo(hdc, cx + 9, cy - 4);
            // The pen has to be out of the device context before it can be deleted, so the old one
            // goes back first.
            SelectObject(hdc, op);
            DeleteObject(pen);
        }
        if (it.flags & MF_POPUP) {
            // The arrow is four one-pixel columns of height 7, 5, 3 and 1, so it points right.
            int cx = r.right - 8, cy = (r.top + r.bottom) / 2;
            for (int k = 0; k < 4; ++k)
                fill(hdc, { cx + k, cy - 3 + k, cx + k + 1, cy + 4 - k },
                     hot ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT);
        }
    }
    SelectObject(hdc, old);
}

LRESULT CALLBACK MENUPOPUPPROC(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hwnd, &ps);
        paint_popup(hwnd, hdc);
        EndPaint(hwnd, &ps);
        return 0;
    }
    // paint_popup fills the whole client area itself; claiming the erase as done avoids painting
    // the background twice.
    case WM_ERASEBKGND: return 1;
    // Clicking a popup must not take activation away from the owner window.
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    default: return DefWindowProc(hwnd, msg, wp, lp);
    }
}

// The bar lies outside the client area, so it is painted at once through a window DC rather than
// by invalidating. It does nothing when a popup is tracked without a bar.
void repaint_bar() {
    if (!g_tracker || !g_tracker->bar) return;
    wm::Window* w = wm::window(g_tracker->owner);
    if (!w) return;
    HDC hdc = GetWindowDC(g_tracker->owner);
    paint_bar(g_tracker->owner, hdc, wm::nc_layout(*w).menu_bar);
    ReleaseDC(g_tracker->owner, hdc);
}

void repaint_level(Level& lv) {
    if (lv.window) InvalidateRect(lv.window, nullptr, FALSE);
}

// Closes the deepest popup first until depth levels remain; 0 closes them all. References to
// removed levels are invalid afterwards.
void close_levels_from(size_t depth) {
    while (g_tracker->levels.size() > depth) {
        HWND win = g_tracker->levels.back().window;
        // The level leaves the list before its window is destroyed, so messages sent during
        // destruction no longer find it.
        g_tracker->levels.pop_back();
        if (win) DestroyWindow(win);
    }
}

// Greys the standard commands to match the window's state. For a maximised window Restore is
// enabled while Move, Size and Maximize are grey; Minimize also needs the minimise box.
void prepare_system_menu(HWND hwnd, HMENU sys) {
    wm::Window* w = wm::window(hwnd);
    if (!w) return;
    bool minimized = (w->style & WS_MINIMIZE) != 0, maximized = (w->style & WS_MAXIMIZE) != 0;
    auto set = [&](UINT id, bool on) { EnableMenuItem(sys, id, on ? MF_ENABLED : MF_GRAYED); };
    set(SC_RESTORE, minimized || maximized);
    set(SC_MOVE, !maximized);
    set(SC_SIZE, (w->style & WS_THICKFRAME) && !minimized && !maximized);
    set(SC_MINIMIZE, (w->style & WS_MINIMIZEBOX) && !minimized);
    set(SC_MAXIMIZE, (w->style & WS_MAXIMIZEBOX) && !maximized);
}

// Opens a popup level below (or beside) the screen rectangle `anchor`.
void open_level(HMENU h, const Rect& anchor, bool beside, int bar_position, bool is_system,
                bool select_first) {
    HWND owner = g_tracker->owner;
    // The owner may change the menu while handling this message, so the layout is computed only
    // after it returns, and the menu handle is looked up again.
    SendMessage(owner, WM_INITMENUPOPUP, h, MAKELPARAM(bar_position, is_system ? 1 : 0));
    if (!g_tracker || !menu(h)) return;
    PopupLayout l = popup_layout(h);
    auto& screen = display::Screen::the();
    int x = beside ? anchor.right : anchor.left;
    int y = beside ? anchor.top : anchor.bottom;
    // A popup that would cross the right edge flips to the other side of its parent item, or
    // slides left if it hangs below. With a screen 640 wide, a popup 158 wide and an anchor from
    // 500 to 600, these give 342 and 482.
    if (x + l.width > screen.width())
        x = std::max(0, beside ? anchor.left - l.width : screen.width() - l.width);
    // At the bottom edge a submenu slides up, while a popup below its anchor moves above it. The
    // position never becomes negative.
    if (y + l.height > screen.height())
        y = std::max(0, beside ? screen.height() - l.height : anchor.top - l.height);
    Level lv;
    lv.menu = h;
    g_tracker->levels.push_back(lv);
    HWND win = CreateWindow("MenuPopup", "", WS_POPUP, x, y, l.width, l.height, 0, 0, 0, nullptr);
    // The window is created hidden and shown at the end, so the initial selection is in place for
    // the first paint. If creation fails the handle stays 0, and popup_hit skips the level.
    g_tracker->levels.back().window = win;
    if (select_first) {
        Menu* m = menu(h);
        for (size_t i = 0; m && i < m->items.size(); ++i) {
            if (!(m->items[i].flags & MF_SEPARATOR)) {
                g_tracker->levels.back().selected = static_cast<int>(i);
                break;
            }
        }
    }
    if (win)
        SetWindowPos(win, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW | SWP_NOACTIVATE);
}

// Bar rectangles are relative to the window, so the window's screen origin is added. An index out
// of range gives an empty rectangle.
Rect bar_item_screen_rect(int index) {
    wm::Window* w = wm::window(g_tracker->owner);
    if (!w) return {};
    auto rects = bar_item_rects(g_tracker->owner, g_tracker->bar, wm::nc_layout(*w).menu_bar);
    if (index < 0 || static_cast<size_t>(index) >= rects.size()) return {};
    Point o = wm::window_origin_screen(*w);
    return rects[static_cast<size_t>(index)].translated(o.x, o.y);
}

// Makes index the selected bar item and replaces any open popups. An item without a popup is still
// highlighted, but nothing opens.
void open_bar_popup(int index, bool select_first) {
    close_levels_from(0);
    g_tracker->bar_selected = index;
    repaint_bar();
    Menu* m = menu(g_tracker->bar);
    if (!m || index < 0 || static_cast<size_t>(index) >= m->items.size()) return;
    auto& it = m->items[static_cast<size_t>(index)];
    if (!it.popup) return;
    // A maximised MDI child's system menu at the front of the bar does not count as a position,
    // so the frame's popups keep their numbers.
    bool child_sys = is_child_sysmenu_item(it);
    int position = index;
    // With a child's system box at index 0 and File at index 1, File is reported to the owner as
    // position 0. The box itself is also reported as 0, but with the system-menu flag set.
    if (!child_sys && !m->items.empty() && is_child_sysmenu_item(m->items[0])) --position;
    open_level(it.popup, bar_item_screen_rect(index), false, child_sys ? 0 : position, child_sys,
               select_first);
}

// The bar item the open popups hang from, when it routes its commands to another window.
HWND bar_target() {
    Menu* m = menu(g_tracker->bar);
    int b = g_tracker->bar_selected;
    if (!m || b < 0 || static_cast<size_t>(b) >= m->items.size()) return 0;
    return m->items[static_cast<size_t>(b)].target;
}

// Only records the choice and ends the loop; finish() posts it. An item's own target takes
// precedence over that of the bar item it hangs from.
void choose(const MenuItem& it) {
    g_tracker->chosen = true;
    g_tracker->chosen_id = it.id;
    g_tracker->chosen_target = it.target ? it.target : bar_target();
    g_tracker->done = true;
}

// A bar item without a popup is a command of its own.
bool choose_bar_command(int index) {
    Menu* m = menu(g_tracker->bar);
    if (!m || index < 0 || static_cast<size_t>(index) >= m->items.size()) return false;
    auto& it = m->items[static_cast<size_t>(index)];
    if (it.popup) return false;
    g_tracker->bar_selected = index;
    if (!(it.flags & (MF_GRAYED | MF_DISABLED)))
        choose(it);
    else
        g_tracker->done = true;
    return true;
}

// The item of a popup level under a screen point: (level, item) or (-1, -1).
std::pair<int, int> popup_hit(Point p) {
    // Searches from the deepest level because a submenu may cover part of its parent.
    for (int li = static_cast<int>(g_tracker->levels.size()) - 1; li >= 0; --li) {
        auto& lv = g_tracker->levels[static_cast<size_t>(li)];
        if (!lv.window) continue;
        Rect wr = wm::window_rect(lv.window);
        if (!wr.contains(p)) continue;
        Point o = { wm::client_rect_screen(lv.window).left, wm::client_rect_screen(lv.window).top };
        PopupLayout l = popup_layout(lv.menu);
        for (size_t i = 0; i < l.items.size(); ++i)
            if (l.items[i].contains({ p.x - o.x, p.y - o.y })) return { li, static_cast<int>(i) };
        // The point is on the popup's frame: it counts as inside the popup, so a press there does
        // not dismiss the menu, but no item is hit.
        return { li, -1 };
    }
    return { -1, -1 };
}

int bar_hit(Point p) {
    if (!g_tracker->bar) return -1;
    wm::Window* w = wm::window(g_tracker->owner);
    if (!w) return -1;
    auto rects = bar_item_rects(g_tracker->owner, g_tracker->bar, wm::nc_layout(*w).menu_bar);
    Point o = wm::window_origin_screen(*w);
    for (size_t i = 0; i < rects.size(); ++i)
        if (rects[i].translated(o.x, o.y).contains(p)) return static_cast<int>(i);
    return -1;
}

// Carries out the choice of an item: opens its submenu or records its command. Separators and
// disabled items are ignored and the menu stays open.
void activate_item(int li, int ii) {
    auto& lv = g_tracker->levels[static_cast<size_t>(li)];
    Menu* m = menu(lv.menu);
    if (!m || ii < 0 || static_cast<size_t>(ii) >= m->items.size()) return;
    auto& it = m->items[static_cast<size_t>(ii)];
    if (it.flags & MF_SEPARATOR) return;
    if (it.flags & (MF_GRAYED | MF_DISABLED)) return;
    if (it.popup) {
        close_levels_from(static_cast<size_t>(li) + 1);
        // The anchor is worked out before open_level runs, because that call adds to the levels
        // vector and can invalidate lv.
        Rect ir = popup_layout(lv.menu).items[static_cast<size_t>(ii)];
        Rect cs = wm::client_rect_screen(lv.window);
        open_level(it.popup, ir.translated(cs.left, cs.top), true, ii, false, true);
        return;
    }
    choose(it);
}

void move_selection(Level& lv, int dir) {
    Menu* m = menu(lv.menu);
    if (!m || m->items.empty()) return;
    int n = static_cast<int>(m->items.size());
    int i = lv.selected;
    for (int k = 0; k < n; ++k) {
        // With nothing selected, Down starts at the first item and Up at the last. Otherwise the
        // index wraps: in three items, Up from 0 gives (0 - 1 + 3) % 3 = 2. The loop is limited to
        // n steps, so it ends even if there are only separators.
        i = (i < 0) ? (dir > 0 ? 0 : n - 1) : (i + dir + n) % n;
        if (!(m->items[static_cast<size_t>(i)].flags & MF_SEPARATOR)) break;
    }
    lv.selected = i;
    repaint_level(lv);
}

void on_key(WPARAM vk) {
    auto& t = *g_tracker;
    bool open = !t.levels.empty();
    switch (vk) {
    case VK_ESCAPE:
        if (!open) {
            t.done = true;
        } else {
            // Escape closes one level at a time. With a bar, closing the last popup leaves the bar
            // selected and another Escape ends tracking; without a bar, tracking ends right away.
            close_levels_from(t.levels.size() - 1);
            if (t.levels.empty() && !t.bar) t.done = true;
        }
        return;
    case VK_MENU:
    case VK_F10: t.done = true; return;
    case VK_LEFT:
    case VK_RIGHT: {
        // Left first backs out of a submenu, and Right first enters one. Otherwise both move along
        // the bar.
        if (open && vk == VK_LEFT && t.levels.size() > 1) {
            close_levels_from(t.levels.size() - 1);
            return;
        }
        if (open && vk == VK_RIGHT) {
            auto& lv = t.levels.back();
            Menu* m = menu(lv.menu);
            if (m && lv.selected >= 0 && m->items[static_cast<size_t>(lv.selected)].popup) {
                activate_item(static_cast<int>(t.levels.size()) - 1, lv.selected);
                return;
            }
        }
        if (!t.bar) return;
        int n = GetMenuItemCount(t.bar);
        if (n <= 0) return;
        // Wraps around the bar: with four items, Left from 0 gives (0 - 1 + 4) % 4 = 3. If a popup
        // was open, the neighbour's popup opens in its place.
        int next = (t.bar_selected + (vk == VK_LEFT ? -1 : 1) + n) % n;
        if (open)
            open_bar_popup(next, true);
        else {
            t.bar_selected = next;
            repaint_bar();
        }
        return;
    }
    case VK_DOWN:
    case VK_UP:
        if (!open) {
            if (t.bar && !choose_bar_command(t.bar_selected)) open_bar_popup(t.bar_selected, true);
            return;
        }
        move_selection(t.levels.back(), vk == VK_DOWN ? 1 : -1);
        return;
    case VK_RETURN:
        if (!open) {
            if (t.bar && !choose_bar_command(t.bar_selected)) open_bar_popup(t.bar_selected, true);
            return;
        }
        activate_item(static_cast<int>(t.levels.size()) - 1, t.levels.back().selected);
        return;
    default: return;
    }
}

// Matches a typed character against the deepest open popup, or against the bar when no popup is
// open. The first match is activated, and a character without a match beeps.
void on_char(char ch) {
    auto& t = *g_tracker;
    if (static_cast<unsigned char>(ch) <= ' ') return; // Enter, Escape and the like are keys here
    char c = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (t.levels.empty()) {
        Menu* m = menu(t.bar);
        for (size_t i = 0; m && i < m->items.size(); ++i) {
            if (mnemonic_of(m->items[i].text) == c) {
                if (!choose_bar_command(static_cast<int>(i))) open_bar_popup(static_cast<int>(i), true);
                return;
            }
        }
        MessageBeep(0);
        return;
    }
    auto& lv = t.levels.back();
    Menu* m = menu(lv.menu);
    for (size_t i = 0; m && i < m->items.size(); ++i) {
        if (mnemonic_of(m->items[i].text) == c) {
            lv.selected = static_cast<int>(i);
            repaint_level(lv);
            activate_item(static_cast<int>(t.levels.size()) - 1, static_cast<int>(i));
            return;
        }
    }
    MessageBeep(0);
}

void run_loop() {
    auto& t = *g_tracker;
    wm::ModalLoopScope scope;
    HWND owner = t.owner;
    // With the mouse captured by the owner, clicks outside the menu reach this loop too. Hit
    // testing therefore uses the screen position in the message, not its target window.
    SetCapture(owner);
    MSG m;
    while (!t.done) {
        if (!IsWindow(owner)) break;
        if (!GetMessage(&m, 0, 0, 0)) {
            // The quit message belongs to the outer loop, so it is posted again with its exit
            // code.
            PostQuitMessage(static_cast<int>(m.wParam));
            break;
        }
        // Code run by a dispatched message may have released or moved the capture; it is taken
        // back before the next message is handled.
        if (GetCapture() != owner && IsWindow(owner)) SetCapture(owner);
        Point p { m.pt.x, m.pt.y };
        switch (m.message) {
        case WM_MOUSEMOVE: {
            auto [li, ii] = popup_hit(p);
            if (li >= 0) {
                auto& lv = t.levels[static_cast<size_t>(li)];
                // ii is -1 over the frame, which clears the highlight.
                if (lv.selected != ii) {
                    lv.selected = ii;
                    repaint_level(lv);
                }
                break;
            }
            int b = bar_hit(p);
            // Moving along the bar switches popups only while one is open.
            if (b >= 0 && !t.levels.empty() && b != t.bar_selected) open_bar_popup(b, false);
            break;
        }
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN: {
            auto [li, ii] = popup_hit(p);
            // A press inside a popup does nothing yet; the item is activated on release. This also
            // lets the user press on the bar, drag to an item and let go.
            if (li >= 0) break;
            int b = bar_hit(p);
            if (b >= 0 && choose_bar_command(b)) break;
            if (b >= 0) {
                // Clicking the bar item whose popup is open closes the menu.
                if (b == t.bar_selected && !t.levels.empty())
                    t.done = true;
                else
                    open_bar_popup(b, false);
                break;
            }
            t.done = true; // a click elsewhere closes the menu and is not passed on
            break;
        }
        case WM_LBUTTONUP:
        case WM_RBUTTONUP: {
            auto [li, ii] = popup_hit(p);
            // Releasing the button elsewhere leaves the menu open, so the click that opened a
            // popup does not close it again.
            if (li >= 0 && ii >= 0) activate_item(li, ii);
            break;
        }
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            // Letters and digits come back as characters for the mnemonics; other keys must not
            // leave a character behind for the window under the menu.
            if ((m.wParam >= '0' && m.wParam <= '9') || (m.wParam >= 'A' && m.wParam <= 'Z') ||
                m.wParam >= VK_OEM_1)
                TranslateMessage(&m);
            on_key(m.wParam);
            break;
        case WM_CHAR:
        case WM_SYSCHAR: on_char(static_cast<char>(m.wParam)); break;
        case WM_KEYUP:
        case WM_SYSKEYUP:
        case WM_NCMOUSEMOVE:
        case WM_NCLBUTTONDOWN:
        case WM_NCLBUTTONUP:
        case WM_NCLBUTTONDBLCLK: break;
        // Other messages, such as painting and timers, are still delivered while the menu is open.
        default: DispatchMessage(&m); break;
        }
    }
    close_levels_from(0);
    // The capture is released only if the owner still holds it, so that another window's capture
    // is left alone.
    if (GetCapture() == owner) ReleaseCapture();
}

void finish() {
    // The state is copied and the global pointer cleared before anything else, so a later bar
    // paint shows no highlight and a new session can start.
    Tracker t = *g_tracker;
    g_tracker = nullptr;
    if (t.bar && IsWindow(t.owner)) {
        if (wm::Window* w = wm::window(t.owner)) w->nc_dirty = true;
    }
    if (t.chosen && t.chosen_target && IsWindow(t.chosen_target)) {
        PostMessage(t.chosen_target, WM_SYSCOMMAND, static_cast<WPARAM>(t.chosen_id), 0);
    } else if (t.chosen && IsWindow(t.owner)) {
        // Identifiers from 0xF000 up are system commands even when chosen from an ordinary menu:
        // 0xF120 goes out as WM_SYSCOMMAND, 100 as WM_COMMAND.
        bool sys = t.system || t.chosen_id >= 0xF000;
        PostMessage(t.owner, sys ? WM_SYSCOMMAND : WM_COMMAND, static_cast<WPARAM>(t.chosen_id), 0);
    }
}

// Starts tracking in one of three ways: at a mouse position, with a mnemonic key, or, when key is
// 0, with the first bar item selected and no popup open.
void track_bar(HWND hwnd, Point screen, bool by_mouse, WPARAM key) {
    if (g_tracker) return;
    HMENU bar = GetMenu(hwnd);
    if (!menu(bar)) {
        if (!by_mouse && key) MessageBeep(0);
        return;
    }
    Tracker t;
    t.owner = hwnd;
    t.bar = bar;
    g_tracker = &t;
    // Sent before hit testing and mnemonic search, so both see any changes the owner makes to the
    // items.
    SendMessage(hwnd, WM_INITMENU, bar, 0);
    if (!g_tracker) return;
    if (by_mouse) {
        int b = bar_hit(screen);
        if (b < 0) {
            // The pointer refers to the local t, so it must be cleared before leaving without
            // running the loop.
            g_tracker = nullptr;
            return;
        }
        // A command right on the bar (a maximised document's restore button) is chosen at once.
        if (!choose_bar_command(b)) open_bar_popup(b, false);
    } else if (key) {
        char c = static_cast<char>(std::tolower(static_cast<int>(key)));
        Menu* m = menu(bar);
        int found = -1;
        for (size_t i = 0; m && i < m->items.size(); ++i)
            if (mnemonic_of(m->items[i].text) == c) found = static_cast<int>(i);
        if (found < 0) {
            g_tracker = nullptr;
            MessageBeep(0);
            return;
        }
        open_bar_popup(found, true);
    } else {
        t.bar_selected = 0;
        repaint_bar();
    }
    run_loop();
    finish();
}

void track_system(HWND hwnd, bool) {
    if (g_tracker) return;
    HMENU sys = GetSystemMenu(hwnd, FALSE);
    if (!sys) return;
    // Done before WM_INITMENU is sent, so the owner can still override the enabled states.
    prepare_system_menu(hwnd, sys);
    Tracker t;
    t.owner = hwnd;
    t.system = true;
    g_tracker = &t;
    SendMessage(hwnd, WM_INITMENU, sys, 0);
    if (!g_tracker) return;
    wm::Window* w = wm::window(hwnd);
    Rect anchor;
    if (w) {
        Point o = wm::window_origin_screen(*w);
        Rect box = wm::nc_layout(*w).sysmenu_box;
        // Without a system-menu box, or when the window is minimised, the menu is placed against
        // the whole window instead.
        if (box.empty() || (w->style & WS_MINIMIZE)) box = { 0, 0, w->rect.width(), w->rect.height() };
        anchor = box.translated(o.x, o.y);
    }
    open_level(sys, anchor, false, 0, true, false);
    run_loop();
    finish();
}

} // namespace tracking

using namespace tracking;

// Rejects 0 before searching, since a level whose window does not exist yet would otherwise match
// it.
HMENU menu_of_popup_window(HWND popup) {
    Level* lv = popup ? level_of_window(popup) : nullptr;
    return lv ? lv->menu : 0;
}

// Must run before a menu is opened: open_level creates windows of this class, and the window
// manager reaches bar painting and tracking through these hooks.
void register_menus() {
    WNDCLASS wc {};
    wc.style = CS_SAVEBITS;
    wc.lpfnWndProc = MENUPOPUPPROC;
    wc.lpszClassName = "MenuPopup";
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wm::register_system_class(wc);
    auto& hooks = wm::nc_hooks();
    hooks.paint_menu_bar = paint_bar;
    hooks.track_menu_bar = track_bar;
    hooks.track_system_menu = track_system;
    hooks.destroy_window_menu = [](HMENU h) { DestroyMenu(h); };
}

} // namespace platform::menus

BOOL TrackPopupMenu(HMENU h, UINT, int x, int y, int, HWND owner, const RECT*) {
    using namespace platform::menus;
    using namespace platform::menus::tracking;
    // Only one menu can be tracked at a time, so a call made during tracking fails.
    if (g_tracker || !menu(h) || !IsWindow(owner)) return FALSE;
    Tracker t;
    t.owner = owner;
    g_tracker = &t;
    SendMessage(owner, WM_INITMENU, h, 0);
    if (!g_tracker) return FALSE;
    // The anchor is an empty rectangle at the given point, so the popup normally has its top left
    // corner there. Near the bottom edge it opens upwards: y = 460 with height 50 on a screen 480
    // high gives 410.
    open_level(h, { x, y, x, y }, false, 0, false, false);
    run_loop();
    finish();
    // TRUE says that the menu was tracked, not that something was chosen. A chosen command arrives
    // later as a posted message.
    return TRUE;
}
