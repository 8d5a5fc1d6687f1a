// The automation driver's ops against the real window system, through the test client.
#include "support/app.h"
#include "win16.h"
#include "support/picture.h"
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using namespace tilvara_test;

// The demonstration program's own messages.
constexpr unsigned kDemoPostThenPaint = WM_USER + 101;
// Sent through window A to empty the log, so that a test sees only what its next step caused.
constexpr unsigned kDemoClearLog = WM_USER + 103;

// Each test gets a fresh fixture, and SetUp starts the demonstration program anew, so no windows
// or log entries carry over between tests.
class DemoTest : public testing::Test {
  protected:
    void SetUp() override { app.start(TILVARA_PLATFORM_DEMO); }

    // The demonstration keeps a log of what its windows were told as the text of a hidden window.
    std::string demo_log() { return app.find_window(by_class("DemoLog")).text; }
    // This relies on a post being handled before its reply, which
    // APostedMessageIsHandledBeforeItsReply checks: the log is already empty when the call
    // returns.
    void clear_log() { app.post(app.find_window(by_text("A")).hwnd, kDemoClearLog); }

    App app;
};

TEST_F(DemoTest, ListsTopLevelWindowsTopmostFirstEachFollowedByItsChildren) {
    auto all = app.windows();
    // Gives a window's place in the list by its exact text. A missing window records a failure and
    // yields -1, and the ASSERT_TRUE below stops the test before -1 could index the list.
    auto index = [&](const char* text) {
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i].text == text) return static_cast<int>(i);
        ADD_FAILURE() << "no window \"" << text << "\"";
        return -1;
    };
    int a = index("A"), b = index("B"), a_child = index("A child"), b_child = index("B child");
    ASSERT_TRUE(a >= 0 && b >= 0 && a_child >= 0 && b_child >= 0);
    // B was shown last: it is on top and active.
    EXPECT_LT(b, a);
    // Exactly one further on, not merely later: each child must come directly after its own
    // parent, with no other window between them.
    EXPECT_EQ(a_child, a + 1);
    EXPECT_EQ(b_child, b + 1);
    EXPECT_TRUE(all[b].active);
    EXPECT_FALSE(all[a].active);

    const WindowInfo& top = all[a];
    const WindowInfo& child = all[a_child];
    EXPECT_EQ(top.cls, "DemoWindow");
    EXPECT_EQ(top.parent, 0);
    EXPECT_EQ(top.id, 0);
    // WS_CHILD is in the mask but not in the expected value, so this also proves that the bit is
    // clear.
    EXPECT_EQ(top.style & (WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CHILD), WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    // Rectangles are in screen coordinates as left, top, right, bottom: this window is 300 wide
    // and 200 high, placed at 20, 20.
    EXPECT_EQ(top.rect, (Rect { 20, 20, 320, 220 }));
    // A sizable, captioned window's client area starts 4 right and 23 down.
    EXPECT_EQ(top.client, (Rect { 24, 43, 316, 216 }));
    EXPECT_EQ(child.cls, "DemoChild");
    EXPECT_EQ(child.parent, top.hwnd);
    EXPECT_EQ(child.owner, 0);
    EXPECT_EQ(child.id, 10);
    EXPECT_NE(child.style & WS_CHILD, 0u);
    // A's client area starts at 24, 43, so 24 + 10 = 34 and 43 + 50 = 93; the child is 150 by 40.
    EXPECT_EQ(child.rect, (Rect { 34, 93, 184, 133 })); // placed at 10, 50 in A's client area
    EXPECT_TRUE(child.visible);
    EXPECT_TRUE(child.enabled);

    // Never shown, so not visible.
    EXPECT_FALSE(app.find_window(by_class("DemoLog")).visible);
}

TEST_F(DemoTest, AClickIsDeliveredBeforeItsReplyAndMovesFocusAndActivation) {
    auto child = app.find_window(by_text("A child"));
    clear_log();
    app.click_window(child);
    // Client coordinates of the middle of the child's client area.
    int x = (child.client.right - child.client.left) / 2, y = (child.client.bottom - child.client.top) / 2;
    // Searching for both events as one string proves that the release came directly after the
    // press, at the same point, with nothing logged between.
    std::string expected = "down:" + std::to_string(x) + "," + std::to_string(y) +
                           ";up:" + std::to_string(x) + "," + std::to_string(y) + ";";
    EXPECT_NE(demo_log().find(expected), std::string::npos) << demo_log();

    auto state = app.state();
    EXPECT_EQ(state.focus, child.hwnd);
    // The capture taken on the press must be gone once the click's release has been handled.
    EXPECT_EQ(state.capture, 0);
    EXPECT_EQ(state.loop_depth, 0);
    EXPECT_EQ(state.width, 640);
    EXPECT_EQ(state.height, 480);
    EXPECT_TRUE(app.window(child.hwnd).focused);
    EXPECT_TRUE(app.find_window(by_text("A")).active);
    EXPECT_FALSE(app.find_window(by_text("B")).active);

    app.double_click(child.client.left + 5, child.client.top + 5);
    EXPECT_NE(demo_log().find("dblclk"), std::string::npos) << demo_log();
}

