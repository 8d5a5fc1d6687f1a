/*
 * Combines pattern, source and destination pixels in 32-bit memory for blits, fills, masks,
 * text-like coverage, thin lines and focus outlines. A caller takes a PixelView from a cairo
 * surface, which flushes it, draws through the raster functions, then reports the changed
 * rectangle with mark_dirty. Raster operations meet in rop3, while copies, solid fills and
 * coverage blending have faster paths that bypass it. The area functions intersect their rectangle
 * with each clip rectangle and the surface; lines and focus outlines test pixel by pixel instead.
 * No state is kept between calls except the dash phase, which the caller owns.
 */
#include "gdi/raster.h"
#include <algorithm>
#include <cstdlib>
#include <cstring>
#if defined(__x86_64__)
#include <immintrin.h>
#endif
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <vector>

namespace platform::gdi {

namespace {

// The colour bits of a pixel. Complementing operations also set the unused top byte, so results
// are masked with this.
constexpr uint32_t kRgb = 0xFFFFFF;

// The weights add up to 100, so the sum is compared with 128 * 100 and no division is needed. Grey
// 128 gives 12800 and becomes white; grey 127 gives 12700 and becomes black.
uint32_t luma_mono(uint32_t v) {
    uint32_t r = (v >> 16) & 0xFF, g = (v >> 8) & 0xFF, b = v & 0xFF;
    return (r * 30 + g * 59 + b * 11) >= 128 * 100 ? kRgb : 0;
}

// The top byte is dropped first so that it cannot upset the key comparison or the zero test. In
// MonoToColor any non-zero colour counts as white.
uint32_t convert(const BlitSource& s, uint32_t v) {
    v &= kRgb;
    switch (s.convert) {
    case BlitSource::Convert::None: return v;
    case BlitSource::Convert::MonoToColor: return v ? s.white_to : s.black_to;
    case BlitSource::Convert::ColorToMonoByKey: return v == s.key ? kRgb : 0;
    case BlitSource::Convert::ColorToMonoByLuma: return luma_mono(v);
    }
    return v;
}

bool clip_contains(const Region& clip, int x, int y) {
    for (auto& r : clip.rects())
        if (r.contains({ x, y })) return true;
    return false;
}

// Source coordinate for destination offset i of n, sampling pixel centres.
int sample(int i, int n, int src_start, int src_len) {
    // Equal lengths map i to itself. Shrinking 4 pixels to 2 reads offsets 1 * 4 / 4 = 1 and 3 * 4
    // / 4 = 3. The product is 64-bit so that large sizes do not overflow.
    return src_start + int(((2 * int64_t(i) + 1) * int64_t(src_len)) / (2 * int64_t(n)));
}

// d[i] = lut[s[i]] for n pixels.
void expand_plain(const uint8_t* s, uint32_t* d, int n, const uint32_t* lut) {
    for (int i = 0; i < n; ++i)
        d[i] = lut[s[i]];
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define TLV_GATHER 1
// The same, eight pixels at a time with the processor's table lookup.
__attribute__((target("avx2"))) void expand_avx2(const uint8_t* s, uint32_t* d, int n, const uint32_t* lut) {
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        // Loads exactly eight index bytes and widens them to 32-bit lanes, so nothing past s + i +
        // 7 is read. The remaining pixels, fewer than eight, go through expand_plain.
        __m256i index = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(s + i)));
        __m256i color = _mm256_i32gather_epi32(reinterpret_cast<const int*>(lut), index, 4);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), color);
    }
    expand_plain(s + i, d + i, n - i, lut);
}
#endif

void expand_indices(const uint8_t* s, uint32_t* d, int n, const uint32_t* lut) {
#ifdef TLV_GATHER
    // The processor is asked once, on the first call; the AVX2 version must not run where the
    // instructions are absent.
    static const bool gather = __builtin_cpu_supports("avx2");
    if (gather) return expand_avx2(s, d, n, lut);
#endif
    expand_plain(s, d, n, lut);
}

} // namespace

