// The edit control as a person uses it, on the edit demonstration program (tests/demo/edit):
// a read-only viewer of 60 numbered lines (id 1), a writable word-wrapping edit (id 2) and a
// single-line edit limited to 10 characters (id 3).
#include "support/app.h"
#include <gtest/gtest.h>
#include <cstdio>
#include <string>

using namespace tilvara_test;

namespace {

// Drives the three edits of the demonstration program with keys, mouse and posted messages, then
// checks their text, selection, scroll position, notifications and pixels. SetUp starts the
// program, reads from the log where the edits place their text, and clears the log. With those
// measurements x_in(), y_of_row() and click_row() turn a visible row into a screen point, so no
// font size is fixed here. Expected offsets count characters from the start of the whole text, CR
// LF as two, and viewer line n starts at n * kLine.
constexpr unsigned kEmSetSel = 0x0401; // EM_SETSEL
// From here on the program's own messages, whose numbers must match the demonstration program's.
// Apart from this one they are sent with the id of the edit they concern; kCheckBlock and
// kScrollPos answer in the log.
constexpr unsigned kClearLog = 0x0400 + 103;
constexpr unsigned kCheckBlock = 0x0400 + 104;
constexpr unsigned kReplace = 0x0400 + 105;
constexpr unsigned kSetText = 0x0400 + 106;
constexpr unsigned kScrollPos = 0x0400 + 107;
constexpr size_t kLine = 54; // every viewer line: 52 characters and CR LF

const Rgb kHighlight { 0, 0, 128 };
const Rgb kWindow { 255, 255, 255 };

// Packs the two ends of a selection into one message parameter: make_long(108, 112) is 112 * 65536
// + 108 = 7340140. Both must stay within 16 bits, or the start would spill into the end.
long long make_long(size_t low, size_t high) { return static_cast<long long>(low | (high << 16)); }

// Where an edit draws its text, measured from its client area. The line height starts at 1 so that
// visible_lines() does not divide by zero before the real values are read.
struct Format {
    int left { 0 }, top { 0 }, right { 0 }, bottom { 0 }, line_height { 1 };
    // Rounds down to whole lines: 100 pixels at 16 a line are 6.
    int visible_lines() const { return (bottom - top) / line_height; }
};

class EditDemo : public testing::Test {
  protected:
    void SetUp() override {
        app.start(TILVARA_EDIT_DEMO);
        main = app.find_window(by_class("EditDemo"));
        viewer = app.find_window(by_class("Edit").with_id(1));
        writer = app.find_window(by_class("Edit").with_id(2));
        line = app.find_window(by_class("Edit").with_id(3));
        for (int id = 1; id <= 3; ++id) {
            Format f;
            std::string key = "format:" + std::to_string(id) + ":";
            // The format entries are already in the log once the program is up, so they have to be
            // read before clear_log() below removes them.
            std::string l = log();
            size_t at = l.find(key);
            // A fatal failure in SetUp keeps GoogleTest from running the test body, which would
            // otherwise click at points worked out from an unset Format.
            ASSERT_NE(at, std::string::npos) << l;
            ASSERT_EQ(std::sscanf(l.c_str() + at + key.size(), "%d,%d,%d,%d,%d", &f.left, &f.top, &f.right,
                                  &f.bottom, &f.line_height),
                      5);
            formats[id] = f;
        }
        clear_log();
    }

    std::string log() { return app.find_window(by_class("DemoLog")).text; }
    void clear_log() { app.post(main.hwnd, kClearLog); }

    // A screen point on visible row `row` of an edit, dx pixels into its text.
    int x_in(const WindowInfo& e, int dx) { return e.client.left + formats[e.id].left + dx; }
    int y_of_row(const WindowInfo& e, int row) {
        const Format& f = formats[e.id];
        return e.client.top + f.top + row * f.line_height + f.line_height / 2;
    }
    // One pixel into the text is still in the first half of the first character, so the caret
    // lands at the start of the row.
    void click_row(const WindowInfo& e, int row, int dx = 1) { app.click(x_in(e, dx), y_of_row(e, row)); }

    // Lines are numbered from 0, like the rows of an unscrolled viewer. The 52 characters and the
    // closing null fit the buffer.
    std::string viewer_line(int n) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "Line %02d: the quick brown fox jumps over the lazy dog", n);
        return buf;
    }

    App app;
    // Read once in SetUp. Their rectangles serve the whole test, but text, selection and focus
    // must be asked for again through app.
    WindowInfo main, viewer, writer, line;
    // Indexed by control id, 1 to 3; element 0 is not used.
    Format formats[4];
};

