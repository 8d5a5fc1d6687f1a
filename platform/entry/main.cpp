// The process entry point: bring up the platform, then run the program's WinMain.
#include "win16.h"
#include "entry/platform_init.h"

int main(int argc, char** argv) {
    return platform::run_program(
        argc, argv, [](HINSTANCE inst, LPSTR cmdline, int show) { return WinMain(inst, 0, cmdline, show); });
}
