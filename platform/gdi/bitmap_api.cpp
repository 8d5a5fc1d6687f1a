// The public bitmap and DIB calls: blits, device-dependent bitmaps and their bits, DIBs onto
// devices and into bitmaps, and DIBs out of bitmaps.
#include "gdi/bitmap.h"
#include "gdi/block_extent.h"
#include "gdi/device_context.h"
#include "gdi/dib_cache.h"
#include "gdi/dib_decoder.h"
#include "gdi/dib_encoder.h"
#include "gdi/painter.h"
#include "gdi/palette.h"
#include <algorithm>
#include <cstring>

using namespace platform;
using namespace platform::gdi;

namespace {

// The operation code as StretchBlt and StretchDIBits cut it from bits 16 to 23 of their rop.
constexpr uint8_t kSrcCopy = 0xCC;

// The pixels from a to b; a reversed extent starts at a, as the system counts it, so that
// (x + w - 1, -w) covers the same pixels as (x, w).
Rect span_rect(Point a, Point b) {
    // For x = 10 and w = 5 the reversed call runs from 14 to 9, and the lines below turn that into
    // left 10, right 15, the same as the forward call. Equal coordinates leave an empty rectangle.
    Rect r { a.x, a.y, b.x, b.y };
    if (b.x < a.x) r.left = b.x + 1, r.right = a.x + 1;
    if (b.y < a.y) r.top = b.y + 1, r.bottom = a.y + 1;
    return r;
}

Bitmap* bitmap_of(HBITMAP h) { return HandleTable::the().get<Bitmap>(h, HandleKind::Bitmap); }

// Accepts null so that callers can hand over the result of Bitmap::create directly; a refused size
// or format then becomes handle 0.
HBITMAP add_bitmap(std::unique_ptr<Bitmap> b) {
    if (!b) return 0;
    return add_gdi_object(HandleKind::Bitmap, std::move(b));
}

// Gives the palette as 0xRRGGBB values, the layout of the bitmap pixels. Without a device context
// the list is empty, which is not treated as an error here.
std::vector<uint32_t> palette_colors(const DeviceContext* dc) {
    std::vector<uint32_t> out;
    if (!dc) return out;
    for (const PALETTEENTRY& e : dc->palette().entries)
        out.push_back((uint32_t(e.peRed) << 16) | (uint32_t(e.peGreen) << 8) | e.peBlue);
    return out;
}

// The header and colour table behind a BITMAPINFO pointer, no longer than its memory block.
std::span<const uint8_t> info_span(const void* info, DibColors colors) {
    auto span = dib_info_extent(info, colors);
    if (auto extent = block_extent(info)) span = span.first(std::min(span.size(), *extent));
    return span;
}

DibDecodeOptions decode_options(const DeviceContext* dc, UINT usage, int first_scan, int scan_count,
                                std::vector<uint32_t>& palette) {
    // The palette vector belongs to the caller and therefore outlives the options built here; it
    // must stay alive until decoding is done.
    DibDecodeOptions o;
    o.colors = usage == DIB_PAL_COLORS ? DibColors::PaletteIndices : DibColors::Rgb;
    palette = palette_colors(dc);
    o.palette = palette;
    o.first_scan = first_scan;
    o.scan_count = scan_count;
    return o;
}

Result<DecodedDib> decode_call(const DeviceContext* dc, const void* info, const void* bits, UINT usage,
                               int first_scan, int scan_count, std::vector<uint32_t>& palette) {
    if (!info || !bits) return Error { "no DIB" };
    DibDecodeOptions o = decode_options(dc, usage, first_scan, scan_count, palette);
    return decode_dib(info_span(info, o.colors), static_cast<const uint8_t*>(bits), block_extent(bits), o);
}

// The same for drawing on a device: a DIB drawn again from unchanged blocks is not decoded again.
Result<const DecodedDib*> decode_for_device(const DeviceContext* dc, const void* info, const void* bits,
                                            UINT usage, int first_scan, int scan_count) {
    if (!info || !bits) return Error { "no DIB" };
    std::vector<uint32_t> palette;
    DibDecodeOptions o = decode_options(dc, usage, first_scan, scan_count, palette);
    return decode_dib_kept(info_span(info, o.colors), static_cast<const uint8_t*>(bits), o);
}

// The size of a decoded picture, and its pixels unless it is indexed.
PixelView view_of(const DecodedDib& dib) {
    PixelView v;
    // An indexed picture has index bytes behind data, not 32-bit pixels, and its stride is not
    // filled in. Such a view serves for its size and bounds; source_of adds the lookup table and
    // the row step needed to read it.
    if (dib.indexed()) {
        v.data = const_cast<uint8_t*>(dib.index_row(0));
    } else {
        v.data = reinterpret_cast<uint8_t*>(const_cast<uint32_t*>(dib.pixels.data()));
        v.stride = size_t(dib.width()) * 4;
    }
    v.width = dib.width();
    v.height = dib.rows;
    return v;
}

// The decoded picture as the source of a blit.
BlitSource source_of(const DecodedDib& dib, const DeviceContext& dc) {
    BlitSource source;
    source.view = view_of(dib);
    if (dib.indexed()) {
        source.lut = dib.lut.data();
        source.index_rows = dib.index_row(0);
        // The step is measured between two real rows, so it follows whatever order the rows are
        // stored in. A picture of one row has no second row to measure and gets 0.
        source.index_step = dib.rows > 1 ? dib.index_row(1) - dib.index_row(0) : 0;
    }
    // A DIB has no background colour to act as a key, so on a monochrome target brightness decides
    // between black and white. Blits between device contexts use convert_for instead.
    source.convert = dc.mono() ? BlitSource::Convert::ColorToMonoByLuma : BlitSource::Convert::None;
    return source;
}

// Only a difference in kind needs conversion. Monochrome to colour uses black_to and white_to of
// the source, colour to monochrome uses key; StretchBlt fills in all three whichever case applies.
BlitSource::Convert convert_for(bool src_mono, bool dst_mono) {
    if (src_mono && !dst_mono) return BlitSource::Convert::MonoToColor;
    if (!src_mono && dst_mono) return BlitSource::Convert::ColorToMonoByKey;
    return BlitSource::Convert::None;
}

// Writes decoded rows into a bitmap: band row j goes to bitmap row first_row + j.
void store_rows(Bitmap& b, const DecodedDib& dib, int first_row) {
    PixelView px = b.pixels();
    if (!px) return;
    int w = std::min(b.width(), dib.width());
    // Clips the band to the bitmap, and y - first_row finds the band row again: with first_row =
    // -2 and 5 rows, bitmap rows 0 to 2 receive band rows 2 to 4.
    int top = std::max(0, first_row), bottom = std::min(b.height(), first_row + dib.rows);
    for (int y = top; y < bottom; ++y) {
        const uint32_t* s = dib.pixels.data() + size_t(y - first_row) * size_t(dib.width());
        uint32_t* d = px.row(y);
        if (b.mono()) {
            for (int x = 0; x < w; ++x) {
                uint32_t v = s[x];
                uint32_t r = (v >> 16) & 0xFF, g = (v >> 8) & 0xFF, bl = v & 0xFF;
                // Weighted brightness scaled by 100, which avoids division. Grey 128 gives exactly
                // 12800 and turns white, grey 127 gives 12700 and turns black; full red (7650) is
                // black and full green (15045) is white.
                d[x] = (r * 30 + g * 59 + bl * 11) >= 128 * 100 ? 0xFFFFFF : 0;
            }
        } else {
            std::memcpy(d, s, size_t(w) * 4);
        }
    }
    if (bottom > top) b.mark_dirty({ 0, top, b.width(), bottom });
}

// Top row of a decoded band within its whole DIB, counted from the top.
int band_top(const DecodedDib& dib) {
    // A bottom-up DIB counts scans from its last row: with height 100, first_scan 10 and 20 rows,
    // the band begins at row 70 from the top.
    return dib.header.top_down ? dib.first_scan : dib.header.height - dib.first_scan - dib.rows;
}

} // namespace