TEST_F(DemoTest, MouseButtonsHeldShowTheCapture) {
    auto child = app.find_window(by_text("B child"));
    app.mouse("down", child.client.left + 3, child.client.top + 3);
    EXPECT_EQ(app.state().capture, child.hwnd);
    // Cleared after the press, so the drag found below can only come from the move.
    clear_log();
    // The log gives the point relative to the child's client area, so screen position left + 200,
    // top + 3 must appear as 200,3.
    app.mouse("move", child.client.left + 200, child.client.top + 3);
    EXPECT_NE(demo_log().find("drag:200,3"), std::string::npos) << demo_log();
    app.mouse("up", child.client.left + 200, child.client.top + 3);
    EXPECT_EQ(app.state().capture, 0);
}

TEST_F(DemoTest, KeysAndTypingReachTheFocusedWindow) {
    app.click_window(by_text("A child"));
    struct Case {
        std::function<void()> press;
        const char* logged; // the characters typed, and for a key op the keys pressed too
        // When false, only char events are compared, and key events that typing may log as well
        // are left out.
        bool keys;
    };
    // The key numbers are virtual key codes: F1 is 112 and makes no character, Shift is 16, A is
    // 65 and Enter is 13, which also gives the character \r.
    const Case cases[] = {
        { [&] { app.type("aZ1! "); }, "char:a;char:Z;char:1;char:!;char: ;", false },
        { [&] { app.type("\xC3\xA9"); }, "char:\xC3\xA9;", false }, // no key makes it: typed as itself
        { [&] { app.key("F1"); }, "key:112;", true },
        { [&] { app.key("A", Shift); }, "key:16;key:65;char:A;", true },
        { [&] { app.key("Enter"); }, "key:13;char:\r;", true },
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.logged);
        clear_log();
        c.press();
        std::string seen;
        std::string log = demo_log();
        // Cuts the log after each semicolon and keeps the wanted kinds in order; paints, mouse
        // events and the like are dropped. For Shift+A this leaves "key:16;key:65;char:A;".
        for (size_t start = 0, end; (end = log.find(';', start)) != std::string::npos; start = end + 1) {
            std::string event = log.substr(start, end - start + 1);
            if (event.rfind("char:", 0) == 0 || (c.keys && event.rfind("key:", 0) == 0)) seen += event;
        }
        EXPECT_EQ(seen, c.logged) << log;
    }
}

TEST_F(DemoTest, APostedMessageIsHandledBeforeItsReply) {
    auto a = app.find_window(by_text("A"));
    clear_log();
    app.post(a.hwnd, kDemoPostThenPaint);
    std::string log = demo_log();
    // The message posted behind it and the paint it asked for have both happened.
    EXPECT_NE(log.find("posted:A;"), std::string::npos) << log;
    EXPECT_NE(log.find("paint:A;"), std::string::npos) << log;
}

TEST_F(DemoTest, ClosingTheLastWindowEndsTheProgram) {
    // B is still open after this, so the program must go on running; only closing B as well ends
    // it.
    app.post(app.find_window(by_text("A")).hwnd, "WM_CLOSE");
    EXPECT_FALSE(app.try_find_window(by_text("A")).has_value());
    EXPECT_TRUE(app.running());
    // The exit is announced before the post that causes it, as in ReportsTheProgramsExitCode; keep
    // that order.
    app.expect_exit();
    app.post(app.find_window(by_text("B")).hwnd, "WM_CLOSE");
    EXPECT_EQ(app.wait_for_exit(), 0);
}

