// What scrolls by moving the pixels already on the screen, or is repainted only where it was
// uncovered, looks exactly as when it is painted whole: the text window scrolled by lines and by
// pages (also while another window covers part of it), its scroll bar, a list box scrolled, and
// the zone map uncovered a piece at a time.
#include "gdi/dib_decoder.h"
#include "support/program/tilvara.h"
#include "win16.h"
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>

namespace {

using namespace tilvara_test;

// The screen inside rect, from one screenshot the program writes as <name>.png.
Picture shot(App& app, const Rect& rect, const std::string& name) {
    std::string path = app.folder() + "/" + name + ".png";
    app.screenshot(path);
    return picture_from_png_file(path).crop(rect);
}

// On failure the pictures are written as <name>-out.png (moved), -ref.png (whole) and -diff.png.
::testing::AssertionResult SameShot(App& app, const Picture& moved, const Picture& whole,
                                    const std::string& what, const std::string& name) {
    ::testing::AssertionResult same = SamePicture(moved, whole, app.folder() + "/" + name);
    if (same) return same;
    app.keep_folder();
    return ::testing::AssertionFailure() << what << ", against the window painted whole: " << same.message();
}

struct Step {
    const char* name;
    int code;
};
const Step kScrolls[] = {
    { "a line down", SB_LINEDOWN }, { "another line down", SB_LINEDOWN }, { "a page down", SB_PAGEDOWN },
    { "a line up", SB_LINEUP },     { "a page down again", SB_PAGEDOWN }, { "a page up", SB_PAGEUP },
    { "three lines", -3 },
};

// Sends one step's scrolling to a window, as its scroll bar would: a negative code is that many
// lines down.
void take_step(App& app, int hwnd, const Step& s) {
    for (int i = 0; i < (s.code < 0 ? -s.code : 1); ++i)
        app.post(hwnd, "WM_VSCROLL", s.code < 0 ? SB_LINEDOWN : s.code);
}

// Scrolls the edit control of the text window a step at a time; after each, the screen is
// compared with the same view painted whole (WM_ENABLE makes the control repaint all of it).
void scroll_and_compare(Tilvara& r, const WindowInfo& edit, const std::function<void()>& between = {}) {
    int first_line = r.app.edit(edit.hwnd).first_line;
    int n = 0;
    for (const Step& s : kScrolls) {
        SCOPED_TRACE(s.name);
        take_step(r.app, edit.hwnd, s);
        if (between) between();
        int now = r.app.edit(edit.hwnd).first_line;
        EXPECT_NE(now, first_line) << "the step scrolled";
        first_line = now;
        std::string at = std::to_string(++n);
        Picture moved = shot(r.app, edit.client, "moved-" + at);
        r.app.post(edit.hwnd, "WM_ENABLE", 1);
        Picture whole = shot(r.app, edit.client, "whole-" + at);
        EXPECT_TRUE(SameShot(r.app, moved, whole, s.name, "step-" + at));
    }
}

TEST(Repaint, TheTextWindowScrolledByLinesAndPagesIsTheWindowPaintedWhole) {
    Tilvara r;
    r.start_in_zone(3);
    r.pest_details("Tomatoes", "Tomato hornworms");
    WindowInfo text = r.text_window();
    WindowInfo edit = r.app.find_window(by_class("Edit").with_id(1).in(text.hwnd));
    // Some selected text in view too: the highlight moves with its line.
    scroll_and_compare(r, edit);
}

TEST(Repaint, ATextWindowPartlyCoveredWhileItScrollsIsTheWindowPaintedWhole) {
    Tilvara r;
    r.start_in_zone(3);
    r.pest_details("Tomatoes", "Tomato hornworms");
    WindowInfo text = r.text_window();
    WindowInfo edit = r.app.find_window(by_class("Edit").with_id(1).in(text.hwnd));
    // The Find dialog stays open over part of the text window: moved to cover its middle.
    r.command(text, FindDlg);
    WindowInfo dlg = r.app.find_window(by_class("Dialog").with_text("Find").visible());
    int grab_x = dlg.rect.left + dlg.rect.width() / 2, grab_y = dlg.rect.top + 8;
    int to_x = edit.client.left + edit.client.width() / 2, to_y = edit.client.top + edit.client.height() / 2;
    r.app.drag(grab_x, grab_y, to_x, to_y);
    dlg = r.app.window(dlg.hwnd);
    ASSERT_LT(dlg.rect.top, edit.client.bottom);
    ASSERT_GT(dlg.rect.bottom, edit.client.top + edit.client.height() / 2);
    // While it covers the text, the text scrolls; then it moves away and uncovers what it hid.
    bool away = false;
    scroll_and_compare(r, edit, [&] {
        dlg = r.app.window(dlg.hwnd);
        int dx = away ? -150 : 150;
        r.app.drag(dlg.rect.left + dlg.rect.width() / 2, dlg.rect.top + 8,
                   dlg.rect.left + dlg.rect.width() / 2 + dx, dlg.rect.top + 8);
        away = !away;
    });
}

// A new position repaints only the part of the scroll bar the thumb left and entered, or
// nothing when the thumb stays on its pixels; either way the bar is the bar painted whole.
TEST(Repaint, TheScrollBarOfAScrolledTextWindowIsTheBarPaintedWhole) {
    Tilvara r;
    r.start_in_zone(3);
    r.pest_details("Tomatoes", "Tomato hornworms");
    WindowInfo text = r.text_window();
    WindowInfo edit = r.app.find_window(by_class("Edit").with_id(1).in(text.hwnd));
    Rect bar { edit.client.right, edit.rect.top, edit.rect.right, edit.rect.bottom };
    ASSERT_GT(bar.width(), 0);
    const Step steps[] = { { "a line down", SB_LINEDOWN }, { "a line down", SB_LINEDOWN },
                           { "a line down", SB_LINEDOWN }, { "a line down", SB_LINEDOWN },
                           { "a page down", SB_PAGEDOWN }, { "a line up", SB_LINEUP },
                           { "a line up", SB_LINEUP },     { "a page up", SB_PAGEUP },
                           { "the end", SB_BOTTOM },       { "a line up", SB_LINEUP },
                           { "the top", SB_TOP } };
    Picture last = shot(r.app, bar, "bar-0");
    bool stayed = false, moved_thumb = false;
    int n = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        r.app.post(edit.hwnd, "WM_VSCROLL", s.code);
        std::string at = std::to_string(++n);
        Picture moved = shot(r.app, bar, "bar-moved-" + at);
        (moved.pixels == last.pixels ? stayed : moved_thumb) = true;
        last = moved;
        r.app.post(edit.hwnd, "WM_NCPAINT", 1);
        Picture whole = shot(r.app, bar, "bar-whole-" + at);
        EXPECT_TRUE(SameShot(r.app, moved, whole, s.name, "bar-" + at));
    }
    // Both ways were taken: a step that left the thumb where it was, and steps that moved it.
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(moved_thumb);
}

