// The public text calls: drawing and measuring Windows-1252 text in the selected font.
#include "gdi/device_context.h"
#include "gdi/font.h"
#include "gdi/painter.h"
#include "gdi/text_layout.h"
#include <algorithm>
#include <cstring>
#include <vector>

using namespace platform;
using namespace platform::gdi;

namespace {

// The ternary raster operation whose result is the pattern alone, so a fill ignores what the
// destination held.
constexpr uint8_t kPatCopy = 0xF0;

// Characters at x positions (surface), all on one line of the font's cell.
struct Run {
    int x { 0 };
    // A view, not a copy: the characters must stay alive until the run is drawn.
    std::string_view text;
    std::vector<int> xs; // x of each character, relative to the run; empty: the font's widths
};

// Null text is empty whatever the count. A negative count means up to the terminating zero, which
// DrawText lets through; TextOut, GetTextExtent and TabbedTextOut raise it to 0 first, so there it
// means no text.
std::string_view text_of(LPCSTR text, int count) {
    if (!text) return {};
    if (count < 0) return std::string_view(text);
    return std::string_view(text, size_t(count));
}

// Maps two points and subtracts them, so that the DC's origins cancel out and only the scale is
// left. The absolute value keeps the width positive when the logical axis runs the other way.
int to_logical_width(const DeviceContext& dc, int device_width) {
    Point a = dc.to_logical({ 0, 0 }), b = dc.to_logical({ device_width, 0 });
    return std::abs(b.x - a.x);
}

// The same for heights, where the sign matters more often: in mapping modes such as MM_LOMETRIC
// logical y grows upwards, so the plain difference is negative.
int to_logical_height(const DeviceContext& dc, int device_height) {
    Point a = dc.to_logical({ 0, 0 }), b = dc.to_logical({ 0, device_height });
    return std::abs(b.y - a.y);
}

// Calls f(x, c) for each character c of runs drawn at x (surface); spaces draw nothing.
template <class F> void each_glyph(const Font& font, const std::vector<Run>& runs, F&& f) {
    for (const Run& r : runs) {
        int x = r.x;
        for (size_t i = 0; i < r.text.size(); ++i) {
            auto ch = static_cast<unsigned char>(r.text[i]);
            // When xs is given it must hold an entry for each character; x then still advances by
            // the font's widths but is not used.
            if (ch != ' ') f(r.xs.empty() ? x : r.x + r.xs[i], ch);
            x += font.char_width(ch);
        }
    }
}

// Text on a colour image (the screen, colour bitmaps) is blended from the font's kept coverage;
// monochrome bitmaps (no antialiasing) and printer pages draw through cairo.
bool draws_on_pixels(DeviceContext& dc) {
    if (!dc.has_pixels() || dc.mono()) return false;
    return cairo_image_surface_get_format(dc.target()) == CAIRO_FORMAT_RGB24;
}

// Whether two placed coverages both cover a pixel.
bool inks_meet(const Rect& a, const Font::Coverage& ca, const Rect& b, const Font::Coverage& cb) {
    // Only the shared rectangle is scanned, each pixel turned into an index of either coverage:
    // with a.left 10 and b.left 14, x 15 is column 5 of a and column 1 of b. Boxes that overlap
    // only in blank corners do not count as meeting.
    Rect both = a.intersected(b);
    for (int y = both.top; y < both.bottom; ++y)
        for (int x = both.left; x < both.right; ++x)
            if (ca.alpha[size_t(y - a.top) * size_t(ca.width) + size_t(x - a.left)] &&
                cb.alpha[size_t(y - b.top) * size_t(cb.width) + size_t(x - b.left)])
                return true;
    return false;
}

// The glyphs of runs on the baseline base, clipped to limit and the DC's clip, as cairo draws
// them: where glyphs' inks meet, their coverage is added up first (saturating) and the colour
// blended through the sum once; glyphs whose inks do not meet are each blended on their own,
// which comes to the same.
void blend_glyphs(DeviceContext& dc, int base, const std::vector<Run>& runs, const Rect& limit, uint32_t fg) {
    const Font& font = dc.font();
    struct Placed {
        Rect box;
        const Font::Coverage* coverage;
    };
    // Static so that its memory is reused from call to call, which means two calls must never run
    // at once. The contents belong to the current call only.
    static std::vector<Placed> placed;
    placed.clear();
    Rect ink;
    bool overlap = false;
    each_glyph(font, runs, [&](int x, uint8_t ch) {
        // The address of this coverage is kept in placed until the blending below, so fetching a
        // later character's coverage must not move an earlier one.
        const Font::Coverage& c = font.coverage(ch);
        if (c.width == 0) return;
        // left and top are offsets from the pen position and the baseline. With x 100, base 50,
        // left 1, top -9, width 6 and height 9 the box is (101, 41) to (107, 50).
        Rect box { x + c.left, base + c.top, x + c.left + c.width, base + c.top + c.height };
        // Left to right, a box can only meet the boxes before it by starting left of their right.
        if (!overlap && !ink.empty() && box.left < ink.right)
            for (const Placed& p : placed)
                if (p.box.right > box.left && inks_meet(p.box, *p.coverage, box, c)) overlap = true;
        // ink.right is the furthest right edge so far, not that of the last glyph, so the test
        // above also holds when negative spacing moves x back.
        ink = ink.united(box);
        placed.push_back({ box, &c });
    });
    const Region& clip = dc.clip();
    // The bounds only narrow the work; raster_coverage still gets the whole clip region for its
    // exact shape. Text made of spaces alone has no ink and ends here.
    Rect area = ink.intersected(limit).intersected(clip.bounds());
    if (area.empty()) return;
    PixelView pixels = dc.pixels();
    if (!overlap) {
        for (const Placed& p : placed)
            raster_coverage(pixels, clip, p.coverage->alpha.data(), size_t(p.box.width()), p.box, area, fg);
    } else {
        static std::vector<uint8_t> sum;
        size_t w = size_t(area.width());
        // The sum covers just the visible area and is zeroed each time, since the static buffer
        // still holds the previous text.
        sum.assign(w * size_t(area.height()), 0);
        for (const Placed& p : placed) {
            // Cutting the glyph to area keeps every write below inside sum; the source pointer
            // then skips the rows and columns that were cut off.
            Rect at = p.box.intersected(area);
            for (int py = at.top; py < at.bottom; ++py) {
                const uint8_t* from = p.coverage->alpha.data() +
                                      size_t(py - p.box.top) * size_t(p.box.width()) +
                                      size_t(at.left - p.box.left);
                uint8_t* to = sum.data() + size_t(py - area.top) * w + size_t(at.left - area.left);
                // Coverage of 200 and 100 adds up to 300 and is held at 255; without the limit it
                // would wrap to 44 and leave a pale spot where two glyphs touch.
                for (int i = 0, n = at.width(); i < n; ++i)
                    to[i] = uint8_t(std::min(255, to[i] + from[i]));
            }
        }
        raster_coverage(pixels, clip, sum.data(), w, area, area, fg);
    }
    // The pixels were written directly and not through cairo, so the surface has to be told which
    // part changed.
    mark_dirty(dc.target(), area);
}

// The glyphs through cairo, in the DC's clip and clip_to.
void show_glyphs(DeviceContext& dc, int base, const std::vector<Run>& runs, const Rect* clip_to,
                 uint32_t fg) {
    cairo_t* c = dc.cr();
    if (!c) return;
    const Font& font = dc.font();
    std::vector<cairo_glyph_t> glyphs;
    each_glyph(font, runs, [&](int x, uint8_t ch) {
        glyphs.push_back({ font.glyph(ch), double(x), double(base) });
    });
    if (glyphs.empty()) return;
    // The clip, font and source set below are undone by the restore, so later drawing on this
    // context does not inherit them.
    cairo_save(c);
    // The rectangle is added to the current path, so a path left over from earlier drawing would
    // become part of the clip.
    cairo_new_path(c);
    if (clip_to) {
        cairo_rectangle(c, clip_to->left, clip_to->top, clip_to->width(), clip_to->height());
        cairo_clip(c);
    }
    font.apply(c, dc.mono());
    DeviceContext::set_source(c, PatternSource::of(fg));
    cairo_show_glyphs(c, glyphs.data(), int(glyphs.size()));
    cairo_restore(c);
}

// Draws runs on the cell whose top is y: the background box in OPAQUE mode (when fill_bk), the
// glyphs in the text colour, the font's underline and strike-out across box, and mnemonic
// underlines under the characters marks names (x, width).
void draw_runs(DeviceContext& dc, int y, const std::vector<Run>& runs, const Rect& box, bool fill_bk,
               const Rect* clip_to, const std::vector<std::pair<int, int>>& marks = {}) {
    const Font& font = dc.font();
    const auto& m = font.metrics();
    Painter painter(dc);
    // Without a clip_to, a rectangle far larger than any drawing stands for no limit, so the
    // intersections below need no special case.
    Rect limit = clip_to ? *clip_to : Rect { -1000000, -1000000, 1000000, 1000000 };
    if (fill_bk)
        painter.fill(box.intersected(limit), PatternSource::of(dc.color(dc.state().bk_color)), kPatCopy);

    uint32_t fg = dc.color(dc.state().text_color);
    // The cell's top plus the ascent is the baseline: y 20 with an ascent of 13 puts it at 33. The
    // glyphs and all the lines below are placed from it, and they come after the background, which
    // would otherwise cover them.
    int base = y + m.ascent;
    if (draws_on_pixels(dc))
        blend_glyphs(dc, base, runs, limit, fg);
    else
        show_glyphs(dc, base, runs, clip_to, fg);
    PatternSource ink = PatternSource::of(fg);
    if (m.underline)
        painter.fill(Rect { box.left, base + m.underline_offset, box.right,
                            base + m.underline_offset + m.underline_thickness }
                         .intersected(limit),
                     ink, kPatCopy);
    if (m.strikeout)
        painter.fill(Rect { box.left, base - m.strikeout_offset, box.right,
                            base - m.strikeout_offset + m.strikeout_thickness }
                         .intersected(limit),
                     ink, kPatCopy);
    // Mnemonic underlines sit at the font's underline offset but are one pixel thick, whatever the
    // font's own thickness.
    for (auto [x, w] : marks)
        painter.fill(
            Rect { x, base + m.underline_offset, x + w, base + m.underline_offset + 1 }.intersected(limit),
            ink, kPatCopy);
    // Glyphs may reach outside their cells (italics, accents): damage a margin around the box.
    int margin = m.height;
    dc.damage(
        Rect { box.left - margin, box.top - margin, box.right + margin, box.bottom + margin }.intersected(
            limit));
}

// One line of text at (x, y) surface, its characters at xs (from char_positions).
void draw_line(DeviceContext& dc, int x, int y, std::string_view text, const std::vector<int>& xs,
               bool fill_bk, const Rect* clip_to, const std::vector<int>& underlined = {}) {
    // xs needs one entry more than text has characters: the last one is the end of the line and
    // gives the background box its width, so xs may not be empty even when text is.
    const Font& font = dc.font();
    std::vector<Run> runs;
    runs.push_back({ x, text, xs });
    std::vector<std::pair<int, int>> marks;
    // Indices outside the text are skipped, which keeps the lookups in xs and text in range.
    for (int i : underlined)
        if (i >= 0 && size_t(i) < text.size())
            marks.push_back(
                { x + xs[size_t(i)], font.char_width(static_cast<unsigned char>(text[size_t(i)])) });
    Rect box { x, y, x + xs.back(), y + font.height() };
    draw_runs(dc, y, runs, box, fill_bk, clip_to, marks);
}

// Start of each character plus the end of the last: widths 7 and 5 give 0, 7, 12. Empty text gives
// a single 0, as draw_line requires.
std::vector<int> plain_positions(const Font& font, std::string_view text) {
    std::vector<int> xs;
    xs.reserve(text.size() + 1);
    int x = 0;
    for (char c : text) {
        xs.push_back(x);
        x += font.char_width(static_cast<unsigned char>(c));
    }
    xs.push_back(x);
    return xs;
}

} // namespace

