// The pest pictures. Each is drawn from the pest's real shape and field marks, in its own
// coordinates (the picture's pixels), on the same plain light background.
#include "canvas.h"
#include "pictures.h"
#include "quantize.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace artwork {

namespace {

// The paper colour of the 8-bit pictures. It is more than decoration: ink_bounds takes a pixel of
// this colour for empty paper, and the holes in the flea beetle's leaf are painted with it so that
// they look cut through. A pest part drawn in exactly this colour would not count when the pest is
// measured.
constexpr std::uint32_t kBackground = 0xFAF8F0;
constexpr std::uint32_t kInk = 0x1A1612; // the near-black of legs, spots and stripes

using Points = std::vector<Pt>;

// Builds one open polyline from the points and strokes it at the given width. It starts with a
// move and does not clear the path first, so a path left unpainted by the caller would be stroked
// along with it. An empty list adds nothing to the path.
void limb_v(cairo_t* cr, const Points& pts, std::uint32_t rgb, double width) {
    for (size_t i = 0; i < pts.size(); ++i) {
        if (i == 0)
            cairo_move_to(cr, pts[i].x, pts[i].y);
        else
            cairo_line_to(cr, pts[i].x, pts[i].y);
    }
    // One stroke for the whole polyline makes cairo join the segments at the bends. Stroking them
    // one by one would give each segment its own ends, and thick legs would show notches at the
    // knees.
    stroke(cr, rgb, width);
}

// A limb and its mirror image across the horizontal line y = axis (for a body lying along x).
void pair_y(cairo_t* cr, double axis, const Points& pts, std::uint32_t rgb, double width) {
    limb_v(cr, pts, rgb, width);
    Points m;
    // Reflection keeps x and sends y to 2 * axis - y. With the axis at 38.5, a foot at y = 9 gets
    // its twin at 68, and a point on the axis stays where it is, so a pair that starts on the axis
    // meets there.
    for (const Pt& p : pts)
        m.push_back({ p.x, 2 * axis - p.y });
    limb_v(cr, m, rgb, width);
}

// A limb and its mirror image across the vertical line x = axis (for a body lying along y).
void pair_x(cairo_t* cr, double axis, const Points& pts, std::uint32_t rgb, double width) {
    limb_v(cr, pts, rgb, width);
    Points m;
    // The same reflection with the coordinates exchanged: with the axis at 28.5, x = 25 goes to 32
    // and y is unchanged.
    for (const Pt& p : pts)
        m.push_back({ 2 * axis - p.x, p.y });
    limb_v(cr, m, rgb, width);
}

// Lays down a closed smooth outline and paints nothing. Cairo's fill, stroke and clip use up the
// current path unless their _preserve forms are called, which is why the drawings below call this
// again with the same points for each further use of an outline.
void smooth_closed(cairo_t* cr, const Points& pts) { smooth_path(cr, pts, true); }

// Half of an ellipse centred on (cx, cy): side -1 the half above the centre line, +1 below.
void half_arc(cairo_t* cr, double cx, double cy, double rx, double ry, int side) {
    const int steps = 48;
    // The end value is included so that the arc reaches both ends of the centre line: k = 0 is the
    // left end, k = 24 the top or bottom, k = 48 the right end. The path is left open, so stroking
    // it draws no line along the diameter. Since y grows downwards, side -1 is the upper half.
    for (int k = 0; k <= steps; ++k) {
        const double a = M_PI * k / steps;
        const double x = cx - rx * std::cos(a);
        const double y = cy + side * ry * std::sin(a);
        if (k == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
}

// Half-height of an ellipse of half-axes rx, ry centred on cx at x.
double ellipse_half_height(double cx, double rx, double ry, double x) {
    const double u = (x - cx) / rx;
    // Outside the ellipse, or right at its tip, the answer is 0, which also keeps the square root
    // away from a negative number. For a centre of 57 and half-axes 25 and 21.5, x = 72 gives u =
    // 0.6, a root of 0.8 and a half-height of 17.2.
    return u * u >= 1 ? 0 : ry * std::sqrt(1 - u * u);
}

// A small deterministic generator for speckles and textures.
struct Lcg {
    // The seed, then the running state. The drawings start a generator of their own from a fixed
    // seed, so what one picture draws does not depend on which pictures were drawn before it.
    // Adding or removing a draw shifts the numbers that follow it in the same generator.
    std::uint32_t state;
    double next() {
        // The arithmetic is unsigned, so overflow wraps modulo 2^32 by the rules of the language,
        // and the generator relies on that wrap. A signed type here would make the overflow
        // undefined.
        state = state * 1664525u + 1013904223u;
        // The low eight bits, the least random ones in a generator of this kind, are dropped. The
        // remaining 24 bits divided by 2^24 give a value from 0 up to but not including 1.
        return static_cast<double>(state >> 8) / 16777216.0;
    }
    // Stretches one draw over the interval from a up to b. Each call advances the state once.
    double range(double a, double b) { return a + (b - a) * next(); }
};

// Fills a disc. The path is cleared first because cairo_arc would otherwise draw a line from the
// current point to the start of the circle. For the same reason this cannot be called halfway
// through building another path: that path would be lost.
void dot(cairo_t* cr, double x, double y, double r, std::uint32_t rgb, double alpha = 1.0) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    set_colour(cr, rgb, alpha);
    cairo_fill(cr);
}

// A disc with a small, slightly see-through white glint up and to the left of its centre. The
// glint scales with the eye: for r = 2.8 it has a radius of 0.98 and sits 0.98 left and 0.98 up,
// so it stays within the disc.
void eye(cairo_t* cr, double x, double y, double r, std::uint32_t rgb) {
    dot(cr, x, y, r, rgb);
    dot(cr, x - r * 0.35, y - r * 0.35, r * 0.35, 0xFFFFFF, 0.8);
}

// How render_pest fits a pest into the part of the picture the picture field shows. A drawing
// with a scene around its pest (a stalk, a leaf) draws the scene only when scene() says so and then
// calls begin_pest(): the scene keeps the whole picture, only the pest is moved and scaled. Any
// other drawing is fitted whole.
struct PestFit {
    bool measuring = false; // the pest alone, without its scene
    bool has_scene = false; // the drawing calls begin_pest
    // A point p of the drawing lands at dx + scale * p across and dy + scale * p down. The
    // defaults leave the drawing where it is, which is what the measuring pass in fit_of needs.
    double scale = 1, dx = 0, dy = 0;
};
// Shared between draw_pest, which sets it before each drawing, and scene() and begin_pest(), which
// the drawings call; the drawings themselves receive nothing but the cairo context. has_scene also
// travels back through it, to fit_of. As there is one copy for the whole program, two pests cannot
// be drawn at the same time on different threads.
PestFit g_fit;

// False while the pest is being measured. If a stalk or leaf were drawn then, ink_bounds would
// take it for part of the pest and the fit would be worked out from the scene's size.
bool scene() { return !g_fit.measuring; }

// Has to be called in the measuring pass too, outside the scene() block, since that pass is how
// fit_of learns that the drawing has a scene. In that pass the fit is the identity, so the
// transform changes nothing. Whatever is drawn after the call moves with the pest; there is no
// save here, so the transform stays until the drawing ends.
void begin_pest(cairo_t* cr) {
    g_fit.has_scene = true;
    // Translate before scale: dx and dy are then measured in pixels of the picture and are not
    // multiplied by the scale. Exchanging the two calls would break the arithmetic in fit_of.
    cairo_translate(cr, g_fit.dx, g_fit.dy);
    cairo_scale(cr, g_fit.scale, g_fit.scale);
}

// ---------------------------------------------------------------------------------------------
// Beetles

// Colorado potato beetle: a yellow dome with ten black stripes, an orange spotted shield.
void draw_copotbet(cairo_t* cr) {
    // The line the beetle is mirrored about, half of the picture's height of 77. The pairs,
    // ellipses and stripes all refer to it, so the two sides agree.
    const double ay = 38.5;
    const std::uint32_t leg = 0xB0682A;
    // Legs come before the body. They start on the axis, deep under the dome, and the shell
    // painted later hides their inner ends, so no care is needed about where a leg meets the body.
    pair_y(cr, ay, { { 32, ay }, { 27, 22 }, { 19, 12 }, { 14, 9 } }, leg, 2.4);
    pair_y(cr, ay, { { 48, ay }, { 46, 16 }, { 41, 7 }, { 37, 4 } }, leg, 2.4);
    pair_y(cr, ay, { { 64, ay }, { 70, 15 }, { 80, 7 }, { 85, 5 } }, leg, 2.4);
    pair_y(cr, ay, { { 17, 34 }, { 11, 28 }, { 6, 21 }, { 4, 16 } }, 0x3A2A1A, 1.5);

    ellipse(cr, 63, ay, 36, 28);
    fill_shiny_outline(cr, 0xF0D060, 55, 26, 46, 1.0, 0.55, 0.3);
    cairo_save(cr);
    // The clip is half a pixel smaller all round than the dome just painted, so that the stripes
    // stop short of its edge and leave the outline showing. The save and restore around it matter
    // because cairo can only shrink a clip, not widen it again.
    ellipse(cr, 63, ay, 35.5, 27.5);
    cairo_clip(cr);
    for (int side : { -1, 1 }) {
        for (int i = 0; i < 5; ++i) {
            // The stripes are nested half ellipses that share their end points at x = 35 and x =
            // 99 and differ in height. f runs 0.15, 0.34, 0.53, 0.72, 0.91, which gives heights of
            // 4.2, 9.5, 14.8, 20.2 and 25.5. Five on each side make the ten.
            const double f = 0.15 + 0.19 * i;
            half_arc(cr, 67, ay, 32, 28 * f, side);
            stroke(cr, kInk, 2.6);
        }
    }
    cairo_restore(cr);
    cairo_move_to(cr, 40, ay);
    cairo_line_to(cr, 99, ay);
    stroke(cr, 0x5A4A20, 1.0);

    ellipse(cr, 34, ay, 11.5, 16.5);
    fill_shiny_outline(cr, 0xE9A43C, 31, 31, 18, 0.9);
    // The spots are placed by hand in mirrored pairs: the two y values of a pair add up to 77,
    // twice the axis, as in 29 and 48 or 26 and 51. The one at 38.5 lies on the axis. Moving one
    // spot of a pair means moving the other.
    for (Pt p : Points { { 29, 29 },
                         { 36, 26 },
                         { 29, 48 },
                         { 36, 51 },
                         { 40, 33 },
                         { 40, 44 },
                         { 26, 38.5 },
                         { 33, 33 },
                         { 33, 44 } })
        dot(cr, p.x, p.y, 1.6, kInk);
    cairo_move_to(cr, 35, 35);
    cairo_line_to(cr, 42, ay);
    cairo_line_to(cr, 35, 42);
    stroke(cr, kInk, 2.0);

    // The head is painted after the shield and overlaps it: it reaches back to x = 27, while the
    // shield begins at 22.5. Painted earlier, its rear part would vanish under the shield.
    ellipse(cr, 20.5, ay, 6.5, 8.5);
    fill_shiny_outline(cr, 0xE0942E, 18, 35, 9, 0.8);
    dot(cr, 22, ay, 2.4, kInk);
    dot(cr, 17.5, 32.5, 1.8, kInk);
    dot(cr, 17.5, 44.5, 1.8, kInk);
}

// Japanese beetle: metallic green head and shield, copper wing covers, white hair tufts.
void draw_japbet(cairo_t* cr) {
    const double ay = 35;
    const std::uint32_t leg = 0x24402A;
    pair_y(cr, ay, { { 30, ay }, { 25, 20 }, { 15, 10 }, { 10, 6 } }, leg, 2.6);
    pair_y(cr, ay, { { 42, ay }, { 43, 13 }, { 37, 4 } }, leg, 2.6);
    pair_y(cr, ay, { { 54, ay }, { 63, 12 }, { 77, 5 }, { 84, 3 } }, leg, 2.6);
    // spines on the legs
    for (Pt p : Points { { 20, 15 }, { 43, 18 }, { 40, 8 }, { 68, 9 }, { 74, 6.5 } }) {
        for (int side : { -1, 1 }) {
            // The points are given for the upper legs; the lower ones are found by reflection, as
            // in pair_y. It is done by hand here because the direction of the spine has to turn
            // over as well.
            const double y = side < 0 ? p.y : 2 * ay - p.y;
            cairo_move_to(cr, p.x, y);
            // Both spines lean back and towards the body. For the point at y = 15 the upper one
            // runs from 15 to 17.2, and its mirror image from 55 to 52.8.
            cairo_line_to(cr, p.x + 1.5, y + side * -2.2);
            stroke(cr, leg, 1.0);
        }
    }
    pair_y(cr, ay, { { 13, 32 }, { 7, 28 }, { 5, 25 } }, 0x2A2A22, 1.4);
    for (int side : { -1, 1 }) {
        const double y = ay + side * 11;
        ellipse(cr, 4, y, 2.2, 3.2);
        fill(cr, 0x3A3A2E);
    }

    // A darker ellipse under the wing covers. It ends at x = 87 and the covers at x = 82, so it
    // shows as a dark tail tip behind them; elsewhere the taller covers hide most of it.
    ellipse(cr, 59, ay, 28, 19.5);
    fill(cr, 0x34402A);
    ellipse(cr, 57, ay, 25, 21.5);
    fill_shiny_outline(cr, 0xB8622C, 50, 25, 36, 0.9, 0.55, 0.35);
    cairo_save(cr);
    ellipse(cr, 57, ay, 24.5, 21);
    cairo_clip(cr);
    for (int side : { -1, 1 })
        for (double f : { 0.3, 0.55, 0.8 }) {
            // Three faint grooves on each wing cover, by the same nested half ellipses as a
            // striped beetle's: heights of 6.3, 11.6 and 16.8, cut off by the clip near the rim.
            half_arc(cr, 60, ay, 22, 21 * f, side);
            stroke(cr, 0x8A4418, 0.8);
        }
    cairo_restore(cr);
    cairo_move_to(cr, 38, ay);
    cairo_line_to(cr, 82, ay);
    stroke(cr, 0x5A2A10, 1.0);
    // white tufts along the sides and at the tail
    for (double x : { 44.0, 51.0, 58.0, 65.0, 72.0 })
        for (int side : { -1, 1 }) {
            // The tufts follow the rim: the half-height of the covers at x, plus half a pixel, is
            // their distance from the axis. At x = 72 that is 17.7, so they sit at y = 17.3 and y
            // = 52.7. The centre and half-axes repeat those of the copper ellipse and must change
            // with it. They are drawn after the clip is lifted, as they stick out over the edge.
            const double hh = ellipse_half_height(57, 25, 21.5, x);
            ellipse(cr, x, ay + side * (hh + 0.5), 2.7, 2.1);
            fill_outline(cr, 0xFFFFFF, 0x9A9A90, 0.6);
        }
    ellipse(cr, 84.5, ay - 3.5, 2.8, 2.2);
    fill_outline(cr, 0xFFFFFF, 0x9A9A90, 0.6);
    ellipse(cr, 84.5, ay + 3.5, 2.8, 2.2);
    fill_outline(cr, 0xFFFFFF, 0x9A9A90, 0.6);

    // A small green triangle pointing back over the start of the seam. The shield, painted next,
    // covers its front edge, so the two read as one piece.
    polygon(cr, { { 37, 31 }, { 37, 39 }, { 44, ay } });
    fill(cr, 0x2E8A3E);
    ellipse(cr, 30, ay, 9.5, 14);
    fill_shiny_outline(cr, 0x2E8A3A, 27, 28, 15, 0.9, 0.65, 0.4);
    ellipse(cr, 18, ay, 6.5, 7.5);
    fill_shiny_outline(cr, 0x2E8A3A, 16, 32, 8, 0.8, 0.6, 0.4);
    eye(cr, 15.5, 29.5, 1.6, 0x202020);
    eye(cr, 15.5, 40.5, 1.6, 0x202020);
}

// Mexican bean beetle: a copper dome with sixteen black spots, eight on each wing cover in rows
// of three, three and two.
void draw_mexbb3(cairo_t* cr) {
    const double ay = 35;
    const std::uint32_t leg = 0xB88A40;
    // The legs begin on the axis and the dome is painted over them. What remains visible is the
    // part that extends beyond the dome's edge, so a larger ry shortens the legs on show.
    pair_y(cr, ay, { { 32, ay }, { 26, 10 }, { 21, 5 } }, leg, 2.0);
    pair_y(cr, ay, { { 54, ay }, { 54, 5 }, { 51, 2 } }, leg, 2.0);
    pair_y(cr, ay, { { 72, ay }, { 79, 7 }, { 83, 3 } }, leg, 2.0);
    pair_y(cr, ay, { { 14, 31 }, { 9, 27 }, { 7, 24 } }, 0x8A6A3A, 1.3);

    const double cx = 62, rx = 40, ry = 29;
    ellipse(cr, cx, ay, rx, ry);
    fill_shiny_outline(cr, 0xD98328, 52, 21, 52, 1.0, 0.55, 0.35);
    cairo_move_to(cr, 28, ay);
    cairo_line_to(cr, 102, ay);
    stroke(cr, 0x7A4416, 1.0);
    // One row of spots across a wing cover: x is its place along the body, f holds the distances
    // from the seam as fractions of the dome's half-height at x, and count says how many entries
    // of f are used.
    struct Row {
        double x;
        std::array<double, 3> f;
        int count;
    };
    // Three, three and two spots on a side give eight, sixteen in the pair. The closing 0 of the
    // last row is filler for the fixed-size array; the loop stops at count and does not read it.
    const Row rows[] = { { 38, { 0.24, 0.56, 0.86 }, 3 },
                         { 60, { 0.22, 0.54, 0.84 }, 3 },
                         { 84, { 0.32, 0.72, 0 }, 2 } };
    for (int side : { -1, 1 })
        for (const Row& row : rows)
            for (int i = 0; i < row.count; ++i) {
                // Using fractions of the local half-height makes the rows bend with the outline
                // and keeps the spot centres inside it. For x = 38 the half-height is 23.2, so f =
                // 0.86 puts a spot 19.95 from the seam. The squash there is 1 - 0.45 * 0.74 =
                // 0.67, and the spot's own half-height falls from 3.9 to 2.6.
                const double hh = ellipse_half_height(cx, rx, ry, row.x);
                const double y = ay + side * hh * row.f[static_cast<size_t>(i)];
                // Spots near the rim are foreshortened by the dome.
                const double squash =
                    1.0 - 0.45 * row.f[static_cast<size_t>(i)] * row.f[static_cast<size_t>(i)];
                ellipse(cr, row.x, y, 4.2, 3.9 * squash);
                fill(cr, kInk);
            }
    ellipse(cr, 25, ay, 9.5, 16);
    fill_shiny_outline(cr, 0xE0A04C, 22, 29, 16, 0.9);
    ellipse(cr, 15.5, ay, 5, 6.5);
    fill_shiny_outline(cr, 0xCC8A3C, 14, 32, 7, 0.8);
    dot(cr, 14, 30.5, 1.4, kInk);
    dot(cr, 14, 39.5, 1.4, kInk);
}

// Bean leaf beetle: reddish tan with a black rim, a black triangle behind the shield and four
// black spots.
void draw_beanleaf(cairo_t* cr) {
    const double ay = 34.5;
    const std::uint32_t leg = 0x4A3422;
    pair_y(cr, ay, { { 30, ay }, { 26, 18 }, { 18, 10 }, { 14, 8 } }, leg, 1.9);
    pair_y(cr, ay, { { 44, ay }, { 44, 12 }, { 40, 5 } }, leg, 1.9);
    pair_y(cr, ay, { { 58, ay }, { 66, 12 }, { 76, 6 }, { 80, 5 } }, leg, 1.9);
    pair_y(cr, ay, { { 16, 31 }, { 11, 23 }, { 8, 13 }, { 10, 3 } }, 0x2A2016, 1.4);

    const double cx = 58, rx = 33, ry = 20;
    ellipse(cr, cx, ay, rx, ry);
    fill_shiny(cr, 0xD88444, 52, 26, 38, 0.5, 0.3);
    cairo_save(cr);
    ellipse(cr, cx, ay, rx, ry);
    // The clip keeps the path, and the stroke that follows runs along that same path. Half of its
    // 3.6 pixels falls outside the clip and is lost, so the rim is 1.8 pixels wide, lies wholly
    // inside the ellipse and does not make the beetle larger.
    cairo_clip_preserve(cr);
    stroke(cr, kInk, 3.6); // the black outer margin
    cairo_restore(cr);
    cairo_move_to(cr, 30, ay);
    cairo_line_to(cr, 90, ay);
    stroke(cr, kInk, 1.2);
    // Painted after the rim and the seam so that it covers their front ends; the shield is painted
    // later over its straight edge at x = 29.
    polygon(cr, { { 29, 29 }, { 29, 40 }, { 42, ay } });
    fill(cr, kInk);
    for (double x : { 50.0, 66.0 })
        for (int side : { -1, 1 }) {
            // The four spots are two places along the body times two sides, 8.5 pixels from the
            // seam. They use plain ellipses of one size, as they lie well away from the rim.
            ellipse(cr, x, ay + side * 8.5, 4.2, 3.0);
            fill(cr, kInk);
        }
    ellipse(cr, 26.5, ay, 6, 11);
    fill_shiny_outline(cr, 0xD88444, 24, 30, 12, 0.8, 0.45, 0.3);
    ellipse(cr, 18.5, ay, 4.5, 5.5);
    fill_shiny_outline(cr, 0x2A2016, 17, 32, 6, 0.7);
}

// Striped blister beetle: long, soft and parallel-sided, an orange-red head on a narrow neck,
// orange-yellow wing covers with black stripes along their length.
void draw_blister(cairo_t* cr) {
    const double ay = 35;
    pair_y(cr, ay, { { 29, ay }, { 25, 18 }, { 15, 8 }, { 9, 6 } }, kInk, 2.0);
    pair_y(cr, ay, { { 44, ay }, { 44, 13 }, { 40, 3 } }, kInk, 2.0);
    pair_y(cr, ay, { { 60, ay }, { 70, 13 }, { 83, 5 }, { 90, 4 } }, kInk, 2.0);
    pair_y(cr, ay, { { 9, 31 }, { 4, 23 }, { 2, 12 } }, kInk, 1.4);

    // One outline serves three purposes below: the fill, the clip for the stripes and the final
    // edge. Its points mirror each other about y = 35, with the tail point on the axis, so a
    // change on one side needs its twin on the other.
    const Points covers { { 32, 24.5 }, { 50, 23 },   { 74, 23.5 }, { 86, 27 },  { 91, ay },
                          { 86, 43 },   { 74, 46.5 }, { 50, 47 },   { 32, 45.5 } };
    smooth_closed(cr, covers);
    fill_shiny(cr, 0xEAAA3A, 50, 28, 44, 0.45, 0.25);
    cairo_save(cr);
    smooth_closed(cr, covers);
    cairo_clip(cr);
    for (int side : { -1, 1 })
        for (double off : { 3.6, 9.2 }) {
            // the stripes run parallel and draw together at the rounded tip
            cairo_move_to(cr, 30, ay + side * off);
            // The offset from the seam shrinks along the curve to 0.35 of itself: the outer stripe
            // goes from 9.2 to about 3.2 and the inner from 3.6 to about 1.3. The stripes start at
            // x = 30, ahead of the covers, and the clip trims them to the front edge.
            cairo_curve_to(cr, 60, ay + side * off * 1.02, 78, ay + side * off * 0.95, 90,
                           ay + side * off * 0.35);
            stroke(cr, kInk, 2.8);
        }
    cairo_move_to(cr, 30, ay);
    cairo_line_to(cr, 92, ay);
    stroke(cr, 0xB0781E, 0.8);
    cairo_restore(cr);
    // The edge is stroked after the restore, so that its full width shows and it runs over the cut
    // ends of the stripes. Inside the clip its outer half would be missing.
    smooth_closed(cr, covers);
    stroke(cr, 0x5A3A10, 0.9);

    ellipse(cr, 26.5, ay, 6, 7);
    fill_shiny_outline(cr, 0xE09A3A, 24.5, 32, 8, 0.8, 0.4);
    // Two separate lines gathered in one path and painted by a single stroke, the dark bars on the
    // shield at equal distances from the axis.
    cairo_move_to(cr, 21.5, ay - 2.8);
    cairo_line_to(cr, 31.5, ay - 2.8);
    cairo_move_to(cr, 21.5, ay + 2.8);
    cairo_line_to(cr, 31.5, ay + 2.8);
    stroke(cr, kInk, 1.5);
    ellipse(cr, 19.5, ay, 2.5, 3.5);
    fill(cr, 0x3A2A1A);
    ellipse(cr, 12.5, ay, 7.5, 8.5);
    fill_shiny_outline(cr, 0xD4502A, 10, 31, 9, 0.8);
    dot(cr, 14, ay - 3.5, 1.4, kInk);
    dot(cr, 14, ay + 3.5, 1.4, kInk);
    dot(cr, 8.5, 29, 1.7, kInk);
    dot(cr, 8.5, 41, 1.7, kInk);
}

// Asparagus beetle, one bit: blue-black wing covers with six cream squares and a red rim, a red
// shield. Red is a checker of black and white.
void draw_asparagb(cairo_t* cr) {
    // With antialiasing off a pixel is either painted or left alone, so the drawing holds no greys
    // that would have to be forced to black or white when render_pest maps it to its two-colour
    // palette.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    const double ax = 28.5;
    pair_x(cr, ax, { { 25, 22 }, { 17, 18 }, { 11, 12 } }, 0x000000, 1.6);
    pair_x(cr, ax, { { 25, 30 }, { 15, 32 }, { 8, 30 } }, 0x000000, 1.6);
    pair_x(cr, ax, { { 25, 38 }, { 17, 44 }, { 12, 51 } }, 0x000000, 1.6);
    pair_x(cr, ax, { { 27, 7 }, { 23, 3 }, { 19, 0 } }, 0x000000, 1.3);

    // A tile of two by two pixels that, repeated, gives the checker. It is painted through a
    // context of its own, so the drawing's state is not touched.
    cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 2, 2);
    {
        cairo_t* t = cairo_create(tile);
        set_colour(t, 0xFFFFFF);
        cairo_paint(t);
        set_colour(t, 0x000000);
        // Black goes to the upper left and lower right pixel, on a tile already painted white. The
        // diagonal is what makes the repeated tile a checker; two pixels in a row would give
        // stripes.
        cairo_rectangle(t, 0, 0, 1, 1);
        cairo_rectangle(t, 1, 1, 1, 1);
        cairo_fill(t);
        // The tile's context is finished with once the tile is painted, and is released here. The
        // surface lives on until the pattern and this function give up their references at the
        // end.
        cairo_destroy(t);
    }
    cairo_pattern_t* checker = cairo_pattern_create_for_surface(tile);
    // Without repeating, the pattern would be empty outside its first two pixels. The nearest
    // filter set next takes a tile pixel as it is, where a smoothing filter could blend black and
    // white into grey.
    cairo_pattern_set_extend(checker, CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(checker, CAIRO_FILTER_NEAREST);

    // wing covers: blue-black with six cream spots that leave a dark cross between them, and a
    // thin red rim (checker)
    const Points covers { { ax - 9.5, 18 },  { ax + 9.5, 18 },  { ax + 11, 30 },
                          { ax + 10.5, 42 }, { ax + 6, 50 },    { ax, 52 },
                          { ax - 6, 50 },    { ax - 10.5, 42 }, { ax - 11, 30 } };
    // The outline is used three times, and the order counts: a black fill, then a checkered stroke
    // that straddles the edge by 1.6 pixels on either side, then a thin black line along the
    // middle of that stroke to hold the shape together.
    smooth_closed(cr, covers);
    fill(cr, 0x000000);
    smooth_closed(cr, covers);
    cairo_set_source(cr, checker);
    cairo_set_line_width(cr, 3.2);
    cairo_stroke(cr);
    smooth_closed(cr, covers);
    stroke(cr, 0x000000, 1.0);
    // three pale spots a side, square and as large as the covers allow, each kept apart from the
    // rim and from its neighbours by solid black, so that one bit still shows the pattern
    for (double y : { 20.0, 29.0, 38.0 })
        for (int side : { -1, 1 }) {
            // Given ax = 28.5 the squares span 21 to 27 on the left and 30 to 36 on the right,
            // whole pixels with three black ones between. Down the body the step of 9 leaves three
            // black rows between squares of 6. Fractional edges would make the sizes uneven
            // without antialiasing.
            const double x = side < 0 ? ax - 7.5 : ax + 1.5;
            cairo_rectangle(cr, x, y, 6, 6);
            fill(cr, 0xFFFFFF);
        }
    cairo_move_to(cr, ax, 18);
    cairo_line_to(cr, ax, 52);
    stroke(cr, 0x000000, 1.0);
    // shield and head
    ellipse(cr, ax, 13, 5, 4.5);
    cairo_set_source(cr, checker);
    // The path is kept after the checkered fill so that the black outline follows the same
    // ellipse.
    cairo_fill_preserve(cr);
    stroke(cr, 0x000000, 1.0);
    ellipse(cr, ax, 7, 3.5, 3);
    fill(cr, 0x000000);
    // The pattern holds a reference of its own to the tile, so both have to be released, and the
    // context may go on holding the pattern as long as it is its source.
    cairo_pattern_destroy(checker);
    cairo_surface_destroy(tile);
}

// Cucumber beetles: the striped one (yellow, three black stripes) above the spotted one
// (yellow-green, twelve spots); both have black heads.
void draw_cucumber_beetle(cairo_t* cr, double ay, bool striped) {
    // Here the heights are offsets from ay, because the same code draws both beetles. The feelers
    // are the tallest part, reaching 28 pixels each way: the upper beetle at 33 takes up 5 to 61
    // and the lower one at 92 takes up 64 to 120, so they do not touch.
    pair_y(cr, ay, { { 30, ay }, { 26, ay - 15 }, { 19, ay - 22 } }, kInk, 1.9);
    pair_y(cr, ay, { { 42, ay }, { 44, ay - 18 }, { 40, ay - 26 } }, kInk, 1.9);
    pair_y(cr, ay, { { 55, ay }, { 63, ay - 17 }, { 72, ay - 24 } }, kInk, 1.9);
    pair_y(cr, ay, { { 14, ay - 3 }, { 9, ay - 12 }, { 7, ay - 21 }, { 9, ay - 28 } }, kInk, 1.3);

    const double cx = 58, rx = 34, ry = 17.5;
    const std::uint32_t base = striped ? 0xF2D03A : 0xC6D43C;
    ellipse(cr, cx, ay, rx, ry);
    fill_shiny_outline(cr, base, 52, ay - 8, 36, 0.9, 0.5, 0.3);
    cairo_save(cr);
    ellipse(cr, cx, ay, rx - 0.5, ry - 0.5);
    cairo_clip(cr);
    // The striped form has one straight stripe along the seam, 5.5 wide, and a curved one on each
    // side at 0.6 of the half-height, 10.5 pixels out. The other form gets a thin seam and spots.
    // The clip, half a pixel inside the edge, trims both.
    if (striped) {
        cairo_move_to(cr, 22, ay);
        cairo_line_to(cr, 94, ay);
        stroke(cr, kInk, 5.5);
        for (int side : { -1, 1 }) {
            half_arc(cr, cx + 2, ay, rx - 4, ry * 0.6, side);
            stroke(cr, kInk, 4.2);
        }
    } else {
        cairo_move_to(cr, 22, ay);
        cairo_line_to(cr, 94, ay);
        stroke(cr, 0x6A6A20, 1.0);
        for (int side : { -1, 1 })
            for (double x : { 38.0, 58.0, 78.0 })
                for (double f : { 0.32, 0.74 }) {
                    // Two sides, three places and two distances give the twelve spots. At x = 58
                    // the half-height is 17.5, which puts them 5.6 and about 13 pixels from the
                    // seam. The factor 1 - 0.35 * f * f flattens the outer ones, from 3.0 to about
                    // 2.4, as the wing curves away.
                    const double hh = ellipse_half_height(cx, rx, ry, x);
                    ellipse(cr, x, ay + side * hh * f, 3.6, 3.0 * (1 - 0.35 * f * f));
                    fill(cr, kInk);
                }
    }
    cairo_restore(cr);
    ellipse(cr, 25.5, ay, 7, 10);
    fill_shiny_outline(cr, striped ? 0xE8B03A : 0xC8CC3E, 23, ay - 4, 10, 0.8);
    ellipse(cr, 16.5, ay, 5, 6);
    fill_shiny_outline(cr, 0x202020, 15, ay - 2, 6, 0.6, 0.4);
}

void draw_cucumbet(cairo_t* cr) {
    // The order has no effect here, since the two beetles do not overlap. The spacing depends on
    // the 28-pixel reach of the feelers and on the picture's height of 124.
    draw_cucumber_beetle(cr, 33, true);
    draw_cucumber_beetle(cr, 92, false);
}

// Flea beetle: a tiny shiny black beetle with thick jumping hind legs, on a leaf full of shot
// holes.
void draw_flea(cairo_t* cr) {
    const std::uint32_t leg = 0x1E2028;
    // The beetle is drawn around the origin with its head towards negative x, so that callers can
    // place, turn and shrink it through the transform. The axis is therefore y = 0.
    pair_y(cr, 0, { { -8, 0 }, { -10, -7 }, { -14, -10 } }, leg, 1.2);
    pair_y(cr, 0, { { -3, 0 }, { -2, -9 }, { -5, -13 } }, leg, 1.2);
    // The thigh is a separate, much thicker stroke, and the thin shin starts at the very point
    // where the thigh ends, (8, -10). Moving one end without the other would take the leg apart.
    pair_y(cr, 0, { { 2, -2 }, { 8, -10 } }, leg, 4.2); // swollen hind thighs
    pair_y(cr, 0, { { 8, -10 }, { 15, -7 }, { 18, -8 } }, leg, 1.3);
    pair_y(cr, 0, { { -15, -2 }, { -19, -8 }, { -21, -15 } }, leg, 0.9);
    ellipse(cr, 4, 0, 12.5, 8.5);
    fill_shiny_outline(cr, 0x1C2A40, 0, -4, 14, 0.7, 0.6, 0.3);
    cairo_move_to(cr, -7, 0);
    cairo_line_to(cr, 16, 0);
    stroke(cr, 0x0A0E16, 0.6);
    ellipse(cr, -10, 0, 4.5, 6.2);
    fill_shiny_outline(cr, 0x1C2A40, -11, -2.5, 6, 0.6, 0.55, 0.3);
    ellipse(cr, -15.5, 0, 3, 3.8);
    fill_shiny_outline(cr, 0x1C2A40, -16, -1.5, 4, 0.5, 0.5, 0.3);
}

void draw_fleabet(cairo_t* cr) {
    // The leaf is meant to run off the picture: points lie on x = 0 and x = 86, the picture's
    // width, and at y = 57, below its height of 55. The picture has no begin_pest, so when it
    // needs fitting the leaf is moved and scaled together with the beetles.
    smooth_closed(cr, { { 0, 54 },
                        { 0, 34 },
                        { 14, 24 },
                        { 34, 21 },
                        { 58, 25 },
                        { 80, 33 },
                        { 86, 46 },
                        { 86, 55 },
                        { 40, 57 } });
    fill_outline(cr, 0x7DB04A, 0x4E7A2A, 1.0);
    cairo_move_to(cr, 0, 48);
    cairo_curve_to(cr, 24, 42, 52, 40, 86, 50);
    stroke(cr, 0xA6CC70, 1.4);
    for (double x : { 16.0, 34.0, 52.0, 70.0 }) {
        cairo_move_to(cr, x, 44 - x * 0.02);
        cairo_line_to(cr, x + 10, 30 + x * 0.05);
        stroke(cr, 0x98C266, 0.8);
    }
    Lcg rng { 7 };
    const Pt holes[] = { { 10, 40 }, { 22, 33 }, { 30, 44 }, { 44, 36 }, { 48, 50 }, { 62, 42 },
                         { 70, 50 }, { 78, 41 }, { 16, 50 }, { 36, 30 }, { 58, 31 } };
    for (Pt h : holes) {
        // Places are fixed by hand, sizes come from the generator. A brown disc 0.7 pixels larger
        // is painted first, then a disc of the paper colour on it, which leaves a brown rim around
        // what looks like a hole. The effect depends on the canvas having that same colour.
        const double r = rng.range(1.6, 2.8);
        dot(cr, h.x, h.y, r + 0.7, 0x8A6A3A);
        dot(cr, h.x, h.y, r, kBackground);
    }
    cairo_save(cr);
    // Translate, then rotate: the beetle turns about its own centre and is then put in its place.
    // The other order would swing it around the corner of the picture. The small negative angle
    // dips its head, which points left.
    cairo_translate(cr, 52, 19);
    cairo_rotate(cr, -0.12);
    draw_flea(cr);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, 20, 41);
    cairo_rotate(cr, 0.5);
    // Shrinks the second beetle to half size. The stroke widths shrink with it, because cairo
    // measures a line in the coordinates in force when it is stroked.
    cairo_scale(cr, 0.5, 0.5);
    draw_flea(cr);
    cairo_restore(cr);
}

// Cowpea curculio: a humped black weevil with a long down-curved snout and pitted wing covers,
// standing on a cowpea pod.
void draw_cowpeacu(cairo_t* cr) {
    // The pod is painted first, as the ground the legs stand on. Legs on both sides end between y
    // = 66 and y = 68, just inside its upper edge, so a change to the pod's height has to be
    // followed by the feet.
    smooth_closed(
        cr,
        { { 2, 69 }, { 20, 65 }, { 50, 64 }, { 80, 65 }, { 91, 69 }, { 80, 73 }, { 50, 74 }, { 20, 73 } });
    fill_outline(cr, 0xB9C86A, 0x7A8A3A, 0.8);
    const std::uint32_t leg = 0x2A2420;
    // far legs, lighter
    limb(cr, { { 34, 48 }, { 36, 58 }, { 34, 66 } }, 0x5A5048, 1.8);
    // Depth comes from the order of painting: these paler legs lie under the body, while the dark
    // near legs at the end of the function go over it.
    limb(cr, { { 50, 52 }, { 56, 60 }, { 56, 66 } }, 0x5A5048, 1.8);
    limb(cr, { { 66, 50 }, { 76, 58 }, { 82, 66 } }, 0x5A5048, 1.8);

    cairo_save(cr);
    cairo_translate(cr, 56, 36);
    cairo_rotate(cr, -0.12);
    ellipse(cr, 0, 0, 28, 20);
    // The turn is undone before painting. Cairo has already fixed the path in place, so the
    // ellipse stays tilted, while the fill that follows works in picture coordinates and its
    // shading position does not have to be turned by hand.
    cairo_restore(cr);
    fill_shiny_outline(cr, 0x2A2420, 50, 24, 34, 0.9, 0.6, 0.3);
    cairo_save(cr);
    cairo_translate(cr, 56, 36);
    cairo_rotate(cr, -0.12);
    ellipse(cr, 0, 0, 27, 19);
    // Here, unlike at the fill above, the turned coordinates stay in force after the clip, so the
    // rows of pits run along the tilted body.
    cairo_clip(cr);
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 12; ++col) {
            // Odd rows are shifted by 2.4, half of the 4.8 between pits, which staggers them like
            // bricks. The grid is a rectangle larger than the ellipse in places; the clip drops
            // whatever falls outside.
            const double x = -26 + col * 4.8 + (row % 2) * 2.4;
            const double y = -17 + row * 4.6;
            dot(cr, x, y, 0.9, 0x6A625A);
        }
    cairo_restore(cr);
    cairo_move_to(cr, 32, 26);
    cairo_curve_to(cr, 48, 30, 66, 30, 83, 34);
    stroke(cr, 0x14100E, 0.8);