TEST(Repaint, AListScrolledIsTheListPaintedWhole) {
    Tilvara r;
    r.start_in_zone(3);
    WindowInfo list = r.control(r.vegetable_selection(), IDC_VEGLIST);
    // A selected item moves with the rest.
    r.app.select_item_at(list, 0);
    int top = r.app.list(list.hwnd).top;
    for (const Step& s : kScrolls) {
        SCOPED_TRACE(s.name);
        take_step(r.app, list.hwnd, s);
        int now = r.app.list(list.hwnd).top;
        EXPECT_NE(now, top) << "the step scrolled";
        top = now;
        Picture moved = shot(r.app, list.client, "moved");
        r.app.post(list.hwnd, "WM_SETREDRAW", 1);
        Picture whole = shot(r.app, list.client, "whole");
        EXPECT_TRUE(SameShot(r.app, moved, whole, s.name, "list-" + std::to_string(&s - kScrolls)));
    }
}

TEST(Repaint, TheMapUncoveredPieceByPieceIsThePicture) {
    Tilvara r;
    r.start_in_zone(3);
    WindowInfo map = r.app.find_window(by_class("MdiYardoChild").visible());
    WindowInfo dlg = r.app.find_window(by_class("Dialog").with_text("Vegetable Selection").visible());
    // The dialog is dragged over the map in steps; each step uncovers a piece the map repaints.
    const int steps[][2] = { { -120, -40 }, { 200, 30 }, { -60, 90 }, { 150, -70 } };
    for (const auto& s : steps) {
        dlg = r.app.window(dlg.hwnd);
        int x = dlg.rect.left + dlg.rect.width() / 2, y = dlg.rect.top + 8;
        r.app.drag(x, y, x + s[0], y + s[1]);
    }
    r.app.key("Escape"); // closes Vegetable Selection: the last piece
    ASSERT_FALSE(r.app.try_find_window(by_class("Dialog").with_text("Vegetable Selection").visible()));

    std::ifstream in(r.app.folder() + "/usa.bmp", std::ios::binary);
    std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(file.size(), 14u);
    auto dib = platform::gdi::decode_dib(std::span<const uint8_t>(file).subspan(14));
    ASSERT_TRUE(dib);
    Rect shown = map.client;
    shown.right = std::min(shown.right, shown.left + dib->width());
    shown.bottom = std::min(shown.bottom, shown.top + dib->rows);
    // Where no other window lies over the map now.
    std::vector<Rect> covers;
    for (const WindowInfo& w : r.app.windows())
        if (w.visible && w.cls == "Dialog") covers.push_back(w.rect);
    Picture screen = shot(r.app, shown, "map");
    Picture picture = screen;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            bool covered = false;
            for (const Rect& c : covers)
                covered = covered || (shown.left + x >= c.left && shown.left + x < c.right &&
                                      shown.top + y >= c.top && shown.top + y < c.bottom);
            if (!covered) picture.pixels[size_t(y) * size_t(shown.width()) + size_t(x)] = dib->at(x, y);
        }
    EXPECT_TRUE(SameShot(r.app, screen, picture, "the map", "map"));
}

} // namespace
