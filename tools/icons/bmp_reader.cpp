/*
 * Turns the bytes of a BMP file into an Image of 0xRRGGBB values with the top row first, or into a
 * message saying why it cannot. The header fields are read first, then the colour table for depths
 * up to 8 bits, then the pixel rows. Before each of these stages Reader::has checks the byte range
 * it will use, because the accessors that fetch the bytes do no checking of their own.
 */
#include "bmp_reader.h"
#include <limits>

namespace icons {

namespace {

class Reader {
  public:
    explicit Reader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}
    // Subtracting after the first test means the sum offset + count is never formed, so a huge
    // value from the file cannot wrap round and pass.
    bool has(size_t offset, size_t count) const {
        return offset <= m_bytes.size() && count <= m_bytes.size() - offset;
    }
    std::uint32_t u16(size_t at) const { return m_bytes[at] | m_bytes[at + 1] << 8; }
    std::uint32_t u32(size_t at) const { return u16(at) | u16(at + 2) << 16; }
    std::uint8_t u8(size_t at) const { return m_bytes[at]; }

  private:
    std::span<const std::uint8_t> m_bytes;
};

constexpr size_t kFileHeader = 14;
constexpr size_t kInfoHeader = 40;
constexpr int kMaxSide = 4096;

} // namespace

std::variant<Image, std::string> read_bmp(std::span<const std::uint8_t> file) {
    Reader in(file);
    if (!in.has(0, kFileHeader + kInfoHeader) || in.u8(0) != 'B' || in.u8(1) != 'M')
        return std::string("not a BMP file");
    std::uint32_t bits_at = in.u32(10);
    std::uint32_t header = in.u32(kFileHeader);
    if (header < kInfoHeader) return std::string("only BITMAPINFOHEADER files are read");
    auto width = static_cast<std::int32_t>(in.u32(kFileHeader + 4));
    auto height = static_cast<std::int32_t>(in.u32(kFileHeader + 8));
    std::uint32_t bpp = in.u16(kFileHeader + 14);
    std::uint32_t compression = in.u32(kFileHeader + 16);
    std::uint32_t used = in.u32(kFileHeader + 32);
    if (compression != 0) return std::string("compressed BMP files are not read");
    bool top_down = height < 0;
    // The smallest 32-bit value has no positive counterpart, so it must be turned away before the
    // negation below.
    if (height == std::numeric_limits<std::int32_t>::min()) return std::string("bad height");
    if (top_down) height = -height;
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
        return std::string("bad size " + std::to_string(width) + " x " + std::to_string(height));
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32)
        return std::string("unsupported " + std::to_string(bpp) + " bits per pixel");

    std::vector<std::uint32_t> table;
    if (bpp <= 8) {
        // A stored count of 0 stands for the full table: 16 entries at 4 bits.
        size_t entries = used ? used : size_t(1) << bpp;
        if (entries > (size_t(1) << bpp)) return std::string("colour table too long");
        size_t table_at = kFileHeader + header;
        if (!in.has(table_at, entries * 4)) return std::string("colour table cut short");
        for (size_t i = 0; i < entries; ++i) {
            size_t at = table_at + 4 * i;
            table.push_back(std::uint32_t(in.u8(at + 2)) << 16 | std::uint32_t(in.u8(at + 1)) << 8 |
                            in.u8(at));
        }
    }

    // Rows are padded to whole 4-byte units: 5 pixels at 24 bits make 120 bits, which round up to
    // 16 bytes.
    size_t stride = (static_cast<size_t>(width) * bpp + 31) / 32 * 4;
    if (!in.has(bits_at, stride * static_cast<size_t>(height))) return std::string("pixel rows cut short");
    Image image;
    image.width = width;
    image.height = height;
    image.pixels.resize(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        size_t row = bits_at + stride * static_cast<size_t>(top_down ? y : height - 1 - y);
        for (int x = 0; x < width; ++x) {
            std::uint32_t rgb = 0;
            if (bpp <= 8) {
                size_t bit = static_cast<size_t>(x) * bpp;
                // The leftmost pixel sits in the highest bits of its byte: at 4 bits, x = 0 shifts
                // by 4 and x = 1 by 0.
                unsigned shift = 8 - bpp - bit % 8;
                unsigned index = in.u8(row + bit / 8) >> shift & ((1u << bpp) - 1);
                // A table may hold fewer colours than the depth can name, so the index needs its
                // own test.
                if (index >= table.size()) return std::string("a pixel names a colour past the table");
                rgb = table[index];
            } else {
                size_t at = row + static_cast<size_t>(x) * (bpp / 8);
                rgb = std::uint32_t(in.u8(at + 2)) << 16 | std::uint32_t(in.u8(at + 1)) << 8 | in.u8(at);
            }
            image.pixels[static_cast<size_t>(y) * width + x] = rgb;
        }
    }
    return image;
}

} // namespace icons
