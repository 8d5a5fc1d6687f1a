// Windows and classes: creation, destruction, the tree, geometry, visibility, text, enabling,
// window data.
#include "display/screen.h"
#include "gdi/screen_dc.h"
#include "wm/nonclient.h"
#include "wm/state.h"
#include "wm/wm.h"
#include "win16.h"
#include <algorithm>
#include <cstring>
#include <strings.h>

namespace platform::wm {

// Built on the first call, so it exists whenever another function first asks for it, whatever the
// order of static initialisation.
State& state() {
    static State s;
    return s;
}

// Null for a handle that is not, or no longer, a window. Any SendMessage can run code that
// destroys the window, so callers ask again afterwards instead of trusting a pointer they held
// before.
Window* window(HWND hwnd) { return HandleTable::the().get<Window>(hwnd, HandleKind::Window); }

HWND desktop() { return state().desktop; }

display::Backend* backend() { return state().backend.get(); }

void set_backend(std::unique_ptr<display::Backend> backend) { state().backend = std::move(backend); }

int loop_depth() { return state().loop_depth; }

// The depth goes up and down with the object's life, so leaving a modal loop by an early return or
// an exception still restores it.
ModalLoopScope::ModalLoopScope() { ++state().loop_depth; }
ModalLoopScope::~ModalLoopScope() { --state().loop_depth; }

// The views need not end in a zero byte, so the lengths are compared first and bound the
// comparison.
static bool iequals(std::string_view a, std::string_view b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// The pointer stays good until the class is unregistered: the vector holds owning pointers, so its
// growth does not move the classes themselves.
WindowClass* find_class(std::string_view name) {
    for (auto& c : state().classes)
        if (iequals(c->name, name)) return c.get();
    return nullptr;
}

// Returns null when the name or procedure is missing, or when the name is taken in any letter
// case, by a system class or another.
static WindowClass* add_class(const WNDCLASS& wc, bool system) {
    if (!wc.lpszClassName || !wc.lpfnWndProc) return nullptr;
    if (find_class(wc.lpszClassName)) return nullptr;
    auto c = std::make_unique<WindowClass>();
    c->name = wc.lpszClassName;
    c->style = wc.style;
    c->proc = wc.lpfnWndProc;
    // Out-of-range sizes are brought into range rather than refused: -1 becomes 0 and 5000 becomes
    // 1024.
    c->cls_extra = std::clamp(wc.cbClsExtra, 0, 1024);
    c->wnd_extra = std::clamp(wc.cbWndExtra, 0, 1024);
    c->instance = wc.hInstance;
    c->icon = wc.hIcon;
    c->cursor = wc.hCursor;
    c->background = wc.hbrBackground;
    // A menu may be given as a number in pointer form, which must not be read as a string;
    // menu_name stays empty for it.
    if (wc.lpszMenuName && !IS_INTRESOURCE(wc.lpszMenuName)) c->menu_name = wc.lpszMenuName;
    c->extra.assign(static_cast<size_t>(c->cls_extra), 0);
    c->system = system;
    state().classes.push_back(std::move(c));
    return state().classes.back().get();
}

WindowClass* register_system_class(const WNDCLASS& wc) { return add_class(wc, true); }

// Works with client_origin_screen by mutual recursion up to the desktop, since each rectangle is
// relative to its parent's client area. A window at 100, 50 whose client area starts at 4, 24 puts
// its child at 10, 10 on the screen at 114, 84.
Point window_origin_screen(const Window& w) {
    if (!w.parent) return { w.rect.left, w.rect.top };
    Window* p = window(w.parent);
    if (!p) return { w.rect.left, w.rect.top };
    Point o = client_origin_screen(*p);
    return { o.x + w.rect.left, o.y + w.rect.top };
}

Point client_origin_screen(const Window& w) {
    Point o = window_origin_screen(w);
    NcLayout l = nc_layout(w);
    return { o.x + l.client.left, o.y + l.client.top };
}

Rect window_rect_screen(const Window& w) {
    Point o = window_origin_screen(w);
    return { o.x, o.y, o.x + w.rect.width(), o.y + w.rect.height() };
}

Rect window_rect(HWND hwnd) {
    Window* w = window(hwnd);
    return w ? window_rect_screen(*w) : Rect {};
}

Rect client_rect_screen(HWND hwnd) {
    Window* w = window(hwnd);
    if (!w) return {};
    Point o = client_origin_screen(*w);
    NcLayout l = nc_layout(*w);
    return { o.x, o.y, o.x + l.client.width(), o.y + l.client.height() };
}

// True when the window and each ancestor below the desktop have WS_VISIBLE. It does not look at
// minimised ancestors; visible_region deals with those.
bool visible_chain(const Window& w) {
    const Window* cur = &w;
    while (cur) {
        if (cur->hwnd == state().desktop) return true;
        if (!cur->is_visible_flag()) return false;
        cur = window(cur->parent);
    }
    return true;
}

// Climbs while the window is a child, without following owners, so a popup is its own top level. A
// handle that is no window gives 0.
HWND top_level_of(HWND hwnd) {
    Window* w = window(hwnd);
    while (w && w->is_child()) {
        Window* p = window(w->parent);
        if (!p) break;
        w = p;
    }
    return w ? w->hwnd : 0;
}

// The part of a window, or of its client area, that shows, in screen coordinates. It starts from
// the rectangle on the screen, cuts it to each ancestor's client area, takes away the siblings
// above it at each level, and last takes away its own children where it clips them.
Region visible_region(HWND hwnd, bool whole_window) {
    Window* w = window(hwnd);
    if (!w || !visible_chain(*w)) return {};
    auto& screen = display::Screen::the();
    Rect r = whole_window ? window_rect_screen(*w) : client_rect_screen(hwnd);
    Region reg(r.intersected(screen.bounds()));
    for (Window* a = window(w->parent); a && a->hwnd != state().desktop; a = window(a->parent)) {
        if (a->style & WS_MINIMIZE) return {}; // an icon shows none of its children
        reg.intersect(client_rect_screen(a->hwnd));
    }
    Window* cur = w;
    // A window is also covered by whatever lies above its ancestors, so the sibling test is
    // repeated at each level up to the desktop.
    while (cur && cur->parent) {
        Window* p = window(cur->parent);
        if (!p) break;
        // Top-level windows never show through one another; child windows may overlap in painting
        // unless they ask for WS_CLIPSIBLINGS.
        bool clip_siblings = !cur->is_child() || (cur->style & WS_CLIPSIBLINGS);
        if (clip_siblings) {
            for (HWND sib : p->children) {
                // The list is topmost first: those before cur lie above it, and those after it
                // cover nothing of it.
                if (sib == cur->hwnd) break;
                Window* s = window(sib);
                if (s && s->is_visible_flag()) reg.subtract(window_rect_screen(*s));
            }
        }
        cur = p;
    }
    // An icon's children are not shown: they cover nothing of it.
    if (w->hwnd == state().desktop || ((w->style & WS_CLIPCHILDREN) && !(w->style & WS_MINIMIZE))) {
        // Children lie in the client area: they never cover their parent's frame, caption,
        // menu bar or scroll bars, even where their rectangles reach past the client's edges.
        Rect client = client_rect_screen(w->hwnd);
        for (HWND c : w->children) {
            Window* cw = window(c);
            if (cw && cw->is_visible_flag()) reg.subtract(window_rect_screen(*cw).intersected(client));
        }
    }
    return reg;
}

// Adds a rectangle in client coordinates to the update region, then passes it to the visible
// children beneath it. A window with WS_CLIPCHILDREN keeps it to itself, as its painting does not
// touch them.
void invalidate_client(Window& w, const Rect& rc, bool erase) {
    NcLayout l = nc_layout(w);
    Rect bounds { 0, 0, l.client.width(), l.client.height() };
    Rect r = rc.intersected(bounds);
    if (!r.empty()) {
        w.update.add(r);
        if (erase) w.erase = true;
    }
    if (!(w.style & WS_CLIPCHILDREN)) {
        for (HWND c : w.children) {
            Window* cw = window(c);
            if (!cw || !cw->is_visible_flag()) continue;
            // The unclipped rc is already in the coordinates of the child's rectangle. It is
            // shifted twice, to the child's corner and then to its client area: 0 to 50 over a
            // child at 40 to 100 leaves 40 to 50, which is 0 to 10 in the child, and -1 to 9 if
            // its client area starts at 1.
            Rect in_child = rc.intersected(cw->rect);
            if (in_child.empty()) continue;
            Rect child_window_rel = in_child.translated(-cw->rect.left, -cw->rect.top);
            NcLayout cl = nc_layout(*cw);
            // If any of the area falls outside the child's client part, its frame was hit and has
            // to be redrawn as well.
            if (child_window_rel.intersected(cl.client) != child_window_rel) cw->nc_dirty = true;
            invalidate_client(*cw, child_window_rel.translated(-cl.client.left, -cl.client.top), erase);
        }
    }
}

// Marks the frame and whole client area of the window and every descendant, hidden ones included,
// without regard to what covers them.
void invalidate_window_tree(Window& w) {
    w.nc_dirty = true;
    NcLayout l = nc_layout(w);
    Rect all { 0, 0, l.client.width(), l.client.height() };
    if (!all.empty()) {
        w.update.add(all);
        w.erase = true;
    }
    for (HWND c : w.children)
        if (Window* cw = window(c)) invalidate_window_tree(*cw);
}

// Something that covered r (screen coordinates) went away: every window that shows there
// repaints that part. There is no backing store.
static void expose_in(Window& w, const Rect& r) {
    if (!w.is_visible_flag() && w.hwnd != state().desktop) return;
    Rect wr = window_rect_screen(w);
    Rect hit = wr.intersected(r);
    if (hit.empty()) return;
    // Taken over the whole window, so that an exposed frame counts too; whatever is still covered
    // by other windows is left out.
    Region vis = visible_region(w.hwnd, true);
    vis.intersect(hit);
    if (!vis.empty()) {
        Rect crect = client_rect_screen(w.hwnd);
        for (auto& piece : vis.rects()) {
            Rect in_client = piece.intersected(crect);
            // A piece that is not wholly inside the client area touches the frame.
            if (in_client != piece) w.nc_dirty = true;
            if (!in_client.empty()) {
                w.update.add(in_client.translated(-crect.left, -crect.top));
                w.erase = true;
            }
        }
    }
    // Children get the full rectangle, as each cuts it to its own place.
    for (HWND c : w.children)
        if (Window* cw = window(c)) expose_in(*cw, r);
}

void expose_screen_rect(const Rect& r) {
    if (r.empty()) return;
    if (Window* d = window(state().desktop)) expose_in(*d, r);
}

// Removing the handle first keeps it from being listed twice, and lets the same function move a
// window that is already in the list.
static void insert_child(Window& parent, HWND child, bool top) {
    auto& v = parent.children;
    v.erase(std::remove(v.begin(), v.end(), child), v.end());
    if (top)
        v.insert(v.begin(), child);
    else
        v.push_back(child);
}

// WM_MOVE carries the client area's corner in the parent's coordinates, not the window's.
// Everything is read from w before the first message, since the handler may destroy the window;
// WM_SIZE is sent only if it survived.
void send_size_and_move(Window& w) {
    HWND h = w.hwnd;
    NcLayout l = nc_layout(w);
    Point co { w.rect.left + l.client.left, w.rect.top + l.client.top };
    WPARAM kind = (w.style & WS_MINIMIZE)   ? SIZE_MINIMIZED
                  : (w.style & WS_MAXIMIZE) ? SIZE_MAXIMIZED
                                            : SIZE_RESTORED;
    SendMessage(h, WM_MOVE, 0, MAKELPARAM(co.x, co.y));
    if (window(h)) SendMessage(h, WM_SIZE, kind, MAKELPARAM(l.client.width(), l.client.height()));
}

void update_backend_title() {
    auto& s = state();
    Window* m = window(s.main_window);
    if (m && s.backend) s.backend->set_title(m->text);
}

} // namespace platform::wm

using namespace platform;
using namespace platform::wm;

ATOM RegisterClass(const WNDCLASS* wc) {
    if (!wc) return 0;
    WindowClass* c = add_class(*wc, false);
    if (!c) return 0;
    // Above 0xC000 and so never 0 for a success: the first class registered gives 0xC001. Windows
    // are created by class name, and this number is not looked up.
    return static_cast<ATOM>(0xC000 + state().classes.size());
}

BOOL UnregisterClass(LPCSTR name, HINSTANCE) {
    if (!name || IS_INTRESOURCE(name)) return FALSE;
    auto& v = state().classes;
    for (auto it = v.begin(); it != v.end(); ++it) {
        // A system class is passed over, so a program cannot remove one.
        if (iequals((*it)->name, name) && !(*it)->system) {
            v.erase(it);
            return TRUE;
        }
    }
    return FALSE;
}

BOOL GetClassInfo(HINSTANCE, LPCSTR name, WNDCLASS* wc) {
    if (!name || IS_INTRESOURCE(name) || !wc) return FALSE;
    WindowClass* c = find_class(name);
    if (!c) return FALSE;
    wc->style = c->style;
    wc->lpfnWndProc = c->proc;
    wc->cbClsExtra = c->cls_extra;
    wc->cbWndExtra = c->wnd_extra;
    wc->hInstance = c->instance;
    wc->hIcon = c->icon;
    wc->hCursor = c->cursor;
    wc->hbrBackground = c->background;
    // The two names point into the class itself, so they are good only until it is unregistered.
    wc->lpszMenuName = c->menu_name.empty() ? nullptr : c->menu_name.c_str();
    wc->lpszClassName = c->name.c_str();
    return TRUE;
}

int GetClassName(HWND hwnd, LPSTR buffer, int size) {
    Window* w = window(hwnd);
    if (!w || !buffer || size <= 0) return 0;
    // Leaves room for the terminating zero, which the result does not count: "Button" in a buffer
    // of 4 gives "But" and 3.
    int n = std::min<int>(static_cast<int>(w->cls->name.size()), size - 1);
    memcpy(buffer, w->cls->name.data(), static_cast<size_t>(n));
    buffer[n] = 0;
    return n;
}

HWND CreateWindow(LPCSTR cls, LPCSTR title, DWORD style, int x, int y, int w, int h, HWND parent, HMENU menu,
                  HINSTANCE inst, void* param) {
    return CreateWindowEx(0, cls, title, style, x, y, w, h, parent, menu, inst, param);
}

// Makes the object, enters it in the handle table and its parent's list, then sends WM_NCCREATE,
// WM_CREATE, WM_MOVE and WM_SIZE, and shows it last. The window procedure may destroy the window
// during any of these, so its handle is tested after each step, and 0 is returned if it is gone.
HWND CreateWindowEx(DWORD exstyle, LPCSTR cls_name, LPCSTR title, DWORD style, int x, int y, int cx, int cy,
                    HWND parent, HMENU menu, HINSTANCE inst, void* param) {
    auto& s = state();
    if (!cls_name || IS_INTRESOURCE(cls_name)) return 0;
    WindowClass* cls = find_class(cls_name);
    if (!cls) return 0;
    bool child = (style & WS_CHILD) != 0;
    Window* pw = window(parent);
    // A child cannot exist without a parent; for a top-level window the argument is optional but
    // must be a window when given.
    if (child && !pw) return 0;
    if (parent && !pw) return 0;

    auto obj = std::make_unique<Window>();
    Window* w = obj.get();
    w->cls = cls;
    w->proc = cls->proc;
    w->text = title ? title : "";
    w->style = style;
    w->exstyle = exstyle;
    w->instance = inst;
    w->extra.assign(static_cast<size_t>(cls->wnd_extra), 0);
    if (child) {
        w->parent = parent;
        // For a child the menu argument carries its control id.
        w->id = static_cast<WORD>(menu);
    } else {
        w->parent = s.desktop;
        // For a top-level window the parent argument names the owner. Owners are always top-level
        // here: a control passed as the parent is replaced by the window it sits in.
        w->owner = parent ? top_level_of(parent) : 0;
        w->menu = menu;
    }

    auto& screen = display::Screen::the();
    if (!child) {
        // Overlapped windows without a place cascade from the top-left corner.
        if (x == CW_USEDEFAULT) {
            static int cascade = 0;
            // Both coordinates are replaced, whatever y was: 0, 20, and so on to 140, then 0
            // again.
            x = y = 20 * (cascade++ % 8);
        }
        if (cx == CW_USEDEFAULT) {
            // On a 640 by 480 screen this gives 480 by 360.
            cx = screen.width() * 3 / 4;
            cy = screen.height() * 3 / 4;
        }
    } else {
        if (x == CW_USEDEFAULT) x = y = 0;
        if (cx == CW_USEDEFAULT) cx = cy = 0;
    }
    w->rect = { x, y, x + std::max(cx, 0), y + std::max(cy, 0) };
    // Saved now because ShowWindow records the normal place only of a window that is neither
    // minimised nor maximised, and this one may be created as either.
    w->normal_rect = w->rect;

    // The table owns the object from here on; w still points to it.
    HWND hwnd = HandleTable::the().add(HandleKind::Window, std::move(obj));
    if (!hwnd) return 0;
    w->hwnd = hwnd;
    // Top-level windows open on top; children line up in creation order, the first topmost, so
    // that a dialog's controls are in template order for the Tab key.
    if (Window* p = window(w->parent)) insert_child(*p, hwnd, !child);
    // The role goes to the first top-level window that is not a popup, and is open again once that
    // window has been freed.
    if (!child && !(style & WS_POPUP) && !s.main_window) s.main_window = hwnd;

    // Holds the place after the defaults were worked out. It lives on the stack, so a window
    // procedure may use it only while it handles the two messages.
    CREATESTRUCT cs {};
    cs.lpCreateParams = param;
    cs.hInstance = inst;
    cs.hMenu = menu;
    cs.hwndParent = parent;
    cs.cx = cx;
    cs.cy = cy;
    cs.x = x;
    cs.y = y;
    cs.style = static_cast<LONG>(style);
    cs.lpszName = title;
    cs.lpszClass = cls_name;
    cs.dwExStyle = exstyle;
    // Visibility comes after creation, as with ShowWindow.
    w->style &= ~WS_VISIBLE;
    // An answer of 0 refuses the window here, while WM_CREATE refuses with -1. A refused window
    // that still exists is destroyed in the ordinary way.
    if (!SendMessage(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs)) || !window(hwnd)) {
        if (window(hwnd)) DestroyWindow(hwnd);
        return 0;
    }
    if (SendMessage(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1 || !window(hwnd)) {
        if (window(hwnd)) DestroyWindow(hwnd);
        return 0;
    }
    w = window(hwnd);
    w->created = true;
    send_size_and_move(*w);
    if (!window(hwnd)) return 0;
    if (hwnd == s.main_window) update_backend_title();
    // Tests the caller's style, as the window's own copy has lost WS_VISIBLE by now.
    if (style & WS_VISIBLE) {
        if (style & WS_MAXIMIZE)
            ShowWindow(hwnd, SW_SHOWMAXIMIZED);
        else if (style & WS_MINIMIZE)
            ShowWindow(hwnd, SW_SHOWMINIMIZED);
        else
            ShowWindow(hwnd, child ? SW_SHOWNOACTIVATE : SW_SHOW);
    }
    return window(hwnd) ? hwnd : 0;
}

// Collects handles instead of acting on each, because destroying a window changes the list being
// walked. Owned windows are top-level, so the desktop's children are the only place to look.
static void collect_owned(HWND owner, std::vector<HWND>& out) {
    Window* d = window(state().desktop);
    if (!d) return;
    for (HWND t : d->children) {
        Window* w = window(t);
        if (w && w->owner == owner && !w->destroying) out.push_back(t);
    }
}

// The first of two passes: WM_DESTROY goes to a parent before its children, which all still exist
// while the parent handles it.
static void send_destroy_recursive(HWND hwnd) {
    if (!window(hwnd)) return;
    SendMessage(hwnd, WM_DESTROY, 0, 0);
    Window* w = window(hwnd);
    if (!w) return;
    std::vector<HWND> kids = w->children;
    for (HWND c : kids) {
        // With the mark set, a handler that calls DestroyWindow on this child gets TRUE at once
        // and does not start a second teardown.
        if (Window* cw = window(c)) cw->destroying = true;
        send_destroy_recursive(c);
    }
}

// The second pass runs from the bottom up: children are freed first, then the window gets
// WM_NCDESTROY as its last message.
static void free_recursive(HWND hwnd) {
    Window* w = window(hwnd);
    if (!w) return;
    std::vector<HWND> kids = w->children;
    for (HWND c : kids)
        free_recursive(c);
    SendMessage(hwnd, WM_NCDESTROY, 0, 0);
    w = window(hwnd);
    if (!w) return;
    auto& s = state();
    // No part of the shared state may go on naming a freed window.
    if (s.focus == hwnd) s.focus = 0;
    if (s.capture == hwnd) s.capture = 0;
    if (s.active == hwnd) s.active = 0;
    if (s.main_window == hwnd) s.main_window = 0;
    if (s.caret.hwnd == hwnd) s.caret = Caret {};
    // Timers and waiting messages go too, so that nothing is delivered to the dead handle.
    std::erase_if(s.timers, [hwnd](const Timer& t) { return t.hwnd == hwnd; });
    std::erase_if(s.posted, [hwnd](const MSG& m) { return m.hwnd == hwnd; });
    if (Window* p = window(w->parent)) {
        auto& v = p->children;
        v.erase(std::remove(v.begin(), v.end(), hwnd), v.end());
    }
    if (w->menu && !w->is_child()) {
        if (auto destroy = nc_hooks().destroy_window_menu) destroy(w->menu);
    }
    // This ends the object's life; w must not be used after it.
    HandleTable::the().remove(hwnd, HandleKind::Window);
}

// Destroys owned windows, hides this one and repaints what it covered, gives up focus and capture,
// runs the two teardown passes and then finds a new active or focused window. A repeated call
// during the teardown returns TRUE without doing anything; the desktop is refused.
BOOL DestroyWindow(HWND hwnd) {
    auto& s = state();
    Window* w = window(hwnd);
    if (!w || hwnd == s.desktop) return FALSE;
    if (w->destroying) return TRUE;
    w->destroying = true;

    // Owned windows go first.
    std::vector<HWND> owned;
    collect_owned(hwnd, owned);
    for (HWND o : owned)
        DestroyWindow(o);
    // Destroying the owned windows ran their procedures, which may have freed this one.
    w = window(hwnd);
    if (!w) return TRUE;

    // All this is read while the window is still in the tree, since the steps after the teardown
    // need it.
    bool was_visible = visible_chain(*w);
    Rect area = window_rect_screen(*w);
    bool had_focus = s.focus && (s.focus == hwnd || IsChild(hwnd, s.focus));
    bool was_active = s.active == hwnd;
    bool top = !w->is_child();
    // Must come before WS_VISIBLE is cleared, as the call does nothing for a hidden window.
    invalidate_icon_title(*w);
    if (was_visible) {
        // Cleared before exposing: as long as the flag is set, the window still counts as covering
        // those beneath it.
        w->style &= ~WS_VISIBLE;
        expose_screen_rect(area);
    }
    if (had_focus) s.focus = 0;
    if (s.capture && (s.capture == hwnd || IsChild(hwnd, s.capture))) s.capture = 0;

    send_destroy_recursive(hwnd);
    free_recursive(hwnd);

    // Losing the active top-level window activates another. Losing only a focused control returns
    // the focus to the active window, unless a handler has already put it somewhere.
    if (top && was_active)
        activate_another(hwnd);
    else if (had_focus && s.active && !s.focus)
        SetFocus(s.active);
    return TRUE;
}

// A top-level window reports its owner, or 0, and never the desktop that is its parent in the
// tree.
HWND GetParent(HWND hwnd) {
    Window* w = window(hwnd);
    if (!w) return 0;
    if (w->is_child()) return w->parent;
    return w->owner;
}

// A null parent means the desktop. The window goes on top of its new siblings and keeps its
// rectangle's numbers, which are then read in the new parent's client area. Returns the old
// parent, or 0 on failure.
HWND SetParent(HWND child, HWND parent) {
    Window* w = window(child);
    Window* p = window(parent ? parent : state().desktop);
    if (!w || !p) return 0;
    HWND old = w->parent;
    if (Window* op = window(old)) {
        auto& v = op->children;
        v.erase(std::remove(v.begin(), v.end(), child), v.end());
    }
    w->parent = p->hwnd;
    insert_child(*p, child, true);
    invalidate_window_tree(*w);
    return old;
}

HWND GetDesktopWindow() { return state().desktop; }

HWND GetWindow(HWND hwnd, UINT rel) {
    Window* w = window(hwnd);
    if (!w) return 0;
    // These two relations need no siblings, so they also work for the desktop, which has no
    // parent; the rest need a place in the parent's list.
    switch (rel) {
    case GW_CHILD: return w->children.empty() ? 0 : w->children.front();
    case GW_OWNER: return w->owner;
    default: break;
    }
    Window* p = window(w->parent);
    if (!p) return 0;
    auto& v = p->children;
    auto it = std::find(v.begin(), v.end(), hwnd);
    if (it == v.end()) return 0;
    switch (rel) {
    case GW_HWNDFIRST: return v.front();
    case GW_HWNDLAST: return v.back();
    // Next means one place lower in the z-order, previous one place higher.
    case GW_HWNDNEXT: return (it + 1) == v.end() ? 0 : *(it + 1);
    case GW_HWNDPREV: return it == v.begin() ? 0 : *(it - 1);
    default: return 0;
    }
}

HWND GetTopWindow(HWND hwnd) { return GetWindow(hwnd ? hwnd : state().desktop, GW_CHILD); }
HWND GetNextWindow(HWND hwnd, UINT rel) { return GetWindow(hwnd, rel); }

BOOL IsWindow(HWND hwnd) { return window(hwnd) != nullptr; }

// True at any depth, but the climb stops at the first window without WS_CHILD: an owned popup is
// not a child of its owner, nor a top-level window of the desktop.
BOOL IsChild(HWND parent, HWND hwnd) {
    Window* w = window(hwnd);
    while (w && w->is_child()) {
        if (w->parent == parent) return TRUE;
        w = window(w->parent);
    }
    return FALSE;
}

// Visits each child and then its descendants. A false result means that the callback asked to
// stop, and it is passed up through every level.
static bool enum_children(HWND parent, WNDENUMPROC proc, LPARAM lp) {
    Window* p = window(parent);
    if (!p) return true;
    // The callback may create, destroy or reorder windows, so a copy is walked, and handles that
    // have died since are skipped.
    std::vector<HWND> kids = p->children;
    for (HWND c : kids) {
        if (!window(c)) continue;
        if (!proc(c, lp)) return false;
        if (!enum_children(c, proc, lp)) return false;
    }
    return true;
}

BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM lp) {
    if (!proc) return FALSE;
    // A parent with no children, or one that is not a window, counts as a completed enumeration
    // and gives TRUE.
    return enum_children(parent, proc, lp) ? TRUE : FALSE;
}

