// The text window's commands, sent to it the way the frame passes them on.
#include "resources/ids.h"
#include "support/program/tilvara.h"
#include <filesystem>
#include <gtest/gtest.h>

namespace textview_test {
using namespace tilvara_test;
namespace {

// Sends commands straight to a text window and reads the outcome from its title, its text and
// selection, the dialogs that open and the files on disk. OpenWriteUp gives its tests a running
// program with planta_e.txt loaded and unchanged; the two plain tests at the end set up their own,
// as they need an overfull text or two windows at once. Several tests finish with a click on the
// zone map, where the absence of a message box shows that the window does not count as changed.
const char kPlants[] =
    "Asparagus\r\n---------\r\nCut the spears in spring; stop cutting the spears in summer.\r\n";

// A gardener reading the Asparagus write-up.
class OpenWriteUp : public ::testing::Test {
  protected:
    // The file must be in place before plant_details, which opens the window that loads it; only
    // then is there a window to look up.
    void SetUp() override {
        r.start_in_zone(3);
        r.put_file("planta_e.txt", kPlants);
        r.plant_details("Asparagus");
        window = r.text_window();
    }

    Tilvara r;
    // Looked up once, in SetUp. Its hwnd stays good while the window lives, but the title can
    // change with Clear or Open, so tests ask for the current one through the hwnd.
    WindowInfo window;
};

TEST_F(OpenWriteUp, FindNextWithNothingToFindOpensTheFindDialog) {
    // The Find dialog opens on the entry name; cancelled, it keeps what its field then holds.
    r.command(window, FindDlg);
    WindowInfo find = r.app.find_window(by_class("Dialog").with_text("Find").visible());
    EXPECT_EQ(r.app.find_window(by_class("Edit").in(find.hwnd)).text, "Asparagus");
    // Emptied before Cancel, so that Find Next later has no search text to use.
    r.set_field(find, 0, "");
    r.app.click_window(by_class("Button").with_text("Cancel").in(find.hwnd));
    ASSERT_FALSE(r.app.try_find_window(by_class("Dialog").with_text("Find").visible()));
    // Taken after the dialog has gone, so a difference later can only come from Find Next.
    EditInfo before = r.text(window);

    r.command(window, FindNext);
    find = r.app.find_window(by_class("Dialog").with_text("Find").visible());
    EXPECT_EQ(r.app.find_window(by_class("Edit").in(find.hwnd)).text, "");
    // The window stays open under its own dialog, and nothing was searched.
    ASSERT_TRUE(r.try_text_window());
    EditInfo after = r.text(window);
    EXPECT_EQ(after.selection_start, before.selection_start);
    EXPECT_EQ(after.selection_end, before.selection_end);
}

TEST_F(OpenWriteUp, FindingThroughTheFindDialogWalksOnAndSaysWhenThereIsNoMore) {
    r.command(window, FindDlg);
    WindowInfo find = r.app.find_window(by_class("Dialog").with_text("Find").visible());
    r.set_field(find, 0, "spears");
    // The sample holds the word exactly twice, so the last match is also the second. With \r and
    // \n counted as one character each, the offsets are 30 and 65.
    const int first = int(std::string(kPlants).find("spears")),
              second = int(std::string(kPlants).rfind("spears"));

    r.app.click_window(by_class("Button").with_text("Find Next").in(find.hwnd));
    EXPECT_EQ(r.text(window).selection_start, first);
    r.app.click_window(by_class("Button").with_text("Find Next").in(find.hwnd));
    EXPECT_EQ(r.text(window).selection_start, second);
    EXPECT_FALSE(r.app.message_box());
    r.app.click_window(by_class("Button").with_text("Find Next").in(find.hwnd));
    MessageBoxInfo box = r.box();
    EXPECT_EQ(box.text, "Text not found!");
    EXPECT_EQ(box.icon, "exclamation");
    r.answer("OK");
    // The failed search leaves the selection at 65; it does not start again from 30.
    EXPECT_EQ(r.text(window).selection_start, second);
    EXPECT_TRUE(r.try_text_window());
}

TEST_F(OpenWriteUp, ClearingEmptiesTheWindowWhichStillGoesWithTheFocusAndASaveWithoutANameFails) {
    r.command(window, Clear);
    EXPECT_EQ(r.app.window(window.hwnd).text, "Tilvara - (untitled)");
    EXPECT_EQ(r.text(window).text, "");

    r.command(window, Save);
    MessageBoxInfo box = r.box();
    EXPECT_EQ(box.text, "Could not write file (untitled)");
    EXPECT_EQ(box.caption, "Tilvara");
    EXPECT_EQ(box.icon, "exclamation");
    r.answer("OK");
    // The failed save must not fall back on the file the window had loaded before Clear.
    EXPECT_EQ(r.read_file("planta_e.txt"), kPlants);

    // The window still counts as loaded: back to the map, it goes.
    r.click_zone_map();
    EXPECT_FALSE(r.try_text_window());
    EXPECT_FALSE(r.app.message_box());
}

TEST_F(OpenWriteUp, SavingUnderTheCurrentNameWritesTheTextAndShowsNoDialog) {
    r.replace_all(window, "spears", "shoots");
    std::string changed = r.text(window).text;
    // Without a real change the comparison with the file below would pass even if nothing had been
    // written.
    ASSERT_NE(changed, kPlants);

    r.command(window, SaveUnderName);
    EXPECT_FALSE(r.app.message_box());
    EXPECT_FALSE(r.app.try_find_window(by_class("Dialog").visible()));
    EXPECT_EQ(r.read_file("planta_e.txt"), changed);
    EXPECT_EQ(r.app.window(window.hwnd).text, "Tilvara - planta_e.txt");

    // Saved, so leaving asks nothing.
    r.click_zone_map();
    EXPECT_FALSE(r.app.message_box());
    EXPECT_FALSE(r.try_text_window());
}

TEST_F(OpenWriteUp, TheFontDialogKeepsTheWindowOpenAndOnlyItsOkChangesTheLettering) {
    // The lettering is judged by the picture of the edit control: equal pixels mean the same font.
    std::vector<uint32_t> system_font = r.edit_picture(window).pixels;

    r.command(window, ChooseFont);
    WindowInfo font = r.app.find_window(by_class("Dialog").with_text("Font").visible());
    r.app.click_window(by_class("Button").with_text("Underline").in(font.hwnd));
    r.app.click_window(by_class("Button").with_text("Cancel").in(font.hwnd));
    ASSERT_TRUE(r.try_text_window());
    EXPECT_EQ(r.edit_picture(window).pixels, system_font);

    r.command(window, ChooseFont);
    font = r.app.find_window(by_class("Dialog").with_text("Font").visible());
    // Counts on Underline being off again after the Cancel. Had the dialog kept it, this click
    // would turn it off and the picture would not change.
    r.app.click_window(by_class("Button").with_text("Underline").in(font.hwnd));
    r.app.click_window(by_class("Button").with_text("OK").in(font.hwnd));
    ASSERT_TRUE(r.try_text_window());
    EXPECT_NE(r.edit_picture(window).pixels, system_font);
}

TEST_F(OpenWriteUp, ItsReplaceDialogStaysWithItAndClosesWithIt) {
    r.command(window, ReplaceDlg);
    WindowInfo replace = r.app.find_window(by_class("Dialog").with_text("Replace").visible());
    // The second edit field takes the focus out of the text, which must not close the window under
    // its own dialog.
    r.app.click_window(r.app.find_windows(by_class("Edit").in(replace.hwnd)).at(1));
    EXPECT_TRUE(r.try_text_window());

    // The focus returns to the text with the dialog still open, so File > Close has to take the
    // dialog along.
    r.click_clear_of_dialogs(window);
    r.choose_menu("File/Close");
    EXPECT_FALSE(r.try_text_window());
    EXPECT_FALSE(r.app.try_find_window(by_class("Dialog").with_text("Replace")));
}

TEST_F(OpenWriteUp, OpenLoadsTheChosenFileAndItsCancelChangesNothing) {
    r.put_file("notes.txt", "Notes\r\n-----\r\nSow peas early.\r\n");
    r.command(window, Open);
    WindowInfo open = r.app.find_window(by_class("Dialog").with_text("Open").visible());
    r.app.click_window(by_class("Button").with_text("Cancel").in(open.hwnd));
    EXPECT_FALSE(r.app.message_box());
    ASSERT_TRUE(r.try_text_window());
    EXPECT_EQ(r.app.window(window.hwnd).text, "Tilvara - planta_e.txt");
    // Cancel must leave the text as well as the title; a window emptied before the choice was made
    // would fail here.
    EXPECT_EQ(r.text(window).text, kPlants);

    r.command(window, Open);
    open = r.app.find_window(by_class("Dialog").with_text("Open").visible());
    r.set_field(open, 0, "notes.txt");
    r.app.click_window(by_class("Button").with_text("OK").in(open.hwnd));
    EXPECT_FALSE(r.app.message_box());
    EXPECT_EQ(r.app.window(window.hwnd).text, "Tilvara - notes.txt");
    EXPECT_EQ(r.text(window).text, r.read_file("notes.txt"));

    // Freshly loaded, so leaving asks nothing.
    r.click_zone_map();
    EXPECT_FALSE(r.app.message_box());
    EXPECT_FALSE(r.try_text_window());
}

TEST_F(OpenWriteUp, OpeningAFileFromAnotherFolderLeavesTheDetailFilesWithinReach) {
    // The folder has to exist before put_file can write into it.
    std::filesystem::create_directory(r.app.folder() + "/notes");
    r.put_file("notes/peas.txt", "Peas\r\n----\r\nSow peas early.\r\n");
    r.command(window, Open);
    WindowInfo open = r.app.find_window(by_class("Dialog").with_text("Open").visible());
    r.set_field(open, 0, "notes/peas.txt");
    r.app.click_window(by_class("Button").with_text("OK").in(open.hwnd));
    ASSERT_FALSE(r.app.message_box());
    // The title carries the bare file name, without the folder.
    EXPECT_EQ(r.app.window(window.hwnd).text, "Tilvara - peas.txt");

    // The next opening starts in the folder the file came from.
    r.command(window, Open);
    open = r.app.find_window(by_class("Dialog").with_text("Open").visible());
    EXPECT_EQ(r.app.find_windows(by_class("ListBox").in(open.hwnd)).size(), 2u);
    // The first list box holds the files. planta_e.txt lies one folder up and would be listed here
    // if the dialog had started there.
    EXPECT_EQ(r.app.list(r.app.find_windows(by_class("ListBox").in(open.hwnd)).at(0).hwnd).items,
              std::vector<std::string> { "peas.txt" });
    r.app.click_window(by_class("Button").with_text("Cancel").in(open.hwnd));

    // The program's own files are still found by their names.
    r.click_zone_map();
    ASSERT_FALSE(r.try_text_window());
    r.pest_details("Tomatoes", "Tomato hornworms");
    EXPECT_FALSE(r.app.message_box());
    // pests.txt lies in the program's folder, not in notes, so opening it shows that the Open
    // dialog has not changed where bare names are looked up.
    EXPECT_EQ(r.text_window().text, "Tilvara - pests.txt");
    r.click_zone_map();
    r.app.key("C", Alt);
    r.app.key("Enter"); // Config > Planting Zones reloads usa.bmp
    EXPECT_FALSE(r.app.message_box());
    EXPECT_TRUE(r.app.try_find_window(by_class("Dialog").with_text("Planting Zones").visible()));
}

TEST_F(OpenWriteUp, UndoTakesBackAReplacementAndTheReadOnlyTextCannotBeCutOrDeleted) {
    r.command(window, ReplaceDlg);
    WindowInfo replace = r.app.find_window(by_class("Dialog").with_text("Replace").visible());
    r.set_field(replace, 0, "spears");
    r.set_field(replace, 1, "shoots");
    // Replace, unlike Replace All, changes a single match: the one at offset 30 becomes "shoots"
    // and the one at 65 stays, which is the text built below.
    r.app.click_window(by_class("Button").with_text("Replace").in(replace.hwnd));
    r.app.click_window(by_class("Button").with_text("Cancel").in(replace.hwnd));
    std::string replaced = kPlants;
    replaced.replace(replaced.find("spears"), 6, "shoots");
    EXPECT_EQ(r.text(window).text, replaced);
    r.command(window, Undo);
    EXPECT_EQ(r.text(window).text, kPlants);

    // Delete and Cut need a selection to act on; without one the unchanged text would prove
    // nothing.
    r.command(window, SelectAll);
    EditInfo text = r.text(window);
    EXPECT_EQ(text.selection_start, 0);
    EXPECT_EQ(text.selection_end, int(text.text.size()));
    r.command(window, Delete);
    r.command(window, Cut);
    EXPECT_EQ(r.text(window).text, kPlants);
}

TEST(FullText, AReplacementBeyondTheLimitSaysOnlyThatTheControlIsOutOfSpace) {
    std::string full;
    // Each line adds 11 characters, so the loop stops at 32010 and the cut to 32000 leaves 2909
    // whole lines and a single "A".
    while (full.size() < 32000)
        full += "Asparagus\r\n";
    full.resize(32000);
    Tilvara r;
    r.start_in_zone(3);
    r.put_file("planta_e.txt", full);
    r.plant_details("Asparagus");
    WindowInfo window = r.text_window();

    r.command(window, ReplaceDlg);
    WindowInfo replace = r.app.find_window(by_class("Dialog").with_text("Replace").visible());
    // Only the replacement is filled in; the search text is what the dialog opens with. Each
    // "Asparagus" would grow by 7 characters, 2909 times, taking the text from 32000 to 52363.
    r.set_field(replace, 1, "Asparagus spears");
    r.app.click_window(by_class("Button").with_text("Replace All").in(replace.hwnd));
    MessageBoxInfo box = r.box();
    EXPECT_EQ(box.text, "Edit control out of space.");
    EXPECT_EQ(box.caption, "Tilvara");
    EXPECT_EQ(box.icon, "hand");
    r.answer("OK");
    // No second message follows the first, such as one saying that the text was not found.
    EXPECT_FALSE(r.app.message_box());
    // The replacement is all or nothing: not even the first matches are changed.
    EXPECT_EQ(r.text(window).text, full);
    EXPECT_TRUE(r.try_text_window());
}

TEST(TwoTextWindows, EachActsOnItsOwnTextAndState) {
    Tilvara r;
    r.start_in_zone(3);
    // A request for a missing file leaves an empty window that stays when the focus leaves it.
    r.remove_file("pests.txt");
    r.pest_details("Tomatoes", "Tomato hornworms");
    // Answers the message about the missing file, which has to go before the next window can be
    // opened.
    r.answer("OK");
    WindowInfo empty = r.text_window();
    r.plant_details("Asparagus");
    // Looked up by title, because two windows of this class are now open.
    WindowInfo loaded = r.app.find_window(by_class("MdiTlvtxtChild").with_text("Tilvara - planta_e.txt"));
    ASSERT_NE(loaded.hwnd, empty.hwnd);
    std::string plants = r.text(loaded).text;
    // If this text were empty, the check that Clear spared it would pass for the wrong reason.
    ASSERT_FALSE(plants.empty());

    r.command(empty, Clear);
    EXPECT_EQ(r.app.window(empty.hwnd).text, "Tilvara - (untitled)");
    EXPECT_EQ(r.app.window(loaded.hwnd).text, "Tilvara - planta_e.txt");
    EXPECT_EQ(r.text(loaded).text, plants);

    // Only the window that has loaded a file closes on request.
    r.app.post(empty.hwnd, "WM_CLOSE");
    r.app.post(loaded.hwnd, "WM_CLOSE");
    std::vector<WindowInfo> left = r.app.find_windows(by_class("MdiTlvtxtChild"));
    // An ASSERT, since left[0] below must not be read from an empty list.
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].hwnd, empty.hwnd);
}

} // namespace
} // namespace textview_test
