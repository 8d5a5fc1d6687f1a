/*
 * Exercises GDI objects through the public API: system colour brushes, stock objects, bitmaps,
 * fonts, palettes and pattern brushes. Pixel results are read back from a Canvas or a memory
 * device context. Much of it concerns lifetime: an object in use by a device context cannot be
 * deleted, so the tests keep what SelectObject returned, select it again and only then delete
 * their own object. Handles are compared as integers, which matters where FillRect takes a small
 * value as a colour and not as a brush.
 */
#include "canvas.h"
#include "gdi/sys_colors.h"

using gditest::Canvas;

namespace {

struct SysColorCase {
    int index;
    COLORREF color;
};

// A few entries of the default scheme that windows, dialogs and the MDI client show.
const SysColorCase kSysColors[] = {
    { COLOR_WINDOW, RGB(255, 255, 255) },       { COLOR_WINDOWTEXT, RGB(0, 0, 0) },
    { COLOR_ACTIVECAPTION, RGB(0, 0, 128) },    { COLOR_INACTIVECAPTION, RGB(255, 255, 255) },
    { COLOR_BTNFACE, RGB(192, 192, 192) },      { COLOR_BTNSHADOW, RGB(128, 128, 128) },
    { COLOR_HIGHLIGHT, RGB(0, 0, 128) },        { COLOR_APPWORKSPACE, RGB(255, 255, 255) },
    { COLOR_BTNHIGHLIGHT, RGB(255, 255, 255) }, { COLOR_SCROLLBAR, RGB(192, 192, 192) },
};

TEST(SysColorBrush, FillRectWithColorPlusOnePaintsTheSystemColour) {
    for (const SysColorCase& c : kSysColors) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(GetSysColor(c.index), c.color);
        // The background matches none of the table's colours, so an untouched pixel cannot pass
        // for a painted one.
        Canvas canvas(4, 3, RGB(1, 2, 3));
        RECT r { 1, 1, 3, 2 };
        // The added 1 keeps index 0, COLOR_SCROLLBAR, from looking like a null brush.
        EXPECT_TRUE(FillRect(canvas.dc(), &r, static_cast<HBRUSH>(c.index + 1)));
        EXPECT_EQ(canvas.at(1, 1), c.color);
        EXPECT_EQ(canvas.at(2, 1), c.color);
        // Right and bottom edges are outside.
        EXPECT_EQ(canvas.at(3, 1), RGB(1, 2, 3));
        EXPECT_EQ(canvas.at(1, 2), RGB(1, 2, 3));
    }
}

TEST(SysColorBrush, NoRealBrushTakesASystemColourValue) {
    // Every brush handle stays clear of the COLOR_x + 1 values FillRect reads as colours.
    std::vector<HBRUSH> brushes;
    // All 40 brushes stay alive until the loop ends, so a freed handle cannot be handed out again
    // and hide a low value.
    for (int i = 0; i < 40; ++i) {
        HBRUSH b = CreateSolidBrush(RGB(i, 0, 0));
        EXPECT_GT(b, COLOR_BTNHIGHLIGHT + 1);
        brushes.push_back(b);
    }
    for (HBRUSH b : brushes)
        EXPECT_TRUE(DeleteObject(b));
}

TEST(DeleteObject, RefusesStockObjects) {
    for (int index : { WHITE_BRUSH, LTGRAY_BRUSH, GRAY_BRUSH, DKGRAY_BRUSH, BLACK_BRUSH, NULL_BRUSH,
                       WHITE_PEN, BLACK_PEN, NULL_PEN, OEM_FIXED_FONT, ANSI_FIXED_FONT, ANSI_VAR_FONT,
                       SYSTEM_FONT, DEVICE_DEFAULT_FONT, DEFAULT_PALETTE, SYSTEM_FIXED_FONT }) {
        SCOPED_TRACE(index);
        HGDIOBJ h = GetStockObject(index);
        ASSERT_NE(h, 0);
        EXPECT_FALSE(DeleteObject(h));
        // After the refusal the same handle must still be returned, and asking GetObject for the
        // size alone shows that the object still exists.
        EXPECT_EQ(GetStockObject(index), h);
        EXPECT_GT(GetObject(h, 0, nullptr), 0);
    }
    EXPECT_EQ(GetStockObject(9), 0); // no stock object has that index
}

