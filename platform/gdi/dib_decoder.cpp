/*
 * Turns the bytes of a DIB into 0x00RRGGBB pixels, or into one index a pixel plus a lookup table
 * when the options ask for that and the picture allows it. Both decode_dib overloads parse the
 * header first, differ only in how they find the bits and their size, and meet in decode(), which
 * reads the colour table, works out the band and then takes the indexed, run-length or row-by-row
 * path. The later arithmetic leans on the limits parse_dib_header sets on size, depth and
 * compression, so no header may reach decode() without passing through it. dib_info_extent
 * measures a bare pointer, to give the span the other functions need.
 */
#include "gdi/dib_decoder.h"
#include <algorithm>
#include <bit>

namespace platform::gdi {

namespace {

// Little-endian reads that never step outside the span.
class Bytes {
  public:
    explicit Bytes(std::span<const uint8_t> data) : m_data(data) {}
    // Compares count with what is left after offset instead of adding the two, so a huge offset
    // cannot wrap round and pass. The readers below do no checking themselves: call this first for
    // the bytes they will touch.
    bool has(uint64_t offset, uint64_t count) const {
        return offset <= m_data.size() && count <= m_data.size() - offset;
    }
    uint8_t u8(size_t o) const { return m_data[o]; }
    uint16_t u16(size_t o) const { return uint16_t(m_data[o] | (m_data[o + 1] << 8)); }
    uint32_t u32(size_t o) const {
        return uint32_t(m_data[o]) | (uint32_t(m_data[o + 1]) << 8) | (uint32_t(m_data[o + 2]) << 16) |
               (uint32_t(m_data[o + 3]) << 24);
    }
    int32_t s32(size_t o) const { return static_cast<int32_t>(u32(o)); }

  private:
    std::span<const uint8_t> m_data;
};

constexpr uint32_t rgb(uint32_t r, uint32_t g, uint32_t b) { return (r << 16) | (g << 8) | b; }

// One channel of a 16- or 32-bit pixel, widened or narrowed to 8 bits.
struct Channel {
    int shift { 0 };
    int bits { 0 };
    uint32_t mask { 0 };

