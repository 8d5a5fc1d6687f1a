// The public drawing calls: rectangles, lines, shapes, pattern blits and single pixels.
#include "gdi/device_context.h"
#include "gdi/painter.h"
#include "gdi/pen.h"
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

using namespace platform;
using namespace platform::gdi;

namespace {

// Bit number 4 * pattern + 2 * source + destination of such a code holds the result. 0xF0 sets
// bits 4 to 7, so the result is the pattern; 0x55 sets the even bits, so it is the inverted
// destination.
constexpr uint8_t kPatCopy = 0xF0;
constexpr uint8_t kDstInvert = 0x55;

// Swaps the channel order: pixels keep red in the high byte, a COLORREF in the low one, so
// 0xFF8000 becomes 0x0080FF.
COLORREF to_colorref(uint32_t rgb) { return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

Rect surface_rect(const DeviceContext& dc, const RECT* rc) {
    return dc.to_surface(rc->left, rc->top, rc->right, rc->bottom);
}

// The pen's width in device pixels, 0 for a null pen.
int pen_width(const DeviceContext& dc) {
    const Pen& p = dc.pen();
    if (p.style == PS_NULL) return 0;
    // A width that scales to less than one pixel still gives 1, so 0 stands for the null pen
    // alone.
    return std::max(1, dc.width_to_device(p.width));
}

void ellipse_path(cairo_t* c, double cx, double cy, double rx, double ry) {
    // A zero scale would put the cairo context into an error state, so a flat ellipse adds no
    // path.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(c);
    cairo_translate(c, cx, cy);
    cairo_scale(c, rx, ry);
    cairo_arc(c, 0, 0, 1, 0, 2 * M_PI);
    // Restoring keeps the path but drops the scale, which would otherwise stretch the pen when the
    // path is stroked.
    cairo_restore(c);
}

std::vector<Point> to_surface_points(const DeviceContext& dc, const POINT* pts, int count) {
    std::vector<Point> out;
    out.reserve(size_t(std::max(0, count)));
    for (int i = 0; i < count; ++i)
        out.push_back(dc.to_surface({ pts[i].x, pts[i].y }));
    return out;
}

} // namespace

int FillRect(HDC hdc, const RECT* rc, HBRUSH brush) {
    DeviceContext* dc = dc_of(hdc);
    if (!dc || !rc) return 0;
    auto pattern = brush_pattern(*dc, brush);
    if (!pattern) return 0;
    Painter(*dc).fill(surface_rect(*dc, rc), *pattern, kPatCopy);
    return 1;
}

int FrameRect(HDC hdc, const RECT* rc, HBRUSH brush) {
    DeviceContext* dc = dc_of(hdc);
    if (!dc || !rc) return 0;
    auto pattern = brush_pattern(*dc, brush);
    if (!pattern) return 0;
    // The width is in device pixels and doesn't go through width_to_device, so the frame stays one
    // pixel wide under any mapping.
    Painter(*dc).frame(surface_rect(*dc, rc), 1, *pattern, kPatCopy);
    return 1;
}

void InvertRect(HDC hdc, const RECT* rc) {
    DeviceContext* dc = dc_of(hdc);
    if (!dc || !rc) return;
    // This operation ignores the pattern, so the colour has no effect. A second call on the same
    // rectangle restores the pixels.
    Painter(*dc).fill(surface_rect(*dc, rc), PatternSource::of(0), kDstInvert);
}

void DrawFocusRect(HDC hdc, const RECT* rc) {
    DeviceContext* dc = dc_of(hdc);
    if (!dc || !rc || !dc->has_pixels()) return;
    Rect r = surface_rect(*dc, rc);
    raster_focus_rect(dc->pixels(), dc->clip(), r);
    // The pixels are drawn on directly instead of through a Painter, so the changed area is
    // reported here.
    dc->pixels_changed(r.intersected(dc->clip().bounds()));
}

BOOL Rectangle(HDC hdc, int l, int t, int r, int b) {
    DeviceContext* dc = dc_of(hdc);
    if (!dc) return FALSE;
    Rect box = dc->to_surface(l, t, r, b);
    if (box.empty()) return TRUE;
    Painter painter(*dc);
    uint8_t code = painter.rop2_code();
    int w = pen_width(*dc);
    // A null pen fills one pixel less on the right and at the bottom, as the outline would have.
    Rect inside = w == 0 ? Rect { box.left, box.top, box.right - 1, box.bottom - 1 }
                         : Rect { box.left + w, box.top + w, box.right - w, box.bottom - w };
    // Interior and outline don't overlap, so a mode that reads the destination isn't applied twice
    // where they meet. A box of 0..10 with a pen of 3 has the interior 3..7; a pen of 5 leaves
    // none.
    if (auto brush = dc->brush_pattern(); brush && !inside.empty()) painter.fill(inside, *brush, code);
    if (w == 1) {
        // Right and bottom are exclusive, so the lines run through pixels 0 and 9 of a box of
        // 0..10.
        Point corners[] = { { box.left, box.top },
                            { box.right - 1, box.top },
                            { box.right - 1, box.bottom - 1 },
                            { box.left, box.bottom - 1 } };
        painter.polyline(corners, true);
    } else if (w > 1) {
        if (auto pen = dc->pen_pattern()) painter.frame(box, w, *pen, code);
    }
    return TRUE;
}

BOOL Ellipse(HDC hdc, int l, int t, int r, int b) {
    DeviceContext* dc = dc_of(hdc);
    if (!dc) return FALSE;
    Rect box = dc->to_surface(l, t, r, b);
    if (box.empty()) return TRUE;
    Painter painter(*dc);
    uint8_t code = painter.rop2_code();
    int w = pen_width(*dc);
    // A box of 0..10 and a pen of 2 give centre 5 and radius 4, so the stroke spans radius 3 to 5
    // and just reaches the box. A pen as wide as the box gives radius 0, and ellipse_path adds
    // nothing.
    double cx = (box.left + box.right) / 2.0, cy = (box.top + box.bottom) / 2.0;
    // The outline's centre line runs half a pen inside the box.
    double rx = (box.width() - std::max(w, 1)) / 2.0, ry = (box.height() - std::max(w, 1)) / 2.0;
    if (auto brush = dc->brush_pattern())
        painter.fill_path(
            box, [&](cairo_t* c) { ellipse_path(c, cx, cy, rx, ry); }, *brush, code);
    if (auto pen = dc->pen_pattern())
        painter.stroke_path(
            box, [&](cairo_t* c) { ellipse_path(c, cx, cy, rx, ry); }, w, *pen, code);
    return TRUE;
}

BOOL Polygon(HDC hdc, const POINT* pts, int count) {
    DeviceContext* dc = dc_of(hdc);
    if (!dc || !pts || count < 2) return FALSE;
    auto points = to_surface_points(*dc, pts, count);
    Painter painter(*dc);
    // Each vertex counts as a whole pixel, so the bounds end one past the largest x and y.
    Rect bounds;
    for (Point p : points)
        bounds = bounds.united({ p.x, p.y, p.x + 1, p.y + 1 });
    if (auto brush = dc->brush_pattern()) {
        painter.fill_path(
            bounds,
            [&](cairo_t* c) {
                // The path runs through pixel centres: surface point (3, 4) becomes (3.5, 4.5).
                cairo_move_to(c, points[0].x + 0.5, points[0].y + 0.5);
                for (size_t i = 1; i < points.size(); ++i)
                    cairo_line_to(c, points[i].x + 0.5, points[i].y + 0.5);
                cairo_close_path(c);
            },
            *brush, painter.rop2_code());
    }
    // Comes after the fill, so that the outline lies over the interior's edge.
    painter.polyline(points, true);
    return TRUE;
}

BOOL Polyline(HDC hdc, const POINT* pts, int count) {
    DeviceContext* dc = dc_of(hdc);
    if (!dc || !pts || count < 2) return FALSE;
    auto points = to_surface_points(*dc, pts, count);
    Painter(*dc).polyline(points, false);
    return TRUE;
}

DWORD MoveTo(HDC hdc, int x, int y) {
    DeviceContext* dc = dc_of(hdc);
    if (!dc) return 0;
    // The position stays in logical units. LineTo converts it when it draws, so a mapping change
    // in between also moves the start point.
    Point previous = std::exchange(dc->state().position, Point { x, y });
    // x is the low word and y the high one, each cut to 16 bits: (5, 7) returns 0x00070005.
    return DWORD(MAKELONG(previous.x, previous.y));
}

DWORD GetCurrentPosition(HDC hdc) {
    DeviceContext* dc = dc_of(hdc);
    if (!dc) return 0;
    return DWORD(MAKELONG(dc->state().position.x, dc->state().position.y));
}

BOOL LineTo(HDC hdc, int x, int y) {
    DeviceContext* dc = dc_of(hdc);
    if (!dc) return FALSE;
    Point from = dc->state().position;
    Point pts[] = { dc->to_surface(from), dc->to_surface({ x, y }) };
    Painter(*dc).polyline(pts, false);
    // The position moves on even when clipping hides the line.
    dc->state().position = { x, y };
    return TRUE;
}

BOOL PatBlt(HDC hdc, int x, int y, int w, int h, DWORD rop) {
    DeviceContext* dc = dc_of(hdc);
    if (!dc) return FALSE;
    // The code is bits 16 to 23 of the ROP: PATCOPY, 0x00F00021, gives 0xF0. Codes that need a
    // source are refused, as this call has none.
    uint8_t code = uint8_t(rop >> 16);
    if (rop_uses_source(code)) return FALSE;
    Rect r = dc->to_surface(x, y, x + w, y + h);
    auto pattern = dc->brush_pattern();
    if (!pattern) {
        if (rop_uses_pattern(code)) return TRUE; // a hollow brush paints nothing
        // The code left here uses neither source nor pattern, so it can run without a brush and
        // this colour has no effect.
        pattern = PatternSource::of(0);
    }
    Painter(*dc).fill(r, *pattern, code);
    return TRUE;
}

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF c) {
    DeviceContext* dc = dc_of(hdc);
    if (!dc) return CLR_INVALID;
    Point p = dc->to_surface({ x, y });
    Rect r { p.x, p.y, p.x + 1, p.y + 1 };
    // Each rectangle of the clip is tested, since their common bounds may include gaps between
    // them.
    bool inside = false;
    for (const Rect& cr : dc->clip().rects())
        inside = inside || cr.contains(p);
    if (!inside) return CLR_INVALID;
    uint32_t rgb = dc->color(c);
    // A plain copy, whatever the drawing mode. The caller gets back the colour after dc->color,
    // not c itself.
    Painter(*dc).fill(r, PatternSource::of(rgb), kPatCopy);
    return to_colorref(rgb);
}

COLORREF GetPixel(HDC hdc, int x, int y) {
    DeviceContext* dc = dc_of(hdc);
    if (!dc || !dc->has_pixels()) return CLR_INVALID;
    Point p = dc->to_surface({ x, y });
    bool inside = false;
    for (const Rect& cr : dc->clip().rects())
        inside = inside || cr.contains(p);
    if (!inside) return CLR_INVALID;
    PixelView px = dc->pixels();
    // Guards the access to the row below: the clip test doesn't compare the point with the
    // surface's size.
    if (p.x < 0 || p.y < 0 || p.x >= px.width || p.y >= px.height) return CLR_INVALID;
    return to_colorref(px.row(p.y)[p.x] & 0xFFFFFF);
}