    ellipse(cr, 29, 39, 9.5, 12.5);
    fill_shiny_outline(cr, 0x2A2420, 27, 33, 13, 0.8, 0.55, 0.3);
    // One counter covers two rows of three: the remainder picks x from 25, 29 and 33, the quotient
    // picks y from 36 and 41.
    for (int k = 0; k < 6; ++k)
        dot(cr, 25 + (k % 3) * 4, 36 + (k / 3) * 5, 0.8, 0x6A625A);
    ellipse(cr, 20.5, 44, 5, 5.5);
    fill_shiny_outline(cr, 0x2A2420, 19.5, 42, 6, 0.7, 0.5, 0.3);
    // the snout
    cairo_move_to(cr, 18, 46);
    // The snout is a single thick curve. It begins inside the head ellipse, so no seam shows, and
    // bends down to y = 66, level with the feet.
    cairo_curve_to(cr, 12, 50, 8, 56, 7, 66);
    stroke(cr, 0x2A2420, 3.4);
    // elbowed antenna
    limb(cr, { { 11, 54 }, { 19, 58 }, { 25, 54 }, { 28, 50 } }, 0x3A322C, 1.1);
    ellipse(cr, 28.5, 49.5, 1.8, 2.4);
    fill(cr, 0x3A322C);
    eye(cr, 19.5, 42, 1.8, 0x0A0806);
    // near legs
    limb(cr, { { 30, 48 }, { 25, 58 }, { 23, 66 }, { 19, 68 } }, leg, 2.2);
    limb(cr, { { 45, 53 }, { 46, 62 }, { 43, 67 }, { 39, 68 } }, leg, 2.2);
    limb(cr, { { 62, 52 }, { 69, 60 }, { 73, 66 }, { 78, 68 } }, leg, 2.2);
}

