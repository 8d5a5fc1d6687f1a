/*
 * Turns text into measured lines and gives each character's x within a line. layout_text strips
 * the '&' prefixes from the whole text, splits it at line ends and, on request, at spaces; emit
 * cuts out each line and measures it. A tab's width depends on where it starts, so x counts from
 * the line's own left edge.
 */
#include "gdi/text_layout.h"

namespace platform::gdi {

namespace {

int advance(unsigned char c, int x, const TextLayoutOptions& o, const CharWidth& width) {
    // A tab reaches the next multiple of tab_width: from 50 with width 40 it advances 30, and from
    // 80 a full 40.
    if (c == '\t' && o.expand_tabs && o.tab_width > 0) return (x / o.tab_width + 1) * o.tab_width - x;
    return width(c);
}

struct Marked {
    std::string text;
    std::vector<bool> underline;
};

// Text and flags grow together, one flag for each character: "S&ave && go" becomes "Save & go"
// with only the a marked.
Marked strip_prefixes(std::string_view text, bool prefixes) {
    Marked m;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        bool mark = false;
        if (prefixes && c == '&') {
            if (i + 1 >= text.size()) break; // a lone '&' at the end shows nothing
            c = text[++i];
            mark = c != '&';
        }
        m.text.push_back(c);
        m.underline.push_back(mark);
    }
    return m;
}

void emit(std::vector<TextLine>& out, const Marked& m, size_t from, size_t to, const TextLayoutOptions& o,
          const CharWidth& width) {
    TextLine line;
    line.text = m.text.substr(from, to - from);
    for (size_t i = from; i < to; ++i)
        if (m.underline[i]) line.underlined.push_back(int(i - from));
    line.width = char_positions(line.text, o, width).back();
    out.push_back(std::move(line));
}

// One paragraph (no line ends) into lines no wider than max_width where spaces allow.
void break_words(std::vector<TextLine>& out, const Marked& m, size_t start, size_t end,
                 const TextLayoutOptions& o, const CharWidth& width) {
    while (true) {
        size_t i = start;
        int x = 0;
        size_t break_end = std::string::npos, break_next = std::string::npos;
        bool broke = false;
        while (i < end) {
            unsigned char c = static_cast<unsigned char>(m.text[i]);
            // Only the first space after a word sets a break, so spaces that open a line never do.
            if (c == ' ' && i > start && m.text[i - 1] != ' ') {
                break_end = i;
                size_t j = i;
                while (j < end && m.text[j] == ' ')
                    ++j;
                break_next = j;
            }
            int w = advance(c, x, o, width);
            // Spaces may pass the edge without forcing a break. With widths of 1 and max_width 7,
            // "one two three" becomes "one two" and "three", the spaces between dropped. A word
            // with no break before it stays whole, however wide.
            if (c != ' ' && x + w > o.max_width && break_end != std::string::npos) {
                emit(out, m, start, break_end, o, width);
                start = break_next;
                broke = true;
                break;
            }
            x += w;
            ++i;
        }
        if (!broke) {
            emit(out, m, start, end, o, width);
            return;
        }
        if (start >= end) return;
    }
}

} // namespace

std::vector<int> char_positions(std::string_view text, const TextLayoutOptions& o, const CharWidth& width) {
    std::vector<int> xs;
    xs.reserve(text.size() + 1);
    int x = 0;
    for (char c : text) {
        xs.push_back(x);
        x += advance(static_cast<unsigned char>(c), x, o, width);
    }
    xs.push_back(x);
    return xs;
}

std::vector<TextLine> layout_text(std::string_view text, const TextLayoutOptions& o, const CharWidth& width) {
    Marked m = strip_prefixes(text, o.prefixes);
    std::vector<TextLine> out;
    if (o.single_line) {
        emit(out, m, 0, m.text.size(), o, width);
        return out;
    }
    size_t start = 0;
    size_t n = m.text.size();
    while (true) {
        size_t end = start;
        while (end < n && m.text[end] != '\r' && m.text[end] != '\n')
            ++end;
        if (o.word_break)
            break_words(out, m, start, end, o, width);
        else
            emit(out, m, start, end, o, width);
        if (end >= n) break;
        // CR LF, LF or CR ends a line.
        start = end + ((m.text[end] == '\r' && end + 1 < n && m.text[end + 1] == '\n') ? 2 : 1);
        // A line end that closes the text adds no empty line, though empty text still gives one.
        if (start >= n) break;
    }
    return out;
}

} // namespace platform::gdi
