// What the font dialog holds while the user chooses, and its translation to and from a LOGFONT.
// Sizes are in tenths of a point; screen fonts are measured at 96 dots per inch.
#pragma once
#include "win16/gdi.h"
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform::commdlg {

struct FontChoice {
    std::string face;
    bool bold { false };
    bool italic { false };
    bool underline { false };
    bool strikeout { false };
    int point10 { 100 };
    COLORREF color { 0 };
};

// lfHeight for a size: the character height in pixels, negative, rounded to the nearest pixel.
int height_for_point10(int point10);
// The whole-point size of a character height in pixels (lfHeight's magnitude).
int point10_for_char_height(int pixels);

// The LOGFONT the dialog hands back: base's other fields (zero when base is null) with the
// choice's face, height, weight, italic, underline and strikeout. The face is cut to fit the
// 32-byte field with its terminating zero.
LOGFONT to_logfont(const FontChoice& choice, const LOGFONT* base);
// The choice a LOGFONT describes; a positive (cell) height needs the font's internal leading to
// become a size, so the caller passes the character height it measured; 0 height gives 10 points.
FontChoice choice_from_logfont(const LOGFONT& lf, int measured_char_height);

// "12", "10.5" (blanks around are allowed) in tenths; nothing for anything else or a size
// below 1 or above 999 points.
std::optional<int> parse_point_size(std::string_view text);
std::string format_point_size(int point10); // "12", "10.5"

// The sizes the list offers, in points.
std::span<const int> standard_point_sizes();

// "Regular", "Italic", "Bold", "Bold Italic", in that order.
std::span<const char* const> style_names();
int style_index(bool bold, bool italic);

struct NamedColor {
    const char* name;
    COLORREF rgb;
};
// The 16 standard colours, black first.
std::span<const NamedColor> standard_colors();
// The index of the standard colour nearest to rgb.
int nearest_standard_color(COLORREF rgb);

} // namespace platform::commdlg
