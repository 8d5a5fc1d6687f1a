/*
 * Turns a device context's attributes into what drawing needs: a clipped cairo context, direct
 * pixel access, mapped coordinates, colours and brush patterns. Selected objects are kept as
 * handles with a counted reference and looked up again at each use. The clip, the cairo context
 * and the font are built on demand and cached, so code that changes the target, the origin or the
 * user clip must drop what depends on it. A DC's life runs from add_dc, which sets the handle
 * before selecting the default objects, to delete_dc, which unwinds the saved states before it
 * releases the current ones.
 */
#include "gdi/device_context.h"
#include "display/screen.h"
#include "gdi/bitmap.h"
#include "gdi/brush.h"
#include "gdi/font_library.h"
#include "gdi/font_object.h"
#include "gdi/palette.h"
#include "gdi/pen.h"
#include "gdi/printer_dc.h"
#include "gdi/region_object.h"
#include "gdi/stock_objects.h"
#include <cmath>

namespace platform::gdi {

namespace {

// Device pixels per logical unit as a fraction; y negative where the y axis points up.
struct Scale {
    // For example 96/254 for MM_LOMETRIC at 96 dots per inch. axis_scales keeps den positive and
    // puts the sign in num.
    int num { 1 };
    int den { 1 };
};

// Multiplies in 64 bits, then rounds to nearest with halves away from zero, so mirrored inputs
// give mirrored results: 1 * 1 / 2 is 1 and -1 * 1 / 2 is -1. A negative den arises when
// to_logical turns the y fraction upside down; den must not be zero.
int mul_div(int v, int num, int den) {
    int64_t p = int64_t(v) * num;
    if (den < 0) p = -p, den = -den;
    int64_t q = p >= 0 ? (p + den / 2) / den : -((-p + den / 2) / den);
    return int(q);
}

// Each denominator is the number of logical units in an inch, so 1440 twips at 96 dots per inch
// come to 96 pixels.
void axis_scales(int map_mode, int dpi, Scale& sx, Scale& sy) {
    switch (map_mode) {
    case MM_LOMETRIC: sx = { dpi, 254 }; break;
    case MM_HIMETRIC: sx = { dpi, 2540 }; break;
    case MM_LOENGLISH: sx = { dpi, 100 }; break;
    case MM_HIENGLISH: sx = { dpi, 1000 }; break;
    case MM_TWIPS: sx = { dpi, 1440 }; break;
    default:
        // MM_TEXT, and the two scalable modes, which have no extents to set here.
        sx = sy = { 1, 1 };
        // Leaves before the flip below, so y keeps growing downwards in these modes.
        return;
    }
    sy = { -sx.num, sx.den };
}

// A COLORREF has red in its low byte, while pixels have blue there: 0x0000FF becomes 0xFF0000.
uint32_t to_rgb(COLORREF c) {
    return (uint32_t(GetRValue(c)) << 16) | (uint32_t(GetGValue(c)) << 8) | GetBValue(c);
}

uint32_t mono_of(uint32_t rgb) {
    uint32_t r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    // The weights add up to 100, so the threshold of 128 is scaled by 100 to stay in integers.
    // Pure green gives 15045 and turns white; pure red gives 7650 and turns black.
    return (r * 30 + g * 59 + b * 11) >= 128 * 100 ? 0xFFFFFF : 0;
}

// The 8 x 8 cells of a hatch: true where the line is.
bool hatch_cell(int hatch, int x, int y) {
    switch (hatch) {
    case 0: return y == 4;               // HS_HORIZONTAL
    case 1: return x == 4;               // HS_VERTICAL
    case 2: return x == y;               // HS_FDIAGONAL
    case 3: return x == 7 - y;           // HS_BDIAGONAL
    case 4: return x == 4 || y == 4;     // HS_CROSS
    case 5: return x == y || x == 7 - y; // HS_DIAGCROSS
    default: return false;
    }
}

template <class T> T* object_of(WORD h, HandleKind kind) { return HandleTable::the().get<T>(h, kind); }

} // namespace

// The common area is the union of the overlaps of each pair of rectangles, so the work grows with
// the product of the two counts.
Region intersect_regions(const Region& a, const Region& b) {
    Region out;
    for (const Rect& ra : a.rects())
        for (const Rect& rb : b.rects())
            out.add(ra.intersected(rb));
    return out;
}

DeviceContext::DeviceContext(DeviceKind kind) : m_kind(kind) {}

DeviceContext::~DeviceContext() = default;

// The surface is borrowed, and it can differ from one call to the next as a bitmap is selected or
// a print job moves on; cr() therefore compares it each time.
cairo_surface_t* DeviceContext::target() const {
    switch (m_kind) {
    case DeviceKind::Screen:
    case DeviceKind::Display: return display::Screen::the().surface();
    case DeviceKind::Memory:
        if (Bitmap* b = bitmap()) return b->surface();
        return nullptr;
    case DeviceKind::Printer: return m_print ? m_print->surface() : nullptr;
    }
    return nullptr;
}

bool DeviceContext::has_pixels() const {
    cairo_surface_t* t = target();
    // Only image surfaces have memory to read and write. A PDF page does not, so pixels() gives an
    // empty view for it.
    return t && cairo_surface_get_type(t) == CAIRO_SURFACE_TYPE_IMAGE;
}

bool DeviceContext::mono() const {
    if (m_kind != DeviceKind::Memory) return false;
    Bitmap* b = bitmap();
    return b && b->mono();
}

PixelView DeviceContext::pixels() { return has_pixels() ? pixel_view(target()) : PixelView {}; }

void DeviceContext::pixels_changed(const Rect& r) {
    if (r.empty()) return;
    // cairo has to be told about writes made directly to the surface's memory, or it may go on
    // using stale contents.
    mark_dirty(target(), r);
    damage(r);
}

void DeviceContext::damage(const Rect& r) {
    if (!on_screen() || r.empty()) return;
    // Only the clip's bounding box is applied, so with a complex clip the damaged area can be
    // larger than what was drawn.
    display::Screen::the().damage(r.intersected(clip().bounds()));
}

void DeviceContext::set_screen_geometry(Point origin, const Region& clip) {
    m_origin = origin;
    m_base_clip = clip;
    // The cached clip is in surface coordinates and thus depends on the origin. The user clip is
    // relative to the DC, so it moves along with the window.
    invalidate_clip();
}

Rect DeviceContext::device_bounds() const {
    switch (m_kind) {
    case DeviceKind::Screen:
    case DeviceKind::Display: {
        Rect s = display::Screen::the().bounds();
        // The screen seen from the window's origin: for a window at (100, 50) on a 640 x 480
        // screen this runs from (-100, -50) to (540, 430).
        return s.translated(-m_origin.x, -m_origin.y);
    }
    case DeviceKind::Memory:
        if (Bitmap* b = bitmap()) return { 0, 0, b->width(), b->height() };
        return {};
    case DeviceKind::Printer:
        if (m_print) return { 0, 0, m_print->width_dots(), m_print->height_dots() };
        return {};
    }
    return {};
}

int DeviceContext::save() {
    m_saved.push_back(m_state);
    // The saved copy holds the same handles as the current state, so each object gains a second
    // reference, which restore() gives back.
    retain(m_state);
    return int(m_saved.size());
}

bool DeviceContext::restore(int level) {
    int count = int(m_saved.size());
    // Negative levels count from the newest: with 3 saved, -1 becomes 3 and -3 becomes 1. Level 0
    // fails the next test.
    if (level < 0) level = count + 1 + level;
    if (level < 1 || level > count) return false;
    // Copied, because the resize below destroys the saved entry.
    DcState s = m_saved[size_t(level - 1)];
    // Restoring a level also discards the newer ones, so the references of all of them are
    // released.
    for (int i = count - 1; i >= level - 1; --i)
        release(m_saved[size_t(i)]);
    m_saved.resize(size_t(level - 1));
    // Objects deleted since (they could be, once no longer selected) leave the current ones.
    for (HGDIOBJ h : { HGDIOBJ(s.pen), HGDIOBJ(s.brush), HGDIOBJ(s.font) })
        if (gdi_object(h)) select(h);
    if (m_kind == DeviceKind::Memory && gdi_object(s.bitmap)) select(s.bitmap);
    if (gdi_object(s.palette)) select_palette(s.palette);
    // select() has already settled the references of the handles now in m_state. They are kept
    // across the copy from s, since s may name an object that could not be selected again: if a
    // saved pen was deleted, the colours and modes come back but the present pen stays.
    HPEN pen = m_state.pen;
    HBRUSH brush = m_state.brush;
    HFONT font = m_state.font;
    HBITMAP bmp = m_state.bitmap;
    HPALETTE pal = m_state.palette;
    m_state = s;
    m_state.pen = pen, m_state.brush = brush, m_state.font = font, m_state.bitmap = bmp,
    m_state.palette = pal;
    invalidate_clip();
    m_font.reset();
    return true;
}

// Must walk the same handles as release(), or the counts drift. Handles with no object behind them
// are skipped.
void DeviceContext::retain(const DcState& s) {
    for (WORD h : { s.pen, s.brush, s.font, s.bitmap, s.palette })
        if (GdiObject* o = gdi_object(h)) o->retain();
}

void DeviceContext::release(const DcState& s) {
    for (WORD h : { s.pen, s.brush, s.font, s.bitmap, s.palette })
        if (GdiObject* o = gdi_object(h)) o->release();
}

HGDIOBJ DeviceContext::select(HGDIOBJ object) {
    HandleKind kind;
    GdiObject* o = gdi_object(object, &kind);
    if (!o) return 0;
    auto swap = [&](WORD& slot) {
        WORD previous = slot;
        // The new object is retained before the old one is released, so selecting the object
        // already in the slot never lets go of its last reference.
        o->retain();
        if (GdiObject* old = gdi_object(previous)) old->release();
        slot = object;
        return previous;
    };
    switch (kind) {
    case HandleKind::Pen: return swap(m_state.pen);
    case HandleKind::Brush: return swap(m_state.brush);
    case HandleKind::Font: m_font.reset(); return swap(m_state.font);
    case HandleKind::Bitmap: {
        if (m_kind != DeviceKind::Memory) return 0;
        auto* b = static_cast<Bitmap*>(o);
        // A bitmap other than a stock one can be in just one DC at a time; selected_into records
        // which, and selecting it again into the same DC is allowed.
        if (!b->stock() && b->selected_into && b->selected_into != m_handle) return 0;
        if (auto* old = object_of<Bitmap>(m_state.bitmap, HandleKind::Bitmap);
            old && old->selected_into == m_handle)
            old->selected_into = 0;
        if (!b->stock()) b->selected_into = m_handle;
        WORD previous = swap(m_state.bitmap);
        // The old context still draws on the previous bitmap, and the device bounds follow the new
        // bitmap's size, so both context and clip are rebuilt at next use.
        m_cr.reset();
        m_cr_target = nullptr;
        invalidate_clip();
        return previous;
    }
    // A region is copied into the clip rather than held, so no reference is taken and the result
    // is a clip kind, not a handle.
    case HandleKind::Region: set_clip(&static_cast<RegionObject*>(o)->region); return HGDIOBJ(clip_kind());
    default: return 0;
    }
}

HPALETTE DeviceContext::select_palette(HPALETTE palette) {
    HandleKind kind;
    GdiObject* o = gdi_object(palette, &kind);
    if (!o || kind != HandleKind::Palette) return 0;
    HPALETTE previous = m_state.palette;
    o->retain();
    if (GdiObject* old = gdi_object(previous)) old->release();
    m_state.palette = palette;
    return previous;
}

Bitmap* DeviceContext::bitmap() const { return object_of<Bitmap>(m_state.bitmap, HandleKind::Bitmap); }

// A handle that no longer resolves falls back to the stock pen, so callers always get a reference;
// the stock object itself must exist.
const Pen& DeviceContext::pen() const {
    if (auto* p = object_of<Pen>(m_state.pen, HandleKind::Pen)) return *p;
    return *object_of<Pen>(stock_object(BLACK_PEN), HandleKind::Pen);
}

const Brush& DeviceContext::brush() const {
    if (auto* b = object_of<Brush>(m_state.brush, HandleKind::Brush)) return *b;
    return *object_of<Brush>(stock_object(WHITE_BRUSH), HandleKind::Brush);
}

const Palette& DeviceContext::palette() const {
    if (auto* p = object_of<Palette>(m_state.palette, HandleKind::Palette)) return *p;
    return *object_of<Palette>(stock_object(DEFAULT_PALETTE), HandleKind::Palette);
}

std::shared_ptr<const Font> DeviceContext::font_ptr() {
    double scale = vertical_scale();
    // The size depends on the mapping mode as well as on the logical font, so both handle and
    // scale must match. Returning a shared pointer lets a caller keep the font after another is
    // selected.
    if (m_font && m_font_handle == m_state.font && m_font_scale == scale) return m_font;
    auto* f = object_of<FontObject>(m_state.font, HandleKind::Font);
    LOGFONT lf = f ? f->logfont : FontLibrary::system_logfont();
    m_font = FontLibrary::the().realize(lf, scale);
    m_font_handle = m_state.font;
    m_font_scale = scale;
    return m_font;
}

const Font& DeviceContext::font() { return *font_ptr(); }

Point DeviceContext::to_device(Point p) const {
    Scale sx, sy;
    axis_scales(m_state.map_mode, m_print ? m_print->setup().dpi : 96, sx, sy);
    // The window origin is taken off before scaling and the viewport origin added after it. In
    // MM_LOENGLISH at 96 dots per inch with the viewport at (0, 200), logical (100, 100) becomes
    // (96, 104).
    return { mul_div(p.x - m_state.window_org.x, sx.num, sx.den) + m_state.viewport_org.x,
             mul_div(p.y - m_state.window_org.y, sy.num, sy.den) + m_state.viewport_org.y };
}

// Undoes to_device in reverse order with the fraction inverted. Rounding can lose detail: at 96
// dots per inch a pixel is 15 twips, so 7 twips map to 0 and come back as 0.
Point DeviceContext::to_logical(Point p) const {
    Scale sx, sy;
    axis_scales(m_state.map_mode, m_print ? m_print->setup().dpi : 96, sx, sy);
    return { mul_div(p.x - m_state.viewport_org.x, sx.den, sx.num) + m_state.window_org.x,
             mul_div(p.y - m_state.viewport_org.y, sy.den, sy.num) + m_state.window_org.y };
}

Rect DeviceContext::to_surface(int l, int t, int r, int b) const {
    Point a = to_surface({ l, t });
    Point c = to_surface({ r, b });
    return { std::min(a.x, c.x), std::min(a.y, c.y), std::max(a.x, c.x), std::max(a.y, c.y) };
}

int DeviceContext::width_to_device(int logical) const {
    Scale sx, sy;
    axis_scales(m_state.map_mode, m_print ? m_print->setup().dpi : 96, sx, sy);
    // The sign is dropped because this is a length, and a small width can round to 0.
    return std::abs(mul_div(logical, sx.num, sx.den));
}

double DeviceContext::vertical_scale() const {
    Scale sx, sy;
    axis_scales(m_state.map_mode, m_print ? m_print->setup().dpi : 96, sx, sy);
    // Left unrounded, so that a font's size is not distorted by the coarse steps of whole pixels.
    return std::abs(double(sy.num) / sy.den);
}

const Region& DeviceContext::clip() {
    if (m_clip_valid) return m_clip;
    Rect device = device_bounds().translated(m_origin.x, m_origin.y);
    Region base;
    if (m_kind == DeviceKind::Screen) {
        // A window may draw only on its visible part, already in surface coordinates, and never
        // beyond the screen.
        base = m_base_clip;
        base.intersect(device);
    } else {
        base = Region(device);
    }
    if (m_state.clip) {
        // Works on a copy, as the state's clip must remain in device coordinates for later moves
        // and saves.
        Region user = *m_state.clip;
        user.translate(m_origin.x, m_origin.y);
        m_clip = intersect_regions(base, user);
    } else {
        m_clip = std::move(base);
    }
    m_clip_valid = true;
    return m_clip;
}

int DeviceContext::clip_kind() {
    const Region& c = clip();
    if (c.empty()) return NULLREGION;
    return c.rects().size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

void DeviceContext::intersect_clip(const Rect& r) {
    // No user clip means the whole device, so the first cut starts from the device's bounds.
    Region user = m_state.clip ? *m_state.clip : Region(device_bounds());
    user.intersect(r);
    m_state.clip = std::move(user);
    invalidate_clip();
}

void DeviceContext::exclude_clip(const Rect& r) {
    Region user = m_state.clip ? *m_state.clip : Region(device_bounds());
    user.subtract(r);
    m_state.clip = std::move(user);
    invalidate_clip();
}

void DeviceContext::set_clip(const Region* region) {
    if (region)
        m_state.clip = *region;
    else
        m_state.clip.reset();
    invalidate_clip();
}

cairo_t* DeviceContext::cr() {
    cairo_surface_t* t = target();
    if (!t) return nullptr;
    if (!m_cr || m_cr_target != t) {
        m_cr.reset(cairo_create(t));
        m_cr_target = t;
        // A new cairo context has no clip, whatever was applied to the one before it.
        m_cairo_clip_valid = false;
        cairo_set_antialias(m_cr.get(), CAIRO_ANTIALIAS_NONE);
        if (m_print) {
            // One unit is one printer dot.
            double k = 72.0 / m_print->setup().dpi;
            // A PDF surface is measured in points, 72 to the inch: at 300 dots per inch the scale
            // is 0.24, and 300 units make one inch.
            cairo_scale(m_cr.get(), k, k);
        }
    }
    if (!m_cairo_clip_valid) {
        cairo_t* c = m_cr.get();
        // cairo_clip can only narrow the clip in force, so the old one has to go before a larger
        // one can take effect.
        cairo_reset_clip(c);
        // Any path under construction is lost here, so call cr() before building one. If the
        // region has no rectangles the path stays empty, and clipping to it stops all drawing.
        cairo_new_path(c);
        for (const Rect& r : clip().rects())
            cairo_rectangle(c, r.left, r.top, r.width(), r.height());
        cairo_clip(c);
        m_cairo_clip_valid = true;
    }
    return m_cr.get();
}

uint32_t DeviceContext::color(COLORREF c) const {
    uint32_t rgb;
    // A high byte of 1 marks a palette index: 0x01000003 is entry 3 of the selected palette. An
    // index past the end gives black.
    if ((c >> 24) == 1) {
        const auto& entries = palette().entries;
        size_t i = c & 0xFFFF;
        rgb = i < entries.size() ? (uint32_t(entries[i].peRed) << 16) | (uint32_t(entries[i].peGreen) << 8) |
                                       entries[i].peBlue
                                 : 0;
    } else {
        rgb = to_rgb(c);
    }
    return mono() ? mono_of(rgb) : rgb;
}

std::optional<PatternSource> DeviceContext::pen_pattern() const {
    const Pen& p = pen();
    if (p.style == PS_NULL) return std::nullopt;
    return PatternSource::of(color(p.color));
}

std::optional<PatternSource> DeviceContext::pattern_of(const Brush& b) const {
    PatternSource p;
    // The pattern is anchored to the DC's origin, so it keeps its place inside a window wherever
    // the window stands.
    p.org_x = m_origin.x;
    p.org_y = m_origin.y;
    switch (b.style) {
    case BS_NULL: return std::nullopt;
    case BS_HATCHED: {
        p.solid = false;
        uint32_t fg = color(b.color), bg = color(m_state.bk_color);
        p.opaque = 0;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                bool line = hatch_cell(b.hatch, x, y);
                p.cells[y * 8 + x] = line ? fg : bg;
                // Bit y * 8 + x is set for cells that get painted. In TRANSPARENT mode a
                // horizontal hatch sets only row 4, bits 32 to 39, and the gaps keep what lies
                // beneath.
                if (line || m_state.bk_mode == OPAQUE) p.opaque |= uint64_t { 1 } << (y * 8 + x);
            }
        return p;
    }
    case BS_PATTERN: {
        p.solid = false;
        uint32_t fg = color(m_state.text_color), bg = color(m_state.bk_color);
        for (size_t i = 0; i < 64; ++i) {
            uint32_t c = b.cells[i] & 0xFFFFFF;
            // In a monochrome pattern 0 bits take the text colour and 1 bits the background
            // colour, both already reduced for a monochrome target by color(); coloured cells are
            // reduced here.
            p.cells[i] = b.mono_pattern ? (c ? bg : fg) : (mono() ? mono_of(c) : c);
        }
        return p;
    }
    default: return PatternSource::of(color(b.color));
    }
}

void DeviceContext::set_source(cairo_t* c, const PatternSource& pattern) {
    const PatternSource* p = &pattern;
    if (p->solid) {
        cairo_set_source_rgb(c, ((p->color >> 16) & 0xFF) / 255.0, ((p->color >> 8) & 0xFF) / 255.0,
                             (p->color & 0xFF) / 255.0);
        return;
    }
    SurfacePtr tile(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8));
    cairo_surface_flush(tile.get());
    auto* data = cairo_image_surface_get_data(tile.get());
    int stride = cairo_image_surface_get_stride(tile.get());
    for (int y = 0; y < 8; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < 8; ++x) {
            int i = y * 8 + x;
            // The format stores premultiplied alpha. Painted cells have full alpha, so their
            // colour goes in unchanged, and the others must be all zero to be transparent.
            row[x] = ((p->opaque >> i) & 1) ? (0xFF000000u | p->cells[i]) : 0;
        }
    }
    cairo_surface_mark_dirty(tile.get());
    PatternPtr tiled(cairo_pattern_create_for_surface(tile.get()));
    cairo_pattern_set_extend(tiled.get(), CAIRO_EXTEND_REPEAT);
    // Keeps the cells hard-edged when the context is scaled, as it is for a printer.
    cairo_pattern_set_filter(tiled.get(), CAIRO_FILTER_NEAREST);
    cairo_matrix_t m;
    // The matrix leads from drawing coordinates to the tile, hence the minus signs: with org_x 3,
    // pixel 3 reads column 0.
    cairo_matrix_init_translate(&m, -p->org_x, -p->org_y);
    cairo_pattern_set_matrix(tiled.get(), &m);
    // cairo takes its own references to the pattern and, through it, the tile, so both handles may
    // be released on return.
    cairo_set_source(c, tiled.get());
}