PixelView pixel_view(cairo_surface_t* surface) {
    if (!surface || cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) return {};
    cairo_surface_flush(surface);
    PixelView v;
    v.data = cairo_image_surface_get_data(surface);
    v.stride = size_t(cairo_image_surface_get_stride(surface));
    v.width = cairo_image_surface_get_width(surface);
    v.height = cairo_image_surface_get_height(surface);
    if (!v.data) return {};
    return v;
}

void mark_dirty(cairo_surface_t* surface, const Rect& r) {
    if (surface && !r.empty())
        cairo_surface_mark_dirty_rectangle(surface, r.left, r.top, r.width(), r.height());
}

uint8_t rop2_to_rop3(int rop2) {
    // ROP2 codes start at 1, so the code less one is a four-bit truth table. For code 7 the table
    // is 6 (binary 0110), set where P and D differ, and the loop yields 0x5A.
    int table = (rop2 - 1) & 0x0F; // bit (P << 1 | D) of the binary operation
    uint8_t code = 0;
    // i numbers the ternary inputs as P << 2 | S << 1 | D. The S bit is ignored, so both of its
    // values get the same result.
    for (int i = 0; i < 8; ++i) {
        int p = (i >> 2) & 1, d = i & 1;
        if ((table >> ((p << 1) | d)) & 1) code = uint8_t(code | (1 << i));
    }
    return code;
}

// Bit i of code is the result where P, S and D spell i in binary, P highest. The listed cases are
// shortcuts for that rule, and a new one must agree with the default branch.
uint32_t rop3(uint8_t code, uint32_t p, uint32_t s, uint32_t d) {
    uint32_t r;
    switch (code) {
    case 0x00: r = 0; break;
    case 0xFF: r = kRgb; break;
    case 0xCC: r = s; break;
    case 0xF0: r = p; break;
    case 0xAA: r = d; break;
    case 0x55: r = ~d; break;
    case 0x33: r = ~s; break;
    case 0xEE: r = s | d; break;
    case 0x88: r = s & d; break;
    case 0x66: r = s ^ d; break;
    case 0x44: r = s & ~d; break;
    case 0x11: r = ~(s | d); break;
    case 0xC0: r = p & s; break;
    case 0xBB: r = ~s | d; break;
    case 0xFB: r = p | ~s | d; break;
    case 0x5A: r = p ^ d; break;
    case 0xA0: r = p & d; break;
    case 0xFA: r = p | d; break;
    case 0xB8: r = (p & ~s) | (d & s); break;
    case 0xE2: r = (d & ~s) | (p & s); break;
    default:
        r = 0;
        // Each set bit of code adds the pixels' bit positions where P, S and D match that
        // combination, so all 32 bits are computed at once.
        for (int i = 0; i < 8; ++i) {
            if (!((code >> i) & 1)) continue;
            r |= ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
        }
    }
    return r & kRgb;
}

// Compares the results with S set against those with S clear; a difference means S matters. For
// 0xCC, 0x33 ^ 0xCC is 0xFF, giving 0x33; for 0xF0, 0x3C ^ 0xF0 is 0xCC, giving 0.
bool rop_uses_source(uint8_t c) { return ((c >> 2) ^ c) & 0x33; }
bool rop_uses_pattern(uint8_t c) { return ((c >> 4) ^ c) & 0x0F; }

