/*
 * Draws with cairo into an image surface and reads the result back as plain colours. The path
 * helpers only add to the context's current path; the fill and stroke helpers then paint that
 * path, and those that do both keep it alive between the two steps. Tube turns a few spine points
 * and radii into a dense list of samples once, in its constructor, and its other methods
 * interpolate or walk that list. Coordinates follow cairo, with y growing downwards, which decides
 * what left, right and clockwise mean here.
 */
#include "canvas.h"
#include <algorithm>
#include <cassert>
#include <cmath>

namespace artwork {

// The surface is declared before the context, so it exists when the context is made from it. The
// round joins and caps set here stay in the context's state, and stroke and limb rely on them.
Canvas::Canvas(int width, int height, std::uint32_t background)
    : m_width(width), m_height(height),
      m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      m_cr(cairo_create(m_surface.get())) {
    assert(cairo_surface_status(m_surface.get()) == CAIRO_STATUS_SUCCESS && "cannot make an image surface");
    set_colour(cr(), background);
    cairo_paint(cr());
    cairo_set_line_join(cr(), CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr(), CAIRO_LINE_CAP_ROUND);
}

std::vector<std::uint32_t> Canvas::pixels() const {
    // Pending drawing has to reach the memory before it is read directly.
    cairo_surface_flush(m_surface.get());
    const unsigned char* data = cairo_image_surface_get_data(m_surface.get());
    const int stride = cairo_image_surface_get_stride(m_surface.get());
    std::vector<std::uint32_t> out;
    out.reserve(static_cast<size_t>(m_width) * m_height);
    for (int y = 0; y < m_height; ++y) {
        // Rows are stride bytes apart, which need not be width * 4. Each pixel is a native 32-bit
        // word with alpha in the top byte, so masking that off leaves 0xRRGGBB.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < m_width; ++x)
            out.push_back(row[x] & 0xFFFFFF);
    }
    return out;
}

// Blends each channel separately and rounds: black and white at t = 0.5 give 127.5, so 0x808080. A
// t outside 0..1 extrapolates, and the clamp keeps a channel from spilling into its neighbour.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, double t) {
    std::uint32_t out = 0;
    for (int shift = 16; shift >= 0; shift -= 8) {
        const double ca = (a >> shift) & 0xFF;
        const double cb = (b >> shift) & 0xFF;
        const int v = std::clamp(static_cast<int>(std::lround(ca + (cb - ca) * t)), 0, 255);
        out |= static_cast<std::uint32_t>(v) << shift;
    }
    return out;
}

void set_colour(cairo_t* cr, std::uint32_t rgb, double alpha) {
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0,
                          alpha);
}

// Adds a unit circle under a scaled matrix. The path survives cairo_restore while the scale does
// not, so a later stroke has an even width all round. rx and ry must not be 0, as cairo rejects
// such a scale.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    // Without this, cairo_arc would draw a line from the current point to the start of the circle.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void polygon(cairo_t* cr, std::initializer_list<Pt> points) {
    bool first = true;
    for (const Pt& p : points) {
        if (first)
            cairo_move_to(cr, p.x, p.y);
        else
            cairo_line_to(cr, p.x, p.y);
        first = false;
    }
    cairo_close_path(cr);
}

void smooth_path(cairo_t* cr, const std::vector<Pt>& pts, bool closed) {
    const size_t n = pts.size();
    if (n < 2) return;
    // Neighbours past the ends: a closed curve wraps round (with 5 points, -1 becomes 4), an open
    // one repeats its end point.
    auto get = [&](long i) {
        if (closed)
            return pts[static_cast<size_t>((i % static_cast<long>(n) + static_cast<long>(n)) %
                                           static_cast<long>(n))];
        return pts[static_cast<size_t>(std::clamp(i, 0L, static_cast<long>(n) - 1))];
    };
    cairo_move_to(cr, pts[0].x, pts[0].y);
    // Four points make four curves when closed, the last returning to the first point, and three
    // when open.
    const long segments = closed ? static_cast<long>(n) : static_cast<long>(n) - 1;
    for (long i = 0; i < segments; ++i) {
        const Pt p0 = get(i - 1), p1 = get(i), p2 = get(i + 1), p3 = get(i + 2);
        // The tangent at p1 is (p2 - p0) / 2, and a Bezier control point lies a third of it away,
        // hence / 6. With p0 = (0, 0), p1 = (6, 0), p2 = (12, 6) the first control point is (8,
        // 1).
        cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                       p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
    }
    if (closed) cairo_close_path(cr);
}

