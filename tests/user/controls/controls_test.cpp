// The standard controls as a person uses them, on the controls demonstration program: a window
// with a sorted list box that notifies (101), an unsorted one that does not (102), push buttons
// (201, default 202), a check box (203), two radio buttons (204, 205), a group box (206) around a
// button (207), a vertical scroll bar (401, range 0 to 10), a drop-down combo box (501) and a pane
// with a window scroll bar (601). What the window hears is in the text of its "DemoLog" window.
#include "support/app.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace tilvara_test;

namespace {

// Drives the controls demonstration program with mouse, key and posted messages and compares what
// its windows then hold with expected text, selections, sizes and pixels. The Controls fixture
// starts the program for a test and keeps the main window's handle, under which the controls are
// looked up by id. An action usually runs inside heard(), which empties the log, acts and returns
// the notifications as one string, so their order and number are checked together. Tables of steps
// run top to bottom on one running program, so a row starts from the state the row before it left.
constexpr unsigned kUser = 0x0400;
// These numbers are an agreement with the demonstration program and must match the ones its main
// window handles. Requests that are answered get their answer in the log, so send them inside
// heard().
constexpr unsigned kMsgClearLog = kUser + 103;
// This and kMsgAdd take a list id and a text index; the log answers with the place the item got,
// as in "index:12;".
constexpr unsigned kMsgInsert = kUser + 110;
constexpr unsigned kMsgAdd = kUser + 111;
constexpr unsigned kMsgSetCurSel = kUser + 112;
constexpr unsigned kMsgReportChecks = kUser + 113;
constexpr unsigned kMsgPaneRange = kUser + 114;
constexpr unsigned kMsgReportItemHeight = kUser + 115;
constexpr unsigned kMsgSwapDefault = kUser + 116;
// The texts kMsgInsert and kMsgAdd take, by index.
enum { kAardvark = 0, kMango = 1, kEmpty = 2 };

// control() finds a window by these ids inside the main window, and the same ids stand in the
// log's entries.
constexpr int kSorted = 101, kUnsorted = 102, kPush = 201, kDefault = 202, kCheck = 203, kRadio1 = 204,
              kRadio2 = 205, kSmallFontList = 103, kKeepBarList = 104, kGroup = 206, kInside = 207,
              kIcon = 303, kScroll = 401, kCombo = 501, kPane = 601;

// Notification codes, as the log shows them.
constexpr int kSelChange = 1, kDblClk = 2, kSetFocus = 4, kKillFocus = 5;

// Twenty items, 0 to 19, in the order the sorted list must show them, upper and lower case treated
// alike. Comparisons with it are exact, so the blank after Cabbage counts. Several tests take
// their indices from this order.
const std::vector<std::string> kSortedItems = {
    "asparagus", "Basil",    "Beans, lima", "beets",    "Cabbage ", "carrots", "corn",
    "Dill",      "endive",   "Garlic",      "kale",     "lettuce",  "Melon",   "okra",
    "Onions",    "parsnips", "Peas",        "Radishes", "tomatoes", "Turnips",
};

struct Point {
    int x, y;
};

// GoogleTest builds a new fixture for each TEST_F and SetUp starts the program again, so items
// added in one test are not there in the next.
class Controls : public ::testing::Test {
  protected:
    void SetUp() override {
        app.start(TILVARA_CONTROLS_DEMO);
        main_hwnd = app.find_window(by_class("ControlsDemo")).hwnd;
    }

