/*
 * Turns the driver's JSON replies into the plain structs that tests compare, and prints some of
 * those for failure messages. The typed readers at the top share one lookup, so an absent field or
 * one of the wrong type ends in a std::runtime_error that quotes the object being read. The reply
 * functions further down are put together from these readers and keep no state between calls. A
 * missing number, flag or string is never read as zero, false or empty; just a menu item's nested
 * popup may be left out.
 */
#include "support/snapshots.h"
#include <stdexcept>

namespace tilvara_test {

namespace {

// Hands back what find points at, not a copy, so use the result while the object is still alive.
const Json& member(const Json& object, const char* name) {
    const Json* v = object.find(name);
    if (!v) throw std::runtime_error(std::string("reply has no \"") + name + "\": " + object.dump());
    return *v;
}

int64_t integer(const Json& object, const char* name) {
    const Json& v = member(object, name);
    if (!v.is_int())
        throw std::runtime_error(std::string("\"") + name + "\" is no integer: " + object.dump());
    return v.as_int();
}

int int_of(const Json& object, const char* name) { return static_cast<int>(integer(object, name)); }

bool boolean(const Json& object, const char* name) {
    const Json& v = member(object, name);
    if (!v.is_bool())
        throw std::runtime_error(std::string("\"") + name + "\" is no boolean: " + object.dump());
    return v.as_bool();
}

std::string string(const Json& object, const char* name) {
    const Json& v = member(object, name);
    if (!v.is_string())
        throw std::runtime_error(std::string("\"") + name + "\" is no string: " + object.dump());
    return v.as_string();
}

const Json::Array& array(const Json& object, const char* name) {
    const Json& v = member(object, name);
    if (!v.is_array())
        throw std::runtime_error(std::string("\"") + name + "\" is no array: " + object.dump());
    return v.as_array();
}

// The exact count lets callers index the result without a check of their own: rect asks for 4 and
// reads v[0] to v[3]. A shorter or longer array throws.
std::vector<int> ints(const Json& object, const char* name, size_t count) {
    auto& a = array(object, name);
    if (a.size() != count)
        throw std::runtime_error(std::string("\"") + name + "\" has the wrong size: " + object.dump());
    std::vector<int> out;
    for (auto& e : a) {
        if (!e.is_int())
            throw std::runtime_error(std::string("\"") + name + "\" holds no integers: " + object.dump());
        out.push_back(static_cast<int>(e.as_int()));
    }
    return out;
}

// The order is left, top, right, bottom, not a size: [10, 20, 110, 50] is 100 wide and 30 high.
Rect rect(const Json& object, const char* name) {
    auto v = ints(object, name, 4);
    return { v[0], v[1], v[2], v[3] };
}

std::vector<std::string> strings(const Json& object, const char* name) {
    std::vector<std::string> out;
    for (auto& e : array(object, name)) {
        if (!e.is_string())
            throw std::runtime_error(std::string("\"") + name + "\" holds no strings: " + object.dump());
        out.push_back(e.as_string());
    }
    return out;
}

std::vector<MenuItem> menu_items(const Json::Array& items) {
    std::vector<MenuItem> out;
    for (auto& item : items) {
        MenuItem m;
        m.text = string(item, "text");
        m.id = int_of(item, "id");
        m.checked = boolean(item, "checked");
        m.grayed = boolean(item, "grayed");
        m.separator = boolean(item, "separator");
        // Unlike the fields above, this one is looked up with [], which gives null for an absent
        // member instead of throwing. Without an array here the item keeps an empty popup; with
        // one, the function calls itself for the next level down.
        if (const Json& popup = item["popup"]; popup.is_array()) m.popup = menu_items(popup.as_array());
        out.push_back(std::move(m));
    }
    return out;
}

} // namespace

std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << "[" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "]";
}

std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
}

std::ostream& operator<<(std::ostream& out, const WindowInfo& w) {
    // Zero ids and handles are left out, and so are the usual states, visible and enabled: #12
    // Button "OK" id 1 in #10 [5, 5, 55, 20] focused.
    out << "#" << w.hwnd << " " << w.cls << " \"" << w.text << "\"";
    if (w.id) out << " id " << w.id;
    if (w.parent) out << " in #" << w.parent;
    if (w.owner) out << " owned by #" << w.owner;
    out << " " << w.rect;
    if (!w.visible) out << " hidden";
    if (!w.enabled) out << " disabled";
    if (w.focused) out << " focused";
    if (w.active) out << " active";
    return out;
}

ScreenState screen_state_from(const Json& reply) {
    auto screen = ints(reply, "screen", 2);
    // Filled by position, so the order must follow the members of ScreenState. They are all int,
    // and two swapped values would still compile.
    return { screen[0], screen[1], int_of(reply, "loop_depth"), int_of(reply, "focus"),
             int_of(reply, "capture") };
}

WindowInfo window_from(const Json& w) {
    WindowInfo info;
    info.hwnd = int_of(w, "hwnd");
    info.cls = string(w, "class");
    info.text = string(w, "text");
    info.id = int_of(w, "id");
    info.parent = int_of(w, "parent");
    info.owner = int_of(w, "owner");
    // Read as 64 bits first: a style with its top bit set, such as 0x80000000, is above the
    // largest int.
    info.style = static_cast<uint32_t>(integer(w, "style"));
    info.rect = rect(w, "rect");
    info.client = rect(w, "client");
    info.visible = boolean(w, "visible");
    info.enabled = boolean(w, "enabled");
    info.focused = boolean(w, "focused");
    info.active = boolean(w, "active");
    return info;
}

ListInfo list_from(const Json& reply) {
    return { strings(reply, "items"), int_of(reply, "selection"), int_of(reply, "top"),
             int_of(reply, "item_height") };
}

EditInfo edit_from(const Json& reply) {
    // Here "selection" is a pair, start and end, while list_from reads a single number under the
    // same name.
    auto selection = ints(reply, "selection", 2);
    return { string(reply, "text"),
             selection[0],
             selection[1],
             int_of(reply, "first_line"),
             int_of(reply, "line_count"),
             boolean(reply, "readonly") };
}

std::vector<MenuPopup> menu_from(const Json& reply) {
    std::vector<MenuPopup> out;
    for (auto& popup : array(reply, "menu"))
        out.push_back({ string(popup, "text"), menu_items(array(popup, "items")) });
    return out;
}

std::optional<MessageBoxInfo> message_box_from(const Json& reply) {
    const Json& box = member(reply, "box");
    // The field has to be there even when no box is open: null means none, and a missing field
    // throws.
    if (box.is_null()) return std::nullopt;
    return MessageBoxInfo { int_of(box, "hwnd"), int_of(box, "owner"), string(box, "caption"),
                            string(box, "text"), string(box, "icon"),  strings(box, "buttons") };
}

Rgb rgb_from(const Json& reply) {
    auto v = ints(reply, "rgb", 3);
    return { v[0], v[1], v[2] };
}

} // namespace tilvara_test
