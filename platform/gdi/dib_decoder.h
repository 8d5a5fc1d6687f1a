// Decoding of device-independent bitmaps: outside bytes, so every read is bounds-checked and
// every allocation is capped. A header that makes no sense is refused; pixel data that is short
// or malformed is drawn as far as it is valid and the rest stays black.
//
// Accepted: core (12-byte), short OS/2 (16-byte) and info (40 bytes and longer) headers; 1, 4, 8, 16, 24 and
// 32 bits per pixel; BI_RGB, BI_RLE8 (8 bits), BI_RLE4 (4 bits), BI_BITFIELDS (16 and 32 bits); bottom-up and
// (uncompressed only) top-down rows.
#pragma once
#include "common/result.h"
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform::gdi {

inline constexpr int kMaxDibDimension = 16384;
inline constexpr int64_t kMaxDibPixels = int64_t { 16 } * 1024 * 1024;
// Larger headers exist (V4, V5) but nothing beyond this is plausible.
inline constexpr uint32_t kMaxDibHeaderSize = 4096;

// How the colour table is stored: RGB entries, or 16-bit indices into the device context's
// palette (DIB_RGB_COLORS, DIB_PAL_COLORS).
enum class DibColors : uint8_t { Rgb, PaletteIndices };

struct DibHeader {
    uint32_t header_size { 0 };
    bool core { false };
    int width { 0 };
    int height { 0 }; // number of rows, always positive
    bool top_down { false };
    int bpp { 0 };
    uint32_t compression { 0 };
    uint32_t size_image { 0 };
    // Entries stored after the header, as the header says (may be absurd: never trust it for
    // an allocation).
    uint32_t table_entries { 0 };
    uint32_t masks[3] { 0, 0, 0 }; // red, green, blue for 16 and 32 bits

    // The number of colours an index can name: 2^bpp for 8 bits or fewer, else 0.
    uint32_t index_colors() const { return bpp <= 8 ? 1u << bpp : 0u; }
    // Bytes from the start of the header to the first byte of the bits in a packed DIB.
    uint64_t bits_offset(DibColors colors) const;
    // Bytes of one uncompressed row, padded to 32 bits.
    uint64_t stride() const { return (uint64_t(width) * uint64_t(bpp) + 31) / 32 * 4; }
    bool rle() const { return compression == 1 || compression == 2; }
};

// Reads and checks the header at the start of block (BI_BITFIELDS masks that follow a 40-byte
// header are read too when the block holds them).
Result<DibHeader> parse_dib_header(std::span<const uint8_t> block);

struct DibDecodeOptions {
    DibColors colors { DibColors::Rgb };
    // The palette that DibColors::PaletteIndices entries index, as 0x00RRGGBB.
    std::span<const uint32_t> palette {};
    // The band of scan lines the bits hold: scan lines are numbered from the bottom for a
    // bottom-up DIB and from the top for a top-down one. scan_count < 0 means to the end.
    int first_scan { 0 };
    int scan_count { -1 };
    // A picture of 8 bits or fewer a pixel, uncompressed and with every row of the band in the
    // bits, comes back as one index a pixel and the table they index, for the pictures kept
    // between draws. At 8 bits the indices are the bits themselves, read where they are: the
    // result is then good only while the bits stay where they are and as they are.
    bool indices { false };
};

struct DecodedDib {
    DibHeader header;
    // The colours of the table as 0x00RRGGBB, as many as present (at most 2^bpp).
    std::vector<uint32_t> color_table;
    int first_scan { 0 }; // the band decoded
    int rows { 0 };
    // width * rows pixels as 0x00RRGGBB, top row of the band first; empty when indexed.
    std::vector<uint32_t> pixels;
    // With DibDecodeOptions::indices, where the picture allows: one index a pixel into lut,
    // which has an entry for every index the bits can hold. Unpacked into indices (width * rows,
    // in the order of pixels), or at 8 bits read from the bits: band row r at
    // bit_rows + r * bit_step (a negative step for rows stored bottom-up).
    std::vector<uint32_t> lut;
    std::vector<uint8_t> indices;
    const uint8_t* bit_rows { nullptr };
    ptrdiff_t bit_step { 0 };

    int width() const { return header.width; }
    bool indexed() const { return !lut.empty(); }
    const uint8_t* index_row(int row) const {
        return bit_rows ? bit_rows + ptrdiff_t(row) * bit_step
                        : indices.data() + size_t(row) * size_t(header.width);
    }
    uint32_t at(int x, int row) const {
        return indexed() ? lut[index_row(row)[x]] : pixels[size_t(row) * size_t(header.width) + size_t(x)];
    }
};

// A packed DIB: header, colour table and bits in one block.
Result<DecodedDib> decode_dib(std::span<const uint8_t> packed, const DibDecodeOptions& options = {});

// Header and colour table in info, bits elsewhere. bits_size unknown: the bits are taken to be
// as long as the header says (uncompressed: the rows of the band; RLE: biSizeImage, or when that
// is 0 the longest stream a plain encoder writes for the band).
Result<DecodedDib> decode_dib(std::span<const uint8_t> info, const uint8_t* bits,
                              std::optional<size_t> bits_size, const DibDecodeOptions& options = {});

// The extent of a header and colour table that a caller hands over as a bare pointer (a
// BITMAPINFO of the public calls), trusted the way the public calls trust it, but never more
// than a header of kMaxDibHeaderSize plus 256 entries.
std::span<const uint8_t> dib_info_extent(const void* info, DibColors colors);

} // namespace platform::gdi
