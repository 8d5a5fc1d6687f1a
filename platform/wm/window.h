// A window and a window class as the window manager keeps them.
#pragma once
#include "common/geometry.h"
#include "kernel/handle_table.h"
#include "win16/user.h"
#include <map>
#include <string>
#include <vector>

namespace platform::wm {

struct WindowClass {
    std::string name;
    UINT style { 0 };
    WNDPROC proc { nullptr };
    int cls_extra { 0 };
    int wnd_extra { 0 };
    HINSTANCE instance { 0 };
    HICON icon { 0 };
    HCURSOR cursor { 0 };
    HBRUSH background { 0 };
    std::string menu_name;
    std::vector<BYTE> extra;
    bool system { false };
};

struct ScrollInfo {
    int min { 0 };
    int max { 0 };
    int pos { 0 };
    bool shown { false };
};

class Window : public HandleObject {
  public:
    HWND hwnd { 0 };
    WindowClass* cls { nullptr };
    WNDPROC proc { nullptr };
    std::string text;
    DWORD style { 0 };
    DWORD exstyle { 0 };
    // The window rectangle in the parent's client coordinates (screen coordinates for
    // top-level windows).
    Rect rect;
    HWND parent { 0 }; // the desktop for top-level windows
    HWND owner { 0 };
    std::vector<HWND> children; // z-order, topmost first
    WORD id { 0 };
    HMENU menu { 0 };
    HINSTANCE instance { 0 };
    std::vector<BYTE> extra;
    std::map<std::string, HANDLE> props;

    // Painting state.
    Region update; // client-area update region, client coordinates
    bool erase { false };
    bool nc_dirty { false };

    ScrollInfo hscroll;
    ScrollInfo vscroll;

    // Minimised and maximised windows remember their normal place.
    Rect normal_rect;
    bool destroying { false };
    bool created { false };
    int paint_dcs { 0 };              // BeginPaint calls not yet ended
    bool nc_active { false };         // the caption looks active (WM_NCACTIVATE)
    bool hidden_with_owner { false }; // hidden while its owner is minimised, shown on its restore
    HWND active_popup { 0 };          // of a minimised window: its popup that was active
    bool restore_maximized { false }; // a top-level window minimised from maximised

    bool is_child() const { return (style & WS_CHILD) != 0; }
    bool is_visible_flag() const { return (style & WS_VISIBLE) != 0; }
};

Window* window(HWND hwnd);
HWND desktop();

// Class registry (names compare without regard to case).
WindowClass* find_class(std::string_view name);
WindowClass* register_system_class(const WNDCLASS& wc);

} // namespace platform::wm
