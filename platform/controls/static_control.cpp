/*
 * Shows text, an icon, a frame or a filled rectangle in a child window, picked by the low four
 * bits of its style. static_proc creates the window's state at WM_NCCREATE, looks it up for each
 * message and hands the message to DefWindowProc when there is none. Messages that change the
 * text, icon, font or enabled state store what they bring and invalidate the window. WM_PAINT then
 * reads style, text and state afresh, so nothing drawn is cached.
 */
#include "controls/static_control.h"
#include "controls/draw_helpers.h"
#include "controls/font_scope.h"
#include "controls/window_states.h"
#include "wm/window.h"
#include "win16.h"
#include "wm/wm.h"
#include <cstdlib>
#include <string>

namespace platform::controls {

namespace {

struct StaticState {
    HFONT font { 0 };
    HICON icon { 0 };
};

WindowStates<StaticState>& states() {
    static WindowStates<StaticState> s;
    return s;
}

// The kind is a number held in the low four bits, so it is compared whole and never tested bit by
// bit.
int kind_of(HWND hwnd) { return static_cast<int>(GetWindowLong(hwnd, GWL_STYLE) & 0x0F); }

bool is_frame(int kind) { return kind == SS_BLACKFRAME || kind == SS_GRAYFRAME || kind == SS_WHITEFRAME; }
bool is_rect(int kind) { return kind == SS_BLACKRECT || kind == SS_GRAYRECT || kind == SS_WHITERECT; }

// Black is the window-frame colour, grey the desktop's, white the window background's.
int shape_color(int kind) {
    // The white kinds share the default branch; callers ask only after is_frame or is_rect has
    // said yes.
    switch (kind) {
    case SS_BLACKRECT:
    case SS_BLACKFRAME: return COLOR_WINDOWFRAME;
    case SS_GRAYRECT:
    case SS_GRAYFRAME: return COLOR_BACKGROUND;
    default: return COLOR_WINDOW;
    }
}

// The icon named by a static's text: a resource name, or "#n" for a number.
HICON load_named_icon(HWND hwnd, const std::string& name) {
    if (name.empty()) return 0;
    HINSTANCE inst = GetWindowWord(hwnd, GWW_HINSTANCE);
    // "#32" skips the '#' and asks for resource number 32; any other text is looked up as a name.
    if (name[0] == '#') return LoadIcon(inst, MAKEINTRESOURCE(std::atoi(name.c_str() + 1)));
    return LoadIcon(inst, name.c_str());
}

UINT text_format(DWORD style) {
    UINT f = 0;
    switch (style & 0x0F) {
    case SS_CENTER: f = DT_CENTER | DT_WORDBREAK | DT_EXPANDTABS; break;
    case SS_RIGHT: f = DT_RIGHT | DT_WORDBREAK | DT_EXPANDTABS; break;
    case SS_LEFTNOWORDWRAP: f = DT_LEFT | DT_EXPANDTABS; break;
    case SS_SIMPLE: f = DT_LEFT | DT_SINGLELINE; break;
    default: f = DT_LEFT | DT_WORDBREAK | DT_EXPANDTABS; break;
    }
    // Without DT_NOPREFIX, DrawText takes '&' as the mark of an underlined letter instead of
    // drawing it.
    if (style & SS_NOPREFIX) f |= DT_NOPREFIX;
    return f;
}

// The background that text and icons stand on; frames leave theirs to what lies below.
void erase(HWND hwnd, HDC hdc, int kind) {
    if (is_frame(kind)) return;
    Rect rc = client_rect(hwnd);
    if (is_rect(kind)) {
        fill(hdc, rc, shape_color(kind));
        return;
    }
    fill(hdc, rc, parent_control_color(hwnd, hdc, CTLCOLOR_STATIC));
}

void paint(HWND hwnd, HDC hdc, const StaticState& s) {
    int kind = kind_of(hwnd);
    Rect rc = client_rect(hwnd);
    if (is_frame(kind)) {
        frame(hdc, rc, shape_color(kind));
        return;
    }
    if (is_rect(kind)) {
        fill(hdc, rc, shape_color(kind));
        return;
    }
    HBRUSH brush = parent_control_color(hwnd, hdc, CTLCOLOR_STATIC);
    fill(hdc, rc, brush);
    if (kind == SS_ICON) {
        // With no icon loaded only the background shows.
        if (s.icon) DrawIcon(hdc, 0, 0, s.icon);
        return;
    }
    FontScope font(hdc, s.font);
    std::string text = wm::text_of(hwnd);
    SetBkMode(hdc, TRANSPARENT);
    // This comes after parent_control_color has had the DC, so the grey of a disabled static wins
    // over a text colour set there.
    if (!IsWindowEnabled(hwnd)) SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
    RECT tr = to_RECT(rc);
    DrawText(hdc, text.c_str(), static_cast<int>(text.size()), &tr,
             text_format(static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE))));
}

} // namespace

LRESULT CALLBACK static_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    // The state must exist before the lookup below, or WM_NCCREATE itself would find none.
    if (msg == WM_NCCREATE) states().create(hwnd);
    auto s = states().find(hwnd);
    if (!s) return DefWindowProc(hwnd, msg, wp, lp);
    switch (msg) {
    // This only drops the map's reference; s keeps the state alive until the procedure returns.
    case WM_NCDESTROY: states().destroy(hwnd); return DefWindowProc(hwnd, msg, wp, lp);
    case WM_CREATE:
        if (kind_of(hwnd) == SS_ICON) {
            s->icon = load_named_icon(hwnd, wm::text_of(hwnd));
            // An icon static takes the icon's size.
            if (s->icon) SetWindowPos(hwnd, 0, 0, 0, 32, 32, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        return 0;
    // The hit test passes the mouse on to the window underneath, so clicks on a label reach the
    // dialog.
    case WM_NCHITTEST: return HTTRANSPARENT;
    case WM_GETDLGCODE: return DLGC_STATIC;
    case WM_ERASEBKGND: erase(hwnd, static_cast<HDC>(wp), kind_of(hwnd)); return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hwnd, &ps);
        if (hdc) paint(hwnd, hdc, *s);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_SETTEXT: {
        // The new text must be stored first, because the icon is then loaded by reading the
        // window's text back.
        LRESULT r = DefWindowProc(hwnd, msg, wp, lp);
        if (kind_of(hwnd) == SS_ICON) s->icon = load_named_icon(hwnd, wm::text_of(hwnd));
        InvalidateRect(hwnd, nullptr, TRUE);
        return r;
    }
    // The previous icon goes back to the sender and is not destroyed here. The window keeps its
    // size, unlike at WM_CREATE.
    case STM_SETICON: {
        HICON old = s->icon;
        s->icon = static_cast<HICON>(wp);
        InvalidateRect(hwnd, nullptr, TRUE);
        return old;
    }
    case STM_GETICON: return s->icon;
    case WM_SETFONT:
        s->font = static_cast<HFONT>(wp);
        // lp is the sender's redraw flag; create_from_template passes FALSE while the dialog is
        // still hidden.
        if (lp) InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_GETFONT: return s->font;
    case WM_ENABLE: InvalidateRect(hwnd, nullptr, TRUE); return 0;
    default: return DefWindowProc(hwnd, msg, wp, lp);
    }
}

void register_static_class() {
    WNDCLASS wc {};
    wc.lpfnWndProc = static_proc;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.lpszClassName = "Static";
    wm::register_system_class(wc);
}

} // namespace platform::controls
