// Drawing helpers over cairo for the artwork: an image surface with an opaque background, colour
// and path shortcuts, and Tube, a soft body drawn along a curve (caterpillars, maggots, slugs).
#pragma once
#include <cairo.h>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

namespace artwork {

struct Pt {
    double x;
    double y;
};

class Canvas {
  public:
    Canvas(int width, int height, std::uint32_t background);
    cairo_t* cr() const { return m_cr.get(); }
    int width() const { return m_width; }
    int height() const { return m_height; }
    // The drawing as 0xRRGGBB, top row first (the background is opaque, so alpha is dropped).
    std::vector<std::uint32_t> pixels() const;

  private:
    struct SurfaceDeleter {
        void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
    };
    struct ContextDeleter {
        void operator()(cairo_t* c) const { cairo_destroy(c); }
    };
    int m_width { 0 };
    int m_height { 0 };
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> m_surface;
    std::unique_ptr<cairo_t, ContextDeleter> m_cr;
};

// Colour arithmetic on 0xRRGGBB.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, double t); // t = 0 gives a
inline std::uint32_t lighten(std::uint32_t c, double t) { return mix(c, 0xFFFFFF, t); }
inline std::uint32_t darken(std::uint32_t c, double t) { return mix(c, 0x000000, t); }

void set_colour(cairo_t* cr, std::uint32_t rgb, double alpha = 1.0);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void polygon(cairo_t* cr, std::initializer_list<Pt> points);
// A smooth closed or open curve through the points (Catmull-Rom).
void smooth_path(cairo_t* cr, const std::vector<Pt>& points, bool closed);

void fill(cairo_t* cr, std::uint32_t rgb);
void fill_outline(cairo_t* cr, std::uint32_t fill, std::uint32_t outline, double width);
void stroke(cairo_t* cr, std::uint32_t rgb, double width);
// A jointed limb or feeler: a polyline with round joints and caps.
void limb(cairo_t* cr, std::initializer_list<Pt> points, std::uint32_t rgb, double width);
// Fills the current path with a radial shine: light at (hx, hy), the base colour further out and
// darker towards radius r.
void fill_shiny(cairo_t* cr, std::uint32_t base, double hx, double hy, double r, double light = 0.5,
                double dark = 0.35);
void fill_shiny_outline(cairo_t* cr, std::uint32_t base, double hx, double hy, double r, double outline_width,
                        double light = 0.5, double dark = 0.35);

// A soft cylindrical body along a spine. t runs from 0 (first spine point) to 1 (last); s runs
// across the body from -1 (the side left of the direction of travel, the back for a body crawling
// right) to +1.
class Tube {
  public:
    Tube(std::vector<Pt> spine, std::vector<double> radii, int samples = 240);
    Pt at(double t, double s) const;
    double radius(double t) const;
    // The outline, rounded at both ends.
    void path(cairo_t* cr) const;
    // A line along the body at constant s.
    void along(cairo_t* cr, double s, double t0, double t1) const;
    // A line across the body at t, from s0 to s1.
    void across(cairo_t* cr, double t, double s0 = -1, double s1 = 1) const;
    // Fills with a shading across the body: light at s = light_side, dark at the other side.
    void fill_shaded(cairo_t* cr, std::uint32_t base, std::uint32_t outline, double outline_width,
                     double light_side = -0.5) const;

  private:
    struct Sample {
        Pt p;
        Pt n; // unit normal towards s = +1
        double r;
    };
    Sample sample(double t) const;
    std::vector<Sample> m_samples;
};

} // namespace artwork