    // Asks the program anew on each call. The result is a copy: a WindowInfo kept in a variable
    // still has the old size, text and focus after an action, so call this again to see a change.
    WindowInfo control(int id) { return app.find_window(by_id(id).in(main_hwnd)); }
    ListInfo list(int id) { return app.list(control(id).hwnd); }
    std::string log() { return app.find_window(by_class("DemoLog")).text; }
    void clear_log() { app.post(main_hwnd, kMsgClearLog); }
    // What the window heard while act ran.
    template <class F> std::string heard(F act) {
        // Clearing first keeps the notifications of earlier steps out of the result. Don't call
        // item_height() or item_point() within act: they go through heard() themselves and would
        // wipe what act had logged so far.
        clear_log();
        act();
        return log();
    }
    // Builds the log entry of one notification: cmd(101, 1) gives "cmd:101:1;". Where an action
    // causes several, the entries are joined in the order expected.
    static std::string cmd(int id, int code) {
        return "cmd:" + std::to_string(id) + ":" + std::to_string(code) + ";";
    }

    int item_height(int id = kSorted) {
        std::string text = heard([&] { app.post(main_hwnd, kMsgReportItemHeight, id); });
        // The height follows the first colon, and stoi stops at the first character that is no
        // digit. With an empty log find gives npos, npos + 1 wraps to 0, and stoi throws on the
        // empty text, which fails the test.
        return std::stoi(text.substr(text.find(':') + 1));
    }
    // The middle of item i of list id, when it is visible.
    Point item_point(int id, int i) {
        WindowInfo w = control(id);
        int h = item_height();
        // Counted from the first visible item, in screen coordinates: with top 1 and items 16
        // pixels high, item 3 is 2 * 16 + 8 = 40 pixels below the top of the client area.
        return { w.client.left + 10, w.client.top + (i - list(id).top) * h + h / 2 };
    }
    App app;
    int main_hwnd { 0 };
};

TEST_F(Controls, SortedListIgnoresCaseAndUnsortedKeepsArrivalOrder) {
    EXPECT_EQ(list(kSorted).items, kSortedItems);
    // This order differs from both ways of sorting: ignoring case would put apple first, comparing
    // character codes would put Mint first.
    EXPECT_EQ(list(kUnsorted).items, (std::vector<std::string> { "Zucchini", "apple", "Mint" }));
    // A list shows whole items only, of its font's height, as many as fit the height it was made
    // with: giving it a font after it was made in the system font does not cut it twice.
    EXPECT_EQ(control(kSorted).client.height() % item_height(), 0);
    int small = item_height(kSmallFontList);
    EXPECT_LT(small, item_height());
    const int made = 42 - 2; // the inside of the 42 pixels it was made with
    // The most whole items that fit into 40 pixels. With heights of, say, 16 in the system font
    // and 13 in the small one this is 39, three items; cutting to 32 first and then again would
    // leave 26.
    EXPECT_EQ(control(kSmallFontList).client.height(), made - made % small);
}

TEST_F(Controls, InsertingAtMinusOneAppendsWithoutSortingWhileAddingSorts) {
    // The items fill 0 to 19, so appending answers 20, although aardvark would sort before them
    // all.
    EXPECT_EQ(heard([&] { app.post(main_hwnd, kMsgInsert, kSorted, kAardvark); }), "index:20;");
    // Mango belongs between lettuce at 11 and Melon at 12; the unsorted aardvark at the end must
    // not mislead the search.
    EXPECT_EQ(heard([&] { app.post(main_hwnd, kMsgAdd, kSorted, kMango); }), "index:12;");
    EXPECT_EQ(heard([&] { app.post(main_hwnd, kMsgInsert, kSorted, kEmpty); }), "index:22;");
    EXPECT_EQ(heard([&] { app.post(main_hwnd, kMsgAdd, kSorted, kEmpty); }), "index:0;");
    std::vector<std::string> expected = kSortedItems;
    // Mango goes in first because 12 is its index before the empty text at the front shifts it to
    // 13. The two appended items then follow in the order they were sent.
    expected.insert(expected.begin() + 12, "Mango");
    expected.insert(expected.begin(), "");
    expected.push_back("aardvark");
    expected.push_back("");
    EXPECT_EQ(list(kSorted).items, expected);
}

TEST_F(Controls, AListShowsItsScrollBarOnlyWhileItsItemsOverflow) {
    auto has_bar = [&](int id) {
        WindowInfo w = control(id);
        return w.rect.width() - w.client.width() - 2 == 17; // the border, and the bar
    };
    EXPECT_TRUE(has_bar(kSorted));
    EXPECT_FALSE(has_bar(kUnsorted));
    EXPECT_TRUE(has_bar(kKeepBarList)) << "LBS_DISABLENOSCROLL keeps the bar";
    int page = control(kUnsorted).client.height() / item_height(kUnsorted);
    // The list starts with three items, so this fills it to exactly one page: with room for 5 it
    // adds two. The insertion after the check is then the first that overflows.
    for (int n = 3; n < page; ++n)
        app.post(main_hwnd, kMsgInsert, kUnsorted, kMango);
    EXPECT_FALSE(has_bar(kUnsorted)) << "a full page still fits";
    app.post(main_hwnd, kMsgInsert, kUnsorted, kMango);
    EXPECT_TRUE(has_bar(kUnsorted));
}

TEST_F(Controls, MouseSelectionNotifiesOnlyChangesAndOnlyWithNotify) {
    struct Step {
        const char* what;
        int list;
        int item;
        int clicks;
        int selection;
        std::string heard;
    };
    // A double click reports the selection change of its first press before the double click
    // itself. In the last row the focus leaves the sorted list, which reports that, while the
    // unsorted list stays silent though its selection moves to 2.
    const Step steps[] = {
        { "first click focuses and selects", kSorted, 1, 1, 1,
          cmd(kSorted, kSetFocus) + cmd(kSorted, kSelChange) },
        { "the same item again", kSorted, 1, 1, 1, "" },
        { "a double click on another", kSorted, 2, 2, 2, cmd(kSorted, kSelChange) + cmd(kSorted, kDblClk) },
        { "a list without LBS_NOTIFY: only the one left tells", kUnsorted, 2, 2, 2,
          cmd(kSorted, kKillFocus) },
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        // Worked out before heard() starts, since item_point() measures the item height through
        // the log.
        Point p = item_point(s.list, s.item);
        EXPECT_EQ(heard([&] { app.click(p.x, p.y, Button::Left, s.clicks); }), s.heard);
        EXPECT_EQ(list(s.list).selection, s.selection);
    }
}

TEST_F(Controls, DraggingMovesTheSelectionAndScrollsPastTheEdge) {
    Point first = item_point(kSorted, 0);
    WindowInfo w = control(kSorted);
    int h = item_height();
    std::string events = heard([&] {
        app.mouse("down", first.x, first.y);
        // Three rows down is item 3. Passing over it must add no notification of its own, as the
        // comparison of events at the end shows.
        app.mouse("move", first.x, first.y + 3 * h);
        app.mouse("move", first.x, w.client.bottom + 5); // below the list: it scrolls by one
        app.mouse("up", first.x, w.client.bottom + 5);
    });
    int page = w.client.height() / h;
    ListInfo l = list(kSorted);
    EXPECT_EQ(l.top, 1);
    // After scrolling by one, items 1 to page are visible and the bottom one is selected: with a
    // page of 6 that is item 6.
    EXPECT_EQ(l.selection, page);
    // One LBN_SELCHANGE, when the button comes up.
    EXPECT_EQ(events, cmd(kSorted, kSetFocus) + cmd(kSorted, kSelChange));
}

TEST_F(Controls, KeysMoveTheSelectionAndScrollItIntoView) {
    // Gives the list the focus, so that the keys reach it, and a known start at item 0. It happens
    // outside heard(), so its notifications are not counted.
    app.select_item_at(control(kSorted), 0);
    int page = control(kSorted).client.height() / item_height();
    int last = static_cast<int>(kSortedItems.size()) - 1;
    struct Step {
        const char* key;
        int selection;
        int top;
    };
    // With a page of 6, End selects 19 with top 14. PageDown goes from 0 to 5, the last visible
    // item, then to 10 with top 5, keeping one row of the old page. After Up to 9, PageUp stops at
    // the top visible item, 5, and only the next one turns the page back to 0.
    const Step steps[] = {
        { "Down", 1, 0 },
        { "End", last, last + 1 - page },
        { "Home", 0, 0 },
        { "Home", 0, 0 }, // nothing moves: nothing is heard
        { "PageDown", page - 1, 0 },
        { "PageDown", 2 * (page - 1), page - 1 },
        { "Up", 2 * (page - 1) - 1, page - 1 },
        { "PageUp", page - 1, page - 1 },
        { "PageUp", 0, 0 },
    };
    // The selection before the key. The loop expects a notification only where the key changes it.
    int before = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(std::string(s.key) + " from " + std::to_string(before));
        std::string events = heard([&] { app.key(s.key); });
        ListInfo l = list(kSorted);
        EXPECT_EQ(l.selection, s.selection);
        EXPECT_EQ(l.top, s.top);
        EXPECT_EQ(events, s.selection != before ? cmd(kSorted, kSelChange) : "");
        before = s.selection;
    }
}

