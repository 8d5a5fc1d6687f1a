// Cursors, icons, system metrics, rectangle helpers, the beep and the desktop window.
#include "display/screen.h"
#include "kernel/resource_registry.h"
#include "wm/nonclient.h"
#include "wm/state.h"
#include "wm/wm.h"
#include "win16.h"
#include <cstdio>
#include <cstring>
#include <vector>

namespace platform::wm {

namespace {

// What a cursor handle resolves to: just a shape, which SetCursor passes on to the backend.
class CursorObject : public HandleObject {
  public:
    explicit CursorObject(display::CursorShape s) : shape(s) {}
    display::CursorShape shape;
};

// An icon is a bitmap resource drawn at its own size, or one of the system's pictures.
class IconObject : public HandleObject {
  public:
    // DrawIcon tells the two kinds apart by this being empty, so a resource icon must hold bytes;
    // LoadIcon returns 0 rather than store an empty one.
    std::vector<BYTE> bmp; // a BMP file, or empty for a system icon
    int system { 0 };      // 32513 hand, 32514 question, 32515 exclamation, 32516 asterisk, 32512 application
};

// Keeps one shared cursor per shape. A cached handle is returned only while the handle table still
// resolves it to a cursor; otherwise a new object is made and appended, and the stale entry is
// passed over from then on.
HCURSOR system_cursor(display::CursorShape shape) {
    static std::vector<std::pair<display::CursorShape, HCURSOR>> cache;
    for (auto& [s, h] : cache)
        if (s == shape && HandleTable::the().get<CursorObject>(h, HandleKind::Cursor)) return h;
    HCURSOR h = HandleTable::the().add(HandleKind::Cursor, std::make_unique<CursorObject>(shape));
    cache.emplace_back(shape, h);
    return h;
}

// Draws in the 32 by 32 cell whose top-left corner is x, y. Each case leaves its main brush in b
// for the end to delete, and sets glyph when a character goes on top; a glyph of 0 means no text.
void draw_system_icon(HDC hdc, int x, int y, int which) {
    auto brush = [](COLORREF c) { return CreateSolidBrush(c); };
    HPEN black = static_cast<HPEN>(GetStockObject(BLACK_PEN));
    HGDIOBJ old_pen = SelectObject(hdc, black);
    HBRUSH b = 0;
    char glyph = 0;
    COLORREF text = RGB(255, 255, 255);
    switch (which) {
    case 32513: { // stop: a red octagon-like disc
        b = brush(RGB(255, 0, 0));
        HGDIOBJ ob = SelectObject(hdc, b);
        POINT pts[8] = { { x + 9, y + 1 },   { x + 22, y + 1 }, { x + 30, y + 9 }, { x + 30, y + 22 },
                         { x + 22, y + 30 }, { x + 9, y + 30 }, { x + 1, y + 22 }, { x + 1, y + 9 } };
        Polygon(hdc, pts, 8);
        // The brush must leave the DC before it is deleted at the end: GDI objects may not be
        // deleted while selected.
        SelectObject(hdc, ob);
        HBRUSH w = brush(RGB(255, 255, 255));
        // The bar is 18 by 6 and centred: 7 + 25 and 13 + 19 both make the cell's 32.
        RECT bar { x + 7, y + 13, x + 25, y + 19 };
        FillRect(hdc, &bar, w);
        DeleteObject(w);
        break;
    }
    case 32515: { // exclamation: a yellow triangle
        b = brush(RGB(255, 255, 0));
        HGDIOBJ ob = SelectObject(hdc, b);
        POINT pts[3] = { { x + 16, y + 1 }, { x + 31, y + 30 }, { x + 1, y + 30 } };
        Polygon(hdc, pts, 3);
        SelectObject(hdc, ob);
        glyph = '!';
        text = RGB(0, 0, 0);
        break;
    }
    case 32514: // question: a white speech disc with a question mark
    case 32516: // asterisk: a blue disc with an i
    // An id without a case of its own lands here too and becomes a blue disc without a glyph;
    // 32512 gets a white 16 by 16 square in its middle.
    default: {
        bool question = which == 32514;
        b = brush(question ? RGB(255, 255, 255) : RGB(0, 0, 255));
        HGDIOBJ ob = SelectObject(hdc, b);
        Ellipse(hdc, x + 1, y + 1, x + 31, y + 31);
        SelectObject(hdc, ob);
        glyph = question ? '?' : (which == 32516 ? 'i' : 0);
        text = question ? RGB(0, 0, 0) : RGB(255, 255, 255);
        if (which == 32512) {
            HBRUSH inner = brush(RGB(255, 255, 255));
            RECT r { x + 8, y + 8, x + 24, y + 24 };
            FillRect(hdc, &r, inner);
            DeleteObject(inner);
        }
        break;
    }
    }
    if (glyph) {
        HGDIOBJ of = SelectObject(hdc, GetStockObject(SYSTEM_FONT));
        // Transparent, so that the character's cell does not paint a box over the shape. The mode,
        // colour and font are put back afterwards, as the DC belongs to the caller.
        int mode = SetBkMode(hdc, TRANSPARENT);
        COLORREF oc = SetTextColor(hdc, text);
        RECT r { x, y + 6, x + 32, y + 30 };
        DrawText(hdc, &glyph, 1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        SetTextColor(hdc, oc);
        SetBkMode(hdc, mode);
        SelectObject(hdc, of);
    }
    SelectObject(hdc, old_pen);
    if (b) DeleteObject(b);
}

LRESULT CALLBACK desktop_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_ERASEBKGND: {
        RECT rc;
        GetClientRect(hwnd, &rc);
        // A colour index plus one stands for a brush in this position, which keeps index 0
        // distinct from a null brush.
        FillRect(static_cast<HDC>(wp), &rc, static_cast<HBRUSH>(COLOR_BACKGROUND + 1));
        return 1;
    }
    case WM_PAINT: {
        // The titles of the top-level icons lie on the desktop, under their icons.
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hwnd, &ps);
        Window* d = window(hwnd);
        std::vector<HWND> tops = d ? d->children : std::vector<HWND> {};
        // The children are listed topmost first, so walking backwards draws the lowest title first
        // and lets higher ones overlap it.
        for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
            Window* w = window(*it);
            // The same test as in invalidate_icon_title: a title is drawn under just those windows
            // for which that function asks for a repaint.
            if (!w || !w->is_visible_flag() || !(w->style & WS_MINIMIZE)) continue;
            draw_icon_title(hdc, icon_title_rect(w->rect), w->text, state().active == w->hwnd,
                            COLOR_BACKGROUND);
        }
        EndPaint(hwnd, &ps);
        return 0;
    }
    default: return DefWindowProc(hwnd, msg, wp, lp);
    }
}

} // namespace

