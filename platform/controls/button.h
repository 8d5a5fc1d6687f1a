// The "Button" window class: push buttons (plain and default), check boxes, radio buttons and
// group boxes, in the grey, black-bordered look of the 16-bit desktop.
#pragma once
#include "win16/types.h"

namespace platform::controls {

LRESULT CALLBACK button_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
void register_button_class();

} // namespace platform::controls
