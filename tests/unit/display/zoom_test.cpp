/*
 * Checks the copy that enlarges a damaged area of the screen, by working out each destination
 * pixel independently and comparing. Source and destination both have padded rows of different
 * lengths, so mixing up width and stride shows as wrong pixels.
 */
#include "display/sdl/zoom.h"
#include <gtest/gtest.h>
#include <vector>

using namespace platform;
using namespace platform::display;

namespace {

TEST(Zoom, FillsEachBlockOfTheDamagedAreaAndNothingElse) {
    constexpr int width = 7, height = 5, src_stride = 9; // padded rows, like a cairo surface
    constexpr uint32_t untouched = 0xDEADBEEF;
    // Each source pixel carries its own position: x = 6, y = 4 is 0x060411. The low byte 0x11 also
    // keeps it apart from the untouched value, which ends in 0xEF.
    std::vector<uint32_t> src(src_stride * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            src[y * src_stride + x] = 0x010000u * x + 0x000100u * y + 0x11;

    struct Case {
        Rect area;
        int scale;
        uint32_t set_bits;
    };
    const Case cases[] = {
        { { 0, 0, width, height }, 1, 0 }, { { 2, 1, 5, 4 }, 1, 0xFF000000 },
        { { 0, 0, width, height }, 2, 0 }, { { 1, 2, 6, 5 }, 3, 0xFF000000 },
        { { 6, 4, 7, 5 }, 4, 0 }, // the bottom-right pixel alone
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << " area " << c.area.left << "," << c.area.top
                                        << "," << c.area.right << "," << c.area.bottom);
        int dst_stride = width * c.scale + 3;
        std::vector<uint32_t> dst(static_cast<size_t>(dst_stride) * height * c.scale, untouched);
        zoom_pixels(src.data(), src_stride, dst.data(), dst_stride, c.area, c.scale, c.set_bits);
        int wrong = 0;
        for (int y = 0; y < height * c.scale; ++y) {
            for (int x = 0; x < dst_stride; ++x) {
                // Dividing by the scale finds the source pixel. At scale 3, destination 4,7 comes
                // from 1,2 and must be 0x010211 with the set bits added, 0xFF010211.
                Point p { x / c.scale, y / c.scale };
                bool inside = x < width * c.scale && c.area.contains(p);
                uint32_t expected = inside ? (src[p.y * src_stride + p.x] | c.set_bits) : untouched;
                // Only a mismatch raises the count, and only the first three are described, so a
                // wholly wrong picture does not flood the log.
                if (dst[y * dst_stride + x] != expected && wrong++ < 3)
                    ADD_FAILURE() << "pixel " << x << "," << y << " is " << std::hex
                                  << dst[y * dst_stride + x] << ", not " << expected;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

} // namespace
