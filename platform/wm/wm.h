// The window manager's internal interface for the rest of the platform (display, automation,
// menus, MDI, dialogs). The program uses the public calls of win16/user.h instead.
#pragma once
#include "common/geometry.h"
#include "display/backend.h"
#include "win16/types.h"
#include <memory>
#include <string>

namespace platform::wm {

class Window;

// The backend in use (null before run_program started one).
display::Backend* backend();
// Start-up and shut-down (platform/entry): the backend the window manager shows its screen
// through (null to drop it), the desktop window, and every window left at the end.
void set_backend(std::unique_ptr<display::Backend> backend);
void create_desktop();
void destroy_all_windows();

// Queues an input event as if it came from the backend (used by the automation driver). It is
// turned into window messages the next time a message loop asks for input.
void inject_input(const display::InputEvent& event);

// 0 in the main loop; 1 + the nesting of modal loops (dialogs, message boxes, menu tracking,
// moving and sizing) otherwise.
int loop_depth();

// A modal loop announces itself so that loop_depth is right: construct one on entry.
struct ModalLoopScope {
    ModalLoopScope();
    ~ModalLoopScope();
    ModalLoopScope(const ModalLoopScope&) = delete;
    ModalLoopScope& operator=(const ModalLoopScope&) = delete;
};

// True when no posted message waits, no window has a pending paint and no injected input is
// unprocessed.
bool idle();

// Called by the automation driver when the program should run a nested loop's body once more
// (the driver queued work). Harmless at any time.
void wake();

// An icon's title: where it goes (centred under the icon's rectangle, in the same coordinates)
// and how it looks (on background, a system colour index; the caption's colours for the
// active window's icon).
Rect icon_title_rect(const Rect& icon);
void draw_icon_title(HDC hdc, const Rect& rc, const std::string& text, bool active, int background);

// Screen geometry of a window.
Rect window_rect(HWND hwnd); // the window rectangle, screen coordinates
Rect client_rect_screen(HWND hwnd);

// The part of the screen where a window may draw: its client area (or its whole window for
// whole-window DCs), less what covers it (siblings above it, ancestors' siblings, and children
// when it has WS_CLIPCHILDREN), clipped to every ancestor's client area. Screen coordinates.
Region visible_region(HWND hwnd, bool whole_window);

// A window's whole text (WM_GETTEXTLENGTH, then WM_GETTEXT), and the whole text of a list box's
// item (LB_GETTEXTLEN, then LB_GETTEXT); empty for no window or no item.
std::string text_of(HWND hwnd);
std::string list_text(HWND list, int index);

// Screen origin of a window's outer rectangle.
Point window_origin_screen(const Window& w);
// The top-level window (no WS_CHILD) a window belongs to; 0 for no window.
HWND top_level_of(HWND hwnd);
// Invalidates the window, its frame and every descendant (after a change of frame or menu).
void invalidate_window_tree(Window& w);
// Sends WM_SIZE and WM_MOVE for the window's current rectangle.
void send_size_and_move(Window& w);

} // namespace platform::wm
