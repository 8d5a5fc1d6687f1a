/*
 * Tests the calls that move pictures between device-independent bitmaps and device bitmaps, in
 * both directions. Reading tests have GetDIBits write a header, colour table and bits, then decode
 * these with decode_dib and compare every pixel with the source bitmap. Drawing and creating tests
 * mostly start from the small DIB of three_by_two, whose rows differ, so a flipped or shifted
 * picture shows up. DIB rows here are stored bottom row first, while GetPixel and Canvas count
 * from the top.
 */
#include "canvas.h"
#include "dib_builder.h"
#include "gdi/dib_decoder.h"
#include "win16/kernel.h"
#include "win16/resource.h"
#include <cstring>

using gditest::Canvas;
using namespace dibtest;
using namespace platform::gdi;

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255),
                   kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0);

// Swaps the byte order: DIB colours have red in the high byte, a COLORREF has it in the low one.
// 0x123456 becomes RGB(0x12, 0x34, 0x56), which is 0x563412.
COLORREF colorref(uint32_t rgb) { return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// A picture of the given colours (at most 16) with long runs, alternating pairs and single
// pixels, as a colour bitmap made from an 8-bit DIB.
HBITMAP runs_picture(HDC dc, int w, int h, const std::vector<uint32_t>& colors) {
    // The index rows follow the header and its colour table directly, as in a packed DIB.
    Bytes dib = info_header(w, h, 8, 0, uint32_t(colors.size()));
    for (uint32_t c : colors)
        table(dib, { c });
    for (int y = 0; y < h; ++y) {
        // DIB rows are padded to a multiple of four bytes: 301 pixels take 304.
        for (int x = 0; x < ((w + 3) & ~3); ++x) {
            // The left half of a row is one run of colour y. In the right half the index moves on
            // by 7 each pixel, so with ten colours neighbours always differ: 0, 7, 4, 1 and so on.
            int k = x < w ? (x < w / 2 ? y % int(colors.size()) : (x * 7 + y * 3) % int(colors.size())) : 0;
            // The last four pixels alternate between colours 1 and 2, a pattern that one RLE4 run
            // can hold. It needs at least three colours in the table.
            if (x > w - 5 && x < w) k = (x & 1) ? 1 : 2;
            dib.push_back(uint8_t(x < w ? k : 0));
        }
    }
    // 40 bytes of header, then four bytes for each colour.
    size_t bits_at = 40 + 4 * colors.size();
    return CreateDIBitmap(dc, reinterpret_cast<const BITMAPINFOHEADER*>(dib.data()), CBM_INIT,
                          dib.data() + bits_at, reinterpret_cast<const BITMAPINFO*>(dib.data()),
                          DIB_RGB_COLORS);
}

struct Format {
    const char* name;
    // True for the older 12-byte BITMAPCOREHEADER, which has 16-bit sizes, three-byte colour
    // entries and no compression or image size field.
    bool core;
    int bpp;
    uint32_t compression;
};

const Format kFormats[] = {
    { "RLE8", false, 8, BI_RLE8 },      { "RLE4", false, 4, BI_RLE4 },    { "8 bits", false, 8, BI_RGB },
    { "4 bits", false, 4, BI_RGB },     { "24 bits", false, 24, BI_RGB }, { "core 8 bits", true, 8, BI_RGB },
    { "core 4 bits", true, 4, BI_RGB },
};

TEST(GetDIBits, EveryFormatDecodesBackToTheBitmap) {
    Canvas screen(1, 1);
    // Ten colours, so that even the 16 entries of a 4-bit table can hold each one exactly.
    const std::vector<uint32_t> colors = { 0x000000, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00,
                                           0x808080, 0xC0C0C0, 0x804000, 0xFFFFFF, 0x123456 };
    const int w = 301, h = 5; // runs longer than one code can hold, odd width
    HBITMAP bmp = runs_picture(screen.dc(), w, h, colors);
    ASSERT_NE(bmp, 0);
    HDC mem = CreateCompatibleDC(screen.dc());
    HGDIOBJ old = SelectObject(mem, bmp);

    for (const Format& f : kFormats) {
        SCOPED_TRACE(f.name);
        size_t header = f.core ? 12 : 40;
        // A full table is reserved because GetDIBits writes the colours behind the header; 24-bit
        // pixels carry their own colour and need none. With a core header at 8 bits the block is
        // 12 + 256 x 3 = 780 bytes.
        size_t entries = f.bpp <= 8 ? size_t(1) << f.bpp : 0;
        std::vector<uint8_t> block(header + entries * (f.core ? 3 : 4));
        if (f.core) {
            auto* ch = reinterpret_cast<BITMAPCOREHEADER*>(block.data());
            *ch = { 12, WORD(w), WORD(h), 1, WORD(f.bpp) };
        } else {
            auto* ih = reinterpret_cast<BITMAPINFOHEADER*>(block.data());
            *ih = { 40, w, h, 1, WORD(f.bpp), f.compression, 0, 0, 0, 0, 0 };
        }
        auto* info = reinterpret_cast<BITMAPINFO*>(block.data());
        // First the size alone, then the bits into a block of that size.
        size_t size;
        if (f.core) {
            // A core header can't return the size, so it is worked out from rows rounded up to 32
            // bits: at 8 bits, (2408 + 31) / 32 = 76 words, or 304 bytes a row and 1520 in all.
            size = size_t((w * f.bpp + 31) / 32 * 4) * h;
        } else {
            // With no buffer, GetDIBits only fills in the header, including biSizeImage.
            ASSERT_NE(GetDIBits(mem, bmp, 0, h, nullptr, info, DIB_RGB_COLORS), 0);
            size = info->bmiHeader.biSizeImage;
            ASSERT_GT(size, 0u);
            if (f.compression != BI_RGB) {
                EXPECT_LT(size, size_t((w * f.bpp + 31) / 32 * 4) * h) << "it compresses";
            }
        }
        std::vector<uint8_t> bits(size);
        ASSERT_EQ(GetDIBits(mem, bmp, 0, h, bits.data(), info, DIB_RGB_COLORS), h);
        if (!f.core) {
            EXPECT_EQ(info->bmiHeader.biSizeImage, size);
        }

        // GetDIBits has filled in the header and table inside block by now, so appending the bits
        // gives a complete packed DIB for the decoder.
        std::vector<uint8_t> packed = block;
        packed.insert(packed.end(), bits.begin(), bits.end());
        auto dib = decode_dib(packed);
        ASSERT_TRUE(dib.ok()) << dib.error();
        ASSERT_EQ(dib->rows, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                ASSERT_EQ(colorref(dib->at(x, y)), GetPixel(mem, x, y)) << x << "," << y;
    }
    // The bitmap must be out of the context before it can be deleted.
    SelectObject(mem, old);
    DeleteDC(mem);
    DeleteObject(bmp);
}

TEST(GetDIBits, MonochromeBitmapAsOneBitDib) {
    Canvas c(11, 3, kWhite, true);
    // One black pixel in each column, stepping down through the three rows, so swapped rows or
    // reversed bits would show.
    for (int x = 0; x < 11; ++x)
        c.set(x, x % 3, kBlack);
    BITMAPINFOHEADER h { 40, 11, 3, 1, 1, BI_RGB, 0, 0, 0, 0, 0 };
    // Header, two colour entries of four bytes, then three rows of 11 bits, each padded to four
    // bytes. The bits therefore start at 48.
    std::vector<uint8_t> block(40 + 8 + 12);
    std::memcpy(block.data(), &h, 40);
    ASSERT_EQ(GetDIBits(c.dc(), c.bitmap(), 0, 3, block.data() + 48,
                        reinterpret_cast<BITMAPINFO*>(block.data()), DIB_RGB_COLORS),
              3);
    auto dib = decode_dib(block);
    ASSERT_TRUE(dib.ok());
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 11; ++x)
            EXPECT_EQ(colorref(dib->at(x, y)), c.at(x, y)) << x << "," << y;
}

TEST(GetDIBits, RefusesAnRleBufferSmallerThanTheCode) {
    Canvas c(40, 3);
    for (int x = 0; x < 40; x += 3)
        c.set(x, 1, kRed);
    BITMAPINFOHEADER h { 40, 40, 3, 1, 8, BI_RLE8, 0, 0, 0, 0, 0 };
    // Room for the header and all 256 colour entries, which GetDIBits writes behind it.
    std::vector<uint8_t> block(40 + 1024);
    std::memcpy(block.data(), &h, 40);
    auto* info = reinterpret_cast<BITMAPINFO*>(block.data());
    ASSERT_NE(GetDIBits(c.dc(), c.bitmap(), 0, 3, nullptr, info, DIB_RGB_COLORS), 0);
    DWORD needed = info->bmiHeader.biSizeImage;
    std::vector<uint8_t> bits(needed);
    // For run-length output biSizeImage tells GetDIBits how large the buffer is. One byte too few
    // must make the call fail with 0 rather than write a cut-off picture.
    info->bmiHeader.biSizeImage = needed - 1;
    EXPECT_EQ(GetDIBits(c.dc(), c.bitmap(), 0, 3, bits.data(), info, DIB_RGB_COLORS), 0);
    // Top-down run-length output does not exist.
    info->bmiHeader.biHeight = -3;
    EXPECT_EQ(GetDIBits(c.dc(), c.bitmap(), 0, 3, nullptr, info, DIB_RGB_COLORS), 0);
}

// A 3 x 2 bottom-up DIB: top row R G B, bottom row W K R.
Bytes three_by_two() {
    // At 24 bits there is no colour table, so the bits start at 40. Each pixel is stored blue,
    // green, red, and a row of 9 bytes is padded to 12.
    Bytes b = info_header(3, 2, 24);
    bytes(b, { 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0xFF, 0, 0, 0 }); // bottom: W K R
    bytes(b, { 0, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0, 0, 0, 0 });    // top: R G B
    return b;
}

TEST(SetDIBitsToDevice, PlacesRowsUprightAndCountsSourceRowsFromTheBottom) {
    Bytes dib = three_by_two();
    auto* info = reinterpret_cast<const BITMAPINFO*>(dib.data());
    const uint8_t* bits = dib.data() + 40;
    Canvas c(6, 4, kBlue);
    EXPECT_EQ(SetDIBitsToDevice(c.dc(), 1, 1, 3, 2, 0, 0, 0, 2, bits, info, DIB_RGB_COLORS), 2);
    EXPECT_EQ(c.at(1, 1), kRed);
    EXPECT_EQ(c.at(2, 1), kGreen);
    EXPECT_EQ(c.at(1, 2), kWhite);
    EXPECT_EQ(c.at(2, 2), kBlack);
    // The picture covers columns 1 to 3, so column 4 keeps the background.
    EXPECT_EQ(c.at(4, 1), kBlue);
    // Source (1, 1) 2 x 1: from the bottom, row 1 is the top row; its pixels G B.
    const COLORREF grey = RGB(9, 9, 9);
    c.clear(grey);
    SetDIBitsToDevice(c.dc(), 0, 0, 2, 1, 1, 1, 0, 2, bits, info, DIB_RGB_COLORS);
    EXPECT_EQ(c.at(0, 0), kGreen);
    EXPECT_EQ(c.at(1, 0), kBlue);
    EXPECT_EQ(c.at(2, 0), grey);
    EXPECT_EQ(c.at(0, 1), grey);
    // Only scan line 1 (the top one) in the bits.
    c.clear(grey);
    // Skipping 12 bytes passes over the bottom row. The one line supplied is still placed as the
    // top row of a two-row picture, so the row below stays grey, and the result counts only the
    // line supplied.
    EXPECT_EQ(SetDIBitsToDevice(c.dc(), 0, 0, 3, 2, 0, 0, 1, 1, bits + 12, info, DIB_RGB_COLORS), 1);
    EXPECT_EQ(c.at(0, 0), kRed);
    EXPECT_EQ(c.at(0, 1), grey);
}

TEST(StretchDIBits, ScalesWithNearestPixelsAndAppliesTheRasterOperation) {
    Bytes dib = three_by_two();
    auto* info = reinterpret_cast<const BITMAPINFO*>(dib.data());
    Canvas c(6, 4, kBlue);
    // Each source pixel becomes a 2 x 2 square. The result is the number of source rows, 2, not
    // the 4 rows drawn.
    EXPECT_EQ(StretchDIBits(c.dc(), 0, 0, 6, 4, 0, 0, 3, 2, dib.data() + 40, info, DIB_RGB_COLORS, SRCCOPY),
              2);
    EXPECT_EQ(c.picture(kRed), "##....\n##....\n....##\n....##\n");
    StretchDIBits(c.dc(), 0, 0, 6, 4, 0, 0, 3, 2, dib.data() + 40, info, DIB_RGB_COLORS, NOTSRCCOPY);
    // Inverted red is cyan; the white at the bottom left turns black.
    EXPECT_EQ(c.at(0, 0), RGB(0, 255, 255));
    EXPECT_EQ(c.at(0, 3), kBlack);
}

TEST(SetDIBitsToDevice, ReadsNoFurtherThanTheMemoryBlockOfTheBits) {
    // A header that promises 64 rows over a block that holds two: drawn as far as it goes.
    Bytes header = info_header(4, 64, 8, 0, 2);
    table(header, { 0x000000, 0xFF0000 });
    // Eight bytes are two rows of four pixels, while the header's 64 rows would take 256.
    HGLOBAL h = GlobalAlloc(GHND, 8);
    auto* bits = static_cast<uint8_t*>(GlobalLock(h));
    ASSERT_NE(bits, nullptr);
    std::memset(bits, 1, 8);
    Canvas c(4, 64, kBlue);
    EXPECT_EQ(SetDIBitsToDevice(c.dc(), 0, 0, 4, 64, 0, 0, 0, 64, bits,
                                reinterpret_cast<const BITMAPINFO*>(header.data()), DIB_RGB_COLORS),
              64);
    // The two rows that exist hold index 1, red, and land at the bottom. The top row has no bits
    // and is expected in black, the colour of entry 0, not in the canvas's blue. The call still
    // reports all 64 rows.
    EXPECT_EQ(c.at(0, 63), kRed);
    EXPECT_EQ(c.at(0, 0), kBlack);
    GlobalUnlock(h);
    GlobalFree(h);
}

TEST(CreateDIBitmap, MakesAScreenFormatBitmapWithThePicture) {
    Bytes dib = three_by_two();
    Canvas screen(1, 1);
    HBITMAP b =
        CreateDIBitmap(screen.dc(), reinterpret_cast<const BITMAPINFOHEADER*>(dib.data()), CBM_INIT,
                       dib.data() + 40, reinterpret_cast<const BITMAPINFO*>(dib.data()), DIB_RGB_COLORS);
    ASSERT_NE(b, 0);
    BITMAP bm {};
    GetObject(b, sizeof bm, &bm);
    EXPECT_EQ(bm.bmWidth, 3);
    EXPECT_EQ(bm.bmHeight, 2);
    // The DIB has 24 bits a pixel, but the bitmap takes the 8-bit depth of the screen.
    EXPECT_EQ(bm.bmBitsPixel, 8);
    HDC mem = CreateCompatibleDC(screen.dc());
    HGDIOBJ old = SelectObject(mem, b);
    EXPECT_EQ(GetPixel(mem, 2, 0), kBlue);
    EXPECT_EQ(GetPixel(mem, 0, 1), kWhite);
    SelectObject(mem, old);
    DeleteDC(mem);
    DeleteObject(b);
}

TEST(LoadBitmap, FindsBitmapResourcesWithoutRegardToCase) {
    // Builds a whole bitmap file: a 14-byte file header with the mark, the file size, a reserved
    // zero and the offset of the bits, 14 + 40 = 54, followed by the DIB.
    Bytes file = { 'B', 'M' };
    Bytes dib = three_by_two();
    put32(file, uint32_t(14 + dib.size()));
    put32(file, 0);
    put32(file, 14 + 40);
    file.insert(file.end(), dib.begin(), dib.end());
    // Static, so the bytes handed over by pointer below stay valid after the test returns.
    static std::vector<uint8_t> kept;
    kept = file;
    resource_script::add_bitmap("GdiTestPicture", kept.data(), kept.size());
    HBITMAP b = LoadBitmap(0, "GDITESTPICTURE");
    ASSERT_NE(b, 0);
    BITMAP bm {};
    GetObject(b, sizeof bm, &bm);
    EXPECT_EQ(bm.bmWidth, 3);
    HDC mem = CreateCompatibleDC(0);
    HGDIOBJ old = SelectObject(mem, b);
    EXPECT_EQ(GetPixel(mem, 0, 0), kRed);
    SelectObject(mem, old);
    DeleteDC(mem);
    DeleteObject(b);
    // An unknown name gives a null handle.
    EXPECT_EQ(LoadBitmap(0, "NoSuchPicture"), 0);
}

} // namespace
