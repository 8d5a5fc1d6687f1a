// Invalidation, painting device contexts, and the caret.
#include "display/screen.h"
#include "gdi/region_object.h"
#include "gdi/screen_dc.h"
#include "wm/nonclient.h"
#include "wm/painting.h"
#include "wm/state.h"
#include "wm/wm.h"
#include "win16.h"
#include <algorithm>

namespace platform::wm {

// The children of an icon are not on the screen: they keep nothing to paint, and are
// invalidated again when their window is restored.
static void forget_paint_below(Window& w) {
    for (HWND h : w.children) {
        Window* c = window(h);
        if (!c) continue;
        c->update.clear();
        c->erase = false;
        c->nc_dirty = false;
        forget_paint_below(*c);
    }
}

// Depth-first search for the next window with work, parent before children. It also changes state:
// a hidden window met on the way loses its update region and flags, and its children are not
// visited.
static Window* find_paint_in(Window& w) {
    bool visible = w.hwnd == state().desktop || visible_chain(w);
    if (!visible) {
        // Hidden windows keep nothing to paint; they are invalidated again when shown.
        w.update.clear();
        w.erase = false;
        w.nc_dirty = false;
    } else if (!w.update.empty() || w.nc_dirty) {
        // A dirty frame counts as pending work even when the client area has nothing to paint.
        return &w;
    }
    if (!visible) return nullptr;
    // Tested after the window's own update region, so an icon can still be returned for painting
    // itself while the search never goes below it.
    if (w.style & WS_MINIMIZE) {
        forget_paint_below(w);
        return nullptr;
    }
    // Siblings paint in z-order, topmost first: where children overlap without clipping each
    // other (a label on a frame's edge), the later one draws over the earlier, as dialogs expect.
    for (auto it = w.children.begin(); it != w.children.end(); ++it) {
        Window* c = window(*it);
        if (!c) continue;
        if (Window* found = find_paint_in(*c)) return found;
    }
    return nullptr;
}

HWND next_window_to_paint() {
    Window* d = window(state().desktop);
    if (!d) return 0;
    Window* w = find_paint_in(*d);
    return w ? w->hwnd : 0;
}

// Runs the whole search, so asking also clears the pending paint of hidden windows it passes.
bool paint_pending() { return next_window_to_paint() != 0; }

// The pixels of a window's caret are inverted in place; everything that draws over the
// window hides the caret first and shows it again after.
static void caret_toggle_pixels() {
    auto& c = state().caret;
    Window* w = window(c.hwnd);
    if (!w) return;
    // Clipping to the visible region keeps the inversion off whatever covers the window.
    Region vis = visible_region(c.hwnd, false);
    Point o = client_origin_screen(*w);
    HDC hdc = gdi::create_screen_dc(o, vis);
    if (!hdc) return;
    RECT r { c.pos.x, c.pos.y, c.pos.x + std::max(c.width, 1), c.pos.y + std::max(c.height, 1) };
    // Inverting twice restores the pixels, so this one call both draws and removes the caret. It
    // does not touch on_screen; callers must flip that flag with each toggle, or the next toggle
    // does the opposite of what is meant.
    InvertRect(hdc, &r);
    gdi::destroy_screen_dc(hdc);
}

void caret_hide_for(HWND hwnd) {
    auto& c = state().caret;
    if (c.hwnd && c.hwnd == hwnd && c.on_screen) {
        caret_toggle_pixels();
        c.on_screen = false;
    }
}

void caret_show_for(HWND hwnd) {
    auto& c = state().caret;
    Window* w = window(c.hwnd);
    // The caret returns only if it belongs to this window, is not already drawn, has no
    // outstanding hides, and no BeginPaint is still open on the window. A request that fails these
    // tests is dropped, and a later call has to ask again.
    if (c.hwnd && c.hwnd == hwnd && !c.on_screen && c.hide_count == 0 && w && visible_chain(*w) &&
        w->paint_dcs == 0) {
        caret_toggle_pixels();
        c.on_screen = true;
    }
}

} // namespace platform::wm