// The box is centred under the icon with a gap of 2. An icon 32 wide at left 22 gives x = 22 + (32
// - 72) / 2 = 2, so the title runs from 2 to 74. At 72 wide, neighbours fit within the pitch of 76
// that icon_place uses.
Rect icon_title_rect(const Rect& icon) {
    const int w = 72, h = 14;
    int x = icon.left + (icon.width() - w) / 2;
    return { x, icon.bottom + 2, x + w, icon.bottom + 2 + h };
}

// Here background is a system colour index, not a brush, and is used only for an inactive title.
// The whole box is filled before the text, so a shorter title leaves nothing of a longer one
// behind.
void draw_icon_title(HDC hdc, const Rect& r, const std::string& text, bool active, int background) {
    RECT rc { r.left, r.top, r.right, r.bottom };
    FillRect(hdc, &rc, static_cast<HBRUSH>((active ? COLOR_ACTIVECAPTION : background) + 1));
    int mode = SetBkMode(hdc, TRANSPARENT);
    COLORREF color = SetTextColor(hdc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_WINDOWTEXT));
    HGDIOBJ old = SelectObject(hdc, GetStockObject(ANSI_VAR_FONT));
    DrawText(hdc, text.c_str(), static_cast<int>(text.size()), &rc,
             DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(hdc, old);
    SetTextColor(hdc, color);
    SetBkMode(hdc, mode);
}

// Builds the root of the window tree by hand, without CreateWindowEx and its creation messages.
// The screen must already have its size. The desktop's parent stays 0, which is what ends the
// walks up the tree.
void create_desktop() {
    auto& s = state();
    WNDCLASS wc {};
    wc.lpfnWndProc = desktop_proc;
    wc.lpszClassName = "Desktop";
    wc.hbrBackground = static_cast<HBRUSH>(COLOR_BACKGROUND + 1);
    register_system_class(wc);
    auto obj = std::make_unique<Window>();
    // The raw pointer stays good after the move below: ownership passes to the handle table, but
    // the object itself does not move.
    Window* d = obj.get();
    d->cls = find_class("Desktop");
    d->proc = desktop_proc;
    // With WS_CLIPCHILDREN the desktop's painting stays off its visible top-level windows, and
    // invalidate_client does not pass its invalid areas on to them.
    d->style = WS_VISIBLE | WS_CLIPCHILDREN;
    d->rect = display::Screen::the().bounds();
    d->text = "";
    s.desktop = HandleTable::the().add(HandleKind::Window, std::move(obj));
    d->hwnd = s.desktop;
    d->created = true;
    invalidate_window_tree(*d);
}

