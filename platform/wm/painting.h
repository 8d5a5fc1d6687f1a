// Which window paints next: the message loop synthesises WM_PAINT from this when no posted
// message waits.
#pragma once
#include "win16/types.h"

namespace platform::wm {

HWND next_window_to_paint();
bool paint_pending();

} // namespace platform::wm
