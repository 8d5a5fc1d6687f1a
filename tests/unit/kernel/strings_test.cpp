/*
 * Checks the string calls for bounded copying, null arguments, comparison and case conversion,
 * mostly by running small tables of inputs and expected results. Text is in Windows-1252, so bytes
 * above 0x7F are written as hex escapes and take part in case folding. Comparisons are run in both
 * directions to show that swapping the arguments swaps the sign.
 */
#include "win16/kernel.h"
#include <gtest/gtest.h>
#include <cstring>
#include <memory>
#include <string>

namespace {

// Reduces a comparison result to -1, 0 or 1, because its sign is what the tables state, not its
// size.
int sign(int v) { return (v > 0) - (v < 0); }

TEST(Lstrcpyn, CopiesAtMostMaxMinusOneAndTerminates) {
    struct {
        const char* src;
        int max;
        const char* expected;
    } cases[] = {
        { "hello", 6, "hello" }, { "hello", 5, "hell" }, { "hello", 100, "hello" },
        { "hello", 1, "" },      { "", 3, "" },
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.max);
        // Exactly max bytes on the heap: a write past them is an AddressSanitizer report.
        auto buf = std::make_unique<char[]>(static_cast<size_t>(c.max));
        EXPECT_EQ(lstrcpyn(buf.get(), c.src, c.max), buf.get());
        EXPECT_STREQ(buf.get(), c.expected);
    }
    char untouched[4] = "abc";
    // A maximum of zero or less leaves no room for a terminator, so the buffer must stay exactly
    // as it was.
    for (int max : { 0, -1 }) {
        lstrcpyn(untouched, "xyz", max);
        EXPECT_STREQ(untouched, "abc");
    }
}

TEST(Lstr, NullIsNoString) {
    char buf[8] = "abc";
    EXPECT_EQ(lstrlen(nullptr), 0);
    EXPECT_EQ(lstrcpy(buf, nullptr), nullptr);
    EXPECT_EQ(lstrcat(buf, nullptr), nullptr);
    EXPECT_EQ(lstrcpy(nullptr, "x"), nullptr);
    // The failed copy and append above must leave the target unchanged, without cutting it to an
    // empty string.
    EXPECT_STREQ(buf, "abc");
    EXPECT_EQ(lstrcat(buf, "de"), buf);
    EXPECT_STREQ(buf, "abcde");
    EXPECT_EQ(lstrlen(buf), 5);
}

TEST(Lstrcmpi, IgnoresCaseInWindows1252) {
    // Folding direction shows in the characters between the two alphabets: '_' is 0x5F, below 'z'
    // at 0x7A but above 'Z' at 0x5A. Null compares equal to an empty string.
    struct {
        const char* a;
        const char* b;
        int order;
    } cases[] = {
        { "Edit", "edit", 0 },
        { "MdiMenuYardo", "MDIMENUYARDO", 0 },
        { "apple", "Banana", -1 },
        { "Zucchini", "asparagus", 1 },
        { "Pea", "Peas", -1 },
        { "\xC4pfel \xDE\x8A", "\xE4PFEL \xFE\x9A", 0 }, // A umlaut, thorn, S caron
        { "\xFF", "\x9F", 0 },                           // y diaeresis
        { "\xD7", "\xF7", -1 },                          // times and divide are no pair
        { "a_b", "aZb", -1 },                            // letters fold down, not up
        { nullptr, "", 0 },
        { nullptr, "a", -1 },
    };
    for (auto c : cases) {
        // Streaming a null char pointer is undefined, so a null first string is replaced by a
        // word; the second is never null in this table.
        SCOPED_TRACE(testing::Message() << (c.a ? c.a : "null") << " / " << c.b);
        EXPECT_EQ(sign(lstrcmpi(c.a, c.b)), c.order);
        EXPECT_EQ(sign(lstrcmpi(c.b, c.a)), -c.order);
    }
}

TEST(Lstrcmp, OrdersAlphabeticallyThenSmallBeforeCapital) {
    // Case decides only between strings that are otherwise equal: "abC" comes before "abd" because
    // c precedes d, whatever the capital.
    struct {
        const char* a;
        const char* b;
        int order;
    } cases[] = {
        { "a", "B", -1 }, { "a", "A", -1 }, { "Ab", "ab", 1 }, { "abc", "abc", 0 }, { "abC", "abd", -1 },
    };
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " / " << c.b);
        EXPECT_EQ(sign(lstrcmp(c.a, c.b)), c.order);
        EXPECT_EQ(sign(lstrcmp(c.b, c.a)), -c.order);
    }
}

TEST(AnsiCase, ConvertsStringsAndSingleCharacters) {
    char s[] = "Tomato \xE9t\xE9 \xFF \xDF 1!";
    // Conversion happens in place and returns the same pointer.
    EXPECT_EQ(AnsiUpper(s), s);
    EXPECT_STREQ(s, "TOMATO \xC9T\xC9 \x9F \xDF 1!"); // sharp s has no capital here
    AnsiLower(s);
    EXPECT_STREQ(s, "tomato \xE9t\xE9 \xFF \xDF 1!");
    // The old single-character form: the character in place of the pointer.
    auto as_char = [](uintptr_t c) { return reinterpret_cast<LPSTR>(c); };
    EXPECT_EQ(AnsiUpper(as_char('q')), as_char('Q'));
    EXPECT_EQ(AnsiLower(as_char(0xC9)), as_char(0xE9));
}

} // namespace
