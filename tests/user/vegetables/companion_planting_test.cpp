// The Companion Planting dialog as a gardener uses it: select a vegetable, read its good and bad
// companions, select one to read why.
#include "resources/ids.h"
#include "companions/ref_companions.h"
#include "support/program/tilvara.h"
#include "vegetables/ref_tables.h"
#include "win16.h"
#include <gtest/gtest.h>

namespace {

using namespace tilvara_test;

using Names = std::vector<std::string>;

// Each test gets a new fixture object from gtest, so each one drives its own Tilvara and no
// selection carries over from one test to the next. dlg is what was found when the dialog was
// opened; a test that closes the dialog has to store the newly opened one here before it goes on.
class CompanionPlanting : public testing::Test {
  protected:
    void SetUp() override {
        g.start_at_zone_map();
        dlg = g.open_companion_planting();
    }
    std::string explanation() { return g.text(dlg, IDC_EXPLANATION); }
    Tilvara g;
    WindowInfo dlg;
};

TEST_F(CompanionPlanting, OpensWithEveryVegetableAndNothingSelected) {
    ListInfo vegetables = g.list(dlg, IDC_VEGLIST);
    // Building the names from the program's own table checks number, order and spelling together,
    // so a vegetable added to szVegName needs no change here.
    EXPECT_EQ(vegetables.items, Names(szVegName, szVegName + cVegName));
    EXPECT_EQ(vegetables.selection, -1);
    EXPECT_TRUE(g.control(dlg, IDC_VEGLIST).focused);
    // Before a vegetable is selected the companion lists hold no item at all, not even the "*None
    // known of" line that stands in for missing companions later.
    EXPECT_TRUE(g.list(dlg, IDC_GOODLIST).items.empty());
    EXPECT_TRUE(g.list(dlg, IDC_BADLIST).items.empty());
    EXPECT_EQ(explanation(), "");
}

TEST_F(CompanionPlanting, ListsTheCompanionsOfTheSelectedVegetable) {
    g.select_named(dlg, IDC_VEGLIST, "Asparagus");
    // The extra parentheses keep the commas between the braces from splitting the macro's
    // arguments; the one-name list below has no comma and does without them.
    EXPECT_EQ(g.list(dlg, IDC_GOODLIST).items, (Names { "Basil", "Marigolds", "Parsley", "Tomatoes" }));
    EXPECT_EQ(g.list(dlg, IDC_BADLIST).items, Names { "Onions" });
    g.select_named(dlg, IDC_VEGLIST, "Tomatoes");
    EXPECT_EQ(g.list(dlg, IDC_GOODLIST).items.size(), 16u);
    EXPECT_EQ(g.list(dlg, IDC_BADLIST).items, (Names { "Corn", "Dill", "Kohlrabi", "Potatoes" }));
    g.select_named(dlg, IDC_VEGLIST, "Cabbage ");
    EXPECT_EQ(g.list(dlg, IDC_GOODLIST).items.size(), 23u);
    EXPECT_EQ(g.list(dlg, IDC_BADLIST).items, Names { "*None known of" });
}

TEST_F(CompanionPlanting, ExplainsTheSelectedCompanion) {
    // position counts from 0 within the list. Where why is an entry of szcompaniontext, the test
    // fixes which reason is shown and leaves its wording to the table.
    struct Case {
        const char* vegetable;
        int list, position;
        const char* companion;
        const char* why;
    } const cases[] = {
        { "Asparagus", IDC_GOODLIST, 1, "Marigolds", "Pot marigold helps to discourage asparagus beetles." },
        { "Asparagus", IDC_BADLIST, 0, "Onions",
          "A bad companion for this plant, causing generally negative help to the associated plant." },
        // Dill stands in both lists, for the same reason.
        { "Tomatoes", IDC_BADLIST, 1, "Dill", szcompaniontext[52] },
        { "Tomatoes", IDC_GOODLIST, 8, "Dill", szcompaniontext[52] },
        // The reason belongs to the record's position, not to the name.
        { "Peas, garden", IDC_GOODLIST, 0, "Almost all vegetables", szcompaniontext[22] },
        { "Soybeans", IDC_GOODLIST, 0, "Almost all vegetables", szcompaniontext[68] },
        // The last of 23, scrolled into view.
        { "Cabbage ", IDC_GOODLIST, 22, "Thyme", "Repels cabbage worms." },
        // Broccoli's good companions, but its own bad one.
        { "Kohlrabi", IDC_BADLIST, 0, "Tomatoes", szcompaniontext[33] },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.vegetable) + (c.list == IDC_GOODLIST ? ", good " : ", bad ") +
                     std::to_string(c.position));
        g.select_named(dlg, IDC_VEGLIST, c.vegetable);
        g.select(dlg, c.list, c.position);
        // Checking the name at the position first tells a shifted list apart from a wrong reason:
        // if only the next check fails, the right companion was selected but explained with
        // another text.
        EXPECT_EQ(g.list(dlg, c.list).items[size_t(c.position)], c.companion);
        EXPECT_EQ(explanation(), c.why);
    }
}

