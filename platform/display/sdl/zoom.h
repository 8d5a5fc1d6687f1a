// Whole-number zoom of 32-bit pixels, nearest neighbour, so that every screen pixel becomes a
// sharp scale×scale block.
#pragma once
#include "common/geometry.h"
#include <cstdint>

namespace platform::display {

// Copies area (in source pixels) of src to dst at scale times the size: source pixel (x, y)
// fills dst pixels [x*scale, (x+1)*scale) × [y*scale, (y+1)*scale), each ORed with set_bits
// (to make an alpha channel opaque). Strides are in pixels; dst must hold the zoomed area.
void zoom_pixels(const uint32_t* src, int src_stride, uint32_t* dst, int dst_stride, const Rect& area,
                 int scale, uint32_t set_bits);

} // namespace platform::display
