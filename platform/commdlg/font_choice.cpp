/*
 * Converts a font choice between tenths of a point, pixel heights, LOGFONT fields and typed text,
 * and holds the fixed tables of sizes, styles and colours. A LOGFONT comes in through
 * choice_from_logfont and goes out through to_logfont. Sizes are rounded to whole points on the
 * way in but keep their tenths on the way out. The functions share only constant tables, so they
 * can be called in any order.
 */
#include "commdlg/font_choice.h"
#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

namespace platform::commdlg {

namespace {

constexpr std::array<int, 16> kSizes { 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72 };
constexpr std::array<const char*, 4> kStyles { "Regular", "Italic", "Bold", "Bold Italic" };
// A colour's position here is its index in the dialog's colour list, so the order matters to both.
constexpr std::array<NamedColor, 16> kColors { {
    { "Black", RGB(0, 0, 0) },
    { "Maroon", RGB(128, 0, 0) },
    { "Green", RGB(0, 128, 0) },
    { "Olive", RGB(128, 128, 0) },
    { "Navy", RGB(0, 0, 128) },
    { "Purple", RGB(128, 0, 128) },
    { "Teal", RGB(0, 128, 128) },
    { "Gray", RGB(128, 128, 128) },
    { "Silver", RGB(192, 192, 192) },
    { "Red", RGB(255, 0, 0) },
    { "Lime", RGB(0, 255, 0) },
    { "Yellow", RGB(255, 255, 0) },
    { "Blue", RGB(0, 0, 255) },
    { "Fuchsia", RGB(255, 0, 255) },
    { "Aqua", RGB(0, 255, 255) },
    { "White", RGB(255, 255, 255) },
} };

constexpr int kMinPoint10 = 10;
constexpr int kMaxPoint10 = 9990;

} // namespace

// 720 is 72 points times ten, and adding half of it rounds the division: 100 gives 9960 / 720 =
// 13, so -13.
int height_for_point10(int point10) { return -((point10 * 96 + 360) / 720); }

int point10_for_char_height(int pixels) {
    if (pixels < 0) pixels = -pixels;
    // Rounds to a whole point before scaling to tenths. 13 pixels give 984 / 96 = 10, so 100, but
    // 10.5 points become 14 pixels and come back as 110.
    return ((pixels * 72 + 48) / 96) * 10;
}

LOGFONT to_logfont(const FontChoice& choice, const LOGFONT* base) {
    LOGFONT lf {};
    if (base) lf = *base;
    lf.lfHeight = static_cast<SHORT>(height_for_point10(choice.point10));
    // Zero lets the width follow the new height; base's width would stretch or squeeze the face.
    lf.lfWidth = 0;
    lf.lfWeight = static_cast<SHORT>(choice.bold ? FW_BOLD : FW_NORMAL);
    lf.lfItalic = choice.italic ? 1 : 0;
    lf.lfUnderline = choice.underline ? 1 : 0;
    lf.lfStrikeOut = choice.strikeout ? 1 : 0;
    // Clearing the field removes the rest of a longer name from base and supplies the terminating
    // zero.
    std::memset(lf.lfFaceName, 0, sizeof lf.lfFaceName);
    size_t n = std::min(choice.face.size(), sizeof lf.lfFaceName - 1);
    std::memcpy(lf.lfFaceName, choice.face.data(), n);
    return lf;
}

FontChoice choice_from_logfont(const LOGFONT& lf, int measured_char_height) {
    FontChoice c;
    // A name that fills the whole field may have no terminating zero, so the read is bounded.
    c.face.assign(lf.lfFaceName, strnlen(lf.lfFaceName, sizeof lf.lfFaceName));
    c.bold = lf.lfWeight >= FW_SEMIBOLD;
    c.italic = lf.lfItalic != 0;
    c.underline = lf.lfUnderline != 0;
    c.strikeout = lf.lfStrikeOut != 0;
    int pixels = lf.lfHeight < 0 ? -lf.lfHeight : measured_char_height;
    c.point10 = pixels > 0 ? point10_for_char_height(pixels) : 100;
    if (c.point10 < kMinPoint10) c.point10 = kMinPoint10;
    if (c.point10 > kMaxPoint10) c.point10 = kMaxPoint10;
    return c;
}

std::optional<int> parse_point_size(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    int whole = 0, tenths = 0;
    size_t dot = text.find('.');
    std::string_view int_part = text.substr(0, dot);
    // Three digits at most keep the sum below far from overflow. ".5" has no whole part and is
    // refused.
    if (int_part.empty() || int_part.size() > 3) return std::nullopt;
    auto [p, ec] = std::from_chars(int_part.data(), int_part.data() + int_part.size(), whole);
    // from_chars stops at the first character it can't use, so "12a" is caught by the end check.
    if (ec != std::errc() || p != int_part.data() + int_part.size()) return std::nullopt;
    if (dot != std::string_view::npos) {
        std::string_view frac = text.substr(dot + 1);
        if (frac.size() != 1 || frac[0] < '0' || frac[0] > '9') return std::nullopt;
        tenths = frac[0] - '0';
    }
    int point10 = whole * 10 + tenths;
    // "999" gives 9990 and passes; "999.1" and "0.9" do not. A negative number fails here too.
    if (point10 < kMinPoint10 || point10 > kMaxPoint10) return std::nullopt;
    return point10;
}

std::string format_point_size(int point10) {
    std::string s = std::to_string(point10 / 10);
    if (point10 % 10) s += "." + std::to_string(point10 % 10);
    return s;
}

std::span<const int> standard_point_sizes() { return kSizes; }
std::span<const char* const> style_names() { return kStyles; }
// Bold counts 2 and italic 1, matching the order of kStyles; the font dialog splits the index the
// same way.
int style_index(bool bold, bool italic) { return (bold ? 2 : 0) + (italic ? 1 : 0); }
std::span<const NamedColor> standard_colors() { return kColors; }

int nearest_standard_color(COLORREF rgb) {
    int best = 0;
    long best_d = -1;
    for (size_t i = 0; i < kColors.size(); ++i) {
        long dr = GetRValue(rgb) - GetRValue(kColors[i].rgb);
        long dg = GetGValue(rgb) - GetGValue(kColors[i].rgb);
        long db = GetBValue(rgb) - GetBValue(kColors[i].rgb);
        long d = dr * dr + dg * dg + db * db;
        // A tie keeps the earlier colour: RGB(64, 0, 0) is equally far from Black and Maroon and
        // gives Black.
        if (best_d < 0 || d < best_d) best_d = d, best = static_cast<int>(i);
    }
    return best;
}

} // namespace platform::commdlg