// Tries the cheapest path first: row copy, sampled copy, solid fill, then rop3 for each pixel.
// Destination pixels whose source lies outside the view are left alone. Without a usable source, S
// reads as 0. An operation such as XOR relies on clip rectangles that do not overlap, since a
// shared pixel would be combined twice.
void raster_blit(PixelView dst, const Region& clip, const Rect& dst_rect, bool mirror_x, bool mirror_y,
                 const BlitSource* src, const PatternSource* pat, uint8_t code) {
    if (!dst || dst_rect.empty()) return;
    static const PatternSource black = PatternSource::of(0);
    if (!pat) pat = &black;
    bool use_src = src && rop_uses_source(code) && !src->rect.empty() && src->view;
    int dw = dst_rect.width(), dh = dst_rect.height();
    // Source column for each destination column, worked out once for all rows and clip rectangles,
    // with -1 outside the source. It is indexed from dst_rect.left, not from the clipped area.
    std::vector<int> xmap;
    if (use_src) {
        xmap.resize(size_t(dw));
        for (int i = 0; i < dw; ++i) {
            int sx = sample(mirror_x ? dw - 1 - i : i, dw, src->rect.left, src->rect.width());
            xmap[size_t(i)] = (sx >= 0 && sx < src->view.width) ? sx : -1;
        }
    }
    // A vertical mirror does not rule out this path, because the source row is chosen separately
    // for each destination row.
    bool plain_copy = use_src && code == 0xCC && src->convert == BlitSource::Convert::None && !mirror_x &&
                      src->rect.width() == dw && src->rect.height() == dh;
    // An indexed source: each row read is looked up into colours first (a plain copy looks its
    // part up straight into the destination).
    std::vector<uint32_t> looked_up(use_src && src->lut ? size_t(src->view.width) : 0);
    for (const Rect& c : clip.rects()) {
        Rect area = c.intersected(dst_rect).intersected(dst.bounds());
        if (area.empty()) continue;
        for (int y = area.top; y < area.bottom; ++y) {
            uint32_t* d = dst.row(y);
            const uint32_t* s = nullptr;
            if (use_src) {
                int ry = y - dst_rect.top;
                int sy = sample(mirror_y ? dh - 1 - ry : ry, dh, src->rect.top, src->rect.height());
                if (sy < 0 || sy >= src->view.height) continue;
                const uint8_t* indices =
                    src->lut ? src->index_rows + ptrdiff_t(sy) * src->index_step : nullptr;
                if (plain_copy) {
                    // With dst_rect.left 10, source left -3 and no clipping, sx0 is -3: x0 moves
                    // on to 13 and sx0 becomes 0, so columns 10 to 12 stay as they were.
                    int sx0 = src->rect.left + (area.left - dst_rect.left);
                    int x0 = area.left, x1 = area.right;
                    // Only the part of the row the source covers.
                    if (sx0 < 0) x0 -= sx0, sx0 = 0;
                    x1 = std::min(x1, x0 + (src->view.width - sx0));
                    if (x1 <= x0) continue;
                    if (indices)
                        expand_indices(indices + sx0, d + x0, x1 - x0, src->lut);
                    else
                        std::memmove(d + x0, src->view.row(sy) + sx0, size_t(x1 - x0) * 4);
                    continue;
                }
                if (indices) {
                    // The whole source row is converted, not just the clipped part, because xmap
                    // yields positions in the full row.
                    expand_indices(indices, looked_up.data(), src->view.width, src->lut);
                    s = looked_up.data();
                } else {
                    s = src->view.row(sy);
                }
                if (code == 0xCC && src->convert == BlitSource::Convert::None) {
                    // A stretched copy: only the sampling.
                    const int* map = xmap.data();
                    for (int x = area.left; x < area.right; ++x) {
                        int sx = map[x - dst_rect.left];
                        if (sx >= 0) d[x] = s[sx];
                    }
                    continue;
                }
            } else if (code == 0xF0 && pat->solid) {
                std::fill(d + area.left, d + area.right, pat->color);
                continue;
            }
            for (int x = area.left; x < area.right; ++x) {
                // Transparent hatch gaps are skipped whatever the operation, before the source is
                // read.
                if (!pat->covers(x, y)) continue;
                uint32_t sv = 0;
                if (use_src) {
                    int sx = xmap[size_t(x - dst_rect.left)];
                    if (sx < 0) continue;
                    sv = convert(*src, s[sx]);
                }
                d[x] = rop3(code, pat->at(x, y), sv, d[x]);
            }
        }
    }
}

void raster_fill(PixelView dst, const Region& clip, const Rect& rect, const PatternSource& pat,
                 uint8_t code) {
    raster_blit(dst, clip, rect, false, false, nullptr, &pat, code);
}

// The mask decides drawn or not drawn, without blending: byte 128 draws and 127 does not. Mask
// rows and columns are counted from mask_rect's corner, and the clipped area lies inside it, so
// the offsets are not negative.
void raster_masked(PixelView dst, const Region& clip, const uint8_t* mask, size_t mask_stride,
                   const Rect& mask_rect, const PatternSource& pat, uint8_t code) {
    if (!dst || !mask) return;
    for (const Rect& c : clip.rects()) {
        Rect area = c.intersected(mask_rect).intersected(dst.bounds());
        for (int y = area.top; y < area.bottom; ++y) {
            uint32_t* d = dst.row(y);
            const uint8_t* m = mask + size_t(y - mask_rect.top) * mask_stride;
            for (int x = area.left; x < area.right; ++x) {
                if (m[x - mask_rect.left] < 128 || !pat.covers(x, y)) continue;
                d[x] = rop3(code, pat.at(x, y), 0, d[x]);
            }
        }
    }
}