void DeviceContext::set_print_job(std::unique_ptr<PrintJob> job) {
    m_print = std::move(job);
    // The old context belongs to the previous job's surface and resolution, and the clip to its
    // page size.
    m_cr.reset();
    m_cr_target = nullptr;
    invalidate_clip();
}

DeviceContext* dc_of(HDC hdc) {
    return HandleTable::the().get<DeviceContext>(hdc, HandleKind::DeviceContext);
}

HDC add_dc(std::unique_ptr<DeviceContext> dc) {
    DeviceContext* p = dc.get();
    HDC h = HandleTable::the().add(HandleKind::DeviceContext, std::move(dc));
    if (!h) return 0;
    // Has to come before the selections, since select() compares and records this handle for
    // bitmaps.
    p->set_handle(h);
    p->select(stock_object(BLACK_PEN));
    p->select(stock_object(WHITE_BRUSH));
    p->select(stock_object(SYSTEM_FONT));
    p->select_palette(stock_object(DEFAULT_PALETTE));
    if (p->kind() == DeviceKind::Memory) p->select(default_bitmap());
    return h;
}

bool delete_dc(HDC hdc) {
    DeviceContext* dc = dc_of(hdc);
    if (!dc) return false;
    // restore(1) discards all saved levels at once and gives back their references; the next call
    // finds none and ends the loop.
    while (dc->restore(1)) {
    }
    DcState& s = dc->state();
    // Done while the state still holds the bitmap's handle, which bitmap() looks up; afterwards
    // another DC can select the bitmap.
    if (Bitmap* b = dc->bitmap(); b && b->selected_into == hdc) b->selected_into = 0;
    for (WORD h : { s.pen, s.brush, s.font, s.bitmap, s.palette })
        if (GdiObject* o = gdi_object(h)) o->release();
    s.pen = s.brush = s.font = s.bitmap = s.palette = 0;
    // A document still open is aborted before the handle goes, and the DC with its job.
    if (PrintJob* job = dc->print_job(); job && job->in_document()) job->abort_doc();
    return HandleTable::the().remove(hdc, HandleKind::DeviceContext);
}

} // namespace platform::gdi
