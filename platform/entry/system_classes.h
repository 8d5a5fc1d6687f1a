// The window classes and hooks that every program gets: controls, dialogs, message boxes, the
// MDI client, menus. Each subsystem has one registration function, called once at start-up.
#pragma once

namespace platform {

void register_system_classes();

} // namespace platform
