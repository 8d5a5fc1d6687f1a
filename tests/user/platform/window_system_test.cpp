// The window system as a person meets it, on the demonstration program: two overlapped
// windows "A" and "B", each with a focusable child, and a log of what they were told.
#include "support/app.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <sstream>

using namespace tilvara_test;

namespace {

constexpr unsigned kMsgNest = 0x0400 + 100;
constexpr unsigned kMsgPostThenPaint = 0x0400 + 101;
constexpr unsigned kMsgClearLog = 0x0400 + 103;

class WindowSystem : public ::testing::Test {
  protected:
    void SetUp() override { app.start(TILVARA_PLATFORM_DEMO); }

    WindowInfo top(const std::string& name) {
        return app.find_window(by_class("DemoWindow").with_text(name));
    }
    WindowInfo child(const std::string& name) {
        return app.find_window(by_class("DemoChild").with_text(name + " child"));
    }

    std::vector<std::string> log() {
        auto w = app.find_window(by_class("DemoLog"));
        std::vector<std::string> events;
        std::stringstream in(w.text);
        std::string e;
        while (std::getline(in, e, ';'))
            if (!e.empty()) events.push_back(e);
        return events;
    }
    void clear_log() { app.post(top("A").hwnd, kMsgClearLog); }
    int count(const std::vector<std::string>& events, const std::string& e) {
        return static_cast<int>(std::count(events.begin(), events.end(), e));
    }

    App app;
};

TEST_F(WindowSystem, ClientAreaStartsFourRightAndTwentyThreeDownOfACaptionedSizableWindow) {
    for (const char* name : { "A", "B" }) {
        SCOPED_TRACE(name);
        auto w = top(name);
        EXPECT_EQ(w.client.left - w.rect.left, 4);
        EXPECT_EQ(w.client.top - w.rect.top, 23);
        EXPECT_EQ(w.rect.right - w.client.right, 4);
        EXPECT_EQ(w.rect.bottom - w.client.bottom, 4);
    }
}

TEST_F(WindowSystem, UncoveringAWindowRepaintsIt) {
    // B overlaps A. Moving B away uncovers part of A, which has no saved pixels and must paint.
    clear_log();
    auto b = top("B");
    app.drag(b.rect.left + 40, b.rect.top + 10, b.rect.left + 340, b.rect.top + 210);
    auto events = log();
    EXPECT_GE(count(events, "paint:A"), 1);
    auto moved = top("B");
    EXPECT_EQ(moved.rect.left, b.rect.left + 300);
    EXPECT_EQ(moved.rect.top, b.rect.top + 200);
}

TEST_F(WindowSystem, PaintComesOnlyWhenNoPostedMessageWaits) {
    clear_log();
    // The window invalidates itself, then posts a message: the posted message is handled first.
    app.post(top("A").hwnd, kMsgPostThenPaint);
    auto events = log();
    auto posted = std::find(events.begin(), events.end(), "posted:A");
    auto paint = std::find(events.begin(), events.end(), "paint:A");
    ASSERT_NE(posted, events.end());
    ASSERT_NE(paint, events.end());
    EXPECT_LT(posted - events.begin(), paint - events.begin());
}

TEST_F(WindowSystem, SendMessageNests) {
    clear_log();
    app.post(top("A").hwnd, kMsgNest, 9);
    auto events = log();
    EXPECT_EQ(count(events, "nest:10"), 1);
}

TEST_F(WindowSystem, ClickingAChildActivatesItsWindowAndGivesItTheFocus) {
    // B was shown last and is active; a click in A's child activates A and focuses the child.
    ASSERT_TRUE(top("B").active);
    clear_log();
    app.click_window(child("A"));
    auto events = log();
    EXPECT_EQ(count(events, "deactivate:B"), 1);
    EXPECT_EQ(count(events, "activate:A"), 1);
    EXPECT_EQ(count(events, "setfocus:A child"), 1);
    auto a = top("A");
    EXPECT_TRUE(a.active);
    EXPECT_FALSE(top("B").active);
    EXPECT_TRUE(child("A").focused);
    EXPECT_EQ(app.state().focus, child("A").hwnd);
    // Deactivation comes before activation.
    auto d = std::find(events.begin(), events.end(), "deactivate:B");
    auto act = std::find(events.begin(), events.end(), "activate:A");
    EXPECT_LT(d - events.begin(), act - events.begin());
}

TEST_F(WindowSystem, FocusMovesBetweenChildrenWithKillFocusFirst) {
    app.click_window(child("A"));
    clear_log();
    app.click_window(child("B"));
    auto events = log();
    auto kill = std::find(events.begin(), events.end(), "killfocus:A child");
    auto set = std::find(events.begin(), events.end(), "setfocus:B child");
    ASSERT_NE(kill, events.end());
    ASSERT_NE(set, events.end());
    EXPECT_LT(kill - events.begin(), set - events.begin());
}

TEST_F(WindowSystem, CapturedMouseFollowsOutsideTheWindow) {
    auto c = child("B");
    int x = c.client.left + 5, y = c.client.top + 5;
    clear_log();
    app.mouse("down", x, y);
    EXPECT_EQ(app.state().capture, c.hwnd);
    // Far outside the child, still reported to it, in its client coordinates.
    app.mouse("move", x + 200, y - 100);
    app.mouse("up", x + 200, y - 100);
    EXPECT_EQ(app.state().capture, 0);
    auto events = log();
    EXPECT_EQ(count(events, "down:5,5"), 1);
    EXPECT_EQ(count(events, "drag:205,-95"), 1);
    EXPECT_EQ(count(events, "up:205,-95"), 1);
}

TEST_F(WindowSystem, KeysGoToTheFocusedWindowAndTranslateToCharacters) {
    app.click_window(child("A"));
    clear_log();
    app.type("aZ");
    auto events = log();
    EXPECT_EQ(count(events, "char:a"), 1);
    EXPECT_EQ(count(events, "char:Z"), 1);
    EXPECT_EQ(count(events, "key:65"), 1);
}

TEST_F(WindowSystem, MaximiseAndRestoreByTheCaptionButton) {
    auto a = top("A");
    app.click_caption_button(a, CaptionButton::Maximize);
    auto max = top("A");
    auto s = app.state();
    EXPECT_EQ(max.client.left, 0);
    EXPECT_EQ(max.client.right, s.width);
    EXPECT_EQ(max.rect.left, -4);
    EXPECT_EQ(max.rect.bottom, s.height + 4);
    // The same place now restores.
    app.click_caption_button(max, CaptionButton::Restore);
    EXPECT_EQ(top("A").rect, a.rect);
}

TEST_F(WindowSystem, RepaintDrawsTheDibAtItsPlace) {
    // The demo paints a 64x32 ramp at 180,10 of its client area with a green stripe at rows 14-17.
    auto b = top("B");
    Rgb stripe = app.pixel(b.client.left + 180 + 10, b.client.top + 10 + 15);
    EXPECT_EQ(stripe, (Rgb { 0, 200, 0 }));
    Rgb left = app.pixel(b.client.left + 180, b.client.top + 10 + 2);
    EXPECT_EQ(left, (Rgb { 0, 0, 255 }));
}

} // namespace
