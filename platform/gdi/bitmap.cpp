/*
 * Creates bitmaps and translates between their true-colour cairo pixels and the packed device bits
 * a program reads and writes. The pixels stay 32 bits wide in memory whatever format is reported;
 * device_bits packs them through the standard palette or by dropping low bits, and set_device_bits
 * unpacks them again. Both take the row size from width_bytes and the pixel layout from
 * device_depth, so their two switches must change together.
 */
#include "gdi/bitmap.h"
#include "gdi/dib_encoder.h"

namespace platform::gdi {

std::unique_ptr<Bitmap> Bitmap::create(int width, int height, int planes, int bits_pixel) {
    // The product is taken in 64 bits. Both sides can be within bounds and the area still too
    // large: 16384 x 16384 is 268435456 pixels, four times kMaxPixels.
    if (width <= 0 || height <= 0 || width > kMaxDimension || height > kMaxDimension ||
        int64_t(width) * height > kMaxPixels)
        return nullptr;
    if (planes < 1 || bits_pixel < 1 || planes * bits_pixel > 32) return nullptr;
    auto b = std::make_unique<Bitmap>();
    b->m_surface.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
    if (cairo_surface_status(b->m_surface.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    b->m_width = width;
    b->m_height = height;
    b->m_planes = planes;
    b->m_bits_pixel = bits_pixel;
    return b;
}

BITMAP Bitmap::describe() const {
    BITMAP bm {};
    bm.bmType = 0;
    bm.bmWidth = m_width;
    bm.bmHeight = m_height;
    bm.bmWidthBytes = width_bytes();
    bm.bmPlanes = BYTE(m_planes);
    bm.bmBitsPixel = BYTE(m_bits_pixel);
    bm.bmBits = nullptr;
    return bm;
}

namespace {

int device_depth(const Bitmap& b) {
    int bits = b.planes() * b.bits_pixel();
    // Rounds up to a depth that both converters have a case for, so 15 bits is handled as 16.
    if (bits <= 1) return 1;
    if (bits <= 4) return 4;
    if (bits <= 8) return 8;
    if (bits <= 16) return 16;
    if (bits <= 24) return 24;
    return 32;
}

} // namespace

std::vector<uint8_t> Bitmap::device_bits() const {
    int depth = device_depth(*this);
    size_t wb = size_t(width_bytes());
    std::vector<uint8_t> out(wb * size_t(m_height), 0);
    PixelView v = pixels();
    if (!v) return out;
    std::vector<uint32_t> table = depth <= 8 ? standard_palette(depth) : std::vector<uint32_t> {};
    ColorIndexer indexer(table);
    for (int y = 0; y < m_height; ++y) {
        const uint32_t* row = v.row(y);
        uint8_t* d = out.data() + size_t(y) * wb;
        for (int x = 0; x < m_width; ++x) {
            uint32_t c = row[x] & 0xFFFFFF;
            uint8_t r = uint8_t(c >> 16), g = uint8_t(c >> 8), b = uint8_t(c);
            switch (depth) {
            case 1:
                // The leftmost pixel is the highest bit, and out starts as zeros, so index 0 needs
                // no write: x = 10 sets bit 0x20 of byte 1.
                if (indexer.index_of(c)) d[x >> 3] |= uint8_t(0x80 >> (x & 7));
                break;
            case 4: d[x >> 1] |= uint8_t((x & 1) ? indexer.index_of(c) : indexer.index_of(c) << 4); break;
            case 8: d[x] = indexer.index_of(c); break;
            case 16: {
                uint16_t p = uint16_t(((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3));
                d[2 * x] = uint8_t(p), d[2 * x + 1] = uint8_t(p >> 8);
                break;
            }
            case 24: d[3 * x] = b, d[3 * x + 1] = g, d[3 * x + 2] = r; break;
            case 32: d[4 * x] = b, d[4 * x + 1] = g, d[4 * x + 2] = r; break;
            }
        }
    }
    return out;
}

size_t Bitmap::set_device_bits(std::span<const uint8_t> bits) {
    int depth = device_depth(*this);
    size_t wb = size_t(width_bytes());
    PixelView v = pixels();
    if (!v || wb == 0) return 0;
    std::vector<uint32_t> table = depth <= 8 ? standard_palette(depth) : std::vector<uint32_t> {};
    size_t used = std::min(bits.size(), wb * size_t(m_height));
    // Rounds up so that a partial last row counts: with 2-byte rows, 3 bytes make 2 rows, and the
    // second has 1 byte, enough for 8 monochrome pixels. Pixels whose bits are not all there are
    // left out and keep their old colour.
    int rows = int((used + wb - 1) / wb);
    for (int y = 0; y < rows; ++y) {
        const uint8_t* s = bits.data() + size_t(y) * wb;
        size_t avail = std::min(wb, used - size_t(y) * wb);
        int n = int(std::min<size_t>(size_t(m_width), avail * 8 / size_t(depth)));
        uint32_t* row = v.row(y);
        for (int x = 0; x < n; ++x) {
            uint32_t c = 0;
            switch (depth) {
            case 1: c = table[(s[x >> 3] >> (7 - (x & 7))) & 1]; break;
            case 4: c = table[(x & 1) ? (s[x >> 1] & 0x0F) : (s[x >> 1] >> 4)]; break;
            case 8: c = table[s[x]]; break;
            case 16: {
                uint32_t p = uint32_t(s[2 * x]) | (uint32_t(s[2 * x + 1]) << 8);
                uint32_t r = (p >> 10) & 31, g = (p >> 5) & 31, b = p & 31;
                // Repeating the top bits in the low ones spreads 0 to 31 over 0 to 255: 31 becomes
                // 248 | 7 = 255, and 16 becomes 128 | 4 = 132.
                c = (((r << 3) | (r >> 2)) << 16) | (((g << 3) | (g >> 2)) << 8) | ((b << 3) | (b >> 2));
                break;
            }
            case 24: c = (uint32_t(s[3 * x + 2]) << 16) | (uint32_t(s[3 * x + 1]) << 8) | s[3 * x]; break;
            case 32: c = (uint32_t(s[4 * x + 2]) << 16) | (uint32_t(s[4 * x + 1]) << 8) | s[4 * x]; break;
            }
            row[x] = c;
        }
    }
    mark_dirty({ 0, 0, m_width, rows });
    return used;
}

} // namespace platform::gdi
