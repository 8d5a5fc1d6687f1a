// The "Static" window class: text (left, centred, right, word-wrapped or not), black, grey and
// white frames and rectangles, and icons. Statics are transparent to the mouse.
#pragma once
#include "win16/types.h"

namespace platform::controls {

LRESULT CALLBACK static_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
void register_static_class();

} // namespace platform::controls
