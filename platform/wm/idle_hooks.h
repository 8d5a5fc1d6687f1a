// What runs when the program is idle and about to wait for input: the automation driver
// services its requests there, in the main loop and in every nested loop alike.
#pragma once

namespace platform::wm {

struct IdleHooks {
    void (*on_idle)() { nullptr };
    bool (*has_work)() { nullptr };
};
IdleHooks& idle_hooks();

} // namespace platform::wm
