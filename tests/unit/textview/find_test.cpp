// The text window's search: byte for byte, forward from an offset, inside words too, never past
// the end of the text; and replacing, which never matches inside what it inserted.
#include "edit_host.h"
#include "textview/tvfind.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Runs the search over plain byte buffers from a table, then drives finding and replacing against
// a real edit control owned by EditHost. The control tests set a text, build a FINDREPLACE with
// record and hand the same iOffset to call after call, because a success moves it to where the
// next search begins. A call that finds nothing returns false, and that result is what ends the
// Replace All loops.
struct SearchCase {
    const char* name;
    std::string text;
    int offset;
    const char* find;
    int expected; // position, or -1
};

// In the first row the capital B at 0 rules out "Beans", so the match is at 15. In the row with
// bytes above 127, a search that folded case could stop at \xe9 at 3, while the exact byte \xc9 is
// at 8.
const SearchCase kSearches[] = {
    { "lower case inside a word, not the capitalised one", "Beans and more beans", 0, "bean", 15 },
    { "inside a word", "concatenate", 0, "cat", 3 },
    { "from an offset", "abcabc", 1, "abc", 3 },
    { "the match may start at the offset", "abcabc", 3, "abc", 3 },
    { "no wrapping to the start", "abcabc", 4, "abc", -1 },
    { "a match ending at the last byte", "xyzab", 0, "ab", 3 },
    { "a match would run past the end", "xyza", 0, "ab", -1 },
    { "bytes above 127 are not folded", "caf\xe9 CAF\xc9", 0, "\xc9", 8 },
    { "offset at the end", "abc", 3, "c", -1 },
    { "offset beyond the end", "abc", 7, "a", -1 },
    { "negative offset", "abc", -1, "a", -1 },
    { "empty find text", "abc", 0, "", -1 },
    { "empty text", "", 0, "a", -1 },
};

TEST(TextSearch, FindsTheFirstByteExactOccurrenceAtOrAfterTheOffset) {
    for (const auto& c : kSearches) {
        SCOPED_TRACE(c.name);
        // Exactly the text's bytes and no closing zero, so that a read past the end shows.
        std::unique_ptr<char[]> bytes(new char[c.text.size() + 1]);
        // std::string::copy writes no terminator, so the spare last element stays uninitialised.
        // The extra element also gives the empty text a buffer to point at.
        c.text.copy(bytes.get(), c.text.size());
        EXPECT_EQ(TlvFindSearch(bytes.get(), int(c.text.size()), c.offset, c.find), c.expected);
    }
}

// With length 4 only "abcd" counts: "de" starts inside at 3 but needs the byte at 4, while "cd"
// fills 2 and 3 and just fits.
TEST(TextSearch, LooksOnlyAtTheLengthItIsGiven) {
    const char text[] = "abcdef";
    EXPECT_EQ(TlvFindSearch(text, 4, 0, "de"), -1);
    EXPECT_EQ(TlvFindSearch(text, 4, 0, "cd"), 2);
}

// The record keeps the pointers and not copies, so both strings must outlive it; the callers pass
// literals. The casts are there because the fields are not const.
FINDREPLACE record(const char* find, const char* replace = nullptr) {
    FINDREPLACE fr {};
    fr.lpstrFindWhat = const_cast<char*>(find);
    fr.lpstrReplaceWith = const_cast<char*>(replace);
    return fr;
}

TEST(FindInEditControl, SuccessiveFindsWalkThroughTheTextAndTheLastOneChangesNothing) {
    EditHost host;
    host.set_text("Beans, beans, beans");
    FINDREPLACE fr = record("bean");
    short iOffset = 0;

    // "Beans" at 0 has a capital, so the first match covers 7 to 11. The offset takes the end of
    // the selection, and the search from 11 then reaches the match at 14.
    ASSERT_TRUE(TlvFindFindText(host.edit(), &iOffset, &fr));
    EXPECT_EQ(host.selection(), std::make_pair(7, 11));
    EXPECT_EQ(iOffset, 11);
    ASSERT_TRUE(TlvFindFindText(host.edit(), &iOffset, &fr));
    EXPECT_EQ(host.selection(), std::make_pair(14, 18));
    EXPECT_EQ(iOffset, 18);

    EXPECT_FALSE(TlvFindFindText(host.edit(), &iOffset, &fr));
    EXPECT_EQ(host.selection(), std::make_pair(14, 18));
    EXPECT_EQ(iOffset, 18);
}