using namespace platform;
using namespace platform::wm;

void InvalidateRect(HWND hwnd, const RECT* rc, BOOL erase) {
    if (!hwnd) {
        // The whole screen.
        expose_screen_rect(display::Screen::the().bounds());
        return;
    }
    Window* w = window(hwnd);
    if (!w) return;
    // A null rectangle means the whole client area, written as a rectangle reaching the largest
    // signed 16-bit coordinate.
    Rect r = rc ? Rect { rc->left, rc->top, rc->right, rc->bottom } : Rect { 0, 0, 0x7FFF, 0x7FFF };
    invalidate_client(*w, r, erase != FALSE);
}

void InvalidateRgn(HWND hwnd, HRGN, BOOL erase) { InvalidateRect(hwnd, nullptr, erase); }

void ValidateRect(HWND hwnd, const RECT* rc) {
    Window* w = window(hwnd);
    if (!w) return;
    if (!rc) {
        w->update.clear();
        w->erase = false;
        return;
    }
    w->update.subtract({ rc->left, rc->top, rc->right, rc->bottom });
    // The erase flag covers the whole update region, so it survives while any part of that region
    // is left.
    if (w->update.empty()) w->erase = false;
}

BOOL GetUpdateRect(HWND hwnd, RECT* rc, BOOL) {
    Window* w = window(hwnd);
    if (!w) return FALSE;
    Rect b = w->update.bounds();
    if (rc) *rc = { b.left, b.top, b.right, b.bottom };
    return b.empty() ? FALSE : TRUE;
}

namespace platform::wm {
UINT paint_message_for(HWND hwnd) {
    Window* w = window(hwnd);
    // Only a minimised window whose class has an icon gets WM_PAINTICON; a minimised window
    // without one is sent WM_PAINT.
    return w && (w->style & WS_MINIMIZE) && w->cls && w->cls->icon ? WM_PAINTICON : WM_PAINT;
}
} // namespace platform::wm

void UpdateWindow(HWND hwnd) {
    Window* w = window(hwnd);
    if (!w || !visible_chain(*w)) return;
    // The frame is painted here only when no client paint is due. Otherwise nc_dirty is left set,
    // and BeginPaint sends WM_NCPAINT itself.
    if (w->nc_dirty && w->update.empty()) {
        w->nc_dirty = false;
        SendMessage(hwnd, WM_NCPAINT, 0, 0);
    }
    // The handle is looked up again after each message, because a handler may have destroyed the
    // window and left w dangling.
    if (window(hwnd) && !window(hwnd)->update.empty()) SendMessage(hwnd, paint_message_for(hwnd), 0, 0);
    Window* again = window(hwnd);
    if (!again || (again->style & WS_MINIMIZE)) return;
    // A copy, since paint handlers may create, destroy or reorder children while the loop runs.
    std::vector<HWND> kids = again->children;
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        UpdateWindow(*it);
}

BOOL RedrawWindow(HWND hwnd, const RECT* rc, HRGN, UINT) {
    InvalidateRect(hwnd, rc, TRUE);
    UpdateWindow(hwnd);
    return TRUE;
}

BOOL LockWindowUpdate(HWND) { return TRUE; }

