/*
 * Checks text from font metrics through line layout to the pixels drawn. The metric tests select a
 * font into a DC and compare what it reports with measured extents, while the layout tests call
 * layout_text and char_positions directly with a made-up width function, so that their results
 * depend on no font. The drawing tests scan canvases for ink, and the last one draws on the shared
 * screen surface and compares it with a cairo reference. Fonts made here are put back out of the
 * DC before they are deleted.
 */
#include "canvas.h"
#include "gdi/cairo_ptr.h"
#include "display/screen.h"
#include "gdi/font_library.h"
#include "gdi/screen_dc.h"
#include "gdi/text_layout.h"
#include <cstring>
#include <string>
#include <vector>

using gditest::Canvas;
using namespace platform::gdi;

namespace {

// A positive height asks for a cell height, a negative one for a character height without internal
// leading, and 0 for the default size. The caller owns the font and has to delete it.
HFONT make_font(const char* face, int height, int weight = FW_NORMAL) {
    return CreateFont(height, 0, 0, 0, weight, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, face);
}

// GetTextExtent packs the width into the low word and the height into the high word; only the
// width is returned here.
int extent(HDC dc, const char* s) { return LOWORD(GetTextExtent(dc, s, int(strlen(s)))); }

struct FontCase {
    const char* face;
    int height;
    int weight;
    // The expected pitch, checked in both directions: a font marked false must really have
    // characters of different widths.
    bool fixed;
};

// Heights of all three kinds occur: zero, negative and positive.
const FontCase kFonts[] = {
    { "System", 0, FW_BOLD, false },           { "Helv", -11, FW_NORMAL, false },
    { "MS Sans Serif", -11, FW_BOLD, false },  { "Courier", -13, FW_NORMAL, true },
    { "Tms Rmn", 20, FW_NORMAL, false },       { "Fixedsys", 16, FW_NORMAL, true },
    { "DejaVu Serif", -12, FW_NORMAL, false },
};

TEST(TextMetrics, CellsAddUpAndExtentsFollowTheCharacters) {
    Canvas c(4, 4);
    for (const FontCase& f : kFonts) {
        SCOPED_TRACE(f.face);
        HFONT font = make_font(f.face, f.height, f.weight);
        HGDIOBJ old = SelectObject(c.dc(), font);
        TEXTMETRIC tm {};
        ASSERT_TRUE(GetTextMetrics(c.dc(), &tm));
        EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
        if (f.height > 0) {
            EXPECT_EQ(tm.tmHeight, f.height); // a cell height
        } else if (f.height < 0) {
            // For a height of -11 the cell may be taller than 11 pixels, but what remains after
            // the internal leading must be exactly 11.
            EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, -f.height); // a character height
        }
        EXPECT_GE(tm.tmMaxCharWidth, tm.tmAveCharWidth);
        EXPECT_EQ(HIWORD(GetTextExtent(c.dc(), "x", 1)), tm.tmHeight);
        // Widths are whole pixels that add up.
        EXPECT_LT(extent(c.dc(), "Tom"), extent(c.dc(), "Tomatoes"));
        // This holds only if the advances are whole pixels with no kerning across the split;
        // layout can then add up single characters.
        EXPECT_EQ(extent(c.dc(), "Tomatoes"), extent(c.dc(), "Tomat") + extent(c.dc(), "oes"));
        EXPECT_EQ(extent(c.dc(), ""), 0);
        // Comparing two truth values makes this fail as well when a proportional font gives i and
        // W the same width.
        EXPECT_EQ(f.fixed, extent(c.dc(), "iiii") == extent(c.dc(), "WWWW"));
        EXPECT_EQ(f.fixed, (tm.tmPitchAndFamily & 1) == 0) << "the low bit marks a variable pitch";
        if (f.fixed) {
            EXPECT_EQ(tm.tmAveCharWidth, tm.tmMaxCharWidth);
        }
        SelectObject(c.dc(), old);
        DeleteObject(font);
    }
}

