// A palette picture: one palette index per pixel, rows from the top, and the colour table. This
// is what the generator hands to the BMP writer and the contact sheet.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace artwork {

struct IndexedImage {
    int width { 0 };
    int height { 0 };
    int bits_per_pixel { 8 };           // 1, 4 or 8
    std::vector<std::uint32_t> palette; // 0xRRGGBB, at most 2^bits_per_pixel entries
    std::vector<std::uint8_t> pixels;   // width * height indices, top row first

    std::uint8_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    std::uint32_t colour_at(int x, int y) const { return palette[at(x, y)]; }
};

} // namespace artwork
