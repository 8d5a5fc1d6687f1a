// The window manager's internal interface for the rest of the platform (display, automation,
// menus, MDI, dialogs). The program uses the public calls of win16/user.h instead.
#pragma once
#include "common/geometry.h"
#include "display/backend.h"
#include "win16/types.h"

namespace platform::wm {

// The backend in use (null before run_program started one).
display::Backend* backend();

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

// Screen geometry of a window.
Rect window_rect(HWND hwnd); // the window rectangle, screen coordinates
Rect client_rect_screen(HWND hwnd);

// The part of the screen where a window may draw: its client area (or its whole window for
// whole-window DCs), less what covers it (siblings above it, ancestors' siblings, and children
// when it has WS_CLIPCHILDREN), clipped to every ancestor's client area. Screen coordinates.
Region visible_region(HWND hwnd, bool whole_window);

} // namespace platform::wm