TEST(DeleteObject, RefusesObjectsSelectedIntoADeviceContext) {
    Canvas canvas(2, 2);
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(4, 5, 6));
    // Selecting returns the previous object, which for a new context is the stock brush or pen. It
    // is needed later to release the test's own objects.
    HGDIOBJ old_brush = SelectObject(canvas.dc(), brush);
    HGDIOBJ old_pen = SelectObject(canvas.dc(), pen);
    EXPECT_EQ(old_brush, GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(old_pen, GetStockObject(BLACK_PEN));
    EXPECT_FALSE(DeleteObject(brush));
    EXPECT_FALSE(DeleteObject(pen));
    EXPECT_FALSE(DeleteObject(canvas.bitmap()));
    // Saved in a SaveDC state still counts as selected.
    int saved = SaveDC(canvas.dc());
    // The brush is now held only by the saved state, which alone must block its deletion.
    SelectObject(canvas.dc(), old_brush);
    EXPECT_FALSE(DeleteObject(brush));
    RestoreDC(canvas.dc(), saved);
    // RestoreDC made the brush current again, so this call returns it and finally frees it for
    // deletion.
    EXPECT_EQ(SelectObject(canvas.dc(), old_brush), brush);
    SelectObject(canvas.dc(), old_pen);
    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_FALSE(DeleteObject(pen)); // gone
}

TEST(MemoryDC, StartsWithAMonochromeBitmapAndMakesBitmapsLikeIt) {
    HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    HDC mem = CreateCompatibleDC(screen);
    BITMAP bm {};
    HBITMAP colour = CreateCompatibleBitmap(screen, 33, 2);
    ASSERT_EQ(GetObject(colour, sizeof bm, &bm), int(sizeof bm));
    EXPECT_EQ(bm.bmWidth, 33);
    EXPECT_EQ(bm.bmPlanes * bm.bmBitsPixel, GetDeviceCaps(screen, PLANES) * GetDeviceCaps(screen, BITSPIXEL));
    EXPECT_EQ(bm.bmPlanes, 1);
    EXPECT_EQ(bm.bmBitsPixel, 8);
    // Rows are padded to 16 bits: 33 bytes become 34. In the monochrome bitmap below, 33 bits take
    // 5 bytes and become 6.
    EXPECT_EQ(bm.bmWidthBytes, 34);
    // This must come before the colour bitmap is selected: a compatible bitmap follows the one the
    // memory context currently holds, which is still the initial 1-bit one.
    HBITMAP mono = CreateCompatibleBitmap(mem, 33, 2);
    GetObject(mono, sizeof bm, &bm);
    EXPECT_EQ(bm.bmBitsPixel, 1);
    EXPECT_EQ(bm.bmWidthBytes, 6);
    HGDIOBJ first = SelectObject(mem, colour);
    ASSERT_NE(first, 0);
    GetObject(first, sizeof bm, &bm);
    EXPECT_EQ(bm.bmWidth, 1);
    EXPECT_EQ(bm.bmBitsPixel, 1);
    // A bitmap goes into one memory DC at a time.
    HDC other = CreateCompatibleDC(screen);
    EXPECT_EQ(SelectObject(other, colour), 0);
    // Putting the first bitmap back releases the colour one, so the second context can take it on
    // the next line.
    EXPECT_EQ(SelectObject(mem, first), colour);
    EXPECT_NE(SelectObject(other, colour), 0);
    // The colour bitmap is still selected here. Deleting the context releases it, which lets
    // DeleteObject succeed below.
    DeleteDC(other);
    DeleteDC(mem);
    DeleteDC(screen);
    EXPECT_TRUE(DeleteObject(colour));
    EXPECT_TRUE(DeleteObject(mono));
}