// ---------------------------------------------------------------------------------------------
// True bugs

// Harlequin bug: a shield widest at the shoulders, black with bright orange-red markings.
void draw_harlequi(cairo_t* cr) {
    const double ay = 37;
    const std::uint32_t mark = 0xEE5424;
    pair_y(cr, ay, { { 40, ay }, { 35, 16 }, { 26, 7 }, { 22, 5 } }, kInk, 2.1);
    pair_y(cr, ay, { { 52, ay }, { 55, 11 }, { 51, 3 } }, kInk, 2.1);
    pair_y(cr, ay, { { 64, ay }, { 74, 15 }, { 84, 7 } }, kInk, 2.1);
    pair_y(cr, ay, { { 14, 33 }, { 8, 25 }, { 6, 17 }, { 8, 10 } }, kInk, 1.4);

    // Symmetric about y = 37: the y values of opposite points add up to 74, such as 31 and 43 or
    // 12 and 62. The markings below lean on this outline, through the clip and through coordinates
    // copied from it.
    const Points body { { 20, 31 }, { 30, 21 }, { 38, 13.5 }, { 44, 12 }, { 62, 14 },
                        { 84, 22 }, { 98, 31 }, { 101, ay },  { 98, 43 }, { 84, 52 },
                        { 62, 60 }, { 44, 62 }, { 38, 60.5 }, { 30, 53 }, { 20, 43 } };
    smooth_closed(cr, body);
    fill_shiny_outline(cr, 0x1A1A1A, 50, 24, 60, 0.9, 0.3, 0.3);
    cairo_save(cr);
    // The clip lets the orange patches be drawn roughly and too large; the outline cuts them. It
    // is lifted before the head, which lies beyond the body's front edge.
    smooth_closed(cr, body);
    cairo_clip(cr);
    // pronotum: orange with two black spots in front and a black hind band
    smooth_closed(
        cr,
        { { 20, 31 }, { 30, 21 }, { 38, 14 }, { 42, 20 }, { 42, 54 }, { 38, 60 }, { 30, 53 }, { 20, 43 } });
    // This patch follows the front of the body outline, closed off across the body at x = 42. The
    // black spots and the curved hind band are painted on top, so they need to come after it.
    fill(cr, mark);
    for (int side : { -1, 1 }) {
        ellipse(cr, 28, ay + side * 5.5, 3.6, 3.4);
        fill(cr, kInk);
    }
    cairo_move_to(cr, 37, 18);
    cairo_curve_to(cr, 35, 28, 35, 46, 37, 56);
    stroke(cr, kInk, 3.6);
    dot(cr, 31, ay, 1.6, kInk);
    // the rim of the abdomen, orange and black in turn
    for (double x : { 50.0, 66.0, 82.0 })
        for (int side : { -1, 1 }) {
            // Orange blocks 8 wide with gaps of 8 between them, where the black body shows through
            // and forms the other half of the banding. The upper blocks span 8 to 17 and the lower
            // 57 to 66, mirror images about 37; the clip trims both to the rim.
            cairo_rectangle(cr, x, side < 0 ? 8 : 57, 8, 9);
            fill(cr, mark);
        }
    cairo_restore(cr);
    // wing covers: an orange loop along each side and a spot
    for (int side : { -1, 1 }) {
        // Turns a signed distance from the axis into a y value, flipped by side. For v = -19 it
        // gives 18 when side is 1 and 56 when side is -1, so one set of curve points draws both
        // wing covers.
        auto y = [&](double v) { return ay + side * v; };
        cairo_move_to(cr, 46, y(-19));
        cairo_curve_to(cr, 60, y(-18), 74, y(-15), 86, y(-8));
        stroke(cr, mark, 3.4);
        cairo_move_to(cr, 58, y(-11));
        cairo_line_to(cr, 74, y(-7));
        stroke(cr, mark, 2.8);
    }
    // scutellum: a black triangle with an orange Y and tip
    polygon(cr, { { 41, ay - 12 }, { 41, ay + 12 }, { 74, ay } });
    fill_outline(cr, 0x141414, 0x050505, 0.8);
    // The Y is two parts of one path: the two arms meeting at (52, 37), and the stem starting from
    // that same point. One stroke paints both, and the tip follows as a separate dot.
    cairo_move_to(cr, 43, ay - 7);
    cairo_line_to(cr, 52, ay);
    cairo_line_to(cr, 43, ay + 7);
    cairo_move_to(cr, 52, ay);
    cairo_line_to(cr, 66, ay);
    stroke(cr, mark, 2.8);
    dot(cr, 70, ay, 2.6, mark);
    // membrane with its pale edge
    ellipse(cr, 93, ay, 6, 9);
    fill_outline(cr, 0x2A2A2A, 0x8A8276, 0.7);
    ellipse(cr, 15.5, ay, 6, 6.5);
    fill_shiny_outline(cr, 0x1A1A1A, 14, 34, 7, 0.6, 0.4);
    cairo_move_to(cr, 10.5, ay);
    cairo_line_to(cr, 19, ay);
    stroke(cr, mark, 1.8);
    dot(cr, 13, 31.5, 1.6, 0x8A2A1A);
    dot(cr, 13, 42.5, 1.6, 0x8A2A1A);
}

// Chinch bug: small and black with white wings, each with a black triangle on its edge; a red
// nymph with a white band beside it.
void draw_chinchbg(cairo_t* cr) {
    const double ay = 36;
    const std::uint32_t leg = 0xA0502A;
    // The legs are aimed at the axis under the black body ellipse painted next, which hides their
    // roots.
    pair_y(cr, ay, { { 30, ay }, { 27, 22 }, { 21, 14 } }, leg, 1.7);
    pair_y(cr, ay, { { 42, ay }, { 43, 20 }, { 40, 12 } }, leg, 1.7);
    pair_y(cr, ay, { { 54, ay }, { 62, 21 }, { 73, 14 } }, leg, 1.7);
    pair_y(cr, ay, { { 12, 33 }, { 8, 29 } }, 0xB05A2A, 1.5);
    // The second colour of the feeler starts exactly where the first stroke ended, at (8, 29), so
    // the two look like one feeler with a dark outer part.
    pair_y(cr, ay, { { 8, 29 }, { 5, 24 }, { 3, 18 } }, kInk, 1.5);

    ellipse(cr, 60, ay, 32, 12.5);
    fill(cr, 0x1C1C1C);
    smooth_closed(cr, { { 20, 31 }, { 28, 26.5 }, { 35, 25.5 }, { 35, 46.5 }, { 28, 45.5 }, { 20, 41 } });
    fill_shiny_outline(cr, 0x1C1C1C, 26, 30, 14, 0.7, 0.35);
    cairo_move_to(cr, 31, 27);
    cairo_line_to(cr, 31, 45);
    stroke(cr, 0x6A5A4A, 2.0);
    // The order of the sides matters here. The wing outline crosses the axis by up to 1.5 pixels,
    // so the two wings overlap; the one for side -1, below the axis, is painted second and lies on
    // top, as folded wings do.
    for (int side : { 1, -1 }) {
        auto y = [&](double v) { return ay + side * v; };
        smooth_closed(cr, { { 35, y(-10) },
                            { 52, y(-11.5) },
                            { 72, y(-10.5) },
                            { 88, y(-6) },
                            { 92, y(-1) },
                            { 80, y(1.5) },
                            { 56, y(1) },
                            { 35, y(0) } });
        fill_outline(cr, 0xF4F4F0, 0x8A8A86, 0.8);
        cairo_move_to(cr, 40, y(-6));
        cairo_curve_to(cr, 56, y(-7), 72, y(-6), 86, y(-3));
        stroke(cr, 0xB8B8B2, 0.6);
        // the black base and the triangle on the edge
        smooth_closed(cr, { { 35, y(-10) }, { 42, y(-10.8) }, { 42, y(-1) }, { 35, y(0) } });
        fill(cr, 0x2A2A2A);
        // The triangle's base lies near the wing's outer edge, about 11 pixels from the axis, and
        // its point reaches in to 5. It is painted after the wing, as the pale fill would cover
        // it.
        polygon(cr, { { 52, y(-11.3) }, { 63, y(-11.2) }, { 57, y(-5) } });
        fill(cr, kInk);
    }
    ellipse(cr, 15, ay, 5.5, 5);
    fill_shiny_outline(cr, 0x1C1C1C, 14, 34, 6, 0.6, 0.4);
    dot(cr, 13, 32, 1.5, 0x8A2A1A);
    dot(cr, 13, 40, 1.5, 0x8A2A1A);

    // nymph
    const double ny = 68;
    // The nymph is a second small insect on an axis of its own, y = 68, to the right of and below
    // the adult. Its limbs reach 12 pixels each way, which keeps them inside the picture's height
    // of 83.
    pair_y(cr, ny, { { 83, ny }, { 81, ny - 8 }, { 78, ny - 11 } }, 0x5A2A1A, 1.2);
    pair_y(cr, ny, { { 89, ny }, { 91, ny - 9 }, { 94, ny - 12 } }, 0x5A2A1A, 1.2);
    pair_y(cr, ny, { { 75, ny - 2 }, { 71, ny - 7 }, { 69, ny - 12 } }, 0x3A1A10, 1.0);
    ellipse(cr, 95, ny, 12, 7.5);
    fill_shiny_outline(cr, 0xD43A26, 92, ny - 3, 12, 0.7);
    cairo_save(cr);
    ellipse(cr, 95, ny, 11.5, 7);
    cairo_clip(cr);
    // A plain white rectangle from x = 89 to 93, taller than the body. The clip, half a pixel
    // inside the nymph's outline, gives the band its curved ends and spares the outline.
    cairo_rectangle(cr, 89, ny - 8, 4, 16);
    fill(cr, 0xF8F4EE);
    cairo_restore(cr);
    ellipse(cr, 82, ny, 4, 5.5);
    fill(cr, 0x5A2418);
    ellipse(cr, 76.5, ny, 3, 3.2);
    fill(cr, 0x3A1A10);
}

