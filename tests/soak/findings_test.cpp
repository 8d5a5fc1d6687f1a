// What the soak test found, each replayed as the few steps that lead to it: the program must
// come through them still answering and end cleanly.
#include "resources/ids.h"
#include "support/app.h"
#include "win16.h"
#include <gtest/gtest.h>

#include <string>

namespace {

using namespace tilvara_test;

class Finding : public testing::Test {
  protected:
    void SetUp() override {
        app.start(TILVARA_EXE, { TILVARA_BIN_DIR "/usa.bmp", TILVARA_BIN_DIR "/about.bmp" });
        app.key("Enter");  // the About box
        app.key("Escape"); // the Planting Zones dialog
    }

    WindowInfo frame() { return app.find_window(by_class("MdiFrame")); }

    // Still answering, then Exit: a clean end (no sanitizer report, no leak).
    void expect_clean_end() {
        EXPECT_EQ(app.state().loop_depth, 0);
        app.expect_exit();
        app.post(frame().hwnd, "WM_COMMAND", IDM_EXIT);
        auto code = app.wait_for_exit();
        ASSERT_TRUE(code) << "the program did not end";
        EXPECT_EQ(*code, 0) << app.log();
        EXPECT_EQ(app.log().find("Sanitizer"), std::string::npos) << app.log();
    }

    App app;
};

// Tiled windows in a frame made a little taller than its menu bar, which is then shrunk until
// the MDI client has no height left: the client showed a scroll bar, gave it an empty range,
// which hid it, and showed it again, until the stack ran out.
TEST_F(Finding, ShrinkingTheFrameOverTiledWindowsToNothing) {
    app.key("Space", Alt); // the frame's system menu: Restore
    app.key("R");
    WindowInfo restored = frame();
    app.drag(restored.rect.right - 2, restored.rect.bottom - 2, 370, 64);
    app.key("F4", Shift); // tile
    WindowInfo small = frame();
    app.drag(100, small.rect.bottom - 2, 100, 44);
    expect_clean_end();
}

} // namespace
