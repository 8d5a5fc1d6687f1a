// The text window's commands within a reader's reach: each by its key and from the popup menu
// that a right click or Shift+F10 opens in the text, its dialog opened and its work done.
#include "support/program/tilvara.h"
#include "resources/ids.h"
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace textview_test {
using namespace tilvara_test;
namespace {

const char kPlants[] =
    "Asparagus\r\n---------\r\nCut the spears in spring; stop cutting the spears in summer.\r\n";

// A command as the reader reaches it: its key (none for Font), and its item in the popup.
struct Reach {
    const char* key;
    unsigned modifiers;
    const char* label;
};
const Reach kCopy { "C", Ctrl, "Copy" }; // the edit control's own key
const Reach kSelectAll { "A", Ctrl, "Select All" };
const Reach kFind { "F", Ctrl, "Find..." };
const Reach kFindNext { "F3", NoModifiers, "Find Next" };
const Reach kReplace { "H", Ctrl, "Replace..." };
const Reach kFont { nullptr, NoModifiers, "Font..." };
const Reach kPrint { "P", Ctrl, "Print..." };
const Reach kSave { "S", Ctrl, "Save" };

enum class Way { Key, RightClick, ShiftF10 };

std::string way_name(const ::testing::TestParamInfo<Way>& info) {
    switch (info.param) {
    case Way::Key: return "ByItsKey";
    case Way::RightClick: return "FromThePopupOfARightClick";
    case Way::ShiftF10: return "FromThePopupOfShiftF10";
    }
    return "";
}

// A gardener reading the Asparagus write-up, the focus in its text.
class WithinReach : public ::testing::TestWithParam<Way> {
  protected:
    void SetUp() override {
        // "PDF file" is the printer, and its document goes to a folder of the test's.
        setenv("CUPS_SERVER", "/nonexistent/cups.sock", 1);
        setenv("TILVARA_PRINT_TO", output.file("printed.pdf").c_str(), 1);
        r.start_in_zone(3);
        r.put_file("planta_e.txt", kPlants);
        r.plant_details("Asparagus");
        window = r.text_window();
    }
    void TearDown() override {
        unsetenv("CUPS_SERVER");
        unsetenv("TILVARA_PRINT_TO");
    }

    void reach(const Reach& command) {
        switch (GetParam()) {
        case Way::Key:
            ASSERT_TRUE(command.key) << command.label << " has no key";
            r.app.key(command.key, command.modifiers);
            break;
        case Way::RightClick:
            r.app.choose_popup_item(r.popup_menu(window, Tilvara::PopupBy::RightClick), command.label);
            break;
        case Way::ShiftF10:
            r.app.choose_popup_item(r.popup_menu(window, Tilvara::PopupBy::ShiftF10), command.label);
            break;
        }
        EXPECT_FALSE(r.app.try_find_window(by_class("MenuPopup").visible()));
        ASSERT_TRUE(r.try_text_window()) << "the window closed under " << command.label;
    }

    WindowInfo dialog(const std::string& caption) {
        return r.app.find_window(by_class("Dialog").with_text(caption).visible());
    }

    TempFolder output { "printing" };
    Tilvara r;
    WindowInfo window;
};

INSTANTIATE_TEST_SUITE_P(Ways, WithinReach, ::testing::Values(Way::Key, Way::RightClick, Way::ShiftF10),
                         way_name);

TEST_P(WithinReach, FindOpensItsDialogOnTheEntryNameAndFinds) {
    reach(kFind);
    WindowInfo find = dialog("Find");
    EXPECT_EQ(r.app.find_window(by_class("Edit").in(find.hwnd)).text, "Asparagus");
    r.set_field(find, 0, "spears");
    r.app.click_window(by_class("Button").with_text("Find Next").in(find.hwnd));
    EditInfo text = r.text(window);
    EXPECT_EQ(text.selection_start, int(std::string(kPlants).find("spears")));
    EXPECT_EQ(text.selection_end, text.selection_start + 6);
}

TEST_P(WithinReach, FindNextFindsTheEntryNameAgainBehindTheSelection) {
    r.put_file("planta_e.txt", "Asparagus\r\nArtichokes go beside the Asparagus bed.\r\n");
    r.click_zone_map();
    r.plant_details("Asparagus");
    window = r.text_window();
    ASSERT_EQ(r.text(window).selection_start, 0);

    reach(kFindNext);
    EditInfo text = r.text(window);
    EXPECT_EQ(text.selection_start, int(text.text.rfind("Asparagus")));
    EXPECT_FALSE(r.app.message_box());
}

TEST_P(WithinReach, ReplaceReplacesAndLeavingThenAsksToSave) {
    reach(kReplace);
    WindowInfo replace = dialog("Replace");
    r.set_field(replace, 0, "spears");
    r.set_field(replace, 1, "shoots");
    r.app.click_window(by_class("Button").with_text("Replace").in(replace.hwnd));
    r.app.click_window(by_class("Button").with_text("Cancel").in(replace.hwnd));
    std::string replaced = kPlants;
    replaced.replace(replaced.find("spears"), 6, "shoots");
    EXPECT_EQ(r.text(window).text, replaced);

    r.click_zone_map();
    EXPECT_EQ(r.box().text, "Save current changes in planta_e.txt?");
    r.answer("Yes");
    EXPECT_FALSE(r.try_text_window());
    EXPECT_EQ(r.read_file("planta_e.txt"), replaced);
}

TEST_P(WithinReach, SaveWritesTheChangedText) {
    r.replace_all(window, "spears", "shoots");
    std::string changed = r.text(window).text;
    ASSERT_NE(changed, kPlants);
    r.click_clear_of_dialogs(window);

    reach(kSave);
    EXPECT_FALSE(r.app.message_box());
    EXPECT_EQ(r.read_file("planta_e.txt"), changed);
    r.click_zone_map();
    EXPECT_FALSE(r.app.message_box()) << "saved, so leaving asks nothing";
}

TEST_P(WithinReach, PrintPrintsTheTextThroughThePrintDialog) {
    reach(kPrint);
    WindowInfo print = dialog("Print");
    r.app.click_window(by_class("Button").with_text("OK").in(print.hwnd));
    // Replies come at the idle moments of the job too: ask until its printing dialog has gone.
    auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (r.app.try_find_window(by_class("Dialog").with_text("Tilvara").visible()) &&
           std::chrono::steady_clock::now() < give_up) {
    }
    EXPECT_FALSE(r.app.message_box());
    std::ifstream in(output.file("printed.pdf"), std::ios::binary);
    ASSERT_TRUE(in) << "no PDF was printed";
    std::ostringstream pdf;
    pdf << in.rdbuf();
    EXPECT_EQ(pdf.str().substr(0, 5), "%PDF-");
    EXPECT_TRUE(r.try_text_window());
}

TEST_P(WithinReach, SelectAllSelectsTheWholeText) {
    reach(kSelectAll);
    EditInfo text = r.text(window);
    EXPECT_EQ(text.selection_start, 0);
    EXPECT_EQ(text.selection_end, int(text.text.size()));
}

TEST_P(WithinReach, CopyPutsTheSelectionOnTheClipboard) {
    // The detail request selected "Asparagus"; the Replace dialog's empty field shows what a
    // paste brings.
    reach(kCopy);
    r.app.key("H", Ctrl);
    WindowInfo replace = dialog("Replace");
    WindowInfo with = r.app.find_windows(by_class("Edit").in(replace.hwnd)).at(1);
    ASSERT_EQ(with.text, "");
    r.app.click_window(with);
    r.app.key("V", Ctrl);
    EXPECT_EQ(r.app.window(with.hwnd).text, "Asparagus");
}

// Font has no key: only the popup reaches it.
using FontWithinReach = WithinReach;
INSTANTIATE_TEST_SUITE_P(Ways, FontWithinReach, ::testing::Values(Way::RightClick, Way::ShiftF10), way_name);

TEST_P(FontWithinReach, FontChangesTheLettering) {
    std::vector<uint32_t> system_font = r.edit_picture(window).pixels;
    reach(kFont);
    WindowInfo font = dialog("Font");
    r.app.click_window(by_class("Button").with_text("Underline").in(font.hwnd));
    r.app.click_window(by_class("Button").with_text("OK").in(font.hwnd));
    ASSERT_TRUE(r.try_text_window());
    EXPECT_NE(r.edit_picture(window).pixels, system_font);
}

TEST(Keys, DoNothingWithTheZoneMapActive) {
    Tilvara r;
    r.start_in_zone(3);
    r.put_file("planta_e.txt", kPlants);
    r.plant_details("Asparagus");
    r.click_zone_map();
    ASSERT_FALSE(r.try_text_window());
    for (const Reach& c : { kSelectAll, kFind, kFindNext, kReplace, kPrint, kSave }) {
        SCOPED_TRACE(c.label);
        r.app.key(c.key, c.modifiers);
        EXPECT_FALSE(r.app.try_find_window(by_class("Dialog").visible()));
        EXPECT_FALSE(r.app.message_box());
        EXPECT_EQ(r.app.state().loop_depth, 0);
    }
    EXPECT_EQ(r.read_file("planta_e.txt"), kPlants);
}

// The popup's items, their keys flush right, and the items that cannot act grayed.
TEST(PopupMenu, ShowsEachCommandWithItsKeyAndGraysWhatCannotActNow) {
    Tilvara r;
    r.start_in_zone(3);
    r.put_file("planta_e.txt", kPlants);
    r.plant_details("Asparagus");
    WindowInfo window = r.text_window();

    WindowInfo popup = r.popup_menu(window);
    std::vector<MenuItem> items = r.popup_items(popup);
    std::vector<std::string> texts;
    std::vector<int> ids, grayed;
    for (const auto& item : items) {
        texts.push_back(item.separator ? "-" : item.text);
        ids.push_back(item.id);
        if (item.grayed) grayed.push_back(item.id);
    }
    EXPECT_EQ(texts, (std::vector<std::string> { "&Copy\aCtrl+C", "Select &All\aCtrl+A", "-",
                                                 "&Find...\aCtrl+F", "Find &Next\aF3", "&Replace...\aCtrl+H",
                                                 "-", "F&ont...", "&Print...\aCtrl+P", "&Save\aCtrl+S" }));
    EXPECT_EQ(ids, (std::vector<int> { 38, 41, 0, 42, 43, 44, 0, 45, 34, 33 }));
    // Unchanged: nothing to save.
    EXPECT_EQ(grayed, std::vector<int> { 33 });

    // The keys end at one right edge although they differ in width: the rightmost dark pixel
    // of the rows of Ctrl+C, F3 and Ctrl+P, within a pixel for the letters' own edges.
    const int item_height = (popup.rect.height() - 2 - 2 * 8) / 8;
    auto right_end_of_row = [&](int row_top) {
        Rect row { popup.rect.left + 1, row_top, popup.rect.right - 1, row_top + item_height };
        std::vector<uint32_t> pixels = screen_picture(r.app, row).pixels;
        int right = -1;
        for (int y = 0; y < row.height(); ++y)
            for (int x = 0; x < row.width(); ++x)
                if (pixels[size_t(y * row.width() + x)] == 0) right = std::max(right, x);
        return right;
    };
    const int top = popup.rect.top + 1;
    int copy = right_end_of_row(top), find_next = right_end_of_row(top + 3 * item_height + 8),
        print = right_end_of_row(top + 6 * item_height + 16);
    EXPECT_GT(copy, popup.rect.width() / 2);
    EXPECT_NEAR(find_next, copy, 1);
    EXPECT_NEAR(print, copy, 1);

    // Escape leaves the popup without a command; the window stays.
    r.app.key("Escape");
    EXPECT_FALSE(r.app.try_find_window(by_class("MenuPopup").visible()));
    EXPECT_TRUE(r.try_text_window());

    // No selection: nothing to copy. No find text: nothing to find next. Changed: Save acts.
    r.replace_all(window, "spears", "shoots");
    r.command(window, FindDlg);
    WindowInfo find = r.app.find_window(by_class("Dialog").with_text("Find").visible());
    r.set_field(find, 0, "");
    r.app.click_window(by_class("Button").with_text("Cancel").in(find.hwnd));
    r.app.click_window(r.app.find_window(by_class("Edit").with_id(IDC_EDIT).in(window.hwnd)));
    grayed.clear();
    for (const auto& item : r.popup_items(r.popup_menu(window, Tilvara::PopupBy::ShiftF10)))
        if (item.grayed) grayed.push_back(item.id);
    EXPECT_EQ(grayed, (std::vector<int> { 38, 43 }));
    r.app.key("Escape");
    EXPECT_TRUE(r.try_text_window());
}

} // namespace
} // namespace textview_test
