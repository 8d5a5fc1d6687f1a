// ScrollDC moves the pixels of its rectangle, never reads or writes outside the rectangle, the
// clip rectangle or the DC's clip, and reports as its update rectangle what it uncovered.
#include "canvas.h"

using gditest::Canvas;

namespace {

COLORREF original(int x, int y) { return RGB(x * 20 + 10, y * 30 + 10, 77); }

struct Case {
    const char* name;
    int dx, dy;
    RECT scroll;
    bool clip_given;
    RECT clip;
    bool dc_clip; // the DC itself clipped to columns 0-5
};

const Case kCases[] = {
    { "up a row", 0, -1, { 0, 0, 8, 6 }, false, {}, false },
    { "down two rows, inside a rectangle", 0, 2, { 1, 1, 7, 6 }, false, {}, false },
    { "left and up", -2, -1, { 0, 0, 8, 6 }, false, {}, false },
    { "right, clipped", 3, 0, { 0, 0, 8, 6 }, true, { 2, 1, 8, 5 }, false },
    { "down, the DC clipped", 1, 1, { 0, 0, 8, 6 }, false, {}, true },
};

bool inside(const RECT& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

TEST(ScrollDC, MovesThePixelsOfItsAreaAndReportsWhatItUncovered) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(8, 6);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 8; ++x)
                canvas.set(x, y, original(x, y));
        if (c.dc_clip) IntersectClipRect(canvas.dc(), 0, 0, 6, 6);
        RECT update {};
        ASSERT_TRUE(
            ScrollDC(canvas.dc(), c.dx, c.dy, &c.scroll, c.clip_given ? &c.clip : nullptr, 0, &update));
        SelectClipRgn(canvas.dc(), 0); // every pixel read back
        // Where pixels may move: the rectangle, the clip rectangle and the DC's clip.
        auto allowed = [&](int x, int y) {
            return inside(c.scroll, x, y) && (!c.clip_given || inside(c.clip, x, y)) && (!c.dc_clip || x < 6);
        };
        RECT uncovered { 8, 6, 0, 0 };
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 8; ++x) {
                COLORREF want = original(x, y);
                if (allowed(x, y)) {
                    if (allowed(x - c.dx, y - c.dy))
                        want = original(x - c.dx, y - c.dy);
                    else
                        uncovered = { std::min<int>(uncovered.left, x), std::min<int>(uncovered.top, y),
                                      std::max<int>(uncovered.right, x + 1),
                                      std::max<int>(uncovered.bottom, y + 1) };
                }
                EXPECT_EQ(canvas.at(x, y), want) << "at " << x << "," << y;
            }
        EXPECT_EQ(update.left, uncovered.left);
        EXPECT_EQ(update.top, uncovered.top);
        EXPECT_EQ(update.right, uncovered.right);
        EXPECT_EQ(update.bottom, uncovered.bottom);
    }
}

} // namespace
