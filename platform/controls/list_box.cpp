// A list box keeps its items in a ListModel and draws the ones from its top index down. The
// mouse selects on press and while dragging (with capture); LBN_SELCHANGE follows on release if
// the selection moved, and at once for the keyboard.
#include "controls/list_box.h"
#include "controls/dir_listing.h"
#include "controls/draw_helpers.h"
#include "controls/font_scope.h"
#include "controls/list_model.h"
#include "controls/scroll_bar.h"
#include "controls/window_states.h"
#include "kernel/ansi_case.h"
#include "wm/window.h"
#include "win16.h"
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace platform::controls {

namespace {

// Runs the list box window, both as a control of its own and as the drop-down list of a combo box.
// list_box_proc finds the window's state, settles a stale scroll bar, hands the LB_ messages to
// list_message and deals with the window messages itself. Both change the model first and then
// bring the screen in line through select, set_top, invalidate and update_scroll_bar.
// Notifications go through notify, to the combo box if there is one and otherwise to the parent.
// The state exists from WM_NCCREATE to WM_NCDESTROY; without it a message goes to DefWindowProc.
struct ListBoxState {
    ListModel model;
    HFONT font { 0 };
    // Pixels per item. WM_CREATE replaces the 16 with the font's height, and a later WM_SETFONT
    // overrides a height set by LB_SETITEMHEIGHT.
    int item_height { 16 };
    bool focus { false };
    bool tracking { false }; // the mouse is captured for a selection drag
    // Compared on release, so a drag that ends on the item selected before the press sends no
    // LBN_SELCHANGE.
    int selection_at_press { -1 };
    bool redraw { true };
    // SetWindowPos sends WM_SIZE back to this window, which would start the fitting again from
    // inside itself.
    bool fitting { false };     // shortening itself to whole items
    int requested_height { 0 }; // the window height it was last given
    int fitted_height { 0 };    // the height it cut itself to
    // Read once from WS_VSCROLL in WM_CREATE; the style bit is not looked at again.
    bool wants_vscroll { false };
    // Items were added or removed since the scroll bar was last set: it is set once, when the
    // count stops changing (the next other message, the next paint, redrawing switched on).
    bool bar_stale { false };
    // The drop-down list of a combo box.
    HWND combo { 0 };
    bool button_down { false };
    // Set when the combo box reports the list as dropped. The release of the click that opened it
    // then does not cancel it, even outside the list. The next press or release clears it.
    bool ignore_next_up { false };
};

WindowStates<ListBoxState>& states() {
    static WindowStates<ListBoxState> s;
    return s;
}

DWORD style_of(HWND hwnd) { return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)); }

// Counts whole items only: a client height of 100 with 16-pixel items gives 6, not 7. It is at
// least 1, so paging still moves in a window lower than one item.
int page_size(HWND hwnd, const ListBoxState& s) {
    return std::max(1, client_rect(hwnd).height() / std::max(1, s.item_height));
}

// A call skipped while redrawing is off need not be remembered, because WM_SETREDRAW invalidates
// everything when it is switched on.
void invalidate(HWND hwnd, const ListBoxState& s) {
    if (s.redraw) InvalidateRect(hwnd, nullptr, FALSE);
}

void update_scroll_bar(HWND hwnd, const ListBoxState& s) {
    if (!s.wants_vscroll) return;
    int page = page_size(hwnd, s);
    int count = s.model.count();
    bool keep = (style_of(hwnd) & LBS_DISABLENOSCROLL) != 0;
    if (count > page) {
        // The range ends at the top index that puts the last item at the bottom: 50 items with a
        // page of 6 give 0 to 44, so a thumb position is a top index as it stands.
        set_window_scroll_range(hwnd, SB_VERT, 0, count - page, s.redraw, keep);
        SetScrollPos(hwnd, SB_VERT, s.model.top(), s.redraw);
    } else {
        set_window_scroll_range(hwnd, SB_VERT, 0, 0, s.redraw, keep);
    }
}

void settle_scroll_bar(HWND hwnd, ListBoxState& s) {
    if (!s.bar_stale) return;
    // Cleared before the update, so that a message arriving while the bar is being set does not
    // start a second one.
    s.bar_stale = false;
    update_scroll_bar(hwnd, s);
}

