// The "ListBox" window class: a single-selection list, sorted (LBS_SORT, without regard to case;
// equal texts keep the order they came in) or not, with its window scroll bar shown only while
// the items do not fit (LBS_DISABLENOSCROLL keeps it). Notifications go to the parent as
// WM_COMMAND(id, MAKELONG(hwnd, code)), with LBS_NOTIFY only. Unless LBS_NOINTEGRALHEIGHT, the
// list shortens itself to show only whole items, as on the old system.
//
// The same procedure serves the combo box's drop-down list, class "ComboLBox": a popup window
// that never takes the focus and reports to its combo box instead of a parent.
#pragma once
#include "win16/types.h"
#include "win16/user.h"

namespace platform::controls {

LRESULT CALLBACK list_box_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
void register_list_box_classes();

// Between a combo box and its drop-down list. The list is created with the combo box's handle
// as its creation parameter and sends the combo box WM_COMMAND(0, MAKELONG(list, code)) with
// LBN_SELCHANGE for keyboard changes and the two codes below when a click ends the drop-down.
constexpr UINT kListDropped = WM_USER + 0x200; // wParam: TRUE when the opening click is still held
constexpr WORD kListCommit = 0x100;            // an item was chosen with the mouse
constexpr WORD kListCancel = 0x101;            // the user clicked elsewhere

} // namespace platform::controls
