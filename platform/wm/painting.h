// Which window paints next: the message loop synthesises WM_PAINT from this when no posted
// message waits.
#pragma once
#include "win16/types.h"

namespace platform::wm {

HWND next_window_to_paint();
bool paint_pending();
// WM_PAINT, or WM_PAINTICON for a minimised window whose class has an icon: the window
// procedure does not paint an icon, the default procedure draws the class icon.
UINT paint_message_for(HWND hwnd);

} // namespace platform::wm