// A combo box is told regardless of LBS_NOTIFY, a parent only with it. Callers notify as their
// last step, because the receiver runs before SendMessage returns and may change or even destroy
// the list.
void notify(HWND hwnd, const ListBoxState& s, WORD code) {
    if (s.combo) {
        SendMessage(s.combo, WM_COMMAND, 0, MAKELPARAM(hwnd, code));
        return;
    }
    if (style_of(hwnd) & LBS_NOTIFY) notify_parent(hwnd, code);
}

// Callers pass values out of range, such as top - 1 or the item count, and leave the limiting to
// the model. The distance to scroll is therefore taken from the model's new top, not from the
// argument.
void set_top(HWND hwnd, ListBoxState& s, int top) {
    int old_top = s.model.top();
    if (s.model.set_top(top, page_size(hwnd, s))) {
        // The items on the screen move; only those uncovered are drawn. A page or more draws all.
        int lines = old_top - s.model.top();
        // Going from top 10 to 13 gives lines = -3, which moves the picture up by 48 pixels with
        // 16-pixel items.
        if (std::abs(lines) >= page_size(hwnd, s))
            invalidate(hwnd, s);
        else if (s.redraw)
            ScrollWindowEx(hwnd, 0, lines * std::max(1, s.item_height), nullptr, nullptr, 0, nullptr,
                           SW_INVALIDATE);
        if (s.wants_vscroll) SetScrollPos(hwnd, SB_VERT, s.model.top(), s.redraw);
    }
}

// Selects index (-1 clears) and scrolls it into view. Returns whether the selection changed.
bool select(HWND hwnd, ListBoxState& s, int index) {
    bool changed = s.model.select(index);
    if (index >= 0 && s.model.ensure_visible(index, page_size(hwnd, s)) && s.wants_vscroll)
        SetScrollPos(hwnd, SB_VERT, s.model.top(), s.redraw);
    // The whole list is drawn again, which covers both the moved highlight and a new top, so
    // nothing is scrolled with ScrollWindowEx here.
    invalidate(hwnd, s);
    return changed;
}

// Used for the keyboard. LB_SETCURSEL and LB_SELECTSTRING call select alone, so a change made by
// the program sends no LBN_SELCHANGE.
void select_and_notify(HWND hwnd, ListBoxState& s, int index) {
    if (select(hwnd, s, index)) notify(hwnd, s, LBN_SELCHANGE);
}

int item_at(const ListBoxState& s, int y) {
    // Tested before the division, which rounds toward zero: -5 / 16 is 0 and would hit the top
    // item.
    if (y < 0) return -1;
    int i = s.model.top() + y / std::max(1, s.item_height);
    return i < s.model.count() ? i : -1;
}

