// The MDI client: document windows, their arrangement, maximising and the window list.
#include "mdi_fixture.h"

namespace mdi_test {
namespace {

// Exercises the document windows of the MDI client: creating, tiling, cascading, minimising,
// maximising, switching and closing them. Each test starts with "Child 1" and "Child 2", the
// second one active, and acts through accelerators, menu mnemonics or the mouse. It then compares
// fresh window rectangles, menu contents and log entries with what was there before. Windows
// opened in a test stay until it closes them, so later steps depend on the count and stacking
// order left by earlier ones.
class Mdi : public MdiDemo {
  protected:
    std::vector<WindowInfo> icon_titles() { return app.find_windows(by_class("IconTitle").visible()); }
};

bool overlap(const Rect& a, const Rect& b) {
    // Right and bottom edges are exclusive, so neighbours that only touch do not overlap: with
    // a.right and b.left both 100, 100 < 100 is false. Tiled windows rely on this.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST_F(Mdi, NewChildrenCascadeAndTheNewOneIsActivatedAfterTheOldOneIsDeactivated) {
    auto one = child("Child 1"), two = child("Child 2");
    clear_log();
    app.key("N", Ctrl);
    auto three = child("Child 3");
    // The step between the first two windows predicts the place of the third, so no pixel value is
    // fixed here.
    int dx = two.rect.left - one.rect.left, dy = two.rect.top - one.rect.top;
    EXPECT_GT(dx, 0);
    EXPECT_EQ(dx, dy);
    EXPECT_EQ(three.rect.left - two.rect.left, dx);
    EXPECT_EQ(three.rect.top - two.rect.top, dy);
    EXPECT_EQ(three.rect.width(), two.rect.width());
    EXPECT_TRUE(three.active);
    EXPECT_FALSE(child("Child 2").active);

    auto events = log();
    // The fields are the window told, 0 or 1 for losing or gaining activation, then the window
    // gaining it and the one losing it. Both windows are told of the same pair.
    long off = position(events, "mdiactivate:Child 2:0:Child 3:Child 2");
    long on = position(events, "mdiactivate:Child 3:1:Child 3:Child 2");
    // A missing entry has position -1, which would pass the order check below, so both must be
    // found first.
    ASSERT_GE(off, 0);
    ASSERT_GE(on, 0);
    EXPECT_LT(off, on);
}

TEST_F(Mdi, TileFillsTheClientWithoutOverlapForEachCount) {
    for (int n = 2; n <= 5; ++n) {
        SCOPED_TRACE(std::to_string(n) + " windows");
        // The first round uses the two windows present at the start. Later rounds add one each,
        // and since none is closed the count climbs to 5.
        if (n > 2) app.key("N", Ctrl);
        app.key("F4", Shift);
        auto c = client();
        auto kids = children();
        ASSERT_EQ(kids.size(), static_cast<size_t>(n));
        long area = 0;
        for (size_t i = 0; i < kids.size(); ++i) {
            const Rect& r = kids[i].rect;
            EXPECT_GE(r.left, c.client.left);
            EXPECT_GE(r.top, c.client.top);
            EXPECT_LE(r.right, c.client.right);
            EXPECT_LE(r.bottom, c.client.bottom);
            area += static_cast<long>(r.width()) * r.height();
            for (size_t j = i + 1; j < kids.size(); ++j)
                EXPECT_FALSE(overlap(r, kids[j].rect)) << kids[i] << kids[j];
        }
        // All windows lie inside the client area and no two overlap, so equal areas mean that
        // nothing is left uncovered. A gap would make the sum smaller.
        EXPECT_EQ(area, static_cast<long>(c.client.width()) * c.client.height());
    }
}

TEST_F(Mdi, CascadeStepsDownFromTheCornerWithTheActiveWindowOnTop) {
    app.key("N", Ctrl);
    app.key("F4", Shift); // tile first, so cascade has to move them all
    app.key("F5", Shift);
    auto c = client();
    auto kids = children(); // topmost first
    ASSERT_EQ(kids.size(), 3u);
    EXPECT_TRUE(kids.front().active);
    // The cascade starts with the bottom window in the corner, and each one above it is a step
    // further right and down.
    EXPECT_EQ(kids.back().rect.left, c.client.left);
    EXPECT_EQ(kids.back().rect.top, c.client.top);
    // Taken from the two lowest windows, then required between all neighbours, horizontally and
    // vertically alike.
    int step = kids[1].rect.left - kids[2].rect.left;
    EXPECT_GT(step, 0);
    for (size_t i = 0; i + 1 < kids.size(); ++i) {
        EXPECT_EQ(kids[i].rect.left - kids[i + 1].rect.left, step);
        EXPECT_EQ(kids[i].rect.top - kids[i + 1].rect.top, step);
        EXPECT_EQ(kids[i].rect.width(), kids[i + 1].rect.width());
        EXPECT_EQ(kids[i].rect.height(), kids[i + 1].rect.height());
    }
    // With equal sizes and a positive step, the front window reaches furthest right and down, so
    // if it fits they all do.
    EXPECT_LE(kids.front().rect.bottom, c.client.bottom);
    EXPECT_LE(kids.front().rect.right, c.client.right);
}

TEST_F(Mdi, AMinimisedChildIsAnIconWithATitleWindowItOwnsAndArrangeRowsThem) {
    auto two = child("Child 2");
    app.click_caption_button(two, CaptionButton::Minimize);
    auto icon = child("Child 2");
    // 64 pixels separates an icon from a normal window; the restore at the end is checked against
    // the same limit.
    EXPECT_LT(icon.rect.width(), 64);
    auto titles = icon_titles();
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(titles[0].owner, icon.hwnd);
    EXPECT_GE(titles[0].rect.top, icon.rect.bottom);
    // Compares the centres, allowing one pixel because halving an odd sum drops the remainder.
    EXPECT_NEAR((titles[0].rect.left + titles[0].rect.right) / 2, (icon.rect.left + icon.rect.right) / 2, 1);
    // The class icon is drawn, in colour, without the window painting it.
    auto events = log();
    EXPECT_FALSE(
        std::any_of(events.begin(), events.end(), [](auto& e) { return e.rfind("paint-icon:", 0) == 0; }));
    bool coloured = false;
    // Samples every second pixel along the icon's middle row and stops at the first whose channels
    // differ. A grey, black or white pixel has three equal channels and does not count.
    for (int x = icon.rect.left; x < icon.rect.right && !coloured; x += 2) {
        Rgb p = app.pixel(x, (icon.rect.top + icon.rect.bottom) / 2);
        coloured = p.r != p.g || p.g != p.b;
    }
    EXPECT_TRUE(coloured);

    app.click_caption_button(child("Child 1"), CaptionButton::Minimize);
    ASSERT_EQ(icon_titles().size(), 2u);
    // Only the active window's title has the active caption's colour.
    Rgb caption = app.pixel(frame().rect.left + 40, frame().rect.top + 6);
    Rgb workspace = app.pixel(client().client.left + 4, client().client.top + 4);
    // If the two colours were equal, the loop below could not tell an active title from an
    // inactive one.
    ASSERT_NE(caption, workspace);
    for (auto& t : icon_titles()) {
        SCOPED_TRACE(app.window(t.owner).text);
        // One pixel in from the corner samples the title's background.
        EXPECT_EQ(app.pixel(t.rect.left + 1, t.rect.top + 1),
                  app.window(t.owner).active ? caption : workspace);
    }
    menu("W", "I");
    auto c = client();
    auto a = child("Child 1"), b = child("Child 2");
    EXPECT_EQ(a.rect.top, b.rect.top);
    EXPECT_FALSE(overlap(a.rect, b.rect));
    EXPECT_LT(a.rect.left, b.rect.left); // in the order of the window list
    for (auto& w : { a, b }) {
        EXPECT_LE(w.rect.bottom, c.client.bottom);
        // Together with the check above, this places the icons in a strip along the bottom, less
        // than 80 pixels from the edge.
        EXPECT_GT(w.rect.top, c.client.bottom - 80) << w;
    }
    for (auto& t : icon_titles()) {
        auto owner = app.window(t.owner);
        EXPECT_GE(t.rect.top, owner.rect.bottom);
        EXPECT_LE(t.rect.bottom, c.client.bottom);
    }
    // Restoring by the window list brings the window back and its title goes.
    menu("W", "1");
    EXPECT_GT(child("Child 1").rect.width(), 64);
    EXPECT_EQ(icon_titles().size(), 1u);
}

TEST_F(Mdi, AMaximisedChildJoinsTheFramesCaptionAndMenuBarUntilRestored) {
    auto before = child("Child 2");
    app.click_caption_button(before, CaptionButton::Maximize);
    EXPECT_EQ(frame().text, "MDI Demo - [Child 2]");
    auto bar = app.menu(frame().hwnd);
    // The frame's own five popups plus two items for the child: its system-menu box in front and
    // its restore button at the end.
    ASSERT_EQ(bar.size(), 7u);
    EXPECT_EQ(bar.front().text, ""); // the child's system-menu box
    EXPECT_EQ(bar[1].text, "&File");
    EXPECT_EQ(bar.back().text, ""); // its restore button
    auto c = client();
    EXPECT_EQ(child("Child 2").client, c.client);

    // The frame's popups keep their positions; the child's system menu is a system menu.
    clear_log();
    app.key("F", Alt);
    // The entry holds the popup's position and a system-menu flag. File still reports position 0
    // although it is now second in the bar.
    EXPECT_TRUE(logged("initpopup:0:0"));
    app.key("Left");
    // Left from File lands on the child's box: position 0 again, but with the flag set to 1.
    EXPECT_TRUE(logged("initpopup:0:1"));
    // The first Escape closes the popup, the second leaves the bar. The keys that follow must not
    // go to the menu.
    app.key("Escape");
    app.key("Escape");
    ASSERT_EQ(app.state().loop_depth, 0);

    // A new window is maximised in its place.
    app.key("N", Ctrl);
    EXPECT_EQ(frame().text, "MDI Demo - [Child 3]");
    app.key("F4", Ctrl);
    // Closing the maximised window hands both the maximised state and the frame's caption to the
    // next child.
    EXPECT_EQ(frame().text, "MDI Demo - [Child 2]");

    // The restore button at the right end of the bar.
    click_bar(frame().client.right - 8);
    EXPECT_EQ(frame().text, "MDI Demo");
    EXPECT_EQ(app.menu(frame().hwnd).size(), 5u);
    // The original rectangle must survive being maximised, replaced by another window and
    // maximised again.
    EXPECT_EQ(child("Child 2").rect, before.rect);
}

TEST_F(Mdi, TheWindowListChecksTheActiveWindowAndChoosingAnEntryActivatesIt) {
    EXPECT_EQ(window_list(), (std::vector<std::string> { "&1 Child 1", "*&2 Child 2" }));
    auto items = popup_items("Window");
    ASSERT_GE(items.size(), 4u);
    // Three commands come before the separator, so the list starts at index 4: Child 1 is item 4
    // and Child 2 item 5.
    EXPECT_TRUE(items[3].separator);
    clear_log();
    menu("W", "1");
    EXPECT_TRUE(child("Child 1").active);
    EXPECT_TRUE(logged("mdiactivate:Child 1:1:Child 1:Child 2"));
    EXPECT_EQ(window_list(), (std::vector<std::string> { "*&1 Child 1", "&2 Child 2" }));
    // By the mouse too.
    click_bar(frame().client.left + 60);
    // The items were read before the switch and still fit, since only the check mark has moved.
    click_popup_item(items, 5);
    EXPECT_TRUE(child("Child 2").active);
}

TEST_F(Mdi, CtrlF6VisitsEveryChildAndCtrlF4ClosesTheActiveOne) {
    // Three windows are needed: with two, going round in a circle would look the same as swapping
    // back and forth.
    app.key("N", Ctrl);
    std::vector<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        app.key("F6", Ctrl);
        for (auto& w : children())
            if (w.active) seen.push_back(w.text);
    }
    // Each press goes to the window below and sends the one left to the bottom.
    EXPECT_EQ(seen, (std::vector<std::string> { "Child 2", "Child 1", "Child 3" }));
    clear_log();
    app.key("F4", Ctrl);
    EXPECT_TRUE(logged("destroy:Child 3"));
    EXPECT_EQ(children().size(), 2u);
    int active = 0;
    for (auto& w : children())
        active += w.active;
    // Adding up the flags catches both faults, no active window and more than one.
    EXPECT_EQ(active, 1);
    EXPECT_EQ(window_list().size(), 2u);
}

TEST_F(Mdi, SettingTheMenuWithoutAWindowMenuKeepsTheListWhereItWas) {
    menu("O", "S");
    app.key("N", Ctrl);
    EXPECT_EQ(window_list(), (std::vector<std::string> { "&1 Child 1", "&2 Child 2", "*&3 Child 3" }));
    for (auto& p : app.menu(frame().hwnd)) {
        if (without_mnemonics(p.text) == "Window") continue;
        // Ids 100 to 999 are the range by which window_list() recognises its entries, so one found
        // in another popup would mean that the list had moved or been duplicated.
        for (auto& i : p.items)
            EXPECT_FALSE(i.id >= 100 && i.id < 1000) << p.text << " " << i.text;
    }
}

} // namespace
} // namespace mdi_test
