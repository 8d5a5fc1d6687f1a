// A DIB drawn again from the same memory is drawn from its kept decoded form, and what is drawn
// is always what the bytes hold now: after a change through a locked pointer, after the block
// is freed and its handle or address reused, and after a resize.
#include "canvas.h"
#include "dib_builder.h"
#include "gdi/dib_cache.h"
#include "win16/kernel.h"
#include <cstring>
#include <functional>

using gditest::Canvas;
using namespace dibtest;

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255), kGreen = RGB(0, 255, 0);

// A 4 x 2 8-bit DIB, packed in a global block: index 0 red, 1 blue, 2 green; all pixels index 0.
struct BlockDib {
    HGLOBAL handle { 0 };
    uint8_t* data { nullptr };
    static constexpr size_t kBitsAt = 40 + 3 * 4;

    BlockDib() {
        Bytes dib = info_header(4, 2, 8, 0, 3);
        table(dib, { 0xFF0000, 0x0000FF, 0x00FF00 });
        dib.resize(kBitsAt + 8, 0);
        handle = GlobalAlloc(GMEM_MOVEABLE, DWORD(dib.size()));
        data = static_cast<uint8_t*>(GlobalLock(handle));
        std::memcpy(data, dib.data(), dib.size());
    }
    ~BlockDib() {
        if (handle) GlobalFree(handle);
    }
    void draw(HDC dc, bool stretch = false) const {
        auto* info = reinterpret_cast<const BITMAPINFO*>(data);
        if (stretch)
            StretchDIBits(dc, 0, 0, 4, 2, 0, 0, 4, 2, data + kBitsAt, info, DIB_RGB_COLORS, SRCCOPY);
        else
            SetDIBitsToDevice(dc, 0, 0, 4, 2, 0, 0, 0, 2, data + kBitsAt, info, DIB_RGB_COLORS);
    }
    // Bottom-up: the first row of bits is the picture's bottom row.
    void set(int x, int y, uint8_t index) const { data[kBitsAt + size_t(1 - y) * 4 + size_t(x)] = index; }
};

TEST(KeptDibs, EveryChangeOfTheBytesIsDrawn) {
    for (bool stretch : { false, true }) {
        SCOPED_TRACE(stretch ? "StretchDIBits" : "SetDIBitsToDevice");
        Canvas canvas(4, 2);
        BlockDib dib;
        dib.draw(canvas.dc(), stretch);
        EXPECT_EQ(canvas.count(kRed), 8);
        size_t kept = platform::gdi::kept_dib_count();
        EXPECT_GE(kept, 1u);
        dib.draw(canvas.dc(), stretch);
        EXPECT_EQ(platform::gdi::kept_dib_count(), kept) << "drawn again from the same entry";

        // Bits changed through the pointer that stays locked.
        dib.set(2, 0, 1);
        dib.draw(canvas.dc(), stretch);
        EXPECT_EQ(canvas.at(2, 0), kBlue);
        EXPECT_EQ(canvas.count(kRed), 7);
        // The colour table changed.
        dib.data[40 + 2] = 0x00, dib.data[40 + 1] = 0xFF; // entry 0 becomes green
        dib.draw(canvas.dc(), stretch);
        EXPECT_EQ(canvas.count(kGreen), 7);

        // Freed: its entry goes with it.
        GlobalFree(dib.handle);
        dib.handle = 0;
        EXPECT_EQ(platform::gdi::kept_dib_count(), kept - 1);
    }
}

TEST(KeptDibs, ABlockMadeAnewIsDecodedAnew) {
    Canvas canvas(4, 2);
    {
        BlockDib first;
        first.draw(canvas.dc());
        EXPECT_EQ(canvas.count(kRed), 8);
    }
    // Very likely the same handle and address, different bytes: drawn as they are now.
    BlockDib second;
    second.set(0, 0, 2), second.set(3, 1, 1);
    second.draw(canvas.dc());
    EXPECT_EQ(canvas.at(0, 0), kGreen);
    EXPECT_EQ(canvas.at(3, 1), kBlue);
    EXPECT_EQ(canvas.count(kRed), 6);

    // Resized (the bytes move): the old entry is dropped and the picture drawn from the new bytes.
    size_t kept = platform::gdi::kept_dib_count();
    GlobalUnlock(second.handle);
    ASSERT_NE(GlobalReAlloc(second.handle, 4096, GMEM_MOVEABLE), 0);
    EXPECT_EQ(platform::gdi::kept_dib_count(), kept - 1);
    second.data = static_cast<uint8_t*>(GlobalLock(second.handle));
    second.set(1, 0, 1);
    second.draw(canvas.dc());
    EXPECT_EQ(canvas.at(1, 0), kBlue);
    EXPECT_EQ(canvas.at(0, 0), kGreen);
}

