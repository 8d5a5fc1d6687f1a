// The text windows on the desktop: where they open, what the MDI client's scroll bars make of
// them, and the zone map's place once they are gone.
#include "support/program/tilvara.h"
#include <gtest/gtest.h>
#include <set>
#include <tuple>

namespace textview_test {
using namespace tilvara_test;
namespace {

constexpr unsigned kSysCommand = 0x0112;
constexpr long kMinimize = 0xF020, kMaximize = 0xF030, kRestore = 0xF120;
constexpr long kVScroll = 0x00200000, kHScroll = 0x00100000;

// The zone map is back at its own place, its client area at the MDI client's corner, and the
// client has no scroll bars left.
void expect_map_at_home(Tilvara& r) {
    WindowInfo client = r.mdi_client();
    WindowInfo map = r.app.find_window(by_class("MdiYardoChild"));
    EXPECT_EQ(client.style & (kVScroll | kHScroll), 0) << "scroll bars stay";
    EXPECT_EQ(map.client.left, client.client.left);
    EXPECT_EQ(map.client.top, client.client.top);
}

TEST(Desktop, WriteUpsOpenedOneAfterAnotherCascadeWithinTheClientAndLeaveTheMapInPlace) {
    Tilvara r;
    r.start_in_zone(3);
    int previous_top = 0;
    bool wrapped = false;
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE("write-up " + std::to_string(i + 1));
        r.plant_details("Asparagus");
        WindowInfo text = r.text_window();
        WindowInfo client = r.mdi_client();
        EXPECT_LE(text.rect.bottom, client.client.bottom) << "past the client's bottom";
        EXPECT_GE(text.rect.top, client.client.top);
        if (i > 0 && text.rect.top < previous_top) {
            EXPECT_EQ(text.rect.top, client.client.top) << "the cascade starts again at the top left";
            EXPECT_EQ(text.rect.left, client.client.left);
            wrapped = true;
        }
        previous_top = text.rect.top;
        r.click_zone_map(); // the write-up closes
        ASSERT_FALSE(r.try_text_window());
        expect_map_at_home(r);
    }
    EXPECT_TRUE(wrapped);
}

TEST(Desktop, AfterTheFrameIsMinimisedRestoredAndMaximisedAWriteUpOpensInView) {
    Tilvara r;
    r.start_in_zone(3);
    int hwnd = r.frame().hwnd;
    for (long command : { kMinimize, kRestore, kMaximize })
        r.app.post(hwnd, kSysCommand, command);
    r.plant_details("Asparagus");
    WindowInfo text = r.text_window();
    WindowInfo client = r.mdi_client();
    EXPECT_EQ(text.rect.top, client.client.top) << "the caption is out of view";
    EXPECT_EQ(client.style & (kVScroll | kHScroll), 0);
    r.click_zone_map();
    ASSERT_FALSE(r.try_text_window());
    expect_map_at_home(r);
}

// A scroll bar is drawn in the button colours only: black, dark grey, grey and white.
bool scroll_bar_colour(const Rgb& c) {
    auto grey = [&](int v) { return c.r == v && c.g == v && c.b == v; };
    return grey(0) || grey(128) || grey(192) || grey(255);
}

bool inside(const Rect& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

TEST(Desktop, TheClientsScrollBarsAreDrawnWhereTheMapReachesUnderThem) {
    Tilvara r;
    r.start_in_zone(3);
    // Restored, the frame is smaller than the zone map at its fixed place: the client scrolls.
    r.app.post(r.frame().hwnd, kSysCommand, kRestore);
    WindowInfo client = r.mdi_client();
    ASSERT_EQ(client.style & (kVScroll | kHScroll), kVScroll | kHScroll);
    std::vector<WindowInfo> dialogs = r.app.find_windows(by_class("Dialog").visible());
    // Along the middle of each bar, wherever no dialog covers it.
    struct Line {
        int x0, y0, dx, dy, n;
    };
    const Line lines[] = {
        { (client.client.right + client.rect.right) / 2, client.rect.top, 0, 1,
          client.client.bottom - client.rect.top },
        { client.rect.left, (client.client.bottom + client.rect.bottom) / 2, 1, 0,
          client.client.right - client.rect.left },
    };
    int seen = 0;
    for (const Line& line : lines) {
        for (int i = 0; i < line.n; ++i) {
            int x = line.x0 + i * line.dx, y = line.y0 + i * line.dy;
            bool covered = false;
            for (const auto& d : dialogs)
                covered = covered || inside(d.rect, x, y);
            if (covered) continue;
            ++seen;
            Rgb c = r.app.pixel(x, y);
            EXPECT_TRUE(scroll_bar_colour(c)) << "at " << x << ", " << y << ": " << c;
        }
    }
    EXPECT_GT(seen, 100);
}

TEST(Wheel, OverTheTextWindowItScrollsThreeLinesANotchAndTheWindowKeepsTheFocus) {
    Tilvara r;
    r.start_in_zone(3);
    r.plant_details("Tomatoes");
    WindowInfo text = r.text_window();
    WindowInfo edit = r.app.find_window(by_class("Edit").with_id(1).in(text.hwnd));
    ASSERT_TRUE(edit.focused);
    int first = r.text(text).first_line;
    int x = (edit.client.left + edit.client.right) / 2, y = (edit.client.top + edit.client.bottom) / 2;
    r.app.wheel(x, y, -2); // toward the user: down
    EXPECT_EQ(r.text(text).first_line, first + 6);
    r.app.wheel(x, y, 1);
    EXPECT_EQ(r.text(text).first_line, first + 3);
    // The viewer closes when it loses the focus: the wheel takes none.
    ASSERT_TRUE(r.try_text_window());
    EXPECT_TRUE(r.app.window(edit.hwnd).focused);
}

TEST(Wheel, OverAListItScrollsTheListAndLeavesTheSelectionAndTheFocus) {
    Tilvara r;
    r.start_in_zone(3);
    WindowInfo dlg = r.app.find_window(by_class("Dialog").with_text("Vegetable Selection").visible());
    WindowInfo vegetables = r.app.find_window(by_id(70).in(dlg.hwnd));
    WindowInfo cancel = r.app.find_window(by_class("Button").with_text("Cancel").in(dlg.hwnd));
    ListInfo before = r.app.list(vegetables.hwnd);
    ASSERT_EQ(before.top, 0);
    bool focused_before = vegetables.focused;
    r.app.wheel(vegetables.client.left + 10, vegetables.client.top + 10, -1);
    ListInfo after = r.app.list(vegetables.hwnd);
    EXPECT_EQ(after.top, 3);
    EXPECT_EQ(after.selection, before.selection);
    EXPECT_EQ(r.app.window(vegetables.hwnd).focused, focused_before);
    EXPECT_EQ(r.app.window(cancel.hwnd).focused, cancel.focused);
    r.app.wheel(vegetables.client.left + 10, vegetables.client.top + 10, 5);
    EXPECT_EQ(r.app.list(vegetables.hwnd).top, 0);
}

TEST(Wheel, TheClientScrollsOnlyOnceTheDialogThatDisablesTheFrameIsGone) {
    Tilvara r;
    r.start_in_zone(3);
    r.app.post(r.frame().hwnd, kSysCommand, kRestore); // the client scrolls the map
    WindowInfo client = r.mdi_client();
    ASSERT_EQ(client.style & (kVScroll | kHScroll), kVScroll | kHScroll);
    Rect map = r.app.find_window(by_class("MdiYardoChild")).rect;
    // Over the map, clear of Vegetable Selection, which keeps the frame disabled.
    int x = client.client.left + 20, y = client.client.top + 20;
    r.app.wheel(x, y, -1);
    EXPECT_EQ(r.app.find_window(by_class("MdiYardoChild")).rect, map);

    WindowInfo dlg = r.app.find_window(by_class("Dialog").with_text("Vegetable Selection").visible());
    r.app.click_window(by_class("Button").with_text("Cancel").in(dlg.hwnd));
    ASSERT_FALSE(r.app.try_find_window(by_class("Dialog").visible()));
    r.app.wheel(x, y, -1);
    Rect down = r.app.find_window(by_class("MdiYardoChild")).rect;
    EXPECT_LT(down.top, map.top);
    EXPECT_EQ(down.left, map.left);
    r.app.wheel(x, y, -1, Shift); // sideways
    Rect right = r.app.find_window(by_class("MdiYardoChild")).rect;
    EXPECT_LT(right.left, map.left);
    EXPECT_EQ(right.top, down.top);
}

TEST(Desktop, AMinimisedTextWindowIsAnIconWithItsTitleAboveTheMapAndNoTextInside) {
    Tilvara r;
    r.start_in_zone(3);
    r.plant_details("Tomatoes");
    WindowInfo text = r.text_window();
    r.app.click_caption_button(text, CaptionButton::Minimize);
    WindowInfo icon = r.app.window(text.hwnd);
    ASSERT_LE(icon.rect.width(), 32) << "not minimised";
    // Nothing of the edit control inside it is drawn: no white of its page in the icon.
    int white = 0;
    for (int y = icon.rect.top; y < icon.rect.bottom; ++y)
        for (int x = icon.rect.left; x < icon.rect.right; ++x)
            white += r.app.pixel(x, y) == Rgb { 255, 255, 255 } ? 1 : 0;
    EXPECT_EQ(white, 0) << "the edit control is drawn into the icon";
    // Its title is above the zone map, which reaches under the icons' row, and shows.
    std::vector<WindowInfo> all = r.app.windows();
    auto at = [&](const std::string& cls) {
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i].cls == cls) return int(i);
        return -1;
    };
    ASSERT_GE(at("IconTitle"), 0);
    EXPECT_LT(at("IconTitle"), at("MdiYardoChild")) << "the icon's title is under the map";
    WindowInfo title = r.app.find_window(by_class("IconTitle"));
    EXPECT_EQ(r.app.pixel(title.rect.left + 1, title.rect.top + 1), (Rgb { 0, 0, 128 }))
        << "not the active title";
}

