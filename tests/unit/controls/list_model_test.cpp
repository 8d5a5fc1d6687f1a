/*
 * Checks the list behind a list box: its items, the selected index and the index of the first
 * visible item. Items enter by sorted add, plain add or insert, and the selection and the top
 * index must stay valid as items come and go. Searches begin after a given index and wrap round.
 * Indexes count from zero, and -1 stands for no selection, no match or a failed insert. The
 * scrolling calls are passed the page size each time.
 */
#include "controls/list_model.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

using platform::controls::ListModel;

namespace {

// Reads the items through the public calls, so that order and content can be compared in one step.
std::vector<std::string> texts(const ListModel& m) {
    std::vector<std::string> out;
    for (int i = 0; i < m.count(); ++i)
        out.push_back(m.text(i));
    return out;
}

ListModel sorted_of(const std::vector<std::string>& items) {
    ListModel m;
    for (auto& t : items)
        m.add(t, true);
    return m;
}

} // namespace

TEST(ListModel, SortedAddIgnoresCaseAndKeepsEqualTextsInArrivalOrder) {
    struct Case {
        std::vector<std::string> added;
        std::vector<std::string> shown;
    };
    // Texts that differ only in case count as equal, and a new one goes after those already there:
    // "apple" came before "APPLE" and stays first. Empty texts are kept, duplicates included, and
    // sort to the front.
    const Case cases[] = {
        { { "beta", "Alpha", "gamma", "ALPHA2" }, { "Alpha", "ALPHA2", "beta", "gamma" } },
        { { "Banana", "apple", "banana", "APPLE" }, { "apple", "APPLE", "Banana", "banana" } },
        // Punctuation and spaces compare as characters: "Beans, lima" before "Beets".
        { { "Beets", "Beans, snap", "Beans, lima", "Cabbage " },
          { "Beans, lima", "Beans, snap", "Beets", "Cabbage " } },
        { { "", "b", "", "a" }, { "", "", "a", "b" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.added));
        EXPECT_EQ(texts(sorted_of(c.added)), c.shown);
    }
}

TEST(ListModel, InsertAtMinusOneAppendsWithoutSortingAndPastTheEndFails) {
    ListModel m = sorted_of({ "b", "c" });
    // The result is the new item's index, here the old count of 2.
    EXPECT_EQ(m.insert(-1, "a"), 2);
    EXPECT_EQ(m.insert(0, "z"), 0);
    // The list holds four items by now, so 5 is past the end; the comparison below shows that
    // nothing was added.
    EXPECT_EQ(m.insert(5, "x"), -1);
    EXPECT_EQ(texts(m), (std::vector<std::string> { "z", "b", "c", "a" }));
    // A later sorted add still finds its place among the sorted run before the appended item.
    EXPECT_EQ(m.add("bb", true), 2);
}