// Squash bug: flat and dark greyish brown, its abdomen edges banded orange and brown.
void draw_squashbg(cairo_t* cr) {
    const double ay = 45;
    const std::uint32_t leg = 0x6A5440;
    pair_y(cr, ay, { { 34, ay }, { 30, 24 }, { 22, 14 }, { 18, 12 } }, leg, 1.9);
    pair_y(cr, ay, { { 46, ay }, { 48, 20 }, { 44, 10 } }, leg, 1.9);
    pair_y(cr, ay, { { 58, ay }, { 68, 20 }, { 80, 11 }, { 87, 9 } }, leg, 1.9);
    // Each section of a feeler is a stroke in its own colour and begins where the one before it
    // ended: (7, 33), then (4, 22), then (7, 12). The last is thicker, for the club at the end.
    pair_y(cr, ay, { { 12, 41 }, { 7, 33 } }, 0x5A4838, 1.6);
    pair_y(cr, ay, { { 7, 33 }, { 4, 22 } }, 0x7A6450, 1.6);
    pair_y(cr, ay, { { 4, 22 }, { 7, 12 } }, 0x5A4838, 1.6);
    pair_y(cr, ay, { { 7, 12 }, { 12, 6 } }, 0x3A2E24, 2.0);

    ellipse(cr, 66, ay, 32, 22);
    fill(cr, 0xD8883A);
    cairo_save(cr);
    ellipse(cr, 66, ay, 32, 22);
    cairo_clip(cr);
    // Brown bars 5 pixels wide at a step of 10 over an orange ellipse, so the orange between them
    // is as wide as the bars. They cross the whole body, but the wings painted next cover the
    // middle and leave just the rim banded.
    for (double x = 40; x < 100; x += 10) {
        cairo_rectangle(cr, x, 0, 5, 90);
        fill(cr, 0x4A3A2C);
    }
    cairo_restore(cr);
    ellipse(cr, 66, ay, 32, 22);
    stroke(cr, 0x3A2E24, 0.8);
    // Slightly narrower than the abdomen: the wings reach from about 26 to 64, the ellipse from 23
    // to 67. That margin of a few pixels is what shows of the banding, so widening the wings would
    // hide it.
    const Points wings { { 37, 27 }, { 60, 26 }, { 82, 30 }, { 96, 38 }, { 100, 45 },
                         { 96, 52 }, { 82, 60 }, { 60, 64 }, { 37, 63 } };
    smooth_closed(cr, wings);
    fill_shiny_outline(cr, 0x524438, 56, 34, 50, 0.9, 0.35, 0.3);
    ellipse(cr, 88, ay, 10, 12);
    fill_outline(cr, 0x3A302A, 0x2A221C, 0.6);
    // The veins fan out from one point on the axis, 16 pixels long, at angles in radians. The
    // angles come in pairs of opposite sign, which keeps the fan symmetric.
    for (double a : { -0.6, -0.2, 0.2, 0.6 }) {
        cairo_move_to(cr, 80, ay);
        cairo_line_to(cr, 80 + 16 * std::cos(a), ay + 16 * std::sin(a));
        stroke(cr, 0x4E4238, 0.5);
    }
    // The speckles are scattered over a rectangle that encloses most of the wings, and clipped to
    // the outline. A further draw decides between dark and pale, about half and half.
    Lcg rng { 11 };
    cairo_save(cr);
    smooth_closed(cr, wings);
    cairo_clip(cr);
    for (int k = 0; k < 90; ++k)
        dot(cr, rng.range(36, 86), rng.range(26, 64), rng.range(0.4, 0.9),
            rng.next() < 0.5 ? 0x2E2620 : 0x8A7A68);
    cairo_restore(cr);
    // Comes after the speckles, so that the triangle stays plain. The shield painted next ends at
    // x = 38 and covers the triangle's straight front edge.
    polygon(cr, { { 37, 37 }, { 37, 53 }, { 58, ay } });
    fill_outline(cr, 0x5E5042, 0x3A2E24, 0.6);
    smooth_closed(cr, { { 22, 38 }, { 30, 31 }, { 38, 27 }, { 38, 63 }, { 30, 59 }, { 22, 52 } });
    fill_shiny_outline(cr, 0x5A4C40, 28, 38, 18, 0.8, 0.35);
    cairo_move_to(cr, 24, 38);
    cairo_curve_to(cr, 27, 42, 27, 48, 24, 52);
    stroke(cr, 0x9A8A72, 1.0);
    ellipse(cr, 16, ay, 6.5, 5);
    fill_shiny_outline(cr, 0x5A4C40, 15, 43, 6, 0.6);
    dot(cr, 16, 40, 1.6, 0x201814);
    dot(cr, 16, 50, 1.6, 0x201814);
}

// Green stink bug: a bright green shield with a long triangle down its back, head up.
void draw_stinkbug(cairo_t* cr) {
    // This bug sits head up, so the axis is vertical, half of the picture's width of 104, and the
    // limbs go through pair_x.
    const double ax = 52;
    const std::uint32_t leg = 0x4E9A2A;
    pair_x(cr, ax, { { 44, 30 }, { 30, 26 }, { 20, 22 }, { 15, 16 } }, leg, 2.1);
    pair_x(cr, ax, { { 44, 44 }, { 26, 46 }, { 16, 51 } }, leg, 2.1);
    pair_x(cr, ax, { { 46, 58 }, { 30, 68 }, { 22, 80 }, { 20, 85 } }, leg, 2.1);
    // banded antennae
    pair_x(cr, ax, { { 48, 10 }, { 42, 5 } }, 0x4E9A2A, 1.5);
    // Joined end to end with the section before it at (42, 5). The green and dark sections
    // alternate, and a moved joint has to be changed in both strokes that share it.
    pair_x(cr, ax, { { 42, 5 }, { 34, 2.5 } }, 0x2A2A1A, 1.5);
    pair_x(cr, ax, { { 34, 2.5 }, { 26, 3.5 } }, 0x4E9A2A, 1.5);
    pair_x(cr, ax, { { 26, 3.5 }, { 20, 6 } }, 0x2A2A1A, 1.5);

    const Points body { { 44, 19 }, { 60, 19 }, { 81, 31 }, { 79, 40 }, { 77, 60 }, { 68, 79 },
                        { 52, 86 }, { 36, 79 }, { 27, 60 }, { 25, 40 }, { 23, 31 } };
    smooth_closed(cr, body);
    fill_shiny_outline(cr, 0x5AAA2C, 42, 34, 58, 1.0, 0.5, 0.35);
    // The outline is laid down a second time, because the fill has used up the path, and a thin
    // yellow line is drawn over the darker edge.
    smooth_closed(cr, body);
    stroke(cr, 0xE6C84A, 1.0);
    // pronotum edge
    cairo_move_to(cr, 24, 35);
    cairo_curve_to(cr, 40, 38, 64, 38, 80, 35);
    stroke(cr, 0x3A7A1E, 0.9);
    polygon(cr, { { 38, 37 }, { 66, 37 }, { 52, 72 } });
    fill_shiny(cr, 0x66B834, 50, 44, 30, 0.45, 0.15);
    // The triangle is repeated for its edge, as the shaded fill leaves no path behind. The three
    // corners also govern the test that keeps speckles off it further down.
    polygon(cr, { { 38, 37 }, { 66, 37 }, { 52, 72 } });
    stroke(cr, 0x3A7A1E, 0.8);
    dot(cr, 52, 68, 1.8, 0xEEE29A);
    // membrane
    cairo_save(cr);
    smooth_closed(cr, body);
    cairo_clip(cr);
    // The ellipse reaches down to y = 91 and the veins to y = 90, beyond the body, which ends at
    // 86. The clip to the body cuts them along its rounded tip.
    ellipse(cr, 52, 82, 15, 9);
    fill(cr, 0x8A9A5A);
    for (double dx : { -8.0, -3.0, 3.0, 8.0 }) {
        cairo_move_to(cr, 52 + dx * 0.4, 74);
        cairo_line_to(cr, 52 + dx, 90);
        stroke(cr, 0x6A7A3A, 0.6);
    }
    cairo_restore(cr);
    Lcg rng { 5 };
    for (int k = 0; k < 60; ++k) {
        const double x = rng.range(28, 76), y = rng.range(22, 64);
        // Leaves the triangle free of speckles. Its half-width at height y is (72 - y) * 0.4: 14
        // at its top edge, y = 37, and 8 at y = 52, matching the corners above. A speckle that
        // falls there is dropped and not drawn again elsewhere, so fewer than 60 may appear.
        if (std::abs(x - ax) < (72 - y) * 0.4 && y > 37) continue;
        dot(cr, x, y, 0.5, 0x3A7A1E, 0.8);
    }
    ellipse(cr, ax, 13.5, 6.5, 6.5);
    fill_shiny_outline(cr, 0x5AAA2C, 50, 11, 8, 0.8);
    dot(cr, 46.5, 15, 1.6, 0x8A3A1A);
    dot(cr, 57.5, 15, 1.6, 0x8A3A1A);
}

// ---------------------------------------------------------------------------------------------
// Caterpillars, maggots and worms

// Tomato hornworm: a big green caterpillar with eight white V marks along its side and a dark
// horn on its tail.
void draw_tomhornw(cairo_t* cr) {
    // The spine runs from head to tail, left to right, with one radius for each of its points; the
    // two lists have to stay the same length. In the calls below the first coordinate goes along
    // the body from 0 to 1, the second across it, with the under side on the positive side here.
    const Tube body({ { 10, 22 }, { 20, 29 }, { 34, 34 }, { 54, 36 }, { 74, 36 }, { 92, 35 }, { 104, 34 } },
                    { 6, 9, 11.5, 12.5, 12.5, 11.5, 9.5 });
    const std::uint32_t green = 0x6CBE46;
    // prolegs and true legs under the body
    for (double t : { 0.45, 0.55, 0.65, 0.75, 0.96 }) {
        // The legs hang from points just inside the lower edge, at 0.95 of the half-width, and are
        // painted before the body, so its fill covers their upper parts. Because they are found
        // through the tube, they follow if the spine or the radii change.
        const Pt p = body.at(t, 0.95);
        ellipse(cr, p.x, p.y + 2, 3.4, 3.8);
        fill_outline(cr, 0x5AA838, 0x3A7A22, 0.7);
        ellipse(cr, p.x, p.y + 5.2, 2.6, 1.1);
        fill(cr, 0x2A2A1A);
    }
    for (double t : { 0.07, 0.11, 0.15 }) {
        const Pt p = body.at(t, 0.9);
        polygon(cr, { { p.x - 1.6, p.y }, { p.x + 1.6, p.y }, { p.x + 0.5, p.y + 4.5 } });
        fill(cr, 0x2A2A1A);
    }
    body.fill_shaded(cr, green, 0x3E7A26, 0.9, -0.45);
    cairo_save(cr);
    body.path(cr);
    cairo_clip(cr);
    // Lines across the body mark the segments, starting at 0.2 to leave the front plain. The step
    // of 0.085 is shared with the V marks below.
    for (double t = 0.2; t < 0.99; t += 0.085) {
        body.across(cr, t);
        stroke(cr, 0x4E9A32, 0.6);
    }
    // V marks, pointing towards the head, one per abdominal segment
    for (int i = 0; i < 8; ++i) {
        // With the same step as the segment lines, a mark falls in the same place in each segment.
        // The first has its tip at 0.27 and the last at 0.865, with arms that end 0.072 further
        // back. The tip is nearer to 0, the head, so the V opens towards the tail. Change both
        // steps together.
        const double t = 0.27 + i * 0.085;
        const Pt a = body.at(t + 0.072, -0.62), v = body.at(t, 0.2), b = body.at(t + 0.072, 0.72);
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, v.x, v.y);
        cairo_line_to(cr, b.x, b.y);
        stroke(cr, 0xF6F8EA, 1.9);
        const Pt s = body.at(t + 0.03, 0.42);
        ellipse(cr, s.x, s.y, 1.0, 1.5);
        fill(cr, 0x1A1A2A);
    }
    cairo_restore(cr);
    // the horn
    const Pt h0 = body.at(0.905, -0.92), h1 = body.at(0.955, -0.85);
    cairo_move_to(cr, h0.x, h0.y);
    cairo_curve_to(cr, h0.x + 2, h0.y - 8, 106, 12, 112, 6);
    cairo_curve_to(cr, 108, 13, h1.x + 2, h1.y - 6, h1.x, h1.y);
    cairo_close_path(cr);
    fill_outline(cr, 0x2A3050, 0x14182A, 0.7);
    // head
    ellipse(cr, 9, 20, 5.8, 6.8);
    fill_shiny_outline(cr, 0x76C24E, 7, 17, 7, 0.8);
    cairo_move_to(cr, 12, 15);
    cairo_curve_to(cr, 9, 19, 9, 23, 11, 26);
    stroke(cr, 0x2A4A1A, 1.0);
    dot(cr, 4.5, 24, 1.2, 0x2A2A1A);
}

// Cabbage looper: a slender pale green caterpillar arched in a loop, thin white lines along it,
// on the edge of a cabbage leaf.
void draw_calooper(cairo_t* cr) {
    // The leaf edge is scenery: it is left out when the caterpillar is measured and keeps its
    // place when the caterpillar is moved.
    if (scene()) {
        smooth_closed(cr, { { 0, 39 }, { 30, 37 }, { 60, 38 }, { 99, 36 }, { 99, 44 }, { 0, 44 } });
        fill_outline(cr, 0xA8C890, 0x6A9A5A, 0.8);
        for (double x : { 20.0, 50.0, 80.0 }) {
            cairo_move_to(cr, x, 44);
            cairo_line_to(cr, x + 8, 38.5);
            stroke(cr, 0xD8E8C8, 1.0);
        }
    }
    // Stands after the scene and outside its condition, so that it runs in the measuring pass as
    // well. Everything from here to the end is the pest.
    begin_pest(cr);
    // Nine points with nine radii. The middle ones rise to y = 9 and make the arch; both ends lie
    // near y = 33, where the legs meet the leaf.
    const Tube body({ { 9, 33 },
                      { 20, 33 },
                      { 32, 29 },
                      { 42, 15 },
                      { 54, 9 },
                      { 66, 13 },
                      { 75, 24 },
                      { 83, 32 },
                      { 93, 33.5 } },
                    { 3.6, 4.6, 5.2, 5.4, 5.5, 5.5, 5.4, 5.2, 4.2 });
    for (double t : { 0.05, 0.09, 0.13 }) {
        const Pt p = body.at(t, 0.95);
        limb(cr, { p, { p.x + 0.5, p.y + 3 } }, 0x4E7A2E, 1.3);
    }
    for (double t : { 0.83, 0.9, 0.985 }) {
        const Pt p = body.at(t, 0.9);
        ellipse(cr, p.x, p.y + 1.5, 2.2, 2.4);
        fill(cr, 0x7AB04A);
    }
    body.fill_shaded(cr, 0x8CCB58, 0x4E8A2E, 0.8, -0.4);
    cairo_save(cr);
    body.path(cr);
    cairo_clip(cr);
    // Three pale lines at fixed fractions of the half-width. They follow the arch without further
    // work because they are drawn along the tube. The lowest, at 0.5, is the broader one.
    for (double s : { -0.55, 0.1, 0.5 }) {
        body.along(cr, s, 0.02, 0.99);
        stroke(cr, 0xF4FAEA, s > 0.3 ? 1.1 : 0.7);
    }
    // The fine segment lines are drawn after the long pale ones and cross over them. The clip set
    // above holds both within the body.
    for (double t = 0.12; t < 0.99; t += 0.06) {
        body.across(cr, t);
        stroke(cr, 0x6AA84A, 0.5);
    }
    cairo_restore(cr);
    ellipse(cr, 6.5, 32, 4, 4.4);
    fill_shiny_outline(cr, 0x9AD06A, 5.5, 30.5, 4.5, 0.7);
}

// Corn earworm: a caterpillar striped lengthwise in light and dark bands, on the tip of an ear
// of corn among the silks.
void draw_cornearw(cairo_t* cr) {
    if (scene()) {
        // the ear
        cairo_save(cr);
        cairo_translate(cr, 60, 47);
        cairo_rotate(cr, -0.04);
        ellipse(cr, 0, 0, 56, 10);
        // The turn is dropped before the fill, as the path keeps its tilt. The second time the
        // same turn is set up, for the kernels, it stays in force so that the rows run along the
        // ear.
        cairo_restore(cr);
        fill_outline(cr, 0xF2CE4A, 0xB8902A, 0.8);
        cairo_save(cr);
        cairo_translate(cr, 60, 47);
        cairo_rotate(cr, -0.04);
        ellipse(cr, 0, 0, 55, 9.5);
        cairo_clip(cr);
        for (int row = -2; row <= 2; ++row)
            for (int col = -14; col <= 14; ++col) {
                // Odd rows move by half a kernel. The test works for the rows above the middle
                // too: -1 % 2 is -1 in C++, which counts as true, so rows -1 and 1 are shifted
                // alike. The grid reaches past the ear's end and the clip trims it.
                const double x = col * 4.0 + (row % 2 ? 2 : 0);
                ellipse(cr, x, row * 4.0, 1.7, 1.6);
                fill_shiny(cr, 0xF2CE4A, x - 0.6, row * 4.0 - 0.6, 2.2, 0.5, 0.25);
            }
        cairo_restore(cr);
        // husk at the left, silk at the right
        smooth_closed(cr, { { 0, 38 }, { 22, 40 }, { 40, 46 }, { 26, 52 }, { 0, 56 } });
        fill_outline(cr, 0x7AAA48, 0x4E7A2A, 0.8);
        for (int k = 0; k < 7; ++k) {
            // The seven strands leave one end of the ear at x = 105 and spread: with rising k they
            // start lower and finish higher and further right. The colours take turns by odd and
            // even k.
            cairo_move_to(cr, 110 - 5, 46 + k * 0.6);
            cairo_curve_to(cr, 98, 40 - k * 2, 102, 36 - k, 96 + k * 1.5, 30 - k * 2.5);
            stroke(cr, k % 2 ? 0x9A6A3A : 0xC89A5A, 0.8);
        }
    }
    begin_pest(cr);
    // This spine runs from right to left, tail first and head last, the reverse of the hornworm's.
    // That flips the sides of the tube, and the legs below therefore use -1 for the under side.
    const Tube body({ { 84, 30 }, { 70, 34 }, { 52, 32 }, { 34, 30 }, { 20, 27 } },
                    { 3.8, 6, 6.8, 6.6, 5.2 });
    for (double t : { 0.05, 0.12, 0.3, 0.4, 0.5, 0.6 }) {
        const Pt p = body.at(t, -1);
        ellipse(cr, p.x, p.y + 1.5, 2.0, 2.2);
        fill(cr, 0x8A5A4A);
    }
    body.fill_shaded(cr, 0xB8826A, 0x5A3A2A, 0.8, 0.5);
    cairo_save(cr);
    body.path(cr);
    cairo_clip(cr);
    // A table of the lengthwise stripes: place across the body, colour and width. Dark and light
    // alternate from one edge to the other, and the widths differ a little so that the bands do
    // not look ruled.
    const struct {
        double s;
        std::uint32_t c;
        double w;
    } stripes[] = { { 0.75, 0x5A3424, 1.6 }, { 0.45, 0xF0E0C0, 1.4 }, { 0.12, 0x6A4030, 1.3 },
                    { -0.2, 0xE8D4B0, 1.0 }, { -0.5, 0x5A3424, 1.4 }, { -0.8, 0xF4E6C8, 1.2 } };
    for (const auto& st : stripes) {
        body.along(cr, st.s, 0.0, 1.0);
        stroke(cr, st.c, st.w);
    }
    for (double t = 0.08; t < 1.0; t += 0.07) {
        const Pt p = body.at(t, 0.3);
        dot(cr, p.x, p.y, 0.8, 0x2A1A14);
    }
    cairo_restore(cr);
    ellipse(cr, 17.5, 26, 5, 5.4);
    fill_shiny_outline(cr, 0xC87A34, 16, 24, 6, 0.8);
    dot(cr, 14.5, 27.5, 1.0, 0x2A1A14);
}

