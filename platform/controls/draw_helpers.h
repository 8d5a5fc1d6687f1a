// Drawing and plumbing shared by the standard controls (and free for the edit control): flat
// fills in system colours, the raised grey faces of buttons and scroll-bar boxes, arrow glyphs,
// the colours a parent chooses through WM_CTLCOLOR, font heights and notifications.
// Everything draws through the public GDI calls.
#pragma once
#include "common/geometry.h"
#include "win16.h"

namespace platform::controls {

inline RECT to_RECT(const Rect& r) { return { r.left, r.top, r.right, r.bottom }; }
inline Rect to_rect(const RECT& r) { return { r.left, r.top, r.right, r.bottom }; }
Rect client_rect(HWND hwnd);

void fill(HDC hdc, const Rect& r, int sys_color);
void fill(HDC hdc, const Rect& r, HBRUSH brush);
// A one-pixel frame just inside r.
void frame(HDC hdc, const Rect& r, int sys_color);

// A raised face filling r: COLOR_BTNFACE with `depth` lines of COLOR_BTNHIGHLIGHT along the top
// and left and of COLOR_BTNSHADOW along the bottom and right.
void draw_raised(HDC hdc, const Rect& r, int depth);
// The same face pressed in: flat, with one line of COLOR_BTNSHADOW along the top and left.
void draw_pressed(HDC hdc, const Rect& r);

enum class ArrowDirection { Up, Down, Left, Right };
// A solid arrow centred in box: a triangular head, with a short stem for scroll bars.
void draw_arrow(HDC hdc, const Rect& box, ArrowDirection dir, bool stem, int sys_color);

// Pixel pictures given as rows of '#' (drawn) and anything else (left alone), top-left at x, y.
void draw_mask(HDC hdc, int x, int y, const char* const* rows, int count, int sys_color);

// Asks `ask` (the control's parent, or whoever stands for it) for the brush and DC colours of
// ctl with WM_CTLCOLOR; falls back on the window colours when nobody answers.
HBRUSH ask_control_color(HWND ask, HWND ctl, HDC hdc, int ctlcolor_type);
// The same, asking the control's parent.
HBRUSH parent_control_color(HWND ctl, HDC hdc, int ctlcolor_type);

// tmHeight of font (0: the system font) on the screen.
int font_height(HWND hwnd, HFONT font);

// WM_COMMAND(id, MAKELONG(ctl, code)) to the control's parent.
void notify_parent(HWND ctl, WORD code);

} // namespace platform::controls
