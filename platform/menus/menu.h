// Menus: a menu bar or a popup, its items, and the tracking loop that lets the user choose.
#pragma once
#include "kernel/handle_table.h"
#include "win16/types.h"
#include <string>
#include <vector>

namespace platform::menus {

struct MenuItem {
    UINT flags { 0 }; // MF_ state and kind bits (no MF_BYPOSITION)
    UINT id { 0 };
    std::string text;
    HMENU popup { 0 };
    // When set, choosing this item (or an item of its popup) sends WM_SYSCOMMAND to this window
    // instead of the menu's owner: the caption buttons of a maximised MDI child.
    HWND target { 0 };
};

class Menu : public HandleObject {
  public:
    std::vector<MenuItem> items;
    bool system { false };
};

Menu* menu(HMENU h);
// The index of an item by command (searching popups too; *owner is the menu that holds it) or
// by position. -1 when there is none.
int find_item(HMENU h, UINT item, UINT flags, HMENU* owner);

// Menu-bar items whose picture is a caption button of a maximised MDI child: the MDI client
// puts them into the frame's menu. An MF_BITMAP popup at position 0 is the child's system-menu
// box; an MF_BITMAP item with the command SC_RESTORE is its restore button, at the right end.
bool is_child_sysmenu_item(const MenuItem& item);
bool is_restore_item(const MenuItem& item);

// The menu an open popup window of the tracking loop shows, 0 for any other window.
HMENU menu_of_popup_window(HWND popup);

void register_menus();

} // namespace platform::menus
