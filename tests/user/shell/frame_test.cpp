// The frame: the menus it shows for each kind of active child and for none, tiling and
// cascading, commands with no child to take them, a shutdown request and Exit.
#include "resources/ids.h"
#include "support/program/tilvara.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using namespace tilvara_test;

using Lines = std::vector<std::string>;

const Lines kZoneMapMenu = {
    "&File: E&xit (14)",
    "&Config: &Planting Zones (24)",
    "&Vegetable: &Vegetable Selection (25) | &Companion Planting (26)",
    "\b&Help: &Contents (17) | &About Tilvara... (15)",
};
const Lines kNoChildMenu = {
    "&File: New &Tilvara (12) | - | E&xit (14)",
    "\b&Help: &Contents (17) | &About Tilvara... (15)",
};
const Lines kTextMenu = {
    "&File: &Close (13) | - | E&xit (14)",
    "\b&Help: &About Tilvara... (15)",
};

// Started, the About box closed, the Planting Zones dialog left with Escape.
void begin(Tilvara& t) { t.start_at_zone_map({ .map = ZoneMap::Test }); }

TEST(Menus, FollowTheZoneMapAndNoChild) {
    Tilvara t;
    begin(t);
    EXPECT_EQ(t.menu_bar(), kZoneMapMenu);
    t.app.key("F4", Ctrl);
    EXPECT_TRUE(t.zone_maps().empty());
    EXPECT_EQ(t.menu_bar(), kNoChildMenu);
    t.choose_menu("File/New Tilvara");
    EXPECT_EQ(t.zone_maps().size(), 1u);
    EXPECT_EQ(t.menu_bar(), kZoneMapMenu);
}

WindowInfo open_text_window(Tilvara& t);

TEST(Menus, ATextWindowShowsItsOwnWhileItIsActive) {
    Tilvara t;
    WindowInfo text = open_text_window(t);
    EXPECT_TRUE(text.active);
    EXPECT_EQ(t.menu_bar(), kTextMenu);
    // It closes when it loses the focus, and the zone map's menu comes back.
    t.click_zone_map();
    EXPECT_FALSE(t.app.try_find_window(by_class("MdiTlvtxtChild")));
    EXPECT_EQ(t.menu_bar(), kZoneMapMenu);
}

std::string contents_of(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), {} };
}

// Starts, chooses zone 3 and opens the first vegetable's write-up from Vegetable Selection.
WindowInfo open_text_window(Tilvara& t) {
    t.start({ .map = ZoneMap::Test });
    t.close_about_box();
    WindowInfo veg = t.choose_zone(3);
    t.plant_details(t.list(veg, IDC_VEGLIST).items.at(0));
    return t.app.find_window(by_class("MdiTlvtxtChild"));
}

// As open_text_window, then changes the text with the window's Replace dialog (the frame passes
// command 44 on to it): the first "the" after the selected entry becomes "THE".
WindowInfo open_changed_text_window(Tilvara& t) {
    open_text_window(t);
    t.app.post(t.frame().hwnd, "WM_COMMAND", IDM_REPLACE);
    WindowInfo replace = t.app.find_window(by_class("Dialog").with_text("Replace").visible());
    WindowInfo find_what = t.app.find_window(by_id(201).in(replace.hwnd));
    t.app.click_window(find_what);
    for (size_t i = 0; i < find_what.text.size(); ++i)
        t.app.key("Delete");
    t.app.key("Home");
    for (size_t i = 0; i < find_what.text.size(); ++i)
        t.app.key("Delete");
    t.app.type("the");
    t.app.click_window(by_id(203).in(replace.hwnd));
    t.app.type("THE");
    t.app.click_window(by_class("Button").with_text("&Replace").in(replace.hwnd));
    t.app.click_window(by_class("Button").with_text("Cancel").in(replace.hwnd));
    EXPECT_FALSE(t.app.message_box());
    return t.app.find_window(by_class("MdiTlvtxtChild"));
}