BOOL TextOut(HDC hdc, int x, int y, LPCSTR text, int count) {
    DeviceContext* dc = dc_of(hdc);
    if (!dc) return FALSE;
    std::string_view s = text_of(text, std::max(0, count));
    Point p = dc->to_surface({ x, y });
    draw_line(*dc, p.x, p.y, s, plain_positions(dc->font(), s), dc->state().bk_mode == OPAQUE, nullptr);
    return TRUE;
}

BOOL ExtTextOut(HDC hdc, int x, int y, UINT options, const RECT* rc, LPCSTR text, UINT count, const int* dx) {
    DeviceContext* dc = dc_of(hdc);
    if (!dc) return FALSE;
    // The limit keeps the count from turning negative as an int, which text_of would read as text
    // up to a terminating zero.
    std::string_view s = text_of(text, int(std::min<UINT>(count, 0x7FFFFFFF)));
    Rect r;
    if (rc) r = dc->to_surface(rc->left, rc->top, rc->right, rc->bottom);
    if (rc && (options & ETO_OPAQUE))
        Painter(*dc).fill(r, PatternSource::of(dc->color(dc->state().bk_color)), kPatCopy);
    std::vector<int> xs;
    if (dx) {
        int pos = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            xs.push_back(pos);
            // The converted width is taken as a magnitude and the sign of dx put back, so a
            // negative entry moves the next character left. dx must hold an entry for each
            // character.
            pos += dc->width_to_device(dx[i]) * (dx[i] < 0 ? -1 : 1);
        }
        xs.push_back(pos);
    } else {
        xs = plain_positions(dc->font(), s);
    }
    Point p = dc->to_surface({ x, y });
    // An opaque rectangle has already been painted, so the text's own background box is left out;
    // it could reach beyond the rectangle.
    bool fill = dc->state().bk_mode == OPAQUE && !(rc && (options & ETO_OPAQUE));
    draw_line(*dc, p.x, p.y, s, xs, fill, (rc && (options & ETO_CLIPPED)) ? &r : nullptr);
    return TRUE;
}