TEST(BitmapBits, MonochromeRowsArePaddedTo16BitsAndOneIsWhite) {
    const BYTE bits[] = { 0b10100000, 0x00, 0b01000000, 0x00 };
    HBITMAP b = CreateBitmap(3, 2, 1, 1, bits);
    HDC dc = CreateCompatibleDC(0);
    HGDIOBJ old = SelectObject(dc, b);
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(dc, 1, 0), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(dc, 2, 0), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(dc, 1, 1), RGB(255, 255, 255));
    // The non-zero filler shows that padding bytes are written back too, since the comparison
    // covers all four.
    BYTE back[4] = { 0xEE, 0xEE, 0xEE, 0xEE };
    EXPECT_EQ(GetBitmapBits(b, sizeof back, back), 4);
    EXPECT_EQ(std::vector<BYTE>(back, back + 4), std::vector<BYTE>(bits, bits + 4));
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(b);
}

TEST(GetObject, ReportsFontsAndPalettes) {
    LOGFONT lf {};
    lf.lfHeight = -13;
    lf.lfWeight = FW_BOLD;
    lf.lfUnderline = 1;
    strcpy(lf.lfFaceName, "Tms Rmn");
    HFONT f = CreateFontIndirect(&lf);
    LOGFONT back {};
    // 50 is the packed 16-bit layout: five 2-byte integers, eight single bytes and a 32-byte face
    // name.
    EXPECT_EQ(GetObject(f, sizeof back, &back), 50);
    EXPECT_EQ(back.lfHeight, -13);
    EXPECT_EQ(back.lfUnderline, 1);
    EXPECT_STREQ(back.lfFaceName, "Tms Rmn");
    DeleteObject(f);

    // LOGPALETTE already contains one entry, so room for two more makes three. The vector zeroes
    // the entries that are not set.
    std::vector<BYTE> block(sizeof(LOGPALETTE) + 2 * sizeof(PALETTEENTRY));
    auto* lp = reinterpret_cast<LOGPALETTE*>(block.data());
    lp->palVersion = 0x300;
    lp->palNumEntries = 3;
    lp->palPalEntry[2] = { 9, 8, 7, 0 };
    HPALETTE pal = CreatePalette(lp);
    WORD count = 0;
    // For a palette, GetObject yields only the entry count, as a 2-byte WORD.
    EXPECT_EQ(GetObject(pal, sizeof count, &count), 2);
    EXPECT_EQ(count, 3);
    PALETTEENTRY e[3] {};
    EXPECT_EQ(GetPaletteEntries(pal, 0, 3, e), 3u);
    EXPECT_EQ(e[2].peRed, 9);
    Canvas canvas(1, 1);
    EXPECT_EQ(SelectPalette(canvas.dc(), pal, FALSE), GetStockObject(DEFAULT_PALETTE));
    EXPECT_EQ(RealizePalette(canvas.dc()), 3u);
    PALETTEENTRY sys {};
    // Logical entry 2 is expected in system slot 12, ten places above its own index.
    GetSystemPaletteEntries(canvas.dc(), 12, 1, &sys);
    EXPECT_EQ(sys.peRed, 9);
    EXPECT_FALSE(DeleteObject(pal));
    // The default palette must be selected again first, as the deletion just above was refused
    // while this one was in use.
    SelectPalette(canvas.dc(), static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), TRUE);
    EXPECT_TRUE(DeleteObject(pal));
}

TEST(PatternBrush, TilesEightByEightAndAMonochromeOneTakesTheDcColours) {
    // A row is one pattern byte and one padding byte; 0xAA and 0x55 are opposite, so neighbouring
    // rows are shifted by one pixel.
    const BYTE checker[] = { 0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0 };
    HBITMAP bits = CreateBitmap(8, 8, 1, 1, checker);
    HBRUSH brush = CreatePatternBrush(bits);
    DeleteObject(bits); // the brush keeps its own copy
    // Ten columns go past the 8-pixel pattern, so the last two show that it repeats.
    Canvas c(10, 2);
    SetTextColor(c.dc(), RGB(255, 0, 0));
    SetBkColor(c.dc(), RGB(0, 0, 255));
    RECT r { 0, 0, 10, 2 };
    FillRect(c.dc(), &r, brush);
    EXPECT_EQ(c.picture(RGB(0, 0, 255)), "#.#.#.#.#.\n.#.#.#.#.#\n");
    EXPECT_EQ(c.count(RGB(255, 0, 0)), 10);
    DeleteObject(brush);
}

} // namespace
