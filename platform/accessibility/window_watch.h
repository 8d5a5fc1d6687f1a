// The bridge's side of the message loop: GLib's main context iterated at idle, its file
// descriptors watched by a helper thread that ends the window system's wait when one is ready, and
// what windows do turned into AT-SPI events.
#pragma once
#include "win16/user.h"

namespace platform::accessibility {

bool watch_start();
void watch_stop();
// At idle: the events gathered since the last idle moment, then the screen reader's requests,
// then the work they asked for.
void watch_idle();
// After a window procedure has handled a message.
void watch_message(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

} // namespace platform::accessibility