DWORD GetTextExtent(HDC hdc, LPCSTR text, int count) {
    DeviceContext* dc = dc_of(hdc);
    if (!dc) return 0;
    const Font& font = dc->font();
    int w = font.text_width(text_of(text, std::max(0, count)));
    return DWORD(MAKELONG(to_logical_width(*dc, w), to_logical_height(*dc, font.height())));
}

BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* tm) {
    DeviceContext* dc = dc_of(hdc);
    if (!dc || !tm) return FALSE;
    *tm = dc->font().text_metrics();
    // The font's metrics are in device pixels, which are also the logical units in MM_TEXT; other
    // mapping modes need each length converted.
    if (dc->state().map_mode != MM_TEXT) {
        for (int* v :
             { &tm->tmHeight, &tm->tmAscent, &tm->tmDescent, &tm->tmInternalLeading, &tm->tmExternalLeading })
            *v = to_logical_height(*dc, *v);
        for (int* v : { &tm->tmAveCharWidth, &tm->tmMaxCharWidth })
            *v = to_logical_width(*dc, *v);
    }
    return TRUE;
}

int GetTextFace(HDC hdc, int size, LPSTR face) {
    DeviceContext* dc = dc_of(hdc);
    if (!dc) return 0;
    const std::string& name = dc->font().face_name();
    // A null buffer asks for the size needed, terminator included, while a copy returns the
    // characters without it: "Courier" gives 8 for null, and with size 5 stores "Cour" and returns
    // 4.
    if (!face) return int(name.size()) + 1;
    if (size <= 0) return 0;
    size_t n = std::min(name.size(), size_t(size - 1));
    std::memcpy(face, name.data(), n);
    face[n] = 0;
    return int(n);
}

