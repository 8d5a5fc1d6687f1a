// Closing a text window: it asks before it discards changes, whichever way it is closed.
#include "reader.h"
#include <gtest/gtest.h>

namespace textview_test {
namespace {

const char kPlants[] =
    "Asparagus\r\n---------\r\nCut the spears in spring; stop cutting the spears in summer.\r\n";

// The Asparagus write-up open and changed, not yet saved.
void open_and_change(Reader& r) {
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
    const Case cases[] = {{"Yes", true, true}, {"No", false, true}, {"Cancel", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        Reader r;
        r.start();
        open_and_change(r);
        std::string changed = r.text(r.text_window()).text;

        r.click_map();
        MessageBoxInfo box = r.box();
        EXPECT_EQ(box.text, "Save current changes in planta_e.txt?");
        EXPECT_EQ(box.caption, "Tilvara");
        EXPECT_EQ(box.icon, "question");
        EXPECT_EQ(box.buttons, (std::vector<std::string>{"Yes", "No", "Cancel"}));
        r.answer(c.answer);

        EXPECT_FALSE(r.app.message_box());
        EXPECT_EQ(r.file("planta_e.txt"), c.saved ? changed : std::string(kPlants));
        EXPECT_EQ(!r.try_text_window(), c.closed);
    }
}

TEST(SaveQuestion, ANewWindowStartsUnchanged) {
    Reader r;
    r.start();
    open_and_change(r);
    r.click_map();
    r.answer("No");
    ASSERT_FALSE(r.try_text_window());

    r.plant_details("Asparagus");
    r.click_map();
    EXPECT_FALSE(r.app.message_box());
    EXPECT_FALSE(r.try_text_window());
}

TEST(EndRule, FileCloseAsksOnlyAboutChangesAndExitWaitsForTheAnswer) {
    Reader r;
    r.start();
    r.plant_details("Asparagus");
    r.menu_close();
    EXPECT_FALSE(r.app.message_box());
    EXPECT_FALSE(r.try_text_window());

    // File > Exit asks the changed window; Cancel keeps it, and the program.
    open_and_change(r);
    r.menu_exit();
    EXPECT_EQ(r.box().text, "Save current changes in planta_e.txt?");
    r.answer("Cancel");
    EXPECT_TRUE(r.try_text_window());
    EXPECT_TRUE(r.app.running());

    r.menu_exit();
    r.app.expect_exit();
    r.answer("No");
    EXPECT_EQ(r.app.wait_for_exit(), 0);
    EXPECT_EQ(r.file("planta_e.txt"), kPlants);
}

} // namespace
} // namespace textview_test
