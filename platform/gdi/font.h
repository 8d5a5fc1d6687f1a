// A font realised at a pixel size: one FreeType face drawn through cairo, its metrics in whole
// pixels and the advance of every character. This is the interface the controls, menus and
// dialogs use to measure text; device contexts draw with it.
//
// Text is Windows-1252. Every character advances by a whole number of pixels, so the width of a
// string is the sum of its characters' widths, exactly what TextOut draws and GetTextExtent
// reports. Metrics come from the font files alone (hinted advances, the faces' own ascent and
// descent), so they are the same on every machine with the same fonts installed.
#pragma once
#include "gdi/cairo_ptr.h"
#include "win16/gdi.h"
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::gdi {

class Font {
  public:
    struct Metrics {
        int height { 0 }; // the cell: ascent + descent
        int ascent { 0 };
        int descent { 0 };
        int internal_leading { 0 }; // height less the em size
        int external_leading { 0 };
        int average_char_width { 0 };
        int max_char_width { 0 };
        int weight { FW_NORMAL };
        bool italic { false };
        bool underline { false };
        bool strikeout { false };
        bool fixed_pitch { false };
        BYTE family { FF_SWISS };   // FF_ROMAN, FF_SWISS, FF_MODERN
        int underline_offset { 1 }; // below the baseline, to the top of the line
        int underline_thickness { 1 };
        int strikeout_offset { 3 }; // above the baseline, to the top of the line
        int strikeout_thickness { 1 };
    };

    Font(FontFacePtr face, double em_size, Metrics metrics, std::string face_name,
         const std::array<int, 256>& widths, const std::array<unsigned long, 256>& glyphs);

    const Metrics& metrics() const { return m_metrics; }
    int height() const { return m_metrics.height; }
    int ascent() const { return m_metrics.ascent; }
    int descent() const { return m_metrics.descent; }
    int average_char_width() const { return m_metrics.average_char_width; }
    int max_char_width() const { return m_metrics.max_char_width; }
    bool fixed_pitch() const { return m_metrics.fixed_pitch; }

    int char_width(uint8_t c) const { return m_widths[c]; }
    int text_width(std::string_view text) const;
    // The name GetTextFace reports: the face the program asked for when it is one the platform
    // maps ("Helv", "System", …), otherwise the family that was found.
    const std::string& face_name() const { return m_face_name; }
    TEXTMETRIC text_metrics() const;

    // Drawing. glyph(c) is the glyph of character c in the face.
    unsigned long glyph(uint8_t c) const { return m_glyphs[c]; }
    double em_size() const { return m_em; }
    // Horizontal scale of the glyphs: below 1 where a face is drawn narrower than it is.
    double width_factor() const { return m_width_factor; }
    void set_width_factor(double f) { m_width_factor = f; }
    // The face at this size, width factor and grey antialiasing with full hinting, as drawing
    // scales it: where the characters' coverage is rendered from.
    void set_scaled_font(ScaledFontPtr scaled) { m_scaled = std::move(scaled); }
    // Sets the face, size and rendering options of cr (the identity matrix maps one unit to one
    // device pixel). mono: no antialiasing, for monochrome bitmaps.
    void apply(cairo_t* cr, bool mono) const;

    // How much of each pixel a character covers as cairo draws it with grey antialiasing (0 to
    // 255, one byte a pixel, rows of width bytes), placed relative to its pen position on the
    // baseline. Made the first time a character is asked for and kept with the font, so that
    // text on pixels is blended straight from it.
    struct Coverage {
        int left { 0 }; // of the first column, from the pen position
        int top { 0 };  // of the first row, from the baseline (negative above it)
        int width { 0 };
        int height { 0 };
        std::vector<uint8_t> alpha;
    };
    const Coverage& coverage(uint8_t c) const;

  private:
    bool render_outline(uint8_t c, Coverage& cov) const;
    void render_through_cairo(uint8_t c, Coverage& cov) const;

    FontFacePtr m_face;
    double m_em { 12 };
    double m_width_factor { 1.0 };
    Metrics m_metrics;
    std::string m_face_name;
    std::array<int, 256> m_widths {};
    std::array<unsigned long, 256> m_glyphs {};
    mutable std::array<std::unique_ptr<Coverage>, 256> m_coverage {};
    ScaledFontPtr m_scaled;
};

} // namespace platform::gdi
