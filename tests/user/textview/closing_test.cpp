// Closing a text window: it asks before it discards changes, whichever way it is closed.
#include "support/program/tilvara.h"
#include <gtest/gtest.h>

namespace textview_test {
using namespace tilvara_test;
namespace {

// Drives the whole program by its menus, keys and clicks and checks what becomes of a text window
// once the focus goes to the zone map or a File command ends it. A test opens the Asparagus text,
// may change it, leaves, and then looks at three things: whether a message box is up, whether the
// text window can still be found, and what planta_e.txt holds on disk. A question has to be
// answered before the window's fate can be checked.
const char kPlants[] =
    "Asparagus\r\n---------\r\nCut the spears in spring; stop cutting the spears in summer.\r\n";

// The Asparagus write-up open and changed, not yet saved.
void open_and_change(Tilvara& r) {
    // The file goes in before the window opens, because the window shows what the file held at
    // that moment. The sample holds "spears" twice, and both become "shoots".
    r.put_file("planta_e.txt", kPlants);
    r.plant_details("Asparagus");
    r.replace_all(r.text_window(), "spears", "shoots");
}

TEST(SaveQuestion, LeavingAChangedWindowAsksAndEachAnswerIsKept) {
    struct Case {
        const char* answer;
        bool saved;
        bool closed;
    };
    const Case cases[] = { { "Yes", true, true }, { "No", false, true }, { "Cancel", false, false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        Tilvara r;
        r.start_in_zone(3);
        open_and_change(r);
        // Read while the window is still there; after "Yes" only the file is left to compare with
        // it.
        std::string changed = r.text(r.text_window()).text;

        r.click_zone_map();
        MessageBoxInfo box = r.box();
        EXPECT_EQ(box.text, "Save current changes in planta_e.txt?");
        EXPECT_EQ(box.caption, "Tilvara");
        EXPECT_EQ(box.icon, "question");
        EXPECT_EQ(box.buttons, (std::vector<std::string> { "Yes", "No", "Cancel" }));
        r.answer(c.answer);

        EXPECT_FALSE(r.app.message_box());
        EXPECT_EQ(r.read_file("planta_e.txt"), c.saved ? changed : std::string(kPlants));
        // For "Cancel", closed is false, so the window must still be found, with the file
        // untouched.
        EXPECT_EQ(!r.try_text_window(), c.closed);
    }
}

TEST(SaveQuestion, ANewWindowStartsUnchanged) {
    Tilvara r;
    r.start_in_zone(3);
    open_and_change(r);
    r.click_zone_map();
    r.answer("No");
    ASSERT_FALSE(r.try_text_window());

    r.plant_details("Asparagus");
    // The "No" dropped the first window's change, so the second loads the old text from disk. A
    // question here would mean that the changed state had outlived its window.
    r.click_zone_map();
    EXPECT_FALSE(r.app.message_box());
    EXPECT_FALSE(r.try_text_window());
}

// The transient viewer: it goes once the focus has left it and all its own dialogs, whichever
// of them held the focus last, and its Find or Replace dialog goes with it.
TEST(FocusLeaving, ClosesTheWindowAndItsDialogWhicheverHeldTheFocusLast) {
    struct Path {
        const char* name;
        const char* dialog; // the dialog the focus passes through, none for the direct path
        bool back_to_text;  // the focus comes back to the text before it leaves
    };
    const Path paths[] = {
        { "from the text straight to the map", nullptr, false },
        { "from the text to its Find dialog, then to the map", "Find", false },
        { "from the text to its Replace dialog, then to the map", "Replace", false },
        { "to its Find dialog, back to the text, then to the map", "Find", true },
    };
    for (const auto& p : paths) {
        SCOPED_TRACE(p.name);
        Tilvara r;
        r.start_in_zone(3);
        r.put_file("planta_e.txt", kPlants);
        r.plant_details("Asparagus");
        WindowInfo window = r.text_window();
        if (p.dialog) {
            // Compared as a std::string, since == on two char pointers would compare addresses,
            // not letters.
            r.app.key(std::string(p.dialog) == "Find" ? "F" : "H", Ctrl);
            WindowInfo dlg = r.app.find_window(by_class("Dialog").with_text(p.dialog).visible());
            // The click puts the focus inside the dialog, so the text window has really lost it
            // before the map is clicked.
            r.app.click_window(r.app.find_windows(by_class("Edit").in(dlg.hwnd)).at(0));
            // A failed ASSERT leaves the whole test, so the paths after it are not run.
            ASSERT_TRUE(r.try_text_window()) << "its own dialog took the focus";
            if (p.back_to_text) {
                r.click_clear_of_dialogs(window);
                ASSERT_TRUE(r.try_text_window());
                EXPECT_TRUE(r.app.try_find_window(by_class("Dialog").with_text(p.dialog).visible()));
            }
        }
        r.click_zone_map();
        EXPECT_FALSE(r.try_text_window());
        // Looks for a visible dialog of any title, so the check also means something on the direct
        // path.
        EXPECT_FALSE(r.app.try_find_window(by_class("Dialog").visible()));
        EXPECT_FALSE(r.app.message_box());
        EXPECT_TRUE(r.app.find_window(by_class("MdiYardoChild")).active);
    }
}

TEST(FocusLeaving, AChangedWindowLeftFromItsReplaceDialogAsksFirst) {
    Tilvara r;
    r.start_in_zone(3);
    r.put_file("planta_e.txt", kPlants);
    r.plant_details("Asparagus");
    // The change is made through the dialog itself, which is never dismissed, so the focus leaves
    // from the dialog and not from the text.
    r.app.key("H", Ctrl);
    WindowInfo replace = r.app.find_window(by_class("Dialog").with_text("Replace").visible());
    r.set_field(replace, 0, "spears");
    r.set_field(replace, 1, "shoots");
    r.app.click_window(by_class("Button").with_text("Replace All").in(replace.hwnd));
    std::string changed = r.text(r.text_window()).text;

    r.click_zone_map();
    EXPECT_EQ(r.box().text, "Save current changes in planta_e.txt?");
    r.answer("Yes");
    EXPECT_FALSE(r.try_text_window());
    // Without visible() a merely hidden Replace dialog would be found too: it has to be gone.
    EXPECT_FALSE(r.app.try_find_window(by_class("Dialog").with_text("Replace")));
    EXPECT_EQ(r.read_file("planta_e.txt"), changed);
}

TEST(EndRule, FileCloseAsksOnlyAboutChangesAndExitWaitsForTheAnswer) {
    Tilvara r;
    r.start_in_zone(3);
    r.plant_details("Asparagus");
    r.choose_menu("File/Close");
    EXPECT_FALSE(r.app.message_box());
    EXPECT_FALSE(r.try_text_window());

    // File > Exit asks the changed window; Cancel keeps it, and the program.
    open_and_change(r);
    r.choose_menu("File/Exit");
    EXPECT_EQ(r.box().text, "Save current changes in planta_e.txt?");
    r.answer("Cancel");
    EXPECT_TRUE(r.try_text_window());
    EXPECT_TRUE(r.app.running());

    // The Cancel kept the change as well as the window, so the second Exit asks again.
    r.choose_menu("File/Exit");
    // Announced before the answer, because "No" is what lets the program end.
    r.app.expect_exit();
    r.answer("No");
    EXPECT_EQ(r.app.wait_for_exit(), 0);
    EXPECT_EQ(r.read_file("planta_e.txt"), kPlants);
}

} // namespace
} // namespace textview_test
