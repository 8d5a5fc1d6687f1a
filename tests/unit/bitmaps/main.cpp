// The tests run inside the platform, headless, so that message boxes and dialogs are real.
#include "modal_helper.h"
#include "entry/platform_init.h"
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    setenv("TILVARA_DISPLAY", "headless", 1);
    unsetenv("TILVARA_AUTOMATION");
    return platform::run_program(argc, argv, [](HINSTANCE, LPSTR, int) {
        bmtest::install_modal_helper();
        return RUN_ALL_TESTS();
    });
}
