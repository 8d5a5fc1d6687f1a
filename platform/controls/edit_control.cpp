/*
 * Runs an edit control: handle turns window messages into changes of the text model, the scrolled
 * view and the screen. Insertions meet in replace, which makes sure of room before it changes the
 * model; deletions go through delete_char, and both end in after_change, which copies the text to
 * the local block, scrolls, notifies the parent and repaints. Layout has an order: character
 * sizes, then the format rectangle, then the wrap width, then scrolling. The parent may destroy
 * the window during a notification, so m_alive has to be looked at before work goes on.
 */
#include "controls/edit_control.h"
#include "controls/scroll_bar.h"
#include "win16.h"
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

namespace platform::controls {

namespace {

constexpr int kMargin = 2;            // pixels between the border and the text
constexpr UINT kMaxBlock = 16u << 20; // the largest local block

// Rounds down where plain division rounds towards zero: with 16-pixel lines, one pixel above the
// text gives -1, not 0. b must be positive.
int floor_div(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// The cast to short brings the sign back: while the mouse is captured, points left of or above the
// window are negative.
short signed_low(LPARAM lp) { return static_cast<short>(LOWORD(lp)); }
short signed_high(LPARAM lp) { return static_cast<short>(HIWORD(lp)); }

// GetKeyState sets the top bit of its short while the key is down, which makes the value negative.
bool key_held(int vk) { return GetKeyState(vk) < 0; }

// A line or character index in wParam, where 0xFFFF (-1) means the caret's line.
int index_argument(WPARAM wp) { return wp == 0xFFFF ? -1 : static_cast<int>(wp); }

// AnsiUpper and AnsiLower accept a single character in place of a pointer and return it the same
// way, so no buffer is needed. ES_UPPERCASE wins if both styles are set.
unsigned char convert_case(unsigned char ch, DWORD style) {
    auto* as_pointer = reinterpret_cast<LPSTR>(static_cast<uintptr_t>(ch));
    if (style & ES_UPPERCASE)
        return static_cast<unsigned char>(reinterpret_cast<uintptr_t>(AnsiUpper(as_pointer)));
    if (style & ES_LOWERCASE)
        return static_cast<unsigned char>(reinterpret_cast<uintptr_t>(AnsiLower(as_pointer)));
    return ch;
}

} // namespace

EditControl::EditControl(HWND hwnd) : m_hwnd(hwnd) {}

// m_alive goes first, for methods still on the stack that look at it when their notification
// returns. The block is freed even if the program supplied it through EM_SETHANDLE, and the zero
// makes reserve_block refuse later edits.
void EditControl::destroyed() {
    m_alive = false;
    forget_window_scroll_bars(m_hwnd);
    if (m_block) LocalFree(m_block);
    m_block = 0;
}

// The result tells whether the control outlived the parent's handler, not whether anyone reacted.
// After false the window must not be touched.
bool EditControl::notify(WORD code) {
    HWND parent = GetParent(m_hwnd);
    if (parent) SendMessage(parent, WM_COMMAND, GetWindowWord(m_hwnd, GWW_ID), MAKELPARAM(m_hwnd, code));
    return m_alive;
}

// Parameters follow the 16-bit packing: a scroll code comes in wParam with its position in the low
// word of lParam, and EM_SETSEL has both ends in lParam.
LRESULT EditControl::handle(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_CREATE: return create(lp);
    case WM_PAINT: paint(); return 0;
    case WM_ERASEBKGND: return 1; // WM_PAINT fills the background with the colour the parent gives
    case WM_SIZE: size_changed(); return 0;
    case WM_SETTEXT: return set_text(reinterpret_cast<const char*>(lp));
    case WM_GETTEXT: return get_text(wp, reinterpret_cast<char*>(lp));
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(m_model.length());
    case WM_SETFONT:
    case EM_SETFONT: set_font(static_cast<HFONT>(wp), LOWORD(lp) != 0); return 0;
    case WM_GETFONT: return m_font;
    case WM_GETDLGCODE: {
        LRESULT code = DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL;
        return multiline() ? code | DLGC_WANTALLKEYS : code;
    }
    case WM_SETFOCUS:
        // Set first, because place_caret does nothing without the focus; the caret must also exist
        // before it is placed and shown.
        m_focused = true;
        CreateCaret(m_hwnd, 0, 1, m_line_height);
        place_caret();
        ShowCaret(m_hwnd);
        // The selection is drawn only with the focus unless ES_NOHIDESEL is set, so its lines
        // change as the focus comes and goes.
        if (!has_style(ES_NOHIDESEL)) invalidate_selection();
        notify(EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        m_focused = false;
        // Another window may have taken the capture since, and it must not lose it here.
        if (m_dragging && GetCapture() == m_hwnd) ReleaseCapture();
        m_dragging = false;
        HideCaret(m_hwnd);
        DestroyCaret();
        if (!has_style(ES_NOHIDESEL)) invalidate_selection();
        notify(EN_KILLFOCUS);
        return 0;
    case WM_ENABLE: InvalidateRect(m_hwnd, nullptr, FALSE); return 0;
    case WM_KEYDOWN: key_down(wp); return 0;
    case WM_CHAR: char_typed(static_cast<unsigned char>(wp)); return 0;
    case WM_LBUTTONDOWN: mouse_down(signed_low(lp), signed_high(lp)); return 0;
    case WM_MOUSEMOVE: mouse_move(signed_low(lp), signed_high(lp)); return 0;
    case WM_LBUTTONUP:
        if (m_dragging) {
            m_dragging = false;
            if (GetCapture() == m_hwnd) ReleaseCapture();
        }
        return 0;
    case WM_LBUTTONDBLCLK: double_click(signed_low(lp), signed_high(lp)); return 0;
    case WM_VSCROLL:
        // The parent hears of the scroll before it happens and may destroy the control in answer.
        if (notify(EN_VSCROLL)) vscroll(wp, signed_low(lp));
        return 0;
    case WM_HSCROLL:
        if (notify(EN_HSCROLL)) hscroll(wp, signed_low(lp));
        return 0;

    case WM_CUT: cut(); return 0;
    case WM_COPY: copy(); return 0;
    case WM_PASTE: paste(); return 0;
    case WM_CLEAR:
        // The read-only test here keeps WM_CLEAR silent; replace would beep.
        if (!read_only() && m_model.has_selection()) replace({}, EditModel::Step::Other, Source::User);
        return 0;
    case WM_UNDO:
    case EM_UNDO: return undo() ? TRUE : FALSE;
    case EM_CANUNDO: return m_model.can_undo() ? TRUE : FALSE;
    case EM_EMPTYUNDOBUFFER: m_model.empty_undo(); return 0;
    case EM_GETMODIFY: return m_model.modified() ? TRUE : FALSE;
    case EM_SETMODIFY: m_model.set_modified(wp != 0); return 0;

    case EM_GETSEL: return MAKELONG(m_model.selection_start(), m_model.selection_end());
    case EM_SETSEL: {
        size_t old_start = m_model.selection_start(), old_end = m_model.selection_end();
        // 0xFFFF (-1) and anything past the end mean the end.
        m_model.set_selection(LOWORD(lp), HIWORD(lp));
        // m_goal_x is the x that vertical moves aim for; -1 makes the next one take it from the
        // caret.
        m_goal_x = -1;
        if (wp == 0) scroll_caret_into_view();
        invalidate_selection_change(old_start, old_end);
        place_caret();
        return TRUE;
    }
    case EM_REPLACESEL: {
        const char* text = reinterpret_cast<const char*>(lp);
        // Source::Program skips the read-only check, so a program can write where the user cannot.
        // A null text deletes the selection.
        replace(text ? std::string_view(text) : std::string_view(), EditModel::Step::Other, Source::Program);
        return 0;
    }
    case EM_LIMITTEXT: m_model.set_limit(wp); return 0;
    // This is the block in use, not a copy. Growing the text can change the handle, so one fetched
    // earlier may no longer be current.
    case EM_GETHANDLE: return m_block;
    case EM_SETHANDLE: set_handle(static_cast<HLOCAL>(wp)); return 0;
    case EM_GETLINECOUNT: return m_model.line_count();
    case EM_LINEINDEX: return m_model.line_index(index_argument(wp));
    case EM_LINELENGTH: return m_model.line_length_at(index_argument(wp));
    case EM_LINEFROMCHAR: return m_model.line_from_char(index_argument(wp));
    case EM_GETLINE: {
        char* buffer = reinterpret_cast<char*>(lp);
        if (!buffer) return 0;
        // The caller leaves the buffer's size in its first two bytes. It is read before copy_line
        // writes there, and memcpy does not mind an odd address.
        WORD size;
        std::memcpy(&size, buffer, sizeof size);
        return static_cast<LRESULT>(m_model.copy_line(static_cast<int>(wp), buffer, size));
    }
    case EM_GETFIRSTVISIBLELINE: return m_first_line;
    case EM_LINESCROLL:
        // The low word scrolls lines, the high word characters.
        if (!multiline()) return FALSE;
        scroll_to(m_first_line + signed_low(lp), m_x_offset + signed_high(lp) * m_average_width);
        place_caret();
        return TRUE;
    case EM_SCROLL: {
        if (!multiline() || wp > SB_PAGEDOWN) return FALSE;
        int before = m_first_line;
        vscroll(wp, 0);
        // The low word holds the lines really scrolled, which is 0 when the view already stood at
        // that end.
        return MAKELONG(static_cast<WORD>(m_first_line - before), TRUE);
    }
    case EM_SETREADONLY:
        // The kept style and the window's own are changed together so that they agree.
        m_style = wp ? (m_style | ES_READONLY) : (m_style & ~ES_READONLY);
        SetWindowLong(m_hwnd, GWL_STYLE, static_cast<LONG>(m_style));
        return TRUE;
    case EM_GETRECT:
        if (auto* rc = reinterpret_cast<RECT*>(lp)) *rc = m_format;
        return 0;
    case EM_SETRECT:
    case EM_SETRECTNP:
        if (auto* rc = reinterpret_cast<const RECT*>(lp)) {
            m_format = *rc;
            // From now on compute_format_rect returns at once, so a new size or font does not
            // overwrite the program's rectangle.
            m_custom_format = true;
            apply_wrap();
            if (msg == EM_SETRECT) InvalidateRect(m_hwnd, nullptr, FALSE);
        }
        return 0;
    case EM_FMTLINES: return wp;
    case EM_SETPASSWORDCHAR:
        m_password_char = static_cast<char>(wp);
        // The widths depend on the mask character, so they are measured again.
        measure();
        InvalidateRect(m_hwnd, nullptr, FALSE);
        return 0;
    default: return DefWindowProc(m_hwnd, msg, wp, lp);
    }
}

// ---- Creation, text, font, size -------------------------------------------------------------

LRESULT EditControl::create(LPARAM lp) {
    const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lp);
    // The style comes before all else: multiline, the rectangle and the wrapping depend on it.
    m_style = static_cast<DWORD>(GetWindowLong(m_hwnd, GWL_STYLE));
    if (has_style(ES_PASSWORD) && !multiline()) m_password_char = '*';
    m_model.set_multiline(multiline());
    // LHND zeroes the block, so it already reads as an empty string. Without a block, the -1 makes
    // the creation of the window fail.
    m_block = LocalAlloc(LHND, 256);
    if (!m_block) return -1;
    measure();
    compute_format_rect();
    apply_wrap();
    const char* text = cs && cs->lpszName ? cs->lpszName : "";
    if (!set_text(text)) return -1;
    return 0;
}

LRESULT EditControl::set_text(const char* text) {
    std::string_view t = text ? std::string_view(text) : std::string_view();
    // Longer text is cut off without a notification. Room for the text and its NUL is then secured
    // before the model changes, so a failure leaves the old text in place.
    t = t.substr(0, EditModel::max_text);
    if (!reserve_block(t.size() + 1)) {
        notify(EN_ERRSPACE);
        return FALSE;
    }
    // Loading a text is no change of the user's: no EN_UPDATE or EN_CHANGE, and not modified.
    m_model.set_text(t);
    sync_block();
    m_first_line = 0;
    m_x_offset = 0;
    m_goal_x = -1;
    update_scroll_bars();
    InvalidateRect(m_hwnd, nullptr, FALSE);
    place_caret();
    return TRUE;
}

LRESULT EditControl::get_text(WPARAM size, char* buffer) const {
    if (!buffer || size == 0) return 0;
    // size counts the NUL: "hello" with size 4 copies "hel" and returns 3.
    size_t n = std::min<size_t>(m_model.length(), size - 1u);
    std::memcpy(buffer, m_model.text().data(), n);
    buffer[n] = 0;
    return static_cast<LRESULT>(n);
}

// Takes over the program's block: the old one is freed here, unless it is the same handle, and the
// new one in destroyed or at the next exchange.
void EditControl::set_handle(HLOCAL block) {
    if (!block) return;
    const char* p = static_cast<const char*>(LocalLock(block));
    if (!p) return;
    size_t size = LocalSize(block);
    // The text ends at the first NUL, or at the block's size if it has none. It is copied out
    // because set_text may move the block and writes into it.
    const void* nul = std::memchr(p, 0, size);
    std::string text(p, nul ? static_cast<size_t>(static_cast<const char*>(nul) - p) : size);
    LocalUnlock(block);
    if (block != m_block && m_block) LocalFree(m_block);
    m_block = block;
    if (!set_text(text.c_str())) sync_block();
}

void EditControl::set_font(HFONT font, bool redraw) {
    m_font = font;
    measure();
    compute_format_rect();
    apply_wrap();
    // The caret is as tall as a line, so a new font needs a new one. CreateCaret makes it hidden,
    // hence ShowCaret.
    if (m_focused) {
        CreateCaret(m_hwnd, 0, 1, m_line_height);
        ShowCaret(m_hwnd);
    }
    // Taller lines mean fewer in view and a rewrap can change their number, so the old first line
    // may lie past the new limit.
    m_first_line = std::min(m_first_line, max_first_line());
    scroll_caret_into_view();
    update_scroll_bars();
    place_caret();
    // The text changes shape either way; redraw only says whether to paint before returning.
    InvalidateRect(m_hwnd, nullptr, FALSE);
    if (redraw) UpdateWindow(m_hwnd);
}

// Unlike set_font, a resize does not go after the caret: the view stays where it was as far as the
// new limits allow.
void EditControl::size_changed() {
    compute_format_rect();
    apply_wrap();
    m_first_line = std::min(m_first_line, max_first_line());
    m_x_offset = std::min(m_x_offset, max_x_offset());
    update_scroll_bars();
    InvalidateRect(m_hwnd, nullptr, FALSE);
    place_caret();
}

// Measures the 256 byte values once, so that layout, hit tests and drawing can add up widths
// without a DC. If no DC is to be had, the old sizes stay.
void EditControl::measure() {
    HDC hdc = GetDC(m_hwnd);
    if (!hdc) return;
    HGDIOBJ old = SelectObject(hdc, m_font ? m_font : GetStockObject(SYSTEM_FONT));
    TEXTMETRIC tm {};
    if (GetTextMetrics(hdc, &tm)) {
        // At least 1, because the line height is a divisor in visible_lines and
        // position_from_point, and the tab width is made from the average.
        m_line_height = std::max(1, tm.tmHeight);
        m_average_width = std::max(1, tm.tmAveCharWidth);
    }
    CharWidths widths;
    for (int c = 0; c < 256; ++c) {
        char ch = static_cast<char>(c);
        widths.width[static_cast<size_t>(c)] = LOWORD(GetTextExtent(hdc, &ch, 1));
    }
    // With a mask character every entry gets its width, so caret and mouse positions fit the
    // characters that are drawn.
    if (m_password_char) widths.width.fill(LOWORD(GetTextExtent(hdc, &m_password_char, 1)));
    widths.tab = 8 * m_average_width;
    if (old) SelectObject(hdc, old);
    ReleaseDC(m_hwnd, hdc);
    m_model.set_widths(widths);
}

void EditControl::compute_format_rect() {
    if (m_custom_format) return;
    RECT rc;
    GetClientRect(m_hwnd, &rc);
    rc.left += kMargin;
    rc.right -= kMargin;
    if (!multiline()) {
        // One line, in the middle of the window's height.
        int spare = (rc.bottom - rc.top) - m_line_height;
        // A space 24 pixels high with 16-pixel lines leaves 4 above the text. If the line is
        // taller than the space, it starts at the top and is cut off below.
        rc.top += std::max(0, spare / 2);
        rc.bottom = rc.top + m_line_height;
    }
    // In a window narrower than the two margins the edges would cross; the rectangle becomes empty
    // instead.
    if (rc.right < rc.left) rc.right = rc.left;
    if (rc.bottom < rc.top) rc.bottom = rc.top;
    m_format = rc;
}

// Lines wrap only in a multi-line control that has neither ES_AUTOHSCROLL nor WS_HSCROLL. A width
// of 0 stands for no wrapping, which the scrolling code tests for, so a real width is kept at 1 or
// more.
void EditControl::apply_wrap() {
    bool wrap = multiline() && !has_style(ES_AUTOHSCROLL) && !has_style(WS_HSCROLL);
    m_model.set_wrap_width(wrap ? std::max(1, static_cast<int>(m_format.right - m_format.left)) : 0);
    if (wrap) m_x_offset = 0;
}

// ---- The text block ---------------------------------------------------------------------------

bool EditControl::reserve_block(size_t bytes) {
    // Makes the block hold at least the given bytes and never shrinks it. On failure m_block still
    // holds the old block and its text. Going from 256 to 257 bytes asks for 384, half as much
    // again.
    if (!m_block) return false;
    size_t have = LocalSize(m_block);
    if (have >= bytes) return true;
    if (bytes > kMaxBlock) return false;
    // Grow by half again so typing does not reallocate on every character.
    size_t want = std::min<size_t>(std::max(bytes, have + have / 2), kMaxBlock);
    HLOCAL h = LocalReAlloc(m_block, static_cast<UINT>(want), LMEM_MOVEABLE);
    // The spare room is a convenience: if memory does not stretch to it, the exact size is tried.
    if (!h && want > bytes) h = LocalReAlloc(m_block, static_cast<UINT>(bytes), LMEM_MOVEABLE);
    if (!h) return false;
    // The block may have a new handle after growing.
    m_block = h;
    return true;
}

// The program may lock the block and read it at any moment it gets control: it always holds
// the text and its NUL.
void EditControl::sync_block() {
    // The size is not checked here: the block must already have room for the text and one byte
    // more.
    char* p = static_cast<char*>(LocalLock(m_block));
    if (!p) return;
    const std::string& text = m_model.text();
    std::memcpy(p, text.data(), text.size());
    p[text.size()] = 0;
    LocalUnlock(m_block);
}

// ---- Editing ----------------------------------------------------------------------------------

bool EditControl::refuse_user_edit() {
    // True means the edit is refused and the user has heard the beep.
    if (!read_only()) return false;
    MessageBeep(0);
    return true;
}

// The way in for typed, pasted and cleared text and for EM_REPLACESEL. The result says only
// whether the control is alive: a refused or failed edit gives true as long as it is.
bool EditControl::replace(std::string_view text, EditModel::Step step, Source source) {
    if (source == Source::User && refuse_user_edit()) return true;
    // The limit and the memory are settled before the model changes, so after EN_MAXTEXT or
    // EN_ERRSPACE the model and the block still agree.
    if (!m_model.fits(text)) return notify(EN_MAXTEXT);
    size_t selected = m_model.selection_end() - m_model.selection_start();
    // Replacing 4 of 10 characters with 6 gives 10 - 4 + 6 = 12, so 13 bytes with the NUL.
    size_t new_length = m_model.length() - selected + text.size();
    if (!reserve_block(new_length + 1)) return notify(EN_ERRSPACE);
    // A rewrap may pull the change's first word up onto the line before.
    int first_changed = std::max(0, m_model.line_of(m_model.selection_start()) - 1);
    if (m_model.replace_selection(text, step) != EditModel::Outcome::Done) return true;
    return after_change(first_changed);
}

bool EditControl::delete_char(bool forward) {
    if (refuse_user_edit()) return true;
    // The line before is included because Backspace at the start of a line joins the two. No room
    // is reserved, since a deletion does not lengthen the text.
    int first_changed = std::max(0, m_model.line_of(m_model.selection_start()) - 1);
    auto outcome = forward ? m_model.delete_forward() : m_model.delete_back();
    if (outcome != EditModel::Outcome::Done) return true;
    return after_change(first_changed);
}

bool EditControl::undo() {
    if (!m_model.can_undo()) return false;
    // Undo only ever restores a length the text had, but the block may since have been swapped
    // for a smaller one (EM_SETHANDLE).
    if (!m_model.undo()) return false;
    // The length is known only after the model has gone back, so room is asked for afterwards
    // here, not before.
    if (!reserve_block(m_model.length() + 1)) {
        m_model.undo(); // put it back as it was: the block still holds that text
        notify(EN_ERRSPACE);
        return false;
    }
    after_change(0);
    return true;
}

// The block, the view and the parent learn of a change: EN_UPDATE before the screen shows it,
// EN_CHANGE after.
bool EditControl::after_change(int first_changed_line) {
    // The block comes first: the parent may read it through EM_GETHANDLE as soon as EN_UPDATE
    // arrives.
    sync_block();
    m_goal_x = -1;
    int first_before = m_first_line, x_before = m_x_offset;
    // Deleted lines may leave the view starting past the new end.
    m_first_line = std::min(m_first_line, max_first_line());
    scroll_caret_into_view();
    update_scroll_bars();
    if (!notify(EN_UPDATE)) return false;
    // In a scrolled view every line has moved, so all of it is repainted. Otherwise painting
    // starts at the changed line and aims well past the last one, to wipe lines that are gone;
    // invalidate_lines cuts the range to the view.
    if (m_first_line != first_before || m_x_offset != x_before)
        InvalidateRect(m_hwnd, nullptr, FALSE);
    else
        invalidate_lines(first_changed_line, m_model.line_count() + visible_lines());
    place_caret();
    return notify(EN_CHANGE);
}

void EditControl::copy() {
    // Text shown with a mask character is not put on the clipboard.
    if (!m_model.has_selection() || m_password_char) return;
    std::string_view text = m_model.selected_text();
    if (!OpenClipboard(m_hwnd)) return;
    // Drops the old formats and makes this window the owner, which has to happen before
    // SetClipboardData.
    EmptyClipboard();
    if (HGLOBAL h = GlobalAlloc(GHND, static_cast<DWORD>(text.size() + 1))) {
        if (char* p = static_cast<char*>(GlobalLock(h))) {
            std::memcpy(p, text.data(), text.size());
            p[text.size()] = 0;
            GlobalUnlock(h);
            // The clipboard owns the memory from here on, so only a block that could not be locked
            // is freed.
            SetClipboardData(CF_TEXT, h);
        } else {
            GlobalFree(h);
        }
    }
    CloseClipboard();
}

bool EditControl::cut() {
    // Tested before copying: a read-only control would otherwise fill the clipboard and then beep
    // in replace.
    if (read_only() || !m_model.has_selection() || m_password_char) return true;
    copy();
    return replace({}, EditModel::Step::Other, Source::User);
}

bool EditControl::paste() {
    if (read_only()) return true;
    if (!OpenClipboard(m_hwnd)) return true;
    std::string text;
    if (HGLOBAL h = GetClipboardData(CF_TEXT)) {
        if (const char* p = static_cast<const char*>(GlobalLock(h))) {
            size_t size = GlobalSize(h);
            const void* nul = std::memchr(p, 0, size);
            // GlobalSize can be larger than the text, so the first NUL ends it; without one the
            // whole block counts.
            text.assign(p, nul ? static_cast<size_t>(static_cast<const char*>(nul) - p) : size);
            GlobalUnlock(h);
        }
    }
    // Closed before replace runs, because its notifications reach the parent, which may want the
    // clipboard itself.
    CloseClipboard();
    // A single line takes the clipboard's first line.
    if (!multiline()) text.erase(std::min(text.find_first_of("\r\n"), text.size()));
    // replace does not convert case, so it is done here, as char_typed does for a key.
    if (has_style(ES_UPPERCASE | ES_LOWERCASE))
        for (char& c : text)
            c = static_cast<char>(convert_case(static_cast<unsigned char>(c), m_style));
    // An empty text would make replace delete the selection.
    if (text.empty()) return true;
    return replace(text, EditModel::Step::Other, Source::User);
}

// ---- Keyboard and mouse -----------------------------------------------------------------------

void EditControl::move_caret(size_t pos, bool extend) {
    size_t old_start = m_model.selection_start(), old_end = m_model.selection_end();
    // Extending keeps the anchor and moves the other end; otherwise both ends meet at pos and the
    // selection is gone.
    m_model.set_selection(extend ? m_model.anchor() : pos, pos);
    // Scrolling precedes the invalidation, which works out pixels from the new m_first_line.
    scroll_caret_into_view();
    invalidate_selection_change(old_start, old_end);
    place_caret();
}

// Sideways keys set caret and vertical ones set lines; both are applied after the switch. Editing
// keys return from their case. The result is false once a notification has destroyed the control.
bool EditControl::key_down(WPARAM vk) {
    bool shift = key_held(VK_SHIFT), ctrl = key_held(VK_CONTROL);
    const EditModel& m = m_model;
    size_t caret = m.caret();
    bool vertical = false;
    int lines = 0;
    switch (vk) {
    case VK_LEFT:
        // Without Shift, an arrow key first collapses the selection to its own side and goes no
        // further.
        if (!shift && m.has_selection()) return move_caret(m.selection_start(), false), true;
        caret = ctrl ? m.word_left(caret) : m.previous_position(caret);
        break;
    case VK_RIGHT:
        if (!shift && m.has_selection()) return move_caret(m.selection_end(), false), true;
        caret = ctrl ? m.word_right(caret) : m.next_position(caret);
        break;
    case VK_UP:
    case VK_DOWN:
        if (!multiline()) {
            caret = vk == VK_UP ? m.previous_position(caret) : m.next_position(caret);
            break;
        }
        vertical = true;
        lines = vk == VK_UP ? -1 : 1;
        break;
    case VK_PRIOR:
    case VK_NEXT:
        if (!multiline()) return true;
        vertical = true;
        lines = (vk == VK_PRIOR ? -1 : 1) * visible_lines();
        // The view pages along with the caret, which so keeps its row. Near either end the view
        // stops at its limit while the caret still moves.
        scroll_to(m_first_line + lines, m_x_offset);
        break;
    case VK_HOME: caret = ctrl ? 0 : m.line_home(caret); break;
    case VK_END: caret = ctrl ? m.length() : m.line_end(caret); break;
    case VK_DELETE:
        if (shift) return cut();
        return delete_char(true);
    case VK_INSERT:
        if (shift) return paste();
        if (ctrl) copy();
        return true;
    default: return true;
    }
    if (vertical) {
        if (m_goal_x < 0) m_goal_x = m.x_of(caret);
        int goal = m_goal_x;
        // Past the first or last line the caret stays on that line, so Page Down near the end
        // lands on the last one.
        int line = std::clamp(m.line_of(caret) + lines, 0, m.line_count() - 1);
        move_caret(m.position_at(line, goal), shift);
        m_goal_x = goal;
        return true;
    }
    m_goal_x = -1;
    move_caret(caret, shift);
    return true;
}

bool EditControl::char_typed(unsigned char ch) {
    using Step = EditModel::Step;
    switch (ch) {
    case 3: copy(); return true; // Ctrl+C
    case 22: return paste();     // Ctrl+V
    case 24: return cut();       // Ctrl+X
    case 26:                     // Ctrl+Z
        // undo does not test for read-only, so the key does. Its result tells whether something
        // was undone, so m_alive is returned instead.
        if (!refuse_user_edit()) undo();
        return m_alive;
    case 8: return delete_char(false);
    case '\r':
    case '\n':
        if (!multiline()) return true;
        // Enter goes into the text as the pair "\r\n", whichever of the two characters arrived.
        return replace("\r\n", Step::Typing, Source::User);
    case '\t':
        if (!multiline()) return true;
        return replace("\t", Step::Typing, Source::User);
    default: break;
    }
    // Other control characters are dropped, and so is 0x7F, which Ctrl+Backspace sends.
    if (ch < 0x20 || ch == 0x7F) return true;
    char c = static_cast<char>(convert_case(ch, m_style));
    return replace(std::string_view(&c, 1), Step::Typing, Source::User);
}

size_t EditControl::position_from_point(int x, int y, bool nearest) const {
    int line = 0;
    if (multiline()) line = m_first_line + floor_div(y - m_format.top, m_line_height);
    line = std::clamp(line, 0, m_model.line_count() - 1);
    // Adding m_x_offset turns a window position into one measured from the start of the line.
    return m_model.position_at(line, x - m_format.left + m_x_offset, nearest);
}

bool EditControl::mouse_down(int x, int y) {
    if (!m_focused) {
        SetFocus(m_hwnd);
        // SetFocus delivers WM_SETFOCUS before it returns, and the parent may destroy the control
        // on EN_SETFOCUS.
        if (!m_alive) return false;
    }
    m_goal_x = -1;
    move_caret(position_from_point(x, y, true), key_held(VK_SHIFT));
    m_dragging = true;
    // The capture keeps mouse moves coming from outside the window, so a drag can go on selecting
    // and scrolling there.
    SetCapture(m_hwnd);
    return true;
}

void EditControl::mouse_move(int x, int y) {
    // The capture can be lost without a button-up arriving here; later moves are then no drag.
    if (!m_dragging || GetCapture() != m_hwnd) return;
    size_t pos = position_from_point(x, y, true);
    if (pos == m_model.caret()) return;
    move_caret(pos, true);
}

// m_dragging is left alone, so moving the mouse after a double click does not alter the selected
// word.
void EditControl::double_click(int x, int y) {
    auto [start, end] = m_model.word_at(position_from_point(x, y, false));
    size_t old_start = m_model.selection_start(), old_end = m_model.selection_end();
    m_model.set_selection(start, end);
    m_goal_x = -1;
    scroll_caret_into_view();
    invalidate_selection_change(old_start, old_end);
    place_caret();
}

// ---- Scrolling --------------------------------------------------------------------------------

int EditControl::visible_lines() const {
    if (!multiline()) return 1;
    // Only whole lines count: 100 pixels with 16-pixel lines give 6, and paint adds the part of a
    // seventh. The minimum of 1 keeps paging moving in a very low window.
    return std::max(1, static_cast<int>(m_format.bottom - m_format.top) / m_line_height);
}

int EditControl::max_first_line() const {
    if (!multiline()) return 0;
    return std::max(0, m_model.line_count() - visible_lines());
}

int EditControl::max_x_offset() const {
    if (m_model.wrap_width() > 0) return 0;
    int width = m_format.right - m_format.left;
    // The caret may sit right of the widest line's last character.
    return std::max(0, m_model.widest_line() + 1 - width);
}

void EditControl::scroll_to(int first_line, int x_offset) {
    first_line = std::clamp(first_line, 0, max_first_line());
    // An offset already beyond the text's width is allowed to stay, so a vertical scroll does not
    // shift the view sideways.
    x_offset = std::clamp(x_offset, 0, std::max(max_x_offset(), m_x_offset));
    if (first_line == m_first_line && x_offset == m_x_offset) return;
    move_view(first_line, x_offset);
    update_scroll_bars();
    place_caret();
}

// Changes the view and shifts its pixels, nothing more: limits, scroll bars and the caret are the
// callers' business.
void EditControl::move_view(int first_line, int x_offset) {
    int dy = (m_first_line - first_line) * m_line_height, dx = m_x_offset - x_offset;
    m_first_line = first_line;
    m_x_offset = x_offset;
    RECT rc { m_format.left, m_format.top, m_format.right, m_format.bottom };
    // The text moves on the screen as it is; only the lines it uncovers are drawn. A move of a
    // whole view or more draws it all.
    if (std::abs(dy) >= rc.bottom - rc.top || std::abs(dx) >= rc.right - rc.left)
        InvalidateRect(m_hwnd, nullptr, FALSE);
    else
        ScrollWindowEx(m_hwnd, dx, dy, &rc, &rc, 0, nullptr, SW_INVALIDATE);
}

void EditControl::scroll_caret_into_view() {
    size_t caret = m_model.caret();
    int first = m_first_line;
    if (multiline()) {
        int line = m_model.line_of(caret);
        int visible = visible_lines();
        if (line < first)
            first = line;
        else if (line >= first + visible)
            first = line - visible + 1;
    }
    int x_offset = m_x_offset;
    int width = m_format.right - m_format.left;
    if (m_model.wrap_width() == 0 && width > 0) {
        // With a width of 90, offset 0 and the caret at x 100 at the end of the widest line, the
        // jump would lead to 40, but the limit is 100 + 1 - 90 = 11, where the caret just fits.
        int x = m_model.x_of(caret);
        // Jump by a third of the width, as a typist expects, not a character at a time, but not
        // past the end of the widest line.
        if (x < x_offset)
            x_offset = std::max(0, x - width / 3);
        else if (x >= x_offset + width)
            x_offset = std::min(x - width + width / 3, std::max(max_x_offset(), x - width + 1));
    }
    first = std::max(0, first);
    x_offset = std::max(0, x_offset);
    if (first == m_first_line && x_offset == m_x_offset) return;
    move_view(first, x_offset);
    update_scroll_bars();
}

void EditControl::vscroll(int code, int pos) {
    if (!multiline()) return;
    // The new line may run past either end; scroll_to clamps it.
    int first = m_first_line;
    switch (code) {
    case SB_LINEUP: --first; break;
    case SB_LINEDOWN: ++first; break;
    case SB_PAGEUP: first -= visible_lines(); break;
    case SB_PAGEDOWN: first += visible_lines(); break;
    case SB_TOP: first = 0; break;
    case SB_BOTTOM: first = max_first_line(); break;
    case SB_THUMBTRACK:
    // The bar's range is set in lines, so its position is a line index.
    case SB_THUMBPOSITION: first = pos; break;
    default: return;
    }
    scroll_to(first, m_x_offset);
}

void EditControl::hscroll(int code, int pos) {
    int x = m_x_offset;
    int width = std::max(1, static_cast<int>(m_format.right - m_format.left));
    switch (code) {
    case SB_LINELEFT: x -= m_average_width; break;
    case SB_LINERIGHT: x += m_average_width; break;
    case SB_PAGELEFT: x -= width; break;
    case SB_PAGERIGHT: x += width; break;
    case SB_LEFT: x = 0; break;
    case SB_RIGHT: x = max_x_offset(); break;
    case SB_THUMBTRACK:
    // The horizontal range is in pixels, as m_x_offset is.
    case SB_THUMBPOSITION: x = pos; break;
    default: return;
    }
    // scroll_to would accept the present offset even beyond the text; this cap brings the view
    // back within max_x_offset.
    scroll_to(m_first_line, std::min(x, max_x_offset()));
}

void EditControl::update_scroll_bars() {
    // Should a bar still come or go, the window resizes, which comes back here.
    if (m_updating_bars) return;
    m_updating_bars = true;
    // The bars stay, without a thumb, while there is nothing to scroll: the text does not
    // reflow as they come and go.
    if (has_style(WS_VSCROLL)) {
        // The range goes before the position, since a scroll bar holds its position within its
        // range.
        set_window_scroll_range(m_hwnd, SB_VERT, 0, max_first_line(), false, true);
        SetScrollPos(m_hwnd, SB_VERT, m_first_line, TRUE);
    }
    if (has_style(WS_HSCROLL)) {
        set_window_scroll_range(m_hwnd, SB_HORZ, 0, max_x_offset(), false, true);
        SetScrollPos(m_hwnd, SB_HORZ, m_x_offset, TRUE);
    }
    m_updating_bars = false;
}

// ---- Showing ----------------------------------------------------------------------------------

void EditControl::place_caret() {
    // Without the focus there is no caret to move: WM_KILLFOCUS destroyed it.
    if (!m_focused) return;
    size_t caret = m_model.caret();
    int line = m_model.line_of(caret);
    int x = m_format.left - m_x_offset + m_model.x_of(caret);
    int y = m_format.top + (line - m_first_line) * m_line_height;
    // The extra line is the partly visible one at the bottom; the extra pixel on the left admits a
    // caret right at the edge.
    bool shown = line >= m_first_line && line < m_first_line + visible_lines() + 1 &&
                 x >= m_format.left - 1 && x <= m_format.right;
    if (!shown) x = y = -0x4000; // parked outside the window while its line is scrolled away
    SetCaretPos(x, y);
}

// Both lines are included. The range is cut to the view and the partly visible line below it;
// nothing is repainted if it lies outside.
void EditControl::invalidate_lines(int from, int to) {
    from = std::max(from, m_first_line);
    to = std::min(to, m_first_line + visible_lines());
    if (to < from) return;
    RECT client;
    GetClientRect(m_hwnd, &client);
    RECT rc { client.left, m_format.top + (from - m_first_line) * m_line_height, client.right,
              m_format.top + (to - m_first_line + 1) * m_line_height };
    // The strip below the last full line belongs to the last line.
    if (to >= m_first_line + visible_lines() - 1) rc.bottom = client.bottom;
    // No erasing is asked for, because paint fills the background itself.
    InvalidateRect(m_hwnd, &rc, FALSE);
}

void EditControl::invalidate_selection() {
    if (m_model.has_selection())
        invalidate_lines(m_model.line_of(m_model.selection_start()),
                         m_model.line_of(m_model.selection_end()));
}

void EditControl::invalidate_selection_change(size_t old_start, size_t old_end) {
    size_t new_start = m_model.selection_start(), new_end = m_model.selection_end();
    if (old_start == new_start && old_end == new_end) return;
    // Only the lines where the highlighted range grew or shrank change.
    auto span = [this](size_t a, size_t b) {
        if (a > b) std::swap(a, b);
        invalidate_lines(m_model.line_of(a), m_model.line_of(b));
    };
    // Growing a selection from 3..8 to 3..12 repaints the lines from 8 to 12 and, for the unmoved
    // start, just the line that holds 3.
    span(old_start, new_start);
    span(old_end, new_end);
}

void EditControl::paint() {
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(m_hwnd, &ps);
    if (!hdc) return;
    HGDIOBJ old_font = SelectObject(hdc, m_font ? m_font : GetStockObject(SYSTEM_FONT));
    HWND parent = GetParent(m_hwnd);
    LPARAM which = MAKELPARAM(m_hwnd, CTLCOLOR_EDIT);
    auto brush = static_cast<HBRUSH>(parent ? SendMessage(parent, WM_CTLCOLOR, hdc, which)
                                            : DefWindowProc(m_hwnd, WM_CTLCOLOR, hdc, which));
    // The parent's handler may have destroyed the control. BeginPaint still needs its EndPaint,
    // but the text is not drawn.
    if (!m_alive) {
        EndPaint(m_hwnd, &ps);
        return;
    }
    if (!brush) brush = static_cast<HBRUSH>(COLOR_WINDOW + 1);
    FillRect(hdc, &ps.rcPaint, brush);
    // Read after WM_CTLCOLOR, so the parent's text colour counts, and passed on because draw_line
    // changes the colour in the DC.
    COLORREF text_color = IsWindowEnabled(m_hwnd) ? GetTextColor(hdc) : GetSysColor(COLOR_GRAYTEXT);
    // Text must not paint its own background over the parent's brush or the highlight.
    SetBkMode(hdc, TRANSPARENT);
    // Set after the fill: the background covers the margins too, while text keeps to the format
    // rectangle.
    IntersectClipRect(hdc, m_format.left, m_format.top, m_format.right, m_format.bottom);
    bool show_selection = m_focused || has_style(ES_NOHIDESEL);
    // One line more than the whole ones, for the part showing at the bottom.
    int last = std::min(m_model.line_count() - 1, m_first_line + visible_lines());
    for (int i = m_first_line; i <= last; ++i) {
        int y = m_format.top + (i - m_first_line) * m_line_height;
        if (y >= ps.rcPaint.bottom || y + m_line_height <= ps.rcPaint.top) continue;
        draw_line(hdc, i, y, show_selection, text_color);
    }
    if (old_font) SelectObject(hdc, old_font);
    EndPaint(m_hwnd, &ps);
}

// Draws the line as runs, each wholly selected or wholly not, with tabs handled singly. x grows by
// the widths given to the model, which keeps the drawn text in step with the caret and the mouse.
void EditControl::draw_line(HDC hdc, int index, int y, bool show_selection, COLORREF text_color) {
    const EditModel::Line& line = m_model.line(index);
    const std::string& text = m_model.text();
    const CharWidths& widths = m_model.widths();
    size_t sel_start = m_model.selection_start(), sel_end = m_model.selection_end();
    // An empty range makes selected false for every character.
    if (!show_selection) sel_start = sel_end = 0;
    auto selected = [&](size_t i) { return i >= sel_start && i < sel_end; };
    int x0 = m_format.left - m_x_offset;
    int x = 0;
    size_t end = line.start + line.length;
    std::string stars;
    for (size_t i = line.start; i < end;) {
        bool sel = selected(i);
        if (text[i] == '\t') {
            // Tab stops count from the start of the line, not of the window: with stops every 64
            // pixels and x at 70, the tab is 64 - 6 = 58 wide and ends at 128.
            int w = widths.tab - x % std::max(1, widths.tab);
            if (sel) {
                RECT rc { x0 + x, y, x0 + x + w, y + m_line_height };
                FillRect(hdc, &rc, static_cast<HBRUSH>(COLOR_HIGHLIGHT + 1));
            }
            x += w;
            ++i;
            continue;
        }
        size_t j = i;
        int run = 0;
        while (j < end && text[j] != '\t' && selected(j) == sel)
            run += widths.width[static_cast<unsigned char>(text[j++])];
        // Runs wholly outside the window are only counted.
        if (x0 + x < m_format.right && x0 + x + run > m_format.left) {
            if (sel) {
                RECT rc { x0 + x, y, x0 + x + run, y + m_line_height };
                FillRect(hdc, &rc, static_cast<HBRUSH>(COLOR_HIGHLIGHT + 1));
                SetTextColor(hdc, GetSysColor(COLOR_HIGHLIGHTTEXT));
            } else {
                SetTextColor(hdc, text_color);
            }
            const char* chars = text.data() + i;
            if (m_password_char) {
                // One mask character stands for each byte of the run, so the number drawn matches
                // the width counted.
                stars.assign(j - i, m_password_char);
                chars = stars.data();
            }
            TextOut(hdc, x0 + x, y, chars, static_cast<int>(j - i));
        }
        x += run;
        i = j;
    }
}

} // namespace platform::controls
