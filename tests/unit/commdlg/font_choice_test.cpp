// The font dialog's sizes, styles and colours and its LOGFONT, and the faces it offers.
#include "commdlg/font_choice.h"
#include "commdlg/font_families.h"
#include "kernel/ansi_case.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>

using namespace platform::commdlg;

namespace {

TEST(FontChoice, PointSizesBecomePixelHeightsAt96Dpi) {
    struct Case {
        int point10;
        int height;
    };
    // Sizes are in tenths of a point, and a negative height is a character height in pixels. At 96
    // dpi it is point10 * 96 / 720, rounded to nearest: 80 gives 10.67, so -11; 100 gives 13.33,
    // so -13; 105 gives exactly 14.
    const Case cases[] = { { 80, -11 },  { 100, -13 }, { 105, -14 }, { 120, -16 },
                           { 140, -19 }, { 240, -32 }, { 720, -96 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.point10);
        EXPECT_EQ(height_for_point10(c.point10), c.height);
    }
    // Every size the list offers comes back from its own height.
    for (int pt : standard_point_sizes()) {
        SCOPED_TRACE(pt);
        // Rounding to pixels loses information, so plain arithmetic can't undo it: 14 points
        // becomes -19, and 19 * 720 / 96 is 142.5 tenths. The way back has to land on 140 all the
        // same, or the dialog would open with a size that its list doesn't hold.
        EXPECT_EQ(point10_for_char_height(height_for_point10(pt * 10)), pt * 10);
    }
}

TEST(FontChoice, TypedSizes) {
    struct Case {
        const char* text;
        std::optional<int> point10;
    };
    // Accepted text is a whole number from 1 to 999, with at most one decimal in these cases and
    // blanks around it ignored. The whole text must parse, so "12pt" is refused and not read as
    // 12, and ".5" fails for want of a leading digit.
    const Case cases[] = {
        { "12", 120 },          { " 10.5 ", 105 },        { "999", 9990 },          { "1", 10 },
        { "0", std::nullopt },  { "1000", std::nullopt }, { "12pt", std::nullopt }, { "1.25", std::nullopt },
        { ".5", std::nullopt }, { "-3", std::nullopt },   { "", std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parse_point_size(c.text), c.point10);
    }
    EXPECT_EQ(format_point_size(105), "10.5");
    EXPECT_EQ(format_point_size(120), "12");
}

TEST(FontChoice, LogfontKeepsTheBaseAndTakesTheChoice) {
    // The base sets fields of two sorts: character set and quality, which the dialog doesn't offer
    // and must carry over, and width and underline, which must not leak into the result.
    LOGFONT base {};
    base.lfCharSet = 2;
    base.lfQuality = 1;
    base.lfWidth = 7;
    base.lfUnderline = 1;
    std::strcpy(base.lfFaceName, "System");
    FontChoice c;
    c.face = "A face name that is far too long for the field";
    c.bold = true;
    c.italic = true;
    c.strikeout = true;
    c.point10 = 140;

    LOGFONT lf = to_logfont(c, &base);
    EXPECT_EQ(lf.lfHeight, -19);
    // The base's width of 7 belonged to its old height; zero lets the font mapper choose a width
    // that suits the new one.
    EXPECT_EQ(lf.lfWidth, 0);
    EXPECT_EQ(lf.lfWeight, FW_BOLD);
    EXPECT_EQ(lf.lfItalic, 1);
    // The choice leaves underline off, and that overrides the 1 in the base.
    EXPECT_EQ(lf.lfUnderline, 0);
    EXPECT_EQ(lf.lfStrikeOut, 1);
    EXPECT_EQ(lf.lfCharSet, 2);
    EXPECT_EQ(lf.lfQuality, 1);
    // The field holds 32 bytes, so 31 characters of the name fit before the terminator. strnlen
    // keeps the read inside the field even if the terminator is absent, which the next check looks
    // for separately.
    EXPECT_EQ(std::string(lf.lfFaceName, strnlen(lf.lfFaceName, sizeof lf.lfFaceName)), c.face.substr(0, 31));
    EXPECT_EQ(lf.lfFaceName[31], 0);

    // A null base is allowed; the fields that would have come from it are then zero.
    LOGFONT fresh = to_logfont(c, nullptr);
    EXPECT_EQ(fresh.lfCharSet, 0);
    EXPECT_EQ(fresh.lfQuality, 0);
}

TEST(FontChoice, ChoiceFromALogfont) {
    struct Case {
        const char* name;
        SHORT height;
        SHORT weight;
        int measured;
        int point10;
        bool bold;
    };
    // A positive height is that of the whole cell, so the size comes from the measured character
    // height instead: 13 pixels is 97.5 tenths, which becomes 100. A height of zero falls back to
    // 10 points. Semibold already counts as bold.
    const Case cases[] = {
        { "a character height", -19, FW_NORMAL, 0, 140, false },
        { "a cell height, measured", 16, FW_BOLD, 13, 100, true },
        { "no height", 0, FW_SEMIBOLD, 0, 100, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LOGFONT lf {};
        lf.lfHeight = c.height;
        lf.lfWeight = c.weight;
        lf.lfItalic = 1;
        // Eight bytes are the seven characters of the name and its terminator.
        std::memcpy(lf.lfFaceName, "Tms Rmn", 8);
        FontChoice f = choice_from_logfont(lf, c.measured);
        EXPECT_EQ(f.point10, c.point10);
        EXPECT_EQ(f.bold, c.bold);
        EXPECT_TRUE(f.italic);
        EXPECT_EQ(f.face, "Tms Rmn");
    }
}

TEST(FontChoice, ColoursSnapToTheStandardSixteen) {
    auto colors = standard_colors();
    // The result is an index into this same table. Each colour must find itself, so two entries
    // with equal values would fail here.
    for (size_t i = 0; i < colors.size(); ++i)
        EXPECT_EQ(nearest_standard_color(colors[i].rgb), static_cast<int>(i)) << colors[i].name;
    EXPECT_STREQ(colors[static_cast<size_t>(nearest_standard_color(RGB(250, 5, 5)))].name, "Red");
    EXPECT_STREQ(colors[static_cast<size_t>(nearest_standard_color(RGB(100, 100, 110)))].name, "Gray");
}

TEST(FontFamilies, MergedNamesAreSortedAndEachOnce) {
    // "Liberation Sans" and "liberation sans" are one face, and the spelling in the first list is
    // kept. The order ignores case too: by bytes, "courier" would come last.
    auto merged =
        merge_face_names({ "Liberation Sans", "DejaVu Sans" }, { "Helv", "liberation sans", "courier" });
    EXPECT_EQ(merged, (std::vector<std::string> { "courier", "DejaVu Sans", "Helv", "Liberation Sans" }));
}

TEST(FontFamilies, InstalledFamiliesComeFromFontconfig) {
    // The set-up installs the Liberation and DejaVu fonts that gdi maps its faces to.
    auto all = installed_families(false);
    auto fixed = installed_families(true);
    auto has = [](const std::vector<std::string>& v, const char* name) {
        return std::find(v.begin(), v.end(), name) != v.end();
    };
    EXPECT_TRUE(has(all, "Liberation Sans"));
    EXPECT_TRUE(has(all, "Liberation Mono"));
    EXPECT_TRUE(has(fixed, "Liberation Mono"));
    EXPECT_FALSE(has(fixed, "Liberation Sans"));
    // The predicate is strict, as is_sorted requires, so this checks the order but would let equal
    // neighbours pass.
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end(), [](const std::string& a, const std::string& b) {
        return platform::ansi::compare_nocase(a, b) < 0;
    }));
    // 31 is what a LOGFONT face name holds beside its terminator; a longer name would be cut there
    // and no longer name its family.
    for (const auto& f : all)
        EXPECT_LE(f.size(), 31u) << f;
}

TEST(FontFamilies, TheOldFaceNamesThatGdiMaps) {
    EXPECT_EQ(mapped_faces(false), (std::vector<std::string> { "Courier", "Helv", "System", "Tms Rmn" }));
    EXPECT_EQ(mapped_faces(true), (std::vector<std::string> { "Courier" }));
}

} // namespace
