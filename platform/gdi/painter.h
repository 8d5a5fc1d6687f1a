// The drawing primitives every public drawing call is made of, on one device context, in
// surface coordinates. On pixel devices (screen, bitmaps) raster operations are computed on
// the pixels and thin lines are placed pixel by pixel; on a printer page everything goes
// through cairo, and operations that read the destination assume white paper under them.
// Each primitive clips, reports damage to the screen and keeps cairo's view of the pixels
// current.
#pragma once
#include "gdi/device_context.h"
#include <functional>
#include <span>

namespace platform::gdi {

class Painter {
  public:
    explicit Painter(DeviceContext& dc) : m_dc(dc) {}

    // rop(P, -, D) over a rectangle; code is a ternary raster operation's index byte.
    void fill(const Rect& r, const PatternSource& pattern, uint8_t code);
    // A frame of the given thickness just inside r.
    void frame(const Rect& r, int thickness, const PatternSource& pattern, uint8_t code);

    // Lines with the selected pen and ROP2: each segment leaves out its end point.
    void polyline(std::span<const Point> points, bool closed);
    // A closed path filled with a pattern (fill) or stroked with width (stroke), built by path
    // in surface coordinates; bounds must hold everything it touches.
    void fill_path(const Rect& bounds, const std::function<void(cairo_t*)>& path,
                   const PatternSource& pattern, uint8_t code, bool even_odd = true);
    void stroke_path(const Rect& bounds, const std::function<void(cairo_t*)>& path, double width,
                     const PatternSource& pattern, uint8_t code, std::span<const double> dashes = {});

    // rop(P, S, D) over dst (not empty), S sampled from src stretched onto dst (mirrored as
    // asked), P the selected brush. False when the code needs a source and there is none.
    bool blit(const Rect& dst, bool mirror_x, bool mirror_y, const BlitSource* src, uint8_t code);

    uint8_t rop2_code() const;

  private:
    void shape(const Rect& bounds, const std::function<void(cairo_t*)>& path, bool stroke, double width,
               const PatternSource& pattern, uint8_t code, bool even_odd, std::span<const double> dashes);

    DeviceContext& m_dc;
};

// What a brush handle paints on dc; a value COLOR_x + 1 paints system colour x.
std::optional<PatternSource> brush_pattern(const DeviceContext& dc, HBRUSH brush);

} // namespace platform::gdi