namespace {

// Each byte of x times a / 255, rounded: (x * a + 128 + ((x * a + 128) >> 8)) >> 8, two bytes at a time.
inline uint32_t mul_bytes(uint32_t x, uint32_t a) {
    // Each byte gets a 16-bit lane of its own. The largest value is 255 * 255 + 128 = 65153, and
    // adding its high byte, 254, still fits, so no lane spills into the next. For byte 200 and a =
    // 128: 25728 + 100 = 25828, and 25828 >> 8 is 100.
    uint32_t even = (x & 0x00FF00FFu) * a + 0x00800080u;
    even = ((even + ((even >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    uint32_t odd = ((x >> 8) & 0x00FF00FFu) * a + 0x00800080u;
    // The odd bytes' results already sit in the high half of their lanes, which is where they
    // belong, so there is no final shift.
    odd = (odd + ((odd >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
    return even | odd;
}

} // namespace

void raster_coverage(PixelView dst, const Region& clip, const uint8_t* coverage, size_t coverage_stride,
                     const Rect& coverage_rect, const Rect& within, uint32_t color) {
    if (!dst || !coverage) return;
    // Drawn pixels may end up with a non-zero top byte. That is harmless to later blits with a
    // conversion or through rop3, which both mask it.
    uint32_t src = 0xFF000000u | color;
    Rect limit = coverage_rect.intersected(within).intersected(dst.bounds());
    auto blend = [src](uint32_t& d, uint32_t a) {
        // The two products never carry into each other: together they are at most 255.
        if (a) d = a == 255 ? src : mul_bytes(src, a) + mul_bytes(d, 255 - a);
    };
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    // The high half of t * 0x101 equals (t + (t >> 8)) >> 8, so one multiplication does the
    // rounding of mul_bytes. Vector and scalar pixels therefore match exactly.
    const __m128i half = _mm_set1_epi16(0x80), round = _mm_set1_epi16(0x101), full = _mm_set1_epi16(0xFF);
    const __m128i s16 = _mm_unpacklo_epi8(_mm_set1_epi32(int(src)), zero);
    const __m128i s4 = _mm_set1_epi32(int(src));
    // x * a / 255 rounded, in 16-bit lanes, as above.
    auto mul = [&](__m128i x, __m128i a) {
        return _mm_mulhi_epu16(_mm_adds_epu16(_mm_mullo_epi16(x, a), half), round);
    };
#endif
    for (const Rect& c : clip.rects()) {
        Rect area = c.intersected(limit);
        if (area.empty()) continue;
        size_t n = size_t(area.width());
        for (int y = area.top; y < area.bottom; ++y) {
            uint32_t* d = dst.row(y) + area.left;
            const uint8_t* m = coverage + size_t(y - coverage_rect.top) * coverage_stride +
                               size_t(area.left - coverage_rect.left);
            size_t x = 0;
            // Four at a time, skipping or filling where they are all uncovered or all covered.
            for (; x + 4 <= n; x += 4) {
                uint32_t four;
                // The copy allows any alignment, and the two tests that follow give the same
                // answer in either byte order.
                std::memcpy(&four, m + x, 4);
                if (four == 0) continue;
                if (four == 0xFFFFFFFFu) {
#ifdef __SSE2__
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), s4);
#else
                    d[x] = d[x + 1] = d[x + 2] = d[x + 3] = src;
#endif
                    continue;
                }
#ifdef __SSE2__
                // Repeats each coverage byte across the four channels of its pixel: a01 holds the
                // first two pixels' values and a23 the last two.
                __m128i a8 = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(four)), zero);
                __m128i a16 = _mm_unpacklo_epi16(a8, a8);
                __m128i a01 = _mm_unpacklo_epi32(a16, a16), a23 = _mm_unpackhi_epi32(a16, a16);
                __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
                __m128i lo =
                    _mm_add_epi16(mul(s16, a01), mul(_mm_unpacklo_epi8(px, zero), _mm_sub_epi16(full, a01)));
                __m128i hi =
                    _mm_add_epi16(mul(s16, a23), mul(_mm_unpackhi_epi8(px, zero), _mm_sub_epi16(full, a23)));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), _mm_packus_epi16(lo, hi));
#else
                for (size_t k = 0; k < 4; ++k)
                    blend(d[x + k], m[x + k]);
#endif
            }
            // The last zero to three pixels of the row, blended one by one.
            for (; x < n; ++x)
                blend(d[x], m[x]);
        }
    }
}

// Equal end points draw nothing, because b is left out. Consecutive segments of a polyline thus do
// not draw the shared corner twice, and passing the same phase on continues the dashes.
void raster_line(PixelView dst, const Region& clip, Point a, Point b, uint32_t color, const LineStyle& style,
                 uint8_t code, int& phase) {
    if (!dst) return;
    int total = 0;
    for (uint8_t len : style.dashes)
        total += len;
    auto plot = [&](int x, int y) {
        uint32_t c = color;
        bool draw = true;
        if (total > 0) {
            // Runs with an even index are dashes and odd ones are gaps. With lengths 4 and 2,
            // phase 10 gives position 4, which passes the first run and lands at the start of the
            // gap.
            int pos = phase % total;
            size_t seg = 0;
            while (pos >= style.dashes[seg])
                pos -= style.dashes[seg++];
            if (seg & 1) {
                draw = style.opaque_gaps;
                c = style.gap_color;
            }
        }
        // Advances for gaps and clipped pixels too, so the dash pattern does not shift with the
        // clip region.
        ++phase;
        if (!draw || x < 0 || y < 0 || x >= dst.width || y >= dst.height || !clip_contains(clip, x, y))
            return;
        uint32_t* p = dst.row(y) + x;
        *p = rop3(code, c, 0, *p);
    };
    int dx = std::abs(b.x - a.x), dy = std::abs(b.y - a.y);
    int sx = b.x >= a.x ? 1 : -1, sy = b.y >= a.y ? 1 : -1;
    if (dx >= dy) {
        // A tie leaves err at 0 and does not step yet. From (0, 0) to (4, 2) the pixels are (0,
        // 0), (1, 0), (2, 1) and (3, 1).
        int err = 2 * dy - dx;
        int y = a.y;
        for (int i = 0, x = a.x; i < dx; ++i, x += sx) {
            plot(x, y);
            if (err > 0) y += sy, err -= 2 * dx;
            err += 2 * dy;
        }
    } else {
        // The same walk with the axes exchanged, for lines steeper than 45 degrees.
        int err = 2 * dx - dy;
        int x = a.x;
        for (int i = 0, y = a.y; i < dy; ++i, y += sy) {
            plot(x, y);
            if (err > 0) x += sx, err -= 2 * dy;
            err += 2 * dx;
        }
    }
}

void raster_focus_rect(PixelView dst, const Region& clip, const Rect& r) {
    if (!dst || r.empty()) return;
    auto flip = [&](int x, int y) {
        // Parity is counted from r's own corner, so a second call with the same r hits the same
        // pixels and undoes the first.
        if (((x - r.left) + (y - r.top)) & 1) return;
        if (x < 0 || y < 0 || x >= dst.width || y >= dst.height || !clip_contains(clip, x, y)) return;
        uint32_t* p = dst.row(y) + x;
        *p = ~*p & kRgb;
    };
    for (int x = r.left; x < r.right; ++x) {
        flip(x, r.top);
        // In a rectangle one pixel high both edges are the same row, and flipping it twice would
        // erase it. The column loop guards width 1 likewise.
        if (r.bottom - 1 > r.top) flip(x, r.bottom - 1);
    }
    // Leaves out the top and bottom rows, whose corners were already flipped above.
    for (int y = r.top + 1; y < r.bottom - 1; ++y) {
        flip(r.left, y);
        if (r.right - 1 > r.left) flip(r.right - 1, y);
    }
}

} // namespace platform::gdi