TEST_F(EditDemo, TypingInsertsTextAndTellsUpdateBeforeChange) {
    click_row(writer, 0);
    app.type("Hi");
    EditInfo e = app.edit(writer.hwnd);
    EXPECT_EQ(e.text, "Hi");
    EXPECT_EQ(e.selection_start, 2);
    EXPECT_EQ(e.selection_end, 2);
    // The log was last cleared in SetUp, so the focus from the click comes first, followed by one
    // update and change pair for each of the two letters.
    EXPECT_EQ(log(), "2:setfocus;2:update;2:change;2:update;2:change;");

    // Enter breaks the line with CR LF; Backspace takes a character, then CR LF whole.
    app.type("\nx");
    e = app.edit(writer.hwnd);
    EXPECT_EQ(e.text, "Hi\r\nx");
    EXPECT_EQ(e.line_count, 2);
    app.key("Backspace");
    app.key("Backspace");
    EXPECT_EQ(app.edit(writer.hwnd).text, "Hi");

    // Without ES_AUTOHSCROLL the words wrap at the window's edge: more lines, no line breaks.
    std::string sentence = " and a sentence long enough to go past the right edge of the box";
    app.type(sentence);
    e = app.edit(writer.hwnd);
    // Equality with the typed text shows that wrapping put no CR LF into it, while the line count
    // still grows.
    EXPECT_EQ(e.text, "Hi" + sentence);
    EXPECT_GE(e.line_count, 2);
}

TEST_F(EditDemo, TheReadOnlyViewerRefusesEditsButMovesTheCaret) {
    std::string before = app.edit(viewer.hwnd).text;
    click_row(viewer, 0);
    // Typing, Enter, Backspace, Delete and both cut shortcuts each try to change the text; none
    // may.
    app.type("xyz\n");
    app.key("Backspace");
    app.key("Delete");
    app.key("X", Ctrl);
    app.key("Delete", Shift);
    EditInfo e = app.edit(viewer.hwnd);
    EXPECT_EQ(e.text, before);
    EXPECT_TRUE(e.readonly);
    // Searched for instead of comparing the whole log, because the click has left a focus entry
    // there.
    EXPECT_EQ(log().find("1:update"), std::string::npos) << log();
    EXPECT_EQ(log().find("1:change"), std::string::npos) << log();

    app.key("End");
    e = app.edit(viewer.hwnd);
    // End stops before the CR LF, after the line's 52 characters.
    EXPECT_EQ(e.selection_start, 52);
    EXPECT_EQ(e.selection_end, 52);
    app.key("End", Shift | Ctrl);
    e = app.edit(viewer.hwnd);
    EXPECT_EQ(e.selection_start, 52);
    EXPECT_EQ(e.selection_end, static_cast<int>(before.size()));
}

TEST_F(EditDemo, KeysMoveAndSelectByCharacterWordAndLine) {
    click_row(writer, 0);
    app.type("one two three\nfour five");
    ASSERT_EQ(app.edit(writer.hwnd).text, "one two three\r\nfour five");
    // The first line takes 0 to 13, CR LF 13 to 15, and "four five" 15 to 24. Ctrl+Right goes to
    // the start of the next word, so the first step takes "one " with its blank, 0 to 4. The two
    // ends are reported smaller first: after Shift+Left from 20 the caret is at 19 and the answer
    // is 19, 20.
    struct {
        const char* key;
        unsigned modifiers;
        int start, end;
    } steps[] = {
        { "Home", Ctrl, 0, 0 },           { "Right", Shift | Ctrl, 0, 4 },
        { "Right", Shift | Ctrl, 0, 8 },  { "End", Shift, 0, 13 },
        { "Right", Shift, 0, 15 },        // CR LF is one step
        { "Right", NoModifiers, 15, 15 }, // an arrow drops the selection at its end
        { "Right", Ctrl, 20, 20 },        { "Left", Shift, 19, 20 },
        { "Left", NoModifiers, 19, 19 },  { "Home", NoModifiers, 15, 15 },
        { "Up", NoModifiers, 0, 0 },      { "Down", Shift, 0, 15 },
        { "Up", NoModifiers, 0, 0 },      { "End", NoModifiers, 13, 13 },
        { "Down", NoModifiers, 24, 24 }, // the shorter line's end
        { "Up", NoModifiers, 13, 13 },   // and back to the column the caret came from
        { "End", Ctrl, 24, 24 },          { "Home", Shift | Ctrl, 0, 24 },
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(std::string(s.key) + " with modifiers " + std::to_string(s.modifiers));
        app.key(s.key, s.modifiers);
        EditInfo e = app.edit(writer.hwnd);
        EXPECT_EQ(e.selection_start, s.start);
        EXPECT_EQ(e.selection_end, s.end);
    }
    app.key("Delete");
    EXPECT_EQ(app.edit(writer.hwnd).text, "");
}