TEST_F(Controls, TypingALetterSelectsTheNextItemStartingWithIt) {
    app.select_item_at(control(kSorted), 0);
    struct Step {
        const char* typed;
        const char* selected;
    };
    // The search starts after the selected item and ignores case: from Basil at 1, "b" finds item
    // 2, then beets at 3, then goes round to 1 again. "T" and "t" walk from tomatoes at 18 to
    // Turnips at 19.
    const Step steps[] = {
        { "b", "Basil" },    { "b", "Beans, lima" }, { "B", "beets" },   { "b", "Basil" },   // wraps round
        { "c", "Cabbage " }, { "T", "tomatoes" },    { "t", "Turnips" }, { "x", "Turnips" }, // no item: stays
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(std::string(s.typed) + " -> " + s.selected);
        // The cast needs a selection of 0 or more. Selecting item 0 above provides the first, and
        // the ASSERT_GE below ends the test before a -1 could come back here.
        std::string before = kSortedItems[static_cast<size_t>(list(kSorted).selection)];
        std::string events = heard([&] { app.type(s.typed); });
        ListInfo l = list(kSorted);
        ASSERT_GE(l.selection, 0);
        EXPECT_EQ(l.items[static_cast<size_t>(l.selection)], s.selected);
        EXPECT_GE(l.selection, l.top);
        EXPECT_EQ(events, before != s.selected ? cmd(kSorted, kSelChange) : "");
    }
}