// The list shortens itself to whole items. It measures from the height it was last given, not
// the one it cut itself to, so that a new font (set just after creation in a dialog) does not
// cut twice.
void fit_integral_height(HWND hwnd, ListBoxState& s, bool resized) {
    // A drop-down list keeps the height it is given, as does a list with LBS_NOINTEGRALHEIGHT.
    if (s.fitting || s.combo || (style_of(hwnd) & LBS_NOINTEGRALHEIGHT)) return;
    RECT wr;
    GetWindowRect(hwnd, &wr);
    int outer = wr.bottom - wr.top;
    // A size other than the one it cut itself to is a new request.
    if ((resized && outer != s.fitted_height) || s.requested_height == 0) s.requested_height = outer;
    // What the borders take up, which has to stay out of the division into items.
    int frame = outer - client_rect(hwnd).height();
    int inside = s.requested_height - frame;
    int ih = std::max(1, s.item_height);
    // Requested 100 with a frame of 2 leaves 98; 16-pixel items cut off 2, giving 98. If 7-pixel
    // items follow, 98 % 7 is 0 and the list goes back to 100, where measuring from the cut height
    // would have given 93. With room for one item or less nothing is cut, or a client area lower
    // than an item would shrink to nothing.
    int wanted = inside <= ih ? s.requested_height : s.requested_height - inside % ih;
    s.fitted_height = wanted;
    if (wanted == outer) return;
    s.fitting = true;
    SetWindowPos(hwnd, 0, 0, 0, wr.right - wr.left, wanted, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    s.fitting = false;
}

void paint(HWND hwnd, HDC hdc, const ListBoxState& s, const RECT& update) {
    FontScope font(hdc, s.font);
    // For a drop-down list the combo box's parent is asked, with the combo box named as the
    // control, so the list takes its colors from the same place as its combo box.
    HWND ask = s.combo ? GetParent(s.combo) : GetParent(hwnd);
    HBRUSH brush = ask_control_color(ask, s.combo ? s.combo : hwnd, hdc, CTLCOLOR_LISTBOX);
    Rect rc = client_rect(hwnd);
    fill(hdc, rc, brush);
    // Items outside the part being painted are not drawn at all.
    int ih = std::max(1, s.item_height);
    // With top 10, 16-pixel items and an update starting at 40, drawing starts at item 12 with y =
    // 32, the item that holds the first row to be painted.
    int first = s.model.top() + std::max(0, int(update.top)) / ih;
    int y = (first - s.model.top()) * ih;
    int bottom = std::min(rc.bottom, int(update.bottom));
    // Read after ask_control_color, which gives the parent the chance to set a text color in the
    // DC, and before the loop sets its own.
    COLORREF normal = IsWindowEnabled(hwnd) ? GetTextColor(hdc) : GetSysColor(COLOR_GRAYTEXT);
    SetBkMode(hdc, TRANSPARENT);
    // DT_NOPREFIX shows an ampersand in an item as it is instead of underlining the next letter.
    UINT format = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;
    if (style_of(hwnd) & LBS_USETABSTOPS) format |= DT_EXPANDTABS;
    for (int i = first; i < s.model.count() && y < bottom; ++i, y += ih) {
        Rect item { 0, y, rc.right, y + ih };
        bool selected = i == s.model.selection();
        if (selected) fill(hdc, item, COLOR_HIGHLIGHT);
        SetTextColor(hdc, selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : normal);
        const std::string& text = s.model.text(i);
        RECT tr { 2, y, rc.right, y + ih };
        DrawText(hdc, text.c_str(), static_cast<int>(text.size()), &tr, format);
        if (s.focus && i == s.model.caret()) {
            RECT fr = to_RECT(item);
            DrawFocusRect(hdc, &fr);
        }
    }
    // An empty list has no caret item to frame, so the focus is shown on the place of the first
    // one.
    if (s.focus && s.model.count() == 0) {
        RECT fr { 0, 0, rc.right, ih };
        DrawFocusRect(hdc, &fr);
    }
}

// Where a key moves the caret (before clamping), or nothing for a key that is not the list's.
std::optional<int> key_target(HWND hwnd, const ListBoxState& s, WPARAM vk) {
    const ListModel& m = s.model;
    int caret = m.caret(), page = page_size(hwnd, s), top = m.top();
    // With nothing selected, an arrow key selects the caret item itself instead of stepping past
    // it.
    bool none = m.selection() < 0;
    switch (vk) {
    case VK_UP:
    case VK_LEFT: return none ? caret : caret - 1;
    case VK_DOWN:
    case VK_RIGHT: return none ? caret : caret + 1;
    // Paging goes to the edge of the visible items first, then a page on.
    case VK_PRIOR: return caret > top ? top : caret - std::max(1, page - 1);
    // With top 10 and a page of 6, a caret at 12 goes to 15 first, then to 20. The step is one
    // less than a page, so that one item of the old page can stay in view.
    case VK_NEXT: return caret < top + page - 1 ? top + page - 1 : caret + std::max(1, page - 1);
    case VK_HOME: return 0;
    case VK_END: return m.count() - 1;
    default: return std::nullopt;
    }
}

// Above or below the items, each mouse move scrolls by one and selects the item at that edge, so
// scrolling goes on only while moves arrive.
void drag_to(HWND hwnd, ListBoxState& s, int y) {
    int page = page_size(hwnd, s);
    int target;
    if (y < 0) {
        set_top(hwnd, s, s.model.top() - 1);
        target = s.model.top();
    } else if (y >= page * s.item_height) {
        set_top(hwnd, s, s.model.top() + 1);
        // A list shorter than a page has no item at the bottom edge, so its last one is taken.
        target = std::min(s.model.count() - 1, s.model.top() + page - 1);
    } else {
        target = item_at(s, y);
        // The blank space below the items counts as the last item. In an empty list this stays -1
        // and nothing is selected.
        if (target < 0) target = s.model.count() - 1;
    }
    if (target >= 0) select(hwnd, s, target);
}

// The halves are signed: with the mouse captured, a point above or left of the window is negative,
// and 0xFFFB must read as -5, not 65531.
Point mouse_point(LPARAM lp) { return { static_cast<SHORT>(LOWORD(lp)), static_cast<SHORT>(HIWORD(lp)) }; }

// The drop-down list of a combo box has the mouse captured while it is open.
LRESULT combo_mouse(HWND hwnd, ListBoxState& s, UINT msg, WPARAM wp, LPARAM lp) {
    Point p = mouse_point(lp);
    bool inside = client_rect(hwnd).contains(p);
    switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        s.ignore_next_up = false;
        if (inside) {
            s.button_down = true;
            int i = item_at(s, p.y);
            // Only the highlight moves on the press; the combo box hears of the choice on release.
            if (i >= 0) select(hwnd, s, i);
            return 0;
        }
        POINT sp { p.x, p.y };
        ClientToScreen(hwnd, &sp);
        RECT wr;
        GetWindowRect(hwnd, &wr);
        // Outside the client area but inside the window rectangle means the list's own frame.
        if (PtInRect(&wr, sp)) {
            // The list's own scroll bar: track it, then take the mouse back.
            LRESULT hit = SendMessage(hwnd, WM_NCHITTEST, 0, MAKELPARAM(sp.x, sp.y));
            ReleaseCapture();
            DefWindowProc(hwnd, WM_NCLBUTTONDOWN, static_cast<WPARAM>(hit), MAKELPARAM(sp.x, sp.y));
            // The list may have been closed or destroyed while DefWindowProc ran, and a hidden
            // window must not take the mouse.
            if (IsWindow(hwnd) && IsWindowVisible(hwnd)) SetCapture(hwnd);
            return 0;
        }
        notify(hwnd, s, kListCancel);
        return 0;
    }
    case WM_MOUSEMOVE:
        // Moving without the button held leaves the selection where it is.
        if ((wp & MK_LBUTTON) && inside) {
            int i = item_at(s, p.y);
            if (i >= 0) select(hwnd, s, i);
        }
        return 0;
    case WM_LBUTTONUP: {
        bool opening = s.ignore_next_up;
        s.ignore_next_up = false;
        s.button_down = false;
        // A release over an item commits, even the one that belongs to the opening click. Outside
        // the list it cancels unless it is that opening release, and on blank space inside nothing
        // happens.
        if (inside && item_at(s, p.y) >= 0) {
            notify(hwnd, s, kListCommit);
        } else if (!opening && !inside) {
            notify(hwnd, s, kListCancel);
        }
        return 0;
    }
    default: return 0;
    }
}

