/*
 * Checks the companion tables: for each vegetable, a record of good and bad companion names and an
 * explanation for each name. Helpers turn a record into lists of names, which the tests compare
 * with known lists, with each other and with general rules run over all vegetables. Names are read
 * by slot, counted from 1, while explanations are read by position, counted from 0. In both, 0 as
 * a result means nothing is there.
 */
#include "companions/ref_companions.h"
#include "vegetables/ref_tables.h"

#include "sort_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Positions in the vegetable list, which serve as indexes for both TlvCompGetRecord and szVegName.
// Only those the tests refer to by name are given; a few others appear as plain numbers.
enum : int32_t {
    iAsparagus = 0,
    iBeansLima = 1,
    iBroccoli = 4,
    iCabbage = 6,
    iChineseCabbage = 11,
    iKohlrabi = 22,
    iPeasBlackEye = 34,
    iPeasGarden = 35,
    iPeasPodded = 36,
    iSoybeans = 45,
    iTomatoes = 51,
};

// Walks the slots from 1 in order and skips those that hold 0. Skipping hides a gap between names,
// so NamesInListBoxOrderWithOneTextEach looks at the slots directly.
std::vector<std::string> good_list(int32_t iVeg) {
    std::vector<std::string> names;
    for (int k = 1; k <= cGoodSlots; ++k)
        if (int16_t i = TlvCompGoodPlant(TlvCompGetRecord(iVeg), k)) names.push_back(szGoodCompanion[i]);
    return names;
}

// Bad companions are numbered in the same name table as good ones, hence szGoodCompanion here too.
std::vector<std::string> bad_list(int32_t iVeg) {
    std::vector<std::string> names;
    for (int k = 1; k <= cBadSlots; ++k)
        if (int16_t i = TlvCompBadPlant(TlvCompGetRecord(iVeg), k)) names.push_back(szGoodCompanion[i]);
    return names;
}

using Names = std::vector<std::string>;

TEST(CompanionTables, EntryZeroLastEntryAndTheSpecialTexts) {
    ASSERT_EQ(std::size(szGoodCompanion), 90u);
    ASSERT_EQ(std::size(szcompaniontext), 69u);
    // Entry 0 is empty because number 0 stands for an unused slot, so real names start at 1.
    EXPECT_STREQ(szGoodCompanion[0], "");
    EXPECT_STREQ(szGoodCompanion[50], "*None known of");
    EXPECT_STREQ(szGoodCompanion[89], "Almost all vegetables");
    EXPECT_STREQ(szcompaniontext[0], "");
    EXPECT_STREQ(
        szcompaniontext[1],
        "Bush beans like the partial shade of sunflowers.  Also, sunflowers attract birds and bees.");
    EXPECT_STREQ(szcompaniontext[27], "Helps to repel bean beetles");
    EXPECT_STREQ(szcompaniontext[68], "Soybeans is a good companion to all vegetables, benefiting all.");
}

TEST(CompanionRecords, ListsInDisplayOrder) {
    struct Case {
        int32_t iVeg;
        Names good;
        Names bad;
    };
    // Kohlrabi and broccoli are each checked against the other's good list, which shows that the
    // two agree but not what they hold.
    const Case rgCases[] = {
        { iAsparagus, { "Basil", "Marigolds", "Parsley", "Tomatoes" }, { "Onions" } },
        { iTomatoes,
          { "Asparagus", "Basil", "Bee balm", "Borage", "Carrots", "Celery", "Chives", "Cucumbers", "Dill",
            "Lima beans", "Marigolds", "Mint", "Nasturtium", "Onions", "Parsley", "Peppers" },
          { "Corn", "Dill", "Kohlrabi", "Potatoes" } },
        { iKohlrabi, good_list(iBroccoli), { "Tomatoes" } },
        { iBroccoli, good_list(iKohlrabi), { "*None known of" } },
        { iSoybeans, { "Almost all vegetables" }, { "*None known of" } },
    };
    for (const Case& c : rgCases) {
        SCOPED_TRACE(szVegName[c.iVeg]);
        EXPECT_EQ(good_list(c.iVeg), c.good);
        EXPECT_EQ(bad_list(c.iVeg), c.bad);
    }
    // Two empty lists would also have matched each other above, so the length is pinned here.
    EXPECT_EQ(good_list(iKohlrabi).size(), 22u);
}

