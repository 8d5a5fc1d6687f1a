// Starts the accessibility bridge when a screen reader may listen, without costing a start-up
// that has no accessibility bus: the module and the libraries behind it (GLib, ATK, at-spi2-atk)
// are loaded on a thread of their own, only when the environment names a bus.
#pragma once

namespace platform::accessibility {

// Called once the window system is up. Does nothing (two getenv calls and a stat) when no session
// or accessibility bus is named, or when NO_AT_BRIDGE=1 asks for no bridge.
void start_from_env();
// Called at exit, before the windows are destroyed.
void stop();

} // namespace platform::accessibility