TEST_F(Controls, SetCurSelScrollsTheItemIntoViewWithoutNotifying) {
    int page = control(kSorted).client.height() / item_height();
    struct Step {
        int index;
        int result;
        int selection;
        int top;
    };
    // The view moves only as far as needed: with a page of 6, item 15 becomes the bottom row with
    // top 10, item 2 becomes the top row, and item 19 gives top 14. The two calls that answer -1
    // leave the top at 2.
    const Step steps[] = {
        { 15, 15, 15, 16 - page }, { 2, 2, 2, 2 }, { -1, -1, -1, 2 }, // clears, and answers LB_ERR
        { 40, -1, -1, 2 },                                            // no such item
        { 19, 19, 19, 20 - page },
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.index);
        // The whole log has to equal the answer, so a selection change entry beside it would fail
        // here.
        EXPECT_EQ(heard([&] { app.post(main_hwnd, kMsgSetCurSel, kSorted, s.index); }),
                  "setcursel:" + std::to_string(s.result) + ";");
        ListInfo l = list(kSorted);
        EXPECT_EQ(l.selection, s.selection);
        EXPECT_EQ(l.top, s.top);
    }
}

TEST_F(Controls, AButtonClicksWhenReleasedOverIt) {
    WindowInfo push = control(kPush);
    int x = (push.rect.left + push.rect.right) / 2, y = (push.rect.top + push.rect.bottom) / 2;
    int outside = push.rect.right + 30;
    WindowInfo inside = control(kInside);
    WindowInfo group = control(kGroup);
    struct Step {
        const char* what;
        std::vector<std::pair<const char*, int>> moves; // action and x at row y (or the group's)
        bool in_group;
        std::string heard;
    };
    // Press and release both have to be on the button; leaving it in between does no harm if the
    // pointer is back in time. Inside the group box the notification must carry the inner button's
    // id, and the frame itself must report nothing.
    const Step steps[] = {
        { "a click", { { "down", x }, { "up", x } }, false, cmd(kPush, 0) },
        { "released outside", { { "down", x }, { "move", outside }, { "up", outside } }, false, "" },
        { "out and back in",
          { { "down", x }, { "move", outside }, { "move", x }, { "up", x } },
          false,
          cmd(kPush, 0) },
        { "the button inside a group box",
          { { "down", (inside.rect.left + inside.rect.right) / 2 },
            { "up", (inside.rect.left + inside.rect.right) / 2 } },
          true,
          cmd(kInside, 0) },
        { "the group box's own frame",
          { { "down", group.rect.left + 3 }, { "up", group.rect.left + 3 } },
          true,
          "" },
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        // The group rows use the middle of the inner button as their height, so one y serves both
        // the button and, near the left edge, the frame.
        int row = s.in_group ? (inside.rect.top + inside.rect.bottom) / 2 : y;
        EXPECT_EQ(heard([&] {
                      for (auto& [action, mx] : s.moves)
                          app.mouse(action, mx, row);
                  }),
                  s.heard);
    }
    // A clicked button has the focus, and Space presses it.
    app.click_window(control(kPush));
    EXPECT_TRUE(control(kPush).focused);
    EXPECT_EQ(heard([&] { app.key("Space"); }), cmd(kPush, 0));
}

