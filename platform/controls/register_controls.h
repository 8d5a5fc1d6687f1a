// The standard controls' window classes, registered once at start-up with the system classes.
#pragma once

namespace platform::controls {

// Registers "Button", "Static", "ListBox", "ComboLBox", "ComboBox" and "ScrollBar", and fills
// the window manager's hooks for window scroll bars.
void register_controls();

} // namespace platform::controls
