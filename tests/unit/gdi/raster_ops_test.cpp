/*
 * Exercises GDI blits, lines, shapes and raster modes on small canvases and compares single pixels
 * or whole pictures with fixed expectations. Each test builds its own Canvas, draws through its
 * dc() and reads back with at(), count() or picture(), which gives one line of text per pixel row
 * with # where a pixel has the colour asked for. A brush or pen selected into a DC has to be
 * swapped out again before it is deleted, which is why the old handle is kept each time.
 */
#include "canvas.h"
#include <functional>

using gditest::Canvas;

namespace {

// A COLORREF keeps its colour in the low 24 bits, but ~ flips the top byte as well. The mask
// clears that byte: ~S is 0xFF0FAA55 and becomes 0x0FAA55.
constexpr COLORREF kMask = 0xFFFFFF;
// The red bytes 0xCC, 0xAA and 0x3C alone hold all eight combinations of a pattern, source and
// destination bit: bit 7 is 1, 1, 0 and bit 0 is 0, 0, 0. Raster operations work bit by bit, so a
// single wrong entry in a truth table changes the result.
constexpr COLORREF P = RGB(0xCC, 0x33, 0x0F), S = RGB(0xAA, 0x55, 0xF0), D = RGB(0x3C, 0xC3, 0x99);
constexpr COLORREF kBlack = RGB(0, 0, 0), kWhite = RGB(255, 255, 255), kRed = RGB(255, 0, 0),
                   kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255);

struct RopCase {
    const char* name;
    DWORD rop;
    COLORREF expected;
};

// Pattern, source and destination chosen so that no two of these operations agree.
const RopCase kRops[] = {
    { "SRCCOPY", SRCCOPY, S },
    { "SRCPAINT", SRCPAINT, S | D },
    { "SRCAND", SRCAND, S& D },
    { "SRCINVERT", SRCINVERT, S ^ D },
    { "SRCERASE", SRCERASE, S&(~D& kMask) },
    { "NOTSRCCOPY", NOTSRCCOPY, ~S& kMask },
    { "NOTSRCERASE", NOTSRCERASE, ~(S | D) & kMask },
    { "MERGECOPY", MERGECOPY, P& S },
    { "MERGEPAINT", MERGEPAINT, (~S & kMask) | D },
    { "PATCOPY", PATCOPY, P },
    { "PATPAINT", PATPAINT, P | (~S & kMask) | D },
    { "PATINVERT", PATINVERT, P ^ D },
    { "DSTINVERT", DSTINVERT, ~D& kMask },
    { "BLACKNESS", BLACKNESS, 0 },
    { "WHITENESS", WHITENESS, kWhite },
    { "DPSxx (no shortcut)", 0x00960169, P ^ S ^ D },
};

TEST(BitBlt, EveryRasterOperationCombinesPatternSourceAndDestination) {
    for (const RopCase& c : kRops) {
        SCOPED_TRACE(c.name);
        // Both canvases are new for each case, because the blit overwrites the pixels that the
        // next operation needs as D.
        Canvas src(3, 2, S), dst(5, 4, D);
        HBRUSH brush = CreateSolidBrush(P);
        HGDIOBJ old = SelectObject(dst.dc(), brush);
        // The 3 by 2 block covers columns 1 to 3 and rows 1 to 2, so (1, 1) and (3, 2) are its
        // opposite corners.
        ASSERT_TRUE(BitBlt(dst.dc(), 1, 1, 3, 2, src.dc(), 0, 0, c.rop));
        EXPECT_EQ(dst.at(1, 1), c.expected);
        EXPECT_EQ(dst.at(3, 2), c.expected);
        // Outside the destination rectangle nothing changes.
        EXPECT_EQ(dst.at(0, 1), D);
        EXPECT_EQ(dst.at(4, 2), D);
        EXPECT_EQ(dst.at(1, 3), D);
        SelectObject(dst.dc(), old);
        DeleteObject(brush);
    }
}