TEST_F(Controls, CheckBoxTogglesAndRadioButtonsTakeTurns) {
    struct Step {
        int clicked;
        const char* checks; // check box, radio 1, radio 2
    };
    // The check box must not touch the radio digits, as 101 becoming 001 shows. Clicking radio
    // button 2 a second time leaves 001, yet the click is still notified.
    const Step steps[] = { { kCheck, "100" }, { kRadio1, "110" }, { kRadio2, "101" },
                           { kCheck, "001" }, { kRadio2, "001" }, { kRadio1, "010" } };
    for (const auto& s : steps) {
        SCOPED_TRACE(std::to_string(s.clicked) + " -> " + s.checks);
        std::string events = heard([&] {
            app.click_window(control(s.clicked));
            // Requested within the same heard(), so the answer follows the click's notification in
            // one string.
            app.post(main_hwnd, kMsgReportChecks);
        });
        EXPECT_EQ(events, cmd(s.clicked, 0) + "checks:" + s.checks + ";");
    }
}

TEST_F(Controls, ScrollBarSendsItsCodesAndEndScroll) {
    WindowInfo bar = control(kScroll);
    int x = (bar.rect.left + bar.rect.right) / 2;
    int arrow = bar.rect.width(); // arrows and thumb are as long as the bar is wide
    std::string id = "vscroll:" + std::to_string(kScroll) + ":";
    // Builds one entry from a code and the position reached: heard_code(1, 1) is
    // "vscroll:401:1:1;".
    auto heard_code = [&](int code, int pos) {
        return id + std::to_string(code) + ":" + std::to_string(pos) + ";";
    };
    // The steps take the position through 1, 0, 3 and 0, and their places depend on it. At 0 the
    // thumb lies directly under the top arrow, so there is free shaft below it; at 3 it has moved
    // down, which leaves shaft to click just under the top arrow.
    struct Step {
        const char* what;
        int y;
        std::string heard;
    };
    // Codes: 0 line up, 1 line down, 2 page up, 3 page down, 8 end scroll.
    const Step steps[] = {
        { "down arrow", bar.rect.bottom - arrow / 2, heard_code(1, 1) + heard_code(8, 1) },
        { "up arrow", bar.rect.top + arrow / 2, heard_code(0, 0) + heard_code(8, 0) },
        { "below the thumb", bar.rect.bottom - 2 * arrow, heard_code(3, 3) + heard_code(8, 3) },
        { "above the thumb", bar.rect.top + arrow + 2, heard_code(2, 0) + heard_code(8, 0) },
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(heard([&] { app.click(x, s.y); }), s.heard);
    }
    // Dragging the thumb to the bottom tracks, then reports the final place (4), then ends.
    int thumb_y = bar.rect.top + arrow + arrow / 2;
    // The pointer goes 40 pixels past the bar, but the position has to stop at 10, the end of the
    // range.
    std::string drag = heard([&] { app.drag(x, thumb_y, x, bar.rect.bottom + 40); });
    EXPECT_EQ(drag.substr(0, id.size() + 2), id + "5:");
    // How many tracking entries come before depends on the moves drag() makes, so only the ending
    // is fixed: 10 tracked, 10 reported as final, then the end, with nothing between them.
    EXPECT_NE(drag.find(heard_code(5, 10) + heard_code(4, 10) + heard_code(8, 10)), std::string::npos)
        << drag;
}

