// The pictures the generator draws: the 32 pest pictures, the zone swatches, the icon and the
// About picture, each at its exact size and bit depth.
#pragma once
#include "indexed_image.h"
#include <cairo.h>
#include <span>
#include <string>

namespace artwork {

struct PestPicture {
    const char* name; // the resource name
    int width;
    int height;
    int bits_per_pixel; // 1 or 8
    const char* pest;   // what it shows, for the contact sheet
    void (*draw)(cairo_t* cr);
};

// The part of a pest picture the picture field of Vegetable Selection shows (62 x 147 dialog units
// at 6 / 4 x 13 / 8 pixels a unit): the left kShownWidth columns and the top kShownHeight rows.
inline constexpr int kShownWidth = 93;
inline constexpr int kShownHeight = 239;

// In the order of the pest picture table; NOBUG last.
std::span<const PestPicture> pest_pictures();
// Each picture is composed so that its pest, whole, lies within the shown part; a scene around the
// pest (a stalk, a leaf) may go on beyond it.
IndexedImage render_pest(const PestPicture& picture);

// A rectangle of pixels, right and bottom exclusive; empty when right <= left.
struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;
};
// Where the pest lies in its picture as render_pest places it (the whole drawing, for a picture
// with no scene around its pest).
PixelRect placed_pest_bounds(const PestPicture& picture);

struct SwatchSize {
    int width;
    int height;
};
// Zones 1 to 6: index zone - 1.
std::span<const SwatchSize> zone_swatch_sizes();
IndexedImage render_zone_swatch(int zone);

inline constexpr int kIconSize = 32;
IndexedImage render_icon();

inline constexpr int kAboutWidth = 200;
inline constexpr int kAboutHeight = 240;
IndexedImage render_about();

} // namespace artwork