TEST_F(DemoTest, RefusesBadRequestsAndGoesOnServing) {
    int a = app.find_window(by_text("A")).hwnd;
    // A FIFO nobody reads (a blocking open would wait for a reader for good) and a device.
    const std::string fifo = app.folder() + "/pipe.png";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // These go out as raw JSON, so each test case sees the driver's own reply, including its "ok"
    // and "error" fields.
    struct Case {
        Json request;
        const char* error;
    };
    // Window a exists but is of the wrong kind for the first three. Columns run from 0 to 639, so
    // x = 640 is the first one off the screen, as y = -1 is the first row above it.
    const Case cases[] = {
        { Json(Json::Object { { "op", "list" }, { "hwnd", a } }), "is no list box" },
        { Json(Json::Object { { "op", "edit" }, { "hwnd", a } }), "is no edit control" },
        { Json(Json::Object { { "op", "menu" }, { "hwnd", a } }), "has no menu bar" },
        { Json(Json::Object { { "op", "post" }, { "hwnd", 60000 }, { "msg", "WM_CLOSE" } }),
          "no window 60000" },
        { Json(Json::Object { { "op", "edit" }, { "hwnd", 60000 } }), "no window 60000" },
        { Json(Json::Object { { "op", "click" }, { "x", 640 }, { "y", 10 } }), "off the 640x480 screen" },
        { Json(Json::Object { { "op", "pixel" }, { "x", 0 }, { "y", -1 } }), "off the 640x480 screen" },
        { Json(Json::Object { { "op", "screenshot" }, { "path", "/nonexistent/folder/s.png" } }),
          "cannot write" },
        { Json(Json::Object { { "op", "screenshot" }, { "path", fifo } }), "cannot write" },
        { Json(Json::Object { { "op", "screenshot" }, { "path", "/dev/null" } }), "cannot write" },
        { Json(Json::Object { { "op", "twirl" } }), "unknown op" },
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.request.dump());
        Json reply = app.request(c.request);
        EXPECT_EQ(reply["ok"], Json(false));
        // An assertion that stops the test, because the next line reads the error as a string.
        ASSERT_TRUE(reply["error"].is_string()) << reply.dump();
        EXPECT_NE(reply["error"].as_string().find(c.error), std::string::npos) << reply.dump();
    }
    // An ordinary request still gets its answer after all the refusals, and none of them left a
    // nested message loop running.
    EXPECT_EQ(app.state().loop_depth, 0);
}

TEST_F(DemoTest, PixelsAgreeWithTheScreenshot) {
    app.screenshot("screen.png");
    Picture png = picture_from_png_file(app.folder() + "/screen.png");
    auto state = app.state();
    EXPECT_EQ(png.width, state.width);
    EXPECT_EQ(png.height, state.height);
    // Checked before any pixel is looked up, so that the points below, up to the last one at 639,
    // 479, lie inside the picture.
    ASSERT_EQ(png.pixels.size(), size_t(state.width) * size_t(state.height));
    for (auto [x, y] :
         { std::pair { 0, 0 }, { 30, 30 }, { 100, 25 }, { 210, 60 }, { 300, 200 }, { 639, 479 } }) {
        SCOPED_TRACE(testing::Message() << x << ", " << y);
        EXPECT_EQ(app.pixel(x, y), png.rgb_at(x, y));
    }

    // A's picture: a ramp from blue on the left to red on the right, at 180, 10 in its client
    // area; the channels come back in the order red, green, blue.
    auto a = app.find_window(by_text("A"));
    EXPECT_EQ(app.pixel(a.client.left + 180, a.client.top + 10), (Rgb { 0, 0, 255 }));
    // Red rises by 4 a column while blue falls by as much: 63 * 4 = 252, and 255 - 252 = 3.
    EXPECT_EQ(app.pixel(a.client.left + 180 + 63, a.client.top + 10), (Rgb { 252, 0, 3 }));
}

class ProbeTest : public testing::Test {
  protected:
    void SetUp() override {
        app.start(TILVARA_DRIVER_PROBE);
        frame = app.find_window(by_class("ProbeFrame"));
    }
    App app;
    // A snapshot from the start of the test. Its handle stays good, but text, style and position
    // must be fetched again with app.window after anything changes them.
    WindowInfo frame;
};

// The probe's title holds the single byte 0xE9 for each accented letter; in UTF-8 that is the pair
// C3 A9.
TEST_F(ProbeTest, ReportsEightBitTextAsUtf8) { EXPECT_EQ(frame.text, "Probe \xC3\xA9t\xC3\xA9"); }

