// The "ComboBox" window class, drop-down list kind (CBS_DROPDOWNLIST): a field showing the
// selected item with a button beside it, and a drop-down list ("ComboLBox", a popup list box on
// the screen below the field) holding the items. Up and Down change the selection without
// opening the list; Alt+Down or F4 opens it; Enter and Escape close it. CBS_DROPDOWN and
// CBS_SIMPLE behave as CBS_DROPDOWNLIST: this combo box has no edit field.
//
// Like the old system's, the height a combo box is created with is the height of the field and
// its dropped list together; the window keeps the field's height only.
#pragma once
#include "win16/types.h"

namespace platform::controls {

LRESULT CALLBACK combo_box_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
void register_combo_box_class();

} // namespace platform::controls
