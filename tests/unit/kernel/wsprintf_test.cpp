/*
 * Checks the formatter for integers, strings and bounded output. Two tables feed one argument at a
 * time and compare the text, and for integers the returned length as well. The last test drives
 * three ways of setting the bound: the size of an array, a fixed 1024 bytes through a pointer, and
 * an explicit size. In all three, output that doesn't fit is cut, terminated if there is room, and
 * counted as stored.
 */
#include "win16/kernel.h"
#include <gtest/gtest.h>
#include <cstring>
#include <memory>
#include <string>

namespace {

TEST(Wsprintf, IntegerConversions) {
    // The sign counts towards the width, so "%05d" of -42 gives "-0042". Precision sets the digits
    // before the width pads: -7 under "%6.3d" becomes "-007", then two blanks. A minus flag
    // overrides zero padding.
    struct {
        const char* format;
        LONG value;
        const char* expected;
    } cases[] = {
        { "%d", 42, "42" },
        { "%d", -42, "-42" },
        { "%i", 0, "0" },
        { "%5d|", 42, "   42|" },
        { "%-5d|", 42, "42   |" },
        { "%05d", -42, "-0042" },
        { "%-05d|", 7, "7    |" },
        { "%.3d", 7, "007" },
        { "%6.3d|", -7, "  -007|" },
        { "%.0d|", 0, "|" },
        { "%u", -1, "4294967295" },
        { "%x", 255, "ff" },
        { "%X", 255, "FF" },
        { "%#x", 255, "0xff" },
        { "%#06X", 255, "0X00FF" },
        { "%#x", 0, "0" },
        { "%ld", INT32_MIN, "-2147483648" },
        { "%li", INT32_MAX, "2147483647" },
        { "%lu", LONG(0xFFFFFFFFu), "4294967295" },
        { "%lx", LONG(0xDEADBEEFu), "deadbeef" },
        { "%08lX", 0xBEEF, "0000BEEF" },
        { "%hd", 0x18000, "-32768" },
        { "%hu", 0x1FFFF, "65535" },
        { "%c", 'A', "A" },
        { "%3c|", 'A', "  A|" },
        { "%-3c|", 'A', "A  |" },
        { "[%d%%]", 50, "[50%]" },
        { "%q%d", 1, "q1" }, // an unknown conversion prints its letter and uses no argument
        { "end%", 1, "end" },
    };
    // The h forms keep the low 16 bits: 0x18000 becomes 0x8000, which is -32768 when signed.
    for (auto c : cases) {
        SCOPED_TRACE(c.format);
        char buf[64];
        int n = wsprintf(buf, c.format, c.value);
        EXPECT_STREQ(buf, c.expected);
        EXPECT_EQ(n, static_cast<int>(std::strlen(c.expected)));
    }
}

TEST(Wsprintf, StringConversions) {
    // Precision cuts the string before the width pads it: "ab" under "%5.1s" becomes "a" after
    // four blanks.
    struct {
        const char* format;
        const char* value;
        const char* expected;
    } cases[] = {
        { "%s", "abc", "abc" },       { "%.2s", "abc", "ab" },
        { "%.9s", "abc", "abc" },     { "%5s|", "ab", "   ab|" },
        { "%-5s|", "ab", "ab   |" },  { "%5.1s|", "ab", "    a|" },
        { "%s", nullptr, "(null)" },  { "%s", "", "" },
        { "x%sy", "\xE9", "x\xE9y" },
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.format);
        char buf[64];
        wsprintf(buf, c.format, c.value);
        EXPECT_STREQ(buf, c.expected);
    }
    // Arguments are taken in order, of mixed kinds.
    char caption[78];
    wsprintf(caption, "%s - %s", "Tilvara", "pests.txt");
    EXPECT_STREQ(caption, "Tilvara - pests.txt");
    // 4000000000 doesn't fit a signed 32-bit integer, so it would come out negative if %lu were
    // handled as signed.
    wsprintf(caption, "%s %d %c %lu", "n", -3, 'z', DWORD(4000000000u));
    EXPECT_STREQ(caption, "n -3 z 4000000000");
}

TEST(Wsprintf, NeverWritesPastTheBuffer) {
    const std::string long_text(3000, 'L');

    // On an array the template bounds by its real size; a write past it is an ASan report.
    char small[8];
    // The result counts the characters stored, 7 plus the terminator in 8 bytes, not the 3000 the
    // full text would need.
    EXPECT_EQ(wsprintf(small, "%s", long_text.c_str()), 7);
    EXPECT_EQ(std::string(small), "LLLLLLL");
    // Padding comes first and fills the buffer, so the digit itself is cut off.
    EXPECT_EQ(wsprintf(small, "%20d", 5), 7);
    EXPECT_EQ(std::string(small), "       ");

    // Through a pointer the C form holds at most 1024 bytes.
    auto heap = std::make_unique<char[]>(1024);
    char* p = heap.get();
    EXPECT_EQ(wsprintf(p, "%s%s", long_text.c_str(), "tail"), 1023);
    EXPECT_EQ(std::string(p), long_text.substr(0, 1023));

    // The sized form, at every small size, with a width far beyond any buffer.
    for (size_t size : { 0u, 1u, 2u, 5u }) {
        SCOPED_TRACE(size);
        // The extra byte holds a marker just past the size passed on, and gives size 0 a valid
        // address too.
        auto exact = std::make_unique<char[]>(size + 1);
        exact[size] = '#';
        int n = wsprintf_n(exact.get(), size, "%2000000000d|%s", 12, "abc");
        // At size 0 nothing is written, not even a terminator, and the result is 0 rather than -1.
        EXPECT_EQ(n, size == 0 ? 0 : static_cast<int>(size) - 1);
        if (size > 0) {
            EXPECT_EQ(exact[size - 1], '\0');
        }
        EXPECT_EQ(exact[size], '#');
    }
}

} // namespace
