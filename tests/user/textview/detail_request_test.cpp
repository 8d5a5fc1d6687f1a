// A detail request from Vegetable Selection opens the write-up and selects the entry it names.
#include "support/program/tilvara.h"
#include "resources/ids.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <filesystem>
#include <sys/stat.h>
#include <vector>

namespace textview_test {
using namespace tilvara_test;
namespace {

int line_of(const std::string& text, size_t offset) {
    return int(std::count(text.begin(), text.begin() + long(offset), '\n'));
}

// "Asparagus" first occurs inside the entry before its own.
const char kPlants[] = "Plant notes\r\n\r\n"
                       "Artichokes\r\n----------\r\nGrow them at the far end of the Asparagus bed.\r\n\r\n"
                       "Asparagus\r\n---------\r\nA perennial.\r\n";

TEST(DetailRequest, SelectsTheFirstOccurrenceEvenInsideAnotherEntryAndSearchesOnBehindIt) {
    Tilvara r;
    r.start_in_zone(3);
    r.put_file("planta_e.txt", kPlants);
    r.plant_details("Asparagus");

    EXPECT_FALSE(r.app.try_find_window(by_class("Dialog").with_text("Vegetable Selection").visible()));
    EXPECT_FALSE(r.app.message_box());
    WindowInfo window = r.text_window();
    EXPECT_EQ(window.text, "Tilvara - planta_e.txt");
    EditInfo text = r.text(window);
    EXPECT_EQ(text.text, kPlants);
    EXPECT_TRUE(text.readonly);
    const int first = int(text.text.find("Asparagus"));
    const int second = int(text.text.find("Asparagus", size_t(first) + 1));
    EXPECT_EQ(text.selection_start, first);
    EXPECT_EQ(text.selection_end, first + 9);

    // Finding again starts at the end of the match, and stops at the last one.
    r.command(window, FindNext);
    text = r.text(window);
    EXPECT_EQ(text.selection_start, second);
    EXPECT_EQ(text.selection_end, second + 9);
    r.command(window, FindNext);
    text = r.text(window);
    EXPECT_EQ(text.selection_start, second);
    EXPECT_FALSE(r.app.message_box());

    // The frame shows the text window's menu.
    std::vector<MenuPopup> menu = r.app.menu(r.app.find_window(by_class("MdiFrame")).hwnd);
    ASSERT_EQ(menu.size(), 2u);
    std::vector<int> ids;
    for (const auto& popup : menu)
        for (const auto& item : popup.items)
            ids.push_back(item.id);
    EXPECT_EQ(ids, (std::vector<int> { 13, 0, 14, 15 }));
}

TEST(DetailRequest, SelectsTheEntryInTheWriteUpsBesideTheProgramScrolledIntoView) {
    struct Request {
        const char* vegetable;
        const char* pest; // none: Plant Details
        const char* file;
        const char* entry;
    };
    const Request requests[] = {
        { "Tomatoes", nullptr, "plantp_w.txt", "Tomatoes" },
        { "Tomatoes", "Tomato hornworms", "pests.txt", "Tomato hornworms" },
    };
    Tilvara r;
    r.start_in_zone(3);
    for (const auto& q : requests) {
        SCOPED_TRACE(q.entry);
        if (q.pest)
            r.pest_details(q.vegetable, q.pest);
        else
            r.plant_details(q.vegetable);
        WindowInfo window = r.text_window();
        EXPECT_EQ(window.text, std::string("Tilvara - ") + q.file);
        EditInfo text = r.text(window);
        size_t start = text.text.find(q.entry);
        ASSERT_NE(start, std::string::npos);
        EXPECT_EQ(text.selection_start, int(start));
        EXPECT_EQ(
            text.text.substr(size_t(text.selection_start), size_t(text.selection_end - text.selection_start)),
            q.entry);
        int line = line_of(text.text, start);
        EXPECT_LE(text.first_line, line);
        EXPECT_LT(line, text.first_line + 30);

        // Back to the map: the window goes.
        r.click_zone_map();
        EXPECT_FALSE(r.try_text_window());
    }
}

// A write-up of entries: a heading, its underline and lines that do not name it; the last entry
// has lines_last of them.
std::string entries(const std::vector<std::string>& names, int lines_each, int lines_last) {
    std::string text = "Plant notes\r\n\r\n";
    for (const auto& name : names) {
        text += name + "\r\n" + std::string(name.size(), '-') + "\r\n";
        for (int i = 0; i < (&name == &names.back() ? lines_last : lines_each); ++i)
            text += "A line about this plant and how it grows.\r\n";
        text += "\r\n";
    }
    return text;
}

TEST(DetailRequest, OpensTheViewAtTheEntrysHeadingAndLeavesTheMapWhereItWas) {
    // Ten entries of 20 lines: Asparagus near the start, Cabbage in the middle, Tomatoes last and
    // short.
    const std::string plants = entries({ "Artichokes", "Asparagus", "Beans, lima", "Beets", "Cabbage ",
                                         "Carrots", "Lettuce", "Onions", "Peas", "Tomatoes" },
                                       20, 3);
    struct Case {
        const char* vegetable;
        const char* file;
        bool last;
    };
    const Case cases[] = { { "Asparagus", "planta_e.txt", false },
                           { "Cabbage ", "planta_e.txt", false },
                           { "Tomatoes", "plantp_w.txt", true } };
    Tilvara r;
    r.start_in_zone(3);
    r.put_file("planta_e.txt", plants);
    r.put_file("plantp_w.txt", plants);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vegetable);
        WindowInfo map = r.app.find_window(by_class("MdiYardoChild"));
        r.plant_details(c.vegetable);
        WindowInfo window = r.text_window();
        ASSERT_EQ(window.text, std::string("Tilvara - ") + c.file);
        EditInfo text = r.text(window);
        const int heading = line_of(text.text, text.text.find(std::string(c.vegetable) + "\r\n"));
        ASSERT_EQ(text.selection_start, int(text.text.find(std::string(c.vegetable) + "\r\n")));
        if (!c.last) {
            EXPECT_EQ(text.first_line, heading);
        } else {
            // As near as the end of the text allows: the view cannot go further down.
            EXPECT_GT(text.first_line, 0);
            EXPECT_LT(text.first_line, heading);
            r.app.key("End", Ctrl);
            EXPECT_EQ(r.text(window).first_line, text.first_line);
        }
        EXPECT_EQ(r.app.window(map.hwnd).rect, map.rect);
        r.click_zone_map();
        ASSERT_FALSE(r.try_text_window());
    }
}