LRESULT list_message(HWND hwnd, ListBoxState& s, UINT msg, WPARAM wp, LPARAM lp) {
    ListModel& m = s.model;
    // The index is a signed 16-bit value, so 0xFFFF arrives as -1, which LB_SETCURSEL takes as a
    // request to clear the selection.
    int index = static_cast<SHORT>(wp);
    auto text_arg = [lp]() { return lp ? reinterpret_cast<const char*>(lp) : ""; };
    switch (msg) {
    case LB_ADDSTRING: {
        int i = m.add(text_arg(), (style_of(hwnd) & LBS_SORT) != 0);
        if (i < 0) return LB_ERRSPACE;
        invalidate(hwnd, s);
        s.bar_stale = true;
        return i;
    }
    case LB_INSERTSTRING: {
        // Checked before inserting, so that a negative result from insert can be reported as a bad
        // index and not as lack of space.
        if (m.count() >= ListModel::kMaxItems) return LB_ERRSPACE;
        int i = m.insert(index, text_arg());
        if (i < 0) return LB_ERR;
        invalidate(hwnd, s);
        s.bar_stale = true;
        return i;
    }
    case LB_DELETESTRING: {
        int left = m.remove(index);
        if (left < 0) return LB_ERR;
        // Fewer items may leave the old top too far down. The model is set directly, without
        // set_top, because the whole list is invalidated and the bar marked stale right after.
        m.set_top(m.top(), page_size(hwnd, s));
        invalidate(hwnd, s);
        s.bar_stale = true;
        return left;
    }
    case LB_RESETCONTENT:
        m.clear();
        invalidate(hwnd, s);
        s.bar_stale = true;
        return LB_OKAY;
    case LB_SETCURSEL:
        // Clearing the selection answers LB_ERR even though it worked, as Windows does.
        if (index == -1) {
            select(hwnd, s, -1);
            return LB_ERR;
        }
        if (!m.valid(index)) return LB_ERR;
        select(hwnd, s, index);
        return index;
    case LB_GETCURSEL: return m.selection() >= 0 ? m.selection() : LB_ERR;
    case LB_GETSEL: return m.valid(index) ? (index == m.selection() ? 1 : 0) : LB_ERR;
    case LB_SETSEL: return LB_ERR; // single selection only
    case LB_GETCOUNT: return m.count();
    case LB_GETTEXT: {
        if (!m.valid(index) || !lp) return LB_ERR;
        const std::string& t = m.text(index);
        // Copies the closing NUL too, so the caller's buffer needs one byte more than
        // LB_GETTEXTLEN reports. The length returned leaves it out.
        memcpy(reinterpret_cast<char*>(lp), t.c_str(), t.size() + 1);
        return static_cast<LRESULT>(t.size());
    }
    case LB_GETTEXTLEN: return m.valid(index) ? static_cast<LRESULT>(m.text(index).size()) : LB_ERR;
    case LB_FINDSTRING: {
        int i = m.find_prefix(index, text_arg());
        return i >= 0 ? i : LB_ERR;
    }
    case LB_FINDSTRINGEXACT: {
        int i = m.find_exact(index, text_arg());
        return i >= 0 ? i : LB_ERR;
    }
    case LB_SELECTSTRING: {
        int i = m.find_prefix(index, text_arg());
        if (i < 0) return LB_ERR;
        select(hwnd, s, i);
        return i;
    }
    case LB_GETTOPINDEX: return m.top();
    case LB_SETTOPINDEX:
        // Index 0 is accepted in an empty list although no such item exists.
        if (!m.valid(index) && !(index == 0 && m.count() == 0)) return LB_ERR;
        set_top(hwnd, s, index);
        return LB_OKAY;
    case LB_GETITEMDATA: return m.valid(index) ? static_cast<LRESULT>(m.data(index)) : LB_ERR;
    case LB_SETITEMDATA:
        if (!m.valid(index)) return LB_ERR;
        m.set_data(index, static_cast<DWORD>(lp));
        return LB_OKAY;
    case LB_GETITEMHEIGHT: return s.item_height;
    case LB_SETITEMHEIGHT: {
        int h = LOWORD(lp);
        if (h <= 0 || h > 255) return LB_ERR;
        s.item_height = h;
        // Comes before the scroll bar update, because the page is worked out from the client
        // height that the fitting may change.
        fit_integral_height(hwnd, s, false);
        update_scroll_bar(hwnd, s);
        invalidate(hwnd, s);
        return LB_OKAY;
    }
    case LB_GETITEMRECT: {
        if (!m.valid(index) || !lp) return LB_ERR;
        // The rectangle may lie outside the window: item 3 with top 5 and 16-pixel items starts at
        // y = -32.
        int y = (index - m.top()) * s.item_height;
        *reinterpret_cast<RECT*>(lp) = { 0, y, client_rect(hwnd).right, y + s.item_height };
        return LB_OKAY;
    }
    case LB_GETCARETINDEX: return m.caret();
    case LB_SETCARETINDEX:
        if (!m.valid(index)) return LB_ERR;
        // Moves the caret alone; the selection is not asked to change.
        m.set_caret(index);
        if (m.ensure_visible(index, page_size(hwnd, s)) && s.wants_vscroll)
            SetScrollPos(hwnd, SB_VERT, m.top(), s.redraw);
        invalidate(hwnd, s);
        return LB_OKAY;
    case LB_DIR: {
        auto entries = directory_entries(text_arg(), wp);
        // Sorted without regard to case before adding, so the names come in order even in a list
        // without LBS_SORT, where they are added unsorted.
        std::sort(entries.begin(), entries.end(),
                  [](const std::string& a, const std::string& b) { return ansi::compare_nocase(a, b) < 0; });
        bool sorted = (style_of(hwnd) & LBS_SORT) != 0;
        // Stays LB_ERR if no entry matched; otherwise the result is the index the last added entry
        // got.
        int last = LB_ERR;
        for (auto& e : entries) {
            int i = m.add(e, sorted);
            if (i < 0) return LB_ERRSPACE;
            last = i;
        }
        invalidate(hwnd, s);
        update_scroll_bar(hwnd, s);
        return last;
    }
    case LB_SETTABSTOPS:
    case LB_SETCOLUMNWIDTH:
    case LB_SETHORIZONTALEXTENT: return TRUE;
    case LB_GETHORIZONTALEXTENT:
    case LB_GETSELCOUNT:
    case LB_GETSELITEMS:
    case LB_SELITEMRANGE: return LB_ERR;
    default: return DefWindowProc(hwnd, msg, wp, lp);
    }
}

} // namespace

