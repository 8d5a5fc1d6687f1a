// The zone swatches, the program icon and the About picture.
#include "canvas.h"
#include "pictures.h"
#include "quantize.h"
#include "zone_fills.h"
#include <cassert>
#include <cmath>

namespace artwork {

namespace {

// Both zone_swatch_sizes and render_zone_swatch read this table, so the reported sizes match the
// drawn ones. It needs an entry for each zone up to kZoneCount, the only bound the assertion
// checks.
constexpr SwatchSize kSwatches[] = { { 139, 69 }, { 135, 78 }, { 134, 74 },
                                     { 133, 66 }, { 124, 68 }, { 124, 64 } };

// Gives the 0xRRGGBB form quantize takes: r = 1, g = 2, b = 3 become 0x010203.
std::uint32_t packed(zone_fills::Rgb c) {
    return (static_cast<std::uint32_t>(c.r) << 16) | (static_cast<std::uint32_t>(c.g) << 8) | c.b;
}

// A linear congruential generator: the unsigned product wraps modulo 2^32, so a given seed repeats
// the same sequence.
struct Lcg {
    std::uint32_t state;
    double next() {
        state = state * 1664525u + 1013904223u;
        // Drops the low 8 bits, the least random ones of such a generator, and divides the
        // remaining 24 by 2^24, giving 0 up to but not including 1.
        return static_cast<double>(state >> 8) / 16777216.0;
    }
    double range(double a, double b) { return a + (b - a) * next(); }
};

} // namespace

std::span<const SwatchSize> zone_swatch_sizes() { return kSwatches; }

IndexedImage render_zone_swatch(int zone) {
    assert(zone >= 1 && zone <= zone_fills::kZoneCount);
    const SwatchSize size = kSwatches[zone - 1];
    std::vector<std::uint32_t> rgb;
    rgb.reserve(static_cast<size_t>(size.width) * size.height);
    // Rows outermost, since quantize expects the top row first.
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            rgb.push_back(packed(zone_fills::zone_fill(zone, x, y)));
    // At most two colours, so the palette holds them exactly.
    return quantize(rgb, size.width, size.height, 8, 256);
}

// A seedling with two seed leaves and a first true leaf, sprouting from a mound of soil under a
// pale sky.
IndexedImage render_icon() {
    Canvas canvas(kIconSize, kIconSize, 0xCDE8F6);
    cairo_t* cr = canvas.cr();
    // Hard edges: at 32 x 32 in 16 colours, antialiasing only adds muddy in-between colours.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    // soil
    cairo_move_to(cr, 0, 24);
    cairo_curve_to(cr, 8, 20.5, 24, 20.5, 32, 24);
    cairo_line_to(cr, 32, 32);
    cairo_line_to(cr, 0, 32);
    cairo_close_path(cr);
    fill(cr, 0x7A4A26);
    for (Pt p :
         { Pt { 5, 27 }, Pt { 11, 29.5 }, Pt { 19, 26.5 }, Pt { 25, 29 }, Pt { 28, 25.5 }, Pt { 14, 25 } }) {
        cairo_arc(cr, p.x, p.y, 0.9, 0, 2 * M_PI);
        fill(cr, 0x4A2A12);
    }
    // stem
    cairo_move_to(cr, 16, 23);
    // The foot of the stem at y = 23 lies below the top of the mound, which is about 21.4 at x =
    // 16, so no sky shows between them.
    cairo_curve_to(cr, 16, 19, 15.5, 15, 16, 12);
    stroke(cr, 0x2E7A1E, 2.2);
    // seed leaves
    for (int side : { -1, 1 }) {
        cairo_save(cr);
        cairo_translate(cr, 16, 17);
        // Negative angles turn upwards, as y grows downwards. The two angles mirror each other:
        // the tips, 13 units out, land near (28, 12) and (4, 12).
        cairo_rotate(cr, side > 0 ? -0.4 : M_PI + 0.4);
        // Centre and radius are both 6.5, so the leaf starts exactly at the origin, on the stem.
        ellipse(cr, 6.5, 0, 6.5, 3.8);
        // The path survives the restore, so the outline is drawn with an unrotated pen.
        cairo_restore(cr);
        fill_outline(cr, 0x48B030, 0x1E5A14, 1.0);
    }
    // first true leaf
    cairo_save(cr);
    cairo_translate(cr, 16, 12);
    cairo_rotate(cr, -1.25);
    ellipse(cr, 4.5, 0, 5, 3);
    cairo_restore(cr);
    fill_outline(cr, 0x6ACC3C, 0x1E5A14, 1.0);
    // frame
    cairo_rectangle(cr, 0.5, 0.5, 31, 31);
    stroke(cr, 0x1E5A14, 1.0);
    return quantize(canvas.pixels(), kIconSize, kIconSize, 4, 16);
}

// A raised vegetable bed in the sun: tomatoes on a stake, cabbages and carrots, a watering can
// on the grass in front.
IndexedImage render_about() {
    // Painted from far to near, each layer hiding the loose ends of the one before, so the order
    // of the blocks matters.
    const int w = kAboutWidth, h = kAboutHeight;
    Canvas canvas(w, h, 0xFFFFFF);
    cairo_t* cr = canvas.cr();
    // One sequence serves the grass, the soil specks and the tomato leaves. Adding or removing a
    // draw changes everything random that follows it.
    Lcg rng { 77 };

    // sky
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, 130);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0x6C / 255.0, 0xB4 / 255.0, 0xE8 / 255.0);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0xD8 / 255.0, 0xEE / 255.0, 0xF8 / 255.0);
    // Reaches two rows below the start of the lawn at 130, so no gap is left between them.
    cairo_rectangle(cr, 0, 0, w, 132);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    // The context holds its own reference to a source pattern; this releases ours.
    cairo_pattern_destroy(sky);
    // sun
    for (int k = 0; k < 12; ++k) {
        // Steps of 30 degrees: k = 3 gives the ray straight down, from (40, 62) to (40, 72).
        const double a = k * M_PI / 6;
        cairo_move_to(cr, 40 + 24 * std::cos(a), 38 + 24 * std::sin(a));
        cairo_line_to(cr, 40 + 34 * std::cos(a), 38 + 34 * std::sin(a));
    }
    stroke(cr, 0xF8C828, 3.0);
    ellipse(cr, 40, 38, 19, 19);
    fill_shiny_outline(cr, 0xFAD030, 35, 32, 24, 1.5, 0.6, 0.1);
    // a cloud
    for (Pt p : { Pt { 136, 34 }, Pt { 150, 28 }, Pt { 166, 32 }, Pt { 178, 38 }, Pt { 150, 40 } }) {
        ellipse(cr, p.x, p.y, 14, 9);
        fill(cr, 0xFAFCFE);
    }
    // distant hills and the lawn
    cairo_move_to(cr, 0, 124);
    // The two waves keep the skyline between y = 110 and 126. The lawn, painted next, covers the
    // hills from 130 down.
    for (int x = 0; x <= w; x += 10)
        cairo_line_to(cr, x, 118 + 5 * std::sin(x * 0.11) + 3 * std::sin(x * 0.37));
    cairo_line_to(cr, w, 140);
    cairo_line_to(cr, 0, 140);
    cairo_close_path(cr);
    fill(cr, 0x3E7E34);
    cairo_pattern_t* lawn = cairo_pattern_create_linear(0, 130, 0, h);
    cairo_pattern_add_color_stop_rgb(lawn, 0, 0x7A / 255.0, 0xB8 / 255.0, 0x48 / 255.0);
    cairo_pattern_add_color_stop_rgb(lawn, 1, 0x4E / 255.0, 0x94 / 255.0, 0x30 / 255.0);
    cairo_rectangle(cr, 0, 130, w, h - 130);
    cairo_set_source(cr, lawn);
    cairo_fill(cr);
    cairo_pattern_destroy(lawn);
    for (int k = 0; k < 160; ++k) {
        // Blades are rooted below the planks, which end at 198. Tips can reach up to 194, but the
        // bed is painted later and covers them.
        const double x = rng.range(0, w), y = rng.range(200, h);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + rng.range(-1.5, 1.5), y - rng.range(3, 6));
        stroke(cr, rng.next() < 0.5 ? 0x3E7E28 : 0x8CC858, 0.8);
    }

    // the bed: soil top in perspective and a plank front
    polygon(cr, { { 18, 150 }, { 182, 150 }, { 194, 170 }, { 6, 170 } });
    fill(cr, 0x5A3A22);
    for (int k = 0; k < 140; ++k) {
        ellipse(cr, rng.range(12, 188), rng.range(152, 169), 1.0, 0.6);
        fill(cr, rng.next() < 0.5 ? 0x3A2414 : 0x7A5232);
    }
    for (int plank = 0; plank < 2; ++plank) {
        // The planks span 170 to 184 and 184 to 198.
        const double y = 170 + plank * 14;
        cairo_rectangle(cr, 6, y, 188, 14);
        fill_outline(cr, plank ? 0xA8743E : 0xB8844A, 0x6A4420, 1.0);
        for (int k = 0; k < 6; ++k) {
            cairo_move_to(cr, 10 + k * 31, y + 4 + (k % 2) * 4);
            cairo_curve_to(cr, 20 + k * 31, y + 3, 28 + k * 31, y + 9, 36 + k * 31, y + 6);
            stroke(cr, 0x8A5A2E, 0.6);
        }
    }
    cairo_move_to(cr, 6, 170);
    cairo_line_to(cr, 18, 150);
    cairo_move_to(cr, 194, 170);
    cairo_line_to(cr, 182, 150);
    stroke(cr, 0x6A4420, 2.0);
    for (double x : { 6.0, 194.0 }) {
        // Posts are centred on the plank ends, x = 6 and 194, and cover them.
        cairo_rectangle(cr, x - 3, 168, 6, 32);
        fill_outline(cr, 0x9A6434, 0x5A3818, 1.0);
    }

    // tomato plant on its stake
    cairo_move_to(cr, 46, 160);
    cairo_line_to(cr, 46, 70);
    stroke(cr, 0xA8804A, 3.0);
    cairo_move_to(cr, 44, 160);
    cairo_curve_to(cr, 40, 130, 50, 110, 44, 80);
    stroke(cr, 0x3A7A26, 2.5);
    for (int k = 0; k < 26; ++k) {
        const double y = rng.range(78, 150);
        // The spread depends on y, which is therefore drawn first: 8 either side at y = 78,
        // growing to 20 at y = 150, so the plant widens downwards.
        const double x = 45 + rng.range(-20, 20) * (0.4 + (y - 78) / 120);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, rng.range(-1.2, 1.2));
        ellipse(cr, 0, 0, 7, 3.6);
        cairo_restore(cr);
        fill_outline(cr, rng.next() < 0.5 ? 0x3E8A2C : 0x529E36, 0x24561A, 0.7);
    }
    for (Pt p :
         { Pt { 36, 104 }, Pt { 52, 112 }, Pt { 40, 126 }, Pt { 56, 132 }, Pt { 34, 142 }, Pt { 50, 92 } }) {
        ellipse(cr, p.x, p.y, 6, 5.6);
        fill_shiny_outline(cr, 0xD8301E, p.x - 2, p.y - 2, 7, 0.8, 0.55, 0.3);
        cairo_move_to(cr, p.x - 2.5, p.y - 5);
        cairo_line_to(cr, p.x + 2.5, p.y - 5);
        stroke(cr, 0x2E6A1E, 1.4);
    }

    // cabbages
    for (Pt c : { Pt { 90, 152 }, Pt { 118, 156 } }) {
        for (int k = 0; k < 7; ++k) {
            // Angles from pi to 2 pi fan the outer leaves over the upper half of a flat ellipse.
            // For the first cabbage their centres run from (78, 154) over (90, 149) to (102, 154).
            // The head, drawn afterwards, covers their inner parts.
            const double a = M_PI + k * M_PI / 6;
            cairo_save(cr);
            cairo_translate(cr, c.x + 12 * std::cos(a), c.y + 5 * std::sin(a) + 2);
            cairo_rotate(cr, a);
            ellipse(cr, 0, 0, 10, 5);
            cairo_restore(cr);
            fill_outline(cr, 0x7CB468, 0x3E7A3A, 0.8);
        }
        ellipse(cr, c.x, c.y - 3, 11, 9.5);
        fill_shiny_outline(cr, 0xA8D888, c.x - 3, c.y - 7, 13, 0.8, 0.45, 0.3);
        cairo_move_to(cr, c.x - 6, c.y - 9);
        cairo_curve_to(cr, c.x - 2, c.y - 3, c.x + 2, c.y - 3, c.x + 7, c.y - 8);
        stroke(cr, 0x6AA458, 0.8);
    }

    // carrots: feathery tops and orange shoulders
    for (int i = 0; i < 4; ++i) {
        const double x = 144 + i * 11, y = 160 - (i % 2) * 4;
        for (int k = 0; k < 5; ++k) {
            // Five fronds spread around straight up, 0.28 radians apart.
            const double a = -M_PI / 2 + (k - 2) * 0.28;
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + 22 * std::cos(a), y + 22 * std::sin(a));
            stroke(cr, 0x3E8A2A, 1.2);
            for (int j = 1; j < 5; ++j) {
                // Leaflet pairs sit 4.5, 9, 13.5 and 18 units along the 22-unit frond.
                const double px = x + j * 4.5 * std::cos(a), py = y + j * 4.5 * std::sin(a);
                cairo_move_to(cr, px, py);
                cairo_line_to(cr, px - 3, py - 2);
                cairo_move_to(cr, px, py);
                cairo_line_to(cr, px + 3, py - 2);
                stroke(cr, 0x5AAA3A, 0.8);
            }
        }
        // Drawn last to cover the point where the fronds meet.
        ellipse(cr, x, y + 2, 4, 3);
        fill_outline(cr, 0xEE8A22, 0xA85A12, 0.7);
    }

    // watering can: a drum with a long spout and its rose, a handle over the top and one behind
    const double cx = 118, cy = 216;
    cairo_move_to(cr, cx + 20, cy + 8);
    cairo_line_to(cr, cx + 50, cy - 22);
    // The wide dark stroke goes first; the 3-wide light one over it leaves a dark edge of 1 on
    // each side.
    stroke(cr, 0x2E5A68, 5.0);
    cairo_move_to(cr, cx + 20, cy + 8);
    cairo_line_to(cr, cx + 50, cy - 22);
    stroke(cr, 0x6A9AAA, 3.0);
    cairo_save(cr);
    cairo_translate(cr, cx + 52, cy - 24);
    // The spout rises 30 over a run of 30, so the rose is turned by 45 degrees to face along it.
    cairo_rotate(cr, -M_PI / 4);
    polygon(cr, { { -3, -2.5 }, { 5, -6.5 }, { 5, 6.5 }, { -3, 2.5 } });
    cairo_restore(cr);
    fill_outline(cr, 0x5A8A9A, 0x1E3A44, 0.8);
    // cairo_arc joins a line from any current point to the start of the arc; clearing the path
    // prevents that.
    cairo_new_path(cr);
    cairo_arc(cr, cx - 2, cy - 16, 15, M_PI * 1.0, M_PI * 2.0);
    stroke(cr, 0x2E5A68, 3.4);
    cairo_new_path(cr);
    cairo_arc(cr, cx - 22, cy - 2, 9, M_PI * 0.5, M_PI * 1.5);
    stroke(cr, 0x2E5A68, 3.2);
    // The drum comes after the spout and both handles, so that it hides their inner ends.
    polygon(cr, { { cx - 22, cy - 14 }, { cx + 22, cy - 14 }, { cx + 24, cy + 14 }, { cx - 24, cy + 14 } });
    cairo_pattern_t* metal = cairo_pattern_create_linear(cx - 24, 0, cx + 24, 0);
    cairo_pattern_add_color_stop_rgb(metal, 0, 0x3A / 255.0, 0x6A / 255.0, 0x7A / 255.0);
    // The bright stop falls at cx - 24 + 0.35 * 48 = cx - 7.2, left of centre, as the highlights
    // on the tomatoes and cabbages do.
    cairo_pattern_add_color_stop_rgb(metal, 0.35, 0x9A / 255.0, 0xCA / 255.0, 0xD6 / 255.0);
    cairo_pattern_add_color_stop_rgb(metal, 1, 0x2E / 255.0, 0x5A / 255.0, 0x68 / 255.0);
    cairo_set_source(cr, metal);
    // Keeps the path, which the outline below strokes.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(metal);
    stroke(cr, 0x1E3A44, 1.0);
    // The half-width of 22 matches the top edge of the drum, so the ellipse turns that straight
    // edge into an opening.
    ellipse(cr, cx, cy - 14, 22, 3.5);
    fill_outline(cr, 0x2A4A56, 0x1E3A44, 1.0);
    for (double y : { cy - 6, cy + 6 }) {
        cairo_move_to(cr, cx - 22.5, y);
        cairo_line_to(cr, cx + 23.5, y);
        stroke(cr, 0x2E5A68, 0.8);
    }
    // drops from the rose
    for (Pt p : { Pt { cx + 62, cy - 24 }, Pt { cx + 60, cy - 16 }, Pt { cx + 66, cy - 14 },
                  Pt { cx + 64, cy - 6 } }) {
        ellipse(cr, p.x, p.y, 1.2, 1.8);
        fill(cr, 0x3A8ACA);
    }
    // Gradients and soft edges can give more than 256 colours, in which case quantize merges the
    // closest shades.
    return quantize(canvas.pixels(), w, h, 8, 256);
}

} // namespace artwork