int ScrollWindowEx(HWND hwnd, int dx, int dy, const RECT* scroll, const RECT* clip, HRGN update,
                   RECT* update_rect, UINT flags) {
    Window* w = window(hwnd);
    if (!w) return ERROR;
    NcLayout l = nc_layout(*w);
    Rect area { 0, 0, l.client.width(), l.client.height() };
    if (scroll) area = area.intersected({ scroll->left, scroll->top, scroll->right, scroll->bottom });
    if (clip) area = area.intersected({ clip->left, clip->top, clip->right, clip->bottom });
    bool erase = (flags & SW_ERASE) != 0;
    Region uncovered;
    bool children = false;
    for (HWND c : w->children)
        if (Window* cw = window(c); cw && cw->is_visible_flag() && !cw->rect.intersected(area).empty())
            children = true;
    if (children) {
        // Children are not moved with the pixels: what they cover is painted again, whole.
        uncovered.add(area);
        for (HWND c : w->children)
            if (Window* cw = window(c); cw && !cw->rect.intersected(area).empty())
                invalidate_window_tree(*cw);
    } else if (!area.empty() && (dx || dy)) {
        // The caret must go before the pixels move, or its inverted bar would be copied along with
        // them.
        caret_hide_for(hwnd);
        if (visible_chain(*w)) {
            HDC hdc = gdi::create_screen_dc(client_origin_screen(*w), visible_region(hwnd, false));
            uncovered = gdi::scroll_dc_pixels(hdc, area, dx, dy);
            gdi::destroy_screen_dc(hdc);
        } else {
            // A hidden window has no pixels on the screen to move, so the whole area counts as
            // uncovered.
            uncovered.add(area);
        }
        // What was still to be painted in the area moves with its pixels.
        Region pending;
        for (const Rect& r : w->update.rects()) {
            Rect in = r.intersected(area);
            // With an area 100 high and dy = -20, a pending strip at y 90 to 100 becomes 70 to 80,
            // while one at 0 to 10 lands above the area and is dropped.
            if (!in.empty()) pending.add(in.translated(dx, dy).intersected(area));
        }
        // Must follow the loop, which still reads the old update region. Pending parts outside the
        // area stay where they were.
        w->update.subtract(area);
        w->update.add(pending);
        if (w->update.empty() && pending.empty()) w->erase = false;
    }
    // Without SW_INVALIDATE the uncovered part is only reported, through update, update_rect and
    // the return value.
    if (flags & SW_INVALIDATE)
        for (const Rect& r : uncovered.rects())
            invalidate_client(*w, r, erase);
    if (auto* rgn = HandleTable::the().get<gdi::RegionObject>(update, HandleKind::Region))
        rgn->region = uncovered;
    if (update_rect) {
        Rect b = uncovered.bounds();
        *update_rect = { b.left, b.top, b.right, b.bottom };
    }
    if (!children) caret_show_for(hwnd);
    if (uncovered.empty()) return NULLREGION;
    return uncovered.rects().size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

void ScrollWindow(HWND hwnd, int dx, int dy, const RECT* scroll, const RECT* clip) {
    ScrollWindowEx(hwnd, dx, dy, scroll, clip, 0, nullptr, SW_INVALIDATE | SW_ERASE);
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
    Window* w = window(hwnd);
    if (!w || !ps) return 0;
    *ps = {};
    caret_hide_for(hwnd);
    if (w->nc_dirty) {
        // Cleared before sending, so that a frame marked dirty again by the handler is not
        // forgotten.
        w->nc_dirty = false;
        SendMessage(hwnd, WM_NCPAINT, 0, 0);
        w = window(hwnd);
        if (!w) return 0;
        // The frame's painting may have placed the caret again (its scroll bars moved it).
        caret_hide_for(hwnd);
    }
    // The update region and erase flag are taken and cleared before WM_ERASEBKGND goes out, so
    // anything invalidated from then on is kept for the next paint.
    Region paint = w->update;
    bool erase = w->erase;
    w->update.clear();
    w->erase = false;
    Rect b = paint.bounds();
    ps->rcPaint = { b.left, b.top, b.right, b.bottom };
    Point o = client_origin_screen(*w);
    Region clip = visible_region(hwnd, false);
    Region in_screen = paint;
    // The update region is in client coordinates and the visible region in screen coordinates.
    // With the client origin at (104, 123), an update of (0, 0)-(50, 20) becomes (104, 123)-(154,
    // 143).
    in_screen.translate(o.x, o.y);
    Region final_clip;
    for (auto& r : in_screen.rects()) {
        // Each update rectangle cuts its own copy of the visible region, and the pieces are
        // joined: the result is the overlap of the two regions.
        Region piece = clip;
        piece.intersect(r);
        final_clip.add(piece);
    }
    HDC hdc = gdi::create_screen_dc(o, final_clip);
    ps->hdc = hdc;
    // Raised before the erase message, so that nothing sent from here on can bring the caret back
    // until EndPaint lowers the count.
    ++w->paint_dcs;
    if (hdc && erase) {
        // fErase ends up TRUE only when the handler returned zero, which tells the painter that
        // the background is still to be drawn.
        ps->fErase = SendMessage(hwnd, WM_ERASEBKGND, hdc, 0) ? FALSE : TRUE;
    }
    return hdc;
}

void EndPaint(HWND hwnd, const PAINTSTRUCT* ps) {
    if (ps && ps->hdc) gdi::destroy_screen_dc(ps->hdc);
    Window* w = window(hwnd);
    if (!w) return;
    // Lowered before the caret is asked for, because caret_show_for refuses while the count is
    // above zero.
    if (w->paint_dcs > 0) --w->paint_dcs;
    caret_show_for(hwnd);
}

HDC GetDC(HWND hwnd) {
    if (!hwnd || hwnd == state().desktop) {
        Region all(display::Screen::the().bounds());
        return gdi::create_screen_dc({ 0, 0 }, all);
    }
    Window* w = window(hwnd);
    if (!w) return 0;
    // The caret stays off while the caller draws; ReleaseDC asks for it again.
    caret_hide_for(hwnd);
    return gdi::create_screen_dc(client_origin_screen(*w), visible_region(hwnd, false));
}

HDC GetWindowDC(HWND hwnd) {
    Window* w = window(hwnd);
    if (!w) return GetDC(0);
    return gdi::create_screen_dc(window_origin_screen(*w), visible_region(hwnd, true));
}

int ReleaseDC(HWND hwnd, HDC hdc) {
    if (!hdc || !gdi::is_screen_dc(hdc)) return 0;
    gdi::destroy_screen_dc(hdc);
    caret_show_for(hwnd);
    return 1;
}

void CreateCaret(HWND hwnd, HBITMAP, int w, int h) {
    auto& c = state().caret;
    if (c.hwnd) DestroyCaret();
    if (!window(hwnd)) return;
    c.hwnd = hwnd;
    c.width = w > 0 ? w : 1;
    c.height = h > 0 ? h : 16;
    // A new caret starts hidden once, so it appears only after a ShowCaret.
    c.hide_count = 1;
    c.on_screen = false;
}

void DestroyCaret() {
    auto& c = state().caret;
    // The pixels must be restored first, because the reset below loses the position and size
    // needed to find them.
    caret_hide_for(c.hwnd);
    c = Caret {};
}

void SetCaretPos(int x, int y) {
    auto& c = state().caret;
    if (!c.hwnd) return;
    HWND h = c.hwnd;
    // Hidden at the old position before pos changes; otherwise the toggle would invert the new
    // place and leave the old bar behind.
    caret_hide_for(h);
    c.pos = { x, y };
    caret_show_for(h);
}

void GetCaretPos(POINT* pt) {
    if (!pt) return;
    const auto& c = state().caret;
    pt->x = c.pos.x;
    pt->y = c.pos.y;
}

void ShowCaret(HWND hwnd) {
    auto& c = state().caret;
    if (!c.hwnd || (hwnd && hwnd != c.hwnd)) return;
    // Hides nest: after two HideCaret calls on a shown caret the count is 2, and only the second
    // ShowCaret draws it. Extra calls stop at zero and are not saved up.
    if (c.hide_count > 0) --c.hide_count;
    caret_show_for(c.hwnd);
}

void HideCaret(HWND hwnd) {
    auto& c = state().caret;
    if (!c.hwnd || (hwnd && hwnd != c.hwnd)) return;
    caret_hide_for(c.hwnd);
    ++c.hide_count;
}
