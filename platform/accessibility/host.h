// The boundary between the window system and its accessibility bridge, a module loaded only when
// a screen reader may listen (loader.cpp). The bridge reaches the window system only through the
// calls below: the same USER calls a program makes, handed over as pointers so that the module
// links against nothing of the executable.
#pragma once
#include "win16.h"

namespace platform::accessibility {

constexpr int kHostVersion = 1;

struct Host {
    int version { kHostVersion };
    decltype(&::SendMessage) send_message { nullptr };
    decltype(&::PostMessage) post_message { nullptr };
    decltype(&::GetWindow) get_window { nullptr };
    decltype(&::GetParent) get_parent { nullptr };
    decltype(&::GetDesktopWindow) get_desktop_window { nullptr };
    decltype(&::IsWindow) is_window { nullptr };
    decltype(&::GetClassName) get_class_name { nullptr };
    decltype(&::GetWindowText) get_window_text { nullptr };
    decltype(&::GetWindowLong) get_window_long { nullptr };
    decltype(&::GetWindowWord) get_window_word { nullptr };
    decltype(&::GetWindowRect) get_window_rect { nullptr };
    decltype(&::GetClientRect) get_client_rect { nullptr };
    decltype(&::ClientToScreen) client_to_screen { nullptr };
    decltype(&::IsWindowVisible) is_window_visible { nullptr };
    decltype(&::IsWindowEnabled) is_window_enabled { nullptr };
    decltype(&::IsIconic) is_iconic { nullptr };
    decltype(&::IsZoomed) is_zoomed { nullptr };
    decltype(&::GetFocus) get_focus { nullptr };
    decltype(&::SetFocus) set_focus { nullptr };
    decltype(&::GetActiveWindow) get_active_window { nullptr };
    decltype(&::GetMenu) get_menu { nullptr };
    decltype(&::GetMenuItemCount) get_menu_item_count { nullptr };
    decltype(&::GetMenuItemID) get_menu_item_id { nullptr };
    decltype(&::GetMenuState) get_menu_state { nullptr };
    decltype(&::GetMenuString) get_menu_string { nullptr };
    decltype(&::GetSubMenu) get_sub_menu { nullptr };
    decltype(&::GetScrollPos) get_scroll_pos { nullptr };
    decltype(&::GetScrollRange) get_scroll_range { nullptr };
    decltype(&::RegisterWindowMessage) register_window_message { nullptr };
    // Ends the UI thread's wait for input; callable from any thread.
    void (*wake)() { nullptr };
};

// What the bridge hands back: called on the UI thread.
struct Bridge {
    // When the program is idle and about to wait for input, in every loop.
    void (*on_idle)() { nullptr };
    // After a window procedure has returned from a message (sent or dispatched).
    void (*after_message)(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) { nullptr };
    // At exit, before the windows are gone.
    void (*stop)() { nullptr };
};

// The module's entry points (extern "C", looked up by these names).
// tlv_accessibility_wanted: whether a screen reader may listen (an accessibility bus is named, or
// the session's accessibility status says so). May block; called off the UI thread.
using WantedFunction = bool (*)();
// tlv_accessibility_start: registers the application on the accessibility bus. Null on failure.
using StartFunction = const Bridge* (*)(const Host* host);

} // namespace platform::accessibility