LRESULT CALLBACK list_box_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE) states().create(hwnd);
    auto sp = states().find(hwnd);
    if (!sp) return DefWindowProc(hwnd, msg, wp, lp);
    ListBoxState& s = *sp;
    // These leave a stale bar alone, so 500 LB_ADDSTRING in a row set it once. LB_DIR, and
    // WM_SETREDRAW when switching on, set it themselves.
    bool changes_count = msg == LB_ADDSTRING || msg == LB_INSERTSTRING || msg == LB_DELETESTRING ||
                         msg == LB_RESETCONTENT || msg == LB_DIR || msg == WM_SETREDRAW;
    if (!changes_count) settle_scroll_bar(hwnd, s);
    // A range test on the message numbers: an LB_ message numbered above LB_FINDSTRINGEXACT would
    // not reach list_message.
    if (msg >= LB_ADDSTRING && msg <= LB_FINDSTRINGEXACT) return list_message(hwnd, s, msg, wp, lp);
    switch (msg) {
    case WM_NCDESTROY:
        forget_window_scroll_bars(hwnd);
        states().destroy(hwnd);
        return DefWindowProc(hwnd, msg, wp, lp);
    case WM_CREATE: {
        auto* cs = reinterpret_cast<CREATESTRUCT*>(lp);
        wm::Window* w = wm::window(hwnd);
        // The class name tells a drop-down list from an ordinary one. Its creation parameter is
        // the combo box's window handle itself, not a pointer to data.
        if (w && ansi::equal_nocase(w->cls->name, "ComboLBox") && cs)
            s.combo = static_cast<HWND>(reinterpret_cast<uintptr_t>(cs->lpCreateParams));
        s.wants_vscroll = (style_of(hwnd) & WS_VSCROLL) != 0;
        s.redraw = !(style_of(hwnd) & LBS_NOREDRAW);
        s.item_height = font_height(hwnd, 0);
        update_scroll_bar(hwnd, s);
        return 0;
    }
    case WM_SIZE:
        fit_integral_height(hwnd, s, true);
        // A taller list needs a lower top: with 20 items, a page growing from 6 to 10 moves the
        // last useful top from 14 to 10.
        s.model.set_top(s.model.top(), page_size(hwnd, s));
        update_scroll_bar(hwnd, s);
        invalidate(hwnd, s);
        return 0;
    case WM_SETFONT:
        s.font = static_cast<HFONT>(wp);
        s.item_height = font_height(hwnd, s.font);
        fit_integral_height(hwnd, s, false);
        update_scroll_bar(hwnd, s);
        if (lp) invalidate(hwnd, s);
        return 0;
    case WM_GETFONT: return s.font;
    case WM_SETREDRAW:
        s.redraw = wp != 0;
        if (s.redraw) {
            s.bar_stale = false;
            update_scroll_bar(hwnd, s);
            InvalidateRect(hwnd, nullptr, FALSE);
        }
        return 0;
    case WM_ERASEBKGND: return 1; // painting covers the whole client area
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hwnd, &ps);
        if (hdc) paint(hwnd, hdc, s, ps.rcPaint);
        EndPaint(hwnd, &ps);
        return 0;
    }
    // Without these a dialog would use the arrow keys to move between controls and typed letters
    // as shortcuts.
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_MOUSEACTIVATE:
        // A click must not activate the drop-down list, so that the window holding the combo box
        // stays active.
        if (s.combo) return MA_NOACTIVATE;
        return DefWindowProc(hwnd, msg, wp, lp);
    case WM_SETFOCUS:
        s.focus = true;
        invalidate(hwnd, s);
        notify(hwnd, s, LBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        s.focus = false;
        // Losing the focus ends a drag without LBN_SELCHANGE. The capture is released only if this
        // list still holds it, since another window may have taken it.
        if (s.tracking) {
            s.tracking = false;
            if (GetCapture() == hwnd) ReleaseCapture();
        }
        invalidate(hwnd, s);
        notify(hwnd, s, LBN_KILLFOCUS);
        return 0;
    case WM_ENABLE: invalidate(hwnd, s); return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        if (s.combo) return combo_mouse(hwnd, s, msg, wp, lp);
        if (GetFocus() != hwnd) SetFocus(hwnd);
        // SetFocus sends notifications, and a handler may have destroyed the list.
        if (!IsWindow(hwnd)) return 0;
        s.selection_at_press = s.model.selection();
        s.tracking = true;
        SetCapture(hwnd);
        int i = item_at(s, mouse_point(lp).y);
        if (i >= 0) select(hwnd, s, i);
        if (msg == WM_LBUTTONDBLCLK && i >= 0) notify(hwnd, s, LBN_DBLCLK);
        return 0;
    }
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK: {
        // A click on the scroll bar gives the list (a combo box's list: its combo box) the focus
        // first, as a click on an item does, so that the focus change and its notifications
        // happen before the user scrolls, not at the later click on what was scrolled to.
        HWND owner = s.combo ? s.combo : hwnd;
        // The focus may already be on a child of the combo box, such as its edit field, and is
        // then left there.
        if (GetFocus() != owner && !IsChild(owner, GetFocus())) SetFocus(owner);
        if (!IsWindow(hwnd)) return 0;
        return DefWindowProc(hwnd, msg, wp, lp);
    }
    case WM_MOUSEMOVE:
        if (s.combo) return combo_mouse(hwnd, s, msg, wp, lp);
        if (s.tracking) drag_to(hwnd, s, mouse_point(lp).y);
        return 0;
    case WM_LBUTTONUP:
        if (s.combo) return combo_mouse(hwnd, s, msg, wp, lp);
        if (!s.tracking) return 0;
        s.tracking = false;
        if (GetCapture() == hwnd) ReleaseCapture();
        if (s.model.selection() != s.selection_at_press) notify(hwnd, s, LBN_SELCHANGE);
        return 0;
    case WM_KEYDOWN: {
        auto target = key_target(hwnd, s, wp);
        if (!target) return DefWindowProc(hwnd, msg, wp, lp);
        // Clamping needs a valid range, and an empty list would give 0 to -1.
        if (s.model.count() == 0) return 0;
        select_and_notify(hwnd, s, std::clamp(*target, 0, s.model.count() - 1));
        return 0;
    }
    case WM_CHAR: {
        char c = static_cast<char>(wp);
        // Control characters such as Enter and Backspace are no search letters. The cast to
        // unsigned keeps letters from 0x80 up, which a signed char holds as negative, from being
        // taken for them.
        if (static_cast<unsigned char>(c) < ' ') return DefWindowProc(hwnd, msg, wp, lp);
        int start = s.model.selection() < 0 ? -1 : s.model.caret();
        int i = s.model.find_first_char(start, c);
        if (i >= 0) select_and_notify(hwnd, s, i);
        return 0;
    }
    case WM_VSCROLL: {
        int page = page_size(hwnd, s), top = s.model.top();
        switch (LOWORD(wp)) {
        case SB_LINEUP: set_top(hwnd, s, top - 1); break;
        case SB_LINEDOWN: set_top(hwnd, s, top + 1); break;
        // One less than a page, so an item from the old page stays in view.
        case SB_PAGEUP: set_top(hwnd, s, top - std::max(1, page - 1)); break;
        case SB_PAGEDOWN: set_top(hwnd, s, top + std::max(1, page - 1)); break;
        case SB_THUMBTRACK:
        // The thumb position comes in the low half of lParam and is used directly as the top
        // index.
        case SB_THUMBPOSITION: set_top(hwnd, s, static_cast<SHORT>(LOWORD(lp))); break;
        case SB_TOP: set_top(hwnd, s, 0); break;
        case SB_BOTTOM: set_top(hwnd, s, s.model.count()); break;
        default: break;
        }
        return 0;
    }
    case kListDropped:
        s.button_down = wp != 0;
        s.ignore_next_up = wp != 0;
        return 0;
    default: return DefWindowProc(hwnd, msg, wp, lp);
    }
}

void register_list_box_classes() {
    WNDCLASS wc {};
    // CS_DBLCLKS is what makes Windows send WM_LBUTTONDBLCLK; without it LBN_DBLCLK would not be
    // sent.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = list_box_proc;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.lpszClassName = "ListBox";
    wm::register_system_class(wc);
    // The drop-down class shares the procedure and adds CS_SAVEBITS, which suits a window shown
    // briefly: what it covers can be restored without repainting.
    wc.style = CS_DBLCLKS | CS_SAVEBITS;
    wc.lpszClassName = "ComboLBox";
    wm::register_system_class(wc);
}

} // namespace platform::controls