// Maps both rectangles to surface pixels, describes the source as a BlitSource and leaves
// clipping, scaling and the raster operation to Painter. BitBlt ends here too, after it has worked
// out the source size.
BOOL StretchBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, int sw, int sh, DWORD rop) {
    DeviceContext* d = dc_of(dst);
    if (!d) return FALSE;
    uint8_t code = uint8_t(rop >> 16);
    // Both corners are mapped rather than the size, so a mapping mode that scales or flips an axis
    // shows up in the order of a and b.
    Point a = d->to_surface({ x, y }), b = d->to_surface({ x + w, y + h });
    Rect dr = span_rect(a, b);
    // An operation without a source finishes before src is looked up, so src need not be a valid
    // device context here.
    if (!rop_uses_source(code)) return Painter(*d).blit(dr, false, false, nullptr, code);
    DeviceContext* s = dc_of(src);
    if (!s || !s->has_pixels()) return FALSE;
    Point sa = s->to_surface({ sx, sy }), sb = s->to_surface({ sx + sw, sy + sh });
    Rect sr = span_rect(sa, sb);
    // An empty rectangle on either side counts as success with nothing drawn.
    if (dr.empty() || sr.empty()) return TRUE;
    // A flip on both sides cancels out; the picture is mirrored only when exactly one side runs
    // backwards.
    bool mirror_x = (b.x < a.x) != (sb.x < sa.x);
    bool mirror_y = (b.y < a.y) != (sb.y < sa.y);

    BlitSource source;
    source.view = s->pixels();
    source.rect = sr;
    source.convert = convert_for(s->mono(), d->mono());
    // For a monochrome source, black pixels take the target's text colour and white ones its
    // background colour. For the opposite direction the key is the background colour of the source
    // context, not of the target.
    source.black_to = d->color(d->state().text_color);
    source.white_to = d->color(d->state().bk_color);
    source.key = s->color(s->state().bk_color);
    // Blits within one surface (scrolling) read a copy, so that they never read what they wrote.
    std::vector<uint32_t> copy;
    if (s->target() == d->target()) {
        // Only the part that lies on the surface can be copied.
        Rect in = sr.intersected(source.view.bounds());
        if (in.empty()) return TRUE;
        copy.resize(size_t(in.width()) * size_t(in.height()));
        for (int yy = in.top; yy < in.bottom; ++yy)
            std::memcpy(copy.data() + size_t(yy - in.top) * size_t(in.width()), source.view.row(yy) + in.left,
                        size_t(in.width()) * 4);
        source.view = { reinterpret_cast<uint8_t*>(copy.data()), size_t(in.width()) * 4, in.width(),
                        in.height() };
        // The rectangle moves with the copy but keeps its full size, so the scale stays the same.
        // If columns 10 to 30 are asked of a surface 25 wide, the copy holds 15 columns while the
        // rectangle is 0 to 20.
        source.rect = sr.translated(-in.left, -in.top);
    }
    return Painter(*d).blit(dr, mirror_x, mirror_y, &source, code);
}

