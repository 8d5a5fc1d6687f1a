// The zone-map window and the Planting Zones dialog: a missing map, Vegetable Selection before a
// zone is chosen, Escape, and what a chosen zone opens.
#include "resources/ids.h"
#include "support/program/tilvara.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace {

using namespace tilvara_test;

TEST(ZoneMap, AMissingMapIsReportedAndThePlantingZonesStillOpen) {
    Tilvara t;
    t.start({ .map = ZoneMap::None });
    t.close_about_box();
    std::optional<MessageBoxInfo> box = t.app.message_box();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->caption, "Could not open DIB file");
    EXPECT_EQ(box->text, "");
    EXPECT_EQ(box->icon, "exclamation");
    EXPECT_EQ(box->buttons, std::vector<std::string> { "OK" });
    EXPECT_FALSE(t.dialog("Planting Zones"));

    t.app.key("Enter");
    t.planting_zones();
    WindowInfo map = t.zone_maps().at(0);
    EXPECT_EQ(t.pixel_in(map, 0, 0), kLightGray);
    EXPECT_EQ(t.pixel_in(map, 100, 60), kLightGray);
}

// A FIFO named usa.bmp (which a blocking open would wait on for good) is a map that cannot be
// opened, at start-up and when its name is typed in the Open dialog.
TEST(ZoneMap, AFifoInPlaceOfTheMapIsRefusedAtOnce) {
    Tilvara t;
    t.start({ .map = ZoneMap::None });
    ASSERT_EQ(mkfifo(t.path("usa.bmp").c_str(), 0600), 0);
    t.close_about_box();
    std::optional<MessageBoxInfo> box = t.app.message_box();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->caption, "Could not open DIB file");
    t.app.key("Enter");
    t.planting_zones();
    t.app.key("Escape");

    t.app.post(t.frame().hwnd, "WM_COMMAND", 23); // the zone map's File Open
    ASSERT_TRUE(t.dialog("Open"));
    t.app.type(t.path("usa.bmp"));
    t.app.key("Enter");
    box = t.app.message_box();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->caption, "Could not open DIB file ");
    t.app.key("Enter");
    EXPECT_EQ(t.pixel_in(t.zone_maps().at(0), 0, 0), kLightGray);
    EXPECT_EQ(t.app.state().loop_depth, 0);
}

// The test's zone map rewritten: with the short 16-byte OS/2 header, stored top row first
// (negative height), or with a bit count the display does not draw.
enum class MapForm { ShortHeader, TopDown, TwoBits };

void rewrite_map(const std::string& path, MapForm form) {
    std::ifstream in(path, std::ios::binary);
    std::string b((std::istreambuf_iterator<char>(in)), {});
    in.close();
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b[at + i] = char(v >> (8 * i) & 0xFF);
    };
    const size_t header = 14, table = header + 40, bits = table + 256 * 4;
    const size_t stride = (kMapWidth + 3) / 4 * 4;
    switch (form) {
    case MapForm::ShortHeader:
        b.erase(header + 16, 24);
        put32(header, 16);
        break;
    case MapForm::TopDown: {
        std::string rows = b.substr(bits);
        for (int row = 0; row < kMapHeight; ++row)
            b.replace(bits + row * stride, stride, rows.substr((kMapHeight - 1 - row) * stride, stride));
        put32(header + 8, uint32_t(-kMapHeight));
        break;
    }
    case MapForm::TwoBits: b[header + 14] = 2; break;
    }
    put32(2, uint32_t(b.size()));
    std::ofstream(path, std::ios::binary | std::ios::trunc) << b;
}

// Every map either draws, at its own size and stretched, or is refused with the message: none
// leaves a blank window without a word.
TEST(ZoneMap, AMapDrawsInBothModesOrIsRefusedWithTheMessage) {
    struct Case {
        const char* what;
        MapForm form;
        bool draws;
    } const cases[] = {
        { "the short OS/2 header", MapForm::ShortHeader, true },
        { "top-down rows", MapForm::TopDown, true },
        { "2 bits a pixel", MapForm::TwoBits, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tilvara t;
        t.start({ .map = ZoneMap::Test });
        rewrite_map(t.path("usa.bmp"), c.form);
        t.close_about_box();
        std::optional<MessageBoxInfo> box = t.app.message_box();
        if (!c.draws) {
            ASSERT_TRUE(box);
            EXPECT_EQ(box->caption, "Could not open DIB file");
            t.app.key("Enter");
            t.planting_zones();
            t.app.key("Escape");
            EXPECT_EQ(t.pixel_in(t.zone_maps().at(0), 1, 0), kLightGray);
            continue;
        }
        EXPECT_FALSE(box);
        t.app.key("Escape");
        WindowInfo map = t.zone_maps().at(0);
        EXPECT_EQ(t.pixel_in(map, 0, 0), kCorner);
        EXPECT_EQ(t.pixel_in(map, 1, 0), kMapFill);
        EXPECT_EQ(t.pixel_in(map, kMapWidth - 1, kMapHeight - 1), kMapFill);
        EXPECT_EQ(t.pixel_in(map, kMapWidth + 10, 10), kLightGray);
        t.app.post(t.frame().hwnd, "WM_COMMAND", 29); // stretched
        EXPECT_EQ(t.pixel_in(map, 0, 0), kCorner);
        EXPECT_EQ(t.pixel_in(map, kMapWidth + 10, 10), kMapFill);
        EXPECT_EQ(t.pixel_in(map, map.client.width() - 1, map.client.height() - 1), kMapFill);
    }
}

TEST(ZoneMap, VegetableSelectionAsksForAZoneFirstAndReloadsTheMap) {
    Tilvara t;
    t.start({ .map = ZoneMap::Test });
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
    t.start({ .map = ZoneMap::Test });
    t.close_about_box();
    t.app.key("Escape");
    std::vector<std::string> menus = t.menu_bar();
    auto corners_of = [&](const WindowInfo& map) {
        return std::vector<Rgb> { t.pixel_in(map, 0, 0), t.pixel_in(map, kMapWidth + 10, 10),
                                  t.pixel_in(map, map.client.width() - 1, map.client.height() - 1) };
    };
    const std::vector<Rgb> own_size { kCorner, kLightGray, kLightGray };
    const std::vector<Rgb> stretched { kCorner, kMapFill, kMapFill };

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
    t.start({ .map = ZoneMap::Test });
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
