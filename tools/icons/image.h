// A picture as 0xRRGGBB values, rows from the top.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace icons {

struct Image {
    int width { 0 };
    int height { 0 };
    std::vector<std::uint32_t> pixels;
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Scales to size x size by taking, for each output pixel, the source pixel under its centre, so
// that an icon drawn pixel by pixel stays sharp at every size.
Image scale_nearest(const Image& source, int size);

} // namespace icons
