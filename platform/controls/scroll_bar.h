// Scroll bars: the "ScrollBar" window class (SBS_VERT, SBS_HORZ) and the window scroll bars of
// WS_VSCROLL / WS_HSCROLL windows, which the window manager paints and tracks through its
// non-client hooks. Both look and track alike: arrows repeat while held (the first repeat after
// 400 ms), the track pages, the thumb drags; the owner hears WM_VSCROLL / WM_HSCROLL with
// MAKELONG(pos, hwndCtl) (hwndCtl 0 for a window's own bars) and SB_ENDSCROLL on release.
//
// A window scroll bar whose range is empty (min == max) disappears and the client area grows
// into its place; a non-empty range brings it back. This is the public SetScrollRange; the list
// box keeps its bar with an empty range instead when it has LBS_DISABLENOSCROLL.
#pragma once
#include "common/geometry.h"
#include "win16/types.h"

namespace platform::controls {

LRESULT CALLBACK scroll_bar_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
// Registers the class and fills the window manager's scroll-bar hooks.
void register_scroll_bar_class();

// The hooks: paint a window's bar (SB_VERT or SB_HORZ) into r, window-relative, of a whole-window
// DC; track a click on it at a screen point until the button is released.
void paint_window_scroll_bar(HWND hwnd, HDC hdc, int bar, const Rect& r);
void track_window_scroll_bar(HWND hwnd, int bar, Point screen);

// Sets the range of a window's bar. An empty range hides the bar unless keep_visible, which
// shows it without a thumb and with grey arrows.
void set_window_scroll_range(HWND hwnd, int bar, int min, int max, bool redraw, bool keep_visible);
// Drops what was kept about a window's bars; its owner calls this when the window goes.
void forget_window_scroll_bars(HWND hwnd);

} // namespace platform::controls