// The explanation belongs to the record's position, not to the name.
TEST(CompanionRecords, ExplanationByPosition) {
    // iPos counts from 0 as a list selection does: Dill is the ninth good name for tomatoes and so
    // has position 8.
    struct Case {
        int32_t iVeg;
        bool bGood;
        int32_t iPos;
        int16_t iText;
    };
    // The same name can carry different texts: "Almost all vegetables" has 22 for the peas and 68
    // for soybeans. The extreme positions matter because a slot is the position plus one, and
    // adding one to INT32_MAX overflows, so the range has to be checked first.
    const Case rgCases[] = {
        { iAsparagus, true, 1, 25 },    // Marigolds
        { iAsparagus, false, 0, 43 },   // Onions
        { iTomatoes, true, 8, 52 },     // Dill in the good list
        { iTomatoes, false, 1, 52 },    // and in the bad list
        { iTomatoes, false, 3, 45 },    // Potatoes, the fourth bad slot
        { iCabbage, true, 22, 7 },      // Thyme, the 23rd good slot
        { iPeasBlackEye, true, 0, 22 }, // Almost all vegetables
        { iPeasGarden, true, 0, 22 },
        { iPeasPodded, true, 0, 22 },
        { iSoybeans, true, 0, 68 },  // Almost all vegetables, another text
        { iKohlrabi, false, 0, 33 }, // its own bad list
        { iBroccoli, false, 0, 64 },
        { iBeansLima, true, 21, 1 }, // Sunflowers
        // No selection or a position past the end: the empty explanation.
        { iAsparagus, true, -1, 0 },
        { iAsparagus, false, -1, 0 },
        { iAsparagus, true, 4, 0 },
        { iAsparagus, false, 1, 0 },
        { iCabbage, true, 23, 0 },
        { iTomatoes, false, 4, 0 },
        { iTomatoes, true, INT32_MAX, 0 },
        { iTomatoes, false, INT32_MIN, 0 },
    };
    for (const Case& c : rgCases) {
        SCOPED_TRACE(testing::Message() << szVegName[c.iVeg] << (c.bGood ? ", good " : ", bad ") << c.iPos);
        const COMPANIONRECORD* lpRec = TlvCompGetRecord(c.iVeg);
        EXPECT_EQ(c.bGood ? TlvCompGoodText(lpRec, c.iPos) : TlvCompBadText(lpRec, c.iPos), c.iText);
    }
    EXPECT_STREQ(szcompaniontext[TlvCompGoodText(TlvCompGetRecord(iAsparagus), 1)],
                 "Pot marigold helps to discourage asparagus beetles.");
    EXPECT_STREQ(szcompaniontext[TlvCompGoodText(TlvCompGetRecord(iCabbage), 22)], "Repels cabbage worms.");
}

TEST(CompanionRecords, FullCapacity) {
    for (int32_t iVeg = 0; iVeg < cVegName; ++iVeg) {
        SCOPED_TRACE(szVegName[iVeg]);
        // Just these four vegetables use all the good slots. Comparing the two conditions for
        // equality also fails if another vegetable fills its list.
        bool bFullGood = iVeg == iBeansLima || iVeg == 2 || iVeg == iCabbage || iVeg == iChineseCabbage;
        EXPECT_EQ(good_list(iVeg).size() == cGoodSlots, bFullGood);
        // Tomatoes, with four bad companions, is the one vegetable that fills the bad slots.
        EXPECT_EQ(bad_list(iVeg).size() == cBadSlots, iVeg == iTomatoes);
    }
}