    // A zero mask leaves bits at 0, and value() then yields 0 for every pixel. Otherwise shift is
    // the position of the lowest set bit and bits the length of the run of ones from there: 0x03E0
    // gives shift 5 and bits 5.
    explicit Channel(uint32_t m) : mask(m) {
        if (m == 0) return;
        shift = std::countr_zero(m);
        bits = std::min(32, std::countr_one(m >> shift));
    }
    uint32_t value(uint32_t pixel) const {
        if (bits == 0) return 0;
        uint32_t v = (pixel & mask) >> shift;
        // Wide channels keep their top 8 bits: a 10-bit value is shifted right by 2.
        if (bits >= 8) return (v >> (bits - 8)) & 0xFF;
        uint32_t max = (1u << bits) - 1;
        // Scales to 0..255 with rounding, so that full intensity becomes exactly 255. For 5 bits,
        // max is 31: 31 gives 7920 / 31 = 255 and 16 gives 4095 / 31 = 132.
        return (v * 255 + max / 2) / max;
    }
};

struct Band {
    int first { 0 };
    int rows { 0 };
};

// Clips the requested scan lines to the picture, so rows is never negative and never runs past the
// height. With height 100, first_scan 90 and scan_count 20, the band is 10 rows from 90; a
// first_scan of 100 gives an empty band.
Band band_of(const DibHeader& h, const DibDecodeOptions& o) {
    int first = std::max(0, o.first_scan);
    if (first >= h.height) return { first, 0 };
    int rows = h.height - first;
    if (o.scan_count >= 0) rows = std::min(rows, o.scan_count);
    return { first, rows };
}

// Index -> colour for every index a pixel can hold; entries beyond the table stay black.
std::vector<uint32_t> read_color_table(Bytes info, const DibHeader& h, const DibDecodeOptions& o,
                                       std::vector<uint32_t>& present) {
    // Sized by the depth and not by the header's count, so the row decoders can look up any index
    // without a check. An 8-bit picture with 16 stored entries still gets 256 slots here, while
    // present receives just the 16.
    std::vector<uint32_t> lut(h.index_colors(), 0);
    uint32_t count = std::min(h.table_entries, h.index_colors());
    bool indices = o.colors == DibColors::PaletteIndices;
    size_t entry = indices ? 2 : (h.core ? 3 : 4);
    // The table starts right after the header. Masks can follow a header only at 16 or 32 bits,
    // where index_colors() is 0 and the loop does not run.
    size_t base = h.header_size;
    for (uint32_t i = 0; i < count; ++i) {
        uint64_t at = base + uint64_t(i) * entry;
        // A table cut short ends here; the entries already read stay in use.
        if (!info.has(at, entry)) break;
        uint32_t c;
        if (indices) {
            uint16_t k = info.u16(at);
            // A palette index past the end of the supplied palette becomes black.
            c = k < o.palette.size() ? (o.palette[k] & 0xFFFFFF) : 0;
        } else {
            c = rgb(info.u8(at + 2), info.u8(at + 1), info.u8(at));
        }
        lut[i] = c;
        present.push_back(c);
    }
    return lut;
}

void decode_row(const uint8_t* src, uint64_t avail, const DibHeader& h, const std::vector<uint32_t>& lut,
                const Channel* ch, uint32_t* out) {
    int w = h.width;
    // Only pixels wholly present in the row are decoded, and the caller's zeros remain for the
    // rest. With 5 bytes left at 24 bits, 40 / 24 gives one pixel.
    int n = int(std::min<uint64_t>(uint64_t(w), avail * 8 / uint64_t(h.bpp)));
    switch (h.bpp) {
    case 1:
        for (int x = 0; x < n; ++x)
            out[x] = lut[(src[x >> 3] >> (7 - (x & 7))) & 1];
        break;
    case 4:
        for (int x = 0; x < n; ++x)
            out[x] = lut[(x & 1) ? (src[x >> 1] & 0x0F) : (src[x >> 1] >> 4)];
        break;
    case 8:
        for (int x = 0; x < n; ++x)
            out[x] = lut[src[x]];
        break;
    case 16:
        for (int x = 0; x < n; ++x) {
            uint32_t p = uint32_t(src[2 * x]) | (uint32_t(src[2 * x + 1]) << 8);
            out[x] = rgb(ch[0].value(p), ch[1].value(p), ch[2].value(p));
        }
        break;
    case 24:
        for (int x = 0; x < n; ++x)
            out[x] = rgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
        break;
    case 32:
        // Uncompressed 32-bit pixels have a fixed blue, green, red order, so the masks are needed
        // only for the other case; the fourth byte is ignored.
        if (h.compression == 0) {
            for (int x = 0; x < n; ++x)
                out[x] = rgb(src[4 * x + 2], src[4 * x + 1], src[4 * x]);
        } else {
            for (int x = 0; x < n; ++x) {
                uint32_t p = uint32_t(src[4 * x]) | (uint32_t(src[4 * x + 1]) << 8) |
                             (uint32_t(src[4 * x + 2]) << 16) | (uint32_t(src[4 * x + 3]) << 24);
                out[x] = rgb(ch[0].value(p), ch[1].value(p), ch[2].value(p));
            }
        }
        break;
    }
}

// Scan lines run bottom-up in the stream: y 0 is the band's lowest scan line, stored as the last
// output row. Pixels a run or a delta puts outside the row or the band are dropped.
void decode_rle(const uint8_t* d, uint64_t size, bool four, const std::vector<uint32_t>& lut, int w, int rows,
                uint32_t* out) {
    uint64_t pos = 0;
    int x = 0;
    int y = 0;
    // Does no bounds check: callers keep px below w, and the loop condition keeps y below rows.
    // The index needs none either, as lut has 256 entries for 8-bit streams and 16 for 4-bit ones.
    auto put = [&](int px, uint8_t index) {
        out[size_t(rows - 1 - y) * size_t(w) + size_t(px)] = lut[index];
    };
    // Each step needs a full two-byte code. x stays within 0..w throughout, so w - x is never
    // negative.
    while (y < rows && pos + 2 <= size) {
        uint8_t a = d[pos];
        uint8_t b = d[pos + 1];
        pos += 2;
        if (a > 0) {
            // A 4-bit run alternates the two nibbles of b, high one first: 05 12 draws 1 2 1 2 1.
            int visible = std::min<int>(a, w - x);
            for (int i = 0; i < visible; ++i)
                put(x + i, four ? ((i & 1) ? (b & 0x0F) : (b >> 4)) : b);
            x = std::min(w, x + a);
        } else if (b == 0) {
            x = 0;
            ++y;
        } else if (b == 1) {
            break;
        } else if (b == 2) {
            // A delta moves right and up without drawing, so the skipped pixels stay black. It can
            // push y past the band, which ends the loop.
            if (pos + 2 > size) break;
            x = std::min(w, x + d[pos]);
            y += d[pos + 1];
            pos += 2;
        } else {
            // Literal pixels: b is 3 or more here, since 0, 1 and 2 are the escapes above. If the
            // stream ends inside them, only those present are drawn.
            uint64_t bytes = four ? (uint64_t(b) + 1) / 2 : b;
            uint64_t present = std::min(bytes, size - pos);
            int count = int(four ? std::min<uint64_t>(b, present * 2) : present);
            int visible = std::min(count, w - x);
            for (int i = 0; i < visible; ++i) {
                uint8_t v =
                    four ? uint8_t((i & 1) ? (d[pos + i / 2] & 0x0F) : (d[pos + i / 2] >> 4)) : d[pos + i];
                put(x + i, v);
            }
            x = std::min(w, x + b);
            // Literals are padded to an even number of bytes: 5 pixels at 4 bits take 3 bytes, so
            // pos moves by 4. That may carry pos past size, which the loop condition catches.
            pos += (bytes + 1) & ~uint64_t { 1 };
        }
    }
}

// Every row of an uncompressed picture of 1 or 4 bits a pixel, all of them present in bits, as
// one index a pixel, top row first.
void unpack_indices(const uint8_t* bits, const DibHeader& h, int rows, std::vector<uint8_t>& out) {
    size_t w = size_t(h.width);
    out.resize(w * size_t(rows));
    uint64_t stride = h.stride();
    for (int s = 0; s < rows; ++s) {
        const uint8_t* src = bits + uint64_t(s) * stride;
        // The output is always top row first, so bottom-up input fills it from the last row
        // backwards.
        uint8_t* row = out.data() + size_t(h.top_down ? s : rows - 1 - s) * w;
        if (h.bpp == 1)
            for (size_t x = 0; x < w; ++x)
                row[x] = (src[x >> 3] >> (7 - (x & 7))) & 1;
        else
            for (size_t x = 0; x < w; ++x)
                row[x] = (x & 1) ? (src[x >> 1] & 0x0F) : (src[x >> 1] >> 4);
    }
}

// The size assumed when the caller cannot give one. For a 10 by 2 run-length band without
// size_image it is 2 * 22 + 2 = 46 bytes.
uint64_t trusted_bits_size(const DibHeader& h, int rows) {
    if (h.rle()) {
        if (h.size_image) return h.size_image;
        // Every pixel as a run of one, an end of line per row, an end of bitmap.
        return uint64_t(rows) * (2 * uint64_t(h.width) + 2) + 2;
    }
    return h.stride() * uint64_t(rows);
}

Result<DecodedDib> decode(std::span<const uint8_t> info, const DibHeader& h, const uint8_t* bits,
                          uint64_t bits_size, const DibDecodeOptions& o) {
    DecodedDib dib;
    dib.header = h;
    // Read before the empty-band return, so color_table is filled even when no rows are asked for.
    std::vector<uint32_t> lut = read_color_table(Bytes(info), h, o, dib.color_table);
    Band band = band_of(h, o);
    dib.first_scan = band.first;
    dib.rows = band.rows;
    if (band.rows == 0) return dib;
    // Without bits the size drops to 0, which rules out the indexed path and stops both decoders
    // before they read; the picture comes out black.
    if (!bits) bits_size = 0;
    // Index form needs every row of the band in full, because indices have no way to say that a
    // pixel is missing. Short data falls through to the pixel paths, which leave the missing part
    // black.
    if (o.indices && h.bpp <= 8 && !h.rle() && bits_size >= h.stride() * uint64_t(band.rows)) {
        if (h.bpp == 8) {
            auto stride = ptrdiff_t(h.stride());
            // Points at the top row as seen: for a bottom-up picture that is the last stored row,
            // from which the negative step walks back. No bytes are copied, so the caller's bits
            // must outlive the result.
            dib.bit_rows = h.top_down ? bits : bits + stride * (band.rows - 1);
            dib.bit_step = h.top_down ? stride : -stride;
        } else {
            unpack_indices(bits, h, band.rows, dib.indices);
        }
        // Set on this path alone: a non-empty lut is what makes indexed() true.
        dib.lut = std::move(lut);
        return dib;
    }
    dib.pixels.assign(size_t(h.width) * size_t(band.rows), 0);

    if (h.rle()) {
        decode_rle(bits, bits_size, h.compression == 2, lut, h.width, band.rows, dib.pixels.data());
        return dib;
    }
    Channel ch[3] { Channel(h.masks[0]), Channel(h.masks[1]), Channel(h.masks[2]) };
    uint64_t stride = h.stride();
    for (int s = 0; s < band.rows; ++s) {
        // The bits hold only the band, so their first row is scan line first_scan and no offset
        // for it is added.
        uint64_t at = uint64_t(s) * stride;
        if (at >= bits_size) break;
        int out_row = h.top_down ? s : band.rows - 1 - s;
        decode_row(bits + at, std::min(stride, bits_size - at), h, lut, ch,
                   dib.pixels.data() + size_t(out_row) * size_t(h.width));
    }
    return dib;
}

} // namespace

// Worked out in 64 bits because table_entries comes unchecked from the header. A 40-byte header
// with 256 entries gives 1064 with RGB entries and 552 with palette indices.
uint64_t DibHeader::bits_offset(DibColors colors) const {
    uint64_t entry = colors == DibColors::PaletteIndices ? 2 : (core ? 3 : 4);
    // Only a 40-byte header has its masks after it; longer ones that carry masks count them in
    // header_size.
    uint64_t masks_after = (compression == 3 && header_size == 40) ? 12 : 0;
    return uint64_t(header_size) + masks_after + uint64_t(table_entries) * entry;
}

Result<DibHeader> parse_dib_header(std::span<const uint8_t> block) {
    Bytes b(block);
    if (!b.has(0, 4)) return Error { "DIB header truncated" };
    DibHeader h;
    h.header_size = b.u32(0);
    int64_t width = 0;
    int64_t height = 0;
    if (h.header_size == 12) {
        if (!b.has(0, 12)) return Error { "DIB header truncated" };
        h.core = true;
        // Core sizes are unsigned 16-bit values, so this form is never top-down.
        width = b.u16(4);
        height = b.u16(6);
        h.bpp = b.u16(10);
        if (h.bpp != 1 && h.bpp != 4 && h.bpp != 8 && h.bpp != 24)
            return Error { "unsupported bits per pixel" };
    } else {
        // 40 bytes or more: the info header; 16: the short OS/2 form, which stops after the bit
        // count (no compression, every colour of the depth in the table).
        bool short_form = h.header_size == 16;
        if (!short_form && (h.header_size < 40 || h.header_size > kMaxDibHeaderSize))
            return Error { "unsupported DIB header size" };
        // Only the first 40 bytes are required, even if the header claims more; whatever is read
        // beyond them is checked on its own.
        if (!b.has(0, short_form ? 16 : 40)) return Error { "DIB header truncated" };
        width = b.s32(4);
        int32_t raw_height = b.s32(8);
        if (raw_height == INT32_MIN) return Error { "DIB height out of range" };
        h.top_down = raw_height < 0;
        height = raw_height < 0 ? -int64_t(raw_height) : raw_height;
        h.bpp = b.u16(14);
        h.compression = short_form ? 0 : b.u32(16);
        h.size_image = short_form ? 0 : b.u32(20);
        uint32_t used = short_form ? 0 : b.u32(32);
        switch (h.bpp) {
        case 1:
        case 4:
        case 8:
        case 16:
        case 24:
        case 32: break;
        default: return Error { "unsupported bits per pixel" };
        }
        bool ok = h.compression == 0 || (h.compression == 1 && h.bpp == 8) ||
                  (h.compression == 2 && h.bpp == 4) || (h.compression == 3 && (h.bpp == 16 || h.bpp == 32));
        if (!ok) return Error { "unsupported compression" };
        if (h.rle() && h.top_down) return Error { "a run-length DIB cannot be top-down" };
        // Up to 8 bits, a count of 0 means the full table. At higher depths a stored table is not
        // used for colours, but bits_offset must still step over it.
        h.table_entries = h.bpp <= 8 ? (used ? used : h.index_colors()) : used;
        if (h.compression == 3) {
            size_t at = h.header_size >= 52 ? 40 : h.header_size;
            // If the masks are absent they stay 0 and each pixel decodes to black.
            if (b.has(at, 12)) {
                for (int i = 0; i < 3; ++i)
                    h.masks[i] = b.u32(at + 4 * i);
            }
        } else if (h.bpp == 16) {
            h.masks[0] = 0x7C00, h.masks[1] = 0x03E0, h.masks[2] = 0x001F;
        } else if (h.bpp == 32) {
            h.masks[0] = 0xFF0000, h.masks[1] = 0x00FF00, h.masks[2] = 0x0000FF;
        }
    }
    if (h.core) h.table_entries = h.index_colors();
    if (width <= 0 || height <= 0) return Error { "empty or negative DIB size" };
    // These caps bound the pixel buffer. 16384 by 1024 just fits; 16384 by 1025 is refused.
    if (width > kMaxDibDimension || height > kMaxDibDimension || width * height > kMaxDibPixels)
        return Error { "DIB too large" };
    h.width = int(width);
    h.height = int(height);
    return h;
}

Result<DecodedDib> decode_dib(std::span<const uint8_t> packed, const DibDecodeOptions& options) {
    auto header = parse_dib_header(packed);
    if (!header) return Error { header.error() };
    uint64_t offset = header->bits_offset(options.colors);
    // A table that claims to reach past the block leaves no bits: the result is a black picture,
    // not an error.
    const uint8_t* bits = offset < packed.size() ? packed.data() + offset : nullptr;
    uint64_t size = offset < packed.size() ? packed.size() - offset : 0;
    return decode(packed, *header, bits, size, options);
}

Result<DecodedDib> decode_dib(std::span<const uint8_t> info, const uint8_t* bits,
                              std::optional<size_t> bits_size, const DibDecodeOptions& options) {
    auto header = parse_dib_header(info);
    if (!header) return Error { header.error() };
    uint64_t size = bits_size ? *bits_size : trusted_bits_size(*header, band_of(*header, options).rows);
    return decode(info, *header, bits, size, options);
}

// Reads through the bare pointer only as far as the size field it has already seen justifies. Null
// gives an empty span, which parse_dib_header refuses as truncated.
std::span<const uint8_t> dib_info_extent(const void* info, DibColors colors) {
    auto* p = static_cast<const uint8_t*>(info);
    if (!p) return {};
    auto read16 = [&](size_t o) { return uint32_t(p[o] | (p[o + 1] << 8)); };
    auto read32 = [&](size_t o) { return read16(o) | (read16(o + 2) << 16); };
    uint32_t size = read32(0);
    size_t entry = colors == DibColors::PaletteIndices ? 2 : 4;
    if (size == 12) {
        uint32_t bpp = read16(10);
        uint32_t entries = bpp <= 8 ? 1u << bpp : 0;
        return { p, 12 + entries * (colors == DibColors::PaletteIndices ? 2 : 3) };
    }
    if (size == 16) {
        uint32_t bpp = read16(14);
        return { p, 16 + (bpp <= 8 ? (1u << bpp) * entry : 0) };
    }
    // Four bytes are enough for parse_dib_header to read the size and refuse it.
    if (size < 40 || size > kMaxDibHeaderSize) return { p, 4 };
    uint32_t bpp = read16(14);
    uint32_t compression = read32(16);
    uint32_t used = read32(32);
    uint32_t entries = 0;
    // The count is capped by the depth, whatever the header says: 1000 entries at 8 bits become
    // 256, for an extent of 40 + 1024 bytes. Above 8 bits no table is included.
    if (bpp <= 8) entries = std::min(used ? used : 1u << bpp, 1u << bpp);
    size_t masks = (compression == 3 && size == 40) ? 12 : 0;
    return { p, size + masks + entries * entry };
}

} // namespace platform::gdi