TEST(BitBlt, MonochromeAndColourConvertThroughTheTextAndBackgroundColours) {
    // Mono to colour: black bits take the destination's text colour, white its background.
    Canvas mono(2, 1, kWhite, true);
    mono.set(0, 0, kBlack);
    Canvas colour(2, 1, kGreen);
    SetTextColor(colour.dc(), kRed);
    SetBkColor(colour.dc(), kBlue);
    BitBlt(colour.dc(), 0, 0, 2, 1, mono.dc(), 0, 0, SRCCOPY);
    EXPECT_EQ(colour.at(0, 0), kRed);
    EXPECT_EQ(colour.at(1, 0), kBlue);

    // Colour to mono: the source's background colour becomes white, everything else black.
    Canvas picture(3, 1, kRed);
    picture.set(1, 0, kGreen);
    // White turns black below, which shows that pixels are matched with the background colour and
    // not by brightness.
    picture.set(2, 0, kWhite);
    // Here the background colour belongs to the source DC, while the copy above took its colours
    // from the destination DC.
    SetBkColor(picture.dc(), kGreen);
    Canvas mask(3, 1, kBlack, true);
    BitBlt(mask.dc(), 0, 0, 3, 1, picture.dc(), 0, 0, SRCCOPY);
    EXPECT_EQ(mask.at(0, 0), kBlack);
    EXPECT_EQ(mask.at(1, 0), kWhite);
    EXPECT_EQ(mask.at(2, 0), kBlack);

    // Drawing on a monochrome bitmap gives black or white only.
    HBRUSH light = CreateSolidBrush(RGB(200, 200, 200));
    RECT all { 0, 0, 3, 1 };
    FillRect(mask.dc(), &all, light);
    EXPECT_EQ(mask.at(0, 0), kWhite);
    DeleteObject(light);
}

TEST(StretchBlt, SamplesNearestPixelsAndMirrors) {
    Canvas src(2, 1);
    src.set(0, 0, kRed);
    src.set(1, 0, kGreen);
    Canvas dst(4, 2, kBlack);
    // COLORONCOLOR repeats or drops whole pixels without blending, so exact colours can be
    // expected.
    SetStretchBltMode(dst.dc(), COLORONCOLOR);
    StretchBlt(dst.dc(), 0, 0, 4, 2, src.dc(), 0, 0, 2, 1, SRCCOPY);
    EXPECT_EQ(dst.picture(kRed), "##..\n##..\n");
    EXPECT_EQ(dst.picture(kGreen), "..##\n..##\n");
    // The negative width runs left from column 3 to column 0, so green lands in columns 0 and 1.
    // The height of 1 leaves row 1 as the first stretch drew it.
    StretchBlt(dst.dc(), 3, 0, -4, 1, src.dc(), 0, 0, 2, 1, SRCCOPY);
    EXPECT_EQ(dst.picture(kGreen), "##..\n..##\n");
}

TEST(BitBlt, OverlappingCopyWithinOneBitmapMovesPixelsIntact) {
    Canvas c(6, 1, kWhite);
    c.set(0, 0, kRed);
    c.set(1, 0, kGreen);
    c.set(2, 0, kBlue);
    // Copying pixel by pixel from the left would put red over column 1 before its green was read,
    // and end with three red pixels.
    BitBlt(c.dc(), 1, 0, 3, 1, c.dc(), 0, 0, SRCCOPY);
    EXPECT_EQ(c.at(1, 0), kRed);
    EXPECT_EQ(c.at(2, 0), kGreen);
    EXPECT_EQ(c.at(3, 0), kBlue);
}

struct ShapeCase {
    const char* name;
    std::function<void(HDC)> draw;
    const char* black; // the picture of the black pixels
};

// Pixel-exact outlines: lines leave out their end point, rectangles include their left and top
// edges and leave out the right and bottom ones.
const ShapeCase kShapes[] = {
    { "horizontal line", [](HDC dc) { MoveTo(dc, 1, 1), LineTo(dc, 5, 1); },
      "......\n.####.\n......\n......\n" },
    { "line drawn right to left", [](HDC dc) { MoveTo(dc, 4, 2), LineTo(dc, 0, 2); },
      "......\n......\n.####.\n......\n" },
    { "diagonal", [](HDC dc) { MoveTo(dc, 0, 0), LineTo(dc, 3, 3); }, "#.....\n.#....\n..#...\n......\n" },
    { "shallow slope", [](HDC dc) { MoveTo(dc, 0, 0), LineTo(dc, 6, 2); },
      "##....\n..###.\n.....#\n......\n" },
    { "rectangle", [](HDC dc) { Rectangle(dc, 1, 0, 5, 4); }, ".####.\n.#..#.\n.#..#.\n.####.\n" },
    { "polyline",
      [](HDC dc) {
          // The corner (0, 0) is drawn as the start of the second segment, but the final point (3,
          // 0) is left out like the end of any line.
          POINT pts[] = { { 0, 3 }, { 0, 0 }, { 3, 0 } };
          Polyline(dc, pts, 3);
      },
      "###...\n#.....\n#.....\n#.....\n" },
};