// Headless, the minimised frame is what Windows 3.1 shows: the program's icon at the bottom of
// the screen with its title under it, the frame's dialogs hidden until it is restored.
TEST(Desktop, TheMinimisedFrameIsTheProgramsIconWithItsTitleAtTheBottomOfTheScreen) {
    Tilvara r;
    r.start_in_zone(3); // Vegetable Selection is up
    WindowInfo screen = r.frame();
    int hwnd = screen.hwnd;
    r.app.post(hwnd, kSysCommand, kMinimize);
    WindowInfo icon = r.app.window(hwnd);
    ASSERT_EQ(icon.rect.width(), 32) << "not minimised";
    EXPECT_GE(icon.rect.top, screen.rect.bottom - 4 - 72) << "not in the icons' row at the bottom";
    EXPECT_LE(icon.rect.bottom, screen.rect.bottom - 4);
    EXPECT_FALSE(r.app.try_find_window(by_class("Dialog").visible())) << "a dialog stays over the icon";

    // The icon's picture, not a blank square of one colour.
    std::set<std::tuple<int, int, int>> colours;
    for (const Rgb& c : r.pixels(icon.rect))
        colours.insert({ c.r, c.g, c.b });
    EXPECT_GE(colours.size(), 4u) << "the icon is not drawn";

    // The title under it, in the active caption's colours: dark blue with white letters.
    Rect title { icon.rect.left - 20, icon.rect.bottom + 2, icon.rect.left + 52, icon.rect.bottom + 16 };
    std::vector<Rgb> strip = r.pixels(title);
    EXPECT_EQ(strip[size_t(title.width() + 1)], (Rgb { 0, 0, 128 })) << "no active title under the icon";
    int letters = 0;
    for (const Rgb& c : strip)
        letters += c.r > 160 && c.g > 160 && c.b > 160 ? 1 : 0;
    EXPECT_GT(letters, 20) << "the title has no text";

    r.app.post(hwnd, kSysCommand, kRestore);
    EXPECT_EQ(r.app.window(hwnd).rect, screen.rect) << "not restored";
    EXPECT_TRUE(r.app.try_find_window(by_class("Dialog").with_text("Vegetable Selection").visible()))
        << "the dialog does not come back with the frame";
    expect_map_at_home(r);
}

} // namespace
} // namespace textview_test
