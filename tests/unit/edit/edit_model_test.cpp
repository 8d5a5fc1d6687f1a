/*
 * Drives the text model behind an edit control without any window or font. Positions are byte
 * offsets into the text, in which CR LF counts as two. A model carries its text, selection, a
 * single undo step and a modified flag from call to call, so the order of calls within a test
 * matters: an edit acts on the selection set before it, and setting the text discards the undo
 * step. Most tests build a model with one-pixel characters, so that pixel widths can be read as
 * character counts, and then run a table of cases over it.
 */
#include "controls/edit_model.h"
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>

using platform::controls::CharWidths;
using platform::controls::EditModel;
using Outcome = EditModel::Outcome;

namespace {

// A line as the tables state it. The length leaves out the line break, but on a wrapped line it
// includes the spaces at its end.
struct LineSpan {
    size_t start;
    size_t length;
    bool operator==(const LineSpan&) const = default;
};

// Googletest uses this to print the spans when a comparison fails.
std::ostream& operator<<(std::ostream& out, const LineSpan& l) {
    return out << "{" << l.start << "," << l.length << "}";
}

std::vector<LineSpan> lines_of(const EditModel& m) {
    std::vector<LineSpan> out;
    for (int i = 0; i < m.line_count(); ++i)
        out.push_back({ m.line(i).start, m.line(i).length });
    return out;
}

// One pixel per character, tab stops every 8: widths read as character counts.
EditModel model(const std::string& text, bool multiline = true, int wrap = 0) {
    // A wrap width of 0 means no wrapping. Setting the text leaves the model unmodified, with
    // nothing to undo and the caret at 0.
    EditModel m;
    m.set_multiline(multiline);
    m.set_widths(CharWidths::uniform(1));
    m.set_wrap_width(wrap);
    m.set_text(text);
    return m;
}

// A break at the end of the text opens one more, empty line, and an empty text still has one line.
// In "a\n\r\nb" the LF at 1 and the CR LF at 2 are two breaks, so the lines start at 0, 2 and 4.
TEST(EditModelLines, BreakAtCrLfAndBareLfOnly) {
    struct Case {
        const char* text;
        bool multiline;
        std::vector<LineSpan> lines;
    } cases[] = {
        { "", true, { { 0, 0 } } },
        { "abc", true, { { 0, 3 } } },
        { "ab\r\ncd", true, { { 0, 2 }, { 4, 2 } } },
        { "ab\ncd\n", true, { { 0, 2 }, { 3, 2 }, { 6, 0 } } },
        { "a\r\n\r\nb", true, { { 0, 1 }, { 3, 0 }, { 5, 1 } } },
        { "a\n\r\nb", true, { { 0, 1 }, { 2, 0 }, { 4, 1 } } },
        { "a\rb", true, { { 0, 3 } } }, // a bare CR is an ordinary character
        { "\r\n", true, { { 0, 0 }, { 2, 0 } } },
        { "ab\r\ncd", false, { { 0, 6 } } }, // a single-line control has one line whatever it holds
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
        EditModel m = model(c.text, c.multiline);
        EXPECT_EQ(lines_of(m), c.lines);
        // Every offset, the end included, lies on the last line that starts at or before it.
        for (size_t pos = 0; pos <= m.length(); ++pos) {
            int expected = 0;
            for (size_t i = 0; i < c.lines.size(); ++i)
                if (c.lines[i].start <= pos) expected = static_cast<int>(i);
            EXPECT_EQ(m.line_of(pos), expected) << "at " << pos;
        }
    }
}

TEST(EditModelLines, MessageQueries) {
    // The lines start at 0, 5 and 10, and the text is 15 long.
    EditModel m = model("one\r\ntwo2\nthree");
    // Line starts, -1 past the end; a negative line means the caret's.
    EXPECT_EQ(m.line_index(0), 0);
    EXPECT_EQ(m.line_index(1), 5);
    EXPECT_EQ(m.line_index(2), 10);
    EXPECT_EQ(m.line_index(3), -1);
    m.set_selection(12, 12);
    EXPECT_EQ(m.line_index(-1), 10);

    // A position beyond the text, such as 99, is answered as if it were the end. Position 4,
    // between CR and LF, still reports the first line.
    struct {
        int pos;
        int length;
        int line;
    } by_char[] = { { 0, 3, 0 }, { 3, 3, 0 },  { 4, 3, 0 },  { 5, 4, 1 },
                    { 9, 4, 1 }, { 10, 5, 2 }, { 15, 5, 2 }, { 99, 5, 2 } };
    for (auto c : by_char) {
        SCOPED_TRACE(c.pos);
        EXPECT_EQ(m.line_length_at(c.pos), c.length);
        EXPECT_EQ(m.line_from_char(c.pos), c.line);
    }

    // Selection "e\r\ntw": one character left of it on its first line, two right of it on its last.
    m.set_selection(7, 2);
    // With -1 the answer is what the selection leaves on the lines it touches. It covers 2 up to
    // 7, so offsets 0 and 1 remain on the first line and 7 and 8 on the last.
    EXPECT_EQ(m.line_length_at(-1), 2 + 2);
    EXPECT_EQ(m.line_from_char(-1), 0);

    // The filler shows how far a copy wrote: after a copy of three characters the fourth must
    // still be '#'.
    char buffer[8];
    std::memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(m.copy_line(2, buffer, 3), 3u);
    EXPECT_EQ(std::string(buffer, 4), "thr#"); // cut at the buffer's size, no NUL
    EXPECT_EQ(m.copy_line(1, buffer, sizeof buffer), 4u);
    EXPECT_EQ(std::string(buffer, 4), "two2");
    // A line past the last copies nothing and returns 0.
    EXPECT_EQ(m.copy_line(3, buffer, sizeof buffer), 0u);
}

TEST(EditModelSelection, EndsAreOrderedAndClamped) {
    struct {
        size_t anchor, caret;
        size_t start, end, at_caret;
    } cases[] = {
        { 2, 5, 2, 5, 5 },        { 5, 2, 2, 5, 2 },
        { 0, 0xFFFF, 0, 10, 10 }, // "to the end"
        { 100, 3, 3, 10, 3 },     { 0xFFFF, 0xFFFF, 10, 10, 10 },
    };
    // The second argument of set_selection is where the caret goes, and it may lie before the
    // anchor. Both are cut to the text's length of 10 before being ordered, so 100 and 3 select 3
    // to 10 with the caret at 3.
    EditModel m = model("0123456789");
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << c.anchor << "," << c.caret);
        m.set_selection(c.anchor, c.caret);
        EXPECT_EQ(m.selection_start(), c.start);
        EXPECT_EQ(m.selection_end(), c.end);
        EXPECT_EQ(m.caret(), c.at_caret);
        EXPECT_EQ(m.selected_text(), std::string("0123456789").substr(c.start, c.end - c.start));
    }
}