// Cutworm: a plump greasy grey-brown caterpillar curled into a C beside the seedling it has cut
// off at the soil line.
void draw_cutworm(cairo_t* cr) {
    cairo_move_to(cr, 0, 52);
    // The top of the soil is a shallow zigzag with a point every 9 pixels: even points lie at
    // 50.9, odd ones at 52.7. The last, at x = 81, meets the right edge of the picture, from where
    // the path goes down and around.
    for (int x = 0; x <= 81; x += 9)
        cairo_line_to(cr, x, 51.5 + ((x / 9) % 2 ? 1.2 : -0.6));
    cairo_line_to(cr, 81, 61);
    cairo_line_to(cr, 0, 61);
    cairo_close_path(cr);
    fill(cr, 0x8A6A4A);
    Lcg rng { 3 };
    for (int k = 0; k < 40; ++k)
        dot(cr, rng.range(1, 80), rng.range(54, 60), rng.range(0.4, 0.9),
            rng.next() < 0.5 ? 0x6A4E34 : 0xA88A66);
    // the stump and the fallen top
    cairo_move_to(cr, 12, 53);
    cairo_line_to(cr, 12, 40);
    stroke(cr, 0x6AA040, 2.6);
    cairo_move_to(cr, 10.5, 41);
    cairo_line_to(cr, 13.5, 38.5);
    stroke(cr, 0xC8E0A0, 1.0);
    cairo_move_to(cr, 17, 50);
    cairo_curve_to(cr, 22, 49, 26, 47, 30, 44);
    stroke(cr, 0x6AA040, 2.2);
    for (double a : { -0.9, 0.5 }) {
        cairo_save(cr);
        cairo_translate(cr, 31, 43);
        cairo_rotate(cr, a);
        // The leaf's centre is 6 away from the turning point and its half-length is also 6, so its
        // inner end sits on (31, 43) whatever the angle. The transform is undone before the fill,
        // which leaves the outline the same width in both leaves.
        ellipse(cr, 6, 0, 6, 3.2);
        cairo_restore(cr);
        fill_outline(cr, 0x74B04A, 0x4A7A2A, 0.7);
    }

    std::vector<Pt> spine;
    std::vector<double> radii;
    const double cx = 54, cy = 31, rr = 15;
    const int n = 9;
    for (int i = 0; i < n; ++i) {
        // Nine points on a circle of radius 15, from 130 to 420 degrees in steps of 36.25. With y
        // growing downwards 90 degrees points down, so the 70 degrees left out, from 60 to 130,
        // leave the C open at the bottom, and the ends come down near the soil.
        const double a = (130.0 + 290.0 * i / (n - 1)) * M_PI / 180.0;
        spine.push_back({ cx + rr * std::cos(a), cy + rr * std::sin(a) });
        // Narrower at both ends than in the middle. The middle radius, 7.6, is less than the
        // circle's 15, which leaves the hollow of the C open; a much fatter body would close it.
        radii.push_back(i == n - 1 ? 5.6 : (i == 0 ? 5.4 : 7.6));
    }
    const Tube body(spine, radii);
    body.fill_shaded(cr, 0x8E7C66, 0x4A3C2E, 0.9, 0.4);
    cairo_save(cr);
    body.path(cr);
    cairo_clip(cr);
    body.along(cr, 0.6, 0.0, 0.95);
    stroke(cr, 0x5A4A3A, 1.4);
    body.along(cr, 0.15, 0.0, 0.95);
    stroke(cr, 0xB8A890, 0.9);
    body.along(cr, -0.45, 0.0, 0.95);
    stroke(cr, 0x6A5A48, 1.0);
    for (double t = 0.06; t < 0.95; t += 0.075) {
        body.across(cr, t);
        stroke(cr, 0x6A5A48, 0.5);
        const Pt p = body.at(t + 0.03, -0.1);
        dot(cr, p.x, p.y, 0.8, 0x2A2018);
    }
    cairo_restore(cr);
    // The head is placed from the end of the spine, so it follows when the curl is changed. The
    // offsets after it push the head slightly outwards.
    const Pt head = body.at(1, 0);
    ellipse(cr, head.x + 1.5, head.y - 1.5, 5.4, 5.0);
    fill_shiny_outline(cr, 0x8A5A30, head.x, head.y - 3, 6, 0.8);
    dot(cr, head.x + 3.5, head.y + 1, 1.0, 0x2A1A10);
}

// European corn borer: a pale, faintly spotted caterpillar with a dark head, in its tunnel in a
// split corn stalk.
void draw_cornbore(cairo_t* cr) {
    if (scene()) {
        // The split stalk, its joint, the tunnel and the droppings are scenery. The stalk is as
        // wide as the picture, so measuring it along with the larva would give the picture's width
        // and not the pest's.
        cairo_rectangle(cr, 0, 2, 108, 26);
        fill(cr, 0xCACB8C);
        for (double y = 4; y < 28; y += 2.6) {
            cairo_move_to(cr, 0, y);
            cairo_line_to(cr, 108, y);
            stroke(cr, 0xB4B878, 0.5);
        }
        cairo_rectangle(cr, 99, 2, 5, 26);
        fill(cr, 0xA8A868);
        cairo_move_to(cr, 0, 2);
        cairo_line_to(cr, 108, 2);
        cairo_move_to(cr, 0, 28);
        cairo_line_to(cr, 108, 28);
        stroke(cr, 0x8A8A4A, 1.0);
        smooth_closed(cr, { { 4, 15 },
                            { 10, 7.5 },
                            { 50, 6.5 },
                            { 92, 7.5 },
                            { 98, 15 },
                            { 92, 22.5 },
                            { 50, 23.5 },
                            { 10, 22.5 } });
        fill_outline(cr, 0xA8875A, 0x7A5A3A, 0.8);
        // This generator exists only inside the scene. Leaving the scene out when measuring
        // therefore cannot alter anything about the larva.
        Lcg rng { 9 };
        for (int k = 0; k < 24; ++k)
            dot(cr, rng.range(82, 96), rng.range(10, 20), rng.range(0.6, 1.2), 0x6A4A2A);
    }
    begin_pest(cr);
    const Tube body({ { 13, 15 }, { 40, 15.5 }, { 66, 15 }, { 88, 15.5 } }, { 4.6, 6.2, 6.2, 4.6 });
    body.fill_shaded(cr, 0xE4C8B6, 0x8A6A5A, 0.8, -0.5);
    cairo_save(cr);
    body.path(cr);
    cairo_clip(cr);
    body.along(cr, -0.05, 0.08, 1.0);
    stroke(cr, 0xC0A090, 1.0);
    for (double t = 0.1; t < 1.0; t += 0.075) {
        body.across(cr, t);
        stroke(cr, 0xC8AC9A, 0.5);
        for (double s : { -0.55, 0.5 }) {
            // The dots fall about halfway between two segment lines, 0.035 into a step of 0.075,
            // one above and one below the middle of the body.
            const Pt p = body.at(t + 0.035, s);
            dot(cr, p.x, p.y, 0.95, 0x7A5A44);
        }
    }
    cairo_restore(cr);
    ellipse(cr, 11, 15, 4.4, 4.2);
    fill_shiny_outline(cr, 0x4A2E1C, 10, 13.5, 5, 0.6, 0.4);
    // The dark plate behind the head is placed from the tube, and is painted after the head so
    // that it lies over the join.
    const Pt plate = body.at(0.05, 0);
    ellipse(cr, plate.x + 1, plate.y, 2.2, 3.6);
    fill(cr, 0x8A6448);
}

// Squash vine borer: a fat white larva with a brown head, tunnelling in a green squash vine.
void draw_squashvb(cairo_t* cr) {
    if (scene()) {
        cairo_rectangle(cr, 0, 3, 101, 25);
        fill(cr, 0x78A848);
        for (double y : { 6.0, 10.0, 21.0, 25.0 }) {
            cairo_move_to(cr, 0, y);
            cairo_line_to(cr, 101, y);
            stroke(cr, 0x5E8E36, 0.8);
        }
        Lcg rng { 13 };
        for (int k = 0; k < 40; ++k) {
            const double x = rng.range(0, 101);
            // Two draws: the first picks the upper or the lower strip of the vine, the second the
            // height within it. The hairs thus stay mostly out of the tunnel, which is painted
            // afterwards.
            const double y = rng.next() < 0.5 ? rng.range(3.5, 7) : rng.range(24, 27.5);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + 1.2, y - 1.0);
            stroke(cr, 0xC8E0A8, 0.5);
        }
        cairo_move_to(cr, 0, 3);
        cairo_line_to(cr, 101, 3);
        cairo_move_to(cr, 0, 28);
        cairo_line_to(cr, 101, 28);
        stroke(cr, 0x4A7A2A, 1.0);
        // The tunnel covers the parts of the vine's lines that run through it, so it has to come
        // after them and before the droppings.
        smooth_closed(cr, { { 5, 15.5 },
                            { 12, 7.5 },
                            { 50, 6.5 },
                            { 90, 7.5 },
                            { 97, 15.5 },
                            { 90, 24 },
                            { 50, 25 },
                            { 12, 24 } });
        fill_outline(cr, 0xE6D8A8, 0x9A8A5A, 0.8);
        for (int k = 0; k < 30; ++k)
            dot(cr, rng.range(80, 95), rng.range(10, 21), rng.range(0.6, 1.3),
                rng.next() < 0.5 ? 0xA87A3A : 0x8A6030);
    }
    begin_pest(cr);
    const Tube body({ { 14, 15.5 }, { 34, 16 }, { 58, 16 }, { 84, 15.5 } }, { 5.2, 7.2, 7.4, 5.4 });
    body.fill_shaded(cr, 0xF6F0E0, 0xA89C80, 0.9, -0.5);
    cairo_save(cr);
    body.path(cr);
    cairo_clip(cr);
    for (double t = 0.08; t < 1.0; t += 0.07) {
        body.across(cr, t);
        stroke(cr, 0xD4CAB0, 0.7);
    }
    cairo_restore(cr);
    for (double t : { 0.35, 0.45, 0.55, 0.65 }) {
        // The stubs are centred on the lower edge and painted after the body, so that they show
        // whole as low bumps.
        const Pt p = body.at(t, 1);
        ellipse(cr, p.x, p.y, 1.8, 1.0);
        fill(cr, 0xCAB890);
    }
    ellipse(cr, 11.5, 15.5, 4.6, 4.4);
    fill_shiny_outline(cr, 0x7A4A24, 10.5, 14, 5, 0.6, 0.45);
    dot(cr, 8, 16.5, 0.9, 0x2A160A);
}

// Cabbage maggot: a white legless maggot, pointed at the head with black mouth hooks, blunt at
// the rear.
void draw_camaggot(cairo_t* cr) {
    // The first radius, 2.0, makes the pointed head and the last, 8.2, the blunt rear. The order
    // of the radii follows the spine, so reversing one list alone would put the point at the wrong
    // end.
    const Tube body({ { 7, 15 }, { 16, 13.5 }, { 38, 12.5 }, { 58, 13 }, { 69, 14 } },
                    { 2.0, 5.2, 8.0, 8.8, 8.2 });
    body.fill_shaded(cr, 0xF4EEDA, 0xA89A7A, 0.9, -0.45);
    cairo_save(cr);
    body.path(cr);
    cairo_clip(cr);
    // The rings begin at 0.16, leaving the narrow front, where the hooks are drawn, free of lines.
    for (double t = 0.16; t < 0.99; t += 0.075) {
        body.across(cr, t);
        stroke(cr, 0xD6CCB0, 0.7);
    }
    cairo_restore(cr);
    // rear end: spiracles and fleshy points
    for (double dy : { -3.0, 3.0 })
        dot(cr, 74, 14 + dy, 1.3, 0x7A5A34);
    // Five small points in a column just beyond the rounded end, spaced evenly about the body's
    // middle height of 14 there. The two larger dots above are centred on the same height.
    for (double dy : { -7.0, -3.5, 0.0, 3.5, 7.0 })
        dot(cr, 77.2, 14 + dy, 0.6, 0xB8AA8A);
    limb(cr, { { 6, 14.5 }, { 2.5, 13.5 }, { 1.5, 15.5 } }, 0x1A1410, 1.1);
    limb(cr, { { 6, 16 }, { 3, 17.5 } }, 0x1A1410, 0.9);
}

// Pickleworm: a yellowish caterpillar with rows of dark spots, crawling out of the hole it bored
// in a cucumber.
void draw_picklewo(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 63, 37);
    cairo_rotate(cr, -0.1);
    // The fruit is built around the origin and turned slightly. The path keeps the turn after the
    // restore, and the shading is given in picture coordinates.
    ellipse(cr, 0, 0, 30, 15);
    cairo_restore(cr);
    fill_shiny_outline(cr, 0x3E7E30, 58, 28, 38, 0.9, 0.35, 0.3);
    cairo_save(cr);
    cairo_translate(cr, 63, 37);
    cairo_rotate(cr, -0.1);
    ellipse(cr, 0, 0, 29.5, 14.5);
    cairo_clip(cr);
    for (double y : { -7.0, 0.0, 7.0 }) {
        cairo_move_to(cr, -30, y);
        // The control points are 1.2 times as far from the middle as the ends, so the outer lines
        // bow outwards with the fruit, 7 to 8.4, while the one at 0 stays straight.
        cairo_curve_to(cr, -10, y * 1.2, 10, y * 1.2, 30, y);
        stroke(cr, 0x6AA050, 1.6);
    }
    Lcg rng { 17 };
    for (int k = 0; k < 30; ++k)
        dot(cr, rng.range(-28, 28), rng.range(-13, 13), 0.9, 0xD8E8B0, 0.9);
    cairo_restore(cr);
    // A brown disc with a smaller dark one on it gives the hole and its chewed rim. The body's
    // spine begins at the same point, (38, 33), and is painted later, so the caterpillar seems to
    // come out of the hole.
    dot(cr, 38, 33, 5.2, 0x6A4A24);
    dot(cr, 38, 33, 3.6, 0x3A2614);
    for (int k = 0; k < 8; ++k)
        dot(cr, 34 + (k % 4) * 2.2, 40 + (k / 4) * 2 + (k % 2), 0.8, 0x9A7A40);

    // Runs from the hole to the head, so the head is at the far end, 1, and is placed from there
    // below.
    const Tube body({ { 38, 33 }, { 30, 26 }, { 20, 22 }, { 10, 22 }, { 5, 26 } },
                    { 4.6, 5.0, 5.0, 4.6, 3.8 });
    body.fill_shaded(cr, 0xE8E4A4, 0x8A8A4A, 0.8, -0.5);
    cairo_save(cr);
    body.path(cr);
    cairo_clip(cr);
    for (double t = 0.12; t < 0.98; t += 0.085) {
        body.across(cr, t);
        stroke(cr, 0xC8C480, 0.5);
        // Three dots to a segment, placed about halfway between the lines, at -0.5, 0 and 0.5 of
        // the half-width, which makes three rows along the body.
        for (double s : { -0.5, 0.0, 0.5 }) {
            const Pt p = body.at(t + 0.04, s);
            dot(cr, p.x, p.y, 0.95, 0x2A2418);
        }
    }
    cairo_restore(cr);
    const Pt head = body.at(1, 0);
    ellipse(cr, head.x - 0.5, head.y + 2, 3.8, 3.6);
    fill_shiny_outline(cr, 0x8A6A3A, head.x - 1, head.y + 1, 4, 0.6);
}