LONG TabbedTextOut(HDC hdc, int x, int y, LPCSTR text, int count, int ntabs, const int* tabs, int origin) {
    DeviceContext* dc = dc_of(hdc);
    if (!dc) return 0;
    std::string_view s = text_of(text, std::max(0, count));
    const Font& font = dc->font();
    Point p = dc->to_surface({ x, y });
    int surface_origin = dc->to_surface({ origin, y }).x;
    // At least 1, as is the single-tab width below, because the loop divides by it.
    int default_stop = std::max(1, 8 * font.average_char_width());
    std::vector<int> stops; // surface x
    int every = 0;
    // No tab list means a stop every eight average characters, one entry means a stop at each
    // multiple of it, and several are separate positions measured from origin.
    if (!tabs || ntabs <= 0)
        every = default_stop;
    else if (ntabs == 1)
        every = std::max(1, dc->width_to_device(tabs[0]));
    else
        for (int i = 0; i < ntabs; ++i)
            stops.push_back(dc->to_surface({ origin + tabs[i], y }).x);
    std::vector<int> xs;
    int cx = p.x;
    for (char c : s) {
        xs.push_back(cx - p.x);
        if (c == '\t') {
            if (every) {
                // Goes to the next multiple counted from the origin: with origin 100 and every 64,
                // a tab at 130 leads to 164, and one already at 164 moves on to 228.
                cx = surface_origin + ((cx - surface_origin) / every + 1) * every;
            } else {
                // Finds the first stop strictly beyond cx, which needs the stops in ascending
                // order. Past the last stop a tab is as wide as a space.
                auto next = std::upper_bound(stops.begin(), stops.end(), cx);
                cx = next != stops.end() ? *next : cx + font.char_width(' ');
            }
        } else {
            cx += font.char_width(static_cast<unsigned char>(c));
        }
    }
    xs.push_back(cx - p.x);
    // Tabs draw as space: leave them out of the glyphs.
    std::string shown(s);
    // One character replaces one, so the positions in xs still match.
    std::replace(shown.begin(), shown.end(), '\t', ' ');
    draw_line(*dc, p.x, p.y, shown, xs, dc->state().bk_mode == OPAQUE, nullptr);
    return MAKELONG(to_logical_width(*dc, cx - p.x), to_logical_height(*dc, font.height()));
}

