// Menu objects and the calls that build, query and change them.
#include "menus/menu.h"
#include "kernel/resource_registry.h"
#include "wm/nonclient.h"
#include "wm/wm.h"
#include "win16.h"
#include <algorithm>
#include <cstring>

namespace platform::menus {

// Null means that h names no menu.
Menu* menu(HMENU h) { return HandleTable::the().get<Menu>(h, HandleKind::Menu); }

// Returns an index into *owner, which may be a nested popup and not h, or -1. Callers must
// therefore use the index with owner. A search by position looks at h alone.
int find_item(HMENU h, UINT item, UINT flags, HMENU* owner) {
    Menu* m = menu(h);
    if (!m) return -1;
    if (flags & MF_BYPOSITION) {
        if (item >= m->items.size()) return -1;
        if (owner) *owner = h;
        return static_cast<int>(item);
    }
    // This level is searched before its popups, so an id used in both places gives the outer item.
    // Popup entries and separators never match by id.
    for (size_t i = 0; i < m->items.size(); ++i) {
        auto& it = m->items[i];
        if (!(it.flags & MF_POPUP) && !(it.flags & MF_SEPARATOR) && it.id == item) {
            if (owner) *owner = h;
            return static_cast<int>(i);
        }
    }
    for (auto& it : m->items) {
        if (it.popup) {
            int r = find_item(it.popup, item, flags, owner);
            if (r >= 0) return r;
        }
    }
    return -1;
}

// MF_POPUP tells the two bitmap entries apart: this one opens a menu, while the restore item below
// sends a command.
bool is_child_sysmenu_item(const MenuItem& item) {
    return (item.flags & MF_BITMAP) && (item.flags & MF_POPUP);
}
bool is_restore_item(const MenuItem& item) {
    return (item.flags & MF_BITMAP) && !(item.flags & MF_POPUP) && item.id == SC_RESTORE;
}

// The handle table owns the menu; it lives until DestroyMenu removes the handle.
static HMENU new_menu() { return HandleTable::the().add(HandleKind::Menu, std::make_unique<Menu>()); }

// Builds a menu from its flat definition; *pos advances past the items of this level.
static HMENU build(std::span<const MENUITEMDEF> defs, size_t* pos) {
    HMENU h = new_menu();
    while (*pos < defs.size()) {
        const auto& d = defs[(*pos)++];
        MenuItem item;
        // MF_END only marks the last entry of a level in the definition, so it is not kept in the
        // item.
        item.flags = d.flags & ~(MF_END | MF_POPUP);
        item.id = d.id;
        item.text = d.text ? d.text : "";
        if (d.flags & MF_POPUP) {
            item.flags |= MF_POPUP;
            // The popup's entries follow directly, and the shared pos carries on after them. With
            // File (popup), Open, Exit (end), Help (end), the inner call takes entries 1 and 2,
            // and this level resumes at 3 with Help.
            item.popup = build(defs, pos);
        }
        // An entry with no text, no popup and id 0 stands for a separator.
        if (item.text.empty() && !(d.flags & MF_POPUP) && d.id == 0) item.flags |= MF_SEPARATOR;
        menu(h)->items.push_back(std::move(item));
        if (d.flags & MF_END) break;
    }
    return h;
}

// The key names after the tabs are only text. For a document window they match the keys that
// TranslateMDISysAccel handles.
static void make_system_menu(Menu& m, bool mdi_child) {
    auto add = [&](UINT id, const char* text) { m.items.push_back({ MF_STRING, id, text, 0 }); };
    add(SC_RESTORE, "&Restore");
    add(SC_MOVE, "&Move");
    add(SC_SIZE, "&Size");
    add(SC_MINIMIZE, "Mi&nimize");
    add(SC_MAXIMIZE, "Ma&ximize");
    m.items.push_back({ MF_SEPARATOR, 0, "", 0 });
    if (mdi_child) {
        add(SC_CLOSE, "&Close\tCtrl+F4");
        m.items.push_back({ MF_SEPARATOR, 0, "", 0 });
        add(SC_NEXTWINDOW, "Nex&t\tCtrl+F6");
    } else {
        add(SC_CLOSE, "&Close\tAlt+F4");
    }
    m.system = true;
}

void register_menus();

} // namespace platform::menus

using namespace platform;
using namespace platform::menus;

HMENU LoadMenu(HINSTANCE, LPCSTR name) {
    const MenuResource* res = resources::find_menu(name);
    // An empty menu resource counts as a failure, like a missing one.
    if (!res || res->items.empty()) return 0;
    size_t pos = 0;
    return build(res->items, &pos);
}

HMENU CreateMenu() { return new_menu(); }
HMENU CreatePopupMenu() { return new_menu(); }

BOOL DestroyMenu(HMENU h) {
    Menu* m = menu(h);
    if (!m) return FALSE;
    // The popup handles are copied first, because removing h from the table ends the life of m and
    // its items.
    std::vector<HMENU> popups;
    for (auto& it : m->items)
        if (it.popup) popups.push_back(it.popup);
    HandleTable::the().remove(h, HandleKind::Menu);
    for (HMENU p : popups)
        DestroyMenu(p);
    return TRUE;
}