// Wireworm: a slender, shiny, hard yellow-brown larva with a dark flat head.
void draw_wireworm(cairo_t* cr) {
    const Tube body({ { 9, 17 }, { 30, 13.5 }, { 56, 17 }, { 82, 19 }, { 107, 15 } },
                    { 4.0, 5.0, 5.2, 5.0, 4.0 });
    // The legs lie close behind the head, within the first ninth or so of the body. They start on
    // the lower edge and are painted first, so the body covers where they join.
    for (double t : { 0.04, 0.075, 0.11 }) {
        const Pt p = body.at(t, 1);
        limb(cr, { p, { p.x - 0.5, p.y + 2.5 } }, 0x7A5020, 1.2);
    }
    body.fill_shaded(cr, 0xC88A30, 0x6A4418, 0.8, -0.5);
    cairo_save(cr);
    body.path(cr);
    cairo_clip(cr);
    for (double t = 0.06; t < 0.99; t += 0.068) {
        body.across(cr, t);
        stroke(cr, 0x8A5A1E, 0.8);
    }
    // A pale line along the upper side for the gloss of the hard skin. It is painted over the
    // segment lines and stops short of both ends.
    body.along(cr, -0.5, 0.03, 0.97);
    stroke(cr, 0xFCE2A0, 1.0);
    cairo_restore(cr);
    // The tail piece and its two prongs hang on the end of the spine. The prongs lean outwards by
    // equal amounts above and below it.
    const Pt tail = body.at(1, 0);
    ellipse(cr, tail.x, tail.y, 4.5, 4.2);
    fill(cr, 0x8A5A1E);
    limb(cr, { { tail.x + 3.5, tail.y - 2 }, { tail.x + 6.5, tail.y - 3.5 } }, 0x5A3810, 1.4);
    limb(cr, { { tail.x + 3.5, tail.y + 2 }, { tail.x + 6.5, tail.y + 3.5 } }, 0x5A3810, 1.4);
    ellipse(cr, 7, 17.5, 4.8, 3.8);
    fill_shiny_outline(cr, 0x5A3414, 6, 16, 5, 0.6, 0.45);
    limb(cr, { { 3, 16 }, { 0.8, 15 } }, 0x2A1808, 1.0);
    limb(cr, { { 3, 19 }, { 0.8, 20 } }, 0x2A1808, 1.0);
}

// ---------------------------------------------------------------------------------------------
// Flies and small sucking insects

// Leafminer: the winding pale tunnel a larva eats inside a leaf, widening as it grows, and the
// small black-and-yellow fly.
void draw_leafmine(cairo_t* cr) {
    const Points leaf { { 4, 19 },  { 14, 7 },  { 34, 3 },  { 54, 6 },
                        { 65, 18 }, { 54, 31 }, { 34, 35 }, { 14, 31 } };
    cairo_move_to(cr, 0, 20);
    cairo_line_to(cr, 5, 19);
    stroke(cr, 0x4E8A30, 1.6);
    smooth_closed(cr, leaf);
    fill_outline(cr, 0x62A844, 0x3E7A28, 0.9);
    cairo_move_to(cr, 5, 19);
    cairo_curve_to(cr, 24, 18, 44, 18, 64, 18);
    stroke(cr, 0x8CC468, 1.0);
    const Points mine { { 14, 12 }, { 22, 9 },  { 32, 8 },  { 40, 12 }, { 33, 15.5 }, { 22, 16 },
                        { 15, 22 }, { 22, 27 }, { 34, 29 }, { 46, 27 }, { 52, 21 } };
    const int steps = 80;
    for (int k = 0; k < steps; ++k) {
        // Maps the step to a place along the eleven points: the whole part is the segment, the
        // rest the share of the way through it. For k = 20, u is 2.5, halfway from (32, 8) to (40,
        // 12), so the disc lands at (36, 10).
        const double u = static_cast<double>(k) / steps * (static_cast<double>(mine.size()) - 1);
        const size_t i = static_cast<size_t>(u);
        const double f = u - static_cast<double>(i);
        const Pt a = mine[i], b = mine[std::min(i + 1, mine.size() - 1)];
        const Pt p { a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f };
        // Overlapping discs make the tunnel. The radius grows evenly from 0.6 to almost 2.8 at the
        // last step; at k = 20 it is 1.15. Too few steps would show the discs as separate beads.
        dot(cr, p.x, p.y, 0.6 + 2.2 * k / steps, 0xEEEAC4);
    }
    // Follows the same path again in a second pass, with a small dark dot at every fourth step.
    // Done within the first pass, the dots would be covered by the pale discs of the steps after
    // them.
    for (int k = 4; k < steps; k += 4) {
        const double u = static_cast<double>(k) / steps * (static_cast<double>(mine.size()) - 1);
        const size_t i = static_cast<size_t>(u);
        const double f = u - static_cast<double>(i);
        const Pt a = mine[i], b = mine[std::min(i + 1, mine.size() - 1)];
        dot(cr, a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f, 0.45, 0x4A3A20);
    }
    ellipse(cr, 53, 20.5, 2.2, 1.3);
    fill(cr, 0xE8D040);
    // the fly
    const double fx = 71, fy = 12;
    for (int side : { -1, 1 }) {
        cairo_save(cr);
        cairo_translate(cr, fx + 1, fy + side * 1.5);
        cairo_rotate(cr, side * 0.5);
        // The wing is built in turned coordinates, and the turn is dropped before painting. The
        // fill is partly see-through and keeps the path for the thin edge. The fly's legs and body
        // come later and cover the wing roots.
        ellipse(cr, 3.5, side * 2, 4.2, 2.0);
        cairo_restore(cr);
        set_colour(cr, 0xD8E0E8, 0.75);
        cairo_fill_preserve(cr);
        stroke(cr, 0x8A9098, 0.4);
    }
    pair_y(cr, fy, { { fx - 1, fy }, { fx - 3, fy - 5 } }, 0x1A1A1A, 0.7);
    pair_y(cr, fy, { { fx + 1, fy }, { fx + 1, fy - 5 } }, 0x1A1A1A, 0.7);
    pair_y(cr, fy, { { fx + 3, fy }, { fx + 6, fy - 4.5 } }, 0x1A1A1A, 0.7);
    // a small shiny black fly, yellow only on its face and in the small shield at the back of its
    // thorax: no bands across the abdomen
    ellipse(cr, fx + 3.5, fy, 4, 2.2);
    fill(cr, 0x1E1E1E);
    ellipse(cr, fx - 0.5, fy, 2.4, 2.3);
    fill(cr, 0x1E1E1E);
    dot(cr, fx + 1.6, fy - 0.2, 0.7, 0xF0D030);
    dot(cr, fx + 3.5, fy - 0.8, 0.6, 0x8A8A8A);
    ellipse(cr, fx - 4, fy, 1.7, 2.0);
    fill(cr, 0xE8C030);
    dot(cr, fx - 4.6, fy - 1.3, 0.8, 0xA02010);
    dot(cr, fx - 4.6, fy + 1.3, 0.8, 0xA02010);
}

// Onion maggot: white maggots boring into an onion bulb, and the grey fly that lays the eggs.
void draw_onion_fly(cairo_t* cr) {
    // local: head at the origin's left, body along +x
    for (int side : { -1, 1 }) {
        cairo_save(cr);
        cairo_rotate(cr, side * 0.28);
        // The wings come first, so the body lies on top of them. The angle and the offset both
        // change sign with side, which mirrors the wing about the body line.
        ellipse(cr, 12, side * 3.5, 13, 4.8);
        cairo_restore(cr);
        set_colour(cr, 0xD4DCE4, 0.7);
        cairo_fill_preserve(cr);
        stroke(cr, 0x7A848C, 0.5);
        cairo_save(cr);
        cairo_rotate(cr, side * 0.28);
        cairo_move_to(cr, 2, side * 1.5);
        cairo_line_to(cr, 23, side * 3);
        cairo_move_to(cr, 4, side * 4.5);
        cairo_line_to(cr, 22, side * 6.5);
        cairo_restore(cr);
        stroke(cr, 0x8A949C, 0.4);
    }
    const std::uint32_t leg = 0x2A2A2A;
    pair_y(cr, 0, { { -2, 0 }, { -6, -6 }, { -9, -10 } }, leg, 0.9);
    pair_y(cr, 0, { { 1, 0 }, { 1, -8 }, { -1, -11 } }, leg, 0.9);
    pair_y(cr, 0, { { 4, 0 }, { 9, -7 }, { 11, -11 } }, leg, 0.9);
    ellipse(cr, 11, 0, 8, 3.8);
    fill_shiny_outline(cr, 0x8A8A86, 9, -1.5, 8, 0.6);
    for (double x : { 8.0, 11.0, 14.0 }) {
        cairo_move_to(cr, x, -3.5);
        cairo_line_to(cr, x, 3.5);
        stroke(cr, 0x5A5A56, 0.6);
    }
    ellipse(cr, 0, 0, 5, 4);
    fill_shiny_outline(cr, 0x6A6A66, -1, -1.5, 5, 0.6);
    cairo_move_to(cr, -3, 0);
    cairo_line_to(cr, 3.5, 0);
    stroke(cr, 0x3A3A38, 0.8);
    for (Pt p : Points { { -2, -3 }, { 1, -3.5 }, { 2, 3.5 }, { -1, 3 } }) {
        cairo_move_to(cr, p.x, p.y);
        // Multiplying y by 1.5 lengthens the bristle away from the body on either side: -3 goes to
        // -4.5 and 3.5 to 5.25.
        cairo_line_to(cr, p.x + 1, p.y * 1.5);
        stroke(cr, 0x1A1A1A, 0.5);
    }
    ellipse(cr, -6, 0, 3, 3.6);
    fill(cr, 0x4A4A46);
    dot(cr, -6.5, -2, 1.6, 0x9A2A1A);
    dot(cr, -6.5, 2, 1.6, 0x9A2A1A);
}

void draw_maggot(cairo_t* cr, Points spine) {
    // The spine is taken by value and handed on, so a caller's list is not changed. There are four
    // radii, so the caller has to give four points. The thin end, 1.2, belongs to the first point,
    // which is where the mouth dot goes.
    const Tube body(std::move(spine), { 1.2, 2.6, 3.2, 3.0 });
    body.fill_shaded(cr, 0xF6F2E4, 0x9A8E72, 0.7, -0.5);
    cairo_save(cr);
    body.path(cr);
    cairo_clip(cr);
    for (double t = 0.2; t < 0.95; t += 0.13) {
        body.across(cr, t);
        stroke(cr, 0xD4CCB4, 0.5);
    }
    cairo_restore(cr);
    const Pt h = body.at(0, 0);
    dot(cr, h.x, h.y, 0.7, 0x1A1410);
}

void draw_onionmag(cairo_t* cr) {
    // The fly is painted before the bulb. Its own coordinates start at the thorax, and the scale
    // of 1.45 enlarges it there, strokes included.
    cairo_save(cr);
    cairo_translate(cr, 44, 22);
    cairo_rotate(cr, -0.15);
    cairo_scale(cr, 1.45, 1.45);
    draw_onion_fly(cr);
    cairo_restore(cr);

    // roots
    Lcg rng { 21 };
    for (int k = 0; k < 9; ++k) {
        // Nine roots from x = 44 to 61.6, starting at y = 103. The bulb painted next reaches down
        // to about 106 and hides where they start.
        const double x0 = 44 + k * 2.2;
        cairo_move_to(cr, x0, 103);
        cairo_curve_to(cr, x0 + rng.range(-6, 6), 106, x0 + rng.range(-10, 10), 109, x0 + rng.range(-14, 14),
                       113);
        stroke(cr, 0xD8CCAA, 0.9);
    }
    // the bulb with its dry neck
    const Points bulb { { 53, 48 },  { 58, 56 },  { 72, 66 }, { 83, 80 }, { 80, 95 }, { 66, 104 },
                        { 53, 106 }, { 40, 104 }, { 26, 95 }, { 23, 80 }, { 34, 66 }, { 48, 56 } };
    smooth_closed(cr, bulb);
    fill_shiny_outline(cr, 0xD8A458, 44, 74, 40, 1.0, 0.45, 0.3);
    cairo_save(cr);
    smooth_closed(cr, bulb);
    cairo_clip(cr);
    for (double k : { -0.75, -0.45, -0.15, 0.15, 0.45, 0.75 }) {
        cairo_move_to(cr, 53, 50);
        // The lines share both ends and bulge by k. A curve of this kind with both control points
        // off by the same amount goes three quarters as far: k = 0.45 gives 27 for the control
        // points and about 20 pixels at the widest. The clip cuts the outermost where they leave
        // the bulb.
        cairo_curve_to(cr, 53 + k * 60, 68, 53 + k * 60, 96, 53, 106);
        stroke(cr, 0xB8843A, 0.7);
    }
    // rotting damage where the maggots feed
    smooth_closed(cr, { { 58, 84 }, { 70, 80 }, { 82, 86 }, { 80, 98 }, { 64, 102 }, { 56, 94 } });
    fill(cr, 0x8A6A3A);
    for (Pt p : Points { { 64, 88 }, { 72, 92 }, { 67, 97 }, { 76, 86 } })
        dot(cr, p.x, p.y, 1.8, 0x4A3418);
    cairo_restore(cr);
    cairo_move_to(cr, 50.5, 49);
    cairo_curve_to(cr, 50.5, 46, 51, 44, 50, 41);
    cairo_move_to(cr, 55.5, 49);
    cairo_curve_to(cr, 55.5, 46, 55.5, 44, 57.5, 41.5);
    stroke(cr, 0xB8904A, 2.0);
    // The maggots are painted last, with the clip lifted, so their tails can hang out of the bulb.
    // The first point of each is the head and lies in or near the rotten patch.
    draw_maggot(cr, { { 66, 89 }, { 72, 92 }, { 80, 94 }, { 88, 96 } });
    draw_maggot(cr, { { 70, 99 }, { 76, 104 }, { 84, 106 }, { 92, 105 } });
    draw_maggot(cr, { { 62, 92 }, { 56, 97 }, { 50, 100 }, { 42, 100 } });
}

// Aphids: a tiny pear-shaped green insect with two cornicles sticking out behind and long
// feelers; a cluster of them on a stem, one shown large.
void draw_aphid(cairo_t* cr, std::uint32_t body_colour) {
    const std::uint32_t leg = 0x4A6A2A;
    // The insect is drawn head up around the origin, about 65 pixels long without its limbs, so
    // one routine serves the large one and the small ones on the stem. The axis for its pairs is x
    // = 0.
    pair_x(cr, 0, { { -5, -14 }, { -18, -20 }, { -28, -33 }, { -30, -40 } }, leg, 1.3);
    pair_x(cr, 0, { { -7, -4 }, { -22, 0 }, { -34, -6 }, { -40, -5 } }, leg, 1.3);
    pair_x(cr, 0, { { -8, 8 }, { -22, 20 }, { -32, 38 }, { -34, 45 } }, leg, 1.3);
    pair_x(cr, 0, { { -2, -30 }, { -9, -42 }, { -20, -50 }, { -32, -52 } }, 0x5A6A3A, 1.0);
    const Points body { { 0, -32 }, { 5, -30 },   { 8, -22 },  { 12, -10 }, { 17, 3 },   { 19, 15 },
                        { 15, 26 }, { 7, 32 },    { 0, 33 },   { -7, 32 },  { -15, 26 }, { -19, 15 },
                        { -17, 3 }, { -12, -10 }, { -8, -22 }, { -5, -30 } };
    smooth_closed(cr, body);
    fill_shiny_outline(cr, body_colour, -5, -6, 36, 1.0, 0.5, 0.3);
    cairo_save(cr);
    smooth_closed(cr, body);
    cairo_clip(cr);
    for (double y : { -12.0, -4.0, 4.0, 12.0, 20.0 }) {
        cairo_move_to(cr, -20, y);
        cairo_curve_to(cr, -8, y + 3, 8, y + 3, 20, y);
        // The lines, like the tail piece below, are darkened from the body colour handed in, so
        // they fit whichever green the caller chooses.
        stroke(cr, darken(body_colour, 0.12), 0.7);
    }
    cairo_restore(cr);
    // the cornicles
    pair_x(cr, 0, { { 11, 21 }, { 20, 33 } }, 0x4E6A22, 3.2);
    dot(cr, 20, 33, 1.5, 0x2A3010);
    dot(cr, -20, 33, 1.5, 0x2A3010);
    ellipse(cr, 0, 35.5, 2.6, 3.6);
    fill_outline(cr, darken(body_colour, 0.1), darken(body_colour, 0.5), 0.6);
    dot(cr, -4.5, -27, 1.6, 0x8A1A1A);
    dot(cr, 4.5, -27, 1.6, 0x8A1A1A);
}

void draw_aphids(cairo_t* cr) {
    cairo_move_to(cr, 19, 142);
    cairo_curve_to(cr, 24, 100, 20, 50, 28, 0);
    // The stem is stroked twice along the same curve, 8.5 wide in dark green and then 6 wide in
    // light green. What is left of the first is an edge of 1.25 pixels on either side.
    stroke(cr, 0x3E7A2A, 8.5);
    cairo_move_to(cr, 19, 142);
    cairo_curve_to(cr, 24, 100, 20, 50, 28, 0);
    stroke(cr, 0x6AA848, 6.0);
    smooth_closed(cr, { { 26, 24 }, { 44, 12 }, { 70, 6 }, { 92, 8 }, { 72, 18 }, { 48, 26 } });
    fill_outline(cr, 0x70B04A, 0x3E7A2A, 0.9);
    cairo_move_to(cr, 26, 24);
    cairo_curve_to(cr, 46, 18, 68, 12, 92, 8);
    stroke(cr, 0x9ACC70, 0.8);
    // Place, turn in radians and scale of the small aphids. Turns near 3 put the head down, those
    // near 0 put it up. A scale of 0.2 makes the body about 13 pixels long.
    const struct {
        double x, y, a, s;
    } small[] = { { 22, 124, 3.0, 0.2 }, { 19, 106, 2.9, 0.22 }, { 23, 90, 0.3, 0.18 },
                  { 18, 72, 3.3, 0.2 },  { 23, 56, 0.1, 0.17 },  { 20, 40, 3.1, 0.16 } };
    for (const auto& a : small) {
        cairo_save(cr);
        cairo_translate(cr, a.x, a.y);
        cairo_rotate(cr, a.a);
        cairo_scale(cr, a.s, a.s);
        draw_aphid(cr, 0xB4DC78);
        cairo_restore(cr);
    }
    cairo_save(cr);
    // The large aphid is drawn at its own size, with a slight tilt. It comes after the stem and
    // leaf, so its feelers and legs lie over them where they meet.
    cairo_translate(cr, 76, 86);
    cairo_rotate(cr, 0.06);
    draw_aphid(cr, 0x8CC850);
    cairo_restore(cr);
}