BOOL EnumWindows(WNDENUMPROC proc, LPARAM lp) {
    Window* d = window(state().desktop);
    if (!d || !proc) return FALSE;
    std::vector<HWND> tops = d->children;
    for (HWND t : tops)
        if (window(t) && !proc(t, lp)) return FALSE;
    return TRUE;
}

// Takes the first match from the top of the z-order. A null argument matches anything; the class
// is compared without regard to case, the title exactly.
HWND FindWindow(LPCSTR cls, LPCSTR title) {
    Window* d = window(state().desktop);
    if (!d) return 0;
    for (HWND t : d->children) {
        Window* w = window(t);
        if (!w) continue;
        if (cls && !IS_INTRESOURCE(cls) && !iequals(w->cls->name, cls)) continue;
        if (title && w->text != title) continue;
        return t;
    }
    return 0;
}

// The first hit is the topmost. Skipping a disabled window lets the search go on to a sibling
// beneath it.
static HWND child_at(Window& w, Point screen_pt, bool skip_disabled) {
    for (HWND c : w.children) {
        Window* cw = window(c);
        if (!cw || !cw->is_visible_flag()) continue;
        if (!window_rect_screen(*cw).contains(screen_pt)) continue;
        if (skip_disabled && (cw->style & WS_DISABLED)) continue;
        return c;
    }
    return 0;
}