TEST(FindInEditControl, FindNextLooksForTheSharedFindText) {
    EditHost host;
    host.set_text("Onions\r\n\r\nGarlic and onions");
    // TlvFindNextText gets no record, so the text must be in the global szFindText first. Each CR
    // LF counts as two bytes: 6 for "Onions", 4 for the line ends and 11 for "Garlic and " put the
    // match at 21.
    lstrcpy(szFindText, "onions");
    short iOffset = 0;

    ASSERT_TRUE(TlvFindValidFind());
    ASSERT_TRUE(TlvFindNextText(host.edit(), &iOffset));
    EXPECT_EQ(host.selection(), std::make_pair(21, 27));

    // Emptying the global makes the find text invalid and also keeps it from leaking into later
    // tests.
    szFindText[0] = '\0';
    EXPECT_FALSE(TlvFindValidFind());
}

TEST(FindInEditControl, AfterTheTextIsClearedAnOffsetBeyondItFindsNothing) {
    EditHost host;
    host.set_text("a long text about beans and more beans");
    FINDREPLACE fr = record("beans");
    short iOffset = 30;
    // The offset 30 was inside the old 38-byte text and is now stale, as after a clear between two
    // finds.
    host.set_text("");

    EXPECT_FALSE(TlvFindFindText(host.edit(), &iOffset, &fr));
    EXPECT_EQ(iOffset, 30);

    // The same for a shorter text.
    host.set_text("beans");
    EXPECT_FALSE(TlvFindFindText(host.edit(), &iOffset, &fr));
    EXPECT_FALSE(TlvFindReplaceText(host.edit(), &iOffset, &fr));
    EXPECT_EQ(host.text(), "beans");
}

struct ReplaceAllCase {
    const char* name;
    const char* text;
    short offset;
    const char* find;
    const char* replace;
    const char* expected;
    int replacements;
};

// In the second row "aa" becomes "baa" with the offset at 2, then "baba" with the offset at 4, the
// end. Resuming at 1 instead would match the inserted "a" again and again.
const ReplaceAllCase kReplaceAlls[] = {
    { "a shorter replacement", "abab", 0, "ab", "b", "bb", 2 },
    { "a replacement holding the find text is not searched again", "aa", 0, "a", "ba", "baba", 2 },
    { "occurrences before the offset stay", "ab ab ab", 3, "ab", "X", "ab X X", 2 },
    { "an empty replacement", "a-b-c", 0, "-", "", "abc", 2 },
    { "no occurrence", "abc", 0, "x", "y", "abc", 0 },
    { "case matters", "Bean bean", 0, "bean", "pea", "Bean pea", 1 },
};

TEST(ReplaceInEditControl, ReplaceAllReplacesTheOccurrencesBehindTheOffsetFromLeftToRight) {
    for (const auto& c : kReplaceAlls) {
        SCOPED_TRACE(c.name);
        EditHost host;
        host.set_text(c.text);
        FINDREPLACE fr = record(c.find, c.replace);
        short iOffset = c.offset;

        int n = 0;
        while (TlvFindReplaceText(host.edit(), &iOffset, &fr)) {
            ++n;
            // No row needs more than 2 replacements, so passing 10 means the loop is matching its
            // own output; the assertion leaves the test rather than hang it.
            ASSERT_LE(n, 10) << "Replace All does not stop";
        }
        EXPECT_EQ(host.text(), c.expected);
        EXPECT_EQ(n, c.replacements);
    }
}

TEST(ReplaceInEditControl, OneReplacementMovesTheOffsetBehindTheInsertedText) {
    EditHost host;
    host.set_text("one two one");
    FINDREPLACE fr = record("one", "three");
    short iOffset = 0;

    // The offset must grow by the 5 bytes of "three", not by the 3 bytes of "one" that were found.
    ASSERT_TRUE(TlvFindReplaceText(host.edit(), &iOffset, &fr));
    EXPECT_EQ(host.text(), "three two one");
    EXPECT_EQ(iOffset, 5);
}

TEST(ReplaceInEditControl, AReplacementTheControlRefusesStopsReplaceAll) {
    EditHost host;
    host.set_text("aaaa");
    // The first replacement turns 4 bytes into 5, just at the limit. The second would need 6, so
    // it must return false, or the loop would go on without changing the text.
    SendMessage(host.edit(), EM_LIMITTEXT, 5, 0L);
    FINDREPLACE fr = record("a", "bb");
    short iOffset = 0;

    int n = 0;
    while (TlvFindReplaceText(host.edit(), &iOffset, &fr)) {
        ++n;
        ASSERT_LE(n, 10) << "Replace All does not stop";
    }
    EXPECT_EQ(n, 1);
    EXPECT_EQ(host.text(), "bbaaa");
}

} // namespace
