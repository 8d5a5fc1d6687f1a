/*
 * Presents the program's windows, menus, list items and help links to ATK as a tree of objects,
 * most of whose answers are read from the window system when asked. An Identity says what an
 * object stands for; node finds it in the registry or has make create it, so one identity keeps
 * one object. Its kind decides role, states, children and, through interfaces_of and type_for, the
 * GObject type. Requests from a client go back as window messages, some of them posted or
 * deferred. forget, list_changed and forget_all mark objects defunct before they give up the
 * registry's reference.
 */
#include "accessibility/nodes.h"
#include "common/cp1252.h"
#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace platform::accessibility {

namespace {

// What an object stands for. Windows are keyed by their handle; list items by list and index;
// menus by the menu and the window whose bar holds it; a picture by the window it is painted in.
struct Identity {
    Kind kind { Kind::Panel };
    HWND hwnd { 0 };
    HMENU menu { 0 };
    // A window's own object has menu 0 and index -1; existing_node and hwnd_of rely on this to
    // tell windows from the items inside them. For list items and menu items it is the zero-based
    // position.
    int index { -1 };
    // The kind is part of the key because a window and the picture painted in it share handle,
    // menu 0 and index -1. It also means that a window for which kind_of starts to answer
    // differently gets a new object.
    auto key() const { return std::make_tuple(static_cast<int>(kind), hwnd, menu, index); }
};

// ATK's string getters return pointers that the caller does not free, so the text has to live with
// the object. Such a pointer holds until the same string is written again.
struct NodeData {
    Identity id;
    bool defunct { false };
    std::string name;        // storage for the last answer of get_name
    std::string description; // and of get_description
};

// GObject allocates this by size and casts between it and AtkObject, so parent must stay the first
// member. No C++ constructor runs for it, which is why the C++ state sits behind a pointer that
// instance_init creates and finalize deletes.
struct TlvAccessible {
    AtkObject parent;
    NodeData* data;
};

struct TlvAccessibleClass {
    AtkObjectClass parent;
};

// Bits that are combined into the key of type_for: a help document needs Text and Hypertext, 4 +
// 128 = 132, and so gets the type named "TlvAccessible132".
enum Interfaces : unsigned {
    Action = 1,
    Selection = 2,
    Text = 4,
    EditableText = 8,
    Value = 16,
    Image = 32,
    Window = 64,
    Hypertext = 128,
};

// Set when the base class is initialized; finalize chains to it.
GObjectClass* g_parent_class = nullptr;

// The cast is unchecked, so it may be used only on objects that make created.
NodeData& data(AtkObject* o) { return *reinterpret_cast<TlvAccessible*>(o)->data; }

// Owns one reference to each object, the one g_object_new returned. Whoever erases an entry must
// also drop that reference.
std::map<decltype(Identity {}.key()), AtkObject*>& registry() {
    static std::map<decltype(Identity {}.key()), AtkObject*> r;
    return r;
}

// The order in which the application's top-level windows were first seen: their place among its
// children does not change when they are activated.
std::map<HWND, unsigned>& first_seen() {
    static std::map<HWND, unsigned> m;
    return m;
}

// The defunct flag is tested before the handle, so an object that was forgotten stays dead even if
// its handle is later given to a new window. The application has no window and lives until
// forget_all.
bool live(AtkObject* o) {
    auto& d = data(o);
    if (d.defunct) return false;
    return d.id.kind == Kind::Application || !d.id.hwnd || host().is_window(d.id.hwnd);
}

std::string menu_text(HMENU menu, int pos) {
    // Zero-filled, so if nothing is written the result is an empty string.
    char buffer[256] {};
    host().get_menu_string(menu, static_cast<UINT>(pos), buffer, sizeof buffer, MF_BYPOSITION);
    return cp1252::to_utf8(buffer);
}

std::vector<HWND> child_windows(HWND hwnd) {
    std::vector<HWND> out;
    // This walks the siblings from the top of the Z order down, so the result changes order when
    // windows are raised.
    for (HWND c = host().get_window(hwnd, GW_CHILD); c; c = host().get_window(c, GW_HWNDNEXT))
        out.push_back(c);
    return out;
}

// Turns the Z order into a stable one. If windows 5 and 3 are met together, 3 gets number 1 and 5
// gets number 2; a window with handle 2 that opens later gets number 3 and stays last, whichever
// of them is active.
std::vector<HWND> top_level_windows() {
    std::vector<HWND> out;
    for (HWND t : child_windows(host().get_desktop_window())) {
        if (class_is(t, "MenuPopup")) continue;
        out.push_back(t);
    }
    // Windows met for the first time together (those open when the bridge starts) take their
    // places in the order they were made, which is the order of their handles.
    auto& seen = first_seen();
    std::vector<HWND> unseen;
    for (HWND t : out)
        if (!seen.count(t)) unseen.push_back(t);
    std::sort(unseen.begin(), unseen.end());
    // The counter does not go back when forget erases a window, so a later window cannot take a
    // number that is still in use.
    static unsigned next = 1;
    for (HWND t : unseen)
        seen.emplace(t, next++);
    // Every handle in out has an entry by now, so the lookups in the comparison insert nothing.
    std::stable_sort(out.begin(), out.end(), [&](HWND a, HWND b) { return seen[a] < seen[b]; });
    return out;
}

AtkObject* make(const Identity& id);

// The returned pointer is borrowed from the registry. Callers that must hand a reference to ATK,
// such as ref_child and ref_selection, add one themselves.
AtkObject* node(const Identity& id) {
    auto& r = registry();
    auto it = r.find(id.key());
    if (it != r.end()) return it->second;
    AtkObject* o = make(id);
    r.emplace(id.key(), o);
    return o;
}

// Builds the child list afresh at each call and creates missing objects on the way. Count, child
// by number and index in parent all come from this order, so a change here moves all of them
// together. The pointers are borrowed.
std::vector<AtkObject*> children(AtkObject* o) {
    std::vector<AtkObject*> out;
    auto& d = data(o);
    if (!live(o)) return out;
    switch (d.id.kind) {
    case Kind::Application:
        for (HWND t : top_level_windows())
            out.push_back(node_for(t));
        return out;
    case Kind::List: {
        // An error answer is negative, so the loop does not run and the list has no children.
        int n = static_cast<int>(host().send_message(d.id.hwnd, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < n; ++i)
            out.push_back(node({ Kind::ListItem, d.id.hwnd, 0, i }));
        return out;
    }
    case Kind::MenuBar:
    case Kind::Menu:
    case Kind::MenuItem: {
        // An item that opens a popup is that menu: the popup's items are its children.
        HMENU m = d.id.kind == Kind::MenuItem ? host().get_sub_menu(d.id.menu, d.id.index) : d.id.menu;
        // An item that opens nothing has no submenu, so m is null and the count is 0.
        int n = m ? host().get_menu_item_count(m) : 0;
        for (int i = 0; i < n; ++i) {
            if (host().get_menu_state(m, static_cast<UINT>(i), MF_BYPOSITION) & MF_SEPARATOR) continue;
            // The index kept is the menu position, not the child number. With a separator at
            // position 1, the children are positions 0 and 2, and child number 1 has index 2.
            // Later menu calls use MF_BYPOSITION and need the position.
            out.push_back(node({ Kind::MenuItem, d.id.hwnd, m, i }));
        }
        return out;
    }
    case Kind::ListItem:
    case Kind::Image: return out;
    default: break;
    }
    HWND hwnd = d.id.hwnd;
    if (d.id.kind == Kind::Frame) {
        // The bar is not a child window, so it has to be added by hand; it comes ahead of the
        // windows.
        if (HMENU bar = host().get_menu(hwnd)) out.push_back(node({ Kind::MenuBar, hwnd, bar, -1 }));
    }
    if (shows_picture(hwnd)) out.push_back(node({ Kind::Image, hwnd, 0, -1 }));
    for (HWND c : child_windows(hwnd)) {
        if (class_is(c, "IconTitle")) continue;
        out.push_back(node_for(c));
    }
    return out;
}

// AtkObject.

const gchar* get_name(AtkObject* o) {
    // The text is stored in the object and a pointer to it is returned; the next call for the same
    // object overwrites it. A dead object answers with an empty literal and leaves the stored name
    // alone.
    auto& d = data(o);
    if (!live(o)) return "";
    switch (d.id.kind) {
    case Kind::Application: {
        // The program's name is its main window's caption before any " - ".
        static std::string app;
        // Searched again until some frame has a caption, then kept for the life of the process, so
        // the application's name stays the same when the caption changes with the open document.
        // "Ledger - May" gives "Ledger".
        if (app.empty()) {
            for (HWND t : top_level_windows()) {
                if (kind_of(t) != Kind::Frame) continue;
                app = text_of(t);
                if (auto dash = app.find(" - "); dash != std::string::npos) app.resize(dash);
                if (!app.empty()) break;
            }
        }
        d.name = app;
        break;
    }
    case Kind::ListItem: d.name = list_item_text(d.id.hwnd, d.id.index); break;
    case Kind::MenuBar: d.name = {}; break;
    case Kind::Menu: {
        AtkObject* item = parent_of(o);
        d.name = item && item != o ? atk_object_get_name(item) : "";
        break;
    }
    case Kind::MenuItem: {
        // For "&Save\tCtrl+S" the part before the tab, "&Save", goes on to without_mnemonic.
        // Without a tab, find returns npos and substr keeps the whole text.
        std::string text = menu_text(d.id.menu, d.id.index);
        // Not the accelerator after the tab, nor the marks that place an item at the bar's right.
        text = without_mnemonic(text.substr(0, text.find('\t')));
        // The cast matters where char is signed: an accented letter such as 0xE9 would be
        // negative, compare below 0x20 and be erased.
        std::erase_if(text, [](char c) { return static_cast<unsigned char>(c) < 0x20; });
        d.name = text;
        break;
    }
    case Kind::Image: d.name = picture_name(d.id.hwnd); break;
    default: d.name = name_of(d.id.hwnd); break;
    }
    return d.name.c_str();
}

const gchar* get_description(AtkObject* o) {
    auto& d = data(o);
    // Only objects that are windows themselves are described. List items, pictures and menu parts
    // carry the handle of the window they belong to, and would otherwise repeat that window's
    // description.
    d.description = live(o) && d.id.hwnd && d.id.kind != Kind::ListItem && d.id.kind != Kind::Image &&
                            d.id.kind != Kind::MenuItem && d.id.kind != Kind::Menu &&
                            d.id.kind != Kind::MenuBar
                        ? description_of(d.id.hwnd)
                        : std::string {};
    return d.description.c_str();
}

AtkObject* get_parent(AtkObject* o) { return parent_of(o); }

gint get_n_children(AtkObject* o) { return static_cast<gint>(children(o).size()); }

// The caller owns the reference it gets, so one is added to the registry's. The list may have
// changed since the caller asked for the count, hence the range check against a fresh one.
AtkObject* ref_child(AtkObject* o, gint i) {
    auto kids = children(o);
    if (i < 0 || static_cast<size_t>(i) >= kids.size()) return nullptr;
    return static_cast<AtkObject*>(g_object_ref(kids[static_cast<size_t>(i)]));
}

gint get_index_in_parent(AtkObject* o) { return index_of(o); }

// Most roles follow from the kind alone. An edit control and a menu item are looked up in the
// window system, so their role depends on the style or menu state at the time of the call.
AtkRole role_of(const Identity& id) {
    switch (id.kind) {
    case Kind::Application: return ATK_ROLE_APPLICATION;
    case Kind::Frame: return ATK_ROLE_FRAME;
    case Kind::Dialog: return ATK_ROLE_DIALOG;
    case Kind::Alert: return ATK_ROLE_ALERT;
    case Kind::MdiClient: return ATK_ROLE_LAYERED_PANE;
    case Kind::MdiChild: return ATK_ROLE_INTERNAL_FRAME;
    case Kind::Panel: return ATK_ROLE_PANEL;
    case Kind::PushButton: return ATK_ROLE_PUSH_BUTTON;
    case Kind::CheckBox: return ATK_ROLE_CHECK_BOX;
    case Kind::RadioButton: return ATK_ROLE_RADIO_BUTTON;
    case Kind::GroupBox: return ATK_ROLE_PANEL;
    case Kind::Label: return ATK_ROLE_LABEL;
    case Kind::Picture:
    case Kind::Image: return ATK_ROLE_IMAGE;
    case Kind::List: return ATK_ROLE_LIST;
    case Kind::ListItem: return ATK_ROLE_LIST_ITEM;
    case Kind::ComboBox: return ATK_ROLE_COMBO_BOX;
    case Kind::Text:
        return (host().get_window_long(id.hwnd, GWL_STYLE) & ES_MULTILINE) ? ATK_ROLE_TEXT : ATK_ROLE_ENTRY;
    case Kind::ScrollBar: return ATK_ROLE_SCROLL_BAR;
    case Kind::Document: return ATK_ROLE_DOCUMENT_FRAME;
    case Kind::MenuBar: return ATK_ROLE_MENU_BAR;
    case Kind::Menu: return ATK_ROLE_MENU;
    case Kind::MenuItem: {
        UINT state = host().get_menu_state(id.menu, static_cast<UINT>(id.index), MF_BYPOSITION);
        // children hangs the popup's items directly under this item, so it is reported as the menu
        // that holds them.
        if (state & MF_POPUP) return ATK_ROLE_MENU;
        return ATK_ROLE_MENU_ITEM;
    }
    }
    return ATK_ROLE_UNKNOWN;
}

AtkRole get_role(AtkObject* o) { return role_of(data(o).id); }

bool takes_focus(Kind k) {
    switch (k) {
    case Kind::PushButton:
    case Kind::CheckBox:
    case Kind::RadioButton:
    case Kind::List:
    case Kind::ComboBox:
    case Kind::Text:
    case Kind::ScrollBar:
    case Kind::Document: return true;
    default: return false;
    }
}

// The caller owns the returned set. Each group of kinds adds its states and returns early, so that
// the window states at the end are not applied to list items or menu parts, whose handle is that
// of their owner.
AtkStateSet* ref_state_set(AtkObject* o) {
    AtkStateSet* set = atk_state_set_new();
    auto& d = data(o);
    if (!live(o)) {
        // A dead object reports this state and no other, since its window can no longer be asked.
        atk_state_set_add_state(set, ATK_STATE_DEFUNCT);
        return set;
    }
    auto add = [&](AtkStateType s) { atk_state_set_add_state(set, s); };
    const Identity& id = d.id;
    if (id.kind == Kind::Application) return set;
    if (id.kind == Kind::ListItem) {
        HWND list = id.hwnd;
        add(ATK_STATE_SELECTABLE);
        if (host().is_window_enabled(list)) add(ATK_STATE_ENABLED), add(ATK_STATE_SENSITIVE);
        // LB_GETSEL answers above zero for a selected item, 0 for an unselected one and LB_ERR,
        // which is negative, for an index that no longer exists. A plain truth test would take the
        // error for a selection.
        if (host().send_message(list, LB_GETSEL, static_cast<WPARAM>(id.index), 0) > 0) {
            add(ATK_STATE_SELECTED);
            // Window focus stops at the list box; its items have no windows of their own, so a
            // selected item reports the focus that the list holds.
            if (host().get_focus() == list) add(ATK_STATE_FOCUSED);
        }
        add(ATK_STATE_FOCUSABLE);
        add(ATK_STATE_VISIBLE);
        if (host().is_window_visible(list)) add(ATK_STATE_SHOWING);
        return set;
    }
    if (id.kind == Kind::MenuBar || id.kind == Kind::Menu || id.kind == Kind::MenuItem) {
        add(ATK_STATE_VISIBLE);
        add(ATK_STATE_SELECTABLE);
        bool grayed = false;
        if (id.kind == Kind::MenuItem) {
            UINT state = host().get_menu_state(id.menu, static_cast<UINT>(id.index), MF_BYPOSITION);
            // Either flag makes the item unusable, and do_action refuses the same two.
            grayed = state & (MF_GRAYED | MF_DISABLED);
            if (state & MF_CHECKED) add(ATK_STATE_CHECKABLE), add(ATK_STATE_CHECKED);
        }
        if (!grayed) add(ATK_STATE_ENABLED), add(ATK_STATE_SENSITIVE);
        if (host().is_window_visible(id.hwnd)) add(ATK_STATE_SHOWING);
        return set;
    }
    HWND hwnd = id.hwnd;
    LONG style = host().get_window_long(hwnd, GWL_STYLE);
    if (host().is_window_enabled(hwnd)) add(ATK_STATE_ENABLED), add(ATK_STATE_SENSITIVE);
    // The style bit tells whether the window itself is meant to be shown, while IsWindowVisible
    // also needs every ancestor to be visible. A button in a hidden dialog is therefore VISIBLE
    // but not SHOWING.
    if (style & WS_VISIBLE) add(ATK_STATE_VISIBLE);
    if (host().is_window_visible(hwnd)) add(ATK_STATE_SHOWING);
    // The picture shares its handle with the window it is painted in, so going on would report
    // that window's focus a second time.
    if (id.kind == Kind::Image) return set;
    if (takes_focus(id.kind)) add(ATK_STATE_FOCUSABLE);
    if (host().get_focus() == hwnd) add(ATK_STATE_FOCUSED);
    switch (id.kind) {
    case Kind::Frame:
    case Kind::Dialog:
    case Kind::Alert:
        if (host().get_active_window() == hwnd) add(ATK_STATE_ACTIVE);
        if (id.kind != Kind::Frame) add(ATK_STATE_MODAL);
        if (style & WS_THICKFRAME) add(ATK_STATE_RESIZABLE);
        if (host().is_iconic(hwnd)) add(ATK_STATE_ICONIFIED);
        break;
    case Kind::MdiChild: {
        HWND client = host().get_parent(hwnd);
        // The answer's low word is the active child's handle and its high word tells whether that
        // child is maximized. For 0x00010234 the mask leaves 0x0234, which can be compared with
        // hwnd.
        if (static_cast<HWND>(host().send_message(client, WM_MDIGETACTIVE, 0, 0) & 0xFFFF) == hwnd)
            add(ATK_STATE_ACTIVE);
        if (style & WS_THICKFRAME) add(ATK_STATE_RESIZABLE);
        if (host().is_iconic(hwnd)) add(ATK_STATE_ICONIFIED);
        break;
    }
    case Kind::PushButton:
        // The low four bits hold a button type as a number, not as flags. BS_DEFPUSHBUTTON is 1
        // and BS_AUTOCHECKBOX is 3, so testing a single bit would confuse them.
        if ((style & 0x0F) == BS_DEFPUSHBUTTON) add(ATK_STATE_DEFAULT);
        break;
    case Kind::CheckBox:
    case Kind::RadioButton: {
        add(ATK_STATE_CHECKABLE);
        LRESULT check = host().send_message(hwnd, BM_GETCHECK, 0, 0);
        if (check == 1) add(ATK_STATE_CHECKED);
        // 2 is the third state of a three-state button, neither checked nor unchecked.
        if (check == 2) add(ATK_STATE_INDETERMINATE);
        break;
    }
    case Kind::List:
        add(ATK_STATE_MANAGES_DESCENDANTS);
        if (style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) add(ATK_STATE_MULTISELECTABLE);
        break;
    case Kind::Text:
        if (style & ES_READONLY)
            add(ATK_STATE_READ_ONLY);
        else
            add(ATK_STATE_EDITABLE);
        add((style & ES_MULTILINE) ? ATK_STATE_MULTI_LINE : ATK_STATE_SINGLE_LINE);
        add(ATK_STATE_SELECTABLE_TEXT);
        break;
    case Kind::ScrollBar: add((style & SBS_VERT) ? ATK_STATE_VERTICAL : ATK_STATE_HORIZONTAL); break;
    case Kind::Label: add(ATK_STATE_MULTI_LINE); break;
    default: break;
    }
    return set;
}

AtkRelationSet* ref_relation_set(AtkObject* o) {
    AtkRelationSet* set = atk_relation_set_new();
    auto& d = data(o);
    // Only windows take part in relations. The excluded kinds carry their owner's handle and would
    // claim its label as their own.
    if (!live(o) || !d.id.hwnd || d.id.kind == Kind::ListItem || d.id.kind == Kind::Image ||
        d.id.kind == Kind::MenuBar || d.id.kind == Kind::Menu || d.id.kind == Kind::MenuItem)
        return set;
    auto relate = [&](AtkRelationType type, HWND target) {
        AtkObject* targets[] = { node_for(target) };
        AtkRelation* r = atk_relation_new(targets, 1, type);
        atk_relation_set_add(set, r);
        // The set takes a reference of its own, so the one from atk_relation_new is dropped here.
        g_object_unref(r);
    };
    // Each link is reported from both ends: the label points to its control, and the control
    // points back to its label.
    if (d.id.kind == Kind::Label) {
        if (HWND c = labelled_by(d.id.hwnd)) relate(ATK_RELATION_LABEL_FOR, c);
    } else if (d.id.kind == Kind::List || d.id.kind == Kind::Text || d.id.kind == Kind::ComboBox ||
               d.id.kind == Kind::ScrollBar) {
        if (HWND l = label_for(d.id.hwnd)) relate(ATK_RELATION_LABELLED_BY, l);
    }
    return set;
}

// The caller frees the whole list with GLib's allocator, so the attribute and both strings have to
// come from g_malloc and g_strdup, not from new.
AtkAttributeSet* get_attributes(AtkObject* o) {
    auto& d = data(o);
    AtkAttributeSet* set = nullptr;
    if (d.id.kind == Kind::Application) {
        auto* a = static_cast<AtkAttribute*>(g_malloc(sizeof(AtkAttribute)));
        a->name = g_strdup("toolkit");
        a->value = g_strdup("Tilvara window system");
        set = g_slist_append(set, a);
    } else if (d.id.hwnd && d.id.kind != Kind::ListItem && d.id.kind != Kind::MenuItem && live(o)) {
        auto* a = static_cast<AtkAttribute*>(g_malloc(sizeof(AtkAttribute)));
        a->name = g_strdup("class");
        a->value = g_strdup(class_of(d.id.hwnd).c_str());
        set = g_slist_append(set, a);
    }
    return set;
}

// GObject runs this for the base type while it constructs any derived one. The derived types
// register no initializer, so each object gets its NodeData once.
void instance_init(GTypeInstance* instance, gpointer) {
    reinterpret_cast<TlvAccessible*>(instance)->data = new NodeData {};
}

void finalize(GObject* o) {
    auto* t = reinterpret_cast<TlvAccessible*>(o);
    delete t->data;
    t->data = nullptr;
    // Comes last because the parent's finalize tears down the rest of the object.
    g_parent_class->finalize(o);
}

// Runs for the base type alone; the types from type_for inherit the filled table. If it also ran
// for one of those, g_parent_class would become the base class, and finalize would then call
// itself without end.
void class_init(gpointer klass, gpointer) {
    g_parent_class = static_cast<GObjectClass*>(g_type_class_peek_parent(klass));
    auto* oc = static_cast<GObjectClass*>(klass);
    oc->finalize = finalize;
    auto* ac = static_cast<AtkObjectClass*>(klass);
    ac->get_name = get_name;
    ac->get_description = get_description;
    ac->get_parent = get_parent;
    ac->get_n_children = get_n_children;
    ac->ref_child = ref_child;
    ac->get_index_in_parent = get_index_in_parent;
    ac->get_role = get_role;
    ac->ref_state_set = ref_state_set;
    ac->ref_relation_set = ref_relation_set;
    ac->get_attributes = get_attributes;
}

// AtkComponent: where the object is on the virtual screen.

RECT screen_rect(AtkObject* o) {
    // The all-zero rectangle is the answer for whatever has no place: a dead object, the
    // application, a menu part or a list item that cannot be found.
    RECT r {};
    auto& d = data(o);
    if (!live(o) || !d.id.hwnd) return r;
    if (d.id.kind == Kind::ListItem) {
        RECT item {};
        if (host().send_message(d.id.hwnd, LB_GETITEMRECT, static_cast<WPARAM>(d.id.index),
                                reinterpret_cast<LPARAM>(&item)) == LB_ERR)
            return r;
        // The list box gives the item's rectangle in its own client coordinates, so both corners
        // are moved to the screen.
        POINT a { item.left, item.top }, b { item.right, item.bottom };
        host().client_to_screen(d.id.hwnd, &a);
        host().client_to_screen(d.id.hwnd, &b);
        return { a.x, a.y, b.x, b.y };
    }
    if (d.id.kind == Kind::MenuBar || d.id.kind == Kind::Menu || d.id.kind == Kind::MenuItem) return r;
    if (d.id.kind == Kind::Image) {
        // A client rectangle starts at 0,0, so right and bottom are its width and height. With its
        // origin at 100,50 and a size of 32 by 32, the result is 100,50,132,82.
        RECT c {};
        host().get_client_rect(d.id.hwnd, &c);
        POINT a { 0, 0 };
        host().client_to_screen(d.id.hwnd, &a);
        return { a.x, a.y, a.x + c.right, a.y + c.bottom };
    }
    host().get_window_rect(d.id.hwnd, &r);
    return r;
}

// Takes the screen rectangle and subtracts the origin of the parent or of the enclosing top-level
// window. A button at 130,90 in a dialog at 100,50 is reported at 30,40 relative to that dialog;
// width and height are the same in every system.
void get_extents(AtkComponent* c, gint* x, gint* y, gint* w, gint* h, AtkCoordType coords) {
    auto* o = ATK_OBJECT(c);
    RECT r = screen_rect(o);
    int ox = 0, oy = 0;
    if (coords == ATK_XY_WINDOW || coords == ATK_XY_PARENT) {
        AtkObject* up = coords == ATK_XY_PARENT ? parent_of(o) : o;
        if (coords == ATK_XY_WINDOW) {
            // Climbs until the next step up would be the application, which leaves up at the
            // top-level window. An object that is itself top-level stays where it is.
            while (up && parent_of(up) && kind_of_node(parent_of(up)) != Kind::Application)
                up = parent_of(up);
        }
        // The application has no rectangle, so a top-level window asked for its position within
        // its parent gets screen coordinates.
        if (up && kind_of_node(up) != Kind::Application) {
            RECT p = screen_rect(up);
            ox = p.left;
            oy = p.top;
        }
    }
    // A caller may pass null for what it does not want, as image_position does for the size.
    if (x) *x = r.left - ox;
    if (y) *y = r.top - oy;
    if (w) *w = r.right - r.left;
    if (h) *h = r.bottom - r.top;
}

gboolean grab_focus(AtkComponent* c) {
    auto* o = ATK_OBJECT(c);
    auto& d = data(o);
    if (!live(o) || !d.id.hwnd) return FALSE;
    HWND target = d.id.hwnd;
    if (!host().is_window_enabled(target) || !host().is_window_visible(target)) return FALSE;
    // Moving the focus runs the program's focus handlers, so it is left for later. The handle is
    // copied and tested again, since the window may be gone by then. TRUE means that the request
    // was taken, not that the focus has moved.
    defer([target] {
        if (host().is_window(target)) host().set_focus(target);
    });
    return TRUE;
}

void component_init(gpointer iface, gpointer) {
    auto* i = static_cast<AtkComponentIface*>(iface);
    i->get_extents = get_extents;
    i->grab_focus = grab_focus;
}

// AtkAction: "click" does what a click does.

void post_click(HWND hwnd) {
    RECT c {};
    host().get_client_rect(hwnd, &c);
    // The click goes to the middle of the client area, in client coordinates: 80 by 24 gives
    // 40,12.
    LPARAM at = MAKELPARAM((c.right - c.left) / 2, (c.bottom - c.top) / 2);
    // Posted, not sent: a click may open a modal dialog, and a sent message would hold the caller
    // until that dialog closed.
    host().post_message(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, at);
    host().post_message(hwnd, WM_LBUTTONUP, 0, at);
}

gboolean do_action(AtkAction* a, gint i) {
    auto* o = ATK_OBJECT(a);
    auto& d = data(o);
    if (i != 0 || !live(o)) return FALSE;
    if (d.id.kind == Kind::MenuItem) {
        UINT state = host().get_menu_state(d.id.menu, static_cast<UINT>(d.id.index), MF_BYPOSITION);
        // An item that opens a popup has no command of its own to post.
        if (state & (MF_GRAYED | MF_DISABLED | MF_POPUP)) return FALSE;
        UINT command = host().get_menu_item_id(d.id.menu, d.id.index);
        // The zero last argument marks a WM_COMMAND as coming from a menu; a control would put its
        // handle there.
        return host().post_message(d.id.hwnd, WM_COMMAND, static_cast<WPARAM>(command), 0);
    }
    if (!host().is_window_enabled(d.id.hwnd) || !host().is_window_visible(d.id.hwnd)) return FALSE;
    post_click(d.id.hwnd);
    return TRUE;
}

// The single action has index 0. Links use this function and action_name as well.
gint get_n_actions(AtkAction*) { return 1; }
const gchar* action_name(AtkAction*, gint i) { return i == 0 ? "click" : nullptr; }

// For "&Open\tCtrl+O" the result is "<Alt>", the mnemonic, then ";;Ctrl+O"; the path between the
// semicolons stays empty. With neither mnemonic nor accelerator it is just ";;".
const gchar* get_keybinding(AtkAction* a, gint i) {
    auto* o = ATK_OBJECT(a);
    auto& d = data(o);
    if (i != 0 || !live(o)) return nullptr;
    // "<mnemonic>;<full path>;<accelerator>", as the bridge expects.
    std::string text = d.id.kind == Kind::MenuItem ? menu_text(d.id.menu, d.id.index) : text_of(d.id.hwnd);
    std::string binding;
    if (char m = mnemonic_of(text.substr(0, text.find('\t')))) binding = std::string("<Alt>") + m;
    binding += ";;";
    if (auto tab = text.find('\t'); tab != std::string::npos) binding += text.substr(tab + 1);
    // Uses the description's storage to keep the text alive, so this call and get_description
    // overwrite each other's last answer.
    d.description = binding;
    return d.description.c_str();
}

void action_init(gpointer iface, gpointer) {
    auto* i = static_cast<AtkActionIface*>(iface);
    i->do_action = do_action;
    i->get_n_actions = get_n_actions;
    i->get_name = action_name;
    i->get_keybinding = get_keybinding;
}

// AtkSelection of a list box: selecting an item does what a click on it does, and tells the
// dialog as the list box itself would.

bool multiple(HWND list) {
    // Lists of these two styles are changed with LB_SETSEL for each item, the others with
    // LB_SETCURSEL, so every change of selection asks this first.
    return host().get_window_long(list, GWL_STYLE) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL);
}

// A list box sends LBN_SELCHANGE for the user's own clicks and keys, not for LB_SETSEL or
// LB_SETCURSEL. The dialog would not learn of a change made here without this message.
void notify_selection(HWND list) {
    if (!(host().get_window_long(list, GWL_STYLE) & LBS_NOTIFY)) return;
    HWND parent = host().get_parent(list);
    WORD id = host().get_window_word(list, GWW_ID);
    // The 16-bit layout: the control's id in wParam, its handle in the low word of lParam and the
    // notification code in the high word.
    host().post_message(parent, WM_COMMAND, id, MAKELPARAM(list, LBN_SELCHANGE));
}

gboolean add_selection(AtkSelection* s, gint i) {
    auto* o = ATK_OBJECT(s);
    HWND list = data(o).id.hwnd;
    if (!live(o) || !host().is_window_enabled(list)) return FALSE;
    int n = static_cast<int>(host().send_message(list, LB_GETCOUNT, 0, 0));
    if (i < 0 || i >= n) return FALSE;
    // A click first takes the focus to the list, and the dialog hears of that (the control that
    // loses it notifies its dialog too) before it hears of the new selection. Done at idle, since
    // what the dialog does then is no part of answering the request.
    defer([list, i] {
        if (!host().is_window(list)) return;
        if (host().get_focus() != list) host().set_focus(list);
        // Tested again because set_focus runs the dialog's handlers, and one of them may have
        // destroyed the list.
        if (!host().is_window(list)) return;
        if (multiple(list))
            host().send_message(list, LB_SETSEL, TRUE, i);
        else
            host().send_message(list, LB_SETCURSEL, static_cast<WPARAM>(i), 0);
        notify_selection(list);
    });
    return TRUE;
}

gboolean clear_selection(AtkSelection* s) {
    auto* o = ATK_OBJECT(s);
    HWND list = data(o).id.hwnd;
    if (!live(o)) return FALSE;
    // An index of -1 addresses every item in LB_SETSEL, and in LB_SETCURSEL it means no selection.
    if (multiple(list))
        host().send_message(list, LB_SETSEL, FALSE, -1);
    else
        host().send_message(list, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    notify_selection(list);
    return TRUE;
}

// Gives the indices of the selected items in ascending order. The functions that take a selection
// number index into this vector.
std::vector<int> selected(HWND list) {
    std::vector<int> out;
    int n = static_cast<int>(host().send_message(list, LB_GETCOUNT, 0, 0));
    if (!multiple(list)) {
        int sel = static_cast<int>(host().send_message(list, LB_GETCURSEL, 0, 0));
        // LB_GETCURSEL answers with a negative value when nothing is selected, which leaves the
        // result empty.
        if (sel >= 0 && sel < n) out.push_back(sel);
        return out;
    }
    for (int i = 0; i < n; ++i)
        if (host().send_message(list, LB_GETSEL, static_cast<WPARAM>(i), 0) > 0) out.push_back(i);
    return out;
}

AtkObject* ref_selection(AtkSelection* s, gint i) {
    auto* o = ATK_OBJECT(s);
    if (!live(o)) return nullptr;
    auto sel = selected(data(o).id.hwnd);
    // Here i counts selected items, not rows. With rows 2 and 5 selected, i = 1 gives the object
    // of row 5.
    if (i < 0 || static_cast<size_t>(i) >= sel.size()) return nullptr;
    return static_cast<AtkObject*>(
        g_object_ref(node({ Kind::ListItem, data(o).id.hwnd, 0, sel[static_cast<size_t>(i)] })));
}

gint get_selection_count(AtkSelection* s) {
    auto* o = ATK_OBJECT(s);
    return live(o) ? static_cast<gint>(selected(data(o).id.hwnd).size()) : 0;
}

gboolean is_child_selected(AtkSelection* s, gint i) {
    auto* o = ATK_OBJECT(s);
    if (!live(o)) return FALSE;
    // Unlike in ref_selection, i is the child number, which for a list is the row itself. The
    // comparison with 0 also turns an error for a bad row into FALSE.
    return host().send_message(data(o).id.hwnd, LB_GETSEL, static_cast<WPARAM>(i), 0) > 0;
}

gboolean remove_selection(AtkSelection* s, gint i) {
    auto* o = ATK_OBJECT(s);
    if (!live(o)) return FALSE;
    // As in ref_selection, i is a place among the selected items and is turned into a row before
    // the list box is told.
    auto sel = selected(data(o).id.hwnd);
    if (i < 0 || static_cast<size_t>(i) >= sel.size()) return FALSE;
    HWND list = data(o).id.hwnd;
    if (multiple(list))
        host().send_message(list, LB_SETSEL, FALSE, sel[static_cast<size_t>(i)]);
    else
        host().send_message(list, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    notify_selection(list);
    return TRUE;
}

void selection_init(gpointer iface, gpointer) {
    auto* i = static_cast<AtkSelectionIface*>(iface);
    i->add_selection = add_selection;
    i->clear_selection = clear_selection;
    i->ref_selection = ref_selection;
    i->get_selection_count = get_selection_count;
    i->is_child_selected = is_child_selected;
    i->remove_selection = remove_selection;
}

// AtkText over the window's text (an edit control, a label, the help topic). Offsets count
// characters; the program's text is 8-bit, one byte a character.

std::string raw(AtkObject* o) { return live(o) ? content_of(data(o).id.hwnd) : std::string {}; }

// Cuts by character offset and returns UTF-8 that the caller frees. A negative or too large end
// means the end of the text, and an end before start gives an empty string: for "Hello", 1 and -1
// give "ello", 3 and 1 give "". The cut comes before the conversion, because in UTF-8 an accented
// letter takes more than one byte and offsets would no longer match.
gchar* slice(const std::string& s, gint start, gint end) {
    gint n = static_cast<gint>(s.size());
    if (end < 0 || end > n) end = n;
    start = std::clamp(start, 0, n);
    if (end < start) end = start;
    return g_strdup(cp1252::to_utf8(std::string_view(s).substr(static_cast<size_t>(start),
                                                               static_cast<size_t>(end - start)))
                        .c_str());
}

gchar* get_text(AtkText* t, gint start, gint end) { return slice(raw(ATK_OBJECT(t)), start, end); }

gint get_character_count(AtkText* t) { return static_cast<gint>(raw(ATK_OBJECT(t)).size()); }

gunichar get_character_at_offset(AtkText* t, gint offset) {
    std::string s = raw(ATK_OBJECT(t));
    // The offset just after the last character is a valid caret position but has no character, so
    // it gives 0 as well.
    if (offset < 0 || static_cast<size_t>(offset) >= s.size()) return 0;
    return cp1252::to_unicode(static_cast<uint8_t>(s[static_cast<size_t>(offset)]));
}

bool is_edit(AtkObject* o) { return data(o).id.kind == Kind::Text; }

std::pair<gint, gint> edit_selection(AtkObject* o) {
    // Start and end come packed in one value: 0x00080003 is a selection from 3 to 8. Each has 16
    // bits.
    LRESULT sel = host().send_message(data(o).id.hwnd, EM_GETSEL, 0, 0);
    return { static_cast<gint>(LOWORD(sel)), static_cast<gint>(HIWORD(sel)) };
}

gint get_caret_offset(AtkText* t) {
    auto* o = ATK_OBJECT(t);
    if (!live(o) || !is_edit(o)) return -1;
    // The caret sits at the end of the selection, where EM_SETSEL leaves it.
    return edit_selection(o).second;
}

gboolean set_caret_offset(AtkText* t, gint offset) {
    auto* o = ATK_OBJECT(t);
    if (!live(o) || !is_edit(o)) return FALSE;
    // Equal start and end make an empty selection, which is how an edit control places its caret.
    // Both offsets travel in lParam, the start in the low word.
    host().send_message(data(o).id.hwnd, EM_SETSEL, 0, MAKELPARAM(offset, offset));
    return TRUE;
}

// An edit control has one selection at most, so the count is 0 or 1, and the other functions
// accept only number 0.
gint get_n_selections(AtkText* t) {
    auto* o = ATK_OBJECT(t);
    if (!live(o) || !is_edit(o)) return 0;
    auto [a, b] = edit_selection(o);
    return a != b ? 1 : 0;
}

gchar* get_selection(AtkText* t, gint n, gint* start, gint* end) {
    auto* o = ATK_OBJECT(t);
    *start = *end = 0;
    // Both outputs are already zero here, so a caller that gets null still finds defined offsets.
    if (n != 0 || !live(o) || !is_edit(o)) return nullptr;
    auto [a, b] = edit_selection(o);
    if (a == b) return nullptr;
    *start = a;
    *end = b;
    return slice(raw(o), a, b);
}

gboolean set_selection(AtkText* t, gint n, gint start, gint end) {
    auto* o = ATK_OBJECT(t);
    if (n != 0 || !live(o) || !is_edit(o)) return FALSE;
    host().send_message(data(o).id.hwnd, EM_SETSEL, 0, MAKELPARAM(start, end));
    return TRUE;
}

// The control holds a single selection, so this replaces the current one.
gboolean add_text_selection(AtkText* t, gint start, gint end) { return set_selection(t, 0, start, end); }
// Collapses the selection to its end: 3 to 8 becomes 8 to 8, and the text is untouched. For an
// object that is not an edit control the caret is -1, but set_selection refuses before using it.
gboolean remove_text_selection(AtkText* t, gint n) {
    gint caret = get_caret_offset(t);
    return set_selection(t, n, caret, caret);
}

bool space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The piece of text around offset at a granularity: a character, a word (with the spaces after it),
// a line (with its line break), or the whole paragraph, which in this text is a line.
gchar* string_at(const std::string& s, gint offset, AtkTextGranularity g, gint* start, gint* end) {
    gint n = static_cast<gint>(s.size());
    // The end of the text is allowed, since a caret can stand there.
    offset = std::clamp(offset, 0, n);
    gint a = offset, b = offset;
    switch (g) {
    case ATK_TEXT_GRANULARITY_CHAR: b = std::min(offset + 1, n); break;
    case ATK_TEXT_GRANULARITY_WORD:
        // In "one two" the offsets 0 to 3 all give "one ": the start moves back to the word's
        // first letter, the end goes to the space and then past it. Offset 3, the space, belongs
        // to the word before it.
        while (a > 0 && !space(s[static_cast<size_t>(a - 1)]))
            --a;
        while (b < n && !space(s[static_cast<size_t>(b)]))
            ++b;
        // Stops at a line feed, so the last word of a line does not take the line's end with it.
        while (b < n && space(s[static_cast<size_t>(b)]) && s[static_cast<size_t>(b)] != '\n')
            ++b;
        break;
    case ATK_TEXT_GRANULARITY_SENTENCE:
    case ATK_TEXT_GRANULARITY_LINE:
    case ATK_TEXT_GRANULARITY_PARAGRAPH:
        // A line feed belongs to the line it ends. In "ab\ncd\n", offset 2 gives "ab\n" from 0 to
        // 3, and offset 3 gives "cd\n" from 3 to 6.
        while (a > 0 && s[static_cast<size_t>(a - 1)] != '\n')
            --a;
        while (b < n && s[static_cast<size_t>(b)] != '\n')
            ++b;
        // Takes in the line feed; the last line may have none, and then b is already the end of
        // the text.
        if (b < n) ++b;
        break;
    }
    *start = a;
    *end = b;
    return slice(s, a, b);
}

gchar* get_string_at_offset(AtkText* t, gint offset, AtkTextGranularity g, gint* start, gint* end) {
    return string_at(raw(ATK_OBJECT(t)), offset, g, start, end);
}

// Maps the older boundary request to a granularity. The start and end variants of a boundary give
// the same piece, and line boundaries take the default branch.
gchar* get_text_at_offset(AtkText* t, gint offset, AtkTextBoundary boundary, gint* start, gint* end) {
    AtkTextGranularity g = ATK_TEXT_GRANULARITY_CHAR;
    switch (boundary) {
    case ATK_TEXT_BOUNDARY_CHAR: g = ATK_TEXT_GRANULARITY_CHAR; break;
    case ATK_TEXT_BOUNDARY_WORD_START:
    case ATK_TEXT_BOUNDARY_WORD_END: g = ATK_TEXT_GRANULARITY_WORD; break;
    case ATK_TEXT_BOUNDARY_SENTENCE_START:
    case ATK_TEXT_BOUNDARY_SENTENCE_END: g = ATK_TEXT_GRANULARITY_SENTENCE; break;
    default: g = ATK_TEXT_GRANULARITY_LINE; break;
    }
    return get_string_at_offset(t, offset, g, start, end);
}

void text_init(gpointer iface, gpointer) {
    auto* i = static_cast<AtkTextIface*>(iface);
    i->get_text = get_text;
    i->get_character_count = get_character_count;
    i->get_character_at_offset = get_character_at_offset;
    i->get_caret_offset = get_caret_offset;
    i->set_caret_offset = set_caret_offset;
    i->get_n_selections = get_n_selections;
    i->get_selection = get_selection;
    i->set_selection = set_selection;
    i->add_selection = add_text_selection;
    i->remove_selection = remove_text_selection;
    i->get_string_at_offset = get_string_at_offset;
    i->get_text_at_offset = get_text_at_offset;
}

// AtkEditableText: typing as the edit control's own commands do.

void set_text_contents(AtkEditableText* e, const gchar* text) {
    auto* o = ATK_OBJECT(e);
    if (!live(o)) return;
    std::string s = cp1252::from_utf8(text ? text : "");
    // Sent, not posted: the control must have copied the text before s goes out of scope.
    host().send_message(data(o).id.hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(s.c_str()));
}

void insert_text(AtkEditableText* e, const gchar* text, gint length, gint* position) {
    auto* o = ATK_OBJECT(e);
    if (!live(o) || !text || !position) return;
    // The length counts bytes of UTF-8, with a negative one meaning up to the terminator. The
    // position moves on by the converted size instead: "é" is two bytes on arrival and one
    // character in the control.
    std::string s = cp1252::from_utf8(length < 0 ? std::string_view(text)
                                                 : std::string_view(text, static_cast<size_t>(length)));
    HWND hwnd = data(o).id.hwnd;
    // An empty selection at the position makes the replacement below a pure insertion.
    host().send_message(hwnd, EM_SETSEL, 0, MAKELPARAM(*position, *position));
    host().send_message(hwnd, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(s.c_str()));
    *position += static_cast<gint>(s.size());
}

void delete_text(AtkEditableText* e, gint start, gint end) {
    auto* o = ATK_OBJECT(e);
    if (!live(o)) return;
    HWND hwnd = data(o).id.hwnd;
    // Deleting is done by selecting the range and replacing it with nothing.
    host().send_message(hwnd, EM_SETSEL, 0, MAKELPARAM(start, end));
    host().send_message(hwnd, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(""));
}

void editable_text_init(gpointer iface, gpointer) {
    auto* i = static_cast<AtkEditableTextIface*>(iface);
    i->set_text_contents = set_text_contents;
    i->insert_text = insert_text;
    i->delete_text = delete_text;
}

// AtkValue of a scroll-bar control: its position in its range; setting it scrolls as a drag of
// the thumb does.

void scroll_range(AtkObject* o, int& lo, int& hi, int& pos) {
    HWND hwnd = data(o).id.hwnd;
    // Set before the test for life, so callers get 0 for all three from a dead object and need no
    // check of their own.
    lo = hi = pos = 0;
    if (!live(o)) return;
    host().get_scroll_range(hwnd, SB_CTL, &lo, &hi);
    pos = host().get_scroll_pos(hwnd, SB_CTL);
}

void value_and_text(AtkValue* v, gdouble* value, gchar** text) {
    int lo, hi, pos;
    scroll_range(ATK_OBJECT(v), lo, hi, pos);
    if (value) *value = pos;
    // No wording is offered for the value; null tells the caller that there is nothing to read or
    // free.
    if (text) *text = nullptr;
}

AtkRange* get_range(AtkValue* v) {
    int lo, hi, pos;
    scroll_range(ATK_OBJECT(v), lo, hi, pos);
    return atk_range_new(lo, hi, nullptr);
}

void set_value(AtkValue* v, gdouble value) {
    auto* o = ATK_OBJECT(v);
    if (!live(o)) return;
    HWND hwnd = data(o).id.hwnd;
    int lo, hi, pos;
    scroll_range(o, lo, hi, pos);
    // The value loses its fraction and is held inside the range: in 0 to 100, 7.9 becomes 7 and
    // 250 becomes 100. std::clamp needs its bounds in order, so min and max cover a range given
    // backwards.
    int to = std::clamp(static_cast<int>(value), std::min(lo, hi), std::max(lo, hi));
    UINT msg = (host().get_window_long(hwnd, GWL_STYLE) & SBS_VERT) ? WM_VSCROLL : WM_HSCROLL;
    HWND parent = host().get_parent(hwnd);
    // A scroll-bar control leaves it to its parent to scroll and set the new position, so the
    // parent is told what a released thumb would tell it. The position goes in the low word and
    // the control's handle in the high word, which limits the position to 16 bits.
    host().post_message(parent, msg, SB_THUMBPOSITION, MAKELONG(to, hwnd));
    // Follows the position as it does at the end of a drag, for parents that finish their work on
    // it.
    host().post_message(parent, msg, SB_ENDSCROLL, MAKELONG(0, hwnd));
}

void value_init(gpointer iface, gpointer) {
    auto* i = static_cast<AtkValueIface*>(iface);
    i->get_value_and_text = value_and_text;
    i->get_range = get_range;
    i->set_value = set_value;
}

// AtkImage: a picture named for a listener.

const gchar* image_description(AtkImage* img) { return get_name(ATK_OBJECT(img)); }

// A dead picture has the zero rectangle and so a size of 0 by 0.
void image_size(AtkImage* img, gint* w, gint* h) {
    RECT r = screen_rect(ATK_OBJECT(img));
    if (w) *w = r.right - r.left;
    if (h) *h = r.bottom - r.top;
}

void image_position(AtkImage* img, gint* x, gint* y, AtkCoordType coords) {
    get_extents(ATK_COMPONENT(img), x, y, nullptr, nullptr, coords);
}

void image_init(gpointer iface, gpointer) {
    auto* i = static_cast<AtkImageIface*>(iface);
    i->get_image_description = image_description;
    i->get_image_size = image_size;
    i->get_image_position = image_position;
}

// AtkWindow consists of signals, so there are no functions to fill in.
void window_init(gpointer, gpointer) {}

// The help topic's links: AtkHyperlink objects over a stretch of the topic's text, whose "click"
// follows the link as Enter on it does.

struct TlvLink {
    // First for the same reason as in TlvAccessible. The other two members are plain values that
    // get_link fills in right after construction.
    AtkHyperlink parent;
    HWND pane;
    int index;
};

struct TlvLinkClass {
    AtkHyperlinkClass parent;
};

TlvLink* as_link(AtkHyperlink* l) { return reinterpret_cast<TlvLink*>(l); }
// The caller frees the result, so even the empty string is allocated.
gchar* link_uri(AtkHyperlink*, gint) { return g_strdup(""); }
AtkObject* link_object(AtkHyperlink* l, gint) { return node_for(as_link(l)->pane); }
// Start and end are asked of the pane at each call, so they follow the topic it shows now.
gint link_start(AtkHyperlink* l) { return help_link_range(as_link(l)->pane, as_link(l)->index).first; }
gint link_end(AtkHyperlink* l) { return help_link_range(as_link(l)->pane, as_link(l)->index).second; }
// An object may outlast the topic it was made for. Its index is compared with the present number
// of links, and the window is tested first so that a closed pane is not asked.
gboolean link_valid(AtkHyperlink* l) {
    return host().is_window(as_link(l)->pane) && as_link(l)->index < help_link_count(as_link(l)->pane);
}
gint link_anchors(AtkHyperlink*) { return 1; }

void link_class_init(gpointer klass, gpointer) {
    auto* c = static_cast<AtkHyperlinkClass*>(klass);
    c->get_uri = link_uri;
    c->get_object = link_object;
    c->get_start_index = link_start;
    c->get_end_index = link_end;
    c->is_valid = link_valid;
    c->get_n_anchors = link_anchors;
}

gboolean link_do_action(AtkAction* a, gint i) {
    auto* l = as_link(reinterpret_cast<AtkHyperlink*>(a));
    if (i != 0 || !link_valid(reinterpret_cast<AtkHyperlink*>(a))) return FALSE;
    follow_help_link(l->pane, l->index);
    return TRUE;
}

void link_action_init(gpointer iface, gpointer) {
    auto* i = static_cast<AtkActionIface*>(iface);
    i->do_action = link_do_action;
    i->get_n_actions = get_n_actions;
    i->get_name = action_name;
}

// A GType name can be registered once in a process, so the type is made on first use and kept in a
// static.
GType link_type() {
    static GType type = [] {
        GTypeInfo info {};
        info.class_size = sizeof(TlvLinkClass);
        info.class_init = link_class_init;
        info.instance_size = sizeof(TlvLink);
        GType t = g_type_register_static(ATK_TYPE_HYPERLINK, "TlvHyperlink", &info, GTypeFlags(0));
        GInterfaceInfo action { link_action_init, nullptr, nullptr };
        g_type_add_interface_static(t, ATK_TYPE_ACTION, &action);
        return t;
    }();
    return type;
}

std::map<std::pair<HWND, int>, AtkHyperlink*>& links() {
    static std::map<std::pair<HWND, int>, AtkHyperlink*> l;
    return l;
}

AtkHyperlink* get_link(AtkHypertext* h, gint i) {
    HWND pane = data(ATK_OBJECT(h)).id.hwnd;
    if (i < 0 || i >= help_link_count(pane)) return nullptr;
    // The lookup creates an empty slot for a link not seen before, and the object is then stored
    // through the reference. The map owns it until forget or forget_all; the caller gets a
    // borrowed pointer.
    auto& l = links()[{ pane, i }];
    if (!l) {
        l = static_cast<AtkHyperlink*>(g_object_new(link_type(), nullptr));
        as_link(l)->pane = pane;
        as_link(l)->index = i;
    }
    return l;
}

gint get_n_links(AtkHypertext* h) { return help_link_count(data(ATK_OBJECT(h)).id.hwnd); }

gint get_link_index(AtkHypertext* h, gint offset) {
    HWND pane = data(ATK_OBJECT(h)).id.hwnd;
    int n = help_link_count(pane);
    for (int i = 0; i < n; ++i) {
        auto [a, b] = help_link_range(pane, i);
        // The end is not part of the link: one from 10 to 15 covers offset 14 but not 15.
        if (offset >= a && offset < b) return i;
    }
    return -1;
}

void hypertext_init(gpointer iface, gpointer) {
    auto* i = static_cast<AtkHypertextIface*>(iface);
    i->get_link = get_link;
    i->get_n_links = get_n_links;
    i->get_link_index = get_link_index;
}

GType base_type() {
    static GType type = [] {
        GTypeInfo info {};
        info.class_size = sizeof(TlvAccessibleClass);
        info.class_init = class_init;
        info.instance_size = sizeof(TlvAccessible);
        info.instance_init = instance_init;
        GType t = g_type_register_static(ATK_TYPE_OBJECT, "TlvAccessible", &info, GTypeFlags(0));
        GInterfaceInfo component { component_init, nullptr, nullptr };
        // Added to the base type, so every object can tell its position and take the focus,
        // whatever else it offers.
        g_type_add_interface_static(t, ATK_TYPE_COMPONENT, &component);
        return t;
    }();
    return type;
}

// One type for each set of interfaces an object needs.
GType type_for(unsigned interfaces) {
    static std::map<unsigned, GType> types;
    if (!interfaces) return base_type();
    if (auto it = types.find(interfaces); it != types.end()) return it->second;
    // No class or instance initializer is given: those of the base type apply to derived types
    // too.
    GTypeInfo info {};
    info.class_size = sizeof(TlvAccessibleClass);
    info.instance_size = sizeof(TlvAccessible);
    std::string name = "TlvAccessible" + std::to_string(interfaces);
    GType t = g_type_register_static(base_type(), name.c_str(), &info, GTypeFlags(0));
    auto add = [&](unsigned bit, GType iface, GInterfaceInitFunc init) {
        if (!(interfaces & bit)) return;
        GInterfaceInfo i { init, nullptr, nullptr };
        g_type_add_interface_static(t, iface, &i);
    };
    add(Action, ATK_TYPE_ACTION, action_init);
    add(Selection, ATK_TYPE_SELECTION, selection_init);
    add(Text, ATK_TYPE_TEXT, text_init);
    add(EditableText, ATK_TYPE_EDITABLE_TEXT, editable_text_init);
    add(Value, ATK_TYPE_VALUE, value_init);
    add(Image, ATK_TYPE_IMAGE, image_init);
    add(Window, ATK_TYPE_WINDOW, window_init);
    add(Hypertext, ATK_TYPE_HYPERTEXT, hypertext_init);
    types.emplace(interfaces, t);
    return t;
}

// Asked once, when the object is made, because a GObject cannot change its type. An edit control's
// read-only style at that moment decides whether it offers EditableText; ref_state_set reads the
// style anew each time.
unsigned interfaces_of(const Identity& id) {
    switch (id.kind) {
    case Kind::Frame:
    case Kind::Dialog:
    case Kind::Alert: return Window;
    case Kind::PushButton:
    case Kind::CheckBox:
    case Kind::RadioButton:
    case Kind::MenuItem: return Action;
    case Kind::List: return Selection;
    case Kind::Label: return Text;
    case Kind::Document: return Text | Hypertext;
    case Kind::Text:
        return (host().get_window_long(id.hwnd, GWL_STYLE) & ES_READONLY) ? Text : Text | EditableText;
    case Kind::ScrollBar: return Value;
    case Kind::Picture:
    case Kind::Image: return Image;
    default: return 0;
    }
}

// Creates the object without entering it anywhere; node stores it, and the reference from
// g_object_new becomes the registry's. Call node instead, or an identity could end up with two
// objects.
AtkObject* make(const Identity& id) {
    auto* o = static_cast<AtkObject*>(g_object_new(type_for(interfaces_of(id)), nullptr));
    data(o).id = id;
    o->role = role_of(id);
    atk_object_initialize(o, nullptr);
    return o;
}

} // namespace

AtkObject* application_node() { return node({ Kind::Application, 0, 0, -1 }); }

// Gives null for a zero or dead handle, so the answer of a window query can be passed in directly.
// Otherwise it creates the object if there is none yet.
AtkObject* node_for(HWND hwnd) {
    if (!hwnd || !host().is_window(hwnd)) return nullptr;
    return node({ kind_of(hwnd), hwnd, 0, -1 });
}

// Finds a window's object without creating one. It compares the fields instead of building a key,
// since the window may have been registered under another kind than kind_of would give now.
AtkObject* existing_node(HWND hwnd) {
    for (auto& [key, o] : registry())
        if (data(o).id.hwnd == hwnd && data(o).id.menu == 0 && data(o).id.index == -1 &&
            data(o).id.kind != Kind::Image)
            return o;
    return nullptr;
}

// Gives 0 for anything that is only part of a window, although its identity holds that window's
// handle: list items, pictures and whatever has a menu.
HWND hwnd_of(AtkObject* o) {
    auto& d = data(o);
    return d.id.kind == Kind::ListItem || d.id.kind == Kind::Image || d.id.menu ? 0 : d.id.hwnd;
}

Kind kind_of_node(AtkObject* o) { return data(o).id.kind; }

AtkObject* parent_of(AtkObject* o) {
    auto& d = data(o);
    const Identity& id = d.id;
    switch (id.kind) {
    case Kind::Application: return nullptr;
    case Kind::ListItem:
    case Kind::Image: return node_for(id.hwnd);
    case Kind::MenuBar: return node_for(id.hwnd);
    case Kind::Menu:
    case Kind::MenuItem: {
        // Items directly on the bar have the bar's own menu, so their parent is known without a
        // search.
        if (id.menu == host().get_menu(id.hwnd)) return node({ Kind::MenuBar, id.hwnd, id.menu, -1 });
        // The item whose popup holds this item, found from the bar down.
        std::vector<HMENU> pending { host().get_menu(id.hwnd) };
        // Walks the menu tree with a stack. If the item's menu is opened by position 3 of the bar,
        // the parent is the menu item with the bar's handle and index 3, the same identity that
        // children builds, so both lead to the same object.
        while (!pending.empty()) {
            HMENU m = pending.back();
            pending.pop_back();
            // A window without a menu bar starts the walk with a null entry.
            if (!m) continue;
            int n = host().get_menu_item_count(m);
            for (int i = 0; i < n; ++i) {
                HMENU sub = host().get_sub_menu(m, i);
                if (sub == id.menu) return node({ Kind::MenuItem, id.hwnd, m, i });
                if (sub) pending.push_back(sub);
            }
        }
        // A menu that cannot be reached from the bar is placed directly under the window.
        return node_for(id.hwnd);
    }
    default: break;
    }
    if (!live(o)) return nullptr;
    // GetParent gives a dialog's owner, which is not its parent in this tree. The style bit
    // separates real children from owned top-level windows, which go under the application.
    if (host().get_window_long(id.hwnd, GWL_STYLE) & WS_CHILD) return node_for(host().get_parent(id.hwnd));
    return application_node();
}

int index_of(AtkObject* o) {
    auto& d = data(o);
    // Rows are listed in order, so the index is the answer and a long list need not be rebuilt.
    if (d.id.kind == Kind::ListItem) return d.id.index;
    AtkObject* p = parent_of(o);
    if (!p) return -1;
    auto kids = children(p);
    // Pointers can be compared because node returns the same object for the same identity. The
    // result is -1 when the parent does not list the object, as with the windows that children
    // leaves out.
    auto it = std::find(kids.begin(), kids.end(), o);
    return it == kids.end() ? -1 : static_cast<int>(it - kids.begin());
}

// Drops everything that belongs to a window: its links, its place in the order of first sight and
// all objects with its handle, which includes its list items, menu items and picture.
void forget(HWND hwnd) {
    for (auto it = links().begin(); it != links().end();) {
        if (it->first.first != hwnd) {
            ++it;
            continue;
        }
        g_object_unref(it->second);
        // erase returns the next entry; the old iterator must not be advanced afterwards.
        it = links().erase(it);
    }
    auto& r = registry();
    first_seen().erase(hwnd);
    for (auto it = r.begin(); it != r.end();) {
        AtkObject* o = it->second;
        if (data(o).id.hwnd != hwnd) {
            ++it;
            continue;
        }
        // Set before the notification, so a listener that asks back during it already gets the
        // answers of a dead object.
        data(o).defunct = true;
        atk_object_notify_state_change(o, ATK_STATE_DEFUNCT, TRUE);
        // Gives up the registry's reference only. A client that still holds one keeps the object,
        // which goes on answering as defunct.
        g_object_unref(o);
        it = r.erase(it);
    }
}

// Drops the objects of rows that no longer exist: when a list shrinks from 10 rows to 7, those for
// 7, 8 and 9 go. The others stay and read their new text when asked, since an item is known by its
// row, not its content.
void list_changed(HWND list) {
    int n = static_cast<int>(host().send_message(list, LB_GETCOUNT, 0, 0));
    auto& r = registry();
    for (auto it = r.begin(); it != r.end();) {
        AtkObject* o = it->second;
        auto& id = data(o).id;
        if (id.kind == Kind::ListItem && id.hwnd == list && id.index >= n) {
            data(o).defunct = true;
            g_object_unref(o);
            it = r.erase(it);
        } else {
            ++it;
        }
    }
}

void forget_all() {
    for (auto& [key, l] : links())
        g_object_unref(l);
    links().clear();
    for (auto& [key, o] : registry()) {
        // References may remain elsewhere; with the flag set, live answers false for them without
        // asking the window system. Unlike forget, this sends no notification.
        data(o).defunct = true;
        g_object_unref(o);
    }
    registry().clear();
    first_seen().clear();
}

} // namespace platform::accessibility