BOOL BitBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, DWORD rop) {
    DeviceContext* d = dc_of(dst);
    DeviceContext* s = dc_of(src);
    if (!d) return FALSE;
    // StretchBlt settles this case: it draws if the operation needs no source and fails otherwise.
    if (!s) return StretchBlt(dst, x, y, w, h, src, sx, sy, w, h, rop);
    // The same size in device pixels on both sides, whatever the mapping modes.
    Point d0 = d->to_device({ x, y }), d1 = d->to_device({ x + w, y + h });
    Point s0 = s->to_device({ sx, sy });
    // Converts the target's device size back into source units, which StretchBlt expects. If the
    // target maps one unit to 2 pixels and the source maps one to 1, w = 10 covers 20 pixels and
    // the source width becomes 20, so nothing is stretched.
    Point s1 = s->to_logical({ s0.x + (d1.x - d0.x), s0.y + (d1.y - d0.y) });
    return StretchBlt(dst, x, y, w, h, src, sx, sy, s1.x - sx, s1.y - sy, rop);
}

HBITMAP CreateBitmap(int w, int h, UINT planes, UINT bpp, const void* bits) {
    if (w < 0 || h < 0) return 0;
    // A zero side yields a 1 x 1 monochrome bitmap, while a negative one fails.
    if (w == 0 || h == 0) return add_bitmap(Bitmap::create(1, 1, 1, 1));
    // Limiting the UINT values to 32 keeps a huge one from turning negative as an int.
    // Bitmap::create still refuses a product over 32.
    auto b = Bitmap::create(w, h, int(std::min<UINT>(planes, 32)), int(std::min<UINT>(bpp, 32)));
    if (!b) return 0;
    // The bits must cover h rows of width_bytes each, rows padded to 16 bits: a monochrome bitmap
    // 10 wide takes 2 bytes per row.
    if (bits) b->set_device_bits({ static_cast<const uint8_t*>(bits), size_t(b->width_bytes()) * size_t(h) });
    return add_bitmap(std::move(b));
}