// "*None known of" is an ordinary item: it can be selected like a companion, and it leads to the
// same sentence from either list.
TEST_F(CompanionPlanting, ElevenVegetablesHaveNoKnownCompanions) {
    const char* const none_known[] = { "Endive",  "Fennel,Florence", "Mustard",   "New Zealand Spinach",
                                       "Okra",    "Parsnip",         "Rhubarb",   "Rutabaga",
                                       "Salsify", "Shallots",        "Watermelon" };
    for (const char* vegetable : none_known) {
        SCOPED_TRACE(vegetable);
        g.select_named(dlg, IDC_VEGLIST, vegetable);
        for (int list : { IDC_GOODLIST, IDC_BADLIST }) {
            EXPECT_EQ(g.list(dlg, list).items, Names { "*None known of" });
            g.select(dlg, list, 0);
            EXPECT_EQ(explanation(), "This plant has no companions known to produce negative effects.");
        }
    }
}

TEST_F(CompanionPlanting, ExplanationStaysUntilACompanionListSpeaks) {
    g.select_named(dlg, IDC_VEGLIST, "Asparagus");
    g.select(dlg, IDC_GOODLIST, 1);
    const std::string marigolds = explanation();
    // Were this text empty, the later comparison with it would pass without showing that anything
    // had stayed in place.
    ASSERT_NE(marigolds, "");
    // Another vegetable refills both lists at once and leaves the reason in place...
    g.select_named(dlg, IDC_VEGLIST, "Beets");
    EXPECT_EQ(g.list(dlg, IDC_GOODLIST).items.front(), "Broccoli");
    EXPECT_EQ(g.list(dlg, IDC_GOODLIST).selection, -1);
    EXPECT_EQ(g.list(dlg, IDC_BADLIST).items, Names { "Pole beans" });
    EXPECT_EQ(explanation(), marigolds);
    // ...until a companion list gains the focus with nothing selected.
    g.app.key("Tab");
    // The reason is expected to go because this list gained the focus with no item selected, so
    // the test stops here if Tab went elsewhere.
    ASSERT_TRUE(g.control(dlg, IDC_GOODLIST).focused);
    EXPECT_EQ(explanation(), "");
}

// OK, Cancel, Escape, and Enter in a list (which the dialog takes for OK) all close it.
TEST_F(CompanionPlanting, ClosesEveryWayAndNothingSurvives) {
    for (std::string how : { "OK", "Cancel", "Escape", "Enter" }) {
        SCOPED_TRACE(how);
        // Something is selected and explained in every round; without that, the empty lists and
        // text after reopening would prove nothing about what survives.
        g.select_named(dlg, IDC_VEGLIST, "Chives");
        g.select(dlg, IDC_GOODLIST, 0);
        // Escape and Enter are sent as keys, while OK and Cancel are pressed as buttons of the
        // dialog.
        if (how == "Escape" || how == "Enter")
            g.app.key(how);
        else
            g.press(dlg, how);
        EXPECT_FALSE(g.is_open(dlg));
        EXPECT_EQ(g.app.state().loop_depth, 0);
        // The reopened dialog replaces dlg for the checks below and for the next round, which
        // closes it in another way.
        dlg = g.open_companion_planting();
        EXPECT_EQ(g.list(dlg, IDC_VEGLIST).selection, -1);
        EXPECT_TRUE(g.list(dlg, IDC_GOODLIST).items.empty());
        EXPECT_EQ(explanation(), "");
    }
}

// Every vegetable's lists hold its record's companions in the order the reasons follow.
TEST_F(CompanionPlanting, EveryVegetableListsItsRecord) {
    for (int v = 0; v < cVegName; ++v) {
        SCOPED_TRACE(szVegName[v]);
        // v serves both as the position in the list and as the record number, so this also checks
        // that the two orders agree.
        g.select(dlg, IDC_VEGLIST, v);
        const COMPANIONRECORD* rec = TlvCompGetRecord(v);
        Names good, bad;
        // Slots count from 1, and a 0 in one is skipped without ending the loop, so companions
        // after a gap still count. For Endive the list shows "*None known of", so its record must
        // name that line through a slot that is not 0.
        for (int slot = 1; slot <= cGoodSlots; ++slot)
            if (int16_t name = TlvCompGoodPlant(rec, slot)) good.push_back(szGoodCompanion[name]);
        // Bad companions are looked up in szGoodCompanion too: one table of names serves both
        // lists.
        for (int slot = 1; slot <= cBadSlots; ++slot)
            if (int16_t name = TlvCompBadPlant(rec, slot)) bad.push_back(szGoodCompanion[name]);
        EXPECT_EQ(g.list(dlg, IDC_GOODLIST).items, good);
        EXPECT_EQ(g.list(dlg, IDC_BADLIST).items, bad);
    }
}

} // namespace
