// ReadDib on hand-made bitmap files: which headers it accepts, where it finds the pixel bits, and
// that it refuses every file whose block is too short for what painting it would read.
#include "zones/readdib.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

void put16(Bytes& b, size_t at, uint32_t v) {
    if (b.size() < at + 2) b.resize(at + 2);
    b[at] = uint8_t(v);
    b[at + 1] = uint8_t(v >> 8);
}

void put32(Bytes& b, size_t at, uint32_t v) {
    put16(b, at, v & 0xFFFF);
    put16(b, at + 2, v >> 16);
}

// A packed DIB laid out as the reader expects: the header of header_size bytes (a core header
// for 12), then the colour table, then the rows. Every byte past the fields is a running count,
// so a misplaced bits address shows in the bytes it points at.
struct Dib {
    uint32_t header_size = 40;
    int32_t width = 3;
    int32_t height = 2;
    uint16_t bpp = 8;
    uint32_t colors_used = 0;
    uint32_t compression = 0;
    uint32_t size_image = 0;
    size_t table_entries = 0; // entries actually stored
    size_t bits_bytes = 0;    // bytes of bits actually stored
};

Bytes packed(const Dib& d) {
    size_t entry = d.header_size == 12 ? 3 : 4;
    Bytes b(d.header_size + d.table_entries * entry + d.bits_bytes);
    for (size_t i = 0; i < b.size(); ++i)
        b[i] = uint8_t(i * 7 + 1);
    put32(b, 0, d.header_size);
    if (d.header_size == 12) {
        put16(b, 4, uint32_t(d.width));
        put16(b, 6, uint32_t(d.height));
        put16(b, 8, 1);
        put16(b, 10, d.bpp);
    } else if (d.header_size >= 16) {
        put32(b, 4, uint32_t(d.width));
        put32(b, 8, uint32_t(d.height));
        put16(b, 12, 1);
        put16(b, 14, d.bpp);
        if (d.header_size >= 20) put32(b, 16, d.compression);
        if (d.header_size >= 24) put32(b, 20, d.size_image);
        if (d.header_size >= 36) put32(b, 32, d.colors_used);
    }
    return b;
}

// The first n bytes of a block, or all but its last -n.
Bytes first(Bytes b, long n) {
    b.resize(n >= 0 ? size_t(n) : b.size() - size_t(-n));
    return b;
}

size_t stride(const Dib& d) { return (size_t(d.width) * d.bpp + 31) / 32 * 4; }

// A DIB with exactly the table and rows its header names.
Dib complete(Dib d, size_t table_entries) {
    d.table_entries = table_entries;
    d.bits_bytes = stride(d) * size_t(d.height < 0 ? -d.height : d.height);
    return d;
}

// A bitmap file: the file header with a total-size field of 14 + the block + size_delta, the
// block, and trailing bytes.
Bytes file_of(const Bytes& block, long size_delta = 0, size_t trailing = 0) {
    Bytes f(14);
    f[0] = 'B';
    f[1] = 'M';
    put32(f, 2, uint32_t(long(14 + block.size()) + size_delta));
    put32(f, 10, uint32_t(14 + 40));
    f.insert(f.end(), block.begin(), block.end());
    f.insert(f.end(), trailing, 0xEE);
    return f;
}

class ReadDibTest : public testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/read_dib.XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
    }
    void TearDown() override {
        release();
        fs::remove_all(m_dir);
    }

    // Writes the file and reads it back; the result stays held until the next read.
    LPBYTE read(const Bytes& file) {
        release();
        std::string path = (m_dir / "picture.bmp").string();
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
        m_dib = ReadDib(path.c_str());
        return m_dib;
    }
    void release() {
        if (!m_dib) return;
        HGLOBAL h = LOWORD(GlobalHandle(m_dib));
        GlobalUnlock(h);
        GlobalFree(h);
        m_dib = nullptr;
    }

    fs::path m_dir;
    LPBYTE m_dib = nullptr;
};

