// Filter lists and file patterns as the file dialogs read them.
#include "commdlg/file_filter.h"
#include <gtest/gtest.h>

using namespace platform::commdlg;

namespace {

struct FilterCase {
    const char* name;
    // Strings come in pairs, each ended by a zero, and an empty string ends the list. The literals
    // write the last pair's zero themselves, and the one the compiler adds is that empty string.
    const char* list;
    std::vector<FileFilter> expected;
};

TEST(FileFilter, ListsParseIntoDescriptionsAndPatterns) {
    // Blanks around a pattern are trimmed and empty patterns between semicolons disappear, so
    // "*.bmp; *.dib ;;" leaves two. A null list gives the same empty result as an empty one.
    const FilterCase cases[] = {
        { "the text window's list",
          "Text Files (*.TXT)\0*.txt\0ASCII Files (*.ASC)\0*.asc\0All Files (*.*)\0*.*\0",
          { { "Text Files (*.TXT)", { "*.txt" } },
            { "ASCII Files (*.ASC)", { "*.asc" } },
            { "All Files (*.*)", { "*.*" } } } },
        { "several patterns with blanks",
          "Pictures\0*.bmp; *.dib ;;\0",
          { { "Pictures", { "*.bmp", "*.dib" } } } },
        { "an empty list", "", {} },
        { "a description without its pattern is dropped",
          "Bitmaps\0*.bmp\0Lonely\0",
          { { "Bitmaps", { "*.bmp" } } } },
        { "no list", nullptr, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parse_filter_list(c.list), c.expected);
    }
}

TEST(FileFilter, PatternsMatchWithoutRegardToCase) {
    struct Case {
        const char* patterns;
        const char* name;
        bool matches;
    };
    // Some patterns follow DOS habits: "*.*" matches a name with no dot, and "readme." only a name
    // without an extension. "*ab" against "aaab" fails if the star cannot take more characters
    // after a first partial match. An empty pattern string matches nothing.
    const Case cases[] = {
        { "*.txt", "pests.txt", true },
        { "*.txt", "PESTS.TXT", true },
        { "*.txt", "pests.txt.bak", false },
        { "*.txt", "txt", false },
        { "*.*", "README", true },
        { "*", "no dot at all", true },
        { "?.bmp", "a.bmp", true },
        { "?.bmp", "ab.bmp", false },
        { "readme.", "README", true },
        { "readme.", "readme.txt", false },
        { "a*b*c", "aXXbYYc", true },
        { "a*b*c", "aXXbYY", false },
        { "*ab", "aaab", true },
        { "*.bmp;*.dib", "usa.DIB", true },
        { "*.bmp;*.dib", "usa.png", false },
        { "", "anything", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.patterns) + " / " + c.name);
        EXPECT_EQ(matches_any(split_patterns(c.patterns), c.name), c.matches);
    }
}

} // namespace