// Leafhopper: a slender wedge, wide at the head and tapering to the wing tips, with spiny hind
// legs; pale green with white spots.
void draw_leafhop(cairo_t* cr) {
    const double ay = 33.5;
    const std::uint32_t leg = 0x6AA040;
    pair_y(cr, ay, { { 28, 40 }, { 26, 50 }, { 22, 56 } }, leg, 1.4);
    pair_y(cr, ay, { { 40, 42 }, { 42, 53 }, { 40, 59 } }, leg, 1.4);
    pair_y(cr, ay, { { 54, 40 }, { 62, 52 }, { 84, 61 }, { 88, 62 } }, leg, 1.8);
    for (int side : { -1, 1 })
        for (int k = 0; k < 7; ++k) {
            // Seven spines spaced evenly along the long section of the hind leg, from (63, 52.5)
            // to (83, 61). The points follow the leg drawn above, so they have to be changed with
            // it. The upper side is reflected: for k = 3, y = 56.75 becomes 10.25. The spines lean
            // outwards on both.
            const double f = k / 6.0;
            const double x = 63 + 20 * f, y = 52.5 + 8.5 * f;
            const double yy = side > 0 ? y : 2 * ay - y;
            cairo_move_to(cr, x, yy);
            cairo_line_to(cr, x + 1.2, yy + side * 2.6);
            stroke(cr, 0x4A7A2A, 0.7);
        }
    pair_y(cr, ay, { { 14, 29 }, { 9, 24 }, { 6, 22 } }, 0x5A8A3A, 0.8);

    const Points wings { { 32, 20 },  { 56, 22 }, { 80, 26 }, { 100, 31 }, { 108, ay },
                         { 100, 36 }, { 80, 41 }, { 56, 45 }, { 32, 47 } };
    smooth_closed(cr, wings);
    // The gradient runs along the body from x = 32 to 108, the length of the wings, and pales
    // towards the tips. Cairo takes colours from 0 to 1, hence the division of the bytes by 255.
    cairo_pattern_t* wash = cairo_pattern_create_linear(32, 0, 108, 0);
    cairo_pattern_add_color_stop_rgb(wash, 0, 0x8E / 255.0, 0xD2 / 255.0, 0x5C / 255.0);
    cairo_pattern_add_color_stop_rgb(wash, 0.7, 0x9E / 255.0, 0xDA / 255.0, 0x6E / 255.0);
    cairo_pattern_add_color_stop_rgb(wash, 1, 0xD8 / 255.0, 0xE8 / 255.0, 0xC8 / 255.0);
    cairo_set_source(cr, wash);
    cairo_fill_preserve(cr);
    // Releases this function's reference. The context keeps one of its own while the pattern is
    // its source, and the kept path is then stroked for the edge.
    cairo_pattern_destroy(wash);
    stroke(cr, 0x4E8A2E, 0.9);
    cairo_move_to(cr, 46, ay);
    cairo_line_to(cr, 106, ay);
    stroke(cr, 0x5E9A3A, 0.8);
    for (int side : { -1, 1 }) {
        cairo_move_to(cr, 46, ay + side * 9);
        cairo_curve_to(cr, 66, ay + side * 8, 86, ay + side * 5, 104, ay + side * 1);
        stroke(cr, 0x7AB84E, 0.6);
    }
    polygon(cr, { { 34, 26 }, { 34, 41 }, { 47, ay } });
    fill_outline(cr, 0x7EC450, 0x4E8A2E, 0.7);
    ellipse(cr, 29, ay, 7.5, 14);
    fill_shiny_outline(cr, 0x86CC56, 27, 28, 14, 0.8, 0.45, 0.25);
    // The head is painted after the shield and overlaps its front. Its corners, at y = 22 and y =
    // 45, carry the eyes, which are added last.
    smooth_closed(cr, { { 12, ay }, { 16, 22 }, { 22, 19 }, { 25, ay }, { 22, 48 }, { 16, 45 } });
    fill_shiny_outline(cr, 0x92D062, 17, 28, 12, 0.8, 0.45, 0.25);
    for (Pt p : Points { { 18, 30 }, { 18, 37 }, { 27, 26 }, { 27, 41 }, { 31, 31 }, { 31, 36 } })
        dot(cr, p.x, p.y, 1.2, 0xF4FAEC);
    eye(cr, 18, 22.5, 2.8, 0x6A3A1A);
    eye(cr, 18, 44.5, 2.8, 0x6A3A1A);
}

// Thrips: tiny slender cigar-shaped insects with narrow wings fringed with long hairs.
void draw_thrips_insect(cairo_t* cr) {
    const Tube body({ { 12, 26 }, { 22, 26 }, { 36, 26 }, { 60, 27 }, { 86, 28 }, { 102, 29 } },
                    { 3.6, 4.6, 6.4, 6.0, 4.0, 1.3 });
    const std::uint32_t leg = 0x8A6A30;
    pair_y(cr, 26, { { 22, 26 }, { 20, 20 }, { 17, 17 } }, leg, 1.2);
    pair_y(cr, 26, { { 31, 26 }, { 31, 19 }, { 28, 16 } }, leg, 1.2);
    pair_y(cr, 26, { { 38, 26 }, { 42, 19 }, { 44, 15.5 } }, leg, 1.2);
    body.fill_shaded(cr, 0xC8A050, 0x6A4A1A, 0.8, -0.5);
    cairo_save(cr);
    body.path(cr);
    cairo_clip(cr);
    for (double t = 0.34; t < 0.98; t += 0.062) {
        body.across(cr, t);
        stroke(cr, mix(0xA07830, 0x5A3A10, t), 0.9);
    }
    cairo_restore(cr);
    // fringed wings, spread a little to show the fringes
    for (int side : { -1, 1 }) {
        const Pt a { 36, 26 + side * 1.5 }, b { 94, 26 + side * 11.0 };
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        // The unit vector at right angles to the wing: the direction turned by a quarter and
        // divided by its length. For side 1 the wing runs 58 across and 9.5 down, which gives
        // about (-0.16, 0.99). Without the division the hairs would be many times too long.
        const double nx = -(b.y - a.y) / len, ny = (b.x - a.x) / len;
        for (int k = 0; k <= 60; ++k) {
            // The fringe starts 12 hundredths along the wing, clear of the body, and ends at the
            // tip. The hairs grow from about 2.4 pixels on either side to 5.2.
            const double f = 0.12 + 0.88 * k / 60.0;
            const Pt p { a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f };
            const double h = 2.0 + 3.2 * f;
            cairo_move_to(cr, p.x - nx * h, p.y - ny * h);
            cairo_line_to(cr, p.x + nx * h, p.y + ny * h);
        }
        // The 61 hairs are collected in one path and painted in a single stroke. The wing itself
        // is drawn after them and covers their middles.
        stroke(cr, 0xA09A90, 0.45);
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, b.x, b.y);
        stroke(cr, 0x7A746A, 1.8);
    }
    // beaded feelers
    for (int side : { -1, 1 })
        for (int k = 0; k < 7; ++k) {
            // The beads step forwards and apart: from x = 9 and 2 pixels off the body line to x =
            // 1.2 and 8.6 off it.
            const double x = 9 - k * 1.3, y = 26 + side * (2 + k * 1.1);
            ellipse(cr, x, y, 1.0, 0.75);
            fill(cr, 0x6A4A1A);
        }
    ellipse(cr, 11, 26, 3.6, 3.2);
    fill_shiny_outline(cr, 0xB08840, 10, 25, 4, 0.6);
    dot(cr, 10, 23.8, 0.9, 0x8A1A1A);
    dot(cr, 10, 28.2, 0.9, 0x8A1A1A);
}

void draw_thrips(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 0, -2);
    draw_thrips_insect(cr);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, 78, 40);
    cairo_rotate(cr, -0.12);
    cairo_scale(cr, 0.34, 0.34);
    // Transforms act on the drawing in the reverse order of the calls. This one comes first and
    // moves the body line, y = 26, to 0, so that the shrinking and turning happen about that line
    // and it ends up passing through (78, 40).
    cairo_translate(cr, 0, -26);
    draw_thrips_insect(cr);
    cairo_restore(cr);
}

// Whiteflies: tiny moth-like insects with white powdery wings held like a roof, on the underside
// of a leaf.
void draw_whitefly(cairo_t* cr) {
    for (int side : { -1, 1 }) {
        // The wing outline is given as distances from the body line times side, so one list makes
        // both wings. They nearly touch along the line and are painted before the body, which
        // covers their front ends.
        smooth_closed(cr, { { -3, side * 0.5 },
                            { 2, side * 6.5 },
                            { 9, side * 8.5 },
                            { 15, side * 6.5 },
                            { 16.5, side * 2.0 },
                            { 14, side * 0.3 } });
        fill_outline(cr, 0xFCFCF8, 0xA0A098, 0.7);
        cairo_move_to(cr, 1, side * 2.5);
        cairo_curve_to(cr, 6, side * 4.5, 10, side * 5, 14, side * 3);
        stroke(cr, 0xDCDCD4, 0.5);
    }
    pair_y(cr, 0, { { -6, -1.5 }, { -10, -4 }, { -12, -7 } }, 0xB8A850, 0.6);
    ellipse(cr, -5, 0, 3, 2.6);
    fill_outline(cr, 0xE8D878, 0xA89840, 0.5);
    dot(cr, -6.2, -1.7, 1.05, 0x8A2A1A);
    dot(cr, -6.2, 1.7, 1.05, 0x8A2A1A);
}

void draw_whflies(cairo_t* cr) {
    smooth_closed(
        cr, { { 2, 54 }, { 0, 24 }, { 12, 8 }, { 40, 2 }, { 70, 4 }, { 88, 16 }, { 90, 40 }, { 84, 54 } });
    fill_outline(cr, 0x86AE5A, 0x5A8A36, 1.0);
    cairo_move_to(cr, 6, 52);
    cairo_curve_to(cr, 28, 36, 56, 18, 86, 8);
    stroke(cr, 0xAECC86, 1.6);
    for (double f : { 0.2, 0.4, 0.6, 0.8 }) {
        // The branches start on the straight line from (6, 52) to (86, 8), which has the same ends
        // as the main vein, at fifths of its length. Two lines leave from each start, one to
        // either side.
        const double x = 6 + 80 * f, y = 52 - 44 * f;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 16, y + 10);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x - 4, y - 14);
        stroke(cr, 0xA2C478, 0.8);
    }
    Lcg rng { 23 };
    for (int k = 0; k < 10; ++k) {
        const double x = rng.range(60, 84), y = rng.range(30, 48);
        // Ten small pale ovals at random places in the lower right of the leaf, a part the flies
        // below leave mostly free.
        ellipse(cr, x, y, 1.5, 1.0);
        fill_outline(cr, 0xF0F0D8, 0xB8B89A, 0.4);
    }
    // Place, turn in radians and scale of the three flies. The insect is drawn around the origin,
    // so the turn does not shift it.
    const struct {
        double x, y, a, s;
    } flies[] = { { 26, 22, -0.2, 1.35 }, { 58, 22, 0.5, 1.1 }, { 34, 41, -0.6, 1.0 } };
    for (const auto& f : flies) {
        cairo_save(cr);
        cairo_translate(cr, f.x, f.y);
        cairo_rotate(cr, f.a);
        cairo_scale(cr, f.s, f.s);
        draw_whitefly(cr);
        cairo_restore(cr);
    }
}

// Two-spotted spider mite: a tiny eight-legged oval, pale yellow-green with a dark blotch on
// each side, with its fine webbing and eggs.
void draw_mite(cairo_t* cr) {
    const std::uint32_t leg = 0xC8BC78;
    // Four pairs, so eight legs, drawn around the origin with the head towards negative x. They
    // start inside the body ellipse, which is painted over them.
    pair_y(cr, 0, { { -14, -5 }, { -24, -18 }, { -36, -27 }, { -44, -31 } }, leg, 1.6);
    pair_y(cr, 0, { { -8, -8 }, { -14, -24 }, { -20, -36 } }, leg, 1.6);
    pair_y(cr, 0, { { 2, -8 }, { 10, -24 }, { 18, -34 } }, leg, 1.6);
    pair_y(cr, 0, { { 8, -6 }, { 22, -18 }, { 36, -24 }, { 44, -26 } }, leg, 1.6);
    ellipse(cr, 2, 0, 20, 15);
    fill_shiny_outline(cr, 0xD6DA74, -4, -5, 24, 0.9, 0.45, 0.25);
    for (int side : { -1, 1 }) {
        // Two overlapping ellipses form the uneven blotch. Both are slightly see-through, so the
        // body colour tints them and the overlap comes out darker.
        ellipse(cr, 4, side * 7.5, 7.5, 4.5);
        set_colour(cr, 0x3A3A18, 0.85);
        cairo_fill(cr);
        ellipse(cr, 9, side * 6.5, 4, 3.5);
        set_colour(cr, 0x3A3A18, 0.85);
        cairo_fill(cr);
    }
    Lcg rng { 31 };
    for (int k = 0; k < 14; ++k) {
        const double a = rng.range(0, 2 * M_PI);
        // Picks a point on an ellipse a little inside the body's edge and draws the hair 3 pixels
        // outwards from it, so the hairs cross the outline.
        const double x = 2 + 17 * std::cos(a), y = 13 * std::sin(a);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 3 * std::cos(a), y + 3 * std::sin(a));
        stroke(cr, 0x9A9A50, 0.5);
    }
    ellipse(cr, -19, 0, 4, 3.5);
    fill_outline(cr, 0xC8C468, 0x8A8A40, 0.6);
    dot(cr, -13, -7, 1.4, 0xB02A1A);
    dot(cr, -13, 7, 1.4, 0xB02A1A);
}

void draw_spidermi(cairo_t* cr) {
    Lcg rng { 41 };
    for (int k = 0; k < 14; ++k) {
        // The threads are painted first and lie behind the eggs and the mites. They keep to the
        // right part of the picture, and the second set is paler and thinner.
        cairo_move_to(cr, rng.range(60, 112), rng.range(0, 6));
        cairo_line_to(cr, rng.range(80, 112), rng.range(20, 79));
        stroke(cr, 0xC8C8C4, 0.55);
    }
    for (int k = 0; k < 10; ++k) {
        cairo_move_to(cr, rng.range(78, 112), rng.range(0, 60));
        cairo_line_to(cr, rng.range(88, 112), rng.range(0, 79));
        stroke(cr, 0xD4D4D0, 0.5);
    }
    for (Pt p : Points { { 94, 64 }, { 99, 68 }, { 92, 70 }, { 101, 62 }, { 97, 73 } }) {
        dot(cr, p.x, p.y, 2.2, 0xEEEED8);
        // The disc above used up its path, so the circle is made again for its edge. With no
        // current point left, the arc starts without a connecting line.
        cairo_arc(cr, p.x, p.y, 2.2, 0, 2 * M_PI);
        stroke(cr, 0xB8B8A0, 0.5);
        dot(cr, p.x - 0.7, p.y - 0.7, 0.7, 0xFFFFFF);
    }
    cairo_save(cr);
    cairo_translate(cr, 52, 42);
    draw_mite(cr);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, 96, 24);
    cairo_rotate(cr, 2.2);
    // The second mite is the same drawing at 0.28 of the size. Its thin lines shrink as well and
    // come out fainter.
    cairo_scale(cr, 0.28, 0.28);
    draw_mite(cr);
    cairo_restore(cr);
}

// ---------------------------------------------------------------------------------------------
// Molluscs

