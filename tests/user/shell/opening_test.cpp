// Tilvara's start as a gardener sees it: the maximised frame, the About box over an empty zone
// map, then the map and the Planting Zones dialog, the same on every screen size.
#include "support/program/tilvara.h"
#include "win16.h"
#include <gtest/gtest.h>

namespace {

using namespace tilvara_test;

// The pixel size of one dialog unit (x for a quarter, y for an eighth of a character), told by
// a control whose template position and size are known.
struct Units {
    int x = 0;
    int y = 0;
};

// The Zone 1 button: 15,10 and 40 by 14 dialog units in the Planting Zones dialog.
Units units_of_zone_dialog(const WindowInfo& dialog, const WindowInfo& zone1) {
    Units u;
    u.x = zone1.rect.width() / 10;
    for (int y = 8; y <= 40; ++y)
        if (14 * y / 8 == zone1.rect.height() && 10 * y / 8 == zone1.rect.top - dialog.client.top) u.y = y;
    return u;
}

TEST(OpeningSequence, AboutBoxFirstThenTheMapThenThePlantingZones) {
    Tilvara t;
    t.start({ .map = ZoneMap::Test });
    EXPECT_EQ(t.app.state().loop_depth, 1);
    WindowInfo frame = t.frame();
    EXPECT_TRUE(frame.style & WS_MAXIMIZE);
    EXPECT_EQ(frame.text, "Tilvara");

    // The About box is up, over a zone-map window that has no picture yet.
    ASSERT_TRUE(t.about_box());
    EXPECT_FALSE(t.dialog("Planting Zones"));
    ASSERT_EQ(t.zone_maps().size(), 1u);
    WindowInfo map = t.zone_maps()[0];
    EXPECT_EQ(map.text, "Tilvara");
    EXPECT_EQ(t.pixel_in(map, 0, 0), kLightGray);

    t.app.key("Enter");
    EXPECT_FALSE(t.about_box());
    WindowInfo zones = t.planting_zones();
    EXPECT_EQ(t.pixel_in(map, 0, 0), kCorner);
    EXPECT_EQ(t.pixel_in(map, 1, 0), kMapFill);

    // "Zone 1" has the focus; the dialog sits at 11,230 dialog units from the screen's corner.
    WindowInfo zone1 = t.app.find_window(by_class("Button").with_text("Zone 1").in(zones.hwnd));
    EXPECT_TRUE(zone1.focused);
    Units u = units_of_zone_dialog(zones, zone1);
    ASSERT_GT(u.y, 0) << "no dialog unit fits the Zone 1 button " << zone1.rect;
    EXPECT_EQ(zones.client.left, 11 * u.x / 4);
    EXPECT_EQ(zones.client.top, 230 * u.y / 8);

    // Escape closes it: no zone, no Vegetable Selection, and the main loop runs.
    t.app.key("Escape");
    EXPECT_FALSE(t.dialog("Planting Zones"));
    EXPECT_FALSE(t.dialog("Vegetable Selection"));
    EXPECT_EQ(t.app.state().loop_depth, 0);
}

TEST(OpeningSequence, TheZoneMapFillsTheClientFromItsCornerOnEveryScreen) {
    std::optional<Rect> zones_rect;
    for (const char* screen : { "640x480", "800x600", "1024x768" }) {
        SCOPED_TRACE(screen);
        Tilvara t;
        t.start({ .screen = screen, .map = ZoneMap::Test });
        t.close_about_box();
        WindowInfo zones = t.planting_zones();
        WindowInfo client = t.mdi_client();
        ASSERT_EQ(t.zone_maps().size(), 1u);
        WindowInfo map = t.zone_maps()[0];
        // 648 by 468 at -4,-23 in the client: its frame and caption lie outside.
        EXPECT_EQ(map.rect, (Rect { client.client.left - 4, client.client.top - 23, client.client.left + 644,
                                    client.client.top + 445 }));
        EXPECT_EQ(map.client.left, client.client.left);
        EXPECT_EQ(map.client.top, client.client.top);
        // The picture at its own size in the corner, the window's grey beyond it.
        EXPECT_EQ(t.pixel_in(map, 0, 0), kCorner);
        EXPECT_EQ(t.pixel_in(map, kMapWidth - 1, kMapHeight - 1), kMapFill);
        EXPECT_EQ(t.pixel_in(map, kMapWidth, 1), kLightGray);
        EXPECT_EQ(t.pixel_in(map, 1, kMapHeight), kLightGray);
        // The Planting Zones dialog stays where it is, wherever the frame is.
        if (!zones_rect) zones_rect = zones.rect;
        EXPECT_EQ(zones.rect, *zones_rect);
    }
}

} // namespace
