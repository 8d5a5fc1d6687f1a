// Hooks for a subsystem that watches every window (the accessibility bridge): one after each
// message a window procedure has handled, one at idle beside the automation driver's.
#pragma once
#include "win16/user.h"

namespace platform::wm {

struct MessageHooks {
    void (*after_message)(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) { nullptr };
    void (*on_idle)() { nullptr };
};
MessageHooks& message_hooks();

} // namespace platform::wm
