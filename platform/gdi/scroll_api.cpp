// Scrolling by moving pixels: ScrollDC, and the part of ScrollWindowEx that moves the screen's
// pixels inside a window's visible region.
#include "gdi/device_context.h"
#include "gdi/raster.h"
#include "gdi/region_object.h"
#include "gdi/screen_dc.h"
#include <algorithm>
#include <cstring>
#include <vector>

using namespace platform;
using namespace platform::gdi;

namespace {

Region intersection(const Region& a, const Region& b) {
    Region out;
    for (const Rect& r : a.rects()) {
        Region piece = b;
        piece.intersect(r);
        for (const Rect& p : piece.rects())
            out.add(p);
    }
    return out;
}

Region difference(Region a, const Region& b) {
    for (const Rect& r : b.rects())
        a.subtract(r);
    return a;
}

// Moves the pixels of area (surface coordinates) by (dx, dy) wherever they come from and go to
// inside the DC's clip; returns the part of area in the clip that does not show what it should
// now: what the move uncovered, and what came from outside the clip (hidden, so never drawn).
Region move_pixels(DeviceContext& dc, const Rect& area, int dx, int dy) {
    Region allowed = dc.clip();
    allowed.intersect(area);
    Region target = allowed;
    target.translate(dx, dy);
    Region moved = intersection(target, allowed);
    PixelView px = dc.has_pixels() ? dc.pixels() : PixelView {};
    if (!px) moved.clear();
    if (!moved.empty() && (dx || dy)) {
        // Row by row, in the order that never reads a row (or, moving sideways, a stretch of
        // one) after it was written: against the direction of the move.
        auto move_row = [&](int y, int left, int right) {
            std::memmove(px.row(y) + left, px.row(y - dy) + (left - dx), size_t(right - left) * 4);
        };
        if (moved.rects().size() == 1) {
            // One rectangle: a row is one stretch, which memmove moves sideways by itself.
            const Rect& r = moved.rects().front();
            if (dy > 0)
                for (int y = r.bottom - 1; y >= r.top; --y)
                    move_row(y, r.left, r.right);
            else
                for (int y = r.top; y < r.bottom; ++y)
                    move_row(y, r.left, r.right);
        } else {
            struct Run {
                int y, left, right;
            };
            std::vector<Run> runs;
            for (const Rect& r : moved.rects())
                for (int y = r.top; y < r.bottom; ++y)
                    runs.push_back({ y, r.left, r.right });
            std::sort(runs.begin(), runs.end(), [dx, dy](const Run& a, const Run& b) {
                if (a.y != b.y) return dy > 0 ? a.y > b.y : a.y < b.y;
                return dx > 0 ? a.left > b.left : a.left < b.left;
            });
            for (const Run& run : runs)
                move_row(run.y, run.left, run.right);
        }
        dc.pixels_changed(moved.bounds());
    }
    return difference(allowed, moved);
}

} // namespace

namespace platform::gdi {

Region scroll_dc_pixels(HDC hdc, const Rect& area, int dx, int dy) {
    DeviceContext* dc = dc_of(hdc);
    if (!dc) return {};
    Rect s = dc->to_surface(area.left, area.top, area.right, area.bottom);
    Point a = dc->to_device({ 0, 0 }), b = dc->to_device({ dx, dy });
    Region out = move_pixels(*dc, s, b.x - a.x, b.y - a.y);
    // Back to logical coordinates, as the caller gave the area.
    Point o = dc->to_surface({ 0, 0 });
    out.translate(-o.x, -o.y);
    return out;
}

} // namespace platform::gdi

BOOL ScrollDC(HDC hdc, int dx, int dy, const RECT* scroll, const RECT* clip, HRGN update, RECT* update_rect) {
    DeviceContext* dc = dc_of(hdc);
    if (!dc) return FALSE;
    Rect area = scroll ? Rect { scroll->left, scroll->top, scroll->right, scroll->bottom } : [&] {
        // The whole of what the DC may draw on.
        Rect b = dc->clip().bounds();
        Point o = dc->to_surface({ 0, 0 });
        return b.translated(-o.x, -o.y);
    }();
    if (clip) area = area.intersected({ clip->left, clip->top, clip->right, clip->bottom });
    Region uncovered = scroll_dc_pixels(hdc, area, dx, dy);
    if (auto* rgn = HandleTable::the().get<RegionObject>(update, HandleKind::Region)) rgn->region = uncovered;
    if (update_rect) {
        Rect b = uncovered.bounds();
        *update_rect = { b.left, b.top, b.right, b.bottom };
    }
    return TRUE;
}
