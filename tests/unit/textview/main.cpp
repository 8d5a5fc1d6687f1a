// The tests run inside the platform, headless, so that they can make real edit controls.
#include "entry/platform_init.h"
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    setenv("TILVARA_DISPLAY", "headless", 1);
    unsetenv("TILVARA_AUTOMATION");
    return platform::run_program(argc, argv, [](HINSTANCE, LPSTR, int) { return RUN_ALL_TESTS(); });
}
