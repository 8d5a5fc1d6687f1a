// The zone-map window and the Planting Zones dialog: a missing map, Vegetable Selection before a
// zone is chosen, Escape, and what a chosen zone opens.
#include "resources/ids.h"
#include "support/program/tilvara.h"
#include <gtest/gtest.h>
#include <filesystem>

namespace {

using namespace tilvara_test;

TEST(ZoneMap, AMissingMapIsReportedAndThePlantingZonesStillOpen) {
    Tilvara t;
    t.start({.map = ZoneMap::None});
    t.close_about_box();
    std::optional<MessageBoxInfo> box = t.app.message_box();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->caption, "Could not open DIB file");
    EXPECT_EQ(box->text, "");
    EXPECT_EQ(box->icon, "exclamation");
    EXPECT_EQ(box->buttons, std::vector<std::string>{"OK"});
    EXPECT_FALSE(t.dialog("Planting Zones"));

    t.app.key("Enter");
    t.planting_zones();
    WindowInfo map = t.zone_maps().at(0);
    EXPECT_EQ(t.pixel_in(map, 0, 0), kLightGray);
    EXPECT_EQ(t.pixel_in(map, 100, 60), kLightGray);
}

TEST(ZoneMap, VegetableSelectionAsksForAZoneFirstAndReloadsTheMap) {
    Tilvara t;
    t.start({.map = ZoneMap::Test});
    t.close_about_box();
    t.app.key("Escape");
    WindowInfo map = t.zone_maps().at(0);
    // A new map on disk shows only once it is loaded again.
    write_picture(t.path("usa.bmp"), kMapWidth, kMapHeight, kCorner, kOtherMapFill);

    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt == 0 ? "first" : "after Escape");
        t.choose_menu("Vegetable/Vegetable Selection");
        std::optional<MessageBoxInfo> box = t.app.message_box();
        ASSERT_TRUE(box);
        EXPECT_EQ(box->caption, "Tilvara");
        EXPECT_EQ(box->text, "Please enter your Planting Zone first");
        EXPECT_EQ(box->icon, "exclamation");
        EXPECT_FALSE(t.dialog("Planting Zones"));
        if (attempt == 0) {
            EXPECT_EQ(t.pixel_in(map, 1, 0), kMapFill);
        }

        t.app.key("Enter");
        t.planting_zones();
        EXPECT_EQ(t.pixel_in(map, 1, 0), kOtherMapFill);
        EXPECT_FALSE(t.dialog("Vegetable Selection"));
        // Escape chooses no zone, so the next try warns again.
        if (attempt == 0) {
            t.app.key("Escape");
        }
    }

    // A zone button closes the dialog and opens Vegetable Selection at once.
    t.app.click_window(by_class("Button").with_text("Zone 3").in(t.planting_zones().hwnd));
    EXPECT_FALSE(t.dialog("Planting Zones"));
    WindowInfo veg = t.app.find_window(by_class("Dialog").with_text("Vegetable Selection").visible());
    t.app.key("Escape");
    EXPECT_FALSE(t.dialog("Vegetable Selection"));
    EXPECT_EQ(t.app.state().loop_depth, 0);

    // Config > Planting Zones and Escape keep zone 3: Vegetable Selection opens without asking.
    t.choose_menu("Config/Planting Zones");
    t.app.key("Escape");
    t.choose_menu("Vegetable/Vegetable Selection");
    EXPECT_FALSE(t.app.message_box());
    EXPECT_TRUE(t.dialog("Vegetable Selection"));
}

TEST(ZoneMap, StretchedItFillsTheWindowAtEverySize) {
    Tilvara t;
    t.start({.map = ZoneMap::Test});
    t.close_about_box();
    t.app.key("Escape");
    std::vector<std::string> menus = t.menu_bar();
    auto corners_of = [&](const WindowInfo& map) {
        return std::vector<Rgb>{t.pixel_in(map, 0, 0), t.pixel_in(map, kMapWidth + 10, 10),
                                t.pixel_in(map, map.client.width() - 1, map.client.height() - 1)};
    };
    const std::vector<Rgb> own_size{kCorner, kLightGray, kLightGray};
    const std::vector<Rgb> stretched{kCorner, kMapFill, kMapFill};

    // Commands 29 (stretched) and 28 (own size) reach the zone map through the frame.
    t.app.post(t.frame().hwnd, "WM_COMMAND", IDM_STRETCH);
    EXPECT_EQ(corners_of(t.zone_maps().at(0)), stretched);
    t.app.key("F4", Shift); // tiled: a new size
    WindowInfo tiled = t.zone_maps().at(0);
    ASSERT_NE(tiled.client.width(), 640);
    EXPECT_EQ(corners_of(tiled), stretched);
    t.app.post(t.frame().hwnd, "WM_COMMAND", IDM_ACTUALSIZE);
    EXPECT_EQ(corners_of(t.zone_maps().at(0)), own_size);
    // Neither command is in a menu, so no item takes a check mark.
    EXPECT_EQ(t.menu_bar(), menus);
}

TEST(ZoneMap, ShowsAPictureLoadedEarlierAtOnceInANewWindow) {
    Tilvara t;
    t.start({.map = ZoneMap::Test});
    t.close_about_box();
    t.app.key("Escape");
    // Closing the zone map always succeeds; the picture stays loaded.
    t.app.key("F4", Ctrl);
    EXPECT_TRUE(t.zone_maps().empty());
    std::filesystem::remove(t.path("usa.bmp"));

    t.choose_menu("File/New Tilvara");
    ASSERT_EQ(t.zone_maps().size(), 1u);
    WindowInfo map = t.zone_maps()[0];
    WindowInfo client = t.mdi_client();
    EXPECT_EQ(map.client.left, client.client.left);
    EXPECT_EQ(map.client.top, client.client.top);
    EXPECT_EQ(map.rect.width(), 648);
    EXPECT_EQ(map.rect.height(), 468);
    EXPECT_FALSE(t.app.message_box());
    EXPECT_EQ(t.pixel_in(map, 0, 0), kCorner);
    EXPECT_EQ(t.pixel_in(map, 1, 0), kMapFill);
}

} // namespace
