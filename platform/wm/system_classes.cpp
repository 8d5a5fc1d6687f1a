#include "wm/system_classes.h"

namespace platform {

void register_system_classes() {
    // Each subsystem adds its registration call here as it lands.
}

} // namespace platform