TEST_F(ProbeTest, ReadsTheMenuBar) {
    auto bar = app.menu(frame.hwnd);
    ASSERT_EQ(bar.size(), 3u);
    EXPECT_EQ(bar[0].text, "&File");
    EXPECT_EQ(bar[1].text, "&Help");
    EXPECT_EQ(bar[2].text, "&Go");
    EXPECT_TRUE(bar[2].items.empty());

    auto& file = bar[0].items;
    ASSERT_EQ(file.size(), 4u);
    EXPECT_EQ(file[0].text, "&Open...\tCtrl+O");
    EXPECT_EQ(file[0].id, 101);
    EXPECT_FALSE(file[0].separator || file[0].grayed || file[0].checked);
    EXPECT_TRUE(file[1].separator);
    EXPECT_EQ(file[2].text, "&Recent");
    // An item that opens a popup has no command of its own, and -1 stands for that.
    EXPECT_EQ(file[2].id, -1);
    ASSERT_EQ(file[2].popup.size(), 2u);
    EXPECT_EQ(file[2].popup[0].text, "&One");
    EXPECT_EQ(file[2].popup[0].id, 201);
    EXPECT_TRUE(file[2].popup[0].checked);
    EXPECT_FALSE(file[2].popup[1].checked);
    EXPECT_FALSE(file[2].separator); // a popup's state carries its item count in the high byte
    EXPECT_EQ(file[3].text, "E&xit");
    EXPECT_TRUE(file[3].grayed);
    EXPECT_EQ(bar[1].items.at(0).id, 301);
}

TEST_F(ProbeTest, AnswersInsideAMessageBoxAndAfterIt) {
    EXPECT_FALSE(app.message_box().has_value());
    // Command 500 opens the message box inside the frame's handler, so that handler has not
    // returned yet when the post is answered.
    app.post(frame.hwnd, "WM_COMMAND", 500);
    // The reply to the post came from inside the box's own loop.
    EXPECT_EQ(app.state().loop_depth, 1);
    auto box = app.message_box();
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->caption, "Probe");
    EXPECT_EQ(box->text, "Save changes?");
    EXPECT_EQ(box->icon, "question");
    EXPECT_EQ(box->buttons, (std::vector<std::string> { "Yes", "No" }));
    EXPECT_EQ(box->owner, frame.hwnd);

    // Looking only inside the box finds its own button. The frame's handler then resumes with IDNO
    // and sets the title checked below.
    app.click_window(by_class("Button").with_text("No").in(box->hwnd));
    EXPECT_FALSE(app.message_box().has_value());
    EXPECT_EQ(app.state().loop_depth, 0);
    EXPECT_EQ(app.window(frame.hwnd).text, "answer no");
}

TEST_F(ProbeTest, ReadsAListBox) {
    // The frame holds two list boxes; the items expected here are those of the first one created,
    // with "Endive" selected at index 2.
    auto list = app.list(app.find_window(by_class("ListBox").in(frame.hwnd)).hwnd);
    EXPECT_EQ(list.items, (std::vector<std::string> { "Beans", "Carrots", "Endive",
                                                      "Pur\xC3\xA9"
                                                      "e" }));
    EXPECT_EQ(list.selection, 2);
    EXPECT_EQ(list.top, 0);
}

TEST_F(ProbeTest, ReadsAnEditControl) {
    auto edit = app.edit(app.find_window(by_class("Edit").in(frame.hwnd)).hwnd);
    EXPECT_EQ(edit.text, "Line one\r\nLine two \xE2\x82\xAC 5");
    // Offsets 5 to 8 cover "one". They lie before the euro sign, so its three UTF-8 bytes do not
    // shift them.
    EXPECT_EQ(edit.selection_start, 5);
    EXPECT_EQ(edit.selection_end, 8);
    EXPECT_EQ(edit.first_line, 0);
    EXPECT_EQ(edit.line_count, 2);
    EXPECT_TRUE(edit.readonly);
}