HBITMAP CreateBitmapIndirect(const BITMAP* bm) {
    if (!bm) return 0;
    return CreateBitmap(bm->bmWidth, bm->bmHeight, bm->bmPlanes, bm->bmBitsPixel, bm->bmBits);
}

HBITMAP CreateCompatibleBitmap(HDC hdc, int w, int h) {
    DeviceContext* dc = dc_of(hdc);
    if (!dc || w < 0 || h < 0) return 0;
    if (w == 0 || h == 0) return add_bitmap(Bitmap::create(1, 1, 1, 1));
    // A memory DC makes bitmaps like the one it holds: monochrome while it holds its first.
    bool mono = dc->kind() == DeviceKind::Memory && dc->mono();
    // Colour bitmaps report 8 bits in one plane, the format of the screen, although their pixels
    // are true colour.
    return add_bitmap(Bitmap::create(w, h, 1, mono ? 1 : 8));
}

// The size comes from header, but the pixels and their colours come from info, whose own size may
// differ; store_rows copies the part that fits. Whatever the DIB's depth, the new bitmap reports 8
// bits.
HBITMAP CreateDIBitmap(HDC hdc, const BITMAPINFOHEADER* header, DWORD init, const void* bits,
                       const BITMAPINFO* info, UINT usage) {
    if (!header) return 0;
    auto parsed = parse_dib_header(dib_info_extent(header, DibColors::Rgb));
    if (!parsed) return 0;
    auto b = Bitmap::create(parsed->width, parsed->height, 1, 8);
    if (!b) return 0;
    // Without CBM_INIT, or with either pointer missing, the bitmap is still created and no pixels
    // are stored in it.
    if ((init & CBM_INIT) && bits && info) {
        std::vector<uint32_t> palette;
        auto dib = decode_call(dc_of(hdc), info, bits, usage, 0, -1, palette);
        // Leaving here also frees the new bitmap, which has no handle yet.
        if (!dib) return 0;
        store_rows(*b, *dib, band_top(*dib));
        b->palette = dib->color_table;
    }
    return add_bitmap(std::move(b));
}

int SetDIBits(HDC hdc, HBITMAP bmp, UINT start, UINT lines, const void* bits, const BITMAPINFO* info,
              UINT usage) {
    Bitmap* b = bitmap_of(bmp);
    if (!b) return 0;
    std::vector<uint32_t> palette;
    // Capping start and lines keeps a large UINT such as 0xFFFFFFFF from becoming a negative int,
    // which the decoder would receive as a different request.
    auto dib = decode_call(dc_of(hdc), info, bits, usage, int(std::min<UINT>(start, 0x7FFFFFFF)),
                           int(std::min<UINT>(lines, 0x7FFFFFFF)), palette);
    if (!dib) return 0;
    store_rows(*b, *dib, band_top(*dib));
    // A DIB above 8 bits leaves the remembered palette as it was.
    if (dib->header.bpp <= 8) b->palette = dib->color_table;
    return dib->rows;
}