TEST_F(ReadDibTest, AcceptsCoreAndInfoHeadersAndRefusesOtherSizes) {
    struct Case {
        uint32_t header_size;
        bool accepted;
    };
    std::vector<Case> cases = { { 12, true }, { 16, true }, { 40, true }, { 64, true } };
    for (uint32_t s = 0; s < 16; ++s)
        if (s != 12) cases.push_back({ s, false });
    for (const Case& c : cases) {
        SCOPED_TRACE("header size " + std::to_string(c.header_size));
        Dib d;
        d.header_size = c.header_size;
        // Refused sizes get a block long enough for a 40-byte header and its picture, so that
        // only the size field can be what refuses them.
        Bytes block = c.accepted ? packed(complete(d, 256)) : packed(complete(Dib {}, 256));
        if (!c.accepted) put32(block, 0, c.header_size);
        LPBYTE dib = read(file_of(block));
        EXPECT_EQ(dib != nullptr, c.accepted);
        if (dib) {
            EXPECT_EQ(GetDibInfoHeaderSize(dib), c.header_size);
            EXPECT_EQ(GetDibWidth(dib), 3);
            EXPECT_EQ(GetDibHeight(dib), 2);
            EXPECT_EQ(0, std::memcmp(dib, block.data(), block.size()));
        }
    }
}

