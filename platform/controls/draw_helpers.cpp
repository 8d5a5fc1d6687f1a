/*
 * Builds the looks of the standard controls from solid rectangles and carries their questions and
 * notifications to the parent. Frames, faces, arrows and masks come down to fill, which ends in
 * one FillRect; right and bottom edges are excluded. System colours travel as index plus one in a
 * brush handle, so no brush is created or has to be deleted here. The calls to the parent use
 * SendMessage, so its code runs before they return.
 */
#include "controls/draw_helpers.h"
#include "controls/font_scope.h"
#include <algorithm>
#include <cstring>

namespace platform::controls {

Rect client_rect(HWND hwnd) {
    RECT rc;
    GetClientRect(hwnd, &rc);
    return to_rect(rc);
}

// FillRect takes a system colour as its index plus one; the added one keeps index 0 apart from a
// null handle.
void fill(HDC hdc, const Rect& r, int sys_color) { fill(hdc, r, static_cast<HBRUSH>(sys_color + 1)); }

void fill(HDC hdc, const Rect& r, HBRUSH brush) {
    if (r.empty()) return;
    RECT rc = to_RECT(r);
    FillRect(hdc, &rc, brush);
}

void frame(HDC hdc, const Rect& r, int sys_color) {
    if (r.empty()) return;
    fill(hdc, { r.left, r.top, r.right, r.top + 1 }, sys_color);
    fill(hdc, { r.left, r.bottom - 1, r.right, r.bottom }, sys_color);
    fill(hdc, { r.left, r.top, r.left + 1, r.bottom }, sys_color);
    fill(hdc, { r.right - 1, r.top, r.right, r.bottom }, sys_color);
}

void draw_raised(HDC hdc, const Rect& r, int depth) {
    fill(hdc, r, COLOR_BTNFACE);
    // Each pass draws a ring one pixel further in. The highlight stops a pixel short, which leaves
    // the top-right and bottom-left corners to the shadow.
    for (int i = 0; i < depth; ++i) {
        Rect in { r.left + i, r.top + i, r.right - i, r.bottom - i };
        if (in.empty()) break;
        fill(hdc, { in.left, in.top, in.right - 1, in.top + 1 }, COLOR_BTNHIGHLIGHT);
        fill(hdc, { in.left, in.top, in.left + 1, in.bottom - 1 }, COLOR_BTNHIGHLIGHT);
        fill(hdc, { in.left, in.bottom - 1, in.right, in.bottom }, COLOR_BTNSHADOW);
        fill(hdc, { in.right - 1, in.top, in.right, in.bottom }, COLOR_BTNSHADOW);
    }
}

void draw_pressed(HDC hdc, const Rect& r) {
    fill(hdc, r, COLOR_BTNFACE);
    fill(hdc, { r.left, r.top, r.right, r.top + 1 }, COLOR_BTNSHADOW);
    fill(hdc, { r.left, r.top, r.left + 1, r.bottom }, COLOR_BTNSHADOW);
}

// A 16 by 16 box with a stem gives half 3, a head of 4 rows and a stem of 3, 7 in all, starting 4
// pixels in. From the tip the rows are 1, 3, 5 and 7 pixels wide, then 3 for the stem.
void draw_arrow(HDC hdc, const Rect& box, ArrowDirection dir, bool stem, int sys_color) {
    int across = (dir == ArrowDirection::Up || dir == ArrowDirection::Down) ? box.width() : box.height();
    int along = (dir == ArrowDirection::Up || dir == ArrowDirection::Down) ? box.height() : box.width();
    // The head's half width: 3 in a 16-pixel box, smaller in tiny ones.
    int half = std::max(1, std::min(across, along) / 5);
    int head = half + 1;
    int stem_len = stem ? std::max(1, half) : 0;
    int total = head + stem_len;
    int c_across = (dir == ArrowDirection::Up || dir == ArrowDirection::Down)
                       ? box.left + (box.width() - 1) / 2
                       : box.top + (box.height() - 1) / 2;
    int start = ((dir == ArrowDirection::Up || dir == ArrowDirection::Down) ? box.top : box.left) +
                (along - total) / 2;
    int stem_half = std::max(0, half / 2);
    for (int i = 0; i < total; ++i) {
        // i counts from the tip.
        int w = i < head ? i : stem_half;
        int pos =
            (dir == ArrowDirection::Up || dir == ArrowDirection::Left) ? start + i : start + total - 1 - i;
        Rect span = (dir == ArrowDirection::Up || dir == ArrowDirection::Down)
                        ? Rect { c_across - w, pos, c_across + w + 1, pos + 1 }
                        : Rect { pos, c_across - w, pos + 1, c_across + w + 1 };
        fill(hdc, span, sys_color);
    }
}

void draw_mask(HDC hdc, int x, int y, const char* const* rows, int count, int sys_color) {
    for (int r = 0; r < count; ++r) {
        const char* row = rows[r];
        int n = static_cast<int>(strlen(row));
        int c = 0;
        // Neighbouring '#' go out as one fill: "##.#" takes two calls, not three.
        while (c < n) {
            if (row[c] != '#') {
                ++c;
                continue;
            }
            int run = c;
            while (run < n && row[run] == '#')
                ++run;
            fill(hdc, { x + c, y + r, x + run, y + r + 1 }, sys_color);
            c = run;
        }
    }
}

HBRUSH ask_control_color(HWND ask, HWND ctl, HDC hdc, int ctlcolor_type) {
    HBRUSH brush = 0;
    if (ask && IsWindow(ask))
        brush = static_cast<HBRUSH>(SendMessage(ask, WM_CTLCOLOR, hdc, MAKELPARAM(ctl, ctlcolor_type)));
    // The colours are set only in the fallback, so those an answering window put into the DC
    // stand.
    if (!brush) {
        SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(hdc, GetSysColor(COLOR_WINDOW));
        brush = static_cast<HBRUSH>(COLOR_WINDOW + 1);
    }
    return brush;
}

HBRUSH parent_control_color(HWND ctl, HDC hdc, int ctlcolor_type) {
    return ask_control_color(GetParent(ctl), ctl, hdc, ctlcolor_type);
}

int font_height(HWND hwnd, HFONT font) {
    HDC hdc = GetDC(hwnd);
    if (!hdc) return 16;
    int h = 0;
    {
        FontScope scope(hdc, font);
        TEXTMETRIC tm {};
        if (GetTextMetrics(hdc, &tm)) h = tm.tmHeight;
    }
    ReleaseDC(hwnd, hdc);
    // The result is above 0 even when there is no DC or no metrics.
    return h > 0 ? h : 16;
}

// The parent may destroy ctl while it handles the message, so callers must not take the window for
// granted afterwards.
void notify_parent(HWND ctl, WORD code) {
    HWND parent = GetParent(ctl);
    if (!parent) return;
    SendMessage(parent, WM_COMMAND, static_cast<WPARAM>(GetWindowWord(ctl, GWW_ID)), MAKELPARAM(ctl, code));
}

} // namespace platform::controls