HMENU GetMenu(HWND hwnd) {
    wm::Window* w = wm::window(hwnd);
    // A child window has no menu bar, so the answer for it is 0.
    return w && !w->is_child() ? w->menu : 0;
}

// Passing 0 takes the bar away. The previous menu is not destroyed and stays with the caller.
BOOL SetMenu(HWND hwnd, HMENU h) {
    wm::Window* w = wm::window(hwnd);
    if (!w || w->is_child()) return FALSE;
    if (h && !menu(h)) return FALSE;
    bool had = w->menu != 0;
    w->menu = h;
    // Only gaining or losing a bar alters the client area. Swapping one menu for another just
    // marks the frame for repainting.
    if (had != (h != 0)) {
        // The client area changed size.
        wm::invalidate_window_tree(*w);
        wm::send_size_and_move(*w);
    } else {
        w->nc_dirty = true;
    }
    return TRUE;
}

void DrawMenuBar(HWND hwnd) {
    // Nothing is drawn here; the flag leaves the bar to be repainted later.
    if (wm::Window* w = wm::window(hwnd)) w->nc_dirty = true;
}

HMENU GetSubMenu(HMENU h, int pos) {
    Menu* m = menu(h);
    if (!m || pos < 0 || static_cast<size_t>(pos) >= m->items.size()) return 0;
    return m->items[static_cast<size_t>(pos)].popup;
}

// The menu is built on first request and kept in a window property, so changes a program makes to
// it last until revert is set. Reverting returns a fresh menu, not 0.
HMENU GetSystemMenu(HWND hwnd, BOOL revert) {
    wm::Window* w = wm::window(hwnd);
    if (!w || !(w->style & WS_SYSMENU)) return 0;
    HMENU existing = GetProp(hwnd, "SysMenu");
    // The handle is checked again because the program may have destroyed the menu while the
    // property still held it.
    if (existing && menu(existing) && !revert) return existing;
    if (existing && revert) DestroyMenu(existing);
    HMENU h = new_menu();
    // A document window is known by its parent's class, compared without regard to case; it gets
    // the longer menu.
    bool mdi_child = w->is_child() && w->parent && wm::window(w->parent) &&
                     strcasecmp(wm::window(w->parent)->cls->name.c_str(), "MDICLIENT") == 0;
    make_system_menu(*menu(h), mdi_child);
    SetProp(hwnd, "SysMenu", h);
    return h;
}

int GetMenuItemCount(HMENU h) {
    Menu* m = menu(h);
    return m ? static_cast<int>(m->items.size()) : -1;
}

UINT GetMenuItemID(HMENU h, int pos) {
    Menu* m = menu(h);
    if (!m || pos < 0 || static_cast<size_t>(pos) >= m->items.size()) return static_cast<UINT>(-1);
    auto& it = m->items[static_cast<size_t>(pos)];
    // A popup has no command id and gives -1, the same as a bad position; a separator gives 0.
    if (it.flags & MF_POPUP) return static_cast<UINT>(-1);
    if (it.flags & MF_SEPARATOR) return 0;
    return it.id;
}

UINT GetMenuState(HMENU h, UINT item, UINT flags) {
    HMENU owner = 0;
    int i = find_item(h, item, flags, &owner);
    if (i < 0) return static_cast<UINT>(-1);
    // The owner was just found by find_item, so it needs no second null check.
    auto& it = menu(owner)->items[static_cast<size_t>(i)];
    UINT state = it.flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_SEPARATOR | MF_POPUP | MF_MENUBREAK |
                             MF_MENUBARBREAK | MF_BITMAP | MF_HILITE);
    if (it.flags & MF_POPUP) {
        Menu* sub = menu(it.popup);
        // For a popup the high byte holds its item count and the low byte its flags: five items
        // give 0x0500 plus the flags.
        state = (state & 0xFF) | (static_cast<UINT>(sub ? sub->items.size() : 0) << 8);
    }
    return state;
}

int GetMenuString(HMENU h, UINT item, LPSTR buffer, int size, UINT flags) {
    HMENU owner = 0;
    int i = find_item(h, item, flags, &owner);
    if (i < 0) {
        if (buffer && size > 0) buffer[0] = 0;
        return 0;
    }
    const std::string& t = menu(owner)->items[static_cast<size_t>(i)].text;
    // Without a usable buffer the full text length is returned, so a caller can ask for the size
    // first.
    if (!buffer || size <= 0) return static_cast<int>(t.size());
    // One byte is kept for the terminator: "Restore" into a buffer of 5 gives "Rest" and returns
    // 4.
    int n = std::min<int>(static_cast<int>(t.size()), size - 1);
    memcpy(buffer, t.data(), static_cast<size_t>(n));
    buffer[n] = 0;
    return n;
}