// What counts is the length after the edit, with the selection already taken out. Replacing 2 of 5
// characters by 7 makes 10 and is allowed at limit 10; by 8 makes 11 and nothing is inserted, not
// even the part that would fit. A text already over the limit may still be edited if it gets
// shorter: 12 - 2 + 1 is 11, which is accepted.
TEST(EditModelLimit, InsertionsPastTheLimitAreRefusedWhole) {
    struct {
        const char* text;
        size_t limit;
        size_t sel_start, sel_end;
        const char* replacement;
        Outcome outcome;
        const char* after;
    } cases[] = {
        { "12345", 10, 1, 3, "xy", Outcome::Done, "1xy45" },
        { "12345", 10, 1, 3, "abcdefg", Outcome::Done, "1abcdefg45" },     // exactly at the limit
        { "12345", 10, 1, 3, "abcdefgh", Outcome::Refused, "12345" },      // one over
        { "0123456789", 10, 10, 10, "x", Outcome::Refused, "0123456789" }, // full
        { "0123456789AB", 10, 0, 2, "x", Outcome::Done, "x23456789AB" },   // over already: shrinking is fine
        { "0123456789AB", 10, 0, 1, "xy", Outcome::Refused, "0123456789AB" }, // but not growing
        { "abc", 0, 3, 3, "d", Outcome::Done, "abcd" },                       // 0: no limit but the largest
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " <- " << c.replacement);
        EditModel m = model(c.text);
        // The limit is set after the text and does not cut it, which is how a case can start with
        // 12 characters under a limit of 10.
        m.set_limit(c.limit);
        m.set_selection(c.sel_start, c.sel_end);
        EXPECT_EQ(m.replace_selection(c.replacement), c.outcome);
        EXPECT_EQ(m.text(), c.after);
        // A refusal must leave no trace: the selection stays, no undo step appears and the text
        // does not count as modified.
        if (c.outcome == Outcome::Refused) {
            EXPECT_EQ(m.selection_start(), c.sel_start);
            EXPECT_EQ(m.selection_end(), c.sel_end);
            EXPECT_FALSE(m.can_undo());
            EXPECT_FALSE(m.modified());
        } else {
            EXPECT_TRUE(m.modified());
        }
    }
    EditModel m = model("");
    EXPECT_EQ(m.limit(), EditModel::default_limit);
    // Zero is not stored as such: it reads back as the largest size.
    m.set_limit(0);
    EXPECT_EQ(m.limit(), EditModel::max_text);
}

