// The non-client area: frames, captions, the menu bar's place, scroll bars, and hit testing.
// Metrics are those of the 16-bit desktop on a VGA screen: a sizable, captioned window has a
// 4-pixel frame and a 20-pixel caption sharing one line with the frame, so its client area
// starts 4 pixels right and 23 pixels down from the window origin.
#pragma once
#include "common/geometry.h"
#include "wm/window.h"

namespace platform::wm {

constexpr int kCaptionHeight = 20; // including the line it shares with the frame
constexpr int kMenuBarHeight = 20; // including the line under it
constexpr int kScrollBarSize = 17; // width of a vertical bar, height of a horizontal one
constexpr int kThickFrame = 4;
constexpr int kDialogFrame = 4;
constexpr int kIconSize = 32;

// Window-relative rectangles of every non-client part.
struct NcLayout {
    int frame { 0 };      // border thickness on every side
    bool thick { false }; // a sizing frame
    Rect caption;         // empty without a caption
    Rect sysmenu_box;     // empty without WS_SYSMENU
    Rect min_button;
    Rect max_button;
    Rect menu_bar; // empty without a menu
    Rect vscroll;
    Rect hscroll;
    Rect client;
};

NcLayout nc_layout(const Window& w);
// The hit-test code for a window-relative point.
int nc_hit_test(const Window& w, Point p);
// Paints the non-client area of w into a whole-window DC.
void nc_paint(Window& w, HDC hdc, bool active);
// The window rectangle, relative to the client's origin, of a window whose client area is
// client (so left and top are negative: the frame, caption and menu bar).
Rect window_rect_for_client(DWORD style, DWORD exstyle, bool has_menu, const Rect& client);

// Hooks that other subsystems fill in at start-up, so that the window manager can paint and
// track what they own without depending on them.
struct NcHooks {
    // Paints the menu bar of a top-level window into bar (window-relative) of a whole-window DC.
    void (*paint_menu_bar)(HWND hwnd, HDC hdc, const Rect& bar) { nullptr };
    // Runs menu-bar tracking from a click at a screen point, or from the keyboard (key is the
    // virtual key or character that started it: VK_MENU/VK_F10 for the bar, a mnemonic character,
    // or ' ' for the system menu). Returns when tracking ends.
    void (*track_menu_bar)(HWND hwnd, Point screen, bool by_mouse, WPARAM key) { nullptr };
    // Opens the system menu of hwnd (from its box or Alt+Space / Alt+-).
    void (*track_system_menu)(HWND hwnd, bool by_mouse) { nullptr };
    // Paints a window scroll bar (SB_HORZ/SB_VERT) into r (window-relative) of a whole-window DC.
    void (*paint_scroll_bar)(HWND hwnd, HDC hdc, int bar, const Rect& r) { nullptr };
    // Tracks a click on a window scroll bar at a screen point; sends WM_HSCROLL/WM_VSCROLL.
    void (*track_scroll_bar)(HWND hwnd, int bar, Point screen) { nullptr };
    // The MDI client, when a maximised child's system menu and restore button join the menu bar.
    void (*destroy_window_menu)(HMENU menu) { nullptr };
};
NcHooks& nc_hooks();

} // namespace platform::wm