TEST_F(EditDemo, TheMouseClicksDragsAndDoubleClicksASelection) {
    click_row(viewer, 1);
    EditInfo e = app.edit(viewer.hwnd);
    EXPECT_EQ(e.selection_start, static_cast<int>(kLine));
    EXPECT_EQ(e.selection_end, static_cast<int>(kLine));

    // From the start of row 0 to the start of row 2 covers two whole lines, 0 to 108.
    app.drag(x_in(viewer, 1), y_of_row(viewer, 0), x_in(viewer, 1), y_of_row(viewer, 2));
    e = app.edit(viewer.hwnd);
    EXPECT_EQ(e.selection_start, 0);
    EXPECT_EQ(e.selection_end, static_cast<int>(2 * kLine));
    // The edit must let go of the mouse once the button is up.
    EXPECT_EQ(app.state().capture, 0);

    app.double_click(x_in(viewer, 3), y_of_row(viewer, 2));
    e = app.edit(viewer.hwnd);
    EXPECT_EQ(e.selection_start, static_cast<int>(2 * kLine));
    // Unlike Ctrl+Right, a double click leaves out what follows the word: 108 to 112.
    EXPECT_EQ(e.selection_end, static_cast<int>(2 * kLine + 4)); // "Line"

    // Dragging below the window scrolls it along.
    int below = viewer.client.bottom + 5;
    app.drag(x_in(viewer, 1), y_of_row(viewer, 0), x_in(viewer, 1), below);
    e = app.edit(viewer.hwnd);
    EXPECT_GT(e.first_line, 0);
    EXPECT_EQ(e.selection_start, 0);
    // At least the start of the first line that was hidden before the drag; how much further it
    // scrolls is left open.
    EXPECT_GE(e.selection_end, static_cast<int>(formats[1].visible_lines() * kLine));
}

TEST_F(EditDemo, SetSelScrollsTheCaretIntoViewUnlessAskedNotTo) {
    const int visible = formats[1].visible_lines();
    ASSERT_GT(visible, 2);
    ASSERT_LT(visible, 50);
    app.post(viewer.hwnd, kEmSetSel, 0, make_long(50 * kLine, 50 * kLine + 7));
    EditInfo e = app.edit(viewer.hwnd);
    EXPECT_EQ(e.selection_start, static_cast<int>(50 * kLine));
    EXPECT_EQ(e.selection_end, static_cast<int>(50 * kLine + 7));
    EXPECT_EQ(e.first_line, 50 - visible + 1); // line 50 is the last one shown

    // The found text stays highlighted without the focus (ES_NOHIDESEL).
    EXPECT_EQ(app.pixel(x_in(viewer, 3), y_of_row(viewer, visible - 1) - formats[1].line_height / 2),
              kHighlight);

    app.post(viewer.hwnd, kEmSetSel, 1, make_long(2 * kLine, 2 * kLine + 4));
    e = app.edit(viewer.hwnd);
    EXPECT_EQ(e.selection_start, static_cast<int>(2 * kLine));
    EXPECT_EQ(e.first_line, 50 - visible + 1);

    // 0xFFFF reaches the end; the caret there shows the last page.
    app.post(viewer.hwnd, kEmSetSel, 0, make_long(0, 0xFFFF));
    e = app.edit(viewer.hwnd);
    EXPECT_EQ(e.selection_start, 0);
    EXPECT_EQ(e.selection_end, static_cast<int>(e.text.size()));
    EXPECT_EQ(e.first_line, e.line_count - visible);
}

TEST_F(EditDemo, TheViewScrollsWithTheKeys) {
    const int visible = formats[1].visible_lines();
    click_row(viewer, 0);
    struct {
        const char* key;
        unsigned modifiers;
        int first_line;
        size_t caret;
    } steps[] = {
        { "PageDown", NoModifiers, visible, visible * kLine },
        { "PageDown", NoModifiers, 2 * visible, 2 * visible * kLine },
        { "PageUp", NoModifiers, visible, visible * kLine },
        { "End", Ctrl, 61 - visible, 60 * kLine },
        { "Home", Ctrl, 0, 0 },
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.key);
        app.key(s.key, s.modifiers);
        EditInfo e = app.edit(viewer.hwnd);
        EXPECT_EQ(e.first_line, s.first_line);
        EXPECT_EQ(e.selection_end, static_cast<int>(s.caret));
    }
}