// Finds the top-level window first, disabled or not, and then goes down one level at a time.
// Disabled children are passed over, so a point on one can belong to its parent.
HWND WindowFromPoint(POINT pt) {
    Window* d = window(state().desktop);
    if (!d) return 0;
    Point p { pt.x, pt.y };
    HWND top = child_at(*d, p, false);
    if (!top) return state().desktop;
    HWND cur = top;
    for (;;) {
        Window* w = window(cur);
        // On the frame or caption the window itself is the answer, because children lie only in
        // the client area.
        if (!client_rect_screen(cur).contains(p)) return cur;
        HWND c = child_at(*w, p, true);
        if (!c) return cur;
        cur = c;
    }
}

// Looks one level down and, unlike WindowFromPoint, also finds disabled children. A point on bare
// client area gives the parent, one outside it gives 0.
HWND ChildWindowFromPoint(HWND parent, POINT pt) {
    Window* w = window(parent);
    if (!w) return 0;
    Point o = client_origin_screen(*w);
    Point sp { pt.x + o.x, pt.y + o.y };
    if (!client_rect_screen(parent).contains(sp)) return 0;
    HWND c = child_at(*w, sp, false);
    return c ? c : parent;
}

// Records the old place, applies the new rectangle, z-order and visibility, then marks what needs
// repainting, and sends WM_MOVE and WM_SIZE last. It does not activate the window.
BOOL SetWindowPos(HWND hwnd, HWND after, int x, int y, int cx, int cy, UINT flags) {
    Window* w = window(hwnd);
    if (!w || hwnd == state().desktop) return FALSE;
    bool visible_before = visible_chain(*w);
    Rect old_screen = window_rect_screen(*w);
    Rect old = w->rect;
    // Called here for the title's old place and again below for the new one.
    invalidate_icon_title(*w);
    Rect r = w->rect;
    // Moving keeps the size and sizing keeps the corner: 10, 10, 110, 60 moved to 30, 40 becomes
    // 30, 40, 130, 90. Negative sizes become 0.
    if (!(flags & SWP_NOMOVE)) r = { x, y, x + r.width(), y + r.height() };
    if (!(flags & SWP_NOSIZE)) r.right = r.left + std::max(cx, 0), r.bottom = r.top + std::max(cy, 0);
    bool moved = r.left != old.left || r.top != old.top;
    bool sized = r.width() != old.width() || r.height() != old.height();
    w->rect = r;
    bool zchanged = false;
    if (!(flags & SWP_NOZORDER)) {
        if (Window* p = window(w->parent)) {
            auto& v = p->children;
            // Kept for comparison, so that a window already in the wanted position is not
            // repainted.
            auto before = v;
            if (after == HWND_TOP) {
                insert_child(*p, hwnd, true);
            } else if (after == HWND_BOTTOM) {
                insert_child(*p, hwnd, false);
            } else if (window(after) && after != hwnd) {
                v.erase(std::remove(v.begin(), v.end(), hwnd), v.end());
                auto it = std::find(v.begin(), v.end(), after);
                // The window goes directly beneath after, or to the bottom when after is not one
                // of its siblings.
                v.insert(it == v.end() ? v.end() : it + 1, hwnd);
            }
            zchanged = before != v;
        }
    }
    // Only the flag changes here; a caller that wants WM_SHOWWINDOW has to send it.
    if (flags & SWP_SHOWWINDOW) w->style |= WS_VISIBLE;
    if (flags & SWP_HIDEWINDOW) w->style &= ~WS_VISIBLE;
    bool visible_after = visible_chain(*w);
    invalidate_icon_title(*w);
    // Runs with the new state in place, so what the window left is marked in the others, and what
    // it still covers is not.
    if (visible_before && (moved || sized || !visible_after || zchanged)) expose_screen_rect(old_screen);
    if (visible_after && (moved || sized || !visible_before || zchanged || (flags & SWP_FRAMECHANGED)))
        invalidate_window_tree(*w);
    // Last, because a handler may destroy the window; w is not touched afterwards.
    if (moved || sized) send_size_and_move(*w);
    return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int w, int h, BOOL) {
    return SetWindowPos(hwnd, 0, x, y, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL BringWindowToTop(HWND hwnd) { return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

void GetWindowRect(HWND hwnd, RECT* rc) {
    if (!rc) return;
    Rect r = window_rect(hwnd);
    *rc = { r.left, r.top, r.right, r.bottom };
}

void GetClientRect(HWND hwnd, RECT* rc) {
    if (!rc) return;
    Window* w = window(hwnd);
    if (!w) {
        *rc = {};
        return;
    }
    NcLayout l = nc_layout(*w);
    *rc = { 0, 0, l.client.width(), l.client.height() };
}

void ClientToScreen(HWND hwnd, POINT* pt) {
    Window* w = window(hwnd);
    if (!w || !pt) return;
    Point o = client_origin_screen(*w);
    pt->x += o.x;
    pt->y += o.y;
}

void ScreenToClient(HWND hwnd, POINT* pt) {
    Window* w = window(hwnd);
    if (!w || !pt) return;
    Point o = client_origin_screen(*w);
    pt->x -= o.x;
    pt->y -= o.y;
}

// Goes through screen coordinates. A null window stands for the screen, so its half of the
// conversion is left out.
void MapWindowPoints(HWND from, HWND to, POINT* pts, UINT count) {
    for (UINT i = 0; i < count; ++i) {
        if (from) ClientToScreen(from, &pts[i]);
        if (to) ScreenToClient(to, &pts[i]);
    }
}

static Rect icon_place(Window& w) {
    // Icons line up along the bottom of the parent's client area, left to right.
    Window* p = window(w.parent);
    // A child's icon is placed in its parent's client area; the next line replaces this with the
    // screen for a top-level window.
    Rect area = p ? Rect { 0, 0, nc_layout(*p).client.width(), nc_layout(*p).client.height() } : Rect {};
    if (!w.is_child()) area = display::Screen::the().bounds();
    int slot = 0;
    if (p) {
        for (HWND c : p->children) {
            Window* cw = window(c);
            // The window itself is left out, so minimising it again does not push it one slot
            // further.
            if (cw && cw != &w && (cw->style & WS_MINIMIZE) && cw->is_visible_flag()) ++slot;
        }
    }
    const int pitch = 76;
    // At least one, as the division below would fail for a parent narrower than the pitch.
    int per_row = std::max(1, area.width() / pitch);
    // With a width of 640 there are 8 to a row, so slot 9 is column 1 of row 1, the second row
    // from the bottom; its top is 2 * 72 - 6 = 138 above the bottom.
    int col = slot % per_row, row = slot / per_row;
    int x = area.left + col * pitch + (pitch - kIconSize) / 2;
    int y = area.bottom - (row + 1) * 72 + 6;
    return { x, y, x + kIconSize, y + kIconSize };
}

static Rect maximized_place(Window& w) {
    if (w.is_child()) {
        // A maximised child fills its parent's client area with its own client area: its frame
        // and caption lie outside, hidden.
        Window* p = window(w.parent);
        NcLayout pl = p ? nc_layout(*p) : NcLayout {};
        // The state bits are removed so that the frame is computed as for a normal window.
        return window_rect_for_client(w.style & ~(WS_MINIMIZE | WS_MAXIMIZE), w.exstyle, false,
                                      { 0, 0, pl.client.width(), pl.client.height() });
    }
    // A top-level window keeps its caption: only the frame goes past the screen's edges.
    Rect area = display::Screen::the().bounds();
    // A stand-alone window that only serves to measure the frame; its size plays no part in the
    // result.
    Window probe = {};
    probe.style = w.style & ~(WS_MINIMIZE | WS_MAXIMIZE);
    probe.menu = w.menu;
    probe.rect = { 0, 0, 100, 100 };
    int f = nc_layout(probe).frame;
    // With a frame of 4 on a 640 by 480 screen this is -4, -4, 644, 484.
    return { area.left - f, area.top - f, area.right + f, area.bottom + f };
}

// As Windows does, a top-level window's popups hide while it is an icon and come back with it,
// above it, the one that was active active again.
static void hide_owned_popups(Window& owner) {
    auto& s = state();
    Window* d = window(s.desktop);
    if (!d) return;
    owner.active_popup = 0;
    // Hiding a popup can activate another window and so reorder the list; a copy is walked.
    std::vector<HWND> tops = d->children;
    for (HWND h : tops) {
        Window* o = window(h);
        if (!o || o->owner != owner.hwnd || !o->is_visible_flag()) continue;
        // Must be noted before the popup is hidden, because hiding the active window activates
        // another.
        if (s.active == h) owner.active_popup = h;
        // Marks those hidden here, so that popups the program itself had hidden stay hidden on the
        // restore.
        o->hidden_with_owner = true;
        ShowWindow(h, SW_HIDE);
    }
}

// Undoes hide_owned_popups once the owner is no longer an icon.
static void restored_from_icon(HWND hwnd) {
    auto& s = state();
    if (hwnd == s.main_window) s.main_on_desktop = false;
    Window* d = window(s.desktop);
    if (!d) return;
    std::vector<HWND> tops = d->children;
    // From the bottom up, each raised to the top: with A above B, B is raised first and then A,
    // which keeps their order.
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
        Window* o = window(*it);
        if (!o || o->owner != hwnd || !o->hidden_with_owner) continue;
        o->hidden_with_owner = false;
        SetWindowPos(*it, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        if (window(*it)) SendMessage(*it, WM_SHOWWINDOW, TRUE, 0);
    }
    Window* w = window(hwnd);
    HWND popup = w ? w->active_popup : 0;
    if (w) w->active_popup = 0;
    // The popup may have been closed, hidden or disabled while the owner was an icon.
    if (popup && IsWindowVisible(popup) && IsWindowEnabled(popup)) activate_window(popup, false);
}

namespace platform::wm {
void invalidate_icon_title(const Window& w) {
    auto& s = state();
    if (w.parent != s.desktop || !(w.style & WS_MINIMIZE) || !w.is_visible_flag()) return;
    Rect r = icon_title_rect(w.rect);
    RECT rc { r.left, r.top, r.right, r.bottom };
    InvalidateRect(s.desktop, &rc, TRUE);
}
} // namespace platform::wm

// Returns whether the window was visible before, not whether the call worked. Minimising,
// maximising and restoring share the place helper; a window that becomes visible gets
// WM_SHOWWINDOW at the end.
BOOL ShowWindow(HWND hwnd, int cmd) {
    auto& s = state();
    Window* w = window(hwnd);
    if (!w) return FALSE;
    bool was_visible = w->is_visible_flag();
    // Sets the state bits and the rectangle together, then repaints the old and new places and
    // reports the size. It does nothing more when neither changed. Callers set WS_VISIBLE first,
    // as it takes the visibility from the style.
    auto place = [&](const Rect& r, DWORD set, DWORD clear) {
        DWORD before = w->style;
        Rect old_screen = window_rect_screen(*w);
        bool vis = visible_chain(*w);
        invalidate_icon_title(*w);
        w->style = (w->style & ~clear) | set;
        bool style_changed = before != w->style;
        if (r != w->rect || style_changed) {
            w->rect = r;
            invalidate_icon_title(*w);
            // Done after the rectangle has changed, so that the window no longer counts as
            // covering its old place.
            if (vis) expose_screen_rect(old_screen);
            invalidate_window_tree(*w);
            send_size_and_move(*w);
        }
    };
    switch (cmd) {
    case SW_HIDE: {
        if (!was_visible) return FALSE;
        Rect area = window_rect_screen(*w);
        bool vis = visible_chain(*w);
        invalidate_icon_title(*w);
        w->style &= ~WS_VISIBLE;
        SendMessage(hwnd, WM_SHOWWINDOW, FALSE, 0);
        if (vis) expose_screen_rect(area);
        // A hidden window must not keep the focus, neither itself nor through a control inside it.
        if (s.focus && (s.focus == hwnd || IsChild(hwnd, s.focus))) s.focus = 0;
        if (s.active == hwnd) activate_another(hwnd);
        return TRUE;
    }
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE: {
        // Saved only from the normal state: going from maximised to minimised must not record the
        // maximised rectangle as the normal one.
        if (!(w->style & (WS_MINIMIZE | WS_MAXIMIZE))) w->normal_rect = w->rect;
        // Set only on becoming an icon. An icon has lost WS_MAXIMIZE, so minimising it a second
        // time would forget that it was maximised.
        if (!(w->style & WS_MINIMIZE)) w->restore_maximized = !w->is_child() && (w->style & WS_MAXIMIZE);
        w->style |= WS_VISIBLE;
        place(icon_place(*w), WS_MINIMIZE, WS_MAXIMIZE);
        // An icon shows none of its children, so the focus moves from the hidden child to the icon
        // itself.
        if (s.focus && IsChild(hwnd, s.focus)) SetFocus(hwnd);
        if (!w->is_child()) {
            hide_owned_popups(*w);
            if (cmd != SW_SHOWMINNOACTIVE) activate_window(hwnd, false);
            // The program's main window minimises the desktop's window where there is one; the
            // screen keeps the icon for when the desktop gives the window back.
            if (hwnd == s.main_window && s.backend && s.backend->minimize()) s.main_on_desktop = true;
        }
        break;
    }
    case SW_SHOWMAXIMIZED: {
        if (!(w->style & (WS_MINIMIZE | WS_MAXIMIZE))) w->normal_rect = w->rect;
        w->style |= WS_VISIBLE;
        // Read before place clears the bit; popups come back only if the window really was an
        // icon.
        bool was_iconic = w->style & WS_MINIMIZE;
        place(maximized_place(*w), WS_MAXIMIZE, WS_MINIMIZE);
        if (!w->is_child()) {
            activate_window(hwnd, false);
            if (was_iconic) restored_from_icon(hwnd);
        }
        break;
    }
    case SW_RESTORE:
    case SW_SHOWNORMAL: {
        w->style |= WS_VISIBLE;
        bool was_iconic = w->style & WS_MINIMIZE;
        // Restored, an icon that was a maximised top-level window is maximised again, as in Windows.
        if (was_iconic && cmd == SW_RESTORE && w->restore_maximized)
            place(maximized_place(*w), WS_MAXIMIZE, WS_MINIMIZE);
        else if (w->style & (WS_MINIMIZE | WS_MAXIMIZE))
            place(w->normal_rect, 0, WS_MINIMIZE | WS_MAXIMIZE);
        else if (!was_visible)
            invalidate_window_tree(*w);
        if (!w->is_child()) {
            activate_window(hwnd, false);
            if (was_iconic) restored_from_icon(hwnd);
        }
        break;
    }
    case SW_SHOW:
    case SW_SHOWNA:
    case SW_SHOWNOACTIVATE:
    // An unknown command shows the window where it is, without activating it.
    default: {
        if (!was_visible) {
            w->style |= WS_VISIBLE;
            invalidate_window_tree(*w);
        }
        if (!w->is_child() && cmd == SW_SHOW) activate_window(hwnd, false);
        break;
    }
    }
    // Sent only on the change from hidden to visible, and only if the steps above left the window
    // alive.
    if (!was_visible && window(hwnd)) SendMessage(hwnd, WM_SHOWWINDOW, TRUE, 0);
    return was_visible ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND hwnd) {
    Window* w = window(hwnd);
    return w && visible_chain(*w) ? TRUE : FALSE;
}

BOOL IsIconic(HWND hwnd) {
    Window* w = window(hwnd);
    return w && (w->style & WS_MINIMIZE) ? TRUE : FALSE;
}

BOOL IsZoomed(HWND hwnd) {
    Window* w = window(hwnd);
    return w && (w->style & WS_MAXIMIZE) ? TRUE : FALSE;
}

BOOL OpenIcon(HWND hwnd) { return ShowWindow(hwnd, SW_RESTORE); }
void CloseWindow(HWND hwnd) { ShowWindow(hwnd, SW_MINIMIZE); }

// Lays out a probe window and applies its margins to the caller's client rectangle. If the 1000 by
// 1000 probe has its client area at 4, 24, 996, 996, the rectangle grows by 4 on the left, right
// and bottom and by 24 at the top.
void AdjustWindowRect(RECT* rc, DWORD style, BOOL menu) {
    if (!rc) return;
    Window probe {};
    probe.style = style;
    probe.menu = menu ? 1 : 0;
    probe.rect = { 0, 0, 1000, 1000 };
    NcLayout l = nc_layout(probe);
    rc->left -= l.client.left;
    rc->top -= l.client.top;
    rc->right += 1000 - l.client.right;
    rc->bottom += 1000 - l.client.bottom;
}

// Goes through the window procedure, so a control can keep its text in its own way.
void SetWindowText(HWND hwnd, LPCSTR text) {
    SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
}

int GetWindowText(HWND hwnd, LPSTR buffer, int size) {
    if (!buffer || size <= 0) return 0;
    // Emptied first, so the caller has a valid string even if the window does not answer.
    buffer[0] = 0;
    return static_cast<int>(SendMessage(hwnd, WM_GETTEXT, static_cast<WPARAM>(std::min(size, 0xFFFF)),
                                        reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLength(HWND hwnd) { return static_cast<int>(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0)); }

namespace platform::wm {

namespace {

// Text read with a length message, then a message that fills a buffer of that length.
std::string text_by_messages(HWND hwnd, UINT length_msg, UINT get_msg, WPARAM wp, bool size_in_wparam) {
    LRESULT len = SendMessage(hwnd, length_msg, wp, 0);
    // Also covers the negative answer a list box gives for a bad index.
    if (len <= 0) return {};
    std::string s(static_cast<size_t>(len) + 1, '\0');
    // A size in wParam is 16 bits wide, as WM_GETTEXT's is.
    WPARAM get_wp = size_in_wparam ? static_cast<WPARAM>(std::min<size_t>(s.size(), 0xFFFF)) : wp;
    SendMessage(hwnd, get_msg, get_wp, reinterpret_cast<LPARAM>(s.data()));
    // The length answered may be more than the text delivered, so the string is cut at its first
    // zero byte.
    s.resize(strnlen(s.c_str(), s.size()));
    return s;
}

} // namespace

std::string text_of(HWND hwnd) { return text_by_messages(hwnd, WM_GETTEXTLENGTH, WM_GETTEXT, 0, true); }

std::string list_text(HWND list, int index) {
    return text_by_messages(list, LB_GETTEXTLEN, LB_GETTEXT, static_cast<WPARAM>(index), false);
}

} // namespace platform::wm

// Returns whether the window was disabled before. Asking for the state it already has sends no
// message and repaints nothing.
BOOL EnableWindow(HWND hwnd, BOOL enable) {
    auto& s = state();
    Window* w = window(hwnd);
    if (!w) return FALSE;
    bool was_disabled = (w->style & WS_DISABLED) != 0;
    if (enable && was_disabled) {
        w->style &= ~WS_DISABLED;
        SendMessage(hwnd, WM_ENABLE, TRUE, 0);
        // The WM_ENABLE handler may have destroyed the window, so it is looked up again before
        // repainting.
        if (window(hwnd)) InvalidateRect(hwnd, nullptr, TRUE), window(hwnd)->nc_dirty = true;
    } else if (!enable && !was_disabled) {
        w->style |= WS_DISABLED;
        // Input is taken away before the window is told, so it no longer has the focus or the
        // capture when WM_ENABLE arrives.
        if (s.focus && (s.focus == hwnd || IsChild(hwnd, s.focus))) SetFocus(0);
        if (s.capture == hwnd) s.capture = 0;
        SendMessage(hwnd, WM_ENABLE, FALSE, 0);
        if (window(hwnd)) InvalidateRect(hwnd, nullptr, TRUE), window(hwnd)->nc_dirty = true;
    }
    return was_disabled ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND hwnd) {
    Window* w = window(hwnd);
    return w && !(w->style & WS_DISABLED) ? TRUE : FALSE;
}

// Tests that size bytes from index on lie inside the extra bytes. Negative values are refused
// before the cast, which would turn them into huge ones. With 8 bytes, a LONG fits at 4 but not at
// 5.
static bool extra_range(const std::vector<BYTE>& v, int index, size_t size) {
    return index >= 0 && static_cast<size_t>(index) + size <= v.size();
}

LONG GetWindowLong(HWND hwnd, int index) {
    Window* w = window(hwnd);
    if (!w) return 0;
    switch (index) {
    case GWL_STYLE: return static_cast<LONG>(w->style);
    case GWL_EXSTYLE: return static_cast<LONG>(w->exstyle);
    case GWL_WNDPROC: return static_cast<LONG>(reinterpret_cast<intptr_t>(w->proc));
    default: break;
    }
    if (!extra_range(w->extra, index, 4)) return 0;
    LONG v;
    // Copied bytewise, since the index may be any offset and need not be aligned.
    memcpy(&v, w->extra.data() + index, 4);
    return v;
}

LONG SetWindowLong(HWND hwnd, int index, LONG value) {
    Window* w = window(hwnd);
    if (!w) return 0;
    LONG old = GetWindowLong(hwnd, index);
    switch (index) {
    // Only the bits are stored: no message is sent and nothing is repainted.
    case GWL_STYLE: w->style = static_cast<DWORD>(value); return old;
    case GWL_EXSTYLE: w->exstyle = static_cast<DWORD>(value); return old;
    case GWL_WNDPROC: return 0; // a procedure does not fit in 32 bits here: use SetWindowLongPtr
    default: break;
    }
    if (!extra_range(w->extra, index, 4)) return 0;
    memcpy(w->extra.data() + index, &value, 4);
    return old;
}

// Reads a pointer-sized value, so the class must have reserved that many extra bytes at the index;
// too few give 0.
intptr_t GetWindowLongPtr(HWND hwnd, int index) {
    Window* w = window(hwnd);
    if (!w) return 0;
    if (index == GWL_WNDPROC) return reinterpret_cast<intptr_t>(w->proc);
    if (!extra_range(w->extra, index, sizeof(intptr_t))) return 0;
    intptr_t v;
    memcpy(&v, w->extra.data() + index, sizeof v);
    return v;
}

intptr_t SetWindowLongPtr(HWND hwnd, int index, intptr_t value) {
    Window* w = window(hwnd);
    if (!w) return 0;
    intptr_t old = GetWindowLongPtr(hwnd, index);
    if (index == GWL_WNDPROC) {
        // A null procedure is ignored, so a window cannot lose its procedure this way. The old one
        // is returned for a subclass to call on.
        if (value) w->proc = reinterpret_cast<WNDPROC>(value);
        return old;
    }
    if (!extra_range(w->extra, index, sizeof(intptr_t))) return 0;
    memcpy(w->extra.data() + index, &value, sizeof value);
    return old;
}

WORD GetWindowWord(HWND hwnd, int index) {
    Window* w = window(hwnd);
    if (!w) return 0;
    switch (index) {
    case GWW_ID: return w->id;
    case GWW_HWNDPARENT: return GetParent(hwnd);
    case GWW_HINSTANCE: return w->instance;
    default: break;
    }
    if (!extra_range(w->extra, index, 2)) return 0;
    WORD v;
    memcpy(&v, w->extra.data() + index, 2);
    return v;
}

// Of the named fields only the id can be set; other indexes are offsets into the window's extra
// bytes, and one out of range gives 0 and changes nothing.
WORD SetWindowWord(HWND hwnd, int index, WORD value) {
    Window* w = window(hwnd);
    if (!w) return 0;
    WORD old = GetWindowWord(hwnd, index);
    if (index == GWW_ID) {
        w->id = value;
        return old;
    }
    if (!extra_range(w->extra, index, 2)) return 0;
    memcpy(w->extra.data() + index, &value, 2);
    return old;
}

// Reads from the class, so every window of that class gives the same answer.
WORD GetClassWord(HWND hwnd, int index) {
    Window* w = window(hwnd);
    if (!w) return 0;
    switch (index) {
    case GCW_HBRBACKGROUND: return w->cls->background;
    case GCW_HCURSOR: return w->cls->cursor;
    case GCW_HICON: return w->cls->icon;
    default: break;
    }
    if (!extra_range(w->cls->extra, index, 2)) return 0;
    WORD v;
    memcpy(&v, w->cls->extra.data() + index, 2);
    return v;
}

// Changes the class that all its windows share, not just this window.
WORD SetClassWord(HWND hwnd, int index, WORD value) {
    Window* w = window(hwnd);
    if (!w) return 0;
    WORD old = GetClassWord(hwnd, index);
    switch (index) {
    case GCW_HBRBACKGROUND: w->cls->background = value; return old;
    case GCW_HCURSOR: w->cls->cursor = value; return old;
    case GCW_HICON: w->cls->icon = value; return old;
    default: break;
    }
    if (!extra_range(w->cls->extra, index, 2)) return 0;
    memcpy(w->cls->extra.data() + index, &value, 2);
    return old;
}

LONG GetClassLong(HWND hwnd, int index) {
    Window* w = window(hwnd);
    if (!w) return 0;
    if (index == GCL_WNDPROC) return static_cast<LONG>(reinterpret_cast<intptr_t>(w->cls->proc));
    if (!extra_range(w->cls->extra, index, 4)) return 0;
    LONG v;
    memcpy(&v, w->cls->extra.data() + index, 4);
    return v;
}

// Makes names compare without regard to case, and turns a number in pointer form into text: 5
// becomes "#5", the same property as one named "#5".
static std::string prop_key(LPCSTR name) {
    if (IS_INTRESOURCE(name)) return "#" + std::to_string(reinterpret_cast<uintptr_t>(name));
    std::string k = name;
    for (auto& c : k)
        c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    return k;
}

BOOL SetProp(HWND hwnd, LPCSTR name, HANDLE data) {
    Window* w = window(hwnd);
    if (!w || !name) return FALSE;
    // A property of the same name is replaced, and its old handle is not freed.
    w->props[prop_key(name)] = data;
    return TRUE;
}

// A missing property gives 0, which looks the same as one stored as 0.
HANDLE GetProp(HWND hwnd, LPCSTR name) {
    Window* w = window(hwnd);
    if (!w || !name) return 0;
    auto it = w->props.find(prop_key(name));
    return it == w->props.end() ? 0 : it->second;
}

// Hands the stored value back and forgets it; whatever the handle refers to is left for the caller
// to free.
HANDLE RemoveProp(HWND hwnd, LPCSTR name) {
    Window* w = window(hwnd);
    if (!w || !name) return 0;
    auto it = w->props.find(prop_key(name));
    if (it == w->props.end()) return 0;
    HANDLE h = it->second;
    w->props.erase(it);
    return h;
}
