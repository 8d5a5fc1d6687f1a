// Reduces an RGB picture to a palette of at most N colours. A picture with no more distinct
// colours than that keeps them exactly; otherwise the colours are split by variance (median cut
// that cuts each box where the two halves have the least squared error) and every pixel takes
// its nearest palette colour.
#pragma once
#include "indexed_image.h"
#include <cstdint>
#include <vector>

namespace artwork {

// rgb: width * height pixels 0xRRGGBB, top row first. max_colours: 2 to 256.
IndexedImage quantize(const std::vector<std::uint32_t>& rgb, int width, int height, int bits_per_pixel,
                      int max_colours);

// Maps each pixel to the nearest colour of a given palette.
IndexedImage map_to_palette(const std::vector<std::uint32_t>& rgb, int width, int height, int bits_per_pixel,
                            const std::vector<std::uint32_t>& palette);

} // namespace artwork