TEST_F(Controls, WindowScrollBarsScrollAndAnEmptyRangeHidesThem) {
    WindowInfo lb = control(kSorted);
    app.click(lb.rect.right - 8, lb.rect.bottom - 8); // the list's own down arrow
    EXPECT_EQ(list(kSorted).top, 1);

    WindowInfo pane = control(kPane);
    // The width while the bar is shown. An empty range must give the bar's 17 pixels to the client
    // area, and a range of 20 must take them back.
    int with_bar = pane.client.width();
    app.post(main_hwnd, kMsgPaneRange, 0);
    EXPECT_EQ(control(kPane).client.width(), with_bar + 17);
    app.post(main_hwnd, kMsgPaneRange, 20);
    EXPECT_EQ(control(kPane).client.width(), with_bar);
    // The entries hold code and position: a line down to 1, then the end of scrolling at 1. The
    // click uses the outer rectangle read at the start, which hiding and showing the bar must
    // leave alone.
    EXPECT_EQ(heard([&] { app.click(pane.rect.right - 9, pane.rect.bottom - 6); }), "pane:1:1;pane:8:1;");
}

TEST_F(Controls, ComboBoxDropsItsListAndChoosesWithMouseAndKeys) {
    WindowInfo combo = control(kCombo);
    // The list is found by class in the whole program, not under main_hwnd as control() does. It
    // can be looked up while closed, so visible is what tells the two states apart.
    auto dropped = [&] { return app.find_window(by_class("ComboLBox")).visible; };
    EXPECT_EQ(combo.text, "Text Files (*.txt)");
    EXPECT_FALSE(dropped());

    // Codes: 1 selection change, 3 focus, 7 drop-down, 8 close-up, 9 chosen.
    EXPECT_EQ(heard([&] { app.click(combo.rect.left + 20, (combo.rect.top + combo.rect.bottom) / 2); }),
              cmd(kCombo, 3) + cmd(kCombo, 7));
    WindowInfo drop = app.find_window(by_class("ComboLBox"));
    EXPECT_TRUE(drop.visible);
    EXPECT_EQ(drop.rect.top, combo.rect.bottom);
    EXPECT_EQ(app.list(drop.hwnd).items,
              (std::vector<std::string> { "Text Files (*.txt)", "Bitmaps (*.bmp)", "All Files (*.*)" }));
    // With the mouse the choice is accepted and the list closed before the change is told.
    EXPECT_EQ(heard([&] { app.select_item(drop, "Bitmaps (*.bmp)"); }),
              cmd(kCombo, 9) + cmd(kCombo, 8) + cmd(kCombo, 1));
    EXPECT_FALSE(dropped());
    EXPECT_EQ(control(kCombo).text, "Bitmaps (*.bmp)");

    struct Step {
        const char* key;
        unsigned modifiers;
        bool dropped;
        const char* text;
        std::string heard;
    };
    // A closed box changes its choice at once on Down, and hears nothing more at the last item. In
    // the open list an arrow tells the change and updates the text immediately, so Enter
    // afterwards adds only 9 and 8. Escape comes after no move, so the text stays as it was.
    const Step steps[] = {
        { "Down", NoModifiers, false, "All Files (*.*)", cmd(kCombo, 1) },
        { "Down", NoModifiers, false, "All Files (*.*)", "" },
        { "F4", NoModifiers, true, "All Files (*.*)", cmd(kCombo, 7) },
        { "Up", NoModifiers, true, "Bitmaps (*.bmp)", cmd(kCombo, 1) },
        { "Enter", NoModifiers, false, "Bitmaps (*.bmp)", cmd(kCombo, 9) + cmd(kCombo, 8) },
        { "Down", Alt, true, "Bitmaps (*.bmp)", cmd(kCombo, 7) },
        { "Escape", NoModifiers, false, "Bitmaps (*.bmp)", cmd(kCombo, 9) + cmd(kCombo, 8) },
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(std::string(s.modifiers ? "Alt+" : "") + s.key);
        EXPECT_EQ(heard([&] { app.key(s.key, s.modifiers); }), s.heard);
        EXPECT_EQ(dropped(), s.dropped);
        EXPECT_EQ(control(kCombo).text, s.text);
    }
}