TEST(Frame, ExitAsksAboutChangesAndStaysOpenWhileAChildRefuses) {
    const std::string original = contents_of(std::string(TILVARA_BIN_DIR) + "/planta_e.txt");
    struct Case {
        const char* answer;
        bool save_fails;
        bool exits;
        bool saved;
    } const cases[] = {
        { "Cancel", false, false, false },
        { "Yes", true, false, false },
        { "Yes", false, true, true },
        { "No", false, true, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.answer) + (c.save_fails ? ", the save fails" : ""));
        Tilvara t;
        WindowInfo text = open_changed_text_window(t);
        ASSERT_EQ(text.text, "Tilvara - planta_e.txt");
        if (c.save_fails) {
            // A folder in the file's place cannot be written.
            std::filesystem::remove(t.path("planta_e.txt"));
            std::filesystem::create_directory(t.path("planta_e.txt"));
        }
        t.choose_menu("File/Exit");
        std::optional<MessageBoxInfo> box = t.app.message_box();
        ASSERT_TRUE(box);
        EXPECT_EQ(box->caption, "Tilvara");
        EXPECT_EQ(box->text, "Save current changes in planta_e.txt?");
        EXPECT_EQ(box->icon, "question");
        EXPECT_EQ(box->buttons, (std::vector<std::string> { "Yes", "No", "Cancel" }));
        if (c.exits) t.app.expect_exit();
        t.app.click_window(by_class("Button").with_text(c.answer).in(box->hwnd));
        if (c.save_fails) {
            box = t.app.message_box();
            ASSERT_TRUE(box);
            EXPECT_EQ(box->text, "Could not write file planta_e.txt");
            t.app.key("Enter");
        }
        if (c.exits) {
            EXPECT_EQ(t.app.wait_for_exit(), 0);
            std::string now = contents_of(t.path("planta_e.txt"));
            EXPECT_EQ(now != original, c.saved);
            continue;
        }
        // The zone map agreed and is gone; the text window and the frame stay.
        EXPECT_FALSE(t.app.message_box());
        EXPECT_TRUE(t.zone_maps().empty());
        EXPECT_TRUE(t.app.try_find_window(by_class("MdiTlvtxtChild")));
        EXPECT_TRUE(t.app.try_find_window(by_class("MdiFrame").visible()));
        EXPECT_EQ(t.app.state().loop_depth, 0);
    }
}

TEST(Frame, ShiftF4TilesAndShiftF5CascadesOnlyInTheMainLoop) {
    Tilvara t;
    t.start({ .map = ZoneMap::Test });
    t.close_about_box();
    Rect fixed = t.zone_maps().at(0).rect;
    // While the Planting Zones dialog runs its own loop the keys do nothing.
    t.app.key("F4", Shift);
    t.app.key("F5", Shift);
    EXPECT_EQ(t.zone_maps().at(0).rect, fixed);

    // In the main loop both move the zone map from its fixed place into the client.
    t.app.key("Escape");
    Rect client = t.mdi_client().client;
    for (const char* key : { "F4", "F5" }) {
        SCOPED_TRACE(std::string("Shift+") + key);
        t.app.key(key, Shift);
        EXPECT_EQ(t.zone_maps().at(0).rect, client) << "a single child fills the client";
        t.app.key("F4", Ctrl);
        t.choose_menu("File/New Tilvara"); // at the fixed place again
        EXPECT_EQ(t.zone_maps().at(0).rect, fixed);
    }
}

TEST(Frame, TheOpenReplaceDialogTakesItsKeysFirst) {
    Tilvara t;
    open_text_window(t);
    t.app.post(t.frame().hwnd, "WM_COMMAND", IDM_REPLACE);
    WindowInfo replace = t.app.find_window(by_class("Dialog").with_text("Replace").visible());
    WindowInfo find_what = t.app.find_window(by_id(201).in(replace.hwnd));
    EXPECT_TRUE(find_what.focused);
    t.app.key("Tab");
    EXPECT_FALSE(t.app.window(find_what.hwnd).focused);
    WindowInfo replace_with = t.app.find_window(by_id(203).in(replace.hwnd));
    EXPECT_TRUE(replace_with.focused);
    t.app.key("Escape");
    EXPECT_FALSE(t.dialog("Replace"));
    EXPECT_TRUE(t.app.try_find_window(by_class("MdiTlvtxtChild")));
}

TEST(MessageHelpers, AnEmptyTitleReadsUntitled) {
    Tilvara t;
    WindowInfo text = open_text_window(t);
    EXPECT_EQ(text.text, "Tilvara - planta_e.txt");
    // The text window's "clear" (command 30) leaves it with no file: its caption says so.
    t.app.post(t.frame().hwnd, "WM_COMMAND", IDM_NEW);
    EXPECT_EQ(t.app.window(text.hwnd).text, "Tilvara - (untitled)");
    // Saving with no file name fails, and the message names no file either.
    t.app.post(t.frame().hwnd, "WM_COMMAND", IDM_SAVE);
    std::optional<MessageBoxInfo> box = t.app.message_box();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->caption, "Tilvara");
    EXPECT_EQ(box->text, "Could not write file (untitled)");
    EXPECT_EQ(box->icon, "exclamation");
    EXPECT_EQ(box->buttons, std::vector<std::string> { "OK" });
}