// Destroys from the front until the desktop has no children. DestroyWindow runs window procedures
// and also takes owned windows, so the desktop and its list are looked up afresh each time round.
void destroy_all_windows() {
    auto& s = state();
    Window* d = window(s.desktop);
    if (!d) return;
    while (!d->children.empty()) {
        HWND t = d->children.front();
        DestroyWindow(t);
        d = window(s.desktop);
        if (!d) return;
        // DestroyWindow returns at once for a window already being destroyed, which leaves it in
        // front; without the removal the loop would not end.
        if (!d->children.empty() && d->children.front() == t) {
            // A window that refuses to go is dropped from the tree.
            d->children.erase(d->children.begin());
        }
    }
}

} // namespace platform::wm

using namespace platform;
using namespace platform::wm;

// The instance is ignored, and a cursor given by name, like an unlisted id, becomes the arrow.
HCURSOR LoadCursor(HINSTANCE, LPCSTR name) {
    using display::CursorShape;
    if (!IS_INTRESOURCE(name)) return system_cursor(CursorShape::Arrow);
    switch (reinterpret_cast<uintptr_t>(name)) {
    case 32513: return system_cursor(CursorShape::IBeam);
    case 32514: return system_cursor(CursorShape::Wait);
    case 32515: return system_cursor(CursorShape::Cross);
    case 32640: return system_cursor(CursorShape::SizeAll);
    case 32642: return system_cursor(CursorShape::SizeNWSE);
    case 32643: return system_cursor(CursorShape::SizeNESW);
    case 32644: return system_cursor(CursorShape::SizeWE);
    case 32645: return system_cursor(CursorShape::SizeNS);
    default: return system_cursor(CursorShape::Arrow);
    }
}

// Returns the previous cursor. A handle that does not resolve to a cursor is still recorded, but
// the backend then keeps the shape it had.
HCURSOR SetCursor(HCURSOR cursor) {
    auto& s = state();
    HCURSOR old = s.cursor;
    if (cursor == old) return old;
    s.cursor = cursor;
    auto* c = HandleTable::the().get<CursorObject>(cursor, HandleKind::Cursor);
    if (c && s.backend) s.backend->set_cursor(c->shape);
    return old;
}

HCURSOR GetCursor() { return state().cursor; }
int ShowCursor(BOOL show) { return show ? 1 : 0; }
// Cursors are shared through the cache in system_cursor, so one caller's destroy leaves the object
// for the others.
BOOL DestroyCursor(HCURSOR) { return TRUE; }

// The ids 32512 to 32516 share one cached object each; other names make a new object per call from
// the resource's bytes, or give 0 when there are none.
HICON LoadIcon(HINSTANCE, LPCSTR name) {
    auto icon = std::make_unique<IconObject>();
    if (IS_INTRESOURCE(name) && reinterpret_cast<uintptr_t>(name) >= 32512 &&
        reinterpret_cast<uintptr_t>(name) <= 32516) {
        static HICON cache[5] {};
        // The ids map to slots 0 to 4: 32514 uses cache[2]. A slot whose handle does not resolve
        // to an icon is filled anew.
        int k = static_cast<int>(reinterpret_cast<uintptr_t>(name) - 32512);
        if (HandleTable::the().get<IconObject>(cache[k], HandleKind::Icon)) return cache[k];
        icon->system = static_cast<int>(reinterpret_cast<uintptr_t>(name));
        cache[k] = HandleTable::the().add(HandleKind::Icon, std::move(icon));
        return cache[k];
    }
    auto bytes = resources::find_icon(name);
    if (bytes.empty()) return 0;
    icon->bmp.assign(bytes.begin(), bytes.end());
    return HandleTable::the().add(HandleKind::Icon, std::move(icon));
}

BOOL DrawIcon(HDC hdc, int x, int y, HICON h) {
    auto* icon = HandleTable::the().get<IconObject>(h, HandleKind::Icon);
    if (!icon) return FALSE;
    if (icon->bmp.empty()) {
        draw_system_icon(hdc, x, y, icon->system);
        return TRUE;
    }
    // Both headers must be present before they are read below.
    if (icon->bmp.size() < sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER)) return FALSE;
    // What follows the file header is a packed DIB: info header, colour table, then pixels. The
    // position of the pixels is worked out from the info header, not taken from the file header.
    const BYTE* packed = icon->bmp.data() + sizeof(BITMAPFILEHEADER);
    BITMAPINFOHEADER bih;
    // Copied out because the bytes inside the vector need not be aligned for the structure.
    memcpy(&bih, packed, sizeof bih);
    if (bih.biSize != sizeof(BITMAPINFOHEADER) || bih.biWidth <= 0 || bih.biBitCount == 0 ||
        bih.biBitCount > 24)
        return FALSE;
    // A biClrUsed of 0 means the full table for up to 8 bits per pixel, and none above. At 4 bits
    // that is 16 colours of 4 bytes, so the pixels start at 40 + 64 = 104.
    size_t colors = bih.biClrUsed ? bih.biClrUsed : (bih.biBitCount <= 8 ? (1u << bih.biBitCount) : 0);
    size_t bits_offset = bih.biSize + colors * 4;
    size_t total = icon->bmp.size() - sizeof(BITMAPFILEHEADER);
    if (bits_offset > total) return FALSE;
    // A negative height marks a top-down bitmap; the extent to draw is its absolute value, while
    // the header passed on keeps the sign.
    int height = bih.biHeight < 0 ? -bih.biHeight : bih.biHeight;
    SetDIBitsToDevice(hdc, x, y, bih.biWidth, height, 0, 0, 0, static_cast<UINT>(height),
                      packed + bits_offset, reinterpret_cast<const BITMAPINFO*>(packed), DIB_RGB_COLORS);
    return TRUE;
}

