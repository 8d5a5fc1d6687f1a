// Drawing on pixels directly, where cairo has no equivalent: the raster operations (ROP2 and
// ternary ROP3 codes computed bit by bit), blits between surfaces with monochrome conversions
// and nearest-neighbour stretching, and pixel-exact thin lines. Every operation is clipped to a
// region and to the surface.
#pragma once
#include "common/geometry.h"
#include <cairo.h>
#include <cstddef>
#include <cstdint>
#include <span>

namespace platform::gdi {

// The pixels of a cairo RGB24 image surface: 0x00RRGGBB in 32 bits.
struct PixelView {
    uint8_t* data { nullptr };
    size_t stride { 0 };
    int width { 0 };
    int height { 0 };

    uint32_t* row(int y) const { return reinterpret_cast<uint32_t*>(data + size_t(y) * stride); }
    Rect bounds() const { return { 0, 0, width, height }; }
    explicit operator bool() const { return data != nullptr; }
};

// The pixels of an image surface, flushed so that cairo's pending drawing is in them; empty for
// any other surface. After writing, report the rectangle with mark_dirty.
PixelView pixel_view(cairo_surface_t* surface);
void mark_dirty(cairo_surface_t* surface, const Rect& r);

// What a brush (or a pen) puts at each pixel: one colour, or an 8 x 8 tile aligned to an origin.
// Cells whose bit in opaque is clear leave the destination alone (hatch gaps in transparent mode).
struct PatternSource {
    bool solid { true };
    uint32_t color { 0 };
    uint32_t cells[64] {};
    uint64_t opaque { ~uint64_t { 0 } };
    int org_x { 0 };
    int org_y { 0 };

    static PatternSource of(uint32_t c) {
        PatternSource p;
        p.color = c;
        return p;
    }
    int cell(int x, int y) const { return ((y - org_y) & 7) * 8 + ((x - org_x) & 7); }
    uint32_t at(int x, int y) const { return solid ? color : cells[cell(x, y)]; }
    bool covers(int x, int y) const { return solid || ((opaque >> cell(x, y)) & 1); }
};

// Raster operation codes: the index byte of a ternary ROP (bits 16-23 of SRCCOPY etc.).
uint8_t rop2_to_rop3(int rop2);
uint32_t rop3(uint8_t code, uint32_t p, uint32_t s, uint32_t d);
bool rop_uses_source(uint8_t code);
bool rop_uses_pattern(uint8_t code);

// Where a blit reads and how it turns source pixels into destination pixels.
struct BlitSource {
    enum class Convert : uint8_t {
        None,
        MonoToColor,      // black -> black_to, white -> white_to (the text and background colours)
        ColorToMonoByKey, // the key colour -> white, every other -> black
        ColorToMonoByLuma,
    };
    PixelView view;
    // When lut is set, the source is one byte a pixel, an index into lut (0x00RRGGBB colours, an
    // entry for every index present): row y at index_rows + y * index_step (negative for rows
    // stored bottom-up), and view gives only its size.
    const uint32_t* lut { nullptr };
    const uint8_t* index_rows { nullptr };
    ptrdiff_t index_step { 0 };
    Rect rect; // in view coordinates; stretched onto the destination rectangle
    Convert convert { Convert::None };
    uint32_t black_to { 0 };
    uint32_t white_to { 0xFFFFFF };
    uint32_t key { 0xFFFFFF };
};

// dst_rect (surface coordinates, not empty) receives rop(P, S, D). mirror_x/mirror_y flip the
// source. src may be null when the code does not use a source; pat may be null when it does not
// use a pattern.
void raster_blit(PixelView dst, const Region& clip, const Rect& dst_rect, bool mirror_x, bool mirror_y,
                 const BlitSource* src, const PatternSource* pat, uint8_t code);

// Every pixel of rect: rop(P, -, D).
void raster_fill(PixelView dst, const Region& clip, const Rect& rect, const PatternSource& pat, uint8_t code);

// Every pixel where the 8-bit mask (an A8 surface placed at mask_origin) is set: rop(P, -, D).
void raster_masked(PixelView dst, const Region& clip, const uint8_t* mask, size_t mask_stride,
                   const Rect& mask_rect, const PatternSource& pat, uint8_t code);

// Every pixel of coverage_rect inside within blended with the opaque colour color by its coverage
// byte (the 8-bit coverage laid out from coverage_rect's top left, coverage_stride bytes a row), exactly as
// pixman blends a solid colour through an 8-bit mask: each of the four bytes becomes
// s * a / 255 + d * (255 - a) / 255, each product rounded, s being color with a full alpha byte.
void raster_coverage(PixelView dst, const Region& clip, const uint8_t* coverage, size_t coverage_stride,
                     const Rect& coverage_rect, const Rect& within, uint32_t color);

// Dash pattern of a thin pen: lengths of alternate on and off runs; empty for a solid pen.
struct LineStyle {
    std::span<const uint8_t> dashes {};
    bool opaque_gaps { false }; // OPAQUE background mode: gaps in gap_color
    uint32_t gap_color { 0xFFFFFF };
};

// A 1-pixel line from a to b, leaving out b, the pixels chosen as the system chooses them
// (Bresenham, x-major ties step at the half). phase counts dash pixels across calls.
void raster_line(PixelView dst, const Region& clip, Point a, Point b, uint32_t color, const LineStyle& style,
                 uint8_t code, int& phase);

// Inverts every other pixel of the outline of r (a focus rectangle); drawn twice it is gone.
void raster_focus_rect(PixelView dst, const Region& clip, const Rect& r);

} // namespace platform::gdi