// A few steps on a model: t types characters one by one, r replaces the selection, s selects,
// b and d are Backspace and Delete.
struct Step {
    char kind;
    std::string text {};
    // For s only: a is the anchor and b the caret. The defaults let the other kinds leave them
    // out.
    size_t a { 0 };
    size_t b { 0 };
};

// Must return void, because FAIL returns from the function it is in. It ends only this run; the
// calling test goes on.
void run(EditModel& m, const std::vector<Step>& steps) {
    for (const auto& s : steps) {
        switch (s.kind) {
        case 't':
            // Each character is an edit of its own, marked as typing so that the model may join it
            // to the step before. The r kind passes no such mark.
            for (char ch : s.text)
                m.replace_selection(std::string_view(&ch, 1), EditModel::Step::Typing);
            break;
        case 'r': m.replace_selection(s.text); break;
        case 's': m.set_selection(s.a, s.b); break;
        case 'b': m.delete_back(); break;
        case 'd': m.delete_forward(); break;
        default: FAIL() << "unknown step " << s.kind;
        }
    }
}

// Typing, backspaces or deletes in a row form one step, and setting the selection closes it. In
// "moving ends a step" the undo therefore removes only the X and leaves "ab". Undoing also selects
// the text it brings back: three backspaces at the end of "hello" removed "llo", so 2 to 5 is
// selected afterwards. Only typed text came back as nothing, which leaves a bare caret.
TEST(EditModelUndo, OneStepThatUndoesItself) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<Step> steps;
        const char* after;
        const char* undone;
        size_t sel_start, sel_end; // after the undo: what it brought back
    } cases[] = {
        { "replace",
          "hello world",
          { { 's', "", 0, 5 }, { 'r', "HOWDY" } },
          "HOWDY world",
          "hello world",
          0,
          5 },
        { "typing gathers", "ab", { { 's', "", 2, 2 }, { 't', "cde" } }, "abcde", "ab", 2, 2 },
        { "rubbing out typing", "", { { 't', "abx" }, { 'b' }, { 't', "c" } }, "abc", "", 0, 0 },
        { "moving ends a step", "", { { 't', "ab" }, { 's', "", 0, 0 }, { 't', "X" } }, "Xab", "ab", 0, 0 },
        { "typing over a selection", "hello", { { 's', "", 1, 4 }, { 't', "EY" } }, "hEYo", "hello", 1, 4 },
        { "backspaces gather",
          "hello",
          { { 's', "", 5, 5 }, { 'b' }, { 'b' }, { 'b' } },
          "he",
          "hello",
          2,
          5 },
        { "deletes gather", "hello", { { 's', "", 0, 0 }, { 'd' }, { 'd' } }, "llo", "hello", 0, 2 },
        { "backspace takes CR LF whole", "a\r\nb", { { 's', "", 3, 3 }, { 'b' } }, "ab", "a\r\nb", 1, 3 },
        { "delete takes CR LF whole", "a\r\nb", { { 's', "", 1, 1 }, { 'd' } }, "ab", "a\r\nb", 1, 3 },
        { "backspace deletes a selection", "hello", { { 's', "", 1, 3 }, { 'b' } }, "hlo", "hello", 1, 3 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditModel m = model(c.text);
        run(m, c.steps);
        EXPECT_EQ(m.text(), c.after);
        // Stops here if no step was recorded, since the checks that follow would only repeat that
        // failure.
        ASSERT_TRUE(m.can_undo());
        EXPECT_TRUE(m.undo());
        EXPECT_EQ(m.text(), c.undone);
        EXPECT_EQ(m.selection_start(), c.sel_start);
        EXPECT_EQ(m.selection_end(), c.sel_end);
        // The undo is itself undone by the next one.
        EXPECT_TRUE(m.undo());
        EXPECT_EQ(m.text(), c.after);
    }
}