TEST_F(EditDemo, TheScrollBarsFollowTheView) {
    // Clears the log first, so the result holds only the answer: "scroll:1:" with the vertical and
    // then the horizontal position.
    auto positions = [this] {
        clear_log();
        app.post(main.hwnd, kScrollPos, 1);
        return log();
    };
    EXPECT_EQ(positions(), "scroll:1:0,0;");
    // A click on the vertical bar's down arrow scrolls a line and says so first.
    clear_log();
    app.click(viewer.client.right + 8, viewer.client.bottom - 8);
    EXPECT_EQ(app.edit(viewer.hwnd).first_line, 1);
    EXPECT_NE(log().find("1:vscroll;"), std::string::npos) << log();
    EXPECT_EQ(positions(), "scroll:1:1,0;");

    // The end of a line wider than the window scrolls it sideways, Home scrolls back.
    click_row(viewer, 0);
    app.key("End");
    EditInfo e = app.edit(viewer.hwnd);
    EXPECT_EQ(e.selection_end, static_cast<int>(kLine + 52));
    std::string scrolled = positions();
    // rfind with position 0 tests how the string starts: the vertical position must stay 1. The
    // horizontal one depends on the font, so it only has to differ from 0.
    EXPECT_EQ(scrolled.rfind("scroll:1:1,", 0), 0u) << scrolled;
    EXPECT_NE(scrolled, "scroll:1:1,0;");
    app.key("Home");
    EXPECT_EQ(positions(), "scroll:1:1,0;");
    app.key("End", Ctrl);
    // The last line is empty, so the view also has to come back to the left edge.
    EXPECT_EQ(positions(), "scroll:1:" + std::to_string(61 - formats[1].visible_lines()) + ",0;");
}

TEST_F(EditDemo, CopyAndPasteGoBetweenControls) {
    // Copy a whole line from the read-only viewer into the writer.
    click_row(viewer, 5);
    // Selects the 52 characters without their CR LF, so the paste adds no second line to the
    // writer.
    app.key("End", Shift);
    app.key("C", Ctrl);
    click_row(writer, 0);
    app.key("V", Ctrl);
    EXPECT_EQ(app.edit(writer.hwnd).text, viewer_line(5));

    // Too long for the single line's limit: refused whole, with EN_MAXTEXT.
    click_row(line, 0);
    clear_log();
    app.key("Insert", Shift);
    EXPECT_EQ(app.edit(line.hwnd).text, "");
    EXPECT_EQ(log(), "3:maxtext;");

    // Cut in the writer, paste into the single line.
    click_row(writer, 0);
    app.key("End", Ctrl);
    // Two words back select "lazy dog", 8 characters, which fit the limit of 10.
    app.key("Left", Shift | Ctrl);
    app.key("Left", Shift | Ctrl);
    app.key("X", Ctrl);
    EXPECT_EQ(app.edit(writer.hwnd).text, "Line 05: the quick brown fox jumps over the ");
    click_row(line, 0);
    app.key("V", Ctrl);
    EXPECT_EQ(app.edit(line.hwnd).text, "lazy dog");
    app.key("Home", Shift);
    app.key("Delete", Shift);
    EXPECT_EQ(app.edit(line.hwnd).text, "");
}

TEST_F(EditDemo, UndoTakesBackTheLastEditAndUndoesItself) {
    click_row(writer, 0);
    // Letters, Backspace and the next letter count as one edit: the first Ctrl+Z empties the box,
    // and the second brings back "abd", not an earlier stage.
    app.type("abc");
    app.key("Backspace");
    app.type("d");
    app.key("Z", Ctrl);
    EXPECT_EQ(app.edit(writer.hwnd).text, "");
    app.key("Z", Ctrl);
    EXPECT_EQ(app.edit(writer.hwnd).text, "abd");

    // Moving the caret starts a new step.
    app.key("Home");
    app.type("X");
    EXPECT_EQ(app.edit(writer.hwnd).text, "Xabd");
    app.key("Z", Ctrl);
    EditInfo e = app.edit(writer.hwnd);
    EXPECT_EQ(e.text, "abd");
    // Undoing puts the caret back where the typing began.
    EXPECT_EQ(e.selection_start, 0);
    EXPECT_EQ(e.selection_end, 0);
}

