#include "gdi/font.h"
#include <algorithm>
#include <cmath>
#include <cstring>
#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace platform::gdi {

namespace {

// Grey antialiasing over full hinting: stems snap to whole pixels, so 8-10 point text is crisp
// while curves stay smooth.
cairo_font_options_t* options(bool mono) {
    static FontOptionsPtr gray = [] {
        FontOptionsPtr o(cairo_font_options_create());
        cairo_font_options_set_antialias(o.get(), CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(o.get(), CAIRO_HINT_STYLE_FULL);
        cairo_font_options_set_hint_metrics(o.get(), CAIRO_HINT_METRICS_ON);
        cairo_font_options_set_subpixel_order(o.get(), CAIRO_SUBPIXEL_ORDER_DEFAULT);
        return o;
    }();
    static FontOptionsPtr none = [] {
        FontOptionsPtr o(cairo_font_options_copy(gray.get()));
        cairo_font_options_set_antialias(o.get(), CAIRO_ANTIALIAS_NONE);
        return o;
    }();
    return mono ? none.get() : gray.get();
}

// Where characters are drawn to read their coverage back: one A8 surface, grown as needed.
struct Scratch {
    SurfacePtr surface;
    CairoPtr cr;
    int width { 0 };
    int height { 0 };

    cairo_t* at_least(int w, int h) {
        if (w > width || h > height) {
            width = std::max(w, width);
            height = std::max(h, height);
            cr.reset();
            surface.reset(cairo_image_surface_create(CAIRO_FORMAT_A8, width, height));
            cr.reset(cairo_create(surface.get()));
        }
        return cr.get();
    }
};

} // namespace

Font::Font(FontFacePtr face, double em_size, Metrics metrics, std::string face_name,
           const std::array<int, 256>& widths, const std::array<unsigned long, 256>& glyphs)
    : m_face(std::move(face)), m_em(em_size), m_metrics(metrics), m_face_name(std::move(face_name)),
      m_widths(widths), m_glyphs(glyphs) {}

int Font::text_width(std::string_view text) const {
    int w = 0;
    for (char c : text)
        w += m_widths[uint8_t(c)];
    return w;
}

TEXTMETRIC Font::text_metrics() const {
    TEXTMETRIC tm {};
    tm.tmHeight = m_metrics.height;
    tm.tmAscent = m_metrics.ascent;
    tm.tmDescent = m_metrics.descent;
    tm.tmInternalLeading = m_metrics.internal_leading;
    tm.tmExternalLeading = m_metrics.external_leading;
    tm.tmAveCharWidth = m_metrics.average_char_width;
    tm.tmMaxCharWidth = m_metrics.max_char_width;
    tm.tmWeight = m_metrics.weight;
    tm.tmItalic = m_metrics.italic;
    tm.tmUnderlined = m_metrics.underline;
    tm.tmStruckOut = m_metrics.strikeout;
    tm.tmFirstChar = 0x20;
    tm.tmLastChar = 0xFF;
    tm.tmDefaultChar = 0x1F;
    tm.tmBreakChar = 0x20;
    // As the system has it, the low bit set means a variable-pitch font.
    tm.tmPitchAndFamily = BYTE((m_metrics.fixed_pitch ? 0 : 1) | m_metrics.family);
    tm.tmCharSet = ANSI_CHARSET;
    tm.tmOverhang = 0;
    tm.tmDigitizedAspectX = 96;
    tm.tmDigitizedAspectY = 96;
    return tm;
}

namespace {

// The covered part of w x h coverage bytes whose first row and column are at (left, top).
void keep_covered(Font::Coverage& cov, const uint8_t* data, ptrdiff_t stride, int w, int h, int left,
                  int top) {
    int x0 = w, y0 = h, x1 = 0, y1 = 0;
    for (int y = 0; y < h; ++y) {
        const uint8_t* row = data + y * stride;
        for (int x = 0; x < w; ++x)
            if (row[x]) x0 = std::min(x0, x), x1 = std::max(x1, x + 1), y0 = std::min(y0, y), y1 = y + 1;
    }
    if (x1 <= x0) return;
    cov.left = left + x0;
    cov.top = top + y0;
    cov.width = x1 - x0;
    cov.height = y1 - y0;
    cov.alpha.resize(size_t(cov.width) * size_t(cov.height));
    for (int y = 0; y < cov.height; ++y)
        std::memcpy(cov.alpha.data() + size_t(y) * size_t(cov.width), data + (y0 + y) * stride + x0,
                    size_t(cov.width));
}

} // namespace

const Font::Coverage& Font::coverage(uint8_t c) const {
    std::unique_ptr<Coverage>& kept = m_coverage[c];
    if (kept) return *kept;
    kept = std::make_unique<Coverage>();
    if (!render_outline(c, *kept)) render_through_cairo(c, *kept);
    return *kept;
}

// An outline glyph rendered by FreeType as cairo renders it for grey antialiasing: the face at the
// scaled font's size and transform, hinted for the normal target, rendered in the normal mode.
// This leaves cairo's glyph compositing (and the glyph cache it keeps for it) out of text.
bool Font::render_outline(uint8_t c, Coverage& cov) const {
    if (!m_scaled || cairo_scaled_font_get_type(m_scaled.get()) != CAIRO_FONT_TYPE_FT) return false;
    FT_Face face = cairo_ft_scaled_font_lock_face(m_scaled.get());
    if (!face) return false;
    bool done = false;
    if (FT_Load_Glyph(face, FT_UInt(glyph(c)), FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL) == 0 &&
        face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
        if (face->glyph->outline.n_contours == 0) {
            done = true; // nothing to draw
        } else if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0) {
            const FT_Bitmap& b = face->glyph->bitmap;
            if (b.pixel_mode == FT_PIXEL_MODE_GRAY && b.num_grays == 256) {
                const uint8_t* first = b.pitch >= 0 ? b.buffer : b.buffer - ptrdiff_t(b.rows - 1) * b.pitch;
                keep_covered(cov, first, b.pitch >= 0 ? b.pitch : -b.pitch, int(b.width), int(b.rows),
                             face->glyph->bitmap_left, -face->glyph->bitmap_top);
                done = true;
            }
        }
    }
    cairo_ft_scaled_font_unlock_face(m_scaled.get());
    return done;
}

