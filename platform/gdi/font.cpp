#include "gdi/font.h"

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

void Font::apply(cairo_t* cr, bool mono) const {
    cairo_set_font_face(cr, m_face.get());
    cairo_matrix_t m;
    cairo_matrix_init_scale(&m, m_em * m_width_factor, m_em);
    cairo_set_font_matrix(cr, &m);
    cairo_set_font_options(cr, options(mono));
}

} // namespace platform::gdi