BOOL DestroyIcon(HICON) { return TRUE; }

// Screen sizes are read at each call, so they follow a change of the screen; the other metrics are
// fixed, and an unknown index gives 0.
int GetSystemMetrics(int index) {
    auto& screen = display::Screen::the();
    switch (index) {
    case SM_CXSCREEN:
    case SM_CXFULLSCREEN: return screen.width();
    case SM_CYSCREEN: return screen.height();
    case SM_CYFULLSCREEN: return screen.height() - kCaptionHeight;
    case SM_CXVSCROLL:
    case SM_CXHSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL: return kScrollBarSize;
    case SM_CYCAPTION: return kCaptionHeight;
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME: return kDialogFrame;
    case SM_CXFRAME:
    case SM_CYFRAME: return kThickFrame;
    case SM_CYVTHUMB:
    case SM_CXHTHUMB: return kScrollBarSize;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR: return kIconSize;
    case SM_CYMENU: return kMenuBarHeight - 1;
    case SM_CXMIN: return 3 * kCaptionHeight;
    case SM_CYMIN: return kCaptionHeight + 2 * kThickFrame;
    case SM_CXSIZE:
    case SM_CYSIZE: return kCaptionHeight - 2;
    case SM_CXDOUBLECLK: return 4;
    case SM_CYDOUBLECLK: return 4;
    default: return 0;
    }
}

void MessageBeep(UINT) {
    // The virtual screen has no speaker; a beep is audible only as a terminal bell on the SDL
    // backend's console, which would be noise. Nothing to do.
}

void SetRect(RECT* rc, int l, int t, int r, int b) {
    if (rc) *rc = { l, t, r, b };
}
void SetRectEmpty(RECT* rc) {
    if (rc) *rc = {};
}
void CopyRect(RECT* dst, const RECT* src) {
    if (dst && src) *dst = *src;
}
void OffsetRect(RECT* rc, int dx, int dy) {
    if (!rc) return;
    rc->left += dx, rc->right += dx, rc->top += dy, rc->bottom += dy;
}
// Each side moves, so the width changes by twice dx: 10, 10, 20, 20 inflated by 2 and 3 becomes 8,
// 7, 22, 23. Negative amounts shrink it.
void InflateRect(RECT* rc, int dx, int dy) {
    if (!rc) return;
    rc->left -= dx, rc->right += dx, rc->top -= dy, rc->bottom += dy;
}
// A null pointer counts as empty, and so does a rectangle whose edges are swapped.
BOOL IsRectEmpty(const RECT* rc) { return !rc || rc->right <= rc->left || rc->bottom <= rc->top; }
BOOL IntersectRect(RECT* dst, const RECT* a, const RECT* b) {
    if (!dst || !a || !b) return FALSE;
    // The result is computed in full before dst is written, so dst may be one of the sources;
    // UnionRect works the same way.
    Rect r =
        Rect { a->left, a->top, a->right, a->bottom }.intersected({ b->left, b->top, b->right, b->bottom });
    *dst = { r.left, r.top, r.right, r.bottom };
    return r.empty() ? FALSE : TRUE;
}
BOOL UnionRect(RECT* dst, const RECT* a, const RECT* b) {
    if (!dst || !a || !b) return FALSE;
    Rect r = Rect { a->left, a->top, a->right, a->bottom }.united({ b->left, b->top, b->right, b->bottom });
    *dst = { r.left, r.top, r.right, r.bottom };
    return r.empty() ? FALSE : TRUE;
}
// The right and bottom edges lie outside, so a point on the border of two adjoining rectangles
// belongs to one of them: from 0 to 10, 9 is in and 10 is out.
BOOL PtInRect(const RECT* rc, POINT pt) {
    return rc && pt.x >= rc->left && pt.x < rc->right && pt.y >= rc->top && pt.y < rc->bottom;
}
BOOL EqualRect(const RECT* a, const RECT* b) {
    return a && b && a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}

BOOL ExitWindows(DWORD, UINT) { return FALSE; }