TEST(EditModelUndo, SetTextAndEmptyForgetTheStep) {
    EditModel m = model("abc");
    m.set_selection(3, 3);
    m.replace_selection("d");
    EXPECT_TRUE(m.can_undo());
    EXPECT_TRUE(m.modified());
    m.set_text("xyz");
    EXPECT_FALSE(m.can_undo());
    EXPECT_FALSE(m.undo());
    EXPECT_FALSE(m.modified());
    EXPECT_EQ(m.text(), "xyz");
    // Setting the text put the caret at 0, so the "!" goes in front.
    m.replace_selection("!");
    // Forgets the step but keeps the edit it recorded.
    m.empty_undo();
    EXPECT_FALSE(m.can_undo());
    EXPECT_EQ(m.text(), "!xyz");
    // Nothing to remove is no edit at all.
    m.set_modified(false);
    // The insertion moved the caret, and Backspace has nothing to remove only at the very start.
    m.set_selection(0, 0);
    EXPECT_EQ(m.delete_back(), Outcome::Unchanged);
    EXPECT_EQ(m.replace_selection(""), Outcome::Unchanged);
    EXPECT_FALSE(m.modified());
}

// Spaces at the break stay on the line they end, however many there are. In "aa bb cc" at width 5,
// "aa bb" fills the line and the space after it hangs over, giving length 6. In "ab      cd" at
// width 4 six spaces hang, and the next line starts at 8.
TEST(EditModelWrap, BreaksAfterTheLastSpaceThatFits) {
    struct Case {
        const char* text;
        int wrap;
        std::vector<LineSpan> lines;
    } cases[] = {
        { "hello world", 8, { { 0, 6 }, { 6, 5 } } },
        { "hello world", 11, { { 0, 11 } } },
        { "hello world", 0, { { 0, 11 } } },
        { "abcdefghij", 4, { { 0, 4 }, { 4, 4 }, { 8, 2 } } }, // a word too long for a line is cut
        { "aa bb cc", 5, { { 0, 6 }, { 6, 2 } } },             // the space hangs past the edge
        { "ab      cd", 4, { { 0, 8 }, { 8, 2 } } },
        { "a\r\nlong words here", 6, { { 0, 1 }, { 3, 5 }, { 8, 6 }, { 14, 4 } } },
        { "x\ty z", 9, { { 0, 4 }, { 4, 1 } } }, // the tab reaches 8, "y" ends at 9, "z" does not fit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " in " << c.wrap);
        EditModel m = model(c.text, true, c.wrap);
        EXPECT_EQ(lines_of(m), c.lines);
    }
    // Where a wrapped line ends the next begins: the caret there is on the next line, and
    // clicking past a wrapped line's end stays on it.
    EditModel m = model("hello world", true, 8);
    EXPECT_EQ(m.line_of(6), 1);
    // Offset 6 already belongs to the next line, so the furthest a click can reach on this one is
    // 5, before the space.
    EXPECT_EQ(m.position_at(0, 100), 5u);
    EXPECT_EQ(m.position_at(1, 100), 11u);
    EXPECT_EQ(m.line_end(0), 5u);
    // A narrower window wraps the same text again.
    m.set_wrap_width(5);
    // The breaks do not move: "hello" is exactly 5 wide, its space hangs, and "world" fits as
    // well.
    EXPECT_EQ(lines_of(m), (std::vector<LineSpan> { { 0, 6 }, { 6, 5 } }));
    m.set_wrap_width(3);
    // At width 3 both words are cut: "hel", "lo ", "wor", "ld".
    EXPECT_EQ(m.line_count(), 4);
}

