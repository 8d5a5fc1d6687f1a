// The public calls that make, select, describe and delete GDI objects, and palettes.
#include "gdi/bitmap.h"
#include "gdi/brush.h"
#include "gdi/device_context.h"
#include "gdi/dib_encoder.h"
#include "gdi/font_object.h"
#include "gdi/palette.h"
#include "gdi/pen.h"
#include "gdi/region_object.h"
#include "gdi/stock_objects.h"
#include <algorithm>
#include <array>
#include <cstring>

using namespace platform;
using namespace platform::gdi;

namespace {

HBRUSH add_brush(std::unique_ptr<Brush> b) { return add_gdi_object(HandleKind::Brush, std::move(b)); }

// With a null out this is a size query; otherwise it copies no more than size bytes and returns
// how many it wrote. A 2-byte palette count asked for with size 10 returns 2, and with size 1 only
// its first byte is copied.
int copy_out(const void* value, int value_size, int size, void* out) {
    if (!out) return value_size;
    if (size <= 0) return 0;
    int n = std::min(size, value_size);
    std::memcpy(out, value, size_t(n));
    return n;
}

// The system palette as a palette device would hold it: the static colours at both ends, the
// last realised foreground palette in between.
std::array<PALETTEENTRY, 256>& system_palette() {
    // Built on the first call and then shared by every device context; RealizePalette overwrites
    // its middle in place.
    static std::array<PALETTEENTRY, 256> entries = [] {
        std::array<PALETTEENTRY, 256> e {};
        auto colors = standard_palette(8);
        // The colours come packed with red in bits 16 to 23, so 0xC08040 becomes red 0xC0, green
        // 0x80 and blue 0x40.
        for (size_t i = 0; i < 256; ++i)
            e[i] = { BYTE(colors[i] >> 16), BYTE(colors[i] >> 8), BYTE(colors[i]), 0 };
        return e;
    }();
    return entries;
}

} // namespace

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ obj) {
    DeviceContext* dc = dc_of(hdc);
    return dc ? dc->select(obj) : 0;
}

// A selected object must first be selected out of its device contexts; until then the call returns
// FALSE and the handle stays valid.
BOOL DeleteObject(HGDIOBJ obj) {
    HandleKind kind;
    GdiObject* o = gdi_object(obj, &kind);
    if (!o || o->stock() || o->selected()) return FALSE;
    return HandleTable::the().remove(obj, kind);
}

// gdi_object reports the kind along with the pointer, and each static_cast below relies on that
// kind. Regions have no description and end in the default case with 0.
int GetObject(HGDIOBJ obj, int size, void* out) {
    HandleKind kind;
    GdiObject* o = gdi_object(obj, &kind);
    if (!o) return 0;
    switch (kind) {
    case HandleKind::Bitmap: {
        BITMAP bm = static_cast<Bitmap*>(o)->describe();
        return copy_out(&bm, sizeof bm, size, out);
    }
    case HandleKind::Font: return copy_out(&static_cast<FontObject*>(o)->logfont, sizeof(LOGFONT), size, out);
    case HandleKind::Palette: {
        // Only the number of entries is reported; the colours are read with GetPaletteEntries.
        // CreatePalette stops at 1024 entries, so its palettes fit a WORD.
        WORD count = WORD(static_cast<Palette*>(o)->entries.size());
        return copy_out(&count, sizeof count, size, out);
    }
    case HandleKind::Brush: {
        auto* b = static_cast<Brush*>(o);
        LOGBRUSH lb { b->style, b->color, b->hatch };
        return copy_out(&lb, sizeof lb, size, out);
    }
    case HandleKind::Pen: {
        auto* p = static_cast<Pen*>(o);
        // lopnWidth is a point of which only x carries the width, so y is set to 0.
        LOGPEN lp { p->style, { p->width, 0 }, p->color };
        return copy_out(&lp, sizeof lp, size, out);
    }
    default: return 0;
    }
}

HGDIOBJ GetStockObject(int index) { return stock_object(index); }

HBRUSH CreateSolidBrush(COLORREF color) {
    auto b = std::make_unique<Brush>();
    b->style = BS_SOLID;
    b->color = color;
    return add_brush(std::move(b));
}

HBRUSH CreateHatchBrush(int hatch, COLORREF color) {
    if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS) return 0;
    auto b = std::make_unique<Brush>();
    b->style = BS_HATCHED;
    b->color = color;
    b->hatch = hatch;
    return add_brush(std::move(b));
}

// Samples an 8 by 8 tile with wrapped coordinates: a bitmap 4 pixels wide appears twice across it,
// while of a larger one only the top left 8 by 8 pixels count.
HBRUSH CreatePatternBrush(HBITMAP bitmap) {
    auto* bm = HandleTable::the().get<Bitmap>(bitmap, HandleKind::Bitmap);
    if (!bm) return 0;
    PixelView px = bm->pixels();
    if (!px) return 0;
    auto b = std::make_unique<Brush>();
    b->style = BS_PATTERN;
    b->mono_pattern = bm->mono();
    // The brush keeps its own copy: the bitmap may be deleted at once.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            b->cells[size_t(y * 8 + x)] = px.row(y % px.height)[x % px.width] & 0xFFFFFF;
    return add_brush(std::move(b));
}

// lbHatch has two meanings: a hatch index for BS_HATCHED and a bitmap handle for BS_PATTERN.
HBRUSH CreateBrushIndirect(const LOGBRUSH* lb) {
    if (!lb) return 0;
    switch (lb->lbStyle) {
    case BS_SOLID: return CreateSolidBrush(lb->lbColor);
    case BS_NULL: {
        auto b = std::make_unique<Brush>();
        b->style = BS_NULL;
        return add_brush(std::move(b));
    }
    case BS_HATCHED: return CreateHatchBrush(lb->lbHatch, lb->lbColor);
    case BS_PATTERN: return CreatePatternBrush(HBITMAP(lb->lbHatch));
    default: return 0;
    }
}

