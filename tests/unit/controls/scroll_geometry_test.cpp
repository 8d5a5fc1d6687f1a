#include "controls/scroll_geometry.h"
#include <gtest/gtest.h>

using platform::controls::ScrollGeometry;
using platform::controls::ScrollPart;

TEST(ScrollGeometry, ThumbRunsFromArrowToArrowOverThePositions) {
    // A 17-pixel-wide bar, 100 long: arrows of 17, a thumb of 17.
    ScrollGeometry g(100, 17);
    ASSERT_EQ(g.arrow(), 17);
    ASSERT_EQ(g.thumb(), 17);
    EXPECT_EQ(g.thumb_start(0, 0, 10), 16);
    // The thumb's last line is the down arrow's line.
    EXPECT_EQ(g.thumb_start(10, 0, 10) + g.thumb() - 1, 100 - 17);
    EXPECT_EQ(g.thumb_start(5, 0, 10), 16 + (g.travel() + 1) / 2);
    // Outside the range clamps; a reversed range reads as its ordered self.
    EXPECT_EQ(g.thumb_start(-4, 0, 10), g.thumb_start(0, 0, 10));
    EXPECT_EQ(g.thumb_start(99, 0, 10), g.thumb_start(10, 0, 10));
    EXPECT_EQ(g.thumb_start(3, 10, 0), g.thumb_start(3, 0, 10));
    EXPECT_EQ(g.thumb_start(7, 5, 5), 16);
}

TEST(ScrollGeometry, PositionFromThumbRoundTripsForEveryPosition) {
    struct Case {
        int length, min, max;
    };
    // Ranges narrower and wider than the track, and offset ones.
    const Case cases[] = { { 100, 0, 10 }, { 100, 0, 200 }, { 300, -50, 50 }, { 60, 3, 7 }, { 100, 0, 1 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.length) + " " + std::to_string(c.min) + ".." + std::to_string(c.max));
        ScrollGeometry g(c.length, 17);
        ASSERT_GT(g.travel(), 0);
        bool wider = c.max - c.min > g.travel();
        for (int pos = c.min; pos <= c.max; ++pos) {
            int start = g.thumb_start(pos, c.min, c.max);
            int back = g.position_at(start, c.min, c.max);
            // Where the range is wider than the track, neighbours share a pixel.
            if (wider)
                EXPECT_LE(std::abs(back - pos), (c.max - c.min) / g.travel());
            else
                EXPECT_EQ(back, pos);
        }
        EXPECT_EQ(g.position_at(-1000, c.min, c.max), c.min);
        EXPECT_EQ(g.position_at(1000, c.min, c.max), c.max);
    }
}

TEST(ScrollGeometry, PartsAlongTheBar) {
    ScrollGeometry g(100, 17);
    int ts = g.thumb_start(5, 0, 10); // 42
    struct Case {
        int p;
        ScrollPart part;
    };
    const Case cases[] = {
        { -1, ScrollPart::None },       { 0, ScrollPart::LineUp },         { 16, ScrollPart::LineUp },
        { 17, ScrollPart::PageUp },     { ts - 1, ScrollPart::PageUp },    { ts, ScrollPart::Thumb },
        { ts + 16, ScrollPart::Thumb }, { ts + 17, ScrollPart::PageDown }, { 82, ScrollPart::PageDown },
        { 83, ScrollPart::LineDown },   { 99, ScrollPart::LineDown },      { 100, ScrollPart::None },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.p);
        EXPECT_EQ(g.hit(c.p, ts, true), c.part);
    }
    // Without a thumb the track does nothing.
    EXPECT_EQ(g.hit(50, ts, false), ScrollPart::None);
}

TEST(ScrollGeometry, ShortBarsShrinkTheArrowsAndLoseTheThumb) {
    struct Case {
        int length, arrow, thumb;
    };
    const Case cases[] = { { 100, 17, 17 }, { 49, 17, 17 }, { 48, 17, 0 },
                           { 20, 10, 0 },   { 1, 0, 0 },    { 0, 0, 0 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        ScrollGeometry g(c.length, 17);
        EXPECT_EQ(g.arrow(), c.arrow);
        EXPECT_EQ(g.thumb(), c.thumb);
    }
}
