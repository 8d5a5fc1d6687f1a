// The MDI client: a window that holds document windows, keeps one of them active, arranges
// them, lists them in the frame's window menu and, while one is maximised, gives its caption
// buttons to the frame's menu bar.
#include "mdi/mdi_client.h"
#include "menus/menu.h"
#include "wm/nonclient.h"
#include "wm/wm.h"
#include "win16.h"
#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace platform::mdi {

namespace {

struct ClientState {
    HWND frame { 0 };
    HMENU window_menu { 0 };
    UINT first_id { 100 };
    std::vector<HWND> children; // in the order of their identifiers
    HWND active { 0 };
    bool maximized { false };
    std::string frame_title; // the frame's caption without the maximised child's title
    int listed_items { 0 };  // items this client appended to the window menu
    int cascade_next { 0 };
    Point scrolled;               // how far the children are scrolled from their own places
    bool updating_bars { false }; // update_scroll_bars is at work (it moves and resizes)
};

std::map<HWND, ClientState>& clients() {
    static std::map<HWND, ClientState> m;
    return m;
}

ClientState* client_state(HWND client) {
    auto it = clients().find(client);
    return it == clients().end() ? nullptr : &it->second;
}

Rect client_area(HWND client) {
    RECT rc;
    GetClientRect(client, &rc);
    return { rc.left, rc.top, rc.right, rc.bottom };
}

void remove_window_list(ClientState& st) {
    menus::Menu* m = menus::menu(st.window_menu);
    if (!m) {
        st.listed_items = 0;
        return;
    }
    int n = std::min<int>(st.listed_items, static_cast<int>(m->items.size()));
    m->items.erase(m->items.end() - n, m->items.end());
    st.listed_items = 0;
}

void build_window_list(ClientState& st) {
    remove_window_list(st);
    menus::Menu* m = menus::menu(st.window_menu);
    if (!m || st.children.empty()) return;
    m->items.push_back({ MF_SEPARATOR, 0, "", 0, 0 });
    ++st.listed_items;
    for (size_t i = 0; i < st.children.size() && i < 9; ++i) {
        std::string label = "&" + std::to_string(i + 1) + " " + wm::text_of(st.children[i]);
        UINT flags = MF_STRING | (st.children[i] == st.active ? MF_CHECKED : 0);
        m->items.push_back({ flags, st.first_id + static_cast<UINT>(i), label, 0, 0 });
        ++st.listed_items;
    }
}

void renumber(ClientState& st) {
    for (size_t i = 0; i < st.children.size(); ++i)
        SetWindowWord(st.children[i], GWW_ID, static_cast<WORD>(st.first_id + i));
}

// The maximised child's system menu and restore button sit in the frame's menu bar.
void remove_child_buttons(ClientState& st) {
    menus::Menu* bar = menus::menu(GetMenu(st.frame));
    if (!bar) return;
    std::erase_if(bar->items, [](const menus::MenuItem& it) {
        return menus::is_child_sysmenu_item(it) || menus::is_restore_item(it);
    });
    DrawMenuBar(st.frame);
}

void add_child_buttons(ClientState& st, HWND child) {
    remove_child_buttons(st);
    menus::Menu* bar = menus::menu(GetMenu(st.frame));
    if (!bar || !child) return;
    HMENU sys = GetSystemMenu(child, FALSE);
    bar->items.insert(bar->items.begin(), { MF_BITMAP | MF_POPUP, sys, "", sys, child });
    bar->items.push_back({ MF_BITMAP, SC_RESTORE, "", 0, child });
    DrawMenuBar(st.frame);
}

void set_frame_title(ClientState& st) {
    if (!IsWindow(st.frame)) return;
    std::string t = st.frame_title;
    if (st.maximized && st.active) t += " - [" + wm::text_of(st.active) + "]";
    // Set through the default procedure so the saved title is not disturbed.
    DefWindowProc(st.frame, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(t.c_str()));
}

void update_scroll_bars(HWND client);

// An icon's title sits just above its icon in z-order, so that it paints after it and what
// covers the icon covers the title too, never the other way round.
void raise_icon_title(HWND icon) {
    HWND title = GetProp(icon, "IconTitle");
    if (!title || !IsWindow(title)) return;
    HWND above = GetWindow(icon, GW_HWNDPREV);
    if (above == title) return;
    SetWindowPos(title, above ? above : HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (!above) SetWindowPos(icon, title, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void activate(HWND client, HWND child) {
    ClientState* st = client_state(client);
    if (!st) return;
    HWND old = st->active;
    if (old == child) {
        if (child && GetFocus() != child && !IsChild(child, GetFocus()) && GetActiveWindow() == st->frame)
            SetFocus(child);
        return;
    }
    if (child && std::find(st->children.begin(), st->children.end(), child) == st->children.end()) return;
    bool was_max = st->maximized && old && IsWindow(old);
    st->active = child;
    if (old && IsWindow(old)) {
        SendMessage(old, WM_NCACTIVATE, FALSE, 0);
        SendMessage(old, WM_MDIACTIVATE, FALSE, MAKELPARAM(child, old));
    }
    if (child) {
        SetWindowPos(child, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        raise_icon_title(child);
        if (was_max && old != child) {
            // Maximised state passes to the child that becomes active.
            if (IsWindow(old)) {
                st->maximized = false;
                ShowWindow(old, SW_RESTORE);
                st = client_state(client);
                if (!st) return;
            }
            st->maximized = true;
            if (!IsZoomed(child)) ShowWindow(child, SW_SHOWMAXIMIZED);
            add_child_buttons(*st, child);
        }
        SendMessage(child, WM_NCACTIVATE, GetActiveWindow() == st->frame, 0);
        SendMessage(child, WM_MDIACTIVATE, TRUE, MAKELPARAM(child, old));
        st = client_state(client);
        if (!st) return;
        if (GetActiveWindow() == st->frame && IsWindow(child) && !IsChild(child, GetFocus())) SetFocus(child);
    }
    st = client_state(client);
    if (!st) return;
    // An icon's title shows whether its window is the active one.
    for (HWND c : { old, child })
        if (HWND title = c && IsWindow(c) ? GetProp(c, "IconTitle") : 0) InvalidateRect(title, nullptr, TRUE);
    build_window_list(*st);
    set_frame_title(*st);
}

HWND next_child(ClientState& st, HWND from, bool previous) {
    wm::Window* c = wm::window(from ? GetParent(from) : 0);
    (void)c;
    // Z-order of the client's children that are MDI children.
    std::vector<HWND> order;
    HWND client = 0;
    for (auto& [h, s] : clients())
        if (&s == &st) client = h;
    for (HWND k = GetWindow(client, GW_CHILD); k; k = GetWindow(k, GW_HWNDNEXT))
        if (std::find(st.children.begin(), st.children.end(), k) != st.children.end()) order.push_back(k);
    if (order.size() < 2) return 0;
    if (!from) from = st.active;
    auto it = std::find(order.begin(), order.end(), from);
    if (it == order.end()) return order.front();
    if (previous) return order.back() == from ? order[order.size() - 2] : order.back();
    // Next: the window just below in z-order; the active one goes to the bottom.
    return *(it + 1 == order.end() ? order.begin() : it + 1);
}

// The cascade's slot for a window of height cy: slot, or 0 when at slot its bottom would reach
// past a client of height client_height.
int cascade_slot(int slot, int step, int cy, int client_height) {
    return slot > 0 && slot * step + cy > client_height ? 0 : slot;
}

HWND create_child(HWND client, const MDICREATESTRUCT& mcs) {
    ClientState* st = client_state(client);
    if (!st) return 0;
    DWORD style = static_cast<DWORD>(mcs.style);
    DWORD keep = WS_MINIMIZE | WS_MAXIMIZE | WS_HSCROLL | WS_VSCROLL;
    style = (style & keep) | WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_SYSMENU | WS_CAPTION |
            WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    Rect area = client_area(client);
    int x = mcs.x, y = mcs.y, cx = mcs.cx, cy = mcs.cy;
    const int step = wm::kCaptionHeight + wm::kThickFrame;
    if (cx == CW_USEDEFAULT) {
        cx = area.width() * 3 / 4;
        cy = area.height() * 3 / 4;
    }
    if (x == CW_USEDEFAULT) {
        // Each new window one step lower, until the next would reach past the client's bottom:
        // then again from the top-left corner.
        int slot = cascade_slot(st->cascade_next, step, cy, area.height());
        st->cascade_next = slot + 1;
        x = y = slot * step;
    }
    bool max_now = st->maximized && st->active;
    UINT id = st->first_id + static_cast<UINT>(st->children.size());
    HWND child = CreateWindow(mcs.szClass, mcs.szTitle, style & ~(WS_MAXIMIZE | WS_MINIMIZE), x, y, cx, cy,
                              client, static_cast<HMENU>(id), mcs.hOwner, const_cast<MDICREATESTRUCT*>(&mcs));
    st = client_state(client);
    if (!child || !st) return 0;
    st->children.push_back(child);
    renumber(*st);
    if (style & WS_MINIMIZE)
        ShowWindow(child, SW_SHOWMINIMIZED);
    else
        ShowWindow(child, SW_SHOWNOACTIVATE);
    activate(client, child);
    st = client_state(client);
    if (st && IsWindow(child) && (max_now || (style & WS_MAXIMIZE))) {
        st->maximized = true;
        ShowWindow(child, SW_SHOWMAXIMIZED);
        add_child_buttons(*st, child);
        set_frame_title(*st);
    }
    update_scroll_bars(client);
    return IsWindow(child) ? child : 0;
}

void destroy_child(HWND client, HWND child) {
    ClientState* st = client_state(client);
    if (!st || !IsWindow(child)) return;
    auto it = std::find(st->children.begin(), st->children.end(), child);
    if (it == st->children.end()) return;
    bool was_active = st->active == child;
    bool was_max = st->maximized && was_active;
    if (was_active) {
        HWND next = next_child(*st, child, false);
        if (next) {
            activate(client, next);
        } else {
            st->active = 0;
            SendMessage(child, WM_NCACTIVATE, FALSE, 0);
            SendMessage(child, WM_MDIACTIVATE, FALSE, MAKELPARAM(0, child));
        }
    }
    st = client_state(client);
    if (!st) return;
    if (HWND title = GetProp(child, "IconTitle")) DestroyWindow(title);
    st->children.erase(std::remove(st->children.begin(), st->children.end(), child), st->children.end());
    if (was_max && st->children.empty()) {
        st->maximized = false;
        remove_child_buttons(*st);
    }
    DestroyWindow(child);
    st = client_state(client);
    if (!st) return;
    renumber(*st);
    build_window_list(*st);
    set_frame_title(*st);
    if (!st->active && IsWindow(st->frame) && GetActiveWindow() == st->frame) SetFocus(st->frame);
    update_scroll_bars(client);
}

void restore_maximized(HWND client) {
    ClientState* st = client_state(client);
    if (!st || !st->maximized) return;
    HWND a = st->active;
    st->maximized = false;
    remove_child_buttons(*st);
    if (a && IsZoomed(a)) ShowWindow(a, SW_RESTORE);
    st = client_state(client);
    if (st) set_frame_title(*st);
}

std::vector<HWND> normal_children(ClientState& st) {
    std::vector<HWND> v;
    for (HWND c : st.children)
        if (IsWindowVisible(c) && !IsIconic(c)) v.push_back(c);
    return v;
}

bool has_icons(ClientState& st) {
    for (HWND c : st.children)
        if (IsWindowVisible(c) && IsIconic(c)) return true;
    return false;
}

constexpr int kIconRow = 72;

void arrange_icons(HWND client) {
    ClientState* st = client_state(client);
    if (!st) return;
    Rect area = client_area(client);
    const int pitch = 76;
    int per_row = std::max(1, area.width() / pitch);
    int slot = 0;
    for (HWND c : st->children) {
        if (!IsIconic(c)) continue;
        int col = slot % per_row, row = slot / per_row;
        int x = col * pitch + (pitch - wm::kIconSize) / 2;
        int y = area.bottom - (row + 1) * kIconRow + 6;
        SetWindowPos(c, 0, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        if (HWND title = GetProp(c, "IconTitle")) icon_title_follow(c, title);
        ++slot;
    }
}

// Where tile and cascade place the windows: the whole client, the room of its scroll bars
// included, since the arranged windows fit and the bars go; the view counts as unscrolled from
// now on.
Rect arrange_area(HWND client, ClientState& st) {
    st.scrolled = {};
    Rect area = client_area(client);
    if (wm::Window* cw = wm::window(client)) {
        if (cw->style & WS_VSCROLL) area.right += wm::kScrollBarSize;
        if (cw->style & WS_HSCROLL) area.bottom += wm::kScrollBarSize;
    }
    return area;
}

void tile(HWND client, bool horizontal) {
    restore_maximized(client);
    ClientState* st = client_state(client);
    if (!st) return;
    auto kids = normal_children(*st);
    if (kids.empty()) return;
    Rect area = arrange_area(client, *st);
    if (has_icons(*st)) area.bottom = std::max(area.top + 40, area.bottom - kIconRow);
    int n = static_cast<int>(kids.size());
    int cols = 1;
    while (cols * cols < n)
        ++cols;
    if (horizontal) cols = 1;
    int rows = (n + cols - 1) / cols;
    int i = 0;
    st->updating_bars = true; // measured once all are in place
    for (int c = 0; c < cols; ++c) {
        int in_col = (c == cols - 1) ? n - i : rows;
        if (in_col <= 0) break;
        // Columns on the left get the extra windows last, so the grid fills left to right.
        int x0 = area.left + area.width() * c / cols, x1 = area.left + area.width() * (c + 1) / cols;
        for (int r = 0; r < in_col && i < n; ++r, ++i) {
            int y0 = area.top + area.height() * r / in_col, y1 = area.top + area.height() * (r + 1) / in_col;
            SetWindowPos(kids[static_cast<size_t>(i)], 0, x0, y0, x1 - x0, y1 - y0,
                         SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    if (ClientState* done = client_state(client)) done->updating_bars = false;
    update_scroll_bars(client);
}

void cascade(HWND client) {
    restore_maximized(client);
    ClientState* st = client_state(client);
    if (!st) return;
    // Bottom of the z-order first, so the active window ends on top at the last place.
    std::vector<HWND> order;
    for (HWND k = GetWindow(client, GW_CHILD); k; k = GetWindow(k, GW_HWNDNEXT))
        if (std::find(st->children.begin(), st->children.end(), k) != st->children.end() &&
            IsWindowVisible(k) && !IsIconic(k))
            order.push_back(k);
    std::reverse(order.begin(), order.end());
    if (order.empty()) return;
    Rect area = arrange_area(client, *st);
    if (has_icons(*st)) area.bottom = std::max(area.top + 40, area.bottom - kIconRow);
    const int step = wm::kCaptionHeight + wm::kThickFrame - 1;
    int n = static_cast<int>(order.size());
    int cx = std::max(area.width() - step * (n - 1), area.width() * 2 / 3);
    int cy = std::max(area.height() - step * (n - 1), area.height() * 2 / 3);
    st->updating_bars = true; // measured once all are in place
    for (int i = 0, k = 0; i < n; ++i, ++k) {
        k = cascade_slot(k, step, cy, area.height());
        SetWindowPos(order[static_cast<size_t>(i)], HWND_TOP, area.left + k * step, area.top + k * step, cx,
                     cy, SWP_NOACTIVATE);
        if (ClientState* now = client_state(client)) now->cascade_next = k + 1;
    }
    if (ClientState* done = client_state(client)) done->updating_bars = false;
    update_scroll_bars(client);
}

// Scroll bars appear when document windows' client areas reach beyond the client; a window
// placed with its frame just outside the edges, as a full-size window is, needs none.
//
// The client remembers how far it has scrolled its children (st.scrolled): the scroll position
// is that offset, and the range is the children's extent measured from where they were before
// any scrolling. So the range never outlives the windows that made it: once they fit again
// unscrolled, the bars go and the children scroll back to their own places.
void scroll_children(HWND client, int dx, int dy);

void update_scroll_bars(HWND client) {
    ClientState* st = client_state(client);
    wm::Window* cw = wm::window(client);
    if (!st || !cw || st->maximized || st->updating_bars) return;
    st->updating_bars = true;
    Rect area = client_area(client);
    if (cw->style & WS_VSCROLL) area.right += wm::kScrollBarSize;
    if (cw->style & WS_HSCROLL) area.bottom += wm::kScrollBarSize;
    // The extent in unscrolled coordinates; it always holds the area, even an empty one (a
    // client squeezed to nothing), so that a bar that is needed gets a range that is not empty.
    Rect extent = area;
    Rect origin = wm::client_rect_screen(client);
    for (HWND c : st->children) {
        if (!IsWindowVisible(c) || IsIconic(c)) continue;
        Rect cr =
            wm::client_rect_screen(c).translated(st->scrolled.x - origin.left, st->scrolled.y - origin.top);
        if (cr.empty()) continue; // nothing of it to scroll to
        extent = { std::min(extent.left, cr.left), std::min(extent.top, cr.top),
                   std::max(extent.right, cr.right), std::max(extent.bottom, cr.bottom) };
    }
    // One bar takes room from the other direction, so that one may be needed too.
    bool need_v = extent.top < area.top || extent.bottom > area.bottom;
    bool need_h = extent.left < area.left || extent.right > area.right - (need_v ? wm::kScrollBarSize : 0);
    need_v = need_v || extent.bottom > area.bottom - (need_h ? wm::kScrollBarSize : 0);
    DWORD want =
        (cw->style & ~(WS_VSCROLL | WS_HSCROLL)) | (need_v ? WS_VSCROLL : 0) | (need_h ? WS_HSCROLL : 0);
    if (want != cw->style) {
        cw->style = want;
        wm::invalidate_window_tree(*cw);
        wm::send_size_and_move(*cw);
        st = client_state(client);
        if (!st) return;
    }
    // With a bar the view is smaller: the range is measured against what is left.
    Rect view = client_area(client);
    int vmin = std::min(extent.top, 0), vmax = std::max(extent.bottom - view.height(), 0);
    int hmin = std::min(extent.left, 0), hmax = std::max(extent.right - view.width(), 0);
    Point want_pos { need_h ? std::clamp(st->scrolled.x, hmin, hmax) : 0,
                     need_v ? std::clamp(st->scrolled.y, vmin, vmax) : 0 };
    if (want_pos.x != st->scrolled.x || want_pos.y != st->scrolled.y) {
        int dx = st->scrolled.x - want_pos.x, dy = st->scrolled.y - want_pos.y;
        st->scrolled = want_pos;
        scroll_children(client, dx, dy);
        st = client_state(client);
        if (!st) return;
    }
    if (need_v) {
        SetScrollRange(client, SB_VERT, vmin, vmax, FALSE);
        SetScrollPos(client, SB_VERT, st->scrolled.y, TRUE);
    } else {
        SetScrollRange(client, SB_VERT, 0, 0, FALSE);
    }
    if (need_h) {
        SetScrollRange(client, SB_HORZ, hmin, hmax, FALSE);
        SetScrollPos(client, SB_HORZ, st->scrolled.x, TRUE);
    } else {
        SetScrollRange(client, SB_HORZ, 0, 0, FALSE);
    }
    if (ClientState* done = client_state(client)) done->updating_bars = false;
}

void scroll_children(HWND client, int dx, int dy) {
    ClientState* st = client_state(client);
    if (!st) return;
    bool was = st->updating_bars;
    st->updating_bars = true; // the children's moves must not measure a half-scrolled extent
    std::vector<HWND> kids = st->children;
    for (HWND c : kids) {
        if (!IsWindow(c)) continue;
        RECT r;
        GetWindowRect(c, &r);
        POINT p { r.left, r.top };
        ScreenToClient(client, &p);
        SetWindowPos(c, 0, p.x + dx, p.y + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (ClientState* after = client_state(client)) after->updating_bars = was;
}

void on_scroll(HWND client, int bar, WPARAM code, int thumb) {
    ClientState* st = client_state(client);
    if (!st) return;
    int lo = 0, hi = 0;
    GetScrollRange(client, bar, &lo, &hi);
    int pos = bar == SB_VERT ? st->scrolled.y : st->scrolled.x;
    Rect area = client_area(client);
    int page = bar == SB_VERT ? area.height() : area.width();
    int np = pos;
    switch (code) {
    case SB_LINEUP: np -= 16; break;
    case SB_LINEDOWN: np += 16; break;
    case SB_PAGEUP: np -= page; break;
    case SB_PAGEDOWN: np += page; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: np = thumb; break;
    case SB_TOP: np = lo; break;
    case SB_BOTTOM: np = hi; break;
    default: return;
    }
    np = std::clamp(np, lo, hi);
    if (np == pos) return;
    (bar == SB_VERT ? st->scrolled.y : st->scrolled.x) = np;
    SetScrollPos(client, bar, np, TRUE);
    if (bar == SB_VERT)
        scroll_children(client, 0, pos - np);
    else
        scroll_children(client, pos - np, 0);
}

LRESULT CALLBACK MDICLIENTPROC(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_CREATE: {
        auto* cs = reinterpret_cast<CREATESTRUCT*>(lp);
        ClientState st;
        st.frame = GetParent(hwnd);
        if (cs && cs->lpCreateParams) {
            auto* ccs = static_cast<CLIENTCREATESTRUCT*>(cs->lpCreateParams);
            st.window_menu = ccs->hWindowMenu;
            st.first_id = ccs->idFirstChild;
        }
        st.frame_title = wm::text_of(st.frame);
        clients()[hwnd] = st;
        return 0;
    }
    case WM_NCDESTROY: clients().erase(hwnd); break;
    case WM_MDICREATE: {
        auto* mcs = reinterpret_cast<MDICREATESTRUCT*>(lp);
        return mcs ? create_child(hwnd, *mcs) : 0;
    }
    case WM_MDIDESTROY: destroy_child(hwnd, static_cast<HWND>(wp)); return 0;
    case WM_MDIACTIVATE: activate(hwnd, static_cast<HWND>(wp)); return 0;
    case WM_MDIGETACTIVE: {
        ClientState* st = client_state(hwnd);
        return st ? MAKELONG(st->active, st->maximized ? 1 : 0) : 0;
    }
    case WM_MDINEXT: {
        ClientState* st = client_state(hwnd);
        if (!st) return 0;
        HWND from = wp ? static_cast<HWND>(wp) : st->active;
        HWND next = next_child(*st, from, lp != 0);
        if (next) {
            activate(hwnd, next);
            // The window left behind goes to the bottom, so repeated "next" visits them all.
            if (lp == 0 && IsWindow(from))
                SetWindowPos(from, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
        return 0;
    }
    case WM_MDISETMENU: {
        ClientState* st = client_state(hwnd);
        if (!st) return 0;
        HMENU frame_menu = static_cast<HMENU>(LOWORD(lp));
        HMENU window_menu = static_cast<HMENU>(HIWORD(lp));
        HMENU old = GetMenu(st->frame);
        bool max = st->maximized && st->active;
        if (frame_menu && frame_menu != old) {
            if (max) remove_child_buttons(*st);
            SetMenu(st->frame, frame_menu);
            if (max) add_child_buttons(*st, st->active);
        }
        if (window_menu && window_menu != st->window_menu) {
            remove_window_list(*st);
            st->window_menu = window_menu;
        }
        build_window_list(*st);
        DrawMenuBar(st->frame);
        return old;
    }
    case WM_MDITILE: tile(hwnd, (wp & MDITILE_HORIZONTAL) != 0); return TRUE;
    case WM_MDICASCADE: cascade(hwnd); return TRUE;
    case WM_MDIICONARRANGE: arrange_icons(hwnd); return 0;
    case WM_MDIRESTORE: {
        HWND c = static_cast<HWND>(wp);
        ClientState* st = client_state(hwnd);
        if (st && st->maximized && c == st->active)
            restore_maximized(hwnd);
        else if (IsWindow(c))
            ShowWindow(c, SW_RESTORE);
        return 0;
    }
    case WM_MDIMAXIMIZE: {
        HWND c = static_cast<HWND>(wp);
        ClientState* st = client_state(hwnd);
        if (!st || !IsWindow(c)) return 0;
        if (st->active != c) activate(hwnd, c);
        st = client_state(hwnd);
        if (!st) return 0;
        st->maximized = true;
        ShowWindow(c, SW_SHOWMAXIMIZED);
        add_child_buttons(*st, c);
        set_frame_title(*st);
        return 0;
    }
    case WM_SIZE: {
        // A maximised child follows the client.
        ClientState* st = client_state(hwnd);
        if (st && st->maximized && st->active && IsZoomed(st->active)) {
            wm::Window* w = wm::window(st->active);
            w->style &= ~WS_MAXIMIZE;
            ShowWindow(st->active, SW_SHOWMAXIMIZED);
        }
        if (st) arrange_icons(hwnd);
        update_scroll_bars(hwnd);
        return 0;
    }
    case WM_VSCROLL: on_scroll(hwnd, SB_VERT, wp, static_cast<SHORT>(LOWORD(lp))); return 0;
    case WM_HSCROLL: on_scroll(hwnd, SB_HORZ, wp, static_cast<SHORT>(LOWORD(lp))); return 0;
    case WM_SETFOCUS: {
        ClientState* st = client_state(hwnd);
        if (st && st->active && IsWindow(st->active) && !IsIconic(st->active)) SetFocus(st->active);
        return 0;
    }
    case WM_ERASEBKGND: {
        RECT rc;
        GetClientRect(hwnd, &rc);
        FillRect(static_cast<HDC>(wp), &rc, static_cast<HBRUSH>(COLOR_APPWORKSPACE + 1));
        return 1;
    }
    default: break;
    }
    return DefWindowProc(hwnd, msg, wp, lp);
}

LRESULT CALLBACK ICONTITLEPROC(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_NCHITTEST: return HTCLIENT;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        HWND icon = GetWindow(hwnd, GW_OWNER);
        if (!IsWindow(icon)) return 0;
        if (msg == WM_LBUTTONDBLCLK)
            SendMessage(icon, WM_SYSCOMMAND, SC_RESTORE, 0);
        else
            SendMessage(GetParent(icon), WM_MDIACTIVATE, icon, 0);
        return 0;
    }
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hwnd, &ps);
        RECT rc;
        GetClientRect(hwnd, &rc);
        HWND icon = GetWindow(hwnd, GW_OWNER);
        ClientState* st = client_state(GetParent(hwnd));
        bool active = st && st->active == icon;
        wm::draw_icon_title(hdc, { rc.left, rc.top, rc.right, rc.bottom }, wm::text_of(icon), active,
                            COLOR_APPWORKSPACE);
        EndPaint(hwnd, &ps);
        return 0;
    }
    default: return DefWindowProc(hwnd, msg, wp, lp);
    }
}

} // namespace

void icon_title_follow(HWND icon, HWND title) {
    RECT r;
    GetWindowRect(icon, &r);
    POINT p { r.left, r.top };
    ScreenToClient(GetParent(icon), &p);
    Rect t = wm::icon_title_rect({ p.x, p.y, p.x + r.right - r.left, p.y + r.bottom - r.top });
    SetWindowPos(title, 0, t.left, t.top, t.width(), t.height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

HWND client_of(HWND child) {
    HWND p = GetParent(child);
    return client_state(p) ? p : 0;
}

void child_minimized(HWND child) {
    HWND client = client_of(child);
    if (!client) return;
    ClientState* st = client_state(client);
    if (st && st->maximized && st->active == child) {
        st->maximized = false;
        remove_child_buttons(*st);
        set_frame_title(*st);
    }
    HWND title = GetProp(child, "IconTitle");
    if (!title || !IsWindow(title)) {
        title = CreateWindow("IconTitle", "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0, 1, 1, client, 0,
                             0, nullptr);
        if (wm::Window* tw = wm::window(title)) tw->owner = child;
        SetProp(child, "IconTitle", title);
    }
    icon_title_follow(child, title);
    raise_icon_title(child);
    update_scroll_bars(client);
}

void child_restored(HWND child) {
    if (HWND title = GetProp(child, "IconTitle")) {
        RemoveProp(child, "IconTitle");
        if (IsWindow(title)) DestroyWindow(title);
    }
    if (HWND client = client_of(child)) update_scroll_bars(client);
}

void child_maximized(HWND child) {
    HWND client = client_of(child);
    ClientState* st = client_state(client);
    if (!st) return;
    child_restored(child);
    if (st->active != child) activate(client, child);
    st = client_state(client);
    if (!st) return;
    st->maximized = true;
    add_child_buttons(*st, child);
    set_frame_title(*st);
}

void child_unmaximized(HWND child) {
    HWND client = client_of(child);
    ClientState* st = client_state(client);
    if (st && st->maximized && st->active == child) {
        st->maximized = false;
        remove_child_buttons(*st);
        set_frame_title(*st);
    }
}

void child_text_changed(HWND child) {
    HWND client = client_of(child);
    ClientState* st = client_state(client);
    if (!st) return;
    build_window_list(*st);
    set_frame_title(*st);
}

void child_moved(HWND child) {
    if (HWND client = client_of(child)) update_scroll_bars(client);
}

void frame_title_set(HWND client, const char* text) {
    ClientState* st = client_state(client);
    if (!st) return;
    st->frame_title = text ? text : "";
    set_frame_title(*st);
}

void register_mdi() {
    WNDCLASS wc {};
    wc.lpfnWndProc = MDICLIENTPROC;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.lpszClassName = "MDICLIENT";
    wm::register_system_class(wc);
    wc.lpfnWndProc = ICONTITLEPROC;
    wc.style = CS_DBLCLKS;
    wc.lpszClassName = "IconTitle";
    wm::register_system_class(wc);
}

} // namespace platform::mdi