TEST(DetailRequest, OpensTheDefaultWindowWhoseTextIsAsWideAsTheWriteUpsAreWrappedFor) {
    // docs/text-window.md: 453 pixels inside the control, 449 for the text between its margins.
    Tilvara r;
    r.start_in_zone(3);
    r.plant_details("Asparagus");
    WindowInfo window = r.text_window();
    WindowInfo edit = r.app.find_window(by_class("Edit").with_id(IDC_EDIT).in(window.hwnd));
    EXPECT_EQ(window.rect.right - window.rect.left, 480);
    EXPECT_EQ(window.rect.bottom - window.rect.top, 330);
    EXPECT_EQ(edit.client.width(), 453);
}

TEST(FindNext, OpensTheViewAtEachEntryFoundAndNeverScrollsTheWindowsUnderIt) {
    // Empty windows that stay cascade down until the MDI client has a scroll bar, which a
    // page-down of the client would move the zone map with.
    const std::string plants = entries({ "Asparagus", "Beets", "Asparagus", "Carrots", "Asparagus" }, 20, 20);
    Tilvara r;
    r.start_in_zone(3);
    r.remove_file("pests.txt");
    for (int i = 0; i < 6; ++i) {
        r.pest_details("Tomatoes", "Tomato hornworms");
        r.answer("OK");
    }
    // Back to the map with Ctrl+F6 (the scroll bar now takes clicks at its edge), and
    // Vegetable > Vegetable Selection.
    for (int i = 0; i < 8 && !r.app.find_window(by_class("MdiYardoChild")).active; ++i)
        r.next_window();
    WindowInfo map = r.app.find_window(by_class("MdiYardoChild"));
    ASSERT_TRUE(map.active);
    r.app.key("V", Alt);
    r.app.key("Enter");
    r.put_file("planta_e.txt", plants);
    r.plant_details("Asparagus");
    WindowInfo window = r.text_window();
    ASSERT_EQ(window.text, "Tilvara - planta_e.txt");

    size_t at = plants.find("Asparagus\r\n");
    for (int found = 0; found < 3; ++found, at = plants.find("Asparagus\r\n", at + 1)) {
        SCOPED_TRACE(found);
        if (found) r.app.key("F3");
        EditInfo text = r.text(window);
        EXPECT_EQ(text.selection_start, int(at));
        EXPECT_EQ(text.first_line, line_of(plants, at));
        EXPECT_EQ(r.app.window(map.hwnd).rect, map.rect);
    }
    // Nothing more to find: the view stays.
    int first_line = r.text(window).first_line;
    r.app.key("F3");
    EXPECT_EQ(r.text(window).first_line, first_line);
    EXPECT_FALSE(r.app.message_box());
    EXPECT_EQ(r.app.window(map.hwnd).rect, map.rect);
}

