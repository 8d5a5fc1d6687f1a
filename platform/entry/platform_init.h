// Bringing the platform up and down around the program's WinMain.
#pragma once
#include "win16/types.h"
#include <functional>

namespace platform {

using ProgramMain = std::function<int(HINSTANCE, LPSTR, int)>;

// Starts the display backend (and the automation driver when TILVARA_AUTOMATION is set),
// registers the system window classes, runs main and tears everything down. Returns the
// process exit code.
int run_program(int argc, char** argv, const ProgramMain& main);

} // namespace platform
