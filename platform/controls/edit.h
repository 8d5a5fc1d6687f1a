// The "Edit" window class: single-line and multi-line edit controls (see edit_control.h).
#pragma once

namespace platform::controls {

// Registers the class; called once at start-up with the other system classes.
void register_edit();

} // namespace platform::controls