TEST_F(EditDemo, TheLimitStopsTypingWithMaxText) {
    click_row(line, 0);
    clear_log();
    app.type("0123456789AB");
    EXPECT_EQ(app.edit(line.hwnd).text, "0123456789");
    std::string expected;
    // Ten characters are accepted with a pair of notifications each; A and B are then refused with
    // one entry apiece.
    for (int i = 0; i < 10; ++i)
        expected += "3:update;3:change;";
    expected += "3:maxtext;3:maxtext;";
    EXPECT_EQ(log(), expected);
    // Deleting makes room again.
    app.key("Backspace");
    app.type("Z");
    EXPECT_EQ(app.edit(line.hwnd).text, "012345678Z");
}

TEST_F(EditDemo, FocusMovingAwayTellsKillFocusAndHidesTheSelection) {
    click_row(writer, 0);
    app.type("select me");
    app.key("Home", Shift);
    // Half a line above the middle is the top pixel row of the line, which shows the background
    // and not the strokes of the letters.
    EXPECT_EQ(app.pixel(x_in(writer, 1), y_of_row(writer, 0) - formats[2].line_height / 2), kHighlight);
    clear_log();
    click_row(line, 0);
    EXPECT_EQ(log(), "2:killfocus;3:setfocus;");
    // Asked for again, because the copy in line dates from SetUp.
    EXPECT_TRUE(app.window(line.hwnd).focused);
    // Without ES_NOHIDESEL the selection is kept but no longer shown.
    EditInfo e = app.edit(writer.hwnd);
    EXPECT_EQ(e.selection_start, 0);
    EXPECT_EQ(e.selection_end, 9);
    EXPECT_EQ(app.pixel(x_in(writer, 1), y_of_row(writer, 0) - formats[2].line_height / 2), kWindow);
}

TEST_F(EditDemo, TheProgramReplacesInTheReadOnlyViewerAndReadsItsBlock) {
    app.post(viewer.hwnd, kEmSetSel, 0, make_long(2 * kLine, 2 * kLine + 7));
    clear_log();
    app.post(main.hwnd, kReplace, 1);
    EditInfo e = app.edit(viewer.hwnd);
    EXPECT_EQ(e.text.substr(2 * kLine - 2, 14), "\r\n[replaced]: ");
    EXPECT_EQ(e.selection_start, static_cast<int>(2 * kLine + 10));
    EXPECT_EQ(e.selection_end, static_cast<int>(2 * kLine + 10));
    // Posted without clearing the log, so the notifications of the replacement come before the
    // answer.
    app.post(main.hwnd, kCheckBlock, 1);
    EXPECT_EQ(log(), "1:update;1:change;block:1:same;");

    // A new text is no edit: no notifications, back to the top with nothing selected.
    clear_log();
    app.post(main.hwnd, kSetText, 1);
    e = app.edit(viewer.hwnd);
    EXPECT_EQ(e.text, "Loaded text");
    EXPECT_EQ(e.first_line, 0);
    EXPECT_EQ(e.line_count, 1);
    EXPECT_EQ(e.selection_end, 0);
    app.post(main.hwnd, kCheckBlock, 1);
    EXPECT_EQ(log(), "block:1:same;");

    // Past the limit nothing is inserted.
    app.post(main.hwnd, kSetText, 3);
    clear_log();
    app.post(main.hwnd, kReplace, 3);
    // The 11 characters set by the program stay although the limit is 10; the limit applies to the
    // insertion that follows, which is refused whole.
    EXPECT_EQ(app.edit(line.hwnd).text, "Loaded text");
    EXPECT_EQ(log(), "3:maxtext;");
}

TEST_F(EditDemo, TheBlockFollowsEveryKindOfEdit) {
    // Cutting "edit" leaves "some words to "; pasted at the start it gives "editsome words to ".
    // Delete then takes the s, and Ctrl+Z puts it back.
    click_row(writer, 0);
    app.type("some words to edit");
    app.key("Left", Shift | Ctrl);
    app.key("X", Ctrl);
    app.key("Home");
    app.key("V", Ctrl);
    app.key("Delete");
    app.key("Z", Ctrl);
    // Fatal, because the answer about the block means little if the edits did not lead to this
    // text.
    ASSERT_EQ(app.edit(writer.hwnd).text, "editsome words to ");
    clear_log();
    app.post(main.hwnd, kCheckBlock, 2);
    EXPECT_EQ(log(), "block:2:same;");
}

} // namespace