// Draws without scaling: only the origin goes through the mapping mode, while w and h count device
// pixels. A band of a larger DIB can be passed, and just the rows it holds are drawn.
int SetDIBitsToDevice(HDC hdc, int x, int y, int w, int h, int sx, int sy, UINT start, UINT lines,
                      const void* bits, const BITMAPINFO* info, UINT usage) {
    DeviceContext* dc = dc_of(hdc);
    if (!dc || w <= 0 || h <= 0) return 0;
    auto decoded = decode_for_device(dc, info, bits, usage, int(std::min<UINT>(start, 0x7FFFFFFF)),
                                     int(std::min<UINT>(lines, 0x7FFFFFFF)));
    if (!decoded) return 0;
    const DecodedDib* dib = *decoded;
    if (dib->rows == 0) return 0;
    // The source rectangle counts rows from the bottom in a bottom-up DIB.
    int top = dib->header.top_down ? sy : dib->header.height - sy - h;
    Rect src { sx, top - band_top(*dib), sx + w, top - band_top(*dib) + h };
    PixelView view = view_of(*dib);
    Rect in = src.intersected(view.bounds());
    if (in.empty()) return dib->rows;
    Point origin = dc->to_surface({ x, y });
    // What was clipped from the left and top of the source moves the target by as much, so each
    // remaining pixel lands where it would have without clipping.
    Rect dst { origin.x + (in.left - src.left), origin.y + (in.top - src.top), 0, 0 };
    dst.right = dst.left + in.width();
    dst.bottom = dst.top + in.height();
    BlitSource source = source_of(*dib, *dc);
    source.rect = in;
    Painter(*dc).blit(dst, false, false, &source, kSrcCopy);
    // The result is the number of decoded rows, even if clipping left fewer or none to draw.
    return dib->rows;
}

int StretchDIBits(HDC hdc, int x, int y, int w, int h, int sx, int sy, int sw, int sh, const void* bits,
                  const BITMAPINFO* info, UINT usage, DWORD rop) {
    DeviceContext* dc = dc_of(hdc);
    if (!dc) return 0;
    uint8_t code = uint8_t(rop >> 16);
    auto decoded = decode_for_device(dc, info, bits, usage, 0, -1);
    if (!decoded) return 0;
    const DecodedDib* dib = *decoded;
    Point a = dc->to_surface({ x, y }), b = dc->to_surface({ x + w, y + h });
    Rect dst = span_rect(a, b);
    // Rows of the source count from the bottom in a bottom-up DIB.
    Rect src = span_rect({ sx, sy }, { sx + sw, sy + sh });
    // Turns the rectangle over: with height 100, rows 10 to 30 from the bottom become rows 70 to
    // 90 from the top.
    if (!dib->header.top_down)
        src = { src.left, dib->header.height - src.bottom, src.right, dib->header.height - src.top };
    if (dst.empty() || src.empty()) return dib->rows;
    // The target's direction is taken after mapping, the source's from the sign of sw and sh,
    // since a DIB has no mapping mode.
    bool mirror_x = (b.x < a.x) != (sw < 0);
    bool mirror_y = (b.y < a.y) != (sh < 0);
    BlitSource source = source_of(*dib, *dc);
    source.rect = src;
    if (!Painter(*dc).blit(dst, mirror_x, mirror_y, &source, code)) return 0;
    return dib->rows;
}

