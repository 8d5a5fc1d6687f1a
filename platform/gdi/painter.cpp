/*
 * Carries out fills, lines, paths and blits by one of two routes, chosen by has_pixels(). With
 * pixels, the raster functions write into them and pixels_changed must follow with the touched
 * area; without, the request becomes cairo calls whose colours are worked out beforehand. A frame
 * is four fills, while filled paths, stroked paths and wide lines all meet in shape. Code 0xAA
 * keeps the destination, so it is dropped before any drawing.
 */
#include "gdi/painter.h"
#include "gdi/brush.h"
#include "gdi/pen.h"
#include "gdi/sys_colors.h"
#include <algorithm>

namespace platform::gdi {

namespace {

// Lengths alternate between drawn and skipped pixels. The dash, dash-dot and dash-dot-dot patterns
// each repeat after 24 pixels, the dots after 6.
constexpr uint8_t kDash[] = { 18, 6 };
constexpr uint8_t kDot[] = { 3, 3 };
constexpr uint8_t kDashDot[] = { 9, 6, 3, 6 };
constexpr uint8_t kDashDotDot[] = { 9, 3, 3, 3, 3, 3 };

// An empty span means an unbroken line, which is what PS_SOLID and PS_INSIDEFRAME get.
std::span<const uint8_t> dashes_of(UINT style) {
    switch (style) {
    case PS_DASH: return kDash;
    case PS_DOT: return kDot;
    case PS_DASHDOT: return kDashDot;
    case PS_DASHDOTDOT: return kDashDotDot;
    default: return {};
    }
}

// On paper there is nothing to read back: the destination is white.
PatternSource on_paper(const PatternSource& p, uint8_t code) {
    PatternSource v = p;
    // The source is taken as 0. With code 0x5A, pattern XOR destination, the colour 0x0000FF
    // becomes 0xFFFF00; with 0xF0 it stays as it is. The opaque mask is left alone, so gaps in a
    // pattern remain gaps.
    v.color = rop3(code, p.color, 0, 0xFFFFFF);
    for (auto& c : v.cells)
        c = rop3(code, c, 0, 0xFFFFFF);
    return v;
}

// The mask has one bit for each of the 64 cells, so all bits set means that no cell lets the
// destination through.
bool opaque(const PatternSource& p) { return p.solid || p.opaque == ~uint64_t { 0 }; }

Rect bounds_of(std::span<const Point> pts, int margin) {
    if (pts.empty()) return {};
    Rect r { pts[0].x, pts[0].y, pts[0].x, pts[0].y };
    for (Point p : pts) {
        r.left = std::min(r.left, p.x), r.top = std::min(r.top, p.y);
        r.right = std::max(r.right, p.x), r.bottom = std::max(r.bottom, p.y);
    }
    // Right and bottom are exclusive, hence the added 1: points (2,3) and (5,3) with margin 0 give
    // 2, 3, 6, 4.
    return { r.left - margin, r.top - margin, r.right + 1 + margin, r.bottom + 1 + margin };
}

} // namespace

std::optional<PatternSource> brush_pattern(const DeviceContext& dc, HBRUSH h) {
    // Low values are colours rather than table handles: 6 paints system colour 5.
    if (h >= 1 && h <= kMaxSysColorBrush) {
        Brush b;
        b.color = sys_color(h - 1);
        return dc.pattern_of(b);
    }
    auto* b = HandleTable::the().get<Brush>(h, HandleKind::Brush);
    if (!b) return std::nullopt;
    return dc.pattern_of(*b);
}

uint8_t Painter::rop2_code() const { return rop2_to_rop3(m_dc.state().rop2); }

void Painter::fill(const Rect& r, const PatternSource& pattern, uint8_t code) {
    if (code == 0xAA) return; // the destination as it is
    Rect area = r.intersected(m_dc.clip().bounds());
    if (area.empty()) return;
    if (m_dc.has_pixels()) {
        raster_fill(m_dc.pixels(), m_dc.clip(), area, pattern, code);
        m_dc.pixels_changed(area);
        return;
    }
    cairo_t* c = m_dc.cr();
    if (!c) return;
    cairo_save(c);
    cairo_new_path(c);
    // The whole of r is drawn here, not the clipped area. The new path above is needed because
    // cairo_save does not cover the current path, and a leftover one would be filled as well.
    cairo_rectangle(c, r.left, r.top, r.width(), r.height());
    DeviceContext::set_source(c, on_paper(pattern, code));
    cairo_fill(c);
    cairo_restore(c);
}

void Painter::frame(const Rect& r, int t, const PatternSource& pattern, uint8_t code) {
    if (r.empty() || t <= 0) return;
    // Thickness is held to half the size, rounded up, so a thick frame on a small rectangle stays
    // inside it: height 5 with t 10 gives bars of 3 rows.
    int ty = std::min(t, (r.height() + 1) / 2), tx = std::min(t, (r.width() + 1) / 2);
    fill({ r.left, r.top, r.right, r.top + ty }, pattern, code);
    fill({ r.left, r.bottom - ty, r.right, r.bottom }, pattern, code);
    // The side bars run between the top and bottom ones so that corners are not painted again,
    // which an inverting code would show. With height 8 and t 2 they cover rows 2 to 5.
    fill({ r.left, r.top + ty, r.left + tx, r.bottom - ty }, pattern, code);
    fill({ r.right - tx, r.top + ty, r.right, r.bottom - ty }, pattern, code);
}

void Painter::polyline(std::span<const Point> pts, bool closed) {
    const Pen& pen = m_dc.pen();
    if (pen.style == PS_NULL || pts.size() < 2) return;
    uint8_t code = rop2_code();
    if (code == 0xAA) return;
    uint32_t color = m_dc.color(pen.color);
    int width = std::max(1, m_dc.width_to_device(pen.width));
    if (m_dc.has_pixels() && width == 1) {
        const DcState& s = m_dc.state();
        LineStyle style { dashes_of(pen.style), s.bk_mode == OPAQUE, m_dc.color(s.bk_color) };
        PixelView px = m_dc.pixels();
        // One phase serves all segments and the closing one, so the dashes run on round corners
        // instead of starting afresh at each.
        int phase = 0;
        size_t n = pts.size();
        for (size_t i = 0; i + 1 < n; ++i)
            raster_line(px, m_dc.clip(), pts[i], pts[i + 1], color, style, code, phase);
        if (closed) raster_line(px, m_dc.clip(), pts[n - 1], pts[0], color, style, code, phase);
        m_dc.pixels_changed(bounds_of(pts, 0).intersected(m_dc.clip().bounds()));
        return;
    }
    std::vector<double> dashes;
    // Dashes apply only at a device width of 1; a styled pen that scales to more is stroked solid.
    if (width == 1)
        for (uint8_t d : dashes_of(pen.style))
            dashes.push_back(d);
    stroke_path(
        bounds_of(pts, width),
        [&](cairo_t* c) {
            cairo_move_to(c, pts[0].x + 0.5, pts[0].y + 0.5);
            for (size_t i = 1; i < pts.size(); ++i)
                cairo_line_to(c, pts[i].x + 0.5, pts[i].y + 0.5);
            if (closed) cairo_close_path(c);
        },
        width, PatternSource::of(color), code, dashes);
}

// Having nothing to paint counts as success, so an empty dst, a hollow brush or a fully clipped
// area returns true.
bool Painter::blit(const Rect& dst, bool mirror_x, bool mirror_y, const BlitSource* src, uint8_t code) {
    if (rop_uses_source(code) && (!src || !src->view)) return false;
    if (dst.empty() || code == 0xAA) return true;
    PatternSource pattern = PatternSource::of(0);
    // The brush is looked up only if the code reads it, so a hollow brush does not stop a plain
    // source copy.
    if (rop_uses_pattern(code)) {
        auto p = m_dc.brush_pattern();
        if (!p) return true; // a hollow brush paints nothing
        pattern = *p;
    }
    Rect area = dst.intersected(m_dc.clip().bounds());
    if (area.empty()) return true;
    if (m_dc.has_pixels()) {
        // dst goes in unclipped because the stretch is measured over all of it; passing area would
        // change the scale.
        raster_blit(m_dc.pixels(), m_dc.clip(), dst, mirror_x, mirror_y, src, &pattern, code);
        m_dc.pixels_changed(area);
        return true;
    }
    cairo_t* c = m_dc.cr();
    if (!c) return true;
    // On paper: compose the area over white, then place it as an image.
    SurfacePtr image(cairo_image_surface_create(CAIRO_FORMAT_RGB24, area.width(), area.height()));
    PixelView px = pixel_view(image.get());
    if (!px) return false;
    for (int y = 0; y < px.height; ++y)
        std::fill(px.row(y), px.row(y) + px.width, 0xFFFFFFu);
    // The image holds only area, so dst and the brush origin move by the same offset to keep
    // source and pattern aligned. With dst.left 10 and area.left 30, the shifted left is -20.
    Rect shifted = dst.translated(-area.left, -area.top);
    PatternSource local = pattern;
    local.org_x -= area.left, local.org_y -= area.top;
    raster_blit(px, Region(px.bounds()), shifted, mirror_x, mirror_y, src, &local, code);
    // Cairo must be told that the pixels were written behind its back before it uses the surface
    // again.
    cairo_surface_mark_dirty(image.get());
    cairo_save(c);
    cairo_new_path(c);
    cairo_set_source_surface(c, image.get(), area.left, area.top);
    cairo_pattern_set_filter(cairo_get_source(c), CAIRO_FILTER_NEAREST);
    cairo_rectangle(c, area.left, area.top, area.width(), area.height());
    cairo_fill(c);
    cairo_restore(c);
    return true;
}

void Painter::fill_path(const Rect& bounds, const std::function<void(cairo_t*)>& path,
                        const PatternSource& pattern, uint8_t code, bool even_odd) {
    shape(bounds, path, false, 0, pattern, code, even_odd, {});
}

void Painter::stroke_path(const Rect& bounds, const std::function<void(cairo_t*)>& path, double width,
                          const PatternSource& pattern, uint8_t code, std::span<const double> dashes) {
    shape(bounds, path, true, width, pattern, code, false, dashes);
}

void Painter::shape(const Rect& bounds, const std::function<void(cairo_t*)>& path, bool stroke, double width,
                    const PatternSource& pattern, uint8_t code, bool even_odd,
                    std::span<const double> dashes) {
    if (code == 0xAA) return;
    // Builds and paints the path on whichever context it is given; the caller must have set the
    // source first.
    auto draw = [&](cairo_t* c) {
        cairo_new_path(c);
        path(c);
        cairo_set_fill_rule(c, even_odd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
        if (stroke) {
            cairo_set_line_width(c, width);
            // Wide strokes get round ends and corners; thin ones end flat so that caps do not eat
            // into the dash gaps.
            cairo_set_line_cap(c, width > 1 ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
            cairo_set_line_join(c, width > 1 ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
            if (!dashes.empty()) cairo_set_dash(c, dashes.data(), int(dashes.size()), 0);
            cairo_stroke(c);
        } else {
            cairo_fill(c);
        }
    };
    if (!m_dc.has_pixels()) {
        cairo_t* c = m_dc.cr();
        if (!c) return;
        cairo_save(c);
        DeviceContext::set_source(c, on_paper(pattern, code));
        draw(c);
        cairo_restore(c);
        return;
    }
    Rect area = bounds.intersected(m_dc.clip().bounds());
    if (area.empty()) return;
    // Code 0xF0 simply stores the pattern, so with no gaps cairo can draw straight onto the
    // surface.
    if (code == 0xF0 && opaque(pattern)) {
        cairo_t* c = m_dc.cr();
        cairo_save(c);
        DeviceContext::set_source(c, pattern);
        draw(c);
        cairo_restore(c);
        m_dc.damage(area);
        return;
    }
    // Other raster operations: cairo decides which pixels, the raster code what they become.
    SurfacePtr mask(cairo_image_surface_create(CAIRO_FORMAT_A8, area.width(), area.height()));
    {
        CairoPtr mc(cairo_create(mask.get()));
        // Without antialiasing a pixel is either in or out; a raster operation has no use for
        // partial cover.
        cairo_set_antialias(mc.get(), CAIRO_ANTIALIAS_NONE);
        cairo_translate(mc.get(), -area.left, -area.top);
        cairo_set_source_rgba(mc.get(), 0, 0, 0, 1);
        draw(mc.get());
    }
    // Pending drawing must reach the mask before its bytes are read directly. Its rows are padded,
    // so the stride is passed too: a mask 5 pixels wide has 8-byte rows.
    cairo_surface_flush(mask.get());
    raster_masked(m_dc.pixels(), m_dc.clip(), cairo_image_surface_get_data(mask.get()),
                  size_t(cairo_image_surface_get_stride(mask.get())), area, pattern, code);
    m_dc.pixels_changed(area);
}

} // namespace platform::gdi
