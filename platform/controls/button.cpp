// A button keeps its check state and whether it looks pressed. A press is tracked by capturing
// the mouse (or by holding Space); BN_CLICKED goes to the parent when the mouse is released over
// the button or Space comes up.
#include "controls/button.h"
#include "controls/draw_helpers.h"
#include "controls/font_scope.h"
#include "controls/window_states.h"
#include "wm/window.h"
#include "win16.h"
#include <algorithm>
#include <string>

namespace platform::controls {

namespace {

// Draws and runs the Button window class. button_proc looks up the window's ButtonState, turns
// mouse, keyboard and focus messages into changes of it, and paint() reads it back together with
// the style bits and the window text. A press begins with the mouse button or Space; at release
// click() runs only if the button still looks pressed, first updating the check mark and then
// telling the parent. The kind is read from the style at each use, so BM_SETSTYLE can change it
// while the state stays.
struct ButtonState {
    int check { 0 };
    bool pushed { false };
    bool focus { false };
    bool tracking { false }; // the mouse is captured for a press
    bool space_down { false };
    HFONT font { 0 };
};

WindowStates<ButtonState>& states() {
    static WindowStates<ButtonState> s;
    return s;
}

// The kind is a number in the low four bits of the style, not a set of flags, so it is compared
// with == and never tested bit by bit.
int kind_of(HWND hwnd) { return static_cast<int>(GetWindowLong(hwnd, GWL_STYLE) & 0x0F); }

bool is_check_kind(int kind) {
    return kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX || kind == BS_3STATE || kind == BS_AUTO3STATE;
}
bool is_radio_kind(int kind) { return kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON; }

std::string text_of(HWND hwnd) {
    auto* w = wm::window(hwnd);
    return w ? w->text : std::string();
}

void redraw(HWND hwnd) { InvalidateRect(hwnd, nullptr, FALSE); }

// A group box leaves its inside to what lies below it, so a change of text must be repainted
// by the parent.
void redraw_group(HWND hwnd) {
    HWND parent = GetParent(hwnd);
    RECT rc;
    GetWindowRect(hwnd, &rc);
    // GetWindowRect answers in screen coordinates, so both corners are converted before the
    // parent's client area is invalidated.
    POINT tl { rc.left, rc.top }, br { rc.right, rc.bottom };
    if (parent && (GetWindowLong(hwnd, GWL_STYLE) & WS_CHILD)) {
        ScreenToClient(parent, &tl);
        ScreenToClient(parent, &br);
        RECT in_parent { tl.x, tl.y, br.x, br.y };
        InvalidateRect(parent, &in_parent, TRUE);
    }
    InvalidateRect(hwnd, nullptr, TRUE);
}

void set_pushed(HWND hwnd, ButtonState& s, bool pushed) {
    // Mouse moves during a press come here each time; only a real change repaints.
    if (s.pushed == pushed) return;
    s.pushed = pushed;
    redraw(hwnd);
}

// The buttons of hwnd's group in tab order: from the nearest WS_GROUP at or before it up to the
// next WS_GROUP.
void uncheck_group_radios(HWND hwnd) {
    HWND first = hwnd;
    while (!(GetWindowLong(first, GWL_STYLE) & WS_GROUP)) {
        HWND prev = GetWindow(first, GW_HWNDPREV);
        // Without a WS_GROUP before it, the group starts at the first sibling.
        if (!prev) break;
        first = prev;
    }
    for (HWND h = first; h; h = GetWindow(h, GW_HWNDNEXT)) {
        if (h != first && (GetWindowLong(h, GWL_STYLE) & WS_GROUP)) break;
        if (h == hwnd) continue;
        // Members are recognised by their dialog code, not their class, so a check box or label in
        // the group is left alone. BM_SETCHECK sends no notification, so the parent hears only of
        // the button that was clicked.
        if (SendMessage(h, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) SendMessage(h, BM_SETCHECK, 0, 0);
    }
}

// The automatic kinds change their own check mark: a check box goes 0, 1, 0 and a three-state one
// 0, 1, 2, 0. The other kinds leave that to the parent. The notification comes last so that the
// parent's handler already reads the new state, and because that handler may destroy the window.
void click(HWND hwnd, ButtonState& s) {
    switch (kind_of(hwnd)) {
    case BS_AUTOCHECKBOX:
        s.check = s.check ? 0 : 1;
        redraw(hwnd);
        break;
    case BS_AUTO3STATE:
        s.check = (s.check + 1) % 3;
        redraw(hwnd);
        break;
    case BS_AUTORADIOBUTTON:
        if (s.check != 1) {
            s.check = 1;
            redraw(hwnd);
        }
        // This runs even when the button was already checked, which clears siblings the program
        // had checked by itself.
        uncheck_group_radios(hwnd);
        break;
    default: break;
    }
    notify_parent(hwnd, BN_CLICKED);
}

Rect text_size(HDC hdc, const std::string& text) {
    RECT calc { 0, 0, 0, 0 };
    // DT_CALCRECT only measures. The result depends on the font selected in hdc, so callers
    // measure inside the FontScope that paint() opens.
    DrawText(hdc, text.c_str(), static_cast<int>(text.size()), &calc, DT_CALCRECT | DT_SINGLELINE);
    return to_rect(calc);
}

// Leaves one pixel around the text and stays within limit. DrawFocusRect inverts pixels, so
// drawing it twice would erase it; the callers fill the background afresh before each use.
void focus_around(HDC hdc, const Rect& text, const Rect& limit) {
    Rect f = Rect { text.left - 1, text.top - 1, text.right + 1, text.bottom + 1 }.intersected(limit);
    if (f.empty()) return;
    RECT rc = to_RECT(f);
    DrawFocusRect(hdc, &rc);
}

void paint_push(HWND hwnd, HDC hdc, const ButtonState& s, HBRUSH brush, bool is_default) {
    Rect rc = client_rect(hwnd);
    // The corners, left out of the border, show the parent's colour.
    fill(hdc, rc, brush);
    int border = is_default ? 2 : 1;
    // Each of the four strips stops one pixel short of the corners.
    fill(hdc, { rc.left + 1, rc.top, rc.right - 1, rc.top + 1 }, COLOR_WINDOWFRAME);
    fill(hdc, { rc.left + 1, rc.bottom - 1, rc.right - 1, rc.bottom }, COLOR_WINDOWFRAME);
    fill(hdc, { rc.left, rc.top + 1, rc.left + 1, rc.bottom - 1 }, COLOR_WINDOWFRAME);
    fill(hdc, { rc.right - 1, rc.top + 1, rc.right, rc.bottom - 1 }, COLOR_WINDOWFRAME);
    // A default button gets a second ring inside the first, and its face starts 2 pixels in: a 60
    // x 20 button has the face { 2, 2, 58, 18 }.
    if (is_default) frame(hdc, { rc.left + 1, rc.top + 1, rc.right - 1, rc.bottom - 1 }, COLOR_WINDOWFRAME);
    Rect face { rc.left + border, rc.top + border, rc.right - border, rc.bottom - border };
    if (face.empty()) return;
    if (s.pushed)
        draw_pressed(hdc, face);
    else
        draw_raised(hdc, face, face.height() >= 10 && face.width() >= 10 ? 2 : 1);
    std::string text = text_of(hwnd);
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, GetSysColor(IsWindowEnabled(hwnd) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    // The caption moves one pixel right and down with the pressed face.
    Rect area = s.pushed ? face.translated(1, 1) : face;
    RECT tr = to_RECT(area);
    DrawText(hdc, text.c_str(), static_cast<int>(text.size()), &tr, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if (s.focus) {
        Rect size = text_size(hdc, text);
        // Repeats the centring DrawText has just done, since DrawText was given the whole area and
        // not the text's own place. With area.left 2, width 56 and text 20 wide, x is 2 + 18 = 20.
        int x = area.left + (area.width() - size.width()) / 2;
        int y = area.top + (area.height() - size.height()) / 2;
        // The limit is taken from the unmoved face, so the focus rectangle of a pressed button
        // cannot reach the border.
        Rect limit { face.left + 1, face.top + 1, face.right - 1, face.bottom - 1 };
        focus_around(hdc, { x - 1, y, x + size.width() + 1, y + size.height() }, limit);
    }
}

// 12 x 12 pictures of the radio button's ring, its inside and its dot.
const char* const kRadioRing[] = {
    "    ####    ", "  ##    ##  ", " #        # ", " #        # ", "#          #", "#          #",
    "#          #", "#          #", " #        # ", " #        # ", "  ##    ##  ", "    ####    ",
};
const char* const kRadioInside[] = {
    "            ", "    ####    ", "  ########  ", "  ########  ", " ########## ", " ########## ",
    " ########## ", " ########## ", "  ########  ", "  ########  ", "    ####    ", "            ",
};
const char* const kRadioPressedRing[] = {
    "            ", "    ####    ", "  ##    ##  ", "  #      #  ", " #        # ", " #        # ",
    " #        # ", " #        # ", "  #      #  ", "  ##    ##  ", "    ####    ", "            ",
};
const char* const kRadioDot[] = { " ## ", "####", "####", " ## " };
constexpr int kBoxSize = 12;

void paint_check(HWND hwnd, HDC hdc, const ButtonState& s, HBRUSH brush, bool radio) {
    Rect rc = client_rect(hwnd);
    fill(hdc, rc, brush);
    bool left_text = (GetWindowLong(hwnd, GWL_STYLE) & BS_LEFTTEXT) != 0;
    // The box shrinks in a window lower than 12 pixels and is otherwise centred: in a height of 20
    // it starts 4 pixels down.
    int size = std::min(kBoxSize, rc.height());
    int top = rc.top + (rc.height() - size) / 2;
    Rect box = left_text ? Rect { rc.right - size, top, rc.right, top + size }
                         : Rect { rc.left, top, rc.left + size, top + size };
    if (radio) {
        // The pictures are laid over each other, the inside first, so that the ring and the dot
        // stay visible. The 4 x 4 dot sits at offset 4, the middle of 12.
        draw_mask(hdc, box.left, box.top, kRadioInside, kBoxSize, COLOR_WINDOW);
        draw_mask(hdc, box.left, box.top, kRadioRing, kBoxSize, COLOR_WINDOWFRAME);
        if (s.pushed) draw_mask(hdc, box.left, box.top, kRadioPressedRing, kBoxSize, COLOR_WINDOWFRAME);
        if (s.check) draw_mask(hdc, box.left + 4, box.top + 4, kRadioDot, 4, COLOR_WINDOWFRAME);
    } else {
        fill(hdc, box, s.check == 2 ? COLOR_BTNFACE : COLOR_WINDOW);
        frame(hdc, box, COLOR_WINDOWFRAME);
        if (s.pushed)
            frame(hdc, { box.left + 1, box.top + 1, box.right - 1, box.bottom - 1 }, COLOR_WINDOWFRAME);
        if (s.check) {
            // An X from corner to corner of the inside.
            int colour = s.check == 2 ? COLOR_BTNSHADOW : COLOR_WINDOWFRAME;
            // For a 12-pixel box n is 10. Step 0 sets the pixels at offsets 1 and 10 of the first
            // inside row, and step 9 sets offsets 10 and 1 of the last, so both diagonals stay
            // within the frame.
            int n = box.width() - 2;
            for (int i = 0; i < n; ++i) {
                fill(hdc, { box.left + 1 + i, box.top + 1 + i, box.left + 2 + i, box.top + 2 + i }, colour);
                fill(hdc, { box.right - 2 - i, box.top + 1 + i, box.right - 1 - i, box.top + 2 + i }, colour);
            }
        }
    }
    Rect text_area = left_text ? Rect { rc.left, rc.top, box.left - 4, rc.bottom }
                               : Rect { box.right + 4, rc.top, rc.right, rc.bottom };
    std::string text = text_of(hwnd);
    SetBkMode(hdc, TRANSPARENT);
    // Enabled text keeps the colour hdc already has after the parent was asked for the brush.
    if (!IsWindowEnabled(hwnd)) SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
    RECT tr = to_RECT(text_area);
    DrawText(hdc, text.c_str(), static_cast<int>(text.size()), &tr, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    if (s.focus && !text.empty()) {
        Rect size = text_size(hdc, text);
        int y = text_area.top + (text_area.height() - size.height()) / 2;
        focus_around(hdc, { text_area.left, y, text_area.left + size.width(), y + size.height() }, rc);
    }
}

// Fills only the strip behind the caption and leaves the rest of the inside unpainted, because
// other controls lie there.
void paint_group(HWND hwnd, HDC hdc, HBRUSH brush) {
    Rect rc = client_rect(hwnd);
    TEXTMETRIC tm {};
    GetTextMetrics(hdc, &tm);
    int fh = tm.tmHeight > 0 ? tm.tmHeight : 16;
    // The frame starts half a text line down, so its top edge runs through the middle of the
    // caption.
    frame(hdc, { rc.left, rc.top + fh / 2, rc.right, rc.bottom }, COLOR_WINDOWFRAME);
    std::string text = text_of(hwnd);
    if (text.empty()) return;
    Rect size = text_size(hdc, text);
    // Covers the frame line behind the caption, with 2 pixels to spare on each side. Text 40 wide
    // gives a strip from 8 to 52 and text from 10 to 50, while a long caption is cut before the
    // right edge.
    Rect back { rc.left + 8, rc.top, std::min(rc.right - 1, rc.left + 8 + size.width() + 4), rc.top + fh };
    fill(hdc, back, brush);
    SetBkMode(hdc, TRANSPARENT);
    if (!IsWindowEnabled(hwnd)) SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
    RECT tr { back.left + 2, back.top, back.right, back.bottom };
    DrawText(hdc, text.c_str(), static_cast<int>(text.size()), &tr, DT_LEFT | DT_SINGLELINE);
}

void paint(HWND hwnd, HDC hdc, const ButtonState& s) {
    // The font must be selected before anything is measured, and the parent asked before any text
    // is drawn, since it may set the text colours along with the brush.
    FontScope font(hdc, s.font);
    HBRUSH brush = parent_control_color(hwnd, hdc, CTLCOLOR_BTN);
    int kind = kind_of(hwnd);
    if (kind == BS_GROUPBOX)
        paint_group(hwnd, hdc, brush);
    else if (is_check_kind(kind))
        paint_check(hwnd, hdc, s, brush, false);
    else if (is_radio_kind(kind))
        paint_check(hwnd, hdc, s, brush, true);
    else
        paint_push(hwnd, hdc, s, brush, kind == BS_DEFPUSHBUTTON);
}

// The dialog manager uses these codes to find the default button and to move among radio buttons;
// uncheck_group_radios depends on DLGC_RADIOBUTTON as well.
LRESULT dialog_code(HWND hwnd) {
    int kind = kind_of(hwnd);
    if (kind == BS_GROUPBOX) return DLGC_STATIC;
    if (kind == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    if (kind == BS_PUSHBUTTON || kind == BS_USERBUTTON || kind == BS_OWNERDRAW)
        return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    if (is_radio_kind(kind)) return DLGC_BUTTON | DLGC_RADIOBUTTON;
    return DLGC_BUTTON;
}

} // namespace

LRESULT CALLBACK button_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    // The state exists from WM_NCCREATE to WM_NCDESTROY; messages outside that span get the
    // default handling.
    if (msg == WM_NCCREATE) states().create(hwnd);
    auto s = states().find(hwnd);
    if (!s) return DefWindowProc(hwnd, msg, wp, lp);
    switch (msg) {
    case WM_NCDESTROY: states().destroy(hwnd); return DefWindowProc(hwnd, msg, wp, lp);
    case WM_NCHITTEST:
        // Clicks on a group box reach the controls inside it.
        if (kind_of(hwnd) == BS_GROUPBOX) return HTTRANSPARENT;
        return DefWindowProc(hwnd, msg, wp, lp);
    case WM_ERASEBKGND: return 1; // painting covers everything a button shows
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hwnd, &ps);
        if (hdc) paint(hwnd, hdc, *s);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_GETDLGCODE: return dialog_code(hwnd);
    case WM_SETFONT:
        s->font = static_cast<HFONT>(wp);
        if (lp) redraw(hwnd);
        return 0;
    case WM_GETFONT: return s->font;
    case WM_SETTEXT: {
        // The default handler stores the new text, so it has to run before the repaint is
        // requested.
        LRESULT r = DefWindowProc(hwnd, msg, wp, lp);
        if (kind_of(hwnd) == BS_GROUPBOX)
            redraw_group(hwnd);
        else
            redraw(hwnd);
        return r;
    }
    case WM_ENABLE: redraw(hwnd); return 0;
    case WM_SETFOCUS:
        s->focus = true;
        redraw(hwnd);
        return 0;
    case WM_KILLFOCUS:
        // Losing the focus abandons a press by mouse or Space: all its flags are cleared and no
        // click follows.
        s->focus = false;
        s->space_down = false;
        if (s->tracking) {
            s->tracking = false;
            if (GetCapture() == hwnd) ReleaseCapture();
        }
        s->pushed = false;
        redraw(hwnd);
        return 0;
    case WM_LBUTTONDOWN:
    // The second press of a quick pair can arrive as a double click and starts a press like the
    // first.
    case WM_LBUTTONDBLCLK:
        if (kind_of(hwnd) == BS_GROUPBOX) return 0;
        if (GetFocus() != hwnd) SetFocus(hwnd);
        // SetFocus runs other windows' handlers, which may destroy this button.
        if (!IsWindow(hwnd)) return 0;
        SetCapture(hwnd);
        s->tracking = true;
        set_pushed(hwnd, *s, true);
        return 0;
    case WM_MOUSEMOVE:
        if (s->tracking) {
            // Captured coordinates can be negative, hence the signed cast: 0xFFFB is 5 pixels left
            // of the window, not 65531 to the right. The button looks pressed only while the
            // pointer is over it.
            Point p { static_cast<SHORT>(LOWORD(lp)), static_cast<SHORT>(HIWORD(lp)) };
            set_pushed(hwnd, *s, client_rect(hwnd).contains(p));
        }
        return 0;
    case WM_LBUTTONUP: {
        if (!s->tracking) return 0;
        s->tracking = false;
        if (GetCapture() == hwnd) ReleaseCapture();
        // Read before set_pushed clears it. A release outside the button finds false here and ends
        // the press without a click.
        bool was_pushed = s->pushed;
        set_pushed(hwnd, *s, false);
        if (was_pushed) click(hwnd, *s);
        return 0;
    }
    case WM_KEYDOWN:
        // Bit 30 is set when the key was already down, so auto-repeat does not start the press
        // again. Space is also ignored during a mouse press, so one press cannot produce two
        // clicks.
        if (wp == VK_SPACE && !(lp & (1L << 30)) && !s->tracking && kind_of(hwnd) != BS_GROUPBOX) {
            s->space_down = true;
            set_pushed(hwnd, *s, true);
            return 0;
        }
        return DefWindowProc(hwnd, msg, wp, lp);
    case WM_KEYUP:
        if (wp == VK_SPACE && s->space_down) {
            s->space_down = false;
            bool was_pushed = s->pushed;
            set_pushed(hwnd, *s, false);
            if (was_pushed) click(hwnd, *s);
            return 0;
        }
        return DefWindowProc(hwnd, msg, wp, lp);
    case WM_CHAR:
        // Space was dealt with as a key, so its character is swallowed.
        if (wp == ' ') return 0;
        return DefWindowProc(hwnd, msg, wp, lp);
    case BM_GETCHECK: return s->check;
    case BM_SETCHECK: {
        int kind = kind_of(hwnd);
        if (!is_check_kind(kind) && !is_radio_kind(kind)) return 0;
        int check = static_cast<int>(wp);
        // Kinds with two states take any nonzero value as checked, while three-state kinds are
        // clamped: 5 becomes 1 for a check box and 2 for a three-state one.
        if (kind != BS_3STATE && kind != BS_AUTO3STATE) check = check ? 1 : 0;
        check = std::clamp(check, 0, 2);
        if (check != s->check) {
            s->check = check;
            redraw(hwnd);
        }
        return 0;
    }
    // The check value fills the low two bits and the flags lie above it: checked with the focus is
    // 1 | 8 = 9.
    case BM_GETSTATE: return s->check | (s->pushed ? BST_PUSHED : 0) | (s->focus ? BST_FOCUS : 0);
    // Changes only the look; neither the check mark nor the parent is touched.
    case BM_SETSTATE: set_pushed(hwnd, *s, wp != 0); return 0;
    case BM_SETSTYLE: {
        DWORD style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
        // Only the four kind bits are replaced; WS_ bits and flags such as BS_LEFTTEXT survive.
        style = (style & ~0x0FUL) | (wp & 0x0F);
        SetWindowLong(hwnd, GWL_STYLE, static_cast<LONG>(style));
        if (lp) redraw(hwnd);
        return 0;
    }
    default: return DefWindowProc(hwnd, msg, wp, lp);
    }
}

void register_button_class() {
    WNDCLASS wc {};
    // No background brush is set, since WM_ERASEBKGND is answered without erasing.
    wc.lpfnWndProc = button_proc;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.lpszClassName = "Button";
    wm::register_system_class(wc);
}

} // namespace platform::controls
