// The items live in the drop-down list; the combo box forwards CB_ messages to it as LB_ ones
// and keeps only the selection its field shows. While the list is open it has the mouse
// captured and reports clicks back (list_box.h); the keyboard stays with the combo box, which
// hands navigation keys on to the list.
#include "controls/combo_box.h"
#include "controls/draw_helpers.h"
#include "controls/font_scope.h"
#include "controls/list_box.h"
#include "controls/window_states.h"
#include "wm/window.h"
#include "win16.h"
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace platform::controls {

namespace {

// Runs the ComboBox window class as a field with a separate popup list window. combo_box_proc
// handles the field's own messages and sends those in the CB_ range to combo_message, which passes
// most of them on to the list. field_selection is the item the field shows; the list's own
// selection may differ from it while the list is open, and close_list either adopts that selection
// or restores the old one. Notifications run the parent's handlers, which may destroy windows, so
// the code checks handles again before going on.
struct ComboState {
    HWND list { 0 };
    HFONT font { 0 };
    int field_height { 0 };
    int drop_height { 0 }; // what the list may take below the field
    bool dropped { false };
    bool focus { false };
    int field_selection { -1 };
    bool sizing { false };
};

WindowStates<ComboState>& states() {
    static WindowStates<ComboState> s;
    return s;
}

constexpr int kDefaultDropItems = 8;

LRESULT to_list(const ComboState& s, UINT msg, WPARAM wp = 0, LPARAM lp = 0) {
    // Without a list the answer is CB_ERR, which is negative, so callers see no selection, no
    // length and no items.
    return s.list ? SendMessage(s.list, msg, wp, lp) : CB_ERR;
}

std::string selected_text(const ComboState& s) {
    if (s.field_selection < 0) return {};
    LRESULT len = to_list(s, LB_GETTEXTLEN, static_cast<WPARAM>(s.field_selection));
    // An index the list no longer has gives a negative length and so an empty text.
    if (len < 0) return {};
    // LB_GETTEXTLEN leaves out the terminating NUL that LB_GETTEXT writes, hence the extra byte.
    std::vector<char> buf(static_cast<size_t>(len) + 1);
    to_list(s, LB_GETTEXT, static_cast<WPARAM>(s.field_selection), reinterpret_cast<LPARAM>(buf.data()));
    return std::string(buf.data());
}

void redraw(HWND hwnd) { InvalidateRect(hwnd, nullptr, FALSE); }

// The list's selection became the field's: after a change of the contents, or CB_SETCURSEL.
void sync_field(HWND hwnd, ComboState& s) {
    // The parent is not notified here, because the change came from the program and not from the
    // user.
    LRESULT sel = to_list(s, LB_GETCURSEL);
    int now = sel >= 0 ? static_cast<int>(sel) : -1;
    if (now != s.field_selection) {
        s.field_selection = now;
        redraw(hwnd);
    }
}

// Keeps the window to the field's height; a taller size asked for is the dropped list's room.
void fit_field(HWND hwnd, ComboState& s) {
    // SetWindowPos below sends WM_SIZE, which calls this function again; the flag ends that inner
    // call.
    if (s.sizing) return;
    RECT wr;
    GetWindowRect(hwnd, &wr);
    int outer = wr.bottom - wr.top;
    if (outer == s.field_height) return;
    // A window created 100 pixels high with a 22-pixel field becomes 22 high and remembers 78 for
    // the list. A height below the field's is corrected without touching the remembered room.
    if (outer > s.field_height) s.drop_height = outer - s.field_height;
    s.sizing = true;
    SetWindowPos(hwnd, 0, 0, 0, wr.right - wr.left, s.field_height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    s.sizing = false;
}

Rect dropped_rect(HWND hwnd, const ComboState& s) {
    RECT wr;
    GetWindowRect(hwnd, &wr);
    // At least 1, because the height is used as a divisor and is negative when there is no list.
    int ih = static_cast<int>(std::max<LRESULT>(1, to_list(s, LB_GETITEMHEIGHT)));
    int count = static_cast<int>(std::max<LRESULT>(0, to_list(s, LB_GETCOUNT)));
    // The 2 is for the list's top and bottom border. With 16-pixel items and 78 pixels of room, 76
    // / 16 gives 4 rows and a height of 66; room for less than one row falls back to 8 items, or
    // 130 pixels. An empty list still gets one row.
    int room = s.drop_height >= ih + 2 ? s.drop_height : kDefaultDropItems * ih + 2;
    int fit = std::max(1, (room - 2) / ih);
    int n = std::clamp(count, 1, fit);
    int h = n * ih + 2;
    int y = wr.bottom;
    // Open upwards when the screen ends below.
    if (y + h > GetSystemMetrics(SM_CYSCREEN) && wr.top - h >= 0) y = wr.top - h;
    return { wr.left, y, wr.right, y + h };
}

// Opens the list in a fixed order: notify, measure, show, select, capture. A second call while it
// is open does nothing.
void show_list(HWND hwnd, ComboState& s, bool by_mouse) {
    if (s.dropped || !s.list) return;
    // The parent may fill the list in answer to this, so the list is measured only afterwards.
    notify_parent(hwnd, CBN_DROPDOWN);
    if (!IsWindow(hwnd) || !IsWindow(s.list)) return;
    Rect r = dropped_rect(hwnd, s);
    SetWindowPos(s.list, HWND_TOP, r.left, r.top, r.width(), r.height(), SWP_NOACTIVATE | SWP_SHOWWINDOW);
    // Selecting after the list has its size scrolls as a list of that size would.
    to_list(s, LB_SETCURSEL, static_cast<WPARAM>(s.field_selection));
    s.dropped = true;
    // The parent's handler may have taken a while, so the mouse button is checked again: the list
    // is told of a held button only if it is still down.
    to_list(s, kListDropped, by_mouse && (GetKeyState(VK_LBUTTON) & 0x8000) ? TRUE : FALSE);
    // With the capture the list also receives clicks outside itself.
    SetCapture(s.list);
    redraw(hwnd);
}

// Closes the list and either adopts its selection or restores the field's. With 2 in the field and
// 5 in the list, committing sends CBN_SELENDOK, CBN_CLOSEUP and then CBN_SELCHANGE; cancelling
// puts the list back to 2 and sends CBN_SELENDCANCEL and CBN_CLOSEUP.
void close_list(HWND hwnd, ComboState& s, bool commit) {
    if (!s.dropped) return;
    // Cleared first, so that a handler or a loss of focus that asks to close again finds nothing
    // to do.
    s.dropped = false;
    if (GetCapture() == s.list) ReleaseCapture();
    // Read before the notifications, whose handlers could change the list's selection.
    LRESULT sel = to_list(s, LB_GETCURSEL);
    int chosen = sel >= 0 ? static_cast<int>(sel) : -1;
    if (!commit) to_list(s, LB_SETCURSEL, static_cast<WPARAM>(s.field_selection));
    notify_parent(hwnd, commit ? CBN_SELENDOK : CBN_SELENDCANCEL);
    if (!IsWindow(hwnd)) return;
    if (IsWindow(s.list)) ShowWindow(s.list, SW_HIDE);
    redraw(hwnd);
    notify_parent(hwnd, CBN_CLOSEUP);
    if (!IsWindow(hwnd)) return;
    // A choice that the field already shows is not reported as a change.
    if (commit && chosen != s.field_selection) {
        s.field_selection = chosen;
        redraw(hwnd);
        notify_parent(hwnd, CBN_SELCHANGE);
    }
}

void on_list_command(HWND hwnd, ComboState& s, WORD code) {
    switch (code) {
    case LBN_SELCHANGE: {
        LRESULT sel = to_list(s, LB_GETCURSEL);
        // The field follows at once, so a later commit of the same item finds no difference and
        // does not notify twice.
        s.field_selection = sel >= 0 ? static_cast<int>(sel) : -1;
        redraw(hwnd);
        notify_parent(hwnd, CBN_SELCHANGE);
        break;
    }
    case kListCommit: close_list(hwnd, s, true); break;
    case kListCancel: close_list(hwnd, s, false); break;
    default: break;
    }
}

void paint(HWND hwnd, HDC hdc, const ComboState& s) {
    FontScope font(hdc, s.font);
    HBRUSH brush = parent_control_color(hwnd, hdc, CTLCOLOR_LISTBOX);
    // Read straight after the parent was asked for its brush, while hdc still holds the text
    // colour it may have chosen.
    COLORREF normal = IsWindowEnabled(hwnd) ? GetTextColor(hdc) : GetSysColor(COLOR_GRAYTEXT);
    Rect rc = client_rect(hwnd);
    // The button is as wide as a vertical scroll bar, but never wider than the window.
    int bw = std::min(GetSystemMetrics(SM_CXVSCROLL), rc.width());
    Rect button { rc.right - bw, rc.top, rc.right, rc.bottom };
    Rect field { rc.left + 1, rc.top + 1, button.left, rc.bottom - 1 };
    fill(hdc, field, brush);
    frame(hdc, rc, COLOR_WINDOWFRAME);
    fill(hdc, { button.left, rc.top, button.left + 1, rc.bottom }, COLOR_WINDOWFRAME);
    Rect face { button.left + 1, rc.top + 1, rc.right - 1, rc.bottom - 1 };
    if (s.dropped)
        draw_pressed(hdc, face);
    else
        draw_raised(hdc, face, std::min(face.width(), face.height()) >= 12 ? 2 : 1);
    // A down arrow over a bar.
    Rect glyph = s.dropped ? face.translated(1, 1) : face;
    int arrow_colour = IsWindowEnabled(hwnd) ? COLOR_BTNTEXT : COLOR_BTNSHADOW;
    Rect arrow_box { glyph.left, glyph.top, glyph.right, glyph.bottom - 3 };
    draw_arrow(hdc, arrow_box, ArrowDirection::Down, false, arrow_colour);
    int cx = glyph.left + (glyph.width() - 1) / 2;
    // Sizes the bar to match the arrow. A 16 x 20 face gives a 16 x 17 arrow box, so half is 3,
    // the bar is 7 pixels wide and it lies 11 rows below the top of the box.
    int half = std::max(1, std::min(arrow_box.width(), arrow_box.height()) / 5);
    int bar_y = arrow_box.top + (arrow_box.height() + half + 1) / 2 + 1;
    fill(hdc, { cx - half, bar_y, cx + half + 1, bar_y + 1 }, arrow_colour);

    Rect text_rect { field.left + 1, field.top + 1, field.right - 1, field.bottom - 1 };
    std::string text = selected_text(s);
    SetBkMode(hdc, TRANSPARENT);
    // The field is highlighted only while the list is closed; the focus rectangle further down is
    // drawn in both cases.
    if (s.focus && !s.dropped) {
        fill(hdc, text_rect, COLOR_HIGHLIGHT);
        SetTextColor(hdc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    } else {
        SetTextColor(hdc, normal);
    }
    RECT tr { text_rect.left + 1, text_rect.top, text_rect.right, text_rect.bottom };
    // DT_NOPREFIX draws an ampersand in an item as it is, where a button caption would underline
    // the next letter.
    DrawText(hdc, text.c_str(), static_cast<int>(text.size()), &tr,
             DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if (s.focus) {
        RECT fr = to_RECT(text_rect);
        DrawFocusRect(hdc, &fr);
    }
}

void create_list(HWND hwnd, ComboState& s, const CREATESTRUCT& cs) {
    // LBS_NOTIFY makes the list report changes of selection, and LBS_NOINTEGRALHEIGHT keeps it at
    // exactly the height dropped_rect works out. Without WS_VISIBLE it starts hidden.
    DWORD list_style = WS_POPUP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
    if (cs.style & CBS_SORT) list_style |= LBS_SORT;
    // The size is provisional, since show_list sets the real one at each opening. hwnd is passed
    // twice, as the owner of the popup and as the creation parameter.
    s.list = CreateWindowEx(0, "ComboLBox", "", list_style, 0, 0, std::max(cs.cx, 1), 1, hwnd, 0,
                            cs.hInstance, reinterpret_cast<void*>(static_cast<uintptr_t>(hwnd)));
}

bool is_navigation_key(WPARAM vk) {
    switch (vk) {
    case VK_UP:
    case VK_DOWN:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_HOME:
    case VK_END: return true;
    default: return false;
    }
}

LRESULT combo_message(HWND hwnd, ComboState& s, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case CB_ADDSTRING:
    case CB_INSERTSTRING:
    case CB_DELETESTRING:
    case CB_RESETCONTENT:
    case CB_DIR: {
        UINT lb = msg == CB_ADDSTRING      ? LB_ADDSTRING
                  : msg == CB_INSERTSTRING ? LB_INSERTSTRING
                  : msg == CB_DELETESTRING ? LB_DELETESTRING
                  : msg == CB_DIR          ? LB_DIR
                                           : LB_RESETCONTENT;
        LRESULT r = to_list(s, lb, wp, lp);
        // Changing the contents can move or clear the list's selection, so the field is brought
        // into line each time.
        sync_field(hwnd, s);
        return r;
    }
    case CB_GETCOUNT: return to_list(s, LB_GETCOUNT);
    // Answers with the field's item, so a selection in the open list that is not yet accepted is
    // not reported.
    case CB_GETCURSEL: return s.field_selection >= 0 ? s.field_selection : CB_ERR;
    case CB_SETCURSEL: {
        LRESULT r = to_list(s, LB_SETCURSEL, wp);
        sync_field(hwnd, s);
        return r;
    }
    case CB_SELECTSTRING: {
        LRESULT r = to_list(s, LB_SELECTSTRING, wp, lp);
        sync_field(hwnd, s);
        return r;
    }
    case CB_GETLBTEXT: return to_list(s, LB_GETTEXT, wp, lp);
    case CB_GETLBTEXTLEN: return to_list(s, LB_GETTEXTLEN, wp);
    case CB_FINDSTRING: return to_list(s, LB_FINDSTRING, wp, lp);
    case CB_GETITEMDATA: return to_list(s, LB_GETITEMDATA, wp);
    case CB_SETITEMDATA: return to_list(s, LB_SETITEMDATA, wp, lp);
    // Hiding the list this way accepts its current selection, as F4 does.
    case CB_SHOWDROPDOWN:
        if (wp)
            show_list(hwnd, s, false);
        else
            close_list(hwnd, s, true);
        return TRUE;
    case CB_GETDROPPEDSTATE: return s.dropped ? TRUE : FALSE;
    case CB_GETDROPPEDCONTROLRECT:
        // The rectangle is worked out afresh, so it can be asked for while the list is closed.
        if (lp) *reinterpret_cast<RECT*>(lp) = to_RECT(dropped_rect(hwnd, s));
        return CB_OKAY;
    default: return CB_ERR; // the edit-field messages: there is no edit field
    }
}

} // namespace

LRESULT CALLBACK combo_box_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE) {
        // The scroll bar styles a combo box is created with belong to its list.
        DWORD style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
        SetWindowLong(hwnd, GWL_STYLE, static_cast<LONG>(style & ~(WS_VSCROLL | WS_HSCROLL)));
        states().create(hwnd);
    }
    auto sp = states().find(hwnd);
    if (!sp) return DefWindowProc(hwnd, msg, wp, lp);
    ComboState& s = *sp;
    // Relies on the CB_ message numbers between these two being a block of their own; a CB_
    // message numbered outside it would get the default handling.
    if (msg >= CB_GETEDITSEL && msg <= CB_GETDROPPEDSTATE) return combo_message(hwnd, s, msg, wp, lp);
    switch (msg) {
    case WM_NCDESTROY: states().destroy(hwnd); return DefWindowProc(hwnd, msg, wp, lp);
    case WM_CREATE: {
        auto* cs = reinterpret_cast<CREATESTRUCT*>(lp);
        // Returning -1 from WM_CREATE makes the creation of the window fail.
        if (!cs) return -1;
        create_list(hwnd, s, *cs);
        if (!s.list) return -1;
        // Has to be known before fit_field compares against it. A 16-pixel font gives a 22-pixel
        // field: the border and the inset take 4, which leaves 18 for the text.
        s.field_height = font_height(hwnd, 0) + 6;
        fit_field(hwnd, s);
        return 0;
    }
    case WM_DESTROY:
        if (s.list && IsWindow(s.list)) DestroyWindow(s.list);
        // From here on to_list answers CB_ERR instead of sending to a destroyed window.
        s.list = 0;
        return 0;
    case WM_SIZE: fit_field(hwnd, s); return 0;
    case WM_SETFONT:
        s.font = static_cast<HFONT>(wp);
        // The list takes the same font, so its rows match the field; the field's height is then
        // worked out again.
        to_list(s, WM_SETFONT, wp, 0);
        s.field_height = font_height(hwnd, s.font) + 6;
        fit_field(hwnd, s);
        if (lp) redraw(hwnd);
        return 0;
    case WM_GETFONT: return s.font;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hwnd, &ps);
        if (hdc) paint(hwnd, hdc, s);
        EndPaint(hwnd, &ps);
        return 0;
    }
    // While the list is open the combo box claims all keys; otherwise a dialog would take Enter
    // and Escape for its own buttons.
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS | (s.dropped ? DLGC_WANTALLKEYS : 0);
    case WM_SETFOCUS:
        s.focus = true;
        redraw(hwnd);
        notify_parent(hwnd, CBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        // Leaving the combo box cancels an open list, so a selection not yet accepted is dropped.
        close_list(hwnd, s, false);
        if (!IsWindow(hwnd)) return 0;
        s.focus = false;
        redraw(hwnd);
        notify_parent(hwnd, CBN_KILLFOCUS);
        return 0;
    case WM_ENABLE:
        if (!wp) close_list(hwnd, s, false);
        redraw(hwnd);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (GetFocus() != hwnd) SetFocus(hwnd);
        // A focus handler may have destroyed the window or moved the focus on; an open list would
        // then have no keyboard.
        if (!IsWindow(hwnd) || GetFocus() != hwnd) return 0;
        if (!s.dropped) show_list(hwnd, s, true);
        return 0;
    case WM_COMMAND:
        // The low word of lp is the sender and the high word its code. Commands from other windows
        // are ignored.
        if (s.list && static_cast<HWND>(LOWORD(lp)) == s.list) on_list_command(hwnd, s, HIWORD(lp));
        return 0;
    case WM_KEYDOWN:
        if (wp == VK_F4) {
            if (s.dropped)
                close_list(hwnd, s, true);
            else
                show_list(hwnd, s, false);
            return 0;
        }
        if (s.dropped && (wp == VK_RETURN || wp == VK_ESCAPE)) {
            close_list(hwnd, s, true);
            return 0;
        }
        if (is_navigation_key(wp)) {
            // Works with the list open or closed: the list moves its selection and reports it with
            // LBN_SELCHANGE, which updates the field.
            to_list(s, WM_KEYDOWN, wp, lp);
            return 0;
        }
        return DefWindowProc(hwnd, msg, wp, lp);
    case WM_SYSKEYDOWN:
        // Arrow keys pressed together with Alt arrive as system keys; they open and close the list
        // like F4.
        if ((wp == VK_DOWN || wp == VK_UP) && (GetKeyState(VK_MENU) & 0x8000)) {
            if (s.dropped)
                close_list(hwnd, s, true);
            else
                show_list(hwnd, s, false);
            return 0;
        }
        return DefWindowProc(hwnd, msg, wp, lp);
    case WM_CHAR:
        // Control characters are dropped. The unsigned cast keeps letters from 0x80 up, which a
        // signed char would make negative and so less than a space.
        if (static_cast<unsigned char>(wp) >= ' ') to_list(s, WM_CHAR, wp, lp);
        return 0;
    case WM_GETTEXT: {
        char* buf = reinterpret_cast<char*>(lp);
        int size = static_cast<int>(wp);
        if (!buf || size <= 0) return 0;
        std::string t = selected_text(s);
        // Cuts the text to leave room for the NUL and returns the length without it: "Hello" into
        // 4 bytes gives "Hel" and 3.
        int n = std::min<int>(static_cast<int>(t.size()), size - 1);
        memcpy(buf, t.data(), static_cast<size_t>(n));
        buf[n] = 0;
        return n;
    }
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(selected_text(s).size());
    case WM_SETTEXT: {
        // The field shows only items: the text selects the item it names.
        LRESULT i = to_list(s, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), lp);
        // A text that matches no item leaves the selection as it was.
        if (i < 0) return CB_ERR;
        to_list(s, LB_SETCURSEL, static_cast<WPARAM>(i));
        sync_field(hwnd, s);
        return TRUE;
    }
    default: return DefWindowProc(hwnd, msg, wp, lp);
    }
}

void register_combo_box_class() {
    WNDCLASS wc {};
    wc.lpfnWndProc = combo_box_proc;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.lpszClassName = "ComboBox";
    wm::register_system_class(wc);
}

} // namespace platform::controls