// Works in two ways. A zero bit count in a long header only asks for the bitmap's format;
// otherwise the rows are encoded in the requested format, then the colour table, header sizes and
// bits are written. Without a bits pointer the encoding still runs, because its length goes into
// biSizeImage.
int GetDIBits(HDC hdc, HBITMAP bmp, UINT start, UINT lines, void* bits, BITMAPINFO* info, UINT usage) {
    Bitmap* b = bitmap_of(bmp);
    if (!b || !info) return 0;
    auto* raw = reinterpret_cast<uint8_t*>(info);
    uint32_t header_size;
    std::memcpy(&header_size, raw, 4);
    // A 12-byte header has narrower fields and no compression or signed height, so both views of
    // info are kept and core selects between them.
    bool core = header_size == 12;
    if (!core && header_size < 40) return 0;
    BITMAPINFOHEADER& h = info->bmiHeader;
    auto* ch = reinterpret_cast<BITMAPCOREHEADER*>(info);
    int bpp = core ? ch->bcBitCount : h.biBitCount;
    uint32_t compression = core ? 0 : h.biCompression;
    bool top_down = !core && h.biHeight < 0;
    int height = b->height();

    if (bpp == 0 && !core) {
        // Only the format: what the bitmap is.
        h.biWidth = b->width();
        h.biHeight = height;
        h.biPlanes = 1;
        h.biBitCount = WORD(b->planes() * b->bits_pixel());
        h.biCompression = 0;
        // Rows are padded to 32 bits: 10 pixels of 8 bits are 80 bits, which round up to 3 words
        // or 12 bytes per row.
        h.biSizeImage = DWORD((uint64_t(b->width()) * h.biBitCount + 31) / 32 * 4 * uint64_t(height));
        return height;
    }
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && (core || (bpp != 16 && bpp != 32))) return 0;
    // Compression 1 goes only with 8 bits and 2 only with 4; other nonzero values are refused. The
    // next test also rules out compressed top-down output.
    if (compression == 1 ? bpp != 8 : compression == 2 ? bpp != 4 : compression != 0) return 0;
    if (compression != 0 && top_down) return 0;

    PixelView px = b->pixels();
    if (!px) return 0;
    PixelRows rows { px.data, px.stride, b->width(), height };
    std::vector<uint32_t> table;
    DeviceContext* dc = dc_of(hdc);
    if (bpp <= 8) {
        if (usage == DIB_PAL_COLORS) {
            table = palette_colors(dc);
            // The encoder gets a full table of 2, 16 or 256 colours; a shorter device palette is
            // filled up with black and a longer one is cut.
            table.resize(size_t(1) << bpp, 0);
        } else {
            table = choose_color_table(rows, bpp, b->palette);
        }
    }
    // A start past the end becomes height, which leaves a count of 0 and keeps the subtraction
    // below from going under zero.
    int first = int(std::min<UINT>(start, UINT(height)));
    int count = bits ? int(std::min<UINT>(lines, UINT(height - first))) : height - first;
    if (!bits) first = 0;
    auto encoded = encode_dib_bits(rows, first, count, bpp, compression, top_down, table);
    if (!encoded) return 0;

    // The colour table, then the header's sizes.
    uint8_t* t = raw + header_size;
    for (size_t i = 0; i < table.size(); ++i) {
        uint32_t c = table[i];
        if (usage == DIB_PAL_COLORS) {
            // With DIB_PAL_COLORS the program receives 16-bit palette indices, simply 0, 1, 2 and
            // so on; the colours in table served only to encode the pixels.
            t[2 * i] = uint8_t(i), t[2 * i + 1] = uint8_t(i >> 8);
        } else if (core) {
            t[3 * i] = uint8_t(c), t[3 * i + 1] = uint8_t(c >> 8), t[3 * i + 2] = uint8_t(c >> 16);
        } else {
            t[4 * i] = uint8_t(c), t[4 * i + 1] = uint8_t(c >> 8), t[4 * i + 2] = uint8_t(c >> 16),
                  t[4 * i + 3] = 0;
        }
    }
    if (core) {
        ch->bcWidth = WORD(b->width());
        ch->bcHeight = WORD(height);
        ch->bcPlanes = 1;
    } else {
        h.biWidth = b->width();
        h.biHeight = top_down ? -height : height;
        h.biPlanes = 1;
        h.biClrUsed = 0;
        h.biClrImportant = 0;
    }
    if (bits) {
        size_t capacity = encoded->size();
        // For compressed output the caller's biSizeImage states the room available, so it has to
        // be read before the line further down replaces it with the real length.
        if (!core && compression != 0 && h.biSizeImage != 0) capacity = h.biSizeImage;
        if (auto extent = block_extent(bits)) capacity = std::min(capacity, *extent);
        // Output that does not fit is refused as a whole, not cut short.
        if (encoded->size() > capacity) return 0;
        std::memcpy(bits, encoded->data(), encoded->size());
    }
    if (!core) h.biSizeImage = DWORD(encoded->size());
    return bits ? count : height;
}

LONG GetBitmapBits(HBITMAP bmp, LONG count, void* bits) {
    Bitmap* b = bitmap_of(bmp);
    if (!b || !bits || count <= 0) return 0;
    auto data = b->device_bits();
    // A short buffer gets the first bytes only, which may end in the middle of a row.
    size_t n = std::min(size_t(count), data.size());
    std::memcpy(bits, data.data(), n);
    return LONG(n);
}

LONG SetBitmapBits(HBITMAP bmp, DWORD count, const void* bits) {
    Bitmap* b = bitmap_of(bmp);
    if (!b || !bits) return 0;
    // Bytes beyond the bitmap are ignored: a 10 x 4 monochrome bitmap takes 8 bytes, so a count of
    // 100 returns 8.
    return LONG(b->set_device_bits({ static_cast<const uint8_t*>(bits), count }));
}

// No call sets a bitmap's dimension, so it is always 0 by 0.
DWORD GetBitmapDimension(HBITMAP) { return 0; }