int DrawText(HDC hdc, LPCSTR text, int count, RECT* rc, UINT format) {
    DeviceContext* dc = dc_of(hdc);
    if (!dc || !rc) return 0;
    std::string_view s = text_of(text, count);
    const Font& font = dc->font();
    Rect box = dc->to_surface(rc->left, rc->top, rc->right, rc->bottom);
    TextLayoutOptions o;
    o.single_line = format & DT_SINGLELINE;
    // DT_SINGLELINE wins over DT_WORDBREAK when both are given.
    o.word_break = (format & DT_WORDBREAK) && !o.single_line;
    o.expand_tabs = format & DT_EXPANDTABS;
    o.prefixes = !(format & DT_NOPREFIX);
    // With DT_TABSTOP, bits 8 to 15 of format hold the tab size in characters: 0x0400 there means
    // 4.
    int tab_chars = (format & DT_TABSTOP) ? int((format >> 8) & 0xFF) : 8;
    o.tab_width = std::max(1, tab_chars) * font.average_char_width();
    o.max_width = box.width();
    auto width = [&font](unsigned char c) { return font.char_width(c); };
    auto lines = layout_text(s, o, width);
    int line_h = font.height() + ((format & DT_EXTERNALLEADING) ? font.metrics().external_leading : 0);
    int total = line_h * int(lines.size());

    if (format & DT_CALCRECT) {
        int widest = 0;
        for (auto& l : lines)
            widest = std::max(widest, l.width);
        // box is in surface coordinates but to_logical takes device ones, so the DC's origin is
        // subtracted first. Only right and bottom of the caller's rectangle change, and nothing is
        // drawn.
        Point a = dc->to_logical({ box.left - dc->origin().x, box.top - dc->origin().y });
        Point b = dc->to_logical({ box.left + widest - dc->origin().x, box.top + total - dc->origin().y });
        rc->right = rc->left + std::abs(b.x - a.x);
        rc->bottom = rc->top + std::abs(b.y - a.y);
        return to_logical_height(*dc, total);
    }

    int y = box.top;
    // Vertical alignment applies to a single line only. For a box from 20 to 60 and a line height
    // of 16, centring gives y 20 + (40 - 16) / 2 = 32.
    if (o.single_line) {
        if (format & DT_VCENTER)
            y = box.top + (box.height() - line_h) / 2;
        else if (format & DT_BOTTOM)
            y = box.bottom - line_h;
    }
    const Rect* clip = (format & DT_NOCLIP) ? nullptr : &box;
    bool fill = dc->state().bk_mode == OPAQUE;
    for (auto& l : lines) {
        int x = box.left;
        if (format & DT_CENTER)
            x = box.left + (box.width() - l.width) / 2;
        else if (format & DT_RIGHT)
            x = box.right - l.width;
        // Positions are worked out while the tabs are still in the text; once replaced by spaces
        // they would no longer expand.
        std::vector<int> xs = char_positions(l.text, o, width);
        std::string shown = l.text;
        std::replace(shown.begin(), shown.end(), '\t', ' ');
        draw_line(*dc, x, y, shown, xs, fill, clip, l.underlined);
        y += line_h;
    }
    return to_logical_height(*dc, total);
}