static MenuItem make_item(UINT flags, UINT id, LPCSTR text) {
    MenuItem it;
    // These bits say how to find or change an item and are not part of its state, so they are not
    // stored.
    it.flags = flags & ~(MF_BYPOSITION | MF_INSERT | MF_CHANGE | MF_APPEND | MF_DELETE | MF_REMOVE);
    if (flags & MF_POPUP) {
        // With MF_POPUP the id argument carries the popup's handle.
        it.popup = static_cast<HMENU>(id);
        it.id = id;
    } else {
        it.id = id;
    }
    if (flags & MF_BITMAP)
        it.text = "";
    else if (!(flags & MF_SEPARATOR) && text)
        it.text = text;
    if (!(flags & (MF_POPUP | MF_BITMAP)) && (flags & MF_SEPARATOR)) it.id = 0;
    return it;
}

BOOL AppendMenu(HMENU h, UINT flags, UINT id, LPCSTR text) {
    Menu* m = menu(h);
    if (!m) return FALSE;
    m->items.push_back(make_item(flags, id, text));
    return TRUE;
}

BOOL InsertMenu(HMENU h, UINT pos, UINT flags, UINT id, LPCSTR text) {
    Menu* m = menu(h);
    if (!m) return FALSE;
    size_t at = m->items.size();
    if (flags & MF_BYPOSITION) {
        // A position of -1 or past the end appends: with three items, position 7 inserts at 3.
        if (pos != static_cast<UINT>(-1) && pos < m->items.size()) at = pos;
    } else {
        HMENU owner = 0;
        int i = find_item(h, pos, 0, &owner);
        if (i < 0) return FALSE;
        // The item may have been found in a nested popup, so the insertion moves to that menu,
        // just before the item.
        m = menu(owner);
        at = static_cast<size_t>(i);
    }
    m->items.insert(m->items.begin() + static_cast<long>(at), make_item(flags, id, text));
    return TRUE;
}

BOOL ModifyMenu(HMENU h, UINT pos, UINT flags, UINT id, LPCSTR text) {
    HMENU owner = 0;
    int i = find_item(h, pos, flags, &owner);
    if (i < 0) return FALSE;
    // The whole item is replaced, so a check mark or grayed state survives only if flags contains
    // it again.
    menu(owner)->items[static_cast<size_t>(i)] = make_item(flags, id, text);
    return TRUE;
}

// A popup attached to the item is only detached and its handle stays valid, unlike in DeleteMenu.
BOOL RemoveMenu(HMENU h, UINT pos, UINT flags) {
    HMENU owner = 0;
    int i = find_item(h, pos, flags, &owner);
    if (i < 0) return FALSE;
    auto& v = menu(owner)->items;
    v.erase(v.begin() + i);
    return TRUE;
}

BOOL DeleteMenu(HMENU h, UINT pos, UINT flags) {
    HMENU owner = 0;
    int i = find_item(h, pos, flags, &owner);
    if (i < 0) return FALSE;
    auto& v = menu(owner)->items;
    // The popup handle must be read before the erase, which destroys the item holding it.
    HMENU popup = v[static_cast<size_t>(i)].popup;
    v.erase(v.begin() + i);
    if (popup) DestroyMenu(popup);
    return TRUE;
}

BOOL CheckMenuItem(HMENU h, UINT item, UINT flags) {
    HMENU owner = 0;
    int i = find_item(h, item, flags, &owner);
    if (i < 0) return -1;
    auto& it = menu(owner)->items[static_cast<size_t>(i)];
    BOOL old = (it.flags & MF_CHECKED) ? MF_CHECKED : MF_UNCHECKED;
    // Only the check bit is taken from flags, so MF_BYPOSITION and the like do not leak into the
    // item. The previous state is returned, or -1 if there is no such item.
    it.flags = (it.flags & ~MF_CHECKED) | (flags & MF_CHECKED);
    return old;
}

BOOL EnableMenuItem(HMENU h, UINT item, UINT flags) {
    HMENU owner = 0;
    int i = find_item(h, item, flags, &owner);
    if (i < 0) return -1;
    auto& it = menu(owner)->items[static_cast<size_t>(i)];
    BOOL old = static_cast<BOOL>(it.flags & (MF_GRAYED | MF_DISABLED));
    // Both bits are replaced together, so flags with neither of them enables the item, whichever
    // one was set before.
    it.flags = (it.flags & ~(MF_GRAYED | MF_DISABLED)) | (flags & (MF_GRAYED | MF_DISABLED));
    return old;
}

BOOL HiliteMenuItem(HWND hwnd, HMENU h, UINT item, UINT flags) {
    HMENU owner = 0;
    int i = find_item(h, item, flags, &owner);
    if (i < 0) return FALSE;
    auto& it = menu(owner)->items[static_cast<size_t>(i)];
    it.flags = (it.flags & ~MF_HILITE) | (flags & MF_HILITE);
    // The highlight shows only once the bar is repainted, so the window is marked for it.
    DrawMenuBar(hwnd);
    return TRUE;
}
