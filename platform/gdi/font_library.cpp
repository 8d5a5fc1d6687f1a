/*
 * Turns a LOGFONT into a Font ready for measuring and drawing, with its metrics and character
 * widths in whole pixels. realize matches the requested name to an alias, has find_face ask
 * fontconfig for a font file, gets the cairo face from face_for and derives the metrics from what
 * read_tables returns. Three maps keep the results: files by family and style, faces by path and
 * index, and finished fonts by request and scaled height. A repeated request returns the same
 * shared Font.
 */
#include "gdi/font_library.h"
#include "common/cp1252.h"
#include "kernel/ansi_case.h"
#include <algorithm>
#include <cairo-ft.h>
#include <cmath>
#include <cstring>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

// fontconfig 2.14 loses one pattern while it parses its configuration (a program that only calls
// FcConfigSubstitute leaks the same 288 bytes). Not ours to fix: leak checks of every program
// that draws text skip it.
#if defined(__SANITIZE_ADDRESS__)
#define TILVARA_LSAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TILVARA_LSAN 1
#endif
#endif
#ifdef TILVARA_LSAN
// The sanitizer runtime looks this function up by name, hence the C linkage. Leaks with the named
// library in their stack aren't reported.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif

namespace platform::gdi {

namespace {

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using FcPatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

struct Alias {
    const char* name;     // as the program writes it, compared without regard to case
    const char* family;   // the installed family
    const char* reported; // what GetTextFace says
    BYTE family_bits;
    bool bold;          // the face is bold whatever the weight asked
    int default_height; // for a height of 0 (LOGFONT units)
};

// default_alias picks rows by position, so System, Helv, Tms Rmn and Courier must stay at 0, 1, 5
// and 10. A negative default height is an em size, a positive one the whole cell.
constexpr Alias kAliases[] = {
    { "System", "Liberation Sans", "System", FF_SWISS, true, 16 },
    { "Helv", "Liberation Sans", "Helv", FF_SWISS, false, -12 },
    { "MS Sans Serif", "Liberation Sans", "MS Sans Serif", FF_SWISS, false, -12 },
    { "Helvetica", "Liberation Sans", "Helvetica", FF_SWISS, false, -12 },
    { "Arial", "Liberation Sans", "Arial", FF_SWISS, false, -12 },
    { "Tms Rmn", "Liberation Serif", "Tms Rmn", FF_ROMAN, false, -12 },
    { "MS Serif", "Liberation Serif", "MS Serif", FF_ROMAN, false, -12 },
    { "Times", "Liberation Serif", "Times", FF_ROMAN, false, -12 },
    { "Times New Roman", "Liberation Serif", "Times New Roman", FF_ROMAN, false, -12 },
    { "Roman", "Liberation Serif", "Roman", FF_ROMAN, false, -12 },
    { "Courier", "Liberation Mono", "Courier", FF_MODERN, false, -13 },
    { "Courier New", "Liberation Mono", "Courier New", FF_MODERN, false, -13 },
    { "Modern", "Liberation Mono", "Modern", FF_MODERN, false, -13 },
    { "Fixedsys", "DejaVu Sans Mono", "Fixedsys", FF_MODERN, true, 16 },
    { "Terminal", "DejaVu Sans Mono", "Terminal", FF_MODERN, false, 12 },
};

// For a LOGFONT without a face name. The family is in the high four bits and the pitch in the low
// two. Fixed pitch is tested before FF_SWISS, so a fixed-pitch swiss request gets Courier; with
// neither a known family nor fixed pitch the choice is System.
const Alias& default_alias(BYTE pitch_and_family) {
    BYTE family = pitch_and_family & 0xF0;
    if (family == FF_ROMAN) return kAliases[5];
    if (family == FF_MODERN || (pitch_and_family & 0x03) == FIXED_PITCH) return kAliases[10];
    if (family == FF_SWISS) return kAliases[1];
    return kAliases[0];
}

std::string face_name_of(const LOGFONT& lf) {
    // A name may fill the array with no terminating zero, so the search stops at its size.
    size_t n = strnlen(lf.lfFaceName, LF_FACESIZE);
    return std::string(lf.lfFaceName, n);
}

// Scaled font at em pixels with the identity matrix, for measuring.
ScaledFontPtr scaled(cairo_font_face_t* face, double em, double width_factor = 1.0) {
    cairo_matrix_t font_matrix, ctm;
    // The factor narrows x only, as Font::apply does, so that measured advances belong to the
    // glyphs as drawn.
    cairo_matrix_init_scale(&font_matrix, em * width_factor, em);
    cairo_matrix_init_identity(&ctm);
    // The same antialiasing and hinting as the grey options text is drawn with; other hinting
    // could give other advances.
    FontOptionsPtr opts(cairo_font_options_create());
    cairo_font_options_set_antialias(opts.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(opts.get(), CAIRO_HINT_STYLE_FULL);
    cairo_font_options_set_hint_metrics(opts.get(), CAIRO_HINT_METRICS_ON);
    return ScaledFontPtr(cairo_scaled_font_create(face, &font_matrix, &ctm, opts.get()));
}

// Measures in font units, upem of them to the em. The defaults remain where the face can't be
// locked or has no such table.
struct FaceTables {
    double upem { 2048 };
    double win_ascent { 1854 };
    double win_descent { 434 };
    double line_gap { 0 };
    double hhea_span { 2288 };
    double underline_position { -217 };
    double underline_thickness { 150 };
    double strikeout_position { 530 };
    double strikeout_size { 102 };
    int weight { FW_NORMAL };
    bool fixed { false };
};

FaceTables read_tables(cairo_scaled_font_t* sf) {
    FaceTables t;
    FT_Face face = cairo_ft_scaled_font_lock_face(sf);
    if (!face) return t;
    // A face without scalable outlines may report 0 here, and realize divides by this value.
    t.upem = face->units_per_EM ? face->units_per_EM : 2048;
    t.underline_position = face->underline_position;
    t.underline_thickness = face->underline_thickness;
    t.fixed = FT_IS_FIXED_WIDTH(face);
    t.weight = (face->style_flags & FT_STYLE_FLAG_BOLD) ? FW_BOLD : FW_NORMAL;
    auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    auto* hhea = static_cast<TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
    if (hhea) {
        // hhea counts the descender as negative below the baseline, while win_descent is a
        // positive distance, hence the sign.
        t.win_ascent = hhea->Ascender;
        t.win_descent = -hhea->Descender;
        t.line_gap = hhea->Line_Gap;
        t.hhea_span = hhea->Ascender - hhea->Descender;
    }
    // FreeType marks a missing OS/2 table with version 0xFFFF. The window ascent and descent
    // replace the hhea ones unless both are zero; hhea_span keeps the hhea sum, which realize
    // needs for the external leading.
    if (os2 && os2->version != 0xFFFF) {
        if (os2->usWinAscent + os2->usWinDescent > 0) {
            t.win_ascent = os2->usWinAscent;
            t.win_descent = os2->usWinDescent;
        }
        t.strikeout_position = os2->yStrikeoutPosition;
        t.strikeout_size = os2->yStrikeoutSize;
        if (os2->usWeightClass) t.weight = os2->usWeightClass;
    }
    cairo_ft_scaled_font_unlock_face(sf);
    return t;
}

} // namespace

FontLibrary& FontLibrary::the() {
    static FontLibrary library;
    return library;
}

LOGFONT FontLibrary::system_logfont() {
    LOGFONT lf {};
    // Positive, so these 16 pixels are the whole cell and not the em size.
    lf.lfHeight = 16;
    lf.lfWeight = FW_BOLD;
    lf.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    std::strcpy(lf.lfFaceName, "System");
    return lf;
}

FontLibrary::FaceFile FontLibrary::find_face(const std::string& family, bool bold, bool italic) {
    // Bold italic Liberation Sans gives "liberation sans|bi", so each style of a family has its
    // own entry.
    std::string key = ansi::lowered(family) + (bold ? "|b" : "|") + (italic ? "i" : "");
    auto it = m_files.find(key);
    if (it != m_files.end()) return it->second;
    FaceFile file;
    FcPatternPtr pat(FcPatternCreate());
    FcPatternAddString(pat.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pat.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pat.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pat.get(), FC_SCALABLE, FcTrue);
    // Both substitutions must come before FcFontMatch: the first applies the configuration's
    // rules, the second fills in properties still unset.
    FcConfigSubstitute(nullptr, pat.get(), FcMatchPattern);
    FcDefaultSubstitute(pat.get());
    FcResult result = FcResultNoMatch;
    FcPatternPtr match(FcFontMatch(nullptr, pat.get(), &result));
    if (match) {
        FcChar8* path = nullptr;
        FcChar8* fam = nullptr;
        int index = 0;
        if (FcPatternGetString(match.get(), FC_FILE, 0, &path) == FcResultMatch)
            file.path = reinterpret_cast<char*>(path);
        if (FcPatternGetInteger(match.get(), FC_INDEX, 0, &index) == FcResultMatch) file.index = index;
        if (FcPatternGetString(match.get(), FC_FAMILY, 0, &fam) == FcResultMatch)
            file.family = reinterpret_cast<char*>(fam);
    }
    // A failed match is kept too, so it isn't tried again. Its empty path makes face_for fall back
    // to sans-serif.
    m_files[key] = file;
    return file;
}

cairo_font_face_t* FontLibrary::face_for(const FaceFile& file) {
    // The index is part of the key because one collection file can hold several faces.
    std::string key = file.path + "#" + std::to_string(file.index);
    auto it = m_faces.find(key);
    if (it != m_faces.end()) return it->second.get();
    FcPatternPtr pat(FcPatternCreate());
    if (!file.path.empty()) {
        // The file itself, so that cairo matches nothing else.
        FcPatternAddString(pat.get(), FC_FILE, reinterpret_cast<const FcChar8*>(file.path.c_str()));
        FcPatternAddInteger(pat.get(), FC_INDEX, file.index);
    } else {
        FcPatternAddString(pat.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
        FcConfigSubstitute(nullptr, pat.get(), FcMatchPattern);
        FcDefaultSubstitute(pat.get());
    }
    FontFacePtr face(cairo_ft_font_face_create_for_pattern(pat.get()));
    cairo_font_face_t* raw = face.get();
    // The map owns the face and the caller gets a borrowed pointer, so a caller that keeps it must
    // add a reference, as realize does.
    m_faces[key] = std::move(face);
    return raw;
}

std::shared_ptr<const Font> FontLibrary::realize(const LOGFONT& lf, double scale) {
    std::string requested = face_name_of(lf);
    const Alias* alias = nullptr;
    for (const Alias& a : kAliases)
        if (ansi::equal_nocase(requested, a.name)) alias = &a;
    // Without a name, pitch and family choose the alias. An unknown name leaves alias null, and
    // fontconfig is asked for that name.
    if (requested.empty()) alias = &default_alias(lf.lfPitchAndFamily);

    int height = lf.lfHeight;
    if (height == 0) height = alias ? alias->default_height : -12;
    // The sign must survive scaling, as it tells an em size from a cell height. -12 at scale 1.5
    // gives -18; -1 at 0.4 rounds to zero and is put back to -1.
    double scaled_height = std::round(height * (scale > 0 ? scale : 1.0));
    if (scaled_height == 0) scaled_height = height < 0 ? -1 : 1;
    bool bold = lf.lfWeight >= FW_SEMIBOLD || (alias && alias->bold);
    bool italic = lf.lfItalic != 0;

    char key[160];
    // Weight counts only as bold or not, so 400 and 500 share a Font. Pitch and family belong in
    // the key because they choose the alias of an empty name and give the family bits of an
    // unknown one.
    std::snprintf(key, sizeof key, "%s|%g|%d%d%d%d|%d", ansi::lowered(requested).c_str(), scaled_height, bold,
                  italic, lf.lfUnderline != 0, lf.lfStrikeOut != 0, lf.lfPitchAndFamily);
    auto cached = m_fonts.find(key);
    if (cached != m_fonts.end()) return cached->second;

    std::string family = alias ? alias->family : requested;
    FaceFile file = find_face(family, bold, italic);
    cairo_font_face_t* face = face_for(file);

    // The tables are in font units, so the size 12 has no effect on them. The temporary scaled
    // font lives until this statement ends, after read_tables has unlocked it.
    FaceTables t = read_tables(scaled(face, 12).get());
    Font::Metrics m;
    double em;
    double span = t.win_ascent + t.win_descent;
    if (scaled_height < 0) {
        em = -scaled_height;
        // Rounds up, but the 0.05 keeps a value barely over a whole pixel from taking another.
        // With the default tables and em 12, 10.86 gives 11 and 2.54 gives 3, a cell of 14.
        m.ascent = int(std::ceil(t.win_ascent * em / t.upem - 0.05));
        m.descent = int(std::ceil(t.win_descent * em / t.upem - 0.05));
        m.height = m.ascent + m.descent;
    } else {
        m.height = int(scaled_height);
        // The em is chosen so that ascent and descent fill the cell: with the default tables a
        // height of 16 gives 16 * 2048 / 2288 = 14.3. The ascent rounds to 13 and the descent
        // takes the remaining 3, so the sum is exact.
        em = scaled_height * t.upem / span;
        m.ascent = int(std::lround(t.win_ascent * em / t.upem));
        m.descent = m.height - m.ascent;
    }
    double s = em / t.upem;
    m.internal_leading = std::max(0, m.height - int(std::lround(em)));
    // The line gap less what the window span already adds over the hhea span: a gap of 100 with
    // spans of 2300 and 2240 leaves 40 font units.
    m.external_leading = std::max(0, int(std::lround((t.line_gap - (span - t.hhea_span)) * s)));
    m.weight = bold ? std::max(t.weight, int(FW_BOLD)) : t.weight;
    m.italic = italic;
    m.underline = lf.lfUnderline != 0;
    m.strikeout = lf.lfStrikeOut != 0;
    // FreeType gives the centre of the underline, with y pointing up, so half the thickness comes
    // off to reach its top. With the default tables and em 12, 1.27 - 0.44 rounds to 1.
    m.underline_offset =
        std::max(1, int(std::lround(-t.underline_position * s - t.underline_thickness * s / 2)));
    m.underline_thickness = std::max(1, int(std::lround(t.underline_thickness * s)));
    m.strikeout_offset = std::max(1, int(std::lround(t.strikeout_position * s)));
    m.strikeout_thickness = std::max(1, int(std::lround(t.strikeout_size * s)));
    m.family = alias ? alias->family_bits : BYTE(lf.lfPitchAndFamily & 0xF0);

    std::array<int, 256> widths {};
    std::array<unsigned long, 256> glyphs {};
    // The sans faces' bold is wider than the bold screen fonts that dialogs were laid out for;
    // drawn a little narrower, text fits the room its dialog units give it.
    // The System face keeps its width: its average is the 8 pixels the old system font had.
    bool dialog_bold = alias && bold && std::strcmp(alias->family, "Liberation Sans") == 0 &&
                       std::strcmp(alias->name, "System") != 0;
    double width_factor = dialog_bold ? 0.92 : 1.0;
    ScaledFontPtr sf = scaled(face, em, width_factor);
    // If the face can't be locked, the glyphs stay 0 and every character becomes the missing-glyph
    // box.
    if (FT_Face ft = cairo_ft_scaled_font_lock_face(sf.get())) {
        for (int c = 0; c < 256; ++c)
            glyphs[size_t(c)] = FT_Get_Char_Index(ft, cp1252::to_unicode(uint8_t(c)));
        cairo_ft_scaled_font_unlock_face(sf.get());
    }
    for (int c = 0; c < 256; ++c) {
        // Control characters draw as the face's missing-glyph box, as the system shows them.
        cairo_glyph_t g { c < 0x20 ? 0 : glyphs[size_t(c)], 0, 0 };
        // Stored as well as measured, so that drawing uses the glyph the width came from.
        if (c < 0x20) glyphs[size_t(c)] = 0;
        cairo_text_extents_t ext;
        cairo_scaled_font_glyph_extents(sf.get(), &g, 1, &ext);
        // Each advance is rounded by itself, as text_width adds up whole pixels.
        widths[size_t(c)] = int(std::lround(ext.x_advance));
    }
    if (dialog_bold) {
        // The bitmap dialog font's figures and space were a pixel wider than the narrowed face's,
        // its round letters c, e and s a pixel narrower (x, and with it the dialog unit, is the
        // same). In its proportions the dialogs' texts fit and wrap where their layouts were made
        // for: two planting periods side by side break between the periods, and the labels and
        // buttons keep their room.
        for (int c = '0'; c <= '9'; ++c)
            ++widths[size_t(c)];
        ++widths[' '];
        for (char c : { 'c', 'e', 's' })
            --widths[uint8_t(c)];
    }
    // As the bitmap fonts of the system define it: the width of the letter x.
    m.average_char_width = std::max(1, widths['x']);
    // Starts at the space, so the box of the control characters doesn't count.
    m.max_char_width = *std::max_element(widths.begin() + 0x20, widths.end());
    // A face not marked as fixed still counts as such when 0x21 to 0x7E are all as wide as the
    // space.
    bool same =
        std::all_of(widths.begin() + 0x21, widths.begin() + 0x7F, [&](int w) { return w == widths[0x20]; });
    m.fixed_pitch = t.fixed || same;

    std::string reported = alias ? alias->reported : file.family;
    // The Font's pointer releases a reference when it goes. Without this extra one, the entry in
    // m_faces would be left pointing to a freed face.
    cairo_font_face_reference(face);
    auto made = std::make_shared<Font>(FontFacePtr(face), em, m, reported, widths, glyphs);
    // The factor must be the one sf was made with, or glyphs drawn through apply would differ in
    // width from the coverage. Both setters run before the Font is shared as const.
    made->set_width_factor(width_factor);
    made->set_scaled_font(std::move(sf));
    std::shared_ptr<const Font> font = made;
    m_fonts[key] = font;
    return font;
}

} // namespace platform::gdi
