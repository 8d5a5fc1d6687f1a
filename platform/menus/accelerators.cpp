// Accelerator tables: keys that stand for commands.
#include "kernel/handle_table.h"
#include "kernel/resource_registry.h"
#include "menus/menu.h"
#include "win16.h"

namespace platform::menus {

namespace {

class AcceleratorTable : public HandleObject {
  public:
    // A view, not a copy: the entries belong to the resource, which must outlive the table.
    std::span<const ACCELDEF> items;
};

// Sends WM_INITMENU and WM_INITMENUPOPUP for the popup holding id, so that the owner can set
// the item's state first, as when the menu is opened; returns false when the item is disabled.
bool command_enabled(HWND hwnd, UINT id) {
    HMENU bar = GetMenu(hwnd);
    Menu* m = menu(bar);
    // GetMenu gives 0 for child windows too, so their accelerators count as enabled.
    if (!m) return true;
    for (size_t i = 0; i < m->items.size(); ++i) {
        HMENU popup = m->items[i].popup;
        if (!popup) continue;
        HMENU owner = 0;
        if (find_item(popup, id, MF_BYCOMMAND, &owner) < 0) continue;
        SendMessage(hwnd, WM_INITMENU, bar, 0);
        SendMessage(hwnd, WM_INITMENUPOPUP, popup, MAKELPARAM(i, 0));
        // The state is read only after both messages, because their handlers may change it. A
        // result of -1 means the item has since gone, and counts as enabled.
        UINT state = GetMenuState(popup, id, MF_BYCOMMAND);
        return state == static_cast<UINT>(-1) || !(state & (MF_GRAYED | MF_DISABLED));
    }
    return true;
}

} // namespace

} // namespace platform::menus

using namespace platform;
using namespace platform::menus;

HACCEL LoadAccelerators(HINSTANCE, LPCSTR name) {
    const AcceleratorResource* res = resources::find_accelerators(name);
    if (!res) return 0;
    auto t = std::make_unique<AcceleratorTable>();
    t->items = res->items;
    return HandleTable::the().add(HandleKind::Accelerators, std::move(t));
}

// Returns 1 when the key matched an entry, even if no command was sent, so the caller should not
// process the message further.
int TranslateAccelerator(HWND hwnd, HACCEL haccel, MSG* msg) {
    auto* t = HandleTable::the().get<AcceleratorTable>(haccel, HandleKind::Accelerators);
    if (!t || !msg || !IsWindow(hwnd)) return 0;
    bool key = msg->message == WM_KEYDOWN || msg->message == WM_SYSKEYDOWN;
    bool chr = msg->message == WM_CHAR || msg->message == WM_SYSCHAR;
    if (!key && !chr) return 0;
    bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
    bool ctrl = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
    bool alt = (GetKeyState(VK_MENU) & 0x8000) != 0;
    for (const auto& a : t->items) {
        bool virt = (a.fVirt & FVIRTKEY) != 0;
        // Virtual-key entries match only key messages, and character entries only character
        // messages.
        if (virt != key) continue;
        if (virt) {
            if (a.key != msg->wParam) continue;
            // Modifiers must match exactly: an entry with just FCONTROL is not triggered by
            // Ctrl+Shift.
            if (((a.fVirt & FSHIFT) != 0) != shift || ((a.fVirt & FCONTROL) != 0) != ctrl ||
                ((a.fVirt & FALT) != 0) != alt)
                continue;
        } else {
            if (a.key != msg->wParam) continue;
            // Shift and Ctrl are not compared, since they already shaped the character: 'A' and
            // 'a' are different keys here.
            if (((a.fVirt & FALT) != 0) != alt) continue;
        }
        // A match on an iconic window or a disabled item uses up the key without sending a
        // command.
        if (IsIconic(hwnd) || !command_enabled(hwnd, a.cmd)) return 1;
        // The 1 in the high word marks the command as coming from an accelerator, where a menu
        // choice has 0.
        SendMessage(hwnd, WM_COMMAND, a.cmd, MAKELPARAM(0, 1));
        return 1;
    }
    return 0;
}