TEST(Lines, AreDrawnPixelExactly) {
    for (const ShapeCase& c : kShapes) {
        SCOPED_TRACE(c.name);
        Canvas canvas(6, 4);
        c.draw(canvas.dc());
        // In the shallow slope, y is x / 3 rounded to the nearest row: columns 0 and 1 stay in row
        // 0, 2 to 4 fall in row 1 and 5 in row 2.
        EXPECT_EQ(canvas.picture(kBlack), c.black);
    }
}

TEST(Rectangle, FillsTheInsideWithTheBrushAndANullPenFillsOneLess) {
    Canvas c(6, 5);
    HBRUSH red = CreateSolidBrush(kRed);
    HGDIOBJ old_brush = SelectObject(c.dc(), red);
    // The outline takes columns 0 and 4 and rows 0 and 3, which leaves 3 by 2 pixels for the
    // brush.
    Rectangle(c.dc(), 0, 0, 5, 4);
    EXPECT_EQ(c.picture(kRed), "......\n.###..\n.###..\n......\n......\n");
    c.clear(kWhite);
    HGDIOBJ old_pen = SelectObject(c.dc(), GetStockObject(NULL_PEN));
    // Without an outline the fill starts at the corner but stops one pixel earlier at the right
    // and bottom, giving 4 by 3.
    Rectangle(c.dc(), 0, 0, 5, 4);
    EXPECT_EQ(c.picture(kRed), "####..\n####..\n####..\n......\n......\n");
    SelectObject(c.dc(), old_pen);
    SelectObject(c.dc(), old_brush);
    DeleteObject(red);
}

TEST(RasterOps2, XorAndNotPensUndoThemselves) {
    for (int rop2 : { R2_XORPEN, R2_NOT }) {
        SCOPED_TRACE(rop2);
        Canvas c(5, 3, RGB(10, 200, 30));
        c.set(2, 1, kBlue);
        HPEN pen = CreatePen(PS_SOLID, 1, RGB(0xF0, 0x0F, 0x55));
        HGDIOBJ old = SelectObject(c.dc(), pen);
        SetROP2(c.dc(), rop2);
        MoveTo(c.dc(), 0, 1);
        LineTo(c.dc(), 5, 1);
        // R2_NOT ignores the pen colour and turns blue into yellow; the XOR pen gives RGB(0xF0,
        // 0x0F, 0xAA).
        COLORREF expected = rop2 == R2_NOT ? (~kBlue & kMask) : (kBlue ^ RGB(0xF0, 0x0F, 0x55));
        EXPECT_EQ(c.at(2, 1), expected);
        // LineTo left the current position at (5, 1), so it has to be moved back before the same
        // line is drawn again.
        MoveTo(c.dc(), 0, 1);
        LineTo(c.dc(), 5, 1);
        EXPECT_EQ(c.at(2, 1), kBlue);
        EXPECT_EQ(c.at(0, 1), RGB(10, 200, 30));
        SelectObject(c.dc(), old);
        DeleteObject(pen);
    }
}

TEST(FocusRect, IsDottedAndDrawingItTwiceRemovesIt) {
    Canvas c(6, 4);
    RECT r { 0, 0, 6, 4 };
    DrawFocusRect(c.dc(), &r);
    // The dots are the border pixels whose x + y is even: (5, 1) and (0, 2) are set, (0, 1) and
    // (5, 2) are not.
    EXPECT_EQ(c.picture(kBlack), "#.#.#.\n.....#\n#.....\n.#.#.#\n");
    DrawFocusRect(c.dc(), &r);
    EXPECT_EQ(c.count(kWhite), 24);
}

TEST(PatBlt, PatternOperationsAndInvertRect) {
    Canvas c(4, 2, RGB(0x12, 0x34, 0x56));
    HBRUSH b = CreateSolidBrush(RGB(0x0F, 0xF0, 0x0F));
    HGDIOBJ old = SelectObject(c.dc(), b);
    PatBlt(c.dc(), 0, 0, 2, 2, PATINVERT);
    EXPECT_EQ(c.at(1, 1), RGB(0x12 ^ 0x0F, 0x34 ^ 0xF0, 0x56 ^ 0x0F));
    EXPECT_EQ(c.at(2, 1), RGB(0x12, 0x34, 0x56));
    RECT r { 2, 0, 4, 2 };
    InvertRect(c.dc(), &r);
    EXPECT_EQ(c.at(3, 0), RGB(0xED, 0xCB, 0xA9));
    SelectObject(c.dc(), old);
    DeleteObject(b);
}

} // namespace
