/*
 * Checks the parsing of a screen size and a zoom factor from text, and the choice of a zoom when
 * only the two sizes are known. The parsers return a result holding either a value or an error, so
 * the tests ask ok() before using one. Most tables sit on the limits and one step beyond them.
 */
#include "display/display_settings.h"
#include <gtest/gtest.h>

using namespace platform;
using namespace platform::display;

namespace {

TEST(ScreenSize, AcceptsSizesWithinTheLimits) {
    struct Case {
        const char* text;
        Point size;
    };
    // The separator may be a capital X, and a leading zero does not mean octal: 0768 is 768.
    // 320x200 and 4096x4096 are the limits themselves, both accepted.
    const Case cases[] = {
        { "640x480", { 640, 480 } },     { "800X600", { 800, 600 } },    { "320x200", { 320, 200 } },
        { "4096x4096", { 4096, 4096 } }, { "1024x0768", { 1024, 768 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto size = parse_screen_size(c.text);
        ASSERT_TRUE(size.ok()) << size.error();
        EXPECT_EQ(*size, c.size);
    }
}

TEST(ScreenSize, RefusesAnythingElseSayingWhatIsExpected) {
    // Each side has its own bounds, so 319x200 fails by width alone and 320x199 by height alone.
    // The 20-digit width does not fit in 64 bits and must be an error, not a wrapped number.
    const char* cases[] = {
        "",         "640",      "640x",     "x480",      "640x480x",
        "640*480",  " 640x480", "640x480 ", "640 x 480", "+640x480",
        "-640x480", "640x-480", "0x1E0",    "319x200",   "320x199",
        "4097x480", "640x4097", "abcxdef",  "640.5x480", "99999999999999999999x480",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        auto size = parse_screen_size(text);
        ASSERT_FALSE(size.ok());
        EXPECT_NE(size.error().find("TILVARA_SCREEN"), std::string::npos) << size.error();
    }
}

TEST(Scale, AcceptsWholeNumbersFromOneToTheMaximum) {
    EXPECT_EQ(*parse_scale("1"), 1);
    EXPECT_EQ(*parse_scale("3"), 3);
    EXPECT_EQ(*parse_scale("16"), max_scale);
    for (const char* text : { "", "0", "-1", "17", "2x", "1.5", " 2", "two" }) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(parse_scale(text).ok());
    }
}

TEST(Scale, ChoosesTheLargestZoomThatFitsTheDisplay) {
    struct Case {
        Point screen;
        Point usable;
        int scale;
    };
    // The smaller of the two whole quotients wins: 2560 / 640 is 4 but 1400 / 480 is 2, so the
    // zoom is 2. For 20000 x 20000 they are 62 and 100, and max_scale caps the result.
    const Case cases[] = {
        { { 640, 480 }, { 1280, 1024 }, 2 },
        { { 640, 480 }, { 1280, 990 }, 1 },  // 2 x 480 leaves no room for a title bar
        { { 640, 480 }, { 1279, 1024 }, 1 }, // one pixel too narrow for 2
        { { 640, 480 }, { 1920, 1040 }, 2 },
        { { 640, 480 }, { 2560, 1400 }, 2 },
        { { 640, 480 }, { 3840, 2120 }, 4 },
        { { 640, 480 }, { 1024, 768 }, 1 },
        { { 640, 480 }, { 640, 480 }, 1 }, // never below 1, even when nothing fits
        { { 640, 480 }, { 0, 0 }, 1 },     // the display could not be asked
        { { 320, 200 }, { 1280, 1024 }, 4 },
        { { 320, 200 }, { 20000, 20000 }, max_scale },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.usable.x << "x" << c.usable.y << " for " << c.screen.x << "x" << c.screen.y);
        EXPECT_EQ(choose_scale(c.screen, c.usable), c.scale);
    }
}

} // namespace
