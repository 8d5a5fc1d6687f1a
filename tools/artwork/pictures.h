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

// In the order of the pest picture table; NOBUG last.
std::span<const PestPicture> pest_pictures();
IndexedImage render_pest(const PestPicture& picture);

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