HPEN CreatePen(int style, int width, COLORREF color) {
    if (style < PS_SOLID || style > PS_INSIDEFRAME) return 0;
    auto p = std::make_unique<Pen>();
    p->style = UINT(style);
    // A width of 0 or less is stored as 1, so GetObject reports 1 for a pen created with width 0.
    p->width = std::max(1, width);
    p->color = color;
    return add_gdi_object(HandleKind::Pen, std::move(p));
}

HPEN CreatePenIndirect(const LOGPEN* lp) {
    if (!lp) return 0;
    return CreatePen(int(lp->lopnStyle), lp->lopnWidth.x, lp->lopnColor);
}

HFONT CreateFontIndirect(const LOGFONT* lf) {
    if (!lf) return 0;
    auto f = std::make_unique<FontObject>();
    f->logfont = *lf;
    // The caller's array may be filled to its last byte, so the end of the string is forced here.
    f->logfont.lfFaceName[LF_FACESIZE - 1] = 0;
    return add_gdi_object(HandleKind::Font, std::move(f));
}

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                 BYTE underline, BYTE strikeout, BYTE charset, BYTE outprec, BYTE clipprec, BYTE quality,
                 BYTE pitch, LPCSTR face) {
    LOGFONT lf {};
    lf.lfHeight = SHORT(height);
    lf.lfWidth = SHORT(width);
    lf.lfEscapement = SHORT(escapement);
    lf.lfOrientation = SHORT(orientation);
    lf.lfWeight = SHORT(weight);
    lf.lfItalic = italic;
    lf.lfUnderline = underline;
    lf.lfStrikeOut = strikeout;
    lf.lfCharSet = charset;
    lf.lfOutPrecision = outprec;
    lf.lfClipPrecision = clipprec;
    lf.lfQuality = quality;
    lf.lfPitchAndFamily = pitch;
    // lf starts zeroed and the last byte is never written, so a long name is cut but still
    // terminated. A null face leaves the name empty.
    if (face) std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

HRGN CreateRectRgn(int l, int t, int r, int b) {
    auto rgn = std::make_unique<RegionObject>();
    // The corners may come in any order: 10, 20, 0, 5 gives left 0, top 5, right 10, bottom 20.
    rgn->region = Region(Rect { std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b) });
    return add_gdi_object(HandleKind::Region, std::move(rgn));
}

HRGN CreateRectRgnIndirect(const RECT* rc) {
    return rc ? CreateRectRgn(rc->left, rc->top, rc->right, rc->bottom) : 0;
}

// The box is written before the region is classed, so rc is filled for an empty region too. One
// rectangle makes a simple region, several a complex one.
int GetRgnBox(HRGN rgn, RECT* rc) {
    auto* r = HandleTable::the().get<RegionObject>(rgn, HandleKind::Region);
    if (!r || !rc) return ERROR;
    Rect b = r->region.bounds();
    *rc = { b.left, b.top, b.right, b.bottom };
    if (r->region.empty()) return NULLREGION;
    return r->region.rects().size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

HPALETTE CreatePalette(const LOGPALETTE* lp) {
    // palNumEntries decides how far palPalEntry is read, so the caller's array must really hold
    // that many entries.
    if (!lp || lp->palNumEntries == 0 || lp->palNumEntries > 1024) return 0;
    auto p = std::make_unique<Palette>();
    p->entries.assign(lp->palPalEntry, lp->palPalEntry + lp->palNumEntries);
    return add_gdi_object(HandleKind::Palette, std::move(p));
}

HPALETTE SelectPalette(HDC hdc, HPALETTE pal, BOOL) {
    DeviceContext* dc = dc_of(hdc);
    return dc ? dc->select_palette(pal) : 0;
}

UINT RealizePalette(HDC hdc) {
    DeviceContext* dc = dc_of(hdc);
    if (!dc || dc->state().palette == stock_object(DEFAULT_PALETTE)) return 0;
    const auto& entries = dc->palette().entries;
    auto& sys = system_palette();
    // Ten static colours at each end leave 236 slots: entry 0 goes to slot 10 and entry 235 to
    // slot 245. Further entries are dropped, and a shorter palette leaves the remaining slots as
    // the last one set them.
    size_t n = std::min<size_t>(entries.size(), 236);
    for (size_t i = 0; i < n; ++i)
        sys[10 + i] = { entries[i].peRed, entries[i].peGreen, entries[i].peBlue, 0 };
    return UINT(n);
}

UINT GetPaletteEntries(HPALETTE pal, UINT start, UINT count, PALETTEENTRY* out) {
    auto* p = HandleTable::the().get<Palette>(pal, HandleKind::Palette);
    if (!p) return 0;
    if (!out) return UINT(p->entries.size());
    // This test must come before the subtraction below, which is unsigned and would wrap. With 16
    // entries, start 10 and count 20, 6 entries are copied.
    if (start >= p->entries.size()) return 0;
    UINT n = std::min<UINT>(count, UINT(p->entries.size()) - start);
    std::copy_n(p->entries.begin() + start, n, out);
    return n;
}

// hdc is only checked for validity, since one table serves all contexts. Start 250 with count 20
// yields 6 entries.
UINT GetSystemPaletteEntries(HDC hdc, UINT start, UINT count, PALETTEENTRY* out) {
    if (!dc_of(hdc)) return 0;
    if (!out) return 256;
    if (start >= 256) return 0;
    UINT n = std::min<UINT>(count, 256 - start);
    std::copy_n(system_palette().begin() + start, n, out);
    return n;
}