void fill(cairo_t* cr, std::uint32_t rgb) {
    set_colour(cr, rgb);
    cairo_fill(cr);
}

void fill_outline(cairo_t* cr, std::uint32_t fill_rgb, std::uint32_t outline, double width) {
    set_colour(cr, fill_rgb);
    // The path is kept for the stroke, which is centred on it and so covers the rim of the fill by
    // half its width.
    cairo_fill_preserve(cr);
    stroke(cr, outline, width);
}

void stroke(cairo_t* cr, std::uint32_t rgb, double width) {
    set_colour(cr, rgb);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void limb(cairo_t* cr, std::initializer_list<Pt> points, std::uint32_t rgb, double width) {
    bool first = true;
    for (const Pt& p : points) {
        if (first)
            cairo_move_to(cr, p.x, p.y);
        else
            cairo_line_to(cr, p.x, p.y);
        first = false;
    }
    stroke(cr, rgb, width);
}

namespace {

// Builds the radial gradient for both shiny fills; the caller must destroy it. Beyond r the
// darkest colour carries on, as cairo pads gradients by default.
cairo_pattern_t* shine(std::uint32_t base, double hx, double hy, double r, double light, double dark) {
    cairo_pattern_t* pattern = cairo_pattern_create_radial(hx, hy, 0, hx, hy, r);
    auto stop = [&](double at, std::uint32_t c) {
        cairo_pattern_add_color_stop_rgb(pattern, at, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                                         (c & 0xFF) / 255.0);
    };
    stop(0, lighten(base, light));
    stop(0.45, base);
    stop(1, darken(base, dark));
    return pattern;
}

} // namespace

void fill_shiny(cairo_t* cr, std::uint32_t base, double hx, double hy, double r, double light, double dark) {
    cairo_pattern_t* pattern = shine(base, hx, hy, r, light, dark);
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    // The context holds its own reference while the pattern is its source, so this gives up only
    // ours.
    cairo_pattern_destroy(pattern);
}

void fill_shiny_outline(cairo_t* cr, std::uint32_t base, double hx, double hy, double r, double outline_width,
                        double light, double dark) {
    cairo_pattern_t* pattern = shine(base, hx, hy, r, light, dark);
    cairo_set_source(cr, pattern);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(pattern);
    stroke(cr, darken(base, 0.55), outline_width);
}

// Places samples + 1 points evenly by spine segment, not by length, so closely set spine points
// get denser samples. Needs one radius for each spine point.
Tube::Tube(std::vector<Pt> spine, std::vector<double> radii, int samples) {
    assert(spine.size() >= 2 && spine.size() == radii.size());
    const size_t n = spine.size();
    auto get = [&](long i) {
        return spine[static_cast<size_t>(std::clamp(i, 0L, static_cast<long>(n) - 1))];
    };
    std::vector<Pt> pts;
    std::vector<double> rs;
    for (int k = 0; k <= samples; ++k) {
        const double u = static_cast<double>(k) / samples * static_cast<double>(n - 1);
        // With 5 spine points and 240 samples, k = 90 gives u = 1.5, so segment 1 at f = 0.5. At k
        // = 240, u is 4 and the limit keeps i at 3 with f = 1, so i + 1 stays a valid index.
        const long i = std::min(static_cast<long>(u), static_cast<long>(n) - 2);
        const double f = u - static_cast<double>(i);
        const Pt p0 = get(i - 1), p1 = get(i), p2 = get(i + 1), p3 = get(i + 2);
        // Catmull-Rom
        auto cr = [f](double a, double b, double c, double d) {
            return 0.5 * ((2 * b) + (-a + c) * f + (2 * a - 5 * b + 4 * c - d) * f * f +
                          (-a + 3 * b - 3 * c + d) * f * f * f);
        };
        pts.push_back({ cr(p0.x, p1.x, p2.x, p3.x), cr(p0.y, p1.y, p2.y, p3.y) });
        // Smoothstep between radii keeps the body round where it changes thickness.
        const double g = f * f * (3 - 2 * f);
        rs.push_back(radii[static_cast<size_t>(i)] +
                     (radii[static_cast<size_t>(i) + 1] - radii[static_cast<size_t>(i)]) * g);
    }
    for (size_t k = 0; k < pts.size(); ++k) {
        // The direction comes from the samples on either side, or from one side only at the two
        // ends.
        const Pt a = pts[k == 0 ? 0 : k - 1];
        const Pt b = pts[k + 1 < pts.size() ? k + 1 : k];
        double dx = b.x - a.x, dy = b.y - a.y;
        const double len = std::hypot(dx, dy);
        dx /= len;
        dy /= len;
        // The normal is the direction turned a quarter: a body heading right, (1, 0), gets (0, 1),
        // which points down, so s = -1 is its upper side.
        m_samples.push_back({ pts[k], { -dy, dx }, rs[k] });
    }
}

Tube::Sample Tube::sample(double t) const {
    t = std::clamp(t, 0.0, 1.0);
    const double u = t * static_cast<double>(m_samples.size() - 1);
    // At t = 1 this picks the last pair with f = 1 instead of reading past the end.
    const size_t i = std::min(static_cast<size_t>(u), m_samples.size() - 2);
    const double f = u - static_cast<double>(i);
    const Sample& a = m_samples[i];
    const Sample& b = m_samples[i + 1];
    Sample s;
    s.p = { a.p.x + (b.p.x - a.p.x) * f, a.p.y + (b.p.y - a.p.y) * f };
    s.n = { a.n.x + (b.n.x - a.n.x) * f, a.n.y + (b.n.y - a.n.y) * f };
    // Averaging two unit normals shortens them where the body bends, so the length is restored;
    // otherwise at() would pinch the body there.
    const double len = std::hypot(s.n.x, s.n.y);
    s.n = { s.n.x / len, s.n.y / len };
    s.r = a.r + (b.r - a.r) * f;
    return s;
}

// s is not limited to -1..1: larger values land outside the body, which fill_shaded uses to
// overrun the outline.
Pt Tube::at(double t, double s) const {
    const Sample sm = sample(t);
    return { sm.p.x + sm.n.x * sm.r * s, sm.p.y + sm.n.y * sm.r * s };
}

double Tube::radius(double t) const { return sample(t).r; }

// Runs forward along the -1 side, round the end cap, back along the +1 side and round the start
// cap, giving one closed outline.
void Tube::path(cairo_t* cr) const {
    const Sample& first = m_samples.front();
    const Sample& last = m_samples.back();
    cairo_new_sub_path(cr);
    for (const Sample& s : m_samples)
        cairo_line_to(cr, s.p.x - s.n.x * s.r, s.p.y - s.n.y * s.r);
    // Round cap at the end: from the -1 side to the +1 side around the front.
    const double a_last = std::atan2(-last.n.y, -last.n.x);
    // cairo_arc goes through increasing angles. For a body heading right this is -90 to +90
    // degrees, passing 0, so the cap bulges forward; the start cap likewise bulges backward.
    cairo_arc(cr, last.p.x, last.p.y, last.r, a_last, a_last + M_PI);
    for (auto it = m_samples.rbegin(); it != m_samples.rend(); ++it)
        cairo_line_to(cr, it->p.x + it->n.x * it->r, it->p.y + it->n.y * it->r);
    const double a_first = std::atan2(first.n.y, first.n.x);
    cairo_arc(cr, first.p.x, first.p.y, first.r, a_first, a_first + M_PI);
    cairo_close_path(cr);
}

void Tube::along(cairo_t* cr, double s, double t0, double t1) const {
    const int steps = 60;
    for (int k = 0; k <= steps; ++k) {
        const Pt p = at(t0 + (t1 - t0) * k / steps, s);
        if (k == 0)
            cairo_move_to(cr, p.x, p.y);
        else
            cairo_line_to(cr, p.x, p.y);
    }
}

void Tube::across(cairo_t* cr, double t, double s0, double s1) const {
    const int steps = 12;
    for (int k = 0; k <= steps; ++k) {
        const double s = s0 + (s1 - s0) * k / steps;
        const Pt p = at(t, s);
        if (k == 0)
            cairo_move_to(cr, p.x, p.y);
        else
            cairo_line_to(cr, p.x, p.y);
    }
}

void Tube::fill_shaded(cairo_t* cr, std::uint32_t base, std::uint32_t outline, double outline_width,
                       double light_side) const {
    // Bands along the body from dark to light approximate a cylinder lit from one side.
    cairo_save(cr);
    path(cr);
    // Bands reach beyond the body, so the outline clips them; the kept path also takes the darkest
    // coat.
    cairo_clip_preserve(cr);
    set_colour(cr, darken(base, 0.25));
    cairo_fill(cr);
    const int bands = 16;
    for (int b = 0; b < bands; ++b) {
        // Each band is narrower than the one before, paints over it and moves towards light_side,
        // so the order matters. With light_side = -0.5 the first spans s = -1.25 to 1.20 and the
        // last -0.45 to -0.30.
        const double half = 1.0 - static_cast<double>(b + 1) / (bands + 1);
        const double centre = light_side * (1 - half) * 0.8;
        const double t_shade = static_cast<double>(b + 1) / bands;
        // Bands 0 to 8 go from dark to the base colour, bands 9 to 15 from there to the highlight.
        const std::uint32_t c = t_shade < 0.6 ? mix(darken(base, 0.25), base, t_shade / 0.6)
                                              : mix(base, lighten(base, 0.45), (t_shade - 0.6) / 0.4);
        cairo_new_path(cr);
        const int steps = 120;
        const double s0 = std::max(-1.3, centre - half * 1.3);
        const double s1 = std::min(1.3, centre + half * 1.3);
        // Past both ends the band runs straight on, so the round caps are shaded too.
        const Sample head = sample(0), tail = sample(1);
        // (n.y, -n.x) is the direction of travel, and 1.2 radii along it clears a cap that is one
        // radius long.
        auto beyond = [](const Sample& sm, double s, double dir) {
            return Pt { sm.p.x + sm.n.x * sm.r * s + sm.n.y * sm.r * 1.2 * dir,
                        sm.p.y + sm.n.y * sm.r * s - sm.n.x * sm.r * 1.2 * dir };
        };
        Pt p = beyond(head, s0, -1);
        cairo_move_to(cr, p.x, p.y);
        for (int k = 0; k <= steps; ++k) {
            p = at(static_cast<double>(k) / steps, s0);
            cairo_line_to(cr, p.x, p.y);
        }
        p = beyond(tail, s0, 1);
        cairo_line_to(cr, p.x, p.y);
        p = beyond(tail, s1, 1);
        cairo_line_to(cr, p.x, p.y);
        for (int k = steps; k >= 0; --k) {
            p = at(static_cast<double>(k) / steps, s1);
            cairo_line_to(cr, p.x, p.y);
        }
        p = beyond(head, s1, -1);
        cairo_line_to(cr, p.x, p.y);
        cairo_close_path(cr);
        set_colour(cr, c);
        cairo_fill(cr);
    }
    // Lifts the clip before stroking, which would otherwise cut off the outer half of the outline.
    // The fills used up the path, so it is built again.
    cairo_restore(cr);
    path(cr);
    stroke(cr, outline, outline_width);
}

} // namespace artwork
