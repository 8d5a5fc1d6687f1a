/*
 * Pins the contents of the reference string tables, which the record tests reach by index and
 * compare by exact text. Each array is viewed through a span, so one loop can take tables of
 * different lengths and still know where each ends. Some tests compare chosen entries with
 * literals, while others sweep whole tables for order, length or character range. They share
 * constant data alone and can run in any order.
 */
#include "vegetables/ref_tables.h"

#include "sort_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <vector>

namespace {

using reference_test::fold;

struct Table {
    const char* szName;
    std::span<const char* const> table;
};

// PlainPrintableAscii walks this list, so a table left out of it escapes that check. The other
// tests name their tables in their own case lists.
const Table rgTables[] = {
    { "szVegName", szVegName }, { "szPlantDate", szPlantDate },
    { "szDepth", szDepth },     { "szSpacing", szSpacing },
    { "szpH", szpH },           { "szPests", szPests },
    { "szDisease", szDisease }, { "szBugbmp", szBugbmp },
};

TEST(VegetableTables, VegNameSortedWithoutRegardToCaseIsUnchanged) {
    std::vector<std::string> names(std::begin(szVegName), std::end(szVegName));
    for (bool bLettersOnly : { false, true }) {
        SCOPED_TRACE(bLettersOnly ? "ignoring spaces and punctuation" : "case-blind");
        std::vector<std::string> sorted = names;
        // A stable sort leaves names that fold alike in stored order, so this comparison cannot
        // reveal duplicates. The strict is_list_box_order check after the loop does.
        std::stable_sort(sorted.begin(), sorted.end(), [&](const std::string& a, const std::string& b) {
            return fold(a, bLettersOnly) < fold(b, bLettersOnly);
        });
        EXPECT_EQ(sorted, names);
    }
    EXPECT_TRUE(reference_test::is_list_box_order(names));
}

// Entry 0 means none in every table but szVegName; the last entry proves the table's length.
TEST(VegetableTables, EntryZeroAndLastEntry) {
    struct Case {
        std::span<const char* const> table;
        const char* szFirst;
        size_t cEntries;
        const char* szLast;
    };
    // The count fixes the last index too: 54 names put "Watermelon" at 53, the index the record
    // tests use for it.
    const Case rgCases[] = {
        { szVegName, "Asparagus", 54, "Watermelon" },
        { szPlantDate, "", 198, "Jan1 - Feb 15  Aug 1 - Sep 15" },
        { szDepth, "", 17, "*set out sprouts (slips)" },
        { szSpacing, "", 27, "48 to 72" },
        { szpH, "", 4, "6.8 to 5.0" },
        { szPests, "", 52, "Wireworms" },
        { szDisease, "", 52, "Yellows" },
        { szBugbmp, "", 51, "nobug" },
    };
    for (const Case& c : rgCases) {
        SCOPED_TRACE(c.szLast);
        // Must stop the test on failure, since front() and back() are undefined on an empty span.
        ASSERT_EQ(c.table.size(), c.cEntries);
        EXPECT_STREQ(c.table.front(), c.szFirst);
        EXPECT_STREQ(c.table.back(), c.szLast);
    }
}

// Spaces, capitals and misspellings are data: the detail files are searched for these texts.
TEST(VegetableTables, StringsKeepTheirBytesAndIndices) {
    struct Case {
        std::span<const char* const> table;
        int i;
        const char* sz;
    };
    // Equal texts at two indices are deliberate cases: "May 1 - Aug 1" stands at 154 and 155, and
    // "Bacterial spot" at 3 and 6. Records refer to entries by number, so merging a pair would
    // shift every later index.
    const Case rgCases[] = {
        { szVegName, 6, "Cabbage " },
        { szVegName, 18, "Fennel,Florence" },
        { szVegName, 24, "Lettuce,leaf" },
        { szVegName, 27, "New Zealand Spinach" },
        { szPlantDate, 1, "vegetable not recommended for this zone" },
        { szPlantDate, 2, "Jan 1 - Jan 15  Sep 1 - Dec 31" },
        { szPlantDate, 7, "Jan 1 - Feb 1   Aug 1 - Sep 1" },
        { szPlantDate, 34, "Jan 10 - Feb 10 Aug 1 - Sep 15" },
        { szPlantDate, 85, "Feb 20- Aug 1" },
        { szPlantDate, 91, "Mar 1 - May 1    Jul 1 - Sep 10" },
        { szPlantDate, 154, "May 1 - Aug 1" },
        { szPlantDate, 155, "May 1 - Aug 1" },
        { szPlantDate, 195, "Jan 1 - Jan 15  Sep 15 - Nov 1" },
        { szPlantDate, 196, "Mar 15 - Jun 15" },
        { szDepth, 3, "*do not cover with soil - plant in 1 inch furrow and keep moist" },
        { szDepth, 15,
          "1 1/2 inches early in the season and 3 to 4 inches later in the season when the soil is drier" },
        { szSpacing, 2, "1 1/2" },
        { szPests, 13, "Cowpea Curculio" },
        { szPests, 29, "Not seriously effected" },
        { szPests, 38, "Seldom bothered" },
        { szPests, 42, "Spotted cucumber beetle" },
        { szDisease, 3, "Bacterial spot" },
        { szDisease, 6, "Bacterial spot" },
        { szDisease, 24, "Leaf Spots" },
        { szDisease, 30, "Payllid yellows" },
        { szDisease, 40, "Seldom bothered" },
        { szBugbmp, 27, "mexbb3" },
    };
    for (const Case& c : rgCases) {
        SCOPED_TRACE(testing::Message() << c.i << " \"" << c.sz << '"');
        // The cast makes a negative index huge, so it fails here too, before the unchecked span
        // access below.
        ASSERT_LT(static_cast<size_t>(c.i), c.table.size());
        EXPECT_STREQ(c.table[c.i], c.sz);
    }
}

// The Vegetable Selection dialog copies names into 25-character buffers.
TEST(VegetableTables, NamesFitTheDetailBuffers) {
    struct Case {
        std::span<const char* const> table;
        size_t cchLongest;
    };
    // The lengths are exact, so a longer name fails even while it still fits: "New Zealand
    // Spinach" has 19 characters and "Spotted cucumber beetle" 23.
    const Case rgCases[] = { { szVegName, 19 }, { szPests, 23 }, { szDisease, 20 }, { szBugbmp, 8 } };
    for (const Case& c : rgCases) {
        size_t cch = 0;
        for (const char* sz : c.table)
            cch = std::max(cch, std::strlen(sz));
        EXPECT_EQ(cch, c.cchLongest);
        // Strictly less, because strlen leaves out the terminating zero: 24 characters fill a
        // 25-character buffer.
        EXPECT_LT(cch, 25u);
    }
}

TEST(VegetableTables, PlainPrintableAscii) {
    for (const Table& t : rgTables) {
        SCOPED_TRACE(t.szName);
        for (const char* sz : t.table) {
            ASSERT_NE(sz, nullptr);
            for (const char* pch = sz; *pch; ++pch)
                EXPECT_TRUE(*pch >= ' ' && *pch <= '~') << sz;
        }
    }
}

} // namespace