TEST(CompanionRecords, NoneKnownOfStandsAloneInBothLists) {
    // For these vegetables the placeholder text is the single entry of both lists, so its
    // explanation sits at position 0.
    const int32_t rgNone[] = { 17, 18, 26, 27, 28, 33, 41, 42, 43, 44, 53 };
    for (int32_t iVeg : rgNone) {
        SCOPED_TRACE(szVegName[iVeg]);
        const COMPANIONRECORD* lpRec = TlvCompGetRecord(iVeg);
        EXPECT_EQ(good_list(iVeg), Names { "*None known of" });
        EXPECT_EQ(bad_list(iVeg), Names { "*None known of" });
        EXPECT_STREQ(szcompaniontext[TlvCompGoodText(lpRec, 0)],
                     "This plant has no companions known to produce negative effects.");
        EXPECT_EQ(TlvCompBadText(lpRec, 0), 64);
    }
    // Elsewhere it is never in a list with another name.
    for (int32_t iVeg = 0; iVeg < cVegName; ++iVeg) {
        // The placeholder may appear only as a list's sole entry; next to a real name it would
        // contradict it.
        for (const Names& names : { good_list(iVeg), bad_list(iVeg) })
            EXPECT_TRUE(std::count(names.begin(), names.end(), "*None known of") == 0 || names.size() == 1);
    }
}

TEST(CompanionRecords, AbsentRecordOutsideTheList) {
    // 53 is still a valid index, used in the test above, so 54 is the first one past the end.
    for (int32_t dwIndex : { -1, 54, 1000, INT32_MIN }) {
        SCOPED_TRACE(dwIndex);
        const COMPANIONRECORD* lpRec = TlvCompGetRecord(dwIndex);
        // An index outside the list gives an empty record rather than null, which lets good_list
        // and bad_list pass the result straight on without a check.
        ASSERT_NE(lpRec, nullptr);
        EXPECT_TRUE(good_list(dwIndex).empty());
        EXPECT_TRUE(bad_list(dwIndex).empty());
        // Both ends of the loop lie outside the valid positions, which run from 0 to cGoodSlots -
        // 1.
        for (int32_t k = -1; k <= cGoodSlots; ++k)
            EXPECT_EQ(TlvCompGoodText(lpRec, k), 0);
        for (int32_t k = -1; k <= cBadSlots; ++k)
            EXPECT_EQ(TlvCompBadText(lpRec, k), 0);
    }
}

// The explanations follow the list boxes' positions, so each record must give its names sorted,
// without gaps, with one nonzero explanation per name and none past the end.
TEST(CompanionRecords, NamesInListBoxOrderWithOneTextEach) {
    for (int32_t iVeg = 0; iVeg < cVegName; ++iVeg) {
        SCOPED_TRACE(szVegName[iVeg]);
        const COMPANIONRECORD* lpRec = TlvCompGetRecord(iVeg);
        // Bundles a list with its slot count and its two accessors, so the same checks run on the
        // good and the bad side.
        struct List {
            Names names;
            int cSlots;
            int16_t (*pfnPlant)(const COMPANIONRECORD*, int);
            int16_t (*pfnText)(const COMPANIONRECORD*, int32_t);
        };
        const List rgLists[] = { { good_list(iVeg), cGoodSlots, TlvCompGoodPlant, TlvCompGoodText },
                                 { bad_list(iVeg), cBadSlots, TlvCompBadPlant, TlvCompBadText } };
        for (const List& l : rgLists) {
            int cNames = static_cast<int>(l.names.size());
            // No list may be empty; where nothing is known, the placeholder entry fills it.
            EXPECT_GE(cNames, 1);
            EXPECT_TRUE(reference_test::is_list_box_order(l.names)) << testing::PrintToString(l.names);
            for (int k = 0; k < l.cSlots; ++k) {
                SCOPED_TRACE(k);
                // Position k corresponds to slot k + 1. Asparagus has four good names, so slots 1
                // to 4 must be filled and the rest 0, with texts at positions 0 to 3 only.
                EXPECT_EQ(l.pfnPlant(lpRec, k + 1) != 0, k < cNames); // no gaps
                int16_t iText = l.pfnText(lpRec, k);
                EXPECT_TRUE(k < cNames ? (iText >= 1 && iText < cCompanionText) : iText == 0);
            }
            // The helpers index szGoodCompanion with these numbers directly, so a number past the
            // table would read outside it.
            for (int k = 1; k <= l.cSlots; ++k)
                EXPECT_LT(l.pfnPlant(lpRec, k), cGoodCompanion);
        }
    }
}

} // namespace
