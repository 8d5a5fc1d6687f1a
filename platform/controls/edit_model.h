// The text of an edit control without any window: the characters, the lines they fall into, the
// selection, the one-step undo, the modified flag and the limit, and how the caret moves by
// character, word and line. The edit window procedure draws and feeds it; the unit tests drive
// it directly.
//
// Offsets are byte offsets into Windows-1252 text. CR LF and a bare LF both end a line and stay in
// the text as they are. A multi-line model with a wrap width also breaks lines after the last
// space that fits (or inside a word too long for a line), and the spaces stay at the end of the
// line they follow.
#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::controls {

// Advances of the font the text is laid out in, in pixels.
struct CharWidths {
    std::array<int, 256> width {};
    int tab { 64 }; // tab stops are this far apart, counted from the line's start

    static CharWidths uniform(int w, int tab_chars = 8);
};

class EditModel {
  public:
    // Offsets travel as 16-bit halves of a message, so no text grows past this.
    static constexpr size_t max_text = 0xFFFE;
    static constexpr size_t default_limit = 30000;

    struct Line {
        size_t start { 0 };
        size_t length { 0 }; // the characters shown, without the line break
        size_t next { 0 };   // where the next line starts
        int width { 0 };     // pixels
        bool soft { false }; // broken by wrapping, not by CR LF or LF
    };

    // What an edit did. Refused and Unchanged leave text, selection and undo as they were.
    enum class Outcome { Done, Refused, Unchanged };
    // How an insertion joins the undo step before it: typed characters gather into one step.
    enum class Step { Typing, Other };

    EditModel();

    // Layout.
    void set_multiline(bool multiline);
    bool multiline() const { return m_multiline; }
    void set_widths(const CharWidths& widths);
    const CharWidths& widths() const { return m_widths; }
    // 0: lines end only at CR LF and LF.
    void set_wrap_width(int width);
    int wrap_width() const { return m_wrap_width; }

    // Text. set_text takes at most max_text characters, puts the caret at 0 and forgets the undo
    // step and the modified flag.
    const std::string& text() const { return m_text; }
    size_t length() const { return m_text.size(); }
    void set_text(std::string_view text);

    // The most characters that insertions may bring the text to; 0 means max_text. A text
    // already longer (set by set_text, or before the limit was lowered) is kept.
    size_t limit() const { return m_limit; }
    void set_limit(size_t limit);

    // Selection: the anchor stays where it began, the caret is the end that moves.
    size_t anchor() const { return m_anchor; }
    size_t caret() const { return m_caret; }
    size_t selection_start() const { return std::min(m_anchor, m_caret); }
    size_t selection_end() const { return std::max(m_anchor, m_caret); }
    bool has_selection() const { return m_anchor != m_caret; }
    std::string_view selected_text() const;
    // Both ends are clamped to the text.
    void set_selection(size_t anchor, size_t caret);

    // Editing. An insertion that would take the text past the limit is refused whole.
    bool fits(std::string_view replacement) const;
    Outcome replace_selection(std::string_view replacement, Step step = Step::Other);
    // Backspace and Delete: the selection, or one character (CR LF counts as one). Unchanged at
    // the start (end) of the text with nothing selected.
    Outcome delete_back();
    Outcome delete_forward();

    // One undo step, which an undo turns into its own reverse (undo twice is redo). Undo selects
    // the text it brought back.
    bool can_undo() const { return m_undo.valid; }
    bool undo();
    void empty_undo();

    bool modified() const { return m_modified; }
    void set_modified(bool modified) { m_modified = modified; }

    // Lines. There is always at least one; a text ending in a line break has an empty last line.
    int line_count() const { return static_cast<int>(m_lines.size()); }
    const Line& line(int index) const { return m_lines[static_cast<size_t>(index)]; }
    // The line a position is on; a position where a wrapped line ends is on the next line.
    int line_of(size_t pos) const;
    int widest_line() const { return m_widest; }

    // The line queries as the edit messages put them; a negative argument means the caret's line
    // (for line_length_at: the unselected characters on the lines the selection touches).
    int line_index(int line_index) const; // -1 past the last line
    int line_length_at(int pos) const;
    int line_from_char(int pos) const; // with a selection, -1 means its first line
    size_t copy_line(int line_index, char* buffer, size_t size) const; // no NUL added

    // Pixels from the start of its line to pos.
    int x_of(size_t pos) const;
    // The position nearest to x on a line (between characters), or, with nearest false, the
    // character whose box holds x.
    size_t position_at(int line_index, int x, bool nearest = true) const;

    // Caret movement.
    size_t previous_position(size_t pos) const;
    size_t next_position(size_t pos) const;
    size_t word_left(size_t pos) const;
    size_t word_right(size_t pos) const;
    size_t line_home(size_t pos) const;
    size_t line_end(size_t pos) const;
    // The run of word characters, spaces or punctuation that holds the character at pos.
    std::pair<size_t, size_t> word_at(size_t pos) const;

  private:
    struct UndoStep {
        bool valid { false };
        size_t pos { 0 };
        std::string removed;  // what was there before
        std::string inserted; // what is there now, at pos
        enum class Kind { Typing, Backspace, Delete, Other } kind { Kind::Other };
    };

    int advance(unsigned char c, int x) const;
    void relayout();
    void lay_out_segment(size_t start, size_t end, size_t next);
    void apply(size_t pos, size_t count, std::string_view replacement);
    size_t clamp(size_t pos) const { return pos < m_text.size() ? pos : m_text.size(); }

    std::string m_text;
    std::vector<Line> m_lines;
    int m_widest { 0 };
    CharWidths m_widths;
    bool m_multiline { false };
    int m_wrap_width { 0 };
    size_t m_limit { default_limit };
    size_t m_anchor { 0 };
    size_t m_caret { 0 };
    UndoStep m_undo;
    // Typing, Backspace and Delete gather into the last step only while the caret has not been
    // moved away since.
    bool m_gathering { false };
    bool m_modified { false };
};

} // namespace platform::controls