TEST(EditModelCaret, PositionsAndWidthsFollowTheFont) {
    EditModel m;
    m.set_multiline(true);
    // The other characters stay 6 wide, which makes the first line's edges 0, 2, 12, 48 and 54:
    // the tab stretches from 12 to the next stop.
    CharWidths w = CharWidths::uniform(6);
    w.width['i'] = 2;
    w.width['W'] = 10;
    m.set_widths(w); // tab stops every 48
    m.set_text("iW\tx\r\nWW");
    EXPECT_EQ(m.x_of(0), 0);
    EXPECT_EQ(m.x_of(1), 2);
    EXPECT_EQ(m.x_of(2), 12);
    EXPECT_EQ(m.x_of(3), 48);
    EXPECT_EQ(m.x_of(4), 54);
    EXPECT_EQ(m.x_of(5), 54); // inside the line break: the line's end
    EXPECT_EQ(m.line(0).width, 54);
    EXPECT_EQ(m.widest_line(), 54);
    struct {
        int line, x;
        size_t nearest, under;
    } hits[] = {
        { 0, -5, 0, 0 }, { 0, 0, 0, 0 },   { 0, 1, 1, 0 }, { 0, 6, 1, 1 }, { 0, 7, 2, 1 }, { 0, 29, 2, 2 },
        { 0, 31, 3, 2 }, { 0, 200, 4, 3 }, { 1, 4, 6, 6 }, { 1, 5, 7, 6 }, { 7, 5, 7, 6 },
    };
    for (auto h : hits) {
        SCOPED_TRACE(testing::Message() << "line " << h.line << " x " << h.x);
        EXPECT_EQ(m.position_at(h.line, h.x), h.nearest);
        EXPECT_EQ(m.position_at(h.line, h.x, false), h.under);
    }
}

TEST(EditModelCaret, WordsAndLineBreaks) {
    //                     0123456789012345 6 7890
    EditModel m = model("one two  three, \r\nfour");
    // Moving right passes the rest of the word and the spaces after it: from 4, over "two" and two
    // spaces, to 9. The comma is a word of its own, so 9 goes to 14 and then 16. The line break is
    // a stop too, in both directions.
    struct {
        size_t from;
        size_t right, left;
    } words[] = {
        { 0, 4, 0 },    { 1, 4, 0 },    { 4, 9, 0 },    { 6, 9, 4 },    { 9, 14, 4 },   { 14, 16, 9 },
        { 16, 18, 14 }, { 17, 18, 16 }, { 18, 22, 16 }, { 20, 22, 18 }, { 22, 22, 18 },
    };
    for (auto w : words) {
        SCOPED_TRACE(w.from);
        EXPECT_EQ(m.word_right(w.from), w.right);
        EXPECT_EQ(m.word_left(w.from), w.left);
    }
    // A double click takes the run of like characters at the offset: a word, the comma, or a run
    // of spaces such as 7 to 9. At the line break the range is empty, and at the end of the text
    // it is the word just before.
    struct {
        size_t at, start, end;
    } double_clicks[] = { { 0, 0, 3 },   { 2, 0, 3 },    { 3, 3, 4 },    { 7, 7, 9 },
                          { 12, 9, 14 }, { 14, 14, 15 }, { 16, 16, 16 }, { 22, 18, 22 } };
    for (auto d : double_clicks) {
        SCOPED_TRACE(d.at);
        EXPECT_EQ(m.word_at(d.at), std::make_pair(d.start, d.end));
    }
    // CR LF is passed in one move, so the caret does not stop between the two. At either end of
    // the text the position stays put.
    EXPECT_EQ(m.next_position(16), 18u);
    EXPECT_EQ(m.previous_position(18), 16u);
    EXPECT_EQ(m.next_position(22), 22u);
    EXPECT_EQ(m.previous_position(0), 0u);
    EXPECT_EQ(m.line_home(20), 18u);
    // The line's end is before its CR, at 16, not where the next line starts.
    EXPECT_EQ(m.line_end(2), 16u);
    EXPECT_EQ(m.line_end(19), 22u);
}

} // namespace