TEST(KeptDibs, ADibOutsideMemoryBlocksIsDrawnButNotKept) {
    Canvas canvas(4, 2);
    Bytes dib = info_header(4, 2, 8, 0, 3);
    table(dib, { 0xFF0000, 0x0000FF, 0x00FF00 });
    dib.resize(BlockDib::kBitsAt + 8, 1);
    size_t kept = platform::gdi::kept_dib_count();
    SetDIBitsToDevice(canvas.dc(), 0, 0, 4, 2, 0, 0, 0, 2, dib.data() + BlockDib::kBitsAt,
                      reinterpret_cast<const BITMAPINFO*>(dib.data()), DIB_RGB_COLORS);
    EXPECT_EQ(canvas.count(kBlue), 8);
    EXPECT_EQ(platform::gdi::kept_dib_count(), kept);
}

// A picture of 8 bits or fewer a pixel is kept as its indices: drawn from the block, it comes out
// exactly as the same bytes drawn from outside any block (decoded in full each time), at every
// depth, in part, stretched, mirrored, with a raster operation that reads the screen and onto a
// monochrome bitmap; and its entry takes one byte a pixel besides its table, or at 8 bits none.
TEST(KeptDibs, APictureKeptAsIndicesIsDrawnAsItsColours) {
    constexpr int kW = 21, kH = 5; // rows of more than one run of eight, with a tail
    using Call = std::function<void(HDC, const uint8_t*, const BITMAPINFO*)>;
    const std::pair<const char*, Call> calls[] = {
        { "part, SetDIBitsToDevice",
          [](HDC dc, const uint8_t* bits, const BITMAPINFO* info) {
              SetDIBitsToDevice(dc, 1, 2, 15, 3, 3, 1, 0, kH, bits, info, DIB_RGB_COLORS);
          } },
        { "stretched",
          [](HDC dc, const uint8_t* bits, const BITMAPINFO* info) {
              StretchDIBits(dc, 0, 0, 2 * kW + 3, 2 * kH + 1, 0, 0, kW, kH, bits, info, DIB_RGB_COLORS,
                            SRCCOPY);
          } },
        { "mirrored",
          [](HDC dc, const uint8_t* bits, const BITMAPINFO* info) {
              StretchDIBits(dc, kW, 0, -kW, kH, 0, 0, kW, kH, bits, info, DIB_RGB_COLORS, SRCCOPY);
          } },
        { "SRCINVERT",
          [](HDC dc, const uint8_t* bits, const BITMAPINFO* info) {
              StretchDIBits(dc, 2, 1, kW, kH, 0, 0, kW, kH, bits, info, DIB_RGB_COLORS, SRCINVERT);
          } },
    };
    for (int bpp : { 1, 4, 8 }) {
        SCOPED_TRACE("bits a pixel " + std::to_string(bpp));
        uint32_t colors = 1u << bpp;
        Bytes dib = info_header(kW, kH, uint16_t(bpp), 0, colors);
        for (uint32_t i = 0; i < colors; ++i) // dark and light by turns, for the monochrome bitmap
            table(dib, { ((i * 0x3F1D27u) ^ (i & 1 ? 0xFFFFFFu : 0u)) & 0xFFFFFFu });
        size_t bits_at = dib.size(), stride = (size_t(kW) * size_t(bpp) + 31) / 32 * 4;
        dib.resize(bits_at + stride * kH, 0);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                uint32_t index = uint32_t(x * 37 + y * 11) % colors;
                size_t bit = size_t(x) * size_t(bpp);
                dib[bits_at + size_t(y) * stride + bit / 8] |= uint8_t(index << (8 - bpp - bit % 8));
            }
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, DWORD(dib.size()));
        auto* held = static_cast<uint8_t*>(GlobalLock(block));
        std::memcpy(held, dib.data(), dib.size());

        for (bool mono : { false, true })
            for (const auto& [what, call] : calls) {
                SCOPED_TRACE(std::string(what) + (mono ? ", monochrome" : ""));
                Canvas kept(2 * kW + 4, 2 * kH + 4, RGB(10, 200, 30), mono);
                Canvas loose(2 * kW + 4, 2 * kH + 4, RGB(10, 200, 30), mono);
                call(kept.dc(), held + bits_at, reinterpret_cast<const BITMAPINFO*>(held));
                call(loose.dc(), dib.data() + bits_at, reinterpret_cast<const BITMAPINFO*>(dib.data()));
                int differ = 0;
                Canvas blank(2 * kW + 4, 2 * kH + 4, RGB(10, 200, 30), mono);
                int drawn = 0;
                for (int y = 0; y < kept.height(); ++y)
                    for (int x = 0; x < kept.width(); ++x) {
                        differ += kept.at(x, y) != loose.at(x, y);
                        drawn += kept.at(x, y) != blank.at(x, y);
                    }
                EXPECT_EQ(differ, 0);
                EXPECT_GT(drawn, 0);
            }

        // Its entries (one for each band asked for) go with the block.
        size_t count = platform::gdi::kept_dib_count(), bytes = platform::gdi::kept_dib_bytes();
        GlobalUnlock(block);
        GlobalFree(block);
        size_t entries = count - platform::gdi::kept_dib_count();
        EXPECT_GT(entries, 0u);
        // One byte a pixel besides the table, or at 8 bits none: those are read from the block.
        size_t each = (bpp == 8 ? 0 : size_t(kW * kH)) + colors * 4;
        EXPECT_EQ(bytes - platform::gdi::kept_dib_bytes(), entries * each);
    }
}

} // namespace
