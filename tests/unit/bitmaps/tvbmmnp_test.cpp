// The DIB and bitmap operations on hand-made packed DIBs and bitmaps: where the colours and bits
// are found in each header form, what the palette and the drawings show, the conversions' formats
// and pictures, and headers that claim more than their block holds.
#include "bitmaps/tvbmmnp.h"
#include "dib_blocks.h"
#include "modal_helper.h"
#include <gtest/gtest.h>
#include <string>

using namespace bmtest;

namespace {

// Depths up to 8 bits get a full table, so 4 bits give 1 << 4 = 16 entries. Deeper pixels hold
// their colour themselves and need none.
int colors_of(int bpp) { return bpp <= 8 ? 1 << bpp : 0; }

// The picture every drawing test uses: pixel (x, y from the top) shows table entry
// (x + 3y) mod 16 (mod 2 at one bit), or that entry's colour at 24 bits.
int picture_index(int x, int y, int bpp) { return (x + 3 * y) % (bpp == 1 ? 2 : 16); }
COLORREF picture_color(int x, int y, int bpp) { return entry_color(size_t(picture_index(x, y, bpp))); }

// Builds a whole packed DIB: dib_bytes lays out header, table and room for the bits, and the loops
// then write picture_index into each pixel. The drawing tests compare against picture_color, which
// uses the same formula, so the two must change together.
Bytes picture_dib(uint32_t header_size, int w, int h, int bpp) {
    Header hd;
    hd.header_size = header_size;
    hd.width = w;
    hd.height = h;
    hd.bpp = uint16_t(bpp);
    // Scan lines are padded to a multiple of four bytes: 5 pixels at 24 bits are 15 bytes, stored
    // in 16.
    size_t row = stride(w, bpp);
    Bytes b = dib_bytes(hd, size_t(colors_of(bpp)), row * size_t(h));
    // Counting back from the end finds the bits without knowing the header size or whether table
    // entries take three or four bytes, so one line serves both header forms.
    size_t bits = b.size() - row * size_t(h);
    // The 1-bit and 4-bit cases below OR their pixels in, so the bytes must start at zero. This
    // also fixes the padding.
    std::fill(b.begin() + long(bits), b.end(), 0);
    for (int r = 0; r < h; ++r) {
        uint8_t* line = b.data() + bits + size_t(r) * row;
        int y = h - 1 - r; // rows are stored from the bottom
        for (int x = 0; x < w; ++x) {
            int k = picture_index(x, y, bpp);
            switch (bpp) {
            // The leftmost pixel is the top bit of its byte: x = 9 goes to byte 1, shifted left by
            // 6.
            case 1: line[x / 8] |= uint8_t(k << (7 - x % 8)); break;
            // The even pixel takes the high half of the byte and the odd one the low half, so
            // pixels 0 and 1 share byte 0.
            case 4: line[x / 2] |= uint8_t(x % 2 ? k : k << 4); break;
            case 8: line[x] = uint8_t(k); break;
            case 24: {
                COLORREF c = entry_color(size_t(k));
                // DIB pixels are stored blue, green, red, the reverse of the order of the bytes in
                // a COLORREF.
                line[3 * x] = GetBValue(c), line[3 * x + 1] = GetGValue(c), line[3 * x + 2] = GetRValue(c);
                break;
            }
            }
        }
    }
    return b;
}

// Where a DIB's bits are, as an offset into its block; -1 for none.
long bits_offset(HDIB h) {
    // The block stays locked while DIBitmapBits reads the header. The subtraction after the unlock
    // works on the addresses alone and reads nothing from the block.
    auto* base = static_cast<char*>(GlobalLock(h));
    LPSTR bits = DIBitmapBits(reinterpret_cast<LPBITMAPINFO>(base));
    GlobalUnlock(h);
    return bits ? long(bits - base) : -1;
}

WORD colors_in(HDIB h) {
    auto* bmi = static_cast<LPBITMAPINFO>(GlobalLock(h));
    // The count is kept in a local so that the block can be unlocked before returning; the tests
    // check the lock count afterwards.
    WORD n = DIBitmapColors(bmi);
    GlobalUnlock(h);
    return n;
}

// Every pixel of a w by h picture at (x0, y0) on the canvas, and white around it.
::testing::AssertionResult ShowsPicture(const Canvas& c, int x0, int y0, int w, int h, int bpp) {
    // The loops run one pixel beyond the picture on each side to catch drawing that spills over,
    // so callers must leave that margin on the canvas. A 5 by 3 picture at (3, 2) is checked over
    // x 2 to 8 and y 1 to 5.
    for (int y = y0 - 1; y <= y0 + h; ++y)
        for (int x = x0 - 1; x <= x0 + w; ++x) {
            bool inside = x >= x0 && x < x0 + w && y >= y0 && y < y0 + h;
            COLORREF want = inside ? picture_color(x - x0, y - y0, bpp) : RGB(255, 255, 255);
            if (c.at(x, y) != want)
                return ::testing::AssertionFailure()
                       << "pixel " << x << "," << y << " is " << std::hex << c.at(x, y) << ", not " << want;
        }
    return ::testing::AssertionSuccess();
}

// Each block is asked for its colour count, the offset of its bits, its header form and its
// compression, and must be unlocked again after all four questions.
TEST(DibLayout, ColourCountsBitsAndForms) {
    struct Case {
        const char* name;
        Header header;
        WORD colors;
        long bits_at;
        BOOL os2;
        BOOL compressed;
    };
    // The expected offset is the header size plus the table, at four bytes an entry after the
    // longer headers and three after the 12-byte core header: 256 colours give 40 + 1024 or 12 +
    // 768. Where a field exceeds 16 bits its low word counts: 0x10014 gives 0x14 = 20 colours, and
    // 0x10028 gives a header of 0x28 = 40 bytes.
    const Case cases[] = {
        { "8 bits, biClrUsed 0", { 40, 4, 2, 8, 0, 0 }, 256, 40 + 1024, FALSE, FALSE },
        { "8 bits, biClrUsed 20", { 40, 4, 2, 8, 0, 20 }, 20, 40 + 80, FALSE, FALSE },
        { "biClrUsed beyond 16 bits", { 40, 4, 2, 8, 0, 0x10014 }, 20, 40 + 80, FALSE, FALSE },
        { "4 bits", { 40, 4, 2, 4, 0, 0 }, 16, 40 + 64, FALSE, FALSE },
        { "1 bit", { 40, 4, 2, 1, 0, 0 }, 2, 40 + 8, FALSE, FALSE },
        { "24 bits", { 40, 4, 2, 24, 0, 0 }, 0, 40, FALSE, FALSE },
        { "24 bits, biClrUsed 3", { 40, 4, 2, 24, 0, 3 }, 3, 40 + 12, FALSE, FALSE },
        { "16 bits", { 40, 4, 2, 16, 0, 0 }, 0, 40, FALSE, FALSE },
        { "run-length 8 bits", { 40, 4, 2, 8, 1, 0 }, 256, 40 + 1024, FALSE, TRUE },
        { "run-length 4 bits", { 40, 4, 2, 4, 2, 0 }, 16, 40 + 64, FALSE, TRUE },
        { "64-byte header", { 64, 4, 2, 8, 0, 0 }, 256, 64 + 1024, FALSE, FALSE },
        { "size field beyond 16 bits", { 0x10028, 4, 2, 8, 0, 0 }, 256, 40 + 1024, FALSE, FALSE },
        { "core, 4 bits", { 12, 4, 2, 4 }, 16, 12 + 48, TRUE, FALSE },
        { "core, 8 bits", { 12, 4, 2, 8 }, 256, 12 + 768, TRUE, FALSE },
        { "core, 1 bit", { 12, 4, 2, 1 }, 2, 12 + 6, TRUE, FALSE },
        { "core, 24 bits", { 12, 4, 2, 24 }, 0, 12, TRUE, FALSE },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The table is built with the expected number of entries, and 64 bytes are more than any
        // of these 4 by 2 pictures needs; the largest, at 24 bits, takes two lines of 12.
        Block dib(dib_bytes(c.header, c.colors, 64));
        EXPECT_EQ(colors_in(dib.handle()), c.colors);
        EXPECT_EQ(bits_offset(dib.handle()), c.bits_at);
        EXPECT_EQ(DibIsOs2(dib.handle()), c.os2);
        EXPECT_EQ(DibIsCompressed(dib.handle()), c.compressed);
        EXPECT_EQ(GlobalFlags(dib.handle()) & GMEM_LOCKCOUNT, 0u) << "left locked";
    }
}

// Headers that claim a colour table or bits the block does not hold: nothing is read past the
// block (the sanitizers watch), no bits address is given out, nothing is drawn.
TEST(DibLayout, HeadersThatClaimMoreThanTheBlock) {
    struct Case {
        const char* name;
        Bytes bytes;
        int palette_entries; // as many as the block holds
    };
    Bytes short_block = dib_bytes({ 40, 4, 2, 8, 0, 0 }, 0, 0);
    // Eight bytes hold the size and width fields of a 40-byte header and nothing after them, so
    // the depth cannot be read.
    short_block.resize(8);
    Bytes huge_header = dib_bytes({ 40, 4, 2, 24, 0, 0 }, 0, 16);
    // The claimed header alone would end far beyond the block, so neither a table nor bits can be
    // located.
    put32(huge_header, 0, 0xFFFF);
    // Blocks are rounded up to 16 bytes, so the palettes hold (rounded size - 40) / 4 entries.
    const Case cases[] = {
        { "256 colours claimed, 10 present, no bits", dib_bytes({ 40, 4, 2, 8, 0, 0 }, 10, 0), 10 },
        { "biClrUsed 65535", dib_bytes({ 40, 4, 2, 8, 0, 0xFFFF }, 4, 16), 10 },
        { "the colour table ends the block", dib_bytes({ 40, 4, 2, 24, 0, 2 }, 2, 0), 2 },
        { "header size 65535", huge_header, 0 },
        { "block shorter than a header", short_block, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Block dib(c.bytes);
        EXPECT_EQ(bits_offset(dib.handle()), -1);
        HPALETTE pal = CreateDibPalette(dib.handle());
        // There is room for more than 256 entries, so a palette made larger than the block allows
        // shows up in the returned count.
        PALETTEENTRY entries[300];
        // A missing palette counts as zero entries, which is what the last two cases expect.
        EXPECT_EQ(pal ? int(GetPaletteEntries(pal, 0, 300, entries)) : 0, c.palette_entries);
        if (pal) DeleteObject(pal);
        Canvas canvas(8, 8);
        EXPECT_FALSE(DrawDIBitmap(canvas.dc(), 0, 0, dib.handle(), 0));
        EXPECT_FALSE(StretchDIBitmap(canvas.dc(), 0, 0, 8, 8, dib.handle(), 0));
        EXPECT_EQ(DibToBitmap(dib.handle()), 0);
        EXPECT_EQ(canvas.at(0, 0), RGB(255, 255, 255));
    }
}

// Palette entries must follow the table in order with red, green and blue the right way round,
// from both three-byte and four-byte table entries. A DIB without a table gives no palette at all.
TEST(CreateDibPalette, TakesTheColourTable) {
    struct Case {
        const char* name;
        Header header;
        int entries;
    };
    const Case cases[] = {
        { "core, 4 bits", { 12, 4, 2, 4 }, 16 },
        { "8 bits, biClrUsed 3", { 40, 4, 2, 8, 0, 3 }, 3 },
        { "1 bit", { 40, 4, 2, 1 }, 2 },
        { "24 bits: none", { 40, 4, 2, 24 }, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Block dib(dib_bytes(c.header, size_t(c.entries), 16));
        HPALETTE pal = CreateDibPalette(dib.handle());
        if (c.entries == 0) {
            EXPECT_EQ(pal, 0);
            continue;
        }
        ASSERT_NE(pal, 0);
        PALETTEENTRY e[256];
        // Asking for 256 entries returns as many as the palette has, so for the small tables this
        // checks its size as well as fetching the colours.
        ASSERT_EQ(int(GetPaletteEntries(pal, 0, 256, e)), c.entries);
        for (int i = 0; i < c.entries; ++i) {
            COLORREF want = entry_color(size_t(i));
            EXPECT_EQ(RGB(e[i].peRed, e[i].peGreen, e[i].peBlue), want) << "entry " << i;
            EXPECT_EQ(e[i].peFlags, 0);
        }
        DeleteObject(pal);
        EXPECT_EQ(GlobalFlags(dib.handle()) & GMEM_LOCKCOUNT, 0u) << "left locked";
    }
}

// The same picture is drawn with and without a palette, and the result must be identical. The
// width of 5 leaves padding in the scan lines at each of these depths, so a wrong stride would
// slant the rows.
TEST(DrawDIBitmap, DrawsAtItsOwnSizeWithOrWithoutItsPalette) {
    struct Case {
        const char* name;
        uint32_t header_size;
        int bpp;
    };
    const Case cases[] = {
        { "8 bits", 40, 8 },   { "4 bits", 40, 4 },       { "1 bit", 40, 1 },
        { "24 bits", 40, 24 }, { "core, 8 bits", 12, 8 }, { "core, 4 bits", 12, 4 },
    };
    for (const Case& c : cases) {
        for (bool with_palette : { false, true }) {
            SCOPED_TRACE(std::string(c.name) + (with_palette ? ", with its palette" : ", no palette"));
            Block dib(picture_dib(c.header_size, 5, 3, c.bpp));
            // At 24 bits there is no table, so this is 0 even on the second pass and both passes
            // draw without a palette.
            HPALETTE pal = with_palette ? CreateDibPalette(dib.handle()) : 0;
            if (with_palette) {
                EXPECT_EQ(pal != 0, c.bpp != 24) << "a palette exactly when there is a table";
            }
            Canvas canvas(12, 8);
            const HPALETTE stock = (HPALETTE)GetStockObject(DEFAULT_PALETTE);
            EXPECT_TRUE(DrawDIBitmap(canvas.dc(), 3, 2, dib.handle(), pal));
            EXPECT_TRUE(ShowsPicture(canvas, 3, 2, 5, 3, c.bpp));
            // The palette the canvas had is selected back.
            EXPECT_EQ(SelectPalette(canvas.dc(), stock, FALSE), stock);
            EXPECT_EQ(GlobalFlags(dib.handle()) & GMEM_LOCKCOUNT, 0u) << "left locked";
            // The palette is deleted only after it is out of the device context, since one still
            // selected must not be deleted.
            if (pal) DeleteObject(pal);
        }
    }
}

// With a target width of 0 the height is a percentage of the DIB's own size: 200 by 100 at 50 is
// drawn as 100 by 50. With a width given, both numbers are the size in pixels.
TEST(StretchDIBitmap, StretchesToASizeOrAPercentage) {
    struct Case {
        int width, height; // of the DIB
        short t_width, t_height;
        int drawn_width, drawn_height;
    };
    // At 700 pixels wide and 100 percent the product is 70000, above the 65535 a 16-bit word can
    // hold, so this case fails if the scaling is done in 16 bits.
    const Case cases[] = {
        { 200, 100, 0, 50, 100, 50 }, { 200, 100, 0, 100, 200, 100 },
        { 200, 100, 0, 33, 66, 33 },  // truncated
        { 700, 4, 0, 100, 700, 4 },   // 700 x 100 does not fit in 16 bits
        { 200, 100, 30, 20, 30, 20 }, // a size
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.width << "x" << c.height << " at " << c.t_width << ", " << c.t_height);
        Header h { 40, c.width, c.height, 8, 0, 1 }; // one colour: every pixel is entry 0
        Bytes bytes = dib_bytes(h, 1, stride(c.width, 8) * size_t(c.height));
        // The bits begin at 44: a 40-byte header and one four-byte table entry.
        std::fill(bytes.begin() + 44, bytes.end(), 0);
        Block dib(bytes);
        // The drawing starts at (1, 1), so the extra pixels leave white on each side of it to test
        // against.
        Canvas canvas(c.drawn_width + 4, c.drawn_height + 4);
        EXPECT_TRUE(StretchDIBitmap(canvas.dc(), 1, 1, c.t_width, c.t_height, dib.handle(), 0));
        const COLORREF red = entry_color(0), white = RGB(255, 255, 255);
        // The four checks pin the drawn size exactly. For 100 by 50 from (1, 1) the last red pixel
        // is (100, 50), while column 101 and row 51 must still be white.
        EXPECT_EQ(canvas.at(1, 1), red);
        EXPECT_EQ(canvas.at(c.drawn_width, c.drawn_height), red);
        EXPECT_EQ(canvas.at(c.drawn_width + 1, 1), white);
        EXPECT_EQ(canvas.at(1, c.drawn_height + 1), white);
        // The mode is read after the call, so the function must leave it set on the caller's
        // device context.
        EXPECT_EQ(GetStretchBltMode(canvas.dc()), COLORONCOLOR);
    }
}

// A bitmap of the given format holding the test picture (as far as its format can show it).
HBITMAP picture_bitmap(int w, int h, int planes, int bpp) {
    // Without initial bits the contents are undefined until the picture is written below. The
    // caller owns the bitmap and must delete it.
    HBITMAP bmp = CreateBitmap(w, h, UINT(planes), UINT(bpp), nullptr);
    Block dib(picture_dib(40, w, h, 24));
    auto* lp = static_cast<char*>(GlobalLock(dib.handle()));
    HDC mem = CreateCompatibleDC(0);
    HGDIOBJ old = SelectObject(mem, bmp);
    // A 24-bit DIB has no table, so its bits start right after the 40-byte header. Going through a
    // device context lets GDI convert the colours to whatever format the bitmap has.
    SetDIBitsToDevice(mem, 0, 0, w, h, 0, 0, 0, h, lp + 40, reinterpret_cast<LPBITMAPINFO>(lp),
                      DIB_RGB_COLORS);
    // The bitmap has to leave this device context before it is returned, because a bitmap can be
    // selected into only one at a time and the callers select it again.
    SelectObject(mem, old);
    DeleteDC(mem);
    GlobalUnlock(dib.handle());
    return bmp;
}

// The canvas's pixels after a bitmap is copied onto it.
std::vector<COLORREF> shown_bitmap(HBITMAP bmp, int w, int h) {
    // Copying to a canvas first puts every bitmap into the same pixel format, so bitmaps of
    // different depths can be compared by colour. The result runs row by row from the top.
    Canvas canvas(w, h);
    HDC mem = CreateCompatibleDC(canvas.dc());
    HGDIOBJ old = SelectObject(mem, bmp);
    BitBlt(canvas.dc(), 0, 0, w, h, mem, 0, 0, SRCCOPY);
    SelectObject(mem, old);
    DeleteDC(mem);
    std::vector<COLORREF> out;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            out.push_back(canvas.at(x, y));
    return out;
}

// Gives the pixels in the same order as shown_bitmap, so the two lists can be compared directly.
// The canvas is exactly the picture's size.
std::vector<COLORREF> shown_dib(HDIB dib, int w, int h) {
    Canvas canvas(w, h);
    EXPECT_TRUE(DrawDIBitmap(canvas.dc(), 0, 0, dib, 0));
    std::vector<COLORREF> out;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            out.push_back(canvas.at(x, y));
    return out;
}

// Each bitmap is converted in one mode, the header fields are read byte by byte from the block,
// and the DIB is then drawn and compared with the bitmap it came from.
TEST(BitmapToDIB, FormatsOfEachModeAndTheSamePicture) {
    struct Case {
        const char* name;
        int planes, bpp;
        short mode;
        bool core;
        int bit_count;
        DWORD compression;
        long bits_at;
    };
    // Mode 2 gives the core header. Modes 1 and 3 give run-length bits where the format has them,
    // at 4 and 8 bits, while 1 and 24 bits stay uncompressed. Three planes of one bit make 3 bits
    // a pixel, which is stored at the next DIB depth, 4.
    const Case cases[] = {
        { "8 bits, mode 0", 1, 8, 0, false, 8, BI_RGB, 40 + 1024 },
        { "8 bits, mode 1", 1, 8, 1, false, 8, BI_RLE8, 40 + 1024 },
        { "8 bits, mode 3", 1, 8, 3, false, 8, BI_RLE8, 40 + 1024 },
        { "8 bits, mode 2", 1, 8, 2, true, 8, BI_RGB, 12 + 768 },
        { "4 bits, mode 0", 1, 4, 0, false, 4, BI_RGB, 40 + 64 },
        { "4 bits, mode 1", 1, 4, 1, false, 4, BI_RLE4, 40 + 64 },
        { "4 bits, mode 2", 1, 4, 2, true, 4, BI_RGB, 12 + 48 },
        { "1 bit, mode 1", 1, 1, 1, false, 1, BI_RGB, 40 + 8 },
        { "1 bit, mode 2", 1, 1, 2, true, 1, BI_RGB, 12 + 6 },
        { "24 bits, mode 1", 1, 24, 1, false, 24, BI_RGB, 40 },
        { "24 bits, mode 2", 1, 24, 2, true, 24, BI_RGB, 12 },
        { "3 planes, mode 0", 3, 1, 0, false, 4, BI_RGB, 40 + 64 },
        { "3 planes, mode 1", 3, 1, 1, false, 4, BI_RLE4, 40 + 64 },
    };
    const int w = 33, h = 8; // scan lines of 33 pixels need padding at every depth
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HBITMAP bmp = picture_bitmap(w, h, c.planes, c.bpp);
        ASSERT_NE(bmp, 0);
        HDIB made = BitmapToDIB(bmp, c.mode);
        ASSERT_NE(made, 0);
        Block dib(made);
        EXPECT_EQ(GlobalFlags(made) & GMEM_LOCKCOUNT, 0u) << "left locked";
        Bytes b = dib.bytes();
        if (c.core) {
            EXPECT_EQ(get32(&b[0]), 12u);
            // Core width and height are 16-bit fields at offsets 4 and 6, low byte first, where
            // the longer header has 32-bit fields at 4 and 8.
            EXPECT_EQ(b[4] | b[5] << 8, w);
            EXPECT_EQ(b[6] | b[7] << 8, h);
            EXPECT_EQ(b[8] | b[9] << 8, 1);
            EXPECT_EQ(b[10] | b[11] << 8, c.bit_count);
        } else {
            EXPECT_EQ(get32(&b[0]), 40u);
            EXPECT_EQ(get32(&b[4]), uint32_t(w));
            EXPECT_EQ(get32(&b[8]), uint32_t(h));
            EXPECT_EQ(b[12] | b[13] << 8, 1);
            EXPECT_EQ(b[14] | b[15] << 8, c.bit_count);
            EXPECT_EQ(get32(&b[16]), c.compression);
            // Zero stands for the full table of the depth, which agrees with the expected offset
            // of the bits.
            EXPECT_EQ(get32(&b[32]), 0u) << "biClrUsed";
        }
        EXPECT_EQ(bits_offset(made), c.bits_at);
        // Only uncompressed bits have a size that follows from the dimensions; run-length data may
        // be shorter. At 24 bits a line is 99 bytes, padded to 100, so eight lines need 800.
        if (c.compression == BI_RGB) {
            EXPECT_GE(b.size(), size_t(c.bits_at) + stride(w, c.bit_count) * h) << "room for every scan line";
        }
        // For the run-length cases this also checks that the compressed data decodes to the right
        // picture.
        EXPECT_EQ(shown_dib(made, w, h), shown_bitmap(bmp, w, h)) << "the DIB shows the bitmap's picture";
        DeleteObject(bmp);
    }
}

// 33 pixels need 5 bytes at one bit each, and padding to a multiple of four makes 8. This test
// looks at the stored bytes directly, so a wrong line length cannot be hidden by drawing code that
// makes the same mistake.
TEST(BitmapToDIB, OneBitScanLinesOf33PixelsTakeEightBytes) {
    const int w = 33, h = 8;
    HBITMAP bmp = picture_bitmap(w, h, 1, 1);
    Block dib(BitmapToDIB(bmp, 2));
    ASSERT_NE(dib.handle(), 0);
    Bytes b = dib.bytes();
    // The core header is followed by two table entries of three bytes, so the bits start at 18.
    const size_t bits = 12 + 6;
    ASSERT_GE(b.size(), bits + 8 * h);
    // Pixel 32, the last, is the top bit of byte 4 of each 8-byte line.
    std::vector<COLORREF> picture = shown_bitmap(bmp, w, h);
    for (int r = 0; r < h; ++r) {
        // Stored row 0 is the bottom of the picture, y = 7 here, while the list from shown_bitmap
        // starts at the top.
        int y = h - 1 - r;
        int index = b[bits + 8 * size_t(r) + 4] >> 7;
        // Core table entries are stored blue, green, red, so red is the third byte. Looking the
        // colour up makes the check independent of which entry is black.
        COLORREF table = RGB(b[12 + 3 * index + 2], b[12 + 3 * index + 1], b[12 + 3 * index]);
        EXPECT_EQ(table, picture[size_t(y) * w + 32]) << "row " << y;
    }
    DeleteObject(bmp);
}

// A bitmap that a device can hold (monochrome, or of the device's colour format) is copied in
// its own format; every bitmap keeps its picture.
TEST(CopyBitmap, SameFormatAndPicture) {
    struct Case {
        int planes, bpp;
        bool device_format;
    };
    // Four bits and three planes are not formats the device holds, so for them only the size and
    // the picture are compared.
    for (Case c : { Case { 1, 1, true }, Case { 1, 8, true }, Case { 1, 4, false }, Case { 3, 1, false } }) {
        SCOPED_TRACE(::testing::Message() << c.planes << " planes of " << c.bpp << " bits");
        HBITMAP bmp = picture_bitmap(33, 8, c.planes, c.bpp);
        HBITMAP copy = CopyBitmap(bmp);
        ASSERT_NE(copy, 0);
        EXPECT_NE(copy, bmp);
        BITMAP a, b;
        GetObject(bmp, sizeof a, &a);
        GetObject(copy, sizeof b, &b);
        EXPECT_EQ(b.bmWidth, a.bmWidth);
        EXPECT_EQ(b.bmHeight, a.bmHeight);
        if (c.device_format) {
            // Planes times bits is compared, not each field, so the same depth may be divided
            // differently between them.
            EXPECT_EQ(b.bmPlanes * b.bmBitsPixel, a.bmPlanes * a.bmBitsPixel);
        }
        EXPECT_EQ(shown_bitmap(copy, 33, 8), shown_bitmap(bmp, 33, 8));
        DeleteObject(copy);
        DeleteObject(bmp);
    }
}

TEST(CopyDIBitmap, CopiesEveryByteOfABlockBeyond64K) {
    // The bits alone take 300 * 230 = 69000 bytes, and header and table add 1064, which carries
    // the block past 65536.
    Bytes bytes = dib_bytes({ 40, 300, 230, 8, 0, 0 }, 256, 300 * 230);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = uint8_t(i * 131 + (i >> 16));
    Block dib(bytes);
    Block copy(CopyDIBitmap(dib.handle()));
    ASSERT_NE(copy.handle(), 0);
    EXPECT_NE(copy.handle(), dib.handle());
    EXPECT_EQ(copy.bytes(), dib.bytes());
    EXPECT_EQ(GlobalFlags(dib.handle()) & GMEM_LOCKCOUNT, 0u);
    EXPECT_EQ(GlobalFlags(copy.handle()) & GMEM_LOCKCOUNT, 0u);
}

TEST(DibToBitmap, MakesABitmapOfThePicture) {
    struct Case {
        const char* name;
        uint32_t header_size;
        int bpp;
    };
    for (Case c : { Case { "8 bits", 40, 8 }, Case { "24 bits", 40, 24 }, Case { "core, 4 bits", 12, 4 } }) {
        SCOPED_TRACE(c.name);
        Block dib(picture_dib(c.header_size, 7, 3, c.bpp));
        HBITMAP bmp = DibToBitmap(dib.handle());
        ASSERT_NE(bmp, 0);
        // The expected colours are listed row by row from the top, the order shown_bitmap returns.
        // They come from the formula rather than from drawing the DIB, so this check does not
        // depend on DrawDIBitmap.
        std::vector<COLORREF> want;
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 7; ++x)
                want.push_back(picture_color(x, y, c.bpp));
        EXPECT_EQ(shown_bitmap(bmp, 7, 3), want);
        DeleteObject(bmp);
    }
}

// A null handle must end in a null or false result from each function, and take_boxes must have
// nothing to return afterwards.
TEST(Toolkit, NoHandleGivesNothing) {
    Canvas canvas(4, 4);
    EXPECT_EQ(CreateDibPalette(0), 0);
    EXPECT_FALSE(DrawDIBitmap(canvas.dc(), 0, 0, 0, 0));
    EXPECT_FALSE(StretchDIBitmap(canvas.dc(), 0, 0, 0, 50, 0, 0));
    EXPECT_EQ(CopyDIBitmap(0), 0);
    EXPECT_EQ(DibToBitmap(0), 0);
    EXPECT_EQ(BitmapToDIB(0, 0), 0);
    EXPECT_EQ(CopyBitmap(0), 0);
    EXPECT_FALSE(DibIsOs2(0));
    EXPECT_FALSE(DibIsCompressed(0));
    EXPECT_TRUE(take_boxes().empty());
}

} // namespace
