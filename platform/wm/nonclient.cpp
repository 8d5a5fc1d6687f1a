// Frames, captions and their buttons; moving and sizing; the default window procedure.
#include "display/screen.h"
#include "wm/nonclient.h"
#include "wm/state.h"
#include "wm/wm.h"
#include "win16.h"
#include <algorithm>
#include <cstring>

namespace platform::wm {

// Works out where the frame parts of a window lie, draws them, and turns presses and keys that
// concern them into commands. DefWindowProc is the way in: a press on the frame brings the hit
// code from nc_hit_test, most commands then travel as WM_SYSCOMMAND, and default_syscommand
// carries them out. Drawing, hit tests and window_rect_for_client all take their geometry from
// nc_layout, so they agree. Moving, sizing and caption buttons run message loops of their own
// under mouse capture. Menus and scroll bars are left to the functions in nc_hooks(), which are
// tested for null before use.
NcHooks& nc_hooks() {
    static NcHooks hooks;
    return hooks;
}

// Rectangles are relative to the window's top-left corner. A part the window lacks keeps its empty
// rectangle, which nc_paint tests for and which contains no point in a hit test.
NcLayout nc_layout(const Window& w) {
    NcLayout l;
    int width = w.rect.width(), height = w.rect.height();
    if (w.style & WS_MINIMIZE) {
        l.client = { 0, 0, width, height };
        return l;
    }
    if (w.style & WS_THICKFRAME) {
        l.frame = kThickFrame;
        l.thick = true;
    } else if ((w.exstyle & WS_EX_DLGMODALFRAME) || ((w.style & WS_DLGFRAME) && !(w.style & WS_BORDER))) {
        // WS_DLGFRAME counts only without WS_BORDER, because the two together make WS_CAPTION; a
        // plain captioned window gets the 1-pixel border below.
        l.frame = kDialogFrame;
    } else if (w.style & WS_BORDER) {
        l.frame = 1;
    }
    int f = l.frame;
    int top = f;
    // WS_CAPTION is two bits, so both must be set; a mere non-zero test would give every window
    // with a border a caption.
    if ((w.style & WS_CAPTION) == WS_CAPTION) {
        // The caption shares its top line with the frame and ends with a line of its own.
        int caption_top = std::max(f - 1, 0);
        l.caption = { f, f, width - f, caption_top + kCaptionHeight - 1 };
        top = caption_top + kCaptionHeight;
        int bh = l.caption.height();
        if (w.style & WS_SYSMENU) l.sysmenu_box = { f, f, f + bh, l.caption.bottom };
        int right = width - f;
        if (w.style & WS_MAXIMIZEBOX) {
            // The buttons are squares as high as the caption, set from the right with a pixel
            // between them. With width 200, f 4 and bh 18, maximise spans 178 to 196 and minimise
            // 159 to 177; without a maximise button, minimise takes the outer place.
            l.max_button = { right - bh, f, right, l.caption.bottom };
            right -= bh + 1;
        }
        if (w.style & WS_MINIMIZEBOX) l.min_button = { right - bh, f, right, l.caption.bottom };
    }
    if (w.menu && !w.is_child()) {
        // The last row of the bar's height is left out of the rectangle for the line that nc_paint
        // draws under it.
        l.menu_bar = { f, top, width - f, top + kMenuBarHeight - 1 };
        top += kMenuBarHeight;
    }
    Rect client { f, top, width - f, height - f };
    if (w.style & WS_VSCROLL) {
        l.vscroll = { client.right - kScrollBarSize, client.top, client.right, client.bottom };
        client.right -= kScrollBarSize;
    }
    if (w.style & WS_HSCROLL) {
        l.hscroll = { client.left, client.bottom - kScrollBarSize, client.right, client.bottom };
        client.bottom -= kScrollBarSize;
        // With both bars present, the corner square belongs to neither; nc_paint fills it.
        if (w.style & WS_VSCROLL) l.vscroll.bottom -= kScrollBarSize;
    }
    // A window smaller than its own frame gets an empty client area, not one of negative size.
    if (client.right < client.left) client.right = client.left;
    if (client.bottom < client.top) client.bottom = client.top;
    l.client = client;
    return l;
}

// The point is relative to the window's top-left corner, as the layout is. A minimised window is
// caption all over.
int nc_hit_test(const Window& w, Point p) {
    Rect all { 0, 0, w.rect.width(), w.rect.height() };
    if (!all.contains(p)) return HTNOWHERE;
    if (w.style & WS_MINIMIZE) return HTCAPTION;
    NcLayout l = nc_layout(w);
    if (l.client.contains(p)) return HTCLIENT;
    // The box and the buttons lie inside the caption, so they must be tested before it.
    if (l.sysmenu_box.contains(p)) return HTSYSMENU;
    if (l.min_button.contains(p)) return HTMINBUTTON;
    if (l.max_button.contains(p)) return HTMAXBUTTON;
    if (l.caption.contains(p)) return HTCAPTION;
    if (l.menu_bar.contains(p)) return HTMENU;
    if (l.vscroll.contains(p)) return HTVSCROLL;
    if (l.hscroll.contains(p)) return HTHSCROLL;
    // A maximised window has no sizing edges, and its frame falls through to HTBORDER.
    if (l.thick && !(w.style & WS_MAXIMIZE)) {
        int f = l.frame, c = kCaptionHeight;
        bool left = p.x < f, right = p.x >= all.right - f, top = p.y < f, bottom = p.y >= all.bottom - f;
        // A corner reaches along both edges for the height of a caption, which makes it easier to
        // catch. With f 4 and c 20, the point (2, 10) is the top-left corner, while (2, 50) is the
        // left edge.
        bool near_left = p.x < c, near_right = p.x >= all.right - c, near_top = p.y < c,
             near_bottom = p.y >= all.bottom - c;
        if ((top && near_left) || (left && near_top)) return HTTOPLEFT;
        if ((top && near_right) || (right && near_top)) return HTTOPRIGHT;
        if ((bottom && near_left) || (left && near_bottom)) return HTBOTTOMLEFT;
        if ((bottom && near_right) || (right && near_bottom)) return HTBOTTOMRIGHT;
        if (left) return HTLEFT;
        if (right) return HTRIGHT;
        if (top) return HTTOP;
        if (bottom) return HTBOTTOM;
    }
    // What remains is a thin or dialog frame, the lines under the caption and menu bar, or the
    // square between two scroll bars.
    return HTBORDER;
}

// Lays out a trial window of 1000 by 1000 and adds its margins to the client rectangle. With a
// plain WS_BORDER the trial client is 1, 1, 999, 999, so a client of 0, 0, 300, 200 gives -1, -1,
// 301, 201.
Rect window_rect_for_client(DWORD style, DWORD exstyle, bool has_menu, const Rect& client) {
    Window probe;
    // WS_MINIMIZE would take the frame away and WS_CHILD the menu bar, so both are removed before
    // measuring.
    probe.style = style & ~(WS_MINIMIZE | WS_MAXIMIZE | WS_CHILD);
    probe.exstyle = exstyle;
    probe.menu = has_menu ? 1 : 0;
    probe.rect = { 0, 0, 1000, 1000 };
    NcLayout l = nc_layout(probe);
    return { client.left - l.client.left, client.top - l.client.top, client.right + (1000 - l.client.right),
             client.bottom + (1000 - l.client.bottom) };
}

// A system colour plus one stands for its brush in the Windows API; the one keeps colour 0 apart
// from a null handle.
static void fill(HDC hdc, const Rect& r, int sys_color) {
    RECT rc { r.left, r.top, r.right, r.bottom };
    FillRect(hdc, &rc, static_cast<HBRUSH>(sys_color + 1));
}

// The lines lie inside r, whose right and bottom edges are exclusive.
static void frame_lines(HDC hdc, const Rect& r, int sys_color) {
    fill(hdc, { r.left, r.top, r.right, r.top + 1 }, sys_color);
    fill(hdc, { r.left, r.bottom - 1, r.right, r.bottom }, sys_color);
    fill(hdc, { r.left, r.top, r.left + 1, r.bottom }, sys_color);
    fill(hdc, { r.right - 1, r.top, r.right, r.bottom }, sys_color);
}

static void triangle(HDC hdc, int cx, int cy, bool up) {
    // A small solid black arrowhead, 7 pixels wide.
    for (int i = 0; i < 4; ++i) {
        // The rows are 1, 3, 5 and 7 pixels wide, from the tip to the base. Both directions cover
        // rows cy - 2 to cy + 1.
        int y = up ? cy - 2 + i : cy + 1 - i;
        fill(hdc, { cx - i, y, cx + i + 1, y + 1 }, COLOR_BTNTEXT);
    }
}

static void caption_button(HDC hdc, const Rect& r, int kind) {
    // kind 0 minimise, 1 maximise, 2 restore
    fill(hdc, r, COLOR_BTNFACE);
    fill(hdc, { r.left, r.top, r.left + 1, r.bottom }, COLOR_WINDOWFRAME);
    fill(hdc, { r.left + 1, r.top, r.right - 1, r.top + 1 }, COLOR_BTNHIGHLIGHT);
    fill(hdc, { r.left + 1, r.top, r.left + 2, r.bottom - 1 }, COLOR_BTNHIGHLIGHT);
    fill(hdc, { r.left + 1, r.bottom - 1, r.right, r.bottom }, COLOR_BTNSHADOW);
    fill(hdc, { r.right - 1, r.top, r.right, r.bottom }, COLOR_BTNSHADOW);
    int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
    if (kind == 0) triangle(hdc, cx, cy, false);
    if (kind == 1) triangle(hdc, cx, cy, true);
    if (kind == 2) {
        // The offsets part the two arrows: the upper one covers rows cy - 5 to cy - 2, the lower
        // one cy + 2 to cy + 5.
        triangle(hdc, cx, cy - 3, true);
        triangle(hdc, cx, cy + 4, false);
    }
}

static void sysmenu_box(HDC hdc, const Rect& r, bool child) {
    fill(hdc, r, COLOR_BTNFACE);
    fill(hdc, { r.right - 1, r.top, r.right, r.bottom }, COLOR_WINDOWFRAME);
    int cy = (r.top + r.bottom) / 2;
    // The bar in a child's box is shorter. In a box from 0 to 18, whose last column is the
    // dividing line, it spans 3 to 14 for a top-level window and 5 to 12 for a child.
    int inset = child ? 5 : 3;
    int h = child ? 2 : 3;
    Rect bar { r.left + inset, cy - h / 2 - 1, r.right - 1 - inset, cy - h / 2 - 1 + h };
    fill(hdc, bar.translated(1, 1), COLOR_BTNSHADOW);
    fill(hdc, bar, COLOR_BTNHIGHLIGHT);
    frame_lines(hdc, { bar.left - 1, bar.top - 1, bar.right + 1, bar.bottom + 1 }, COLOR_WINDOWFRAME);
}

// Draws in window coordinates, so hdc must cover the whole window and not just its client area, as
// the one from GetWindowDC does.
void nc_paint(Window& w, HDC hdc, bool active) {
    if (w.style & WS_MINIMIZE) return;
    NcLayout l = nc_layout(w);
    int width = w.rect.width(), height = w.rect.height();
    Rect all { 0, 0, width, height };
    int f = l.frame;
    if (f > 0) {
        frame_lines(hdc, all, COLOR_WINDOWFRAME);
        // A wider frame is an outer line, a coloured band and an inner line, which ends where the
        // client area or caption begins.
        if (f > 1) {
            int band = active ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER;
            bool dialog = !l.thick;
            // An active dialog frame takes the caption's colour, where a sizing frame takes the
            // border's.
            if (dialog) band = active ? COLOR_ACTIVECAPTION : COLOR_INACTIVEBORDER;
            fill(hdc, { 1, 1, width - 1, f - 1 }, band);
            fill(hdc, { 1, height - f + 1, width - 1, height - 1 }, band);
            fill(hdc, { 1, 1, f - 1, height - 1 }, band);
            fill(hdc, { width - f + 1, 1, width - 1, height - 1 }, band);
            frame_lines(hdc, { f - 1, f - 1, width - f + 1, height - f + 1 }, COLOR_WINDOWFRAME);
            if (l.thick && !(w.style & WS_MAXIMIZE)) {
                // The sizing corners are marked where the caption height meets the frame.
                int c = kCaptionHeight + f - 1;
                fill(hdc, { 0, c, f, c + 1 }, COLOR_WINDOWFRAME);
                fill(hdc, { width - f, c, width, c + 1 }, COLOR_WINDOWFRAME);
                fill(hdc, { 0, height - c - 1, f, height - c }, COLOR_WINDOWFRAME);
                fill(hdc, { width - f, height - c - 1, width, height - c }, COLOR_WINDOWFRAME);
                fill(hdc, { c, 0, c + 1, f }, COLOR_WINDOWFRAME);
                fill(hdc, { c, height - f, c + 1, height }, COLOR_WINDOWFRAME);
                fill(hdc, { width - c - 1, 0, width - c, f }, COLOR_WINDOWFRAME);
                fill(hdc, { width - c - 1, height - f, width - c, height }, COLOR_WINDOWFRAME);
            }
        }
    }
    if (!l.caption.empty()) {
        fill(hdc, l.caption, active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
        // This is the row that nc_layout kept free below the caption.
        fill(hdc, { f, l.caption.bottom, width - f, l.caption.bottom + 1 }, COLOR_WINDOWFRAME);
        Rect text_area = l.caption;
        if (!l.sysmenu_box.empty()) {
            sysmenu_box(hdc, l.sysmenu_box, w.is_child());
            text_area.left = l.sysmenu_box.right;
        }
        // The maximise button comes before minimise because minimise lies further left and has the
        // last word on where the title ends.
        if (!l.max_button.empty()) {
            caption_button(hdc, l.max_button, (w.style & WS_MAXIMIZE) ? 2 : 1);
            text_area.right = l.max_button.left;
        }
        if (!l.min_button.empty()) {
            caption_button(hdc, l.min_button, 0);
            text_area.right = l.min_button.left;
        }
        HGDIOBJ old_font = SelectObject(hdc, GetStockObject(SYSTEM_FONT));
        SetBkMode(hdc, TRANSPARENT);
        SetTextColor(hdc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
        RECT tr { text_area.left + 2, text_area.top, text_area.right - 2, text_area.bottom };
        // DT_NOPREFIX shows an ampersand in the title as it is, not as an underline.
        DrawText(hdc, w.text.c_str(), static_cast<int>(w.text.size()), &tr,
                 DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        SelectObject(hdc, old_font);
    }
    if (!l.menu_bar.empty()) {
        // With no hook set, the bar is still filled with its colour, so the frame has no unpainted
        // gap.
        if (auto paint = nc_hooks().paint_menu_bar)
            paint(w.hwnd, hdc, l.menu_bar);
        else
            fill(hdc, l.menu_bar, COLOR_MENU);
        fill(hdc, { f, l.menu_bar.bottom, width - f, l.menu_bar.bottom + 1 }, COLOR_WINDOWFRAME);
    }
    auto paint_bar = [&](int bar, const Rect& r) {
        if (r.empty()) return;
        if (auto paint = nc_hooks().paint_scroll_bar)
            paint(w.hwnd, hdc, bar, r);
        else
            fill(hdc, r, COLOR_SCROLLBAR);
    };
    paint_bar(SB_VERT, l.vscroll);
    paint_bar(SB_HORZ, l.hscroll);
    if (!l.vscroll.empty() && !l.hscroll.empty())
        fill(hdc, { l.vscroll.left, l.hscroll.top, l.vscroll.right, l.hscroll.bottom }, COLOR_BTNFACE);
}

// Draws straight away, without waiting for the message loop, in the state that WM_NCACTIVATE last
// stored. A window that is not visible is left alone.
static void repaint_frame_now(HWND hwnd) {
    Window* w = window(hwnd);
    if (!w || !visible_chain(*w)) return;
    HDC hdc = GetWindowDC(hwnd);
    if (!hdc) return;
    nc_paint(*w, hdc, w->nc_active);
    ReleaseDC(hwnd, hdc);
}

// Moving and sizing with the mouse (or the arrow keys), live: the window follows.
static void move_size_loop(HWND hwnd, int hit, bool by_keyboard) {
    Window* w = window(hwnd);
    if (!w) return;
    ModalLoopScope scope;
    auto& s = state();
    // Each step is worked out from this rectangle and not from the last one, so limits reached on
    // the way leave no error behind and Escape can restore it exactly.
    Rect orig = w->rect;
    Point start = s.cursor_pos;
    Point offset {};
    int min_w = 3 * kCaptionHeight, min_h = kCaptionHeight + 2 * kThickFrame;
    SetCapture(hwnd);
    auto apply = [&](Point d) {
        Window* cw = window(hwnd);
        if (!cw) return;
        Rect r = orig;
        if (hit == HTCAPTION) {
            r = r.translated(d.x, d.y);
        } else {
            // The dragged edge stops where the window would become too narrow, and the opposite
            // edge stays put. With left 100, right 300, min_w 60 and a drag of 190 to the right,
            // left becomes min(290, 240) = 240.
            if (hit == HTLEFT || hit == HTTOPLEFT || hit == HTBOTTOMLEFT)
                r.left = std::min(r.left + d.x, r.right - min_w);
            if (hit == HTRIGHT || hit == HTTOPRIGHT || hit == HTBOTTOMRIGHT)
                r.right = std::max(r.right + d.x, r.left + min_w);
            if (hit == HTTOP || hit == HTTOPLEFT || hit == HTTOPRIGHT)
                r.top = std::min(r.top + d.y, r.bottom - min_h);
            if (hit == HTBOTTOM || hit == HTBOTTOMLEFT || hit == HTBOTTOMRIGHT)
                r.bottom = std::max(r.bottom + d.y, r.top + min_h);
        }
        // An unchanged rectangle is skipped, so moves beyond a size limit cause no SetWindowPos.
        if (r != cw->rect)
            SetWindowPos(hwnd, 0, r.left, r.top, r.width(), r.height(), SWP_NOZORDER | SWP_NOACTIVATE);
    };
    MSG m;
    for (;;) {
        if (!window(hwnd)) break;
        if (!GetMessage(&m, 0, 0, 0)) {
            // GetMessage has used up the quit, so it is posted again for the loop outside.
            PostQuitMessage(static_cast<int>(m.wParam));
            break;
        }
        if (m.message == WM_MOUSEMOVE || m.message == WM_NCMOUSEMOVE) {
            // A move started from the keyboard follows the mouse only while the left button is
            // held.
            if (!by_keyboard || (s.key_down[VK_LBUTTON])) {
                offset = { m.pt.x - start.x, m.pt.y - start.y };
                apply(offset);
            }
            continue;
        }
        if (m.message == WM_LBUTTONUP || m.message == WM_NCLBUTTONUP) {
            if (!by_keyboard) break;
            continue;
        }
        if (m.message == WM_KEYDOWN || m.message == WM_SYSKEYDOWN) {
            // Arrow keys add to the same offset that the mouse sets, 8 pixels a press: two presses
            // of Right and one of Down give (16, 8).
            int step = 8;
            switch (m.wParam) {
            case VK_LEFT:
                offset.x -= step;
                apply(offset);
                continue;
            case VK_RIGHT:
                offset.x += step;
                apply(offset);
                continue;
            case VK_UP:
                offset.y -= step;
                apply(offset);
                continue;
            case VK_DOWN:
                offset.y += step;
                apply(offset);
                continue;
            case VK_RETURN: goto done;
            // A zero offset puts the window back where it started, with its first size.
            case VK_ESCAPE: apply({ 0, 0 }); goto done;
            default: continue;
            }
        }
        // Mouse and key messages stop here so that nothing below the pointer reacts during the
        // drag. The rest is dispatched, so painting and timers go on.
        if (m.message >= WM_MOUSEFIRST && m.message <= WM_MOUSELAST) continue;
        if (m.message >= WM_NCMOUSEMOVE && m.message <= WM_NCRBUTTONUP) continue;
        if (m.message == WM_KEYUP || m.message == WM_SYSKEYUP || m.message == WM_CHAR ||
            m.message == WM_SYSCHAR)
            continue;
        DispatchMessage(&m);
    }
done:
    // A handler may have given the capture to another window, which then keeps it.
    if (s.capture == hwnd) ReleaseCapture();
}

// A caption button pressed with the mouse acts when released over it.
static bool track_caption_button(HWND hwnd, int hit) {
    ModalLoopScope scope;
    // With the capture the release comes here as WM_LBUTTONUP wherever the pointer is.
    SetCapture(hwnd);
    bool inside = true;
    MSG m;
    for (;;) {
        if (!window(hwnd)) return false;
        if (!GetMessage(&m, 0, 0, 0)) {
            PostQuitMessage(static_cast<int>(m.wParam));
            inside = false;
            break;
        }
        if (m.message == WM_MOUSEMOVE) continue;
        if (m.message == WM_LBUTTONUP) {
            Window* w = window(hwnd);
            Point o = window_origin_screen(*w);
            // The release is tested again from its screen position, so sliding off the button
            // cancels the press and sliding back on restores it.
            inside = nc_hit_test(*w, { m.pt.x - o.x, m.pt.y - o.y }) == hit;
            break;
        }
        if (m.message == WM_KEYDOWN && m.wParam == VK_ESCAPE) {
            inside = false;
            break;
        }
        if ((m.message >= WM_MOUSEFIRST && m.message <= WM_MOUSELAST) ||
            (m.message >= WM_KEYFIRST && m.message <= WM_KEYLAST))
            continue;
        DispatchMessage(&m);
    }
    if (state().capture == hwnd) ReleaseCapture();
    return inside;
}

static LRESULT default_syscommand(HWND hwnd, WPARAM wp, LPARAM lp) {
    Window* w = window(hwnd);
    if (!w) return 0;
    // The low four bits are not part of the command: for SC_MOVE and SC_SIZE they tell which part
    // of the frame the mouse took, and 0 means the keyboard.
    switch (wp & 0xFFF0) {
    case SC_CLOSE: SendMessage(hwnd, WM_CLOSE, 0, 0); return 0;
    case SC_MINIMIZE: ShowWindow(hwnd, SW_MINIMIZE); return 0;
    case SC_MAXIMIZE: ShowWindow(hwnd, SW_SHOWMAXIMIZED); return 0;
    case SC_RESTORE: ShowWindow(hwnd, SW_RESTORE); return 0;
    case SC_MOVE:
        if (!(w->style & WS_MAXIMIZE)) move_size_loop(hwnd, HTCAPTION, (wp & 0x000F) == 0);
        return 0;
    case SC_SIZE: {
        if (w->style & (WS_MAXIMIZE | WS_MINIMIZE)) return 0;
        int hit = static_cast<int>(wp & 0x000F);
        // From the keyboard the bottom-right corner is dragged.
        bool keyboard = hit == 0;
        // Undoes the numbering of DefWindowProc, which sends hit - HTLEFT + 1. HTBOTTOMRIGHT, 17,
        // travels as 17 - 10 + 1 = 8 and comes back as 8 + 10 - 1 = 17.
        move_size_loop(hwnd, keyboard ? HTBOTTOMRIGHT : hit + HTLEFT - 1, keyboard);
        return 0;
    }
    case SC_KEYMENU: {
        HWND top = top_level_of(hwnd);
        WPARAM key = static_cast<WPARAM>(lp & 0xFF);
        // A space asks for the system menu. So does key 0, sent for F10 or a tapped Alt, when the
        // top-level window has a system menu but no menu bar.
        if (key == ' ' || (key == 0 && !window(top)->menu && (window(top)->style & WS_SYSMENU))) {
            HWND target = key == '-' ? hwnd : top;
            if (auto track = nc_hooks().track_system_menu) track(target, false);
            return 0;
        }
        // The hyphen opens the system menu of hwnd itself, which may be a child window.
        if (key == '-') {
            if (auto track = nc_hooks().track_system_menu) track(hwnd, false);
            return 0;
        }
        if (auto track = nc_hooks().track_menu_bar) track(top, {}, false, key);
        return 0;
    }
    case SC_MOUSEMENU:
        if (auto track = nc_hooks().track_menu_bar) track(hwnd, { LOWORD(lp), HIWORD(lp) }, true, 0);
        return 0;
    default: return 0;
    }
}

} // namespace platform::wm

using namespace platform;
using namespace platform::wm;

LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    Window* w = window(hwnd);
    if (!w) return 0;
    auto& s = state();
    switch (msg) {
    case WM_NCCREATE:
        if (w->style & WS_VSCROLL) w->vscroll.shown = true;
        if (w->style & WS_HSCROLL) w->hscroll.shown = true;
        return TRUE;
    case WM_NCHITTEST: {
        Point o = window_origin_screen(*w);
        // The coordinates are signed 16-bit values: -10 travels as 0xFFF6, and without the cast to
        // SHORT it would read as 65526.
        return nc_hit_test(*w,
                           { static_cast<SHORT>(LOWORD(lp)) - o.x, static_cast<SHORT>(HIWORD(lp)) - o.y });
    }
    case WM_NCPAINT: repaint_frame_now(hwnd); return 0;
    case WM_NCACTIVATE:
        // Stored even if nothing is drawn now, because later repaints of the frame take their
        // colours from it.
        w->nc_active = wp != 0;
        if ((w->style & WS_CAPTION) == WS_CAPTION || w->menu) repaint_frame_now(hwnd);
        return TRUE;
    case WM_NCLBUTTONDOWN: {
        int hit = static_cast<int>(wp);
        switch (hit) {
        case HTCAPTION:
            if (w->style & WS_MINIMIZE) return 0;
            // HTCAPTION in the low bits marks the move as one by mouse, so move_size_loop ends
            // when the button is released.
            SendMessage(hwnd, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, lp);
            return 0;
        case HTSYSMENU:
            if (auto track = nc_hooks().track_system_menu) track(hwnd, true);
            return 0;
        case HTMENU:
            if (auto track = nc_hooks().track_menu_bar)
                track(hwnd, { static_cast<SHORT>(LOWORD(lp)), static_cast<SHORT>(HIWORD(lp)) }, true, 0);
            return 0;
        case HTMINBUTTON:
            if (track_caption_button(hwnd, hit)) SendMessage(hwnd, WM_SYSCOMMAND, SC_MINIMIZE, lp);
            return 0;
        case HTMAXBUTTON:
            if (track_caption_button(hwnd, hit))
                SendMessage(hwnd, WM_SYSCOMMAND, (w->style & WS_MAXIMIZE) ? SC_RESTORE : SC_MAXIMIZE, lp);
            return 0;
        case HTVSCROLL:
        case HTHSCROLL:
            if (auto track = nc_hooks().track_scroll_bar)
                track(hwnd, hit == HTVSCROLL ? SB_VERT : SB_HORZ,
                      { static_cast<SHORT>(LOWORD(lp)), static_cast<SHORT>(HIWORD(lp)) });
            return 0;
        default:
            if (hit >= HTLEFT && hit <= HTBOTTOMRIGHT)
                SendMessage(hwnd, WM_SYSCOMMAND, SC_SIZE | (hit - HTLEFT + 1), lp);
            return 0;
        }
    }
    case WM_NCLBUTTONDBLCLK: {
        int hit = static_cast<int>(wp);
        if (hit == HTSYSMENU) {
            SendMessage(hwnd, WM_SYSCOMMAND, SC_CLOSE, lp);
        } else if (hit == HTCAPTION) {
            if (w->style & WS_MINIMIZE)
                SendMessage(hwnd, WM_SYSCOMMAND, SC_RESTORE, lp);
            else if (w->style & WS_MAXIMIZEBOX)
                SendMessage(hwnd, WM_SYSCOMMAND, (w->style & WS_MAXIMIZE) ? SC_RESTORE : SC_MAXIMIZE, lp);
        } else {
            // A second quick click elsewhere on the frame counts as another press, so fast clicks
            // on a scroll bar are not lost.
            return DefWindowProc(hwnd, WM_NCLBUTTONDOWN, wp, lp);
        }
        return 0;
    }
    case WM_LBUTTONDBLCLK:
        if (w->style & WS_MINIMIZE) SendMessage(hwnd, WM_SYSCOMMAND, SC_RESTORE, lp);
        return 0;
    case WM_SYSCOMMAND: return default_syscommand(hwnd, wp, lp);
    case WM_SYSKEYDOWN:
        if (wp == VK_F4 && (GetKeyState(VK_MENU) & 0x8000)) {
            // Posted and not sent, so the close runs from the message loop after this key has been
            // dealt with.
            PostMessage(top_level_of(hwnd), WM_SYSCOMMAND, SC_CLOSE, 0);
            return 0;
        }
        if (wp == VK_F10) {
            SendMessage(top_level_of(hwnd), WM_SYSCOMMAND, SC_KEYMENU, 0);
            return 0;
        }
        return 0;
    case WM_SYSKEYUP:
        // convert_input sets alt_tap when Alt was pressed and released alone; clearing it first
        // makes one tap open the menu once.
        if (wp == VK_MENU && s.alt_tap) {
            s.alt_tap = false;
            SendMessage(top_level_of(hwnd), WM_SYSCOMMAND, SC_KEYMENU, 0);
        }
        return 0;
    case WM_SYSCHAR:
        if (wp == VK_ESCAPE) return 0;
        if (GetKeyState(VK_MENU) & 0x8000) {
            // Alt with a hyphen in a child goes to that child; other characters go to the
            // top-level window, which has the menu bar.
            HWND target = wp == '-' && w->is_child() ? hwnd : top_level_of(hwnd);
            SendMessage(target, WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(wp));
        } else {
            MessageBeep(0);
        }
        return 0;
    case WM_CLOSE: DestroyWindow(hwnd); return 0;
    case WM_QUERYENDSESSION:
    case WM_QUERYOPEN: return TRUE;
    case WM_ERASEBKGND:
    case WM_ICONERASEBKGND: {
        HBRUSH brush = w->cls->background;
        if (w->style & WS_MINIMIZE) {
            // An icon sits on its parent's background.
            Window* p = window(w->parent);
            // An icon on the desktop, or in a parent whose class has no brush, gets the desktop
            // colour. An MDICLIENT parent overrides this with the workspace colour.
            brush = p && p->hwnd != s.desktop && p->cls->background
                        ? p->cls->background
                        : static_cast<HBRUSH>(COLOR_BACKGROUND + 1);
            if (p && p->cls->name == "MDICLIENT") brush = static_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
        }
        // The answer 0 says that the background was not erased.
        if (!brush) return 0;
        RECT rc;
        GetClientRect(hwnd, &rc);
        FillRect(static_cast<HDC>(wp), &rc, brush);
        return 1;
    }
    case WM_PAINT:
    case WM_PAINTICON: {
        PAINTSTRUCT ps;
        // BeginPaint and EndPaint run even when there is nothing to draw, since they are what
        // marks the window as painted.
        HDC hdc = BeginPaint(hwnd, &ps);
        if (hdc && (w->style & WS_MINIMIZE)) {
            HICON icon = w->cls->icon ? w->cls->icon : LoadIcon(0, IDI_APPLICATION);
            DrawIcon(hdc, 0, 0, icon);
        }
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_SETTEXT: {
        const char* text = reinterpret_cast<const char*>(lp);
        w->text = text ? text : "";
        invalidate_icon_title(*w);
        if ((w->style & WS_CAPTION) == WS_CAPTION) repaint_frame_now(hwnd);
        if (hwnd == s.main_window) update_backend_title();
        return TRUE;
    }
    case WM_GETTEXT: {
        char* buf = reinterpret_cast<char*>(lp);
        int size = static_cast<int>(wp);
        if (!buf || size <= 0) return 0;
        // One byte is kept for the terminator: "Hello" with a size of 4 copies 3 characters,
        // stores "Hel" and returns 3.
        int n = std::min<int>(static_cast<int>(w->text.size()), size - 1);
        memcpy(buf, w->text.data(), static_cast<size_t>(n));
        buf[n] = 0;
        return n;
    }
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(w->text.size());
    case WM_SETCURSOR: {
        int hit = static_cast<SHORT>(LOWORD(lp));
        // The parent is asked first and may set the cursor itself; TRUE from it ends the matter.
        if (w->is_child() && w->parent && SendMessage(w->parent, WM_SETCURSOR, wp, lp)) return TRUE;
        LPCSTR shape = IDC_ARROW;
        switch (hit) {
        case HTLEFT:
        case HTRIGHT: shape = IDC_SIZEWE; break;
        case HTTOP:
        case HTBOTTOM: shape = IDC_SIZENS; break;
        case HTTOPLEFT:
        case HTBOTTOMRIGHT: shape = IDC_SIZENWSE; break;
        case HTTOPRIGHT:
        case HTBOTTOMLEFT: shape = IDC_SIZENESW; break;
        case HTCLIENT:
            if (reinterpret_cast<HWND>(wp) == hwnd && w->cls->cursor) {
                SetCursor(w->cls->cursor);
                return TRUE;
            }
            // A parent asked on behalf of a child answers FALSE in the client area, which leaves
            // the shape to the child.
            if (reinterpret_cast<HWND>(wp) != hwnd) return FALSE;
            break;
        default: break;
        }
        SetCursor(LoadCursor(0, shape));
        return TRUE;
    }
    case WM_MOUSEACTIVATE:
        if (w->is_child() && w->parent) {
            // The ancestors decide first, so a parent can refuse activation for its children; 0
            // from it leaves the default.
            LRESULT r = SendMessage(w->parent, WM_MOUSEACTIVATE, wp, lp);
            if (r) return r;
        }
        return MA_ACTIVATE;
    case WM_ACTIVATE:
        // A window that is minimised, which the high word of lParam tells, does not take the
        // focus. SetFocus finds the window active already and so starts no second activation.
        if (LOWORD(wp) != WA_INACTIVE && !HIWORD(lp)) SetFocus(hwnd);
        return 0;
    case WM_CTLCOLOR: {
        HDC hdc = static_cast<HDC>(wp);
        if (HIWORD(lp) == CTLCOLOR_SCROLLBAR) return static_cast<LRESULT>(COLOR_SCROLLBAR + 1);
        SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(hdc, GetSysColor(COLOR_WINDOW));
        return static_cast<LRESULT>(COLOR_WINDOW + 1);
    }
    case WM_VKEYTOITEM:
    // The answer -1 tells the list box to do its usual action for the key.
    case WM_CHARTOITEM: return -1;
    case WM_GETDLGCODE: return 0;
    default: return 0;
    }
}

// Goes straight to the procedure, so unlike SendMessage it does not run the after_message hook.
LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    return proc ? proc(hwnd, msg, wp, lp) : 0;
}