// Slug: a soft grey-brown body with no shell, a saddle-shaped mantle with its breathing hole,
// two pairs of feelers, and a shiny slime trail.
void draw_slug(cairo_t* cr) {
    cairo_move_to(cr, 0, 41);
    cairo_curve_to(cr, 14, 40.5, 28, 40.5, 40, 41);
    cairo_line_to(cr, 40, 44.5);
    cairo_curve_to(cr, 28, 44, 14, 44, 0, 44.5);
    cairo_close_path(cr);
    fill(cr, 0xDCE0E4);
    for (double x : { 6.0, 16.0, 27.0 }) {
        cairo_move_to(cr, x, 42.2);
        cairo_line_to(cr, x + 4, 42.2);
        stroke(cr, 0xFFFFFF, 0.8);
    }
    // upper feelers behind the head
    limb(cr, { { 96, 20 }, { 99, 11 }, { 100, 4 } }, 0x6A5A4A, 1.8);
    dot(cr, 100.2, 3.5, 1.7, 0x2A2018);
    limb(cr, { { 100, 21 }, { 105, 12 }, { 108, 6 } }, 0x7A6A58, 2.0);
    dot(cr, 108.2, 5.5, 1.9, 0x2A2018);
    // A plump back that rises from the tail tip to the mantle, then a rounded head.
    Points body;
    // The back rises steeply at the tail and then flattens: an exponent of 0.55 gives y = 37.8 at
    // x = 4 and about 16.3 at x = 84. The x values have to stay above 2, because a negative number
    // raised to a fraction is not a number. The head and under side are then added by hand.
    for (double x = 4; x <= 84; x += 8)
        body.push_back({ x, 41 - 26 * std::pow((x - 2) / 90, 0.55) });
    for (Pt p : Points { { 94, 15.5 }, { 102, 20 }, { 106.5, 27 }, { 108, 35 }, { 105, 41.5 }, { 60, 42.5 } })
        body.push_back(p);
    smooth_closed(cr, body);
    // The shading runs from y = 18 down to 42. Above and below that cairo continues the end
    // colours, so the highest part of the back is filled too.
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, 18, 0, 42);
    cairo_pattern_add_color_stop_rgb(shade, 0, 0xA8 / 255.0, 0x98 / 255.0, 0x84 / 255.0);
    cairo_pattern_add_color_stop_rgb(shade, 0.5, 0x8A / 255.0, 0x7A / 255.0, 0x66 / 255.0);
    cairo_pattern_add_color_stop_rgb(shade, 1, 0x6A / 255.0, 0x5C / 255.0, 0x4C / 255.0);
    cairo_set_source(cr, shade);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(shade);
    stroke(cr, 0x4A3E32, 0.9);
    cairo_save(cr);
    smooth_closed(cr, body);
    cairo_clip(cr);
    Lcg rng { 51 };
    for (int k = 0; k < 50; ++k)
        dot(cr, rng.range(10, 104), rng.range(16, 40), rng.range(0.5, 1.3), 0x5A4A3A, 0.7);
    // wrinkles
    for (double x = 12; x < 70; x += 4.5) {
        cairo_move_to(cr, x, 41);
        // The wrinkles slant forwards and get longer where the back is higher: the line from x =
        // 12 ends at y = 35.6, the one from x = 66 at 19.4. The clip trims the ends that pass the
        // outline.
        cairo_line_to(cr, x + 7, 38 - (x - 4) * 0.3);
        stroke(cr, 0x7A6A56, 0.5);
    }
    // the foot fringe
    cairo_move_to(cr, 6, 40.5);
    cairo_line_to(cr, 104, 40.5);
    stroke(cr, 0xB8AA98, 1.2);
    cairo_restore(cr);
    // mantle
    ellipse(cr, 83, 23.5, 16, 9);
    fill_shiny_outline(cr, 0x9A8A74, 80, 18, 17, 0.8, 0.35, 0.25);
    // the mantle is smooth and finely granular, not ringed like a shell
    cairo_save(cr);
    ellipse(cr, 83, 23.5, 15, 8);
    cairo_clip(cr);
    // A separate generator for the mantle, so changing the number of speckles on the body does not
    // rearrange the grain here.
    Lcg grain { 17 };
    for (int k = 0; k < 40; ++k)
        dot(cr, grain.range(69, 98), grain.range(16, 31), grain.range(0.4, 0.8), 0x7A6A58, 0.6);
    cairo_restore(cr);
    ellipse(cr, 72.5, 29, 2.0, 1.6);
    fill(cr, 0x2A2018);
    // keel along the tail
    cairo_move_to(cr, 10, 38.5);
    cairo_curve_to(cr, 28, 32, 48, 25, 66, 20);
    stroke(cr, 0xBCAC96, 0.9);
    // lower feelers
    limb(cr, { { 106, 33 }, { 110, 35.5 } }, 0x6A5A4A, 1.5);
}

// Snail: a brown spiral shell carried on a soft grey-tan body with two pairs of feelers.
void draw_snail(cairo_t* cr) {
    // This feeler belongs to the far side and goes under the body. The nearer one, a little
    // thicker and paler, is drawn after the body.
    limb(cr, { { 97, 34 }, { 99, 24 }, { 100, 16 } }, 0x8A7A62, 2.0);
    dot(cr, 100.2, 15.5, 1.8, 0x2A2018);
    const Points body { { 4, 48 },   { 24, 45 },  { 50, 44 },  { 76, 42 }, { 92, 36 }, { 100, 32 },
                        { 107, 34 }, { 110, 41 }, { 106, 47 }, { 96, 49 }, { 50, 50 } };
    smooth_closed(cr, body);
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, 30, 0, 50);
    cairo_pattern_add_color_stop_rgb(shade, 0, 0xCC / 255.0, 0xBA / 255.0, 0x9C / 255.0);
    cairo_pattern_add_color_stop_rgb(shade, 1, 0x8E / 255.0, 0x7C / 255.0, 0x62 / 255.0);
    cairo_set_source(cr, shade);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(shade);
    stroke(cr, 0x5A4A36, 0.9);
    cairo_save(cr);
    smooth_closed(cr, body);
    cairo_clip(cr);
    for (double x = 10; x < 104; x += 4) {
        cairo_move_to(cr, x, 49);
        cairo_line_to(cr, x + 2, 43);
        stroke(cr, 0xA89478, 0.5);
    }
    cairo_restore(cr);
    limb(cr, { { 103, 33 }, { 107, 22 }, { 110, 14 } }, 0x9A8A70, 2.2);
    dot(cr, 110.2, 13.5, 2.0, 0x2A2018);
    limb(cr, { { 109, 40 }, { 113, 42 } }, 0x8A7A62, 1.5);

    // shell: a disc with a logarithmic spiral on it
    const double cx = 47, cy = 25, r = 23;
    ellipse(cr, cx, cy, r, r * 0.98);
    fill_shiny_outline(cr, 0xB07A3C, cx - 7, cy - 9, 30, 1.0, 0.5, 0.35);
    // The spiral's centre is set off from the middle of the shell, so the outer turns come closer
    // to the rim on one side than on the other.
    const double sx = cx + 2.5, sy = cy - 1.5;
    // b is chosen so that the radius grows from 1.2 to 20 over 3.3 turns. It comes to about 0.136,
    // which makes each full turn about 2.35 times as wide as the one before.
    const double turns = 3.3, end = turns * 2 * M_PI, b = std::log(20.0 / 1.2) / end;
    for (int pass = 0; pass < 2; ++pass) {
        for (int k = 0; k <= 400; ++k) {
            const double th = end * k / 400.0;
            // The first pass draws the dark groove, the second a thinner light line along its
            // inner side. The amount taken off grows with k from 0 to 3, so the two start together
            // and separate as the whorls widen: at the end the radii are 20 and 17.
            const double rr = 1.2 * std::exp(b * th) - (pass ? 3.0 * k / 400.0 : 0);
            const double x = sx + rr * std::cos(th + 0.6), y = sy + rr * std::sin(th + 0.6) * 0.98;
            if (k == 0)
                cairo_move_to(cr, x, y);
            else
                cairo_line_to(cr, x, y);
        }
        stroke(cr, pass ? 0xD8A868 : 0x5A3414, pass ? 1.2 : 1.9);
    }
    cairo_save(cr);
    ellipse(cr, cx, cy, r, r * 0.98);
    cairo_clip(cr);
    for (int k = 0; k < 24; ++k) {
        // One tick every 15 degrees, from 18 to 23 pixels out. The circle of ticks is not
        // flattened like the shell, and the clip takes off what passes its edge.
        const double a = k * 2 * M_PI / 24;
        cairo_move_to(cr, cx + (r - 5) * std::cos(a), cy + (r - 5) * std::sin(a));
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        stroke(cr, 0x8A5A2A, 0.5);
    }
    cairo_restore(cr);
    // the lip of the opening where the body comes out
    cairo_arc(cr, cx + 16, cy + 14, 8, 0.1 * M_PI, 0.85 * M_PI);
    stroke(cr, 0xE8D0A8, 1.6);
}

// ---------------------------------------------------------------------------------------------

void draw_nobug(cairo_t* cr) {
    cairo_rectangle(cr, 1.5, 1.5, 91, 95);
    const double dash[] = { 4, 3 };
    cairo_set_dash(cr, dash, 2, 0);
    stroke(cr, 0x9A9A94, 1.0);
    // Turns the dashes off again. The dash pattern belongs to the context and would otherwise
    // apply to every later stroke, the bug and the ring included.
    cairo_set_dash(cr, nullptr, 0, 0);
    // a plain bug outline, crossed out
    const double ax = 47;
    pair_x(cr, ax, { { 42, 22 }, { 34, 18 }, { 30, 12 } }, 0x9A9A94, 1.4);
    pair_x(cr, ax, { { 42, 28 }, { 32, 29 }, { 27, 27 } }, 0x9A9A94, 1.4);
    pair_x(cr, ax, { { 42, 34 }, { 34, 40 }, { 31, 45 } }, 0x9A9A94, 1.4);
    ellipse(cr, ax, 30, 8.5, 12);
    fill_outline(cr, 0xE8E8E2, 0x9A9A94, 1.4);
    ellipse(cr, ax, 15.5, 4.5, 3.8);
    fill_outline(cr, 0xE8E8E2, 0x9A9A94, 1.4);
    cairo_arc(cr, ax, 28, 19, 0, 2 * M_PI);
    stroke(cr, 0xC83A32, 3.0);
    // The bar runs from the lower left to the upper right and ends on the ring: 19 / sqrt(2) is
    // about 13.4. A change to the ring's radius needs a new value here.
    cairo_move_to(cr, ax - 13.4, 28 + 13.4);
    cairo_line_to(cr, ax + 13.4, 28 - 13.4);
    stroke(cr, 0xC83A32, 3.0);

    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 14);
    set_colour(cr, 0x2A2A2A);
    // The second value is the baseline of the text, not its top, as cairo places text by its
    // baseline.
    for (auto [text, y] : { std::pair { "No picture", 68.0 }, std::pair { "available", 85.0 } }) {
        cairo_text_extents_t ext;
        cairo_text_extents(cr, text, &ext);
        // Centres the visible ink on 47, half of the picture's width. The bearing is the gap
        // between the starting point and the ink: for a width of 80 and a bearing of 1 the text
        // starts at 6, and its ink runs from 7 to 87. Measuring first keeps it centred whatever
        // font is found.
        cairo_move_to(cr, 47 - ext.width / 2 - ext.x_bearing, y);
        cairo_show_text(cr, text);
    }
}

constexpr PestPicture kPests[] = {
    { "APHIDS", 119, 142, 8, "Aphids", draw_aphids },
    { "ASPARAGB", 57, 57, 1, "Asparagus beetle", draw_asparagb },
    { "BEANLEAF", 97, 69, 8, "Bean leaf beetle", draw_beanleaf },
    { "BLISTER", 94, 70, 8, "Blister beetles", draw_blister },
    { "CALOOPER", 99, 44, 8, "Cabbage loopers", draw_calooper },
    { "CAMAGGOT", 77, 27, 8, "Cabbage maggots", draw_camaggot },
    { "CHINCHBG", 112, 83, 8, "Chinch bug", draw_chinchbg },
    { "COPOTBET", 105, 77, 8, "Colorado potato beetles", draw_copotbet },
    { "CORNEARW", 105, 56, 8, "Corn earworms", draw_cornearw },
    { "COWPEACU", 92, 73, 8, "Cowpea curculio", draw_cowpeacu },
    { "CUCUMBET", 103, 124, 8, "Cucumber beetles", draw_cucumbet },
    { "CUTWORM", 81, 61, 8, "Cutworms", draw_cutworm },
    { "CORNBORE", 108, 30, 8, "European corn borers", draw_cornbore },
    { "FLEABET", 86, 55, 8, "Flea beetles", draw_fleabet },
    { "HARLEQUI", 111, 74, 8, "Harlequin bugs", draw_harlequi },
    { "JAPBET", 91, 70, 8, "Japanese beetles", draw_japbet },
    { "LEAFHOP", 113, 67, 8, "Leafhoppers", draw_leafhop },
    { "LEAFMINE", 80, 37, 8, "Leafminers", draw_leafmine },
    { "MEXBB3", 108, 70, 8, "Mexican bean beetles", draw_mexbb3 },
    { "ONIONMAG", 105, 113, 8, "Onion maggots", draw_onionmag },
    { "PICKLEWO", 94, 55, 8, "Pickleworm", draw_picklewo },
    { "SLUG", 111, 47, 8, "Slugs", draw_slug },
    { "SNAIL", 115, 53, 8, "Snails", draw_snail },
    { "SPIDERMI", 112, 79, 8, "Spider mites", draw_spidermi },
    { "SQUASHBG", 112, 90, 8, "Squash bugs", draw_squashbg },
    { "SQUASHVB", 101, 31, 8, "Squash vine borers", draw_squashvb },
    { "STINKBUG", 104, 92, 8, "Stink bugs", draw_stinkbug },
    { "THRIPS", 115, 54, 8, "Thrips", draw_thrips },
    { "TOMHORNW", 117, 58, 8, "Tomato hornworms", draw_tomhornw },
    { "WHFLIES", 90, 54, 8, "Whiteflies", draw_whflies },
    { "WIREWORM", 116, 33, 8, "Wireworms", draw_wireworm },
    { "NOBUG", 94, 98, 8, "No picture", draw_nobug },
};

} // namespace

// Hands out a view of the table and copies nothing. The table is a constant that lasts as long as
// the program, so the view stays valid.
std::span<const PestPicture> pest_pictures() { return kPests; }

namespace {

// The one-bit picture uses pure white, which is one of the two colours of its palette. The canvas
// and the measuring both ask here, so they agree on what counts as empty.
std::uint32_t background_of(const PestPicture& picture) {
    return picture.bits_per_pixel == 1 ? 0xFFFFFF : kBackground;
}

// Draws the picture, or with pest_only its pest alone, the pest moved by fit (the whole drawing,
// where it has no scene).
std::vector<std::uint32_t> draw_pest(const PestPicture& picture, bool pest_only, const PestFit& fit) {
    // Replaces whatever the last drawing left behind, has_scene included, so that after a first
    // pass with a default fit the flag is set only if this drawing has called begin_pest.
    g_fit = fit;
    g_fit.measuring = pest_only;
    Canvas canvas(picture.width, picture.height, background_of(picture));
    cairo_t* cr = canvas.cr();
    // A drawing without a scene is moved and scaled here as a whole; one with a scene does it
    // itself in begin_pest. The test keeps the fit from being applied twice. In the measuring pass
    // the flag is not known yet, but the fit is then the identity.
    if (!fit.has_scene) {
        cairo_translate(cr, fit.dx, fit.dy);
        cairo_scale(cr, fit.scale, fit.scale);
    }
    picture.draw(cr);
    return canvas.pixels();
}

// The smallest rectangle that holds every pixel unlike the background; empty if there is none.
PixelRect ink_bounds(const PestPicture& picture, const std::vector<std::uint32_t>& rgb) {
    // The top byte of a pixel is masked off here and in the comparison, so just the colour counts.
    const std::uint32_t background = background_of(picture) & 0xFFFFFF;
    // Starts inside out, with left and top at their largest and right and bottom at 0, so the
    // first pixel found sets all four. If none is found, right stays below left and the test at
    // the end notices it.
    PixelRect r { picture.width, picture.height, 0, 0 };
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if ((rgb[static_cast<size_t>(y * picture.width + x)] & 0xFFFFFF) != background) {
                r.left = std::min(r.left, x);
                r.top = std::min(r.top, y);
                // Right and bottom are one past the last pixel, so right - left is the width
                // without a correction. A single pixel at x = 5 gives 5 and 6.
                r.right = std::max(r.right, x + 1);
                r.bottom = std::max(r.bottom, y + 1);
            }
    if (r.right <= r.left) return {};
    return r;
}

// How the pest is placed so that it lies within the part the picture field shows, one pixel in
// from that part's right edge: the pest is drawn once as it is and measured, then moved left and,
// where it is too large, scaled about the middle of its height.
PestFit fit_of(const PestPicture& picture) {
    // Draws the pest once without its scene and with the default fit, to see where it falls by
    // itself. The picture made here is measured and then thrown away.
    const std::vector<std::uint32_t> rgb = draw_pest(picture, true, PestFit {});
    PestFit fit;
    // Read straight after the drawing, while the shared state still holds what begin_pest
    // reported. Without it the final pass would move the scene together with the pest.
    fit.has_scene = g_fit.has_scene;
    const PixelRect ink = ink_bounds(picture, rgb);
    const int right = kShownWidth - 1, bottom = kShownHeight - 1;
    // A pest that already lies inside the shown part is left exactly as drawn. Scaling would
    // soften its lines for no gain.
    if (ink.right <= right && ink.bottom <= bottom) return fit;
    const double w = ink.right - ink.left, h = ink.bottom - ink.top;
    // Keep the left margin where the pest then fits; shrink it where it does not.
    const double left = std::min<double>(ink.left, std::max(1.0, right - w));
    // One scale for both directions keeps the proportions, and the tighter of the two limits
    // decides. The 1.0 stops small pests from being enlarged.
    fit.scale = std::min({ 1.0, (right - left) / w, (bottom - 1) / h });
    const double cy = (ink.top + ink.bottom) / 2.0;
    // Solves dx + ink.left * scale = left, so the pest's left edge lands on the margin chosen
    // above. Likewise dy is set so that the height cy maps to itself, and shrinking draws the top
    // and bottom in towards it.
    fit.dx = left - ink.left * fit.scale;
    fit.dy = cy - cy * fit.scale;
    return fit;
}

} // namespace

PixelRect placed_pest_bounds(const PestPicture& picture) {
    // Draws the pest a second time, now with its fit but still without the scene, and measures the
    // result. The bounds therefore describe the pest as render_pest places it and leave out a
    // stalk or leaf around it.
    return ink_bounds(picture, draw_pest(picture, true, fit_of(picture)));
}

IndexedImage render_pest(const PestPicture& picture) {
    // Two drawings are made: one inside fit_of to measure the pest, then this one with its scene
    // and the fit applied.
    const std::vector<std::uint32_t> rgb = draw_pest(picture, false, fit_of(picture));
    // The one-bit picture gets a fixed palette, black as entry 0 and white as entry 1, in place of
    // colours picked from the drawing. The others are reduced to at most 256 colours, as many as
    // eight bits can number.
    if (picture.bits_per_pixel == 1)
        return map_to_palette(rgb, picture.width, picture.height, 1, { 0x000000, 0xFFFFFF });
    return quantize(rgb, picture.width, picture.height, 8, 256);
}

} // namespace artwork
