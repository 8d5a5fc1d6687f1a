// The backend the process shows its screen through, chosen at start-up.
#pragma once
#include "display/backend.h"
#include <memory>
#include <string>

namespace platform {

// Chooses the backend from TILVARA_DISPLAY ("headless", or "sdl", the default) and sizes it from
// TILVARA_SCREEN and TILVARA_SCALE. Returns null with a message in error when no backend can
// start (a bad setting, or SDL without a display).
std::unique_ptr<display::Backend> create_backend(std::string& error);

} // namespace platform
