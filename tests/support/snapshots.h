// What the driver reports, as plain values for tests to compare: windows, list boxes, edit
// controls, menus, message boxes, the screen. Strings are UTF-8.
#pragma once
#include "automation/json.h"
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tilvara_test {

using platform::automation::Json;

struct Rect {
    int left { 0 };
    int top { 0 };
    int right { 0 };
    int bottom { 0 };
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const Rect&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Rect& r);

struct Rgb {
    int r { 0 };
    int g { 0 };
    int b { 0 };
    bool operator==(const Rgb&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Rgb& c);

struct ScreenState {
    int width { 0 };
    int height { 0 };
    int loop_depth { 0 };
    int focus { 0 };
    int capture { 0 };
};

struct WindowInfo {
    int hwnd { 0 };
    std::string cls;
    std::string text;
    int id { 0 };
    int parent { 0 };
    int owner { 0 };
    uint32_t style { 0 };
    Rect rect;   // window rectangle, screen coordinates
    Rect client; // client rectangle, screen coordinates
    bool visible { false };
    bool enabled { false };
    bool focused { false };
    bool active { false };
};
std::ostream& operator<<(std::ostream& out, const WindowInfo& w);

struct ListInfo {
    std::vector<std::string> items;
    int selection { -1 };
    int top { 0 };
    int item_height { 0 }; // pixels
};

struct EditInfo {
    std::string text;
    int selection_start { 0 };
    int selection_end { 0 };
    int first_line { 0 };
    int line_count { 0 };
    bool readonly { false };
};

struct MenuItem {
    std::string text; // with its '&' and any tab and accelerator text
    int id { 0 };     // -1 for a nested popup
    bool checked { false };
    bool grayed { false };
    bool separator { false };
    std::vector<MenuItem> popup; // the items of a nested popup
};

struct MenuPopup {
    std::string text;
    std::vector<MenuItem> items;
};

struct MessageBoxInfo {
    int hwnd { 0 };
    int owner { 0 };
    std::string caption;
    std::string text;
    std::string icon; // "hand", "exclamation", "question", "asterisk" or "none"
    std::vector<std::string> buttons;
};

// Readers of reply fields; they throw std::runtime_error on a reply of another shape.
ScreenState screen_state_from(const Json& reply);
WindowInfo window_from(const Json& window);
ListInfo list_from(const Json& reply);
EditInfo edit_from(const Json& reply);
std::vector<MenuPopup> menu_from(const Json& reply);
std::optional<MessageBoxInfo> message_box_from(const Json& reply);
Rgb rgb_from(const Json& reply);

} // namespace tilvara_test
