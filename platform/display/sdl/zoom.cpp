#include "display/sdl/zoom.h"
#include <algorithm>
#include <cstddef>
#include <cstring>

namespace platform::display {

void zoom_pixels(const uint32_t* src, int src_stride, uint32_t* dst, int dst_stride, const Rect& area,
                 int scale, uint32_t set_bits) {
    if (area.empty() || scale < 1) return;
    size_t zoomed_width = static_cast<size_t>(area.width()) * scale;
    for (int y = area.top; y < area.bottom; ++y) {
        const uint32_t* in = src + static_cast<ptrdiff_t>(y) * src_stride + area.left;
        uint32_t* first =
            dst + static_cast<ptrdiff_t>(y) * scale * dst_stride + static_cast<ptrdiff_t>(area.left) * scale;
        if (scale == 1) {
            for (int x = 0; x < area.width(); ++x)
                first[x] = in[x] | set_bits;
            continue;
        }
        uint32_t* out = first;
        for (int x = 0; x < area.width(); ++x) {
            std::fill_n(out, scale, in[x] | set_bits);
            out += scale;
        }
        // The other rows of the block are the same row again.
        for (int r = 1; r < scale; ++r)
            std::memcpy(first + static_cast<ptrdiff_t>(r) * dst_stride, first,
                        zoomed_width * sizeof(uint32_t));
    }
}

} // namespace platform::display