TEST_F(ProbeTest, ChoosesAMenuItemByTheTextsAPersonReads) {
    // The path leaves out the ampersands that mark the access keys: "Help/About" finds "&About",
    // whose id 301 the probe writes into its title.
    app.choose_menu(frame, "Help/About");
    EXPECT_EQ(app.window(frame.hwnd).text, "command 301");
    app.choose_menu(frame, "File/Open..."); // its key after the tab is not part of the text
    EXPECT_EQ(app.window(frame.hwnd).text, "command 101");
    EXPECT_EQ(app.state().loop_depth, 0) << "the menu closed";

    struct Case {
        const char* path;
        std::vector<std::string> said;
    } const cases[] = {
        { "File/Close", { "no item \"Close\"", "\"Open...\"", "\"Recent\"", "\"Exit\" (grayed)" } },
        { "File/Exit", { "grayed" } },
        { "Edit/Cut", { "no menu \"Edit\"", "\"File\"", "\"Help\"", "\"Go\"" } },
        { "About", { "Popup/Item" } },
    };
    // Each path must fail with a message that names the choices there were. ADD_FAILURE is reached
    // only if choose_menu did not throw.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        try {
            app.choose_menu(frame, c.path);
            ADD_FAILURE() << "chose " << c.path;
        } catch (const AppError& e) {
            for (const std::string& part : c.said)
                EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what();
        }
        // Nothing was pressed: no menu is open and no command came.
        EXPECT_FALSE(app.try_find_window(by_class("MenuPopup").visible()));
        // The title is still the one left by "File/Open..." above; any command that got through
        // would have replaced it.
        EXPECT_EQ(app.window(frame.hwnd).text, "command 101");
    }
}

TEST_F(ProbeTest, SelectsAListItemWithAClickScrollingItIntoViewFirst) {
    // Found by id, since its class is shared with the short list.
    WindowInfo list = app.find_window(by_id(22).in(frame.hwnd));
    ListInfo before = app.list(list.hwnd);
    ASSERT_GT(before.item_height, 0);
    // Guards the test's own premise: with 17 or more rows in view, the selection would work
    // without scrolling and prove nothing.
    ASSERT_LT(list.client.height() / before.item_height, 17) << "Row 17 shows without scrolling";
    app.select_item(list, "Row 17");
    ListInfo after = app.list(list.hwnd);
    // Indexes count from 0, so "Row 17" is 16.
    EXPECT_EQ(after.selection, 16);
    EXPECT_GT(after.top, 0);
    EXPECT_TRUE(app.window(list.hwnd).focused);
    // Back up the list with the upper arrow.
    app.select_item_at(list, 0);
    EXPECT_EQ(app.list(list.hwnd).selection, 0);
    EXPECT_EQ(app.list(list.hwnd).top, 0);

    try {
        // The rows end at 20, so this must throw, with the rows the list does hold in the message,
        // and leave the selection at 0.
        app.select_item(list, "Row 21");
        ADD_FAILURE() << "selected a row the list does not hold";
    } catch (const AppError& e) {
        EXPECT_NE(std::string(e.what()).find("\"Row 20\""), std::string::npos) << e.what();
    }
    EXPECT_EQ(app.list(list.hwnd).selection, 0);
}

TEST_F(ProbeTest, ClicksTheCaptionButtons) {
    // The values of WS_MAXIMIZE and WS_MINIMIZE, tested against the style the driver reports.
    const uint32_t maximized = 0x01000000, minimized = 0x20000000;
    app.click_caption_button(frame, CaptionButton::Maximize);
    WindowInfo big = app.window(frame.hwnd);
    EXPECT_TRUE(big.style & maximized);
    // Takes the fresh snapshot, because maximizing moved the frame and its caption buttons with
    // it.
    app.click_caption_button(big, CaptionButton::Restore);
    WindowInfo restored = app.window(frame.hwnd);
    EXPECT_FALSE(restored.style & maximized);
    EXPECT_EQ(restored.rect, frame.rect);

    app.click_caption_button(restored, CaptionButton::SystemMenu);
    WindowInfo popup = app.find_window(by_class("MenuPopup").visible());
    EXPECT_EQ(popup.rect.left, frame.client.left) << "it drops from the box, inside the frame";
    app.key("Escape");
    EXPECT_FALSE(app.try_find_window(by_class("MenuPopup").visible()));

    // The snapshot from before the menu still serves here, as opening the menu and escaping from
    // it did not move the frame.
    app.click_caption_button(restored, CaptionButton::Minimize);
    WindowInfo icon = app.window(frame.hwnd);
    EXPECT_TRUE(icon.style & minimized);
    EXPECT_THROW(app.click_caption_button(icon, CaptionButton::Maximize), AppError)
        << "an icon has no caption";
}

TEST_F(ProbeTest, ReportsTheProgramsExitCode) {
    app.expect_exit();
    app.post(frame.hwnd, "WM_CLOSE");
    // The probe passes 3 to PostQuitMessage, so this result cannot be mistaken for a default of 0.
    EXPECT_EQ(app.wait_for_exit(), 3);
}

} // namespace