TEST(TextMetrics, SystemFontHasTheSixteenPixelCellOfTheVgaSystemFont) {
    Canvas c(4, 4);
    TEXTMETRIC tm {};
    GetTextMetrics(c.dc(), &tm); // a new DC holds SYSTEM_FONT
    EXPECT_EQ(tm.tmHeight, 16);
    EXPECT_GE(tm.tmAveCharWidth, 7);
    EXPECT_LE(tm.tmAveCharWidth, 8);
    EXPECT_GE(tm.tmWeight, FW_BOLD);
    char face[32] {};
    // The count leaves out the terminating null: "System" has 6 characters.
    EXPECT_EQ(GetTextFace(c.dc(), sizeof face, face), 6);
    EXPECT_STREQ(face, "System");
    // Helv at 8 points: 11-pixel characters at 96 dots per inch.
    HFONT helv = make_font("helv", -11);
    // The 11 pixels come from 8 * 96 / 72 = 10.67, rounded. The name was asked for in lower case,
    // yet the face is reported as "Helv".
    SelectObject(c.dc(), helv);
    GetTextFace(c.dc(), sizeof face, face);
    EXPECT_STREQ(face, "Helv");
    GetTextMetrics(c.dc(), &tm);
    EXPECT_LT(tm.tmHeight, 16);
    // The stock font takes the place of helv in the DC, so that helv is no longer selected when it
    // is deleted.
    SelectObject(c.dc(), GetStockObject(SYSTEM_FONT));
    DeleteObject(helv);
}

TEST(Text, Windows1252BytesMapToTheirGlyphs) {
    LOGFONT lf = FontLibrary::system_logfont();
    auto font = FontLibrary::the().realize(lf);
    // 0x80 is the euro sign and 0x93 a left double quotation mark, not C1 controls: both have
    // glyphs, unlike a control character.
    EXPECT_NE(font->glyph(0x80), 0u);
    // Glyph 0 stands for a character the font lacks, so a non-zero index means that the byte was
    // mapped to a real character.
    EXPECT_NE(font->glyph(0x93), 0u);
    EXPECT_NE(font->glyph(0xE9), 0u);
    // Two different indices rule out one substitute glyph being returned for every byte above
    // 0x7F.
    EXPECT_NE(font->glyph(0x80), font->glyph(0xE9));
    EXPECT_EQ(font->glyph(0x07), 0u);
}

TEST(TextOut, DrawsInTheCellWithItsBackgroundInOpaqueMode) {
    // Green is neither the ink nor the text background, so a pixel that was left alone can be told
    // from one that was painted.
    Canvas c(60, 30, RGB(0, 255, 0));
    SetTextColor(c.dc(), RGB(0, 0, 0));
    SetBkColor(c.dc(), RGB(255, 255, 255));
    TextOut(c.dc(), 5, 5, "Hi", 2);
    DWORD ext = GetTextExtent(c.dc(), "Hi", 2);
    int w = LOWORD(ext), h = HIWORD(ext);
    // The whole cell is background or ink; nothing outside it changes.
    int ink = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x) {
            bool inside = x >= 5 && x < 5 + w && y >= 5 && y < 5 + h;
            COLORREF p = c.at(x, y);
            if (!inside) {
                ASSERT_EQ(p, RGB(0, 255, 0)) << x << "," << y;
            } else {
                // Smoothed black text on white gives equal red and green values. A leftover green
                // pixel has 0 and 255 and fails, so this also proves that the background was
                // filled.
                ASSERT_EQ(GetRValue(p), GetGValue(p)) << "grey levels only, at " << x << "," << y;
                ink += p == RGB(0, 0, 0);
            }
        }
    EXPECT_GT(ink, 10);
    // Transparent: only ink.
    c.clear(RGB(0, 255, 0));
    SetBkMode(c.dc(), TRANSPARENT);
    TextOut(c.dc(), 5, 5, "Hi", 2);
    // The corner of the cell holds no ink; opaque mode would have painted it with the background
    // colour.
    EXPECT_EQ(c.at(5, 5), RGB(0, 255, 0));
    // Fewer than all 1800 pixels are still green, so some ink was drawn.
    EXPECT_LT(c.count(RGB(0, 255, 0)), 60 * 30);
}

struct LayoutCase {
    const char* name;
    const char* text;
    TextLayoutOptions options;
    std::vector<std::string> lines;
    // For each line, the indices of underlined characters in the text after the prefixes are
    // removed. In "Salt & Pepper" the P is at 7. Lines beyond the end of this list are not
    // checked.
    std::vector<std::vector<int>> underlined;
};

// The tab width of 40 is four characters at 10 pixels each. max_width matters to the cases that
// wrap, which pass their own.
TextLayoutOptions opts(bool single, bool wrap, bool tabs, bool prefixes, int max_width = 0) {
    TextLayoutOptions o;
    o.single_line = single;
    o.word_break = wrap;
    o.expand_tabs = tabs;
    o.prefixes = prefixes;
    o.tab_width = 40;
    o.max_width = max_width;
    return o;
}

