// The frame: the menus it shows for each kind of active child and for none, tiling and
// cascading, commands with no child to take them, a shutdown request and Exit.
#include "steps.h"
#include <gtest/gtest.h>

namespace {

using namespace shell_test;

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
void begin(Tilvara& t) {
    t.start();
    t.close_about_box();
    t.app.key("Escape");
}

TEST(Menus, FollowTheZoneMapAndNoChild) {
    Tilvara t;
    begin(t);
    EXPECT_EQ(t.menu_bar(), kZoneMapMenu);
    t.app.key("F4", Ctrl);
    EXPECT_TRUE(t.zone_maps().empty());
    EXPECT_EQ(t.menu_bar(), kNoChildMenu);
    t.choose("F", 0); // New Tilvara
    EXPECT_EQ(t.zone_maps().size(), 1u);
    EXPECT_EQ(t.menu_bar(), kZoneMapMenu);
}

TEST(Menus, ATextWindowShowsItsOwnWhileItIsActive) {
    Tilvara t;
    t.start();
    t.close_about_box();
    t.app.click_window(by_class("Button").with_text("Zone 3").in(t.planting_zones().hwnd));
    WindowInfo veg = t.app.find_window(by_class("Dialog").with_text("Vegetable Selection").visible());
    // The first vegetable, then its write-up.
    WindowInfo list = t.app.find_window(by_id(70).in(veg.hwnd));
    t.app.click(list.client.left + 10, list.client.top + 4);
    t.app.click_window(by_class("Button").with_text("Plant Details").in(veg.hwnd));
    WindowInfo text = t.app.find_window(by_class("MdiTlvtxtChild"));
    EXPECT_TRUE(text.active);
    EXPECT_EQ(t.menu_bar(), kTextMenu);
    // It closes when it loses the focus, and the zone map's menu comes back.
    t.click_zone_map();
    EXPECT_FALSE(t.app.try_find_window(by_class("MdiTlvtxtChild")));
    EXPECT_EQ(t.menu_bar(), kZoneMapMenu);
}

TEST(Frame, ShiftF4TilesAndShiftF5CascadesOnlyInTheMainLoop) {
    Tilvara t;
    t.start();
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
        t.choose("F", 0); // New Tilvara, at the fixed place again
        EXPECT_EQ(t.zone_maps().at(0).rect, fixed);
    }
}

TEST(Frame, WithNoChildCloseAndContentsDoNothingAndExitEnds) {
    Tilvara t;
    begin(t);
    t.app.key("F4", Ctrl);
    ASSERT_TRUE(t.zone_maps().empty());
    size_t windows = t.app.windows().size();
    t.app.post(t.frame().hwnd, "WM_COMMAND", 13); // Close
    t.choose("H", 0);                             // Help > Contents
    EXPECT_EQ(t.app.windows().size(), windows);
    EXPECT_FALSE(t.app.try_find_window(by_class("HelpViewer")));
    EXPECT_EQ(t.menu_bar(), kNoChildMenu);
    EXPECT_EQ(t.app.state().loop_depth, 0);

    t.app.expect_exit();
    t.choose("F", 1); // Exit, below the separator
    EXPECT_EQ(t.app.wait_for_exit(), 0);
}

TEST(Frame, AShutdownRequestClosesTheChildrenThatAgree) {
    Tilvara t;
    begin(t);
    t.choose("H", 0);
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
    t.choose("H", 0);
    t.click_zone_map();
    t.app.expect_exit();
    t.choose("F", 0); // Exit
    EXPECT_EQ(t.app.wait_for_exit(), 0);
}

} // namespace
