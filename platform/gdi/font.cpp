#include "gdi/font.h"
#include <algorithm>
#include <cmath>
#include <cstring>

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

const Font::Coverage& Font::coverage(uint8_t c) const {
    std::unique_ptr<Coverage>& kept = m_coverage[c];
    if (kept) return *kept;
    kept = std::make_unique<Coverage>();
    Coverage& cov = *kept;
    static Scratch scratch;
    cairo_t* cr = scratch.at_least(1, 1);
    apply(cr, false);
    cairo_glyph_t g { glyph(c), 0, 0 };
    cairo_text_extents_t ext;
    cairo_glyph_extents(cr, &g, 1, &ext);
    if (ext.width <= 0 || ext.height <= 0) return cov;
    // The ink's box with a margin, as antialiasing may reach past what the extents say; should
    // the ink still touch the edge, once more with room to spare.
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0, left = 0, top = 0;
    const uint8_t* data = nullptr;
    size_t stride = 0;
    for (int margin : { 2, 2 + int(std::ceil(m_em)) }) {
        left = int(std::floor(ext.x_bearing)) - margin;
        top = int(std::floor(ext.y_bearing)) - margin;
        int w = int(std::ceil(ext.x_bearing + ext.width)) + margin - left;
        int h = int(std::ceil(ext.y_bearing + ext.height)) + margin - top;
        cr = scratch.at_least(w, h);
        cairo_surface_t* s = scratch.surface.get();
        cairo_surface_flush(s);
        uint8_t* bytes = cairo_image_surface_get_data(s);
        stride = size_t(cairo_image_surface_get_stride(s));
        for (int y = 0; y < h; ++y)
            std::memset(bytes + size_t(y) * stride, 0, size_t(w));
        cairo_surface_mark_dirty_rectangle(s, 0, 0, w, h);
        // One glyph at a whole-pixel position, opaque over nothing: each pixel's alpha is the
        // coverage cairo blends text with.
        apply(cr, false);
        cairo_set_source_rgba(cr, 0, 0, 0, 1);
        g.x = -left;
        g.y = -top;
        cairo_show_glyphs(cr, &g, 1);
        cairo_surface_flush(s);
        data = bytes;
        x0 = w, y0 = h, x1 = 0, y1 = 0;
        for (int y = 0; y < h; ++y) {
            const uint8_t* row = data + size_t(y) * stride;
            for (int x = 0; x < w; ++x)
                if (row[x]) x0 = std::min(x0, x), x1 = std::max(x1, x + 1), y0 = std::min(y0, y), y1 = y + 1;
        }
        if (x1 <= x0 || (x0 > 0 && y0 > 0 && x1 < w && y1 < h)) break;
    }
    if (x1 <= x0) return cov;
    cov.left = left + x0;
    cov.top = top + y0;
    cov.width = x1 - x0;
    cov.height = y1 - y0;
    cov.alpha.resize(size_t(cov.width) * size_t(cov.height));
    for (int y = 0; y < cov.height; ++y)
        std::memcpy(cov.alpha.data() + size_t(y) * size_t(cov.width), data + size_t(y0 + y) * stride + x0,
                    size_t(cov.width));
    return cov;
}

void Font::apply(cairo_t* cr, bool mono) const {
    cairo_set_font_face(cr, m_face.get());
    cairo_matrix_t m;
    cairo_matrix_init_scale(&m, m_em * m_width_factor, m_em);
    cairo_set_font_matrix(cr, &m);
    cairo_set_font_options(cr, options(mono));
}

} // namespace platform::gdi