TEST(DetailRequest, ANameThatDoesNotOccurLeavesTheTextAtItsTopWithNothingSelected) {
    std::string plants = "Plant notes\r\n\r\n";
    for (int i = 0; i < 200; ++i)
        plants += "Artichokes like rich soil.\r\n";
    Tilvara r;
    r.start_in_zone(3);
    r.put_file("planta_e.txt", plants);
    r.plant_details("Asparagus");

    WindowInfo window = r.text_window();
    EditInfo text = r.text(window);
    EXPECT_EQ(text.text, plants);
    EXPECT_EQ(text.selection_start, 0);
    EXPECT_EQ(text.selection_end, 0);
    EXPECT_EQ(text.first_line, 0);
    EXPECT_FALSE(r.app.message_box());
}

TEST(DetailRequest, AMissingFileLeavesAnEmptyWindowThatOnlyTheFileMenuCloses) {
    Tilvara r;
    r.start_in_zone(3);
    r.remove_file("pests.txt");
    r.pest_details("Tomatoes", "Tomato hornworms");

    MessageBoxInfo box = r.box();
    EXPECT_EQ(box.text, "Could not read file pests.txt! Problem with hFile and/or _lopen");
    EXPECT_EQ(box.caption, "Tilvara");
    EXPECT_EQ(box.icon, "exclamation");
    EXPECT_EQ(box.buttons, std::vector<std::string> { "OK" });
    r.answer("OK");

    WindowInfo window = r.text_window();
    EXPECT_EQ(window.text, "Tlvtxt MDI");
    EXPECT_EQ(r.text(window).text, "");

    // Nothing loaded: a close request and the loss of the focus leave it open.
    r.app.post(window.hwnd, "WM_CLOSE");
    EXPECT_TRUE(r.try_text_window());
    r.click_zone_map();
    EXPECT_TRUE(r.try_text_window());

    r.next_window();
    r.choose_menu("File/Close");
    EXPECT_FALSE(r.try_text_window());
    EXPECT_FALSE(r.app.message_box());
}

// A FIFO (which a blocking open would wait on for good) or a folder in the write-up's place is a
// file that cannot be read: the program answers at once with the same message.
TEST(DetailRequest, AFifoOrAFolderInPlaceOfTheFileIsRefusedAtOnce) {
    for (bool fifo : { true, false }) {
        SCOPED_TRACE(fifo ? "FIFO" : "folder");
        Tilvara r;
        r.start_in_zone(3);
        r.remove_file("pests.txt");
        const std::string path = r.app.folder() + "/pests.txt";
        if (fifo) {
            ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        } else {
            ASSERT_TRUE(std::filesystem::create_directory(path));
        }
        r.pest_details("Tomatoes", "Tomato hornworms");
        MessageBoxInfo box = r.box();
        EXPECT_EQ(box.text, "Could not read file pests.txt! Problem with hFile and/or _lopen");
        r.answer("OK");
        EXPECT_EQ(r.text(r.text_window()).text, "");
    }
}

TEST(DetailRequest, ShowsTheFirst32000BytesOfAFileUpToItsFirstZeroByte) {
    struct Case {
        const char* name;
        std::string file;
        size_t shown;
    };
    std::string long_file = "Asparagus\r\n";
    while (long_file.size() < 40000)
        long_file += "Asparagus spears come up in spring.\r\n";
    long_file.resize(40000);
    std::string zero_at_100 =
        std::string("Asparagus\r\n") + std::string(89, 'a') + '\0' + "after the zero byte";
    const Case cases[] = {
        { "a file of 40000 bytes", long_file, 32000 },
        { "a zero byte at offset 100", zero_at_100, 100 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tilvara r;
        r.start_in_zone(3);
        r.put_file("planta_e.txt", c.file);
        r.plant_details("Asparagus");

        EditInfo text = r.text(r.text_window());
        EXPECT_EQ(text.text.size(), c.shown);
        EXPECT_EQ(text.text, c.file.substr(0, c.shown));
        EXPECT_FALSE(r.app.message_box());
    }
}

} // namespace
} // namespace textview_test