// Every character is 10 pixels wide.
const LayoutCase kLayouts[] = {
    { "line ends: CR LF, LF and CR",
      "ab\r\ncd\nef\rgh",
      opts(false, false, false, true),
      { "ab", "cd", "ef", "gh" },
      {} },
    { "single line keeps line ends", "ab\ncd", opts(true, false, false, true), { "ab\ncd" }, {} },
    { "word break at spaces",
      "one two three",
      opts(false, true, false, true, 75),
      { "one two", "three" },
      {} },
    { "a word longer than the width stays whole",
      "a longword b",
      opts(false, true, false, true, 45),
      { "a", "longword", "b" },
      {} },
    { "spaces at a break are dropped", "ab   cd", opts(false, true, false, true, 30), { "ab", "cd" }, {} },
    { "mnemonic", "&File", opts(true, false, false, true), { "File" }, { { 0 } } },
    { "doubled ampersand",
      "Salt && &Pepper",
      opts(true, false, false, true),
      { "Salt & Pepper" },
      { { 7 } } },
    { "no prefix processing", "A&B", opts(true, false, false, false), { "A&B" }, {} },
};

TEST(TextLayout, BreaksLinesAndMarksMnemonics) {
    auto width = [](unsigned char) { return 10; };
    for (const LayoutCase& c : kLayouts) {
        SCOPED_TRACE(c.name);
        auto lines = layout_text(c.text, c.options, width);
        // This has to stop the test on a mismatch, since the loop uses the index of each line to
        // read the expected ones.
        ASSERT_EQ(lines.size(), c.lines.size());
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].text, c.lines[i]);
            // Break spaces count towards neither text nor width: "one two" is 70 and fits in 75,
            // while adding " three" would make 130.
            EXPECT_EQ(lines[i].width, int(c.lines[i].size()) * 10);
            if (i < c.underlined.size()) {
                EXPECT_EQ(lines[i].underlined, c.underlined[i]);
            }
            if (c.options.word_break) {
                // A line may be too wide only if it is a single word, such as "longword" with 80
                // pixels against a limit of 45.
                EXPECT_TRUE(lines[i].width <= c.options.max_width ||
                            lines[i].text.find(' ') == std::string::npos);
            }
        }
    }
    // Tabs expand to the next stop.
    auto xs = char_positions("a\tb", opts(false, false, true, true), width);
    // There is one position more than there are characters, the last being the end of the text.
    // The tab starts at 10 and runs to the stop at 40, so b ends at 50.
    EXPECT_EQ(xs, (std::vector<int> { 0, 10, 40, 50 }));
}

TEST(DrawText, CalcRectMeasuresAndAlignmentPlacesTheText) {
    Canvas c(200, 60);
    HDC dc = c.dc();
    TEXTMETRIC tm {};
    GetTextMetrics(dc, &tm);
    // The rectangle starts with no height; DT_CALCRECT keeps the 50 pixel width as the wrapping
    // limit and sets the bottom without drawing.
    RECT r { 10, 5, 60, 5 };
    int h = DrawText(dc, "one two three four", -1, &r, DT_CALCRECT | DT_WORDBREAK);
    EXPECT_EQ(h, r.bottom - r.top);
    EXPECT_EQ(h % tm.tmHeight, 0);
    EXPECT_GT(h, tm.tmHeight); // wrapped
    EXPECT_LE(r.right - r.left, 50);
    RECT one { 0, 0, 0, 0 };
    DrawText(dc, "&Help", -1, &one, DT_CALCRECT | DT_SINGLELINE);
    // The width is that of "Help", so the ampersand takes up no room. With left at 0, right is the
    // width itself.
    EXPECT_EQ(one.right, extent(dc, "Help"));
    EXPECT_EQ(one.bottom, tm.tmHeight);

    // Centred horizontally and vertically: the ink's bounding box sits in the middle.
    SetBkMode(dc, TRANSPARENT);
    RECT box { 0, 0, 200, 60 };
    DrawText(dc, "Zone", -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    int left = 200, right = 0, top = 60, bottom = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x)
            if (c.at(x, y) != RGB(255, 255, 255)) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    // The text's cell is what gets centred, while the scan finds ink. Side bearings and the space
    // above and below the letters shift the ink a little, hence the tolerance.
    EXPECT_NEAR((left + right) / 2.0, 100, 4);
    EXPECT_NEAR((top + bottom) / 2.0, 30, 4);

    // Clipped to the rectangle unless DT_NOCLIP.
    c.clear(RGB(255, 255, 255));
    RECT narrow { 0, 0, 8, 20 };
    DrawText(dc, "WWWW", -1, &narrow, DT_SINGLELINE);
    for (int y = 0; y < 60; ++y)
        for (int x = 8; x < 200; ++x)
            ASSERT_EQ(c.at(x, y), RGB(255, 255, 255));
    DrawText(dc, "WWWW", -1, &narrow, DT_SINGLELINE | DT_NOCLIP);
    bool beyond = false;
    // Column 12 lies beyond the right edge at 8, so ink there can only come from the call without
    // clipping.
    for (int y = 0; y < 20; ++y)
        beyond = beyond || c.at(12, y) != RGB(255, 255, 255);
    EXPECT_TRUE(beyond);
}

