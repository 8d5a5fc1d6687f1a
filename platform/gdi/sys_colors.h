// The system colours: the default colour scheme of the 16-bit system, in one table that
// GetSysColor, the window manager and the controls all read.
#pragma once
#include "win16/types.h"

namespace platform::gdi {

inline constexpr int kSysColorCount = 21; // COLOR_SCROLLBAR .. COLOR_BTNHIGHLIGHT

// The colour of COLOR_x as a COLORREF; black for an index out of range.
COLORREF sys_color(int index);

} // namespace platform::gdi