bool overlap(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST(Frame, TileAndCascadeArrangeTheZoneMapAndATextWindow) {
    Tilvara t;
    open_text_window(t);
    Rect client = t.mdi_client().client;
    t.app.key("F4", Shift);
    Rect map = t.zone_maps().at(0).rect, text = t.app.find_window(by_class("MdiTlvtxtChild")).rect;
    EXPECT_FALSE(overlap(map, text)) << map << " and " << text;
    for (const Rect& r : { map, text }) {
        EXPECT_GE(r.left, client.left);
        EXPECT_GE(r.top, client.top);
        EXPECT_LE(r.right, client.right);
        EXPECT_LE(r.bottom, client.bottom);
    }
    t.app.key("F5", Shift);
    map = t.zone_maps().at(0).rect;
    WindowInfo text_window = t.app.find_window(by_class("MdiTlvtxtChild"));
    text = text_window.rect;
    // Stacked from the client's corner, each lower and further right, the active one on top.
    EXPECT_TRUE(overlap(map, text)) << map << " and " << text;
    EXPECT_EQ(map.left, client.left);
    EXPECT_EQ(map.top, client.top);
    EXPECT_GT(text.left, map.left);
    EXPECT_GT(text.top, map.top);
    EXPECT_TRUE(text_window.active);
}

TEST(Frame, WithNoChildCloseAndContentsDoNothingAndExitEnds) {
    Tilvara t;
    begin(t);
    t.app.key("F4", Ctrl);
    ASSERT_TRUE(t.zone_maps().empty());
    size_t windows = t.app.windows().size();
    t.app.post(t.frame().hwnd, "WM_COMMAND", IDM_CLOSE); // Close
    t.choose_menu("Help/Contents");
    EXPECT_EQ(t.app.windows().size(), windows);
    EXPECT_FALSE(t.app.try_find_window(by_class("HelpViewer")));
    EXPECT_EQ(t.menu_bar(), kNoChildMenu);
    EXPECT_EQ(t.app.state().loop_depth, 0);

    t.app.expect_exit();
    t.choose_menu("File/Exit");
    EXPECT_EQ(t.app.wait_for_exit(), 0);
}

TEST(Frame, AShutdownRequestClosesTheChildrenThatAgree) {
    Tilvara t;
    begin(t);
    t.choose_menu("Help/Contents");
    ASSERT_TRUE(t.app.try_find_window(by_class("HelpViewer")));
    // The zone map agrees, and lets go of the help file as it goes.
    t.app.post(t.frame().hwnd, "WM_QUERYENDSESSION");
    EXPECT_TRUE(t.zone_maps().empty());
    EXPECT_FALSE(t.app.try_find_window(by_class("HelpViewer")));
    EXPECT_TRUE(t.app.try_find_window(by_class("MdiFrame")));

    t.app.expect_exit();
    t.app.post(t.frame().hwnd, "WM_CLOSE");
    EXPECT_EQ(t.app.wait_for_exit(), 0);
}

TEST(Frame, ExitFromTheZoneMapEndsTheProgram) {
    Tilvara t;
    begin(t);
    t.choose_menu("Help/Contents");
    t.click_zone_map();
    t.app.expect_exit();
    t.choose_menu("File/Exit");
    EXPECT_EQ(t.app.wait_for_exit(), 0);
}

} // namespace

TEST(Frame, TilingWhileTheClientScrollsGivesTheMapTheRoomOfTheBarsThatGo) {
    Tilvara t;
    t.start_at_zone_map({ .map = ZoneMap::Test });
    // Restored, the frame is smaller than the zone map at its fixed place: the client scrolls.
    t.app.click_caption_button(t.frame(), CaptionButton::Restore);
    ASSERT_NE(t.mdi_client().style & 0x00300000, 0) << "no scroll bars";
    // Tiled, the map fits: the bars go and the map has the whole client, their room included.
    t.app.key("F4", Shift);
    WindowInfo client = t.mdi_client();
    EXPECT_EQ(client.style & 0x00300000, 0) << "scroll bars stay";
    EXPECT_EQ(client.client, client.rect);
    EXPECT_EQ(t.zone_maps().at(0).rect, client.client);
}