TEST(TabbedTextOut, StopsAreRelativeToTheOrigin) {
    Canvas c(300, 20);
    int stops[] = { 50, 120 };
    // The text starts at x = 10 and the tab origin is also 10, so the stops fall at 60 and 130 on
    // the canvas. The returned width counts from the start of the text, which puts c at 120.
    LONG r = TabbedTextOut(c.dc(), 10, 0, "a\tb\tc", 5, 2, stops, 10);
    EXPECT_EQ(LOWORD(r), 120 + extent(c.dc(), "c"));
    r = TabbedTextOut(c.dc(), 0, 0, "\t", 1, 1, stops, 0);
    EXPECT_EQ(LOWORD(r), 50);
}

} // namespace

// Text on the screen (and colour bitmaps) is blended from each font's kept coverage; cairo drawing
// the same glyphs at the same places onto the same pixels is the reference, to the last bit.
TEST(TextOut, BlendsGlyphsExactlyAsCairoDrawsThem) {
    struct Case {
        const char* face;
        int height;
        int weight;
        bool italic;
    };
    const Case cases[] = {
        { "System", 0, FW_BOLD, false },      { "MS Sans Serif", -11, FW_BOLD, false }, // drawn narrower
        { "Helv", -11, FW_NORMAL, false },    { "Courier", -13, FW_NORMAL, false },
        { "Tms Rmn", 20, FW_NORMAL, true },   { "Helv", -40, FW_BOLD, true }, // inks that meet
        { "Fixedsys", 16, FW_NORMAL, false },
    };
    const COLORREF inks[] = { RGB(0, 0, 0), RGB(255, 255, 255), RGB(200, 30, 90) };
    // Every character from the space up, 32 to a line, and pairs whose inks touch.
    std::vector<std::string> lines;
    // The counters are int because a char could not count up to 0x100. Seven lines of 32
    // characters result, followed by the line of touching pairs.
    for (int c = 0x20; c < 0x100; c += 32) {
        std::string s;
        for (int k = c; k < c + 32; ++k)
            s += char(k);
        lines.push_back(s);
    }
    lines.push_back("ffff fj Tw Ty AV // \\\\ WWW rrr");
    constexpr int W = 1000, H = 64;
    auto& screen = platform::display::Screen::the();
    // The screen is one shared object, and it keeps this size after the test.
    screen.resize(W, H);
    // A window above covers part of the text.
    platform::Region visible(platform::Rect { 0, 0, W, H });
    // The hole splits the visible region into several rectangles, so glyphs are cut by edges
    // inside the surface as well as at its borders.
    visible.subtract(platform::Rect { 150, 20, 260, 40 });
    cairo_surface_t* shown = screen.surface();
    SurfacePtr want(cairo_image_surface_create(CAIRO_FORMAT_RGB24, W, H));
    // The stride is in bytes and may include padding, so it is applied before the cast to 32-bit
    // pixels.
    auto row = [](cairo_surface_t* s, int y) {
        return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s) +
                                           y * cairo_image_surface_get_stride(s));
    };

    int drawn = 0;
    for (const Case& f : cases) {
        HFONT font =
            CreateFont(f.height, 0, 0, 0, f.weight, f.italic, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, f.face);
        LOGFONT lf {};
        // Reading the font's description back lets the reference realize the same font that the DC
        // is given.
        GetObject(font, sizeof lf, &lf);
        auto realized = FontLibrary::the().realize(lf);
        for (const std::string& line : lines) {
            // Each line in another ink, every other one clipped to a rectangle too.
            COLORREF ink = inks[drawn % 3];
            // The ink is chosen before the counter moves on. Odd drawings are clipped, and with
            // three inks every ink has been used both ways after six drawings.
            bool clipped = drawn++ % 2;
            SCOPED_TRACE(std::string(f.face) + " " + std::to_string(f.height) + " ink " +
                         std::to_string(ink) + (clipped ? " clipped" : "") + ": " + line);
            // A background of every colour, the same in both (the byte above the colour included).
            cairo_surface_flush(shown);
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x)
                    row(shown, y)[x] = uint32_t(x * 7 + y) << 24 | uint32_t((x * 7) & 0xFF) << 16 |
                                       uint32_t((y * 13 + x) & 0xFF) << 8 | uint32_t((x ^ y) & 0xFF);
            // Cairo has to be told about pixels written behind its back, or it may go on using
            // what it knew of the surface before.
            cairo_surface_mark_dirty(shown);
            // Rows are copied one at a time because the two surfaces may have different strides.
            for (int y = 0; y < H; ++y)
                std::memcpy(row(want.get(), y), row(shown, y), size_t(W) * 4);
            cairo_surface_mark_dirty(want.get());

            HDC dc = create_screen_dc({ 0, 0 }, visible);
            HGDIOBJ old = SelectObject(dc, font);
            SetTextColor(dc, ink);
            SetBkMode(dc, TRANSPARENT);
            // The rectangle is passed each time but limits drawing only with ETO_CLIPPED. Without
            // ETO_OPAQUE it is never filled.
            RECT clip { 37, 12, 511, 31 };
            ExtTextOut(dc, 5, 9, clipped ? ETO_CLIPPED : 0, &clip, line.data(), UINT(line.size()), nullptr);
            SelectObject(dc, old);
            destroy_screen_dc(dc);

            // A new context for each line starts without a clip; one that was reused would keep
            // narrowing.
            CairoPtr cr(cairo_create(want.get()));
            for (const platform::Rect& r : visible.rects())
                cairo_rectangle(cr.get(), r.left, r.top, r.width(), r.height());
            // The rectangles form one path and so clip to their union. A second cairo_clip
            // intersects with that, just as the clip rectangle does in the DC.
            cairo_clip(cr.get());
            if (clipped) {
                cairo_rectangle(cr.get(), clip.left, clip.top, clip.right - clip.left,
                                clip.bottom - clip.top);
                cairo_clip(cr.get());
            }
            realized->apply(cr.get(), false);
            // Cairo takes colours from 0 to 1, so a red of 200 becomes about 0.784.
            cairo_set_source_rgb(cr.get(), GetRValue(ink) / 255.0, GetGValue(ink) / 255.0,
                                 GetBValue(ink) / 255.0);
            std::vector<cairo_glyph_t> glyphs;
            int x = 5;
            for (char ch : line) {
                // Where char is signed, bytes from 0x80 up are negative and would not serve as
                // character codes.
                auto u = uint8_t(ch);
                // A space adds no glyph but still moves x, so the characters after it stay in
                // place.
                if (u != ' ')
                    glyphs.push_back({ realized->glyph(u), double(x), double(9 + realized->ascent()) });
                x += realized->char_width(u);
            }
            cairo_show_glyphs(cr.get(), glyphs.data(), int(glyphs.size()));
            // Both surfaces are flushed before their memory is read, so that any pending drawing
            // has reached the pixels.
            cairo_surface_flush(want.get());
            cairo_surface_flush(shown);

            // The counter rises only for pixels that differ, and the text is kept for the first of
            // them. All 32 bits are compared, so the byte above the colour must match too.
            int wrong = 0;
            std::string first;
            for (int y = 0; y < H; ++y)
                for (int x2 = 0; x2 < W; ++x2)
                    if (row(shown, y)[x2] != row(want.get(), y)[x2] && wrong++ == 0)
                        first = "(" + std::to_string(x2) + ", " + std::to_string(y) + ") " +
                                std::to_string(row(shown, y)[x2]) + " instead of " +
                                std::to_string(row(want.get(), y)[x2]);
            EXPECT_EQ(wrong, 0) << "first at " << first;
        }
        DeleteObject(font);
    }
}