TEST_F(Controls, TheyLookLikeTheOldDesktop) {
    // Done before the click on the check box, which takes the focus away: the highlight has to
    // stay without it.
    app.select_item_at(control(kSorted), 3);
    Point item = item_point(kSorted, 3);
    app.click_window(control(kCheck));
    WindowInfo push = control(kPush), def = control(kDefault), check = control(kCheck);
    int push_mid = (push.rect.top + push.rect.bottom) / 2, def_mid = (def.rect.top + def.rect.bottom) / 2;
    int check_mid = (check.rect.top + check.rect.bottom) / 2;
    const Rgb black { 0, 0, 0 }, white { 255, 255, 255 }, navy { 0, 0, 128 };
    struct Probe {
        const char* what;
        int x, y;
        Rgb rgb;
    };
    // The column one pixel in from the left edge tells the borders apart: a border of one pixel
    // leaves it white, a border of two covers it in black.
    const Probe probes[] = {
        { "the selected item is highlighted", control(kSorted).client.right - 2, item.y, navy },
        { "a push button's border is one pixel", push.rect.left + 1, push_mid, white },
        { "a default push button's border is two", def.rect.left + 1, def_mid, black },
        { "the border leaves out the corner pixel", push.rect.left, push.rect.top, white },
        { "next to the corner the border is black", push.rect.left + 1, push.rect.top, black },
        { "the checked box is crossed at its middle", check.rect.left + 6, check_mid, black },
        { "the checked box is white between the strokes", check.rect.left + 5, check_mid - 4, white },
    };
    for (const auto& p : probes) {
        SCOPED_TRACE(p.what);
        EXPECT_EQ(app.pixel(p.x, p.y), p.rgb);
    }

    // A dialog moves the default with BM_SETSTYLE: the borders swap.
    app.post(main_hwnd, kMsgSwapDefault);
    // The same two points as in the table, with the colours exchanged.
    EXPECT_EQ(app.pixel(push.rect.left + 1, push_mid), black);
    EXPECT_EQ(app.pixel(def.rect.left + 1, def_mid), white);

    // An icon static named "#32515" shows the exclamation icon at its own size.
    WindowInfo icon = control(kIcon);
    EXPECT_EQ(icon.rect.width(), 32);
    EXPECT_EQ(icon.rect.height(), 32);
    // A yellow point inside the sign shows that the icon is really drawn and not just given its
    // size.
    EXPECT_EQ(app.pixel(icon.rect.left + 10, icon.rect.top + 27), (Rgb { 255, 255, 0 }));
}

} // namespace