// Any other glyph (a bitmap strike, a colour glyph): drawn by cairo once and read back.
void Font::render_through_cairo(uint8_t c, Coverage& cov) const {
    static Scratch scratch;
    cairo_t* cr = scratch.at_least(1, 1);
    apply(cr, false);
    cairo_glyph_t g { glyph(c), 0, 0 };
    cairo_text_extents_t ext;
    cairo_glyph_extents(cr, &g, 1, &ext);
    if (ext.width <= 0 || ext.height <= 0) return;
    // The ink's box with a margin, as antialiasing may reach past what the extents say.
    int margin = 2 + int(std::ceil(m_em));
    int left = int(std::floor(ext.x_bearing)) - margin;
    int top = int(std::floor(ext.y_bearing)) - margin;
    int w = int(std::ceil(ext.x_bearing + ext.width)) + margin - left;
    int h = int(std::ceil(ext.y_bearing + ext.height)) + margin - top;
    cr = scratch.at_least(w, h);
    cairo_surface_t* s = scratch.surface.get();
    cairo_surface_flush(s);
    uint8_t* data = cairo_image_surface_get_data(s);
    ptrdiff_t stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y)
        std::memset(data + y * stride, 0, size_t(w));
    cairo_surface_mark_dirty_rectangle(s, 0, 0, w, h);
    // One glyph at a whole-pixel position, opaque over nothing: each pixel's alpha is the
    // coverage cairo blends text with.
    apply(cr, false);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    g.x = -left;
    g.y = -top;
    cairo_show_glyphs(cr, &g, 1);
    cairo_surface_flush(s);
    keep_covered(cov, data, stride, w, h, left, top);
}

void Font::apply(cairo_t* cr, bool mono) const {
    cairo_set_font_face(cr, m_face.get());
    cairo_matrix_t m;
    cairo_matrix_init_scale(&m, m_em * m_width_factor, m_em);
    cairo_set_font_matrix(cr, &m);
    cairo_set_font_options(cr, options(mono));
}

} // namespace platform::gdi
