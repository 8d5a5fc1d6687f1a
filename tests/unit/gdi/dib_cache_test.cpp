// A DIB drawn again from the same memory is drawn from its kept decoded form, and what is drawn
// is always what the bytes hold now: after a change through a locked pointer, after the block
// is freed and its handle or address reused, and after a resize.
#include "canvas.h"
#include "dib_builder.h"
#include "gdi/dib_cache.h"
#include "win16/kernel.h"
#include <cstring>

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

} // namespace
