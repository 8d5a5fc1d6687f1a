#include "display/sdl/zoom.h"
#include <algorithm>
#include <cstddef>
#include <cstring>

namespace platform::display {

void zoom_pixels(const uint32_t* src, int src_stride, uint32_t* dst, int dst_stride, const Rect& area,
                 int scale, uint32_t set_bits) {
    if (area.empty() || scale < 1) return;
    // The area in locals: the loops then read nothing through a pointer that may alias dst, and
    // the compiler vectorises them.
    const int left = area.left, top = area.top, bottom = area.bottom, width = area.width();
    const size_t zoomed_width = static_cast<size_t>(width) * static_cast<size_t>(scale);
    for (int y = top; y < bottom; ++y) {
        const uint32_t* __restrict in = src + static_cast<ptrdiff_t>(y) * src_stride + left;
        uint32_t* __restrict first =
            dst + static_cast<ptrdiff_t>(y) * scale * dst_stride + static_cast<ptrdiff_t>(left) * scale;
        if (scale == 1) {
            for (int x = 0; x < width; ++x)
                first[x] = in[x] | set_bits;
            continue;
        }
        if (scale == 2) {
            for (int x = 0; x < width; ++x) {
                uint32_t v = in[x] | set_bits;
                first[2 * x] = v;
                first[2 * x + 1] = v;
            }
        } else {
            for (int x = 0; x < width; ++x) {
                uint32_t v = in[x] | set_bits;
                for (int k = 0; k < scale; ++k)
                    first[x * scale + k] = v;
            }
        }
        // The other rows of the block are the same row again.
        for (int r = 1; r < scale; ++r)
            std::memcpy(first + static_cast<ptrdiff_t>(r) * dst_stride, first,
                        zoomed_width * sizeof(uint32_t));
    }
}

} // namespace platform::display
