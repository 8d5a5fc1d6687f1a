/*
 * Resizes a picture to a square by copying one source pixel for each output pixel, without
 * blending, so no new colours appear.
 */
#include "image.h"

namespace icons {

Image scale_nearest(const Image& source, int size) {
    Image out;
    out.width = out.height = size;
    out.pixels.resize(static_cast<size_t>(size) * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // From 32 to 48 pixels, x = 0, 1, 2 take columns 0, 1, 1.
            int sx = static_cast<int>((2 * static_cast<long>(x) + 1) * source.width /
                                      (2 * static_cast<long>(size)));
            int sy = static_cast<int>((2 * static_cast<long>(y) + 1) * source.height /
                                      (2 * static_cast<long>(size)));
            out.pixels[static_cast<size_t>(y) * size + x] = source.at(sx, sy);
        }
    return out;
}

} // namespace icons