TEST(ListModel, SelectionFollowsItsItemThroughInsertsAndRemovals) {
    struct Case {
        const char* what;
        int selected; // before
        bool insert;  // insert "new" at index, or remove index
        int index;
        int selected_after;
    };
    // The selection starts on "c" at index 2. An insert at that very index pushes "c" to 3 and the
    // selection goes with it; only removing "c" itself clears the selection.
    const Case cases[] = {
        { "insert before", 2, true, 0, 3 }, { "insert at it", 2, true, 2, 3 },
        { "insert after", 2, true, 3, 2 },  { "remove before", 2, false, 0, 1 },
        { "remove it", 2, false, 2, -1 },   { "remove after", 2, false, 3, 2 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ListModel m;
        for (const char* t : { "a", "b", "c", "d" })
            m.add(t, false);
        ASSERT_TRUE(m.select(c.selected));
        if (c.insert)
            m.insert(c.index, "new");
        else
            m.remove(c.index);
        EXPECT_EQ(m.selection(), c.selected_after);
        // With nothing selected there is no index to read a text from.
        if (c.selected_after >= 0) {
            EXPECT_EQ(m.text(m.selection()), "c");
        }
    }
}

TEST(ListModel, ClearDropsSelectionAndTop) {
    ListModel m = sorted_of({ "a", "b", "c", "d", "e" });
    m.select(4);
    // Five items and a page of 2 allow a top of up to 3, so this value is kept and clear() has
    // something to reset.
    m.set_top(3, 2);
    m.clear();
    EXPECT_EQ(m.count(), 0);
    EXPECT_EQ(m.selection(), -1);
    EXPECT_EQ(m.top(), 0);
    EXPECT_FALSE(m.select(0));
}

TEST(ListModel, FindPrefixStartsAfterStartAndWraps) {
    ListModel m;
    for (const char* t : { "Tomatoes", "turnips", "Beets", "Tomato hornworms", "Peas" })
        m.add(t, false);
    struct Case {
        int start;
        const char* prefix;
        int found;
    };
    // The search begins at start + 1 and ignores case: from 0, "tom" passes over "Tomatoes" and
    // finds 3, and from 3 it wraps to 0. An empty prefix matches the very next item. A start of 99
    // still searches the list. A prefix longer than the item doesn't match.
    const Case cases[] = {
        { -1, "tom", 0 }, { 0, "tom", 3 },   { 3, "tom", 0 },
        { 1, "T", 3 },    { 4, "beets", 2 }, { -1, "x", -1 },
        { 2, "", 3 },     { 99, "peas", 4 }, { -1, "Tomatoes and", -1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " " + c.prefix);
        EXPECT_EQ(m.find_prefix(c.start, c.prefix), c.found);
    }
    // An exact search needs the full text, though it too ignores case.
    EXPECT_EQ(m.find_exact(-1, "tomato"), -1);
    EXPECT_EQ(m.find_exact(-1, "TOMATOES"), 0);
    // Even the empty prefix, which fits any text, finds nothing in an empty list.
    EXPECT_EQ(ListModel().find_prefix(-1, ""), -1);
}

TEST(ListModel, TypeAheadFindsTheNextItemWithThatFirstLetter) {
    ListModel m;
    for (const char* t : { "apple", "Banana", "", "blueberry", "cherry", "Bean" })
        m.add(t, false);
    struct Case {
        int start;
        char c;
        int found;
    };
    // The start item is tried last, so 'a' from 0 comes back to 0 when no other item fits. The
    // empty text at index 2 has no first letter and must not match '\0'.
    const Case cases[] = {
        { -1, 'b', 1 }, { 1, 'b', 3 }, { 3, 'B', 5 },  { 5, 'b', 1 },
        { 0, 'a', 0 },  { 4, 'c', 4 }, { 0, 'z', -1 }, { 0, '\0', -1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " " + std::string(1, c.c));
        EXPECT_EQ(m.find_first_char(c.start, c.c), c.found);
    }
}

TEST(ListModel, TopStaysWithinTheItemsAndEnsureVisibleScrollsLeast) {
    ListModel m;
    for (int i = 0; i < 10; ++i)
        m.add(std::string(1, static_cast<char>('a' + i)), false);
    const int page = 4;
    struct Case {
        int top;
        int show; // -1: only set the top
        int top_after;
    };
    // Ten items and a page of 4 make 6 the last top, so 8 becomes 6 and -3 becomes 0. From top 0,
    // items 0 to 3 show, so item 4 needs a top of 1; going up, the item itself becomes the top.
    // Index 42 doesn't exist and moves nothing.
    const Case cases[] = {
        { 0, -1, 0 }, { 8, -1, 6 }, { -3, -1, 0 }, { 0, 3, 0 },  { 0, 4, 1 },
        { 0, 9, 6 },  { 5, 2, 2 },  { 5, 8, 5 },   { 5, 42, 5 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.top) + " " + std::to_string(c.show));
        // Starts each case from the same top, so that none depends on the one before.
        m.set_top(0, page);
        m.set_top(c.top, page);
        if (c.show >= 0) m.ensure_visible(c.show, page);
        EXPECT_EQ(m.top(), c.top_after);
    }
    // Fewer items than a page: the top stays at 0.
    ListModel few;
    few.add("x", false);
    few.set_top(1, page);
    EXPECT_EQ(few.top(), 0);
}
