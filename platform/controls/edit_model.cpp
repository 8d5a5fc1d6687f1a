/*
 * Keeps the text as one byte string and derives from it a table of display lines, from which
 * positions, x offsets and line numbers are answered. A change of text, widths, wrap width or line
 * mode goes through relayout(), which rebuilds the whole table, so line indexes taken earlier no
 * longer hold. Edits first record what undo needs, then call apply(), then set anchor and caret. A
 * single undo step is kept, and m_gathering says whether the next keystroke may still extend it.
 */
#include "controls/edit_model.h"
#include <cstring>

namespace platform::controls {

namespace {

enum class CharClass { Space, Break, Word, Punct };

// Word movement treats a run of bytes of one class as a unit. 0xA0 counts as a space here,
// although wrapping breaks lines only after a plain space or a tab.
CharClass class_of(unsigned char c) {
    if (c == ' ' || c == '\t' || c == 0xA0) return CharClass::Space;
    if (c == '\r' || c == '\n') return CharClass::Break;
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_')
        return CharClass::Word;
    // The letters of Windows-1252 above ASCII.
    if (c >= 0xC0) return (c == 0xD7 || c == 0xF7) ? CharClass::Punct : CharClass::Word;
    switch (c) {
    case 0x83:
    case 0x8A:
    case 0x8C:
    case 0x8E:
    case 0x9A:
    case 0x9C:
    case 0x9E:
    case 0x9F:
    case 0xAA:
    case 0xB5:
    case 0xBA: return CharClass::Word;
    default: return CharClass::Punct;
    }
}

} // namespace

CharWidths CharWidths::uniform(int w, int tab_chars) {
    CharWidths cw;
    cw.width.fill(w);
    cw.tab = w * tab_chars;
    return cw;
}

// Even empty text gets one line of length 0. line_of() and its callers index the table without
// checking for an empty one.
EditModel::EditModel() { relayout(); }

void EditModel::set_multiline(bool multiline) {
    if (multiline == m_multiline) return;
    m_multiline = multiline;
    relayout();
}

void EditModel::set_widths(const CharWidths& widths) {
    m_widths = widths;
    relayout();
}

// Zero and negative widths both mean no wrapping. In single-line mode the width is stored but has
// no effect until multiline is switched on.
void EditModel::set_wrap_width(int width) {
    width = width > 0 ? width : 0;
    if (width == m_wrap_width) return;
    m_wrap_width = width;
    relayout();
}

// Text past max_text is cut off, but m_limit is not applied here. This bypasses apply(), so the
// model ends up unmodified and with nothing to undo.
void EditModel::set_text(std::string_view text) {
    m_text.assign(text.substr(0, max_text));
    relayout();
    m_anchor = m_caret = 0;
    m_undo = {};
    m_gathering = false;
    m_modified = false;
}

void EditModel::set_limit(size_t limit) { m_limit = (limit == 0 || limit > max_text) ? max_text : limit; }

std::string_view EditModel::selected_text() const {
    return std::string_view(m_text).substr(selection_start(), selection_end() - selection_start());
}

// Moving the caret or anchor closes the current undo run, so typing elsewhere starts a new step.
// Setting the same positions again leaves the run open.
void EditModel::set_selection(size_t anchor, size_t caret) {
    anchor = clamp(anchor);
    caret = clamp(caret);
    if (anchor != m_anchor || caret != m_caret) m_gathering = false;
    m_anchor = anchor;
    m_caret = caret;
}

// Text already over the limit can still be edited as long as it doesn't grow. With a limit of 10
// and 12 bytes of text, replacing 3 selected bytes by 3 is accepted, but by 4 is refused.
bool EditModel::fits(std::string_view replacement) const {
    size_t selected = selection_end() - selection_start();
    if (replacement.size() <= selected) return true; // shrinking always fits
    size_t new_length = m_text.size() - selected + replacement.size();
    return new_length <= m_limit && new_length <= max_text;
}

EditModel::Outcome EditModel::replace_selection(std::string_view replacement, Step step) {
    if (!fits(replacement)) return Outcome::Refused;
    size_t s = selection_start(), e = selection_end();
    if (s == e && replacement.empty()) return Outcome::Unchanged;
    bool typing = step == Step::Typing;
    // Typing joins the last step only when it continues exactly where that step's text ends: after
    // "ab" typed at 5, the next character must go in at 7. Typing over a selection starts a new
    // step that holds the removed text, and later characters join it.
    if (typing && m_gathering && m_undo.valid && m_undo.kind == UndoStep::Kind::Typing && s == e &&
        s == m_undo.pos + m_undo.inserted.size()) {
        m_undo.inserted.append(replacement);
    } else {
        m_undo = { true, s, m_text.substr(s, e - s), std::string(replacement),
                   typing ? UndoStep::Kind::Typing : UndoStep::Kind::Other };
    }
    // The undo record above copies the old bytes out of m_text, so it has to be made before this
    // call.
    apply(s, e - s, replacement);
    m_anchor = m_caret = s + replacement.size();
    m_gathering = typing;
    return Outcome::Done;
}

EditModel::Outcome EditModel::delete_back() {
    if (has_selection()) return replace_selection({});
    size_t c = m_caret;
    if (c == 0) return Outcome::Unchanged;
    size_t p = previous_position(c);
    size_t n = c - p;
    using Kind = UndoStep::Kind;
    // The size check keeps the erase within the typed text, both when that is used up and when a
    // CR LF pair is only half typed. Either case falls through to a new Backspace step.
    if (m_gathering && m_undo.valid && m_undo.kind == Kind::Typing &&
        c == m_undo.pos + m_undo.inserted.size() && n <= m_undo.inserted.size()) {
        // Rubbing out what was just typed shortens the typing step.
        m_undo.inserted.erase(m_undo.inserted.size() - n);
    } else if (m_gathering && m_undo.valid && m_undo.kind == Kind::Backspace && c == m_undo.pos) {
        // Successive backspaces grow the step to the left, keeping the removed text in document
        // order. In "cat" with the caret at 3, two of them record "t" at 2, then "at" at 1.
        m_undo.pos = p;
        m_undo.removed.insert(0, m_text, p, n);
    } else {
        m_undo = { true, p, m_text.substr(p, n), {}, Kind::Backspace };
    }
    apply(p, n, {});
    m_anchor = m_caret = p;
    m_gathering = true;
    return Outcome::Done;
}

EditModel::Outcome EditModel::delete_forward() {
    if (has_selection()) return replace_selection({});
    size_t c = m_caret;
    if (c >= m_text.size()) return Outcome::Unchanged;
    size_t n = next_position(c) - c;
    using Kind = UndoStep::Kind;
    // Forward deletes leave the caret in place, so the position stays and the removed text grows
    // at its end.
    if (m_gathering && m_undo.valid && m_undo.kind == Kind::Delete && c == m_undo.pos)
        m_undo.removed.append(m_text, c, n);
    else
        m_undo = { true, c, m_text.substr(c, n), {}, Kind::Delete };
    apply(c, n, {});
    m_anchor = m_caret = c;
    m_gathering = true;
    return Outcome::Done;
}

bool EditModel::undo() {
    if (!m_undo.valid) return false;
    size_t pos = m_undo.pos;
    // A step whose inserted text would run past the end of the text no longer matches it and is
    // dropped.
    if (pos + m_undo.inserted.size() > m_text.size()) {
        m_undo = {};
        return false;
    }
    std::string now = std::move(m_undo.inserted);
    std::string before = std::move(m_undo.removed);
    apply(pos, now.size(), before);
    m_anchor = pos;
    m_caret = pos + before.size();
    // The two texts change places, so calling undo() again redoes the edit. If "ab" replaced "xyz"
    // at 4, undo restores and selects 4 to 7 and leaves a step that would put "ab" back.
    m_undo = { true, pos, std::move(now), std::move(before), UndoStep::Kind::Other };
    m_gathering = false;
    return true;
}

void EditModel::empty_undo() {
    m_undo = {};
    m_gathering = false;
}

// Undo passes through here too, so the text counts as modified even when undo brings back its
// earlier content.
void EditModel::apply(size_t pos, size_t count, std::string_view replacement) {
    m_text.replace(pos, count, replacement);
    m_modified = true;
    relayout();
}

// A tab reaches to the next multiple of the tab width, measured from the line's start: with a
// width of 64, a tab at x 70 advances 58. Widths therefore have to be summed from the start of the
// line.
int EditModel::advance(unsigned char c, int x) const {
    if (c == '\t') {
        int tab = m_widths.tab > 0 ? m_widths.tab : 1;
        return tab - x % tab;
    }
    return m_widths.width[c];
}

// The whole table again, in one pass over the text: cheap enough at the sizes an edit control
// holds, and it cannot drift out of step with the text.
void EditModel::relayout() {
    m_lines.clear();
    m_widest = 0;
    const size_t length = m_text.size();
    // A single line covers the whole text, with any CR or LF measured like other characters.
    if (!m_multiline) {
        int x = 0;
        for (size_t i = 0; i < length; ++i)
            x += advance(static_cast<unsigned char>(m_text[i]), x);
        m_lines.push_back({ 0, length, length, x, false });
        m_widest = x;
        return;
    }
    const char* data = m_text.data();
    size_t start = 0;
    for (;;) {
        const void* found = std::memchr(data + start, '\n', length - start);
        if (!found) {
            // Text ending in a line feed arrives here with start equal to length, which adds the
            // empty last line.
            lay_out_segment(start, length, length);
            return;
        }
        size_t lf = static_cast<size_t>(static_cast<const char*>(found) - data);
        // A lone LF ends a line as CR LF does, but a lone CR stays in the text. "ab\r\ncd" gives a
        // line of length 2 at 0 and one at 4.
        size_t end = (lf > start && data[lf - 1] == '\r') ? lf - 1 : lf;
        lay_out_segment(start, end, lf + 1);
        start = lf + 1;
    }
}

void EditModel::lay_out_segment(size_t start, size_t end, size_t next) {
    auto push = [this](const Line& line) {
        m_lines.push_back(line);
        m_widest = std::max(m_widest, line.width);
    };
    if (m_wrap_width <= 0) {
        int x = 0;
        for (size_t i = start; i < end; ++i)
            x += advance(static_cast<unsigned char>(m_text[i]), x);
        push({ start, end - start, next, x, false });
        return;
    }
    size_t pos = start;
    for (;;) {
        int x = 0;
        size_t break_after = 0; // 0: no space seen on this line yet
        int break_x = 0;
        size_t j = pos;
        for (; j < end; ++j) {
            unsigned char c = static_cast<unsigned char>(m_text[j]);
            int w = advance(c, x);
            bool space = c == ' ' || c == '\t';
            // Spaces may hang past the edge; the first character always stays, so every line
            // takes at least one.
            if (!space && x + w > m_wrap_width && j > pos) break;
            x += w;
            if (space) {
                break_after = j + 1;
                break_x = x;
            }
        }
        if (j >= end) {
            push({ pos, end - pos, next, x, false });
            return;
        }
        bool at_space = break_after > pos;
        // With 8-pixel characters and a wrap width of 40, "abc defg" overflows at "e", so the cut
        // goes back to 4, after the space. "abcdefg" has no space and is cut at 5. The cut always
        // lies before end, so a wrapped segment never leaves an empty line behind.
        size_t cut = at_space ? break_after : j;
        push({ pos, cut - pos, cut, at_space ? break_x : x, true });
        pos = cut;
    }
}

// Finds the last line starting at or before pos. A position on a soft break thus belongs to the
// later line, and one between CR and LF to the line they end.
int EditModel::line_of(size_t pos) const {
    pos = clamp(pos);
    auto it = std::upper_bound(m_lines.begin(), m_lines.end(), pos,
                               [](size_t p, const Line& l) { return p < l.start; });
    return static_cast<int>(it - m_lines.begin()) - 1;
}

int EditModel::line_index(int index) const {
    if (index < 0) index = line_of(m_caret);
    if (index >= line_count()) return -1;
    return static_cast<int>(line(index).start);
}

// A negative pos with a selection counts the unselected characters on the lines the selection
// touches at its two ends. For "hello\r\nworld" with 2 to 9 selected, that is 2 before and 3
// after, giving 5.
int EditModel::line_length_at(int pos) const {
    if (pos >= 0) return static_cast<int>(line(line_of(static_cast<size_t>(pos))).length);
    if (!has_selection()) return static_cast<int>(line(line_of(m_caret)).length);
    size_t s = selection_start(), e = selection_end();
    const Line& first = line(line_of(s));
    const Line& last = line(line_of(e));
    size_t before = s - first.start;
    size_t last_end = last.start + last.length;
    size_t after = e < last_end ? last_end - e : 0;
    return static_cast<int>(before + after);
}

int EditModel::line_from_char(int pos) const {
    return line_of(pos < 0 ? selection_start() : static_cast<size_t>(pos));
}

// Copies at most size bytes and writes no terminator, so the caller has to use the returned count.
size_t EditModel::copy_line(int index, char* buffer, size_t size) const {
    if (index < 0 || index >= line_count() || !buffer) return 0;
    const Line& l = line(index);
    size_t n = std::min(l.length, size);
    std::memcpy(buffer, m_text.data() + l.start, n);
    return n;
}

int EditModel::x_of(size_t pos) const {
    const Line& l = line(line_of(pos));
    size_t end = std::min(clamp(pos), l.start + l.length);
    int x = 0;
    for (size_t i = l.start; i < end; ++i)
        x += advance(static_cast<unsigned char>(m_text[i]), x);
    return x;
}

size_t EditModel::position_at(int line_index, int x, bool nearest) const {
    line_index = std::clamp(line_index, 0, line_count() - 1);
    const Line& l = line(line_index);
    size_t end = l.start + l.length;
    int cx = 0;
    for (size_t i = l.start; i < end; ++i) {
        int w = advance(static_cast<unsigned char>(m_text[i]), cx);
        // With nearest, the right half of a character counts as the position after it: at width 8,
        // x 3 gives i and x 4 gives i + 1. Otherwise the character under x is returned.
        if (x < cx + (nearest ? (w + 1) / 2 : w)) return i;
        cx += w;
    }
    // The end of a wrapped line is where the next line starts; stay on this one.
    if ((!nearest || l.soft) && end > l.start) return end - 1;
    return end;
}

size_t EditModel::previous_position(size_t pos) const {
    pos = clamp(pos);
    if (pos == 0) return 0;
    if (pos >= 2 && m_text[pos - 1] == '\n' && m_text[pos - 2] == '\r') return pos - 2;
    return pos - 1;
}

size_t EditModel::next_position(size_t pos) const {
    if (pos >= m_text.size()) return m_text.size();
    if (m_text[pos] == '\r' && pos + 1 < m_text.size() && m_text[pos + 1] == '\n') return pos + 2;
    return pos + 1;
}

// Skips the run at pos and then the spaces after it, stopping before a line break. In "foo, bar"
// it goes from 0 to 3, then to 5.
size_t EditModel::word_right(size_t pos) const {
    const size_t length = m_text.size();
    if (pos >= length) return length;
    auto cls = [this](size_t i) { return class_of(static_cast<unsigned char>(m_text[i])); };
    CharClass c = cls(pos);
    if (c == CharClass::Break) return next_position(pos);
    if (c != CharClass::Space)
        while (pos < length && cls(pos) == c)
            ++pos;
    while (pos < length && cls(pos) == CharClass::Space)
        ++pos;
    return pos;
}

size_t EditModel::word_left(size_t pos) const {
    pos = clamp(pos);
    auto cls = [this](size_t i) { return class_of(static_cast<unsigned char>(m_text[i])); };
    size_t q = pos;
    while (q > 0 && cls(q - 1) == CharClass::Space)
        --q;
    if (q == 0) return 0;
    // Spaces at the start of a line are crossed first and the caret stops at the line's start.
    // Only from there does the next call step back over the break.
    if (cls(q - 1) == CharClass::Break) return q == pos ? previous_position(q) : q;
    CharClass c = cls(q - 1);
    while (q > 0 && cls(q - 1) == c)
        --q;
    return q;
}

size_t EditModel::line_home(size_t pos) const { return line(line_of(pos)).start; }

size_t EditModel::line_end(size_t pos) const {
    const Line& l = line(line_of(pos));
    size_t end = l.start + l.length;
    // The end of a soft line is also the start of the next, so the caret stops one character
    // earlier to stay on this line.
    return (l.soft && end > l.start) ? end - 1 : end;
}

std::pair<size_t, size_t> EditModel::word_at(size_t pos) const {
    pos = clamp(pos);
    if (m_text.empty()) return { 0, 0 };
    // At the end of the text there is no character under pos, so the last one decides the run.
    if (pos == m_text.size()) --pos;
    auto cls = [this](size_t i) { return class_of(static_cast<unsigned char>(m_text[i])); };
    CharClass c = cls(pos);
    if (c == CharClass::Break) return { pos, pos };
    size_t s = pos, e = pos + 1;
    while (s > 0 && cls(s - 1) == c)
        --s;
    while (e < m_text.size() && cls(e) == c)
        ++e;
    return { s, e };
}

} // namespace platform::controls
