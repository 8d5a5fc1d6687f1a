// Encoding of device pixels as DIB bits, for GetDIBits: 1, 4, 8 and 24 bits per pixel, BI_RGB,
// BI_RLE8 and BI_RLE4.
#pragma once
#include "common/result.h"
#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace platform::gdi {

// Rows of 0x00RRGGBB pixels (the layout of a cairo RGB24 image surface), top row first.
struct PixelRows {
    const uint8_t* data { nullptr };
    size_t stride { 0 }; // bytes
    int width { 0 };
    int height { 0 };
    uint32_t at(int x, int y) const {
        return reinterpret_cast<const uint32_t*>(data + size_t(y) * stride)[x] & 0xFFFFFF;
    }
};

// Maps colours to the index of the same colour in a table, or of the nearest one.
class ColorIndexer {
  public:
    explicit ColorIndexer(std::span<const uint32_t> table);
    uint8_t index_of(uint32_t rgb);

  private:
    std::vector<uint32_t> m_table;
    std::unordered_map<uint32_t, uint8_t> m_cache;
};

// The colour table GetDIBits writes for a bitmap at bpp (1, 4 or 8): 2^bpp entries. 1 bit is
// black and white. Otherwise the bitmap's own palette when it has one that fits, else its
// distinct colours when they fit (so that a decode of the output gives back the same pixels),
// else the standard palette of that depth.
std::vector<uint32_t> choose_color_table(const PixelRows& pixels, int bpp,
                                         std::span<const uint32_t> own_palette);
// The 16 colours of the VGA, or the 256 of the default 8-bit palette (the 20 static system
// colours and a colour cube).
std::vector<uint32_t> standard_palette(int bpp);

// Bits of scan lines [first_scan, first_scan + lines) of pixels, numbered from the bottom, in DIB
// order (bottom-up unless top_down). compression 0, 1 (8 bits) or 2 (4 bits); table is used for
// 1, 4 and 8 bits.
Result<std::vector<uint8_t>> encode_dib_bits(const PixelRows& pixels, int first_scan, int lines, int bpp,
                                             uint32_t compression, bool top_down,
                                             std::span<const uint32_t> table);

// Run-length encoding of rows of colour indices, width each, given in DIB order (the first row is
// the lowest scan line). Every row but the last ends with an end of line, the last with the end of
// bitmap.
std::vector<uint8_t> rle8_encode(std::span<const uint8_t> indices, int width, int rows);
std::vector<uint8_t> rle4_encode(std::span<const uint8_t> indices, int width, int rows);

} // namespace platform::gdi