TEST_F(ReadDibTest, FindsTheBitsAfterTheColourTable) {
    struct Case {
        const char* what;
        Dib dib;
        size_t table_entries;
    } const cases[] = {
        { "24 bits have no table", { 40, 3, 2, 24 }, 0 },
        { "1 bit has 2 entries", { 40, 9, 2, 1 }, 2 },
        { "4 bits have 16", { 40, 3, 2, 4 }, 16 },
        { "8 bits have 256", { 40, 3, 2, 8 }, 256 },
        { "a colours-used field of 16 gives 16", { 40, 3, 2, 8, 16 }, 16 },
        // (A 36-byte header, which has the field too, is refused: the display draws none.)
        { "colours used count in a 64-byte header", { 64, 3, 2, 8, 5 }, 5 },
        { "a 16-byte header has no colours-used field", { 16, 3, 2, 4 }, 16 },
        { "core header entries are 3 bytes", { 12, 5, 3, 4 }, 16 },
        { "core header, 24 bits", { 12, 5, 3, 24 }, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Dib d = complete(c.dib, c.table_entries);
        Bytes block = packed(d);
        // A 16-byte header's table lies where a colours-used field would be: it must not count.
        if (d.header_size == 16) put32(block, 32, 3);
        LPBYTE dib = read(file_of(block));
        ASSERT_NE(dib, nullptr);
        size_t entry = d.header_size == 12 ? 3 : 4;
        EXPECT_EQ(size_t(GetDibBitsAddr(dib) - dib), d.header_size + c.table_entries * entry);
        EXPECT_EQ(GetDibWidth(dib), uint16_t(d.width));
        EXPECT_EQ(GetDibHeight(dib), uint16_t(d.height));
    }
}

TEST_F(ReadDibTest, ReadsAsManyBytesAsTheSizeFieldSays) {
    Bytes block = packed(complete(Dib {}, 256));
    // Larger than the file: the last read comes short.
    EXPECT_EQ(read(file_of(block, +1)), nullptr);
    // Smaller than the file: the rest is left unread.
    LPBYTE dib = read(file_of(block, 0, 100));
    ASSERT_NE(dib, nullptr);
    EXPECT_LT(GlobalSize(LOWORD(GlobalHandle(dib))), block.size() + 100);
    // Over 32 KB the file is read in pieces.
    Dib big = complete({ 40, 300, 200, 8 }, 256);
    Bytes big_block = packed(big);
    dib = read(file_of(big_block));
    ASSERT_NE(dib, nullptr);
    EXPECT_EQ(0, std::memcmp(dib, big_block.data(), big_block.size()));
}

TEST_F(ReadDibTest, RefusesFilesThatAreNotBitmaps) {
    Bytes good = file_of(packed(complete(Dib {}, 256)));
    Bytes not_bm = good;
    not_bm[1] = 'A';
    Bytes size_below_header = good;
    put32(size_below_header, 2, 10);
    Bytes empty_block = file_of({});
    struct Case {
        const char* what;
        Bytes file;
    } const cases[] = {
        { "empty file", {} },
        { "short file header", first(good, 13) },
        { "no BM", not_bm },
        { "total size below 14", size_below_header },
        { "nothing after the file header", empty_block },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(read(c.file), nullptr);
    }
    EXPECT_EQ(ReadDib((m_dir / "missing.bmp").string().c_str()), nullptr);
}

TEST_F(ReadDibTest, RefusesABlockTooShortForWhatPaintingReads) {
    Dib rows8 = complete({ 40, 3, 2, 8 }, 256);
    Dib rle8 = { 40, 4, 4, 8, 0, BI_RLE8, 10, 256, 10 };
    // Bit fields: the three colour masks after a 40-byte header are read with it.
    Dib fields_1x1 = complete({ 40, 1, 1, 16, 1, 3 }, 1);
    Dib fields_2x2 = complete({ 40, 2, 2, 16, 1, 3 }, 1);
    Dib top_down = complete({ 40, 3, -2, 8 }, 256);
    Dib negative_width = complete({ 40, 3, 2, 8 }, 256);
    negative_width.width = -3;
    Dib wide = complete({ 40, 3, 2, 8 }, 256);
    wide.width = 0x7FFFFFFF;
    wide.height = 0x7FFFFFFF;
    // 16 bits with no colours-used field ask for a table of 65536 entries.
    Dib sixteen = complete({ 40, 3, 2, 16 }, 0);
    Dib header_past_block = { 64, 1, 1, 24, 0, 0, 0, 0, 0 };

    struct Case {
        const char* what;
        Bytes block;
        bool accepted;
    } const cases[] = {
        { "complete", packed(rows8), true },
        { "a row byte short", first(packed(rows8), -1), false },
        { "cut in the colour table", first(packed(rows8), 40 + 255 * 4), false },
        { "run-length bits as long as the size field", packed(rle8), true },
        { "run-length bits shorter than the size field", first(packed(rle8), -1), false },
        { "top-down rows", packed(top_down), true },
        { "top-down rows a byte short", first(packed(top_down), -1), false },
        { "bit-field masks past the block", packed(fields_1x1), false },
        { "bit-field masks within the block", packed(fields_2x2), true },
        { "negative width", packed(negative_width), false },
        { "rows beyond any block", packed(wide), false },
        { "a table beyond any block", packed(sixteen), false },
        { "header longer than the block", first(packed(header_past_block), 50), false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(read(file_of(c.block)) != nullptr, c.accepted);
    }
}

TEST(DibAccessors, ReadTheFieldsOfEachHeaderKind) {
    Bytes core = packed({ 12, 0x1234, 0x0567, 4 });
    EXPECT_EQ(GetDibInfoHeaderSize(core.data()), 12u);
    EXPECT_EQ(GetDibWidth(core.data()), 0x1234);
    EXPECT_EQ(GetDibHeight(core.data()), 0x0567);
    // The info header's 32-bit fields give their low halves.
    Bytes info = packed({ 40, 0x00021234, 0x00030567, 8 });
    EXPECT_EQ(GetDibInfoHeaderSize(info.data()), 40u);
    EXPECT_EQ(GetDibWidth(info.data()), 0x1234);
    EXPECT_EQ(GetDibHeight(info.data()), 0x0567);
    // A top-down picture's negative height is its height: 120 rows, not 65 416.
    Bytes top_down = packed({ 40, 200, -120, 8 });
    EXPECT_EQ(GetDibHeight(top_down.data()), 120);
    Bytes os2 = packed({ 16, 200, -120, 8 });
    EXPECT_EQ(GetDibHeight(os2.data()), 120);
}

// Every picture ReadDib accepts is one the display draws, as the zone map draws it at its own
// size and stretched: over header sizes, bit counts, compressions and sizes, each accepted one
// draws, and the cases the display refuses are refused here.
TEST_F(ReadDibTest, AcceptsOnlyWhatTheDisplayDraws) {
    HDC dc = CreateCompatibleDC(0);
    HBITMAP bitmap = CreateBitmap(16, 16, 1, 8, nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    struct Size {
        int32_t width, height;
    };
    const uint32_t header_sizes[] = { 12, 16, 17, 20, 24, 36, 39, 40, 64 };
    const uint16_t bit_counts[] = { 0, 1, 2, 3, 4, 5, 7, 8, 9, 15, 16, 17, 24, 31, 32, 33, 48, 64 };
    const uint32_t compressions[] = { BI_RGB, BI_RLE8, BI_RLE4, 3 };
    const Size sizes[] = { { 3, 2 }, { 0, 2 }, { 3, 0 }, { 3, -2 }, { 16385, 1 }, { 1, 16385 } };
    for (uint32_t header_size : header_sizes)
        for (uint16_t bpp : bit_counts)
            for (uint32_t compression : compressions)
                for (Size size : sizes) {
                    if (header_size == 12 && (compression != BI_RGB || size.height < 0)) continue;
                    if (header_size < 20 && compression != BI_RGB) continue;
                    Dib d { header_size, size.width, size.height, bpp };
                    d.compression = compression;
                    // One colour used for deep pictures, so that the table is one entry long.
                    d.colors_used = bpp > 8 && header_size >= 36 ? 1 : 0;
                    d.table_entries = bpp <= 8 ? (size_t(1) << bpp) : d.colors_used;
                    if (compression == BI_RLE8 || compression == BI_RLE4) {
                        d.size_image = 2;
                        d.bits_bytes = 2;
                    } else {
                        int64_t rows = size.height < 0 ? -int64_t(size.height) : size.height;
                        d.bits_bytes = size_t(stride(d) * uint64_t(rows));
                        if (compression == 3) d.bits_bytes += 12;
                    }
                    if (d.bits_bytes > (1u << 20)) continue;
                    Bytes block = packed(d);
                    if (compression == BI_RLE8 || compression == BI_RLE4) {
                        size_t end = block.size() - 2;
                        block[end] = 0; // end of the picture
                        block[end + 1] = 1;
                    }
                    LPBYTE dib = read(file_of(block));
                    if (!dib) continue;
                    SCOPED_TRACE(testing::Message()
                                 << "header " << header_size << ", " << bpp << " bits, compression "
                                 << compression << ", " << size.width << " x " << size.height);
                    int cx = GetDibWidth(dib), cy = GetDibHeight(dib);
                    EXPECT_GT(SetDIBitsToDevice(dc, 0, 0, cx, cy, 0, 0, 0, cy, GetDibBitsAddr(dib),
                                                reinterpret_cast<LPBITMAPINFO>(dib), DIB_RGB_COLORS),
                              0);
                    EXPECT_GT(StretchDIBits(dc, 0, 0, 16, 16, 0, 0, cx, cy, GetDibBitsAddr(dib),
                                            reinterpret_cast<LPBITMAPINFO>(dib), DIB_RGB_COLORS, SRCCOPY),
                              0);
                }
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);

    // What the display refuses, with a block complete for it, is refused as a failed load.
    Dib rle_on_8_as_4 = { 40, 4, 4, 8, 0, BI_RLE4, 2, 256, 2 };
    Dib fields_on_8 = complete({ 40, 3, 2, 8, 0, 3 }, 256);
    fields_on_8.bits_bytes += 12;
    Dib fields_on_24 = complete({ 40, 3, 2, 24, 0, 3 }, 0);
    fields_on_24.bits_bytes += 12;
    struct Case {
        const char* what;
        Dib dib;
        bool accepted;
    } const cases[] = {
        { "the short OS/2 header", complete({ 16, 3, 2, 8 }, 256), true },
        { "a top-down picture", complete({ 40, 3, -2, 8 }, 256), true },
        { "a 24-byte header", complete({ 24, 3, 2, 8 }, 256), false },
        { "a 39-byte header", complete({ 39, 3, 2, 8 }, 256), false },
        { "2 bits", complete({ 40, 3, 2, 2 }, 4), false },
        { "0 bits", complete({ 40, 3, 2, 0 }, 1), false },
        { "a zero width", complete({ 40, 0, 2, 8 }, 256), false },
        { "a zero height", complete({ 40, 3, 0, 8 }, 256), false },
        { "RLE4 on 8 bits", rle_on_8_as_4, false },
        { "bit fields on 8 bits", fields_on_8, false },
        { "bit fields on 24 bits", fields_on_24, false },
        { "16 385 pixels wide", complete({ 40, 16385, 1, 8 }, 256), false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(read(file_of(packed(c.dib))) != nullptr, c.accepted);
    }
}

} // namespace
