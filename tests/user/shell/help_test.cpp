// Help as a gardener uses it: Help > Contents opens the viewer at the contents, links are
// followed from the keyboard and the mouse, Back and Contents go where they say, long topics
// scroll, and a missing or unreadable file is reported.
#include "steps.h"
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <gtest/gtest.h>

namespace {

using namespace shell_test;

constexpr int kContentsButton = 0x101;
constexpr int kBackButton = 0x102;
constexpr Rgb kLinkColor{0, 128, 0};

std::string long_topic() {
    std::string text = "@topic long A long topic\n";
    for (int i = 0; i < 60; ++i)
        text += "Paragraph " + std::to_string(i) + " of a long topic.\n\n";
    return text + "Back to [[contents|Contents]].\n";
}

const std::string kHelp = "# A help file of the test's own.\n"
                          "@topic contents Test Help\n"
                          "Read [[first|the first topic]] or [[second|the second]] or [[long|a long one]].\n"
                          "@topic first The first topic\n"
                          "On to [[second|the second topic]].\n"
                          "@topic second The second topic\n"
                          "Nothing more.\n" +
                          long_topic();

// Tilvara with the help viewer's parts at hand.
struct Reader : Tilvara {
    // Starts, closes the About box and leaves the Planting Zones dialog with Escape.
    void begin(const Start& how) {
        start(how);
        close_about_box();
        app.key("Escape");
    }
    void open_contents() { choose("H", 0); }
    std::optional<WindowInfo> viewer() { return app.try_find_window(by_class("HelpViewer").visible()); }
    // The topic shown: the viewer's topic pane carries its title.
    WindowInfo pane() { return app.find_window(by_class("HelpTopic")); }
    std::string topic() { return pane().text; }
    bool back_enabled() { return app.find_window(by_id(kBackButton).in(viewer()->hwnd)).enabled; }
    // The topic pane's picture, which changes whenever the topic scrolls.
    std::vector<Rgb> shown() { return pixels(pane().client); }
};

class Help : public testing::Test {
  protected:
    Reader t;
};

TEST_F(Help, OpensAtTheContentsAndFollowsLinksFromTheKeyboard) {
    t.begin({.help_text = kHelp});
    t.open_contents();
    ASSERT_TRUE(t.viewer());
    EXPECT_EQ(t.viewer()->text, "Test Help");
    EXPECT_TRUE(t.viewer()->active);
    EXPECT_EQ(t.topic(), "Test Help");
    EXPECT_FALSE(t.back_enabled());

    struct Step {
        const char* key;
        unsigned modifiers;
        const char* topic;
        bool back;
    } const steps[] = {
        {"Tab", NoModifiers, "Test Help", false}, // the first link has the focus
        {"Tab", NoModifiers, "Test Help", false}, // the second
        {"Enter", NoModifiers, "The second topic", true},
        {"B", Alt, "Test Help", false},     // Back
        {"Tab", Shift, "Test Help", false}, // backwards: the last link
        {"Enter", NoModifiers, "A long topic", true},
        {"Tab", NoModifiers, "A long topic", true}, // its only link, at the end
        {"Enter", NoModifiers, "Test Help", true},
        {"Tab", NoModifiers, "Test Help", true},
        {"Enter", NoModifiers, "The first topic", true},
        {"Tab", NoModifiers, "The first topic", true},
        {"Enter", NoModifiers, "The second topic", true},
        {"Backspace", NoModifiers, "The first topic", true}, // Back, through the history
        {"B", Alt, "Test Help", true},
        {"C", Alt, "Test Help", true}, // Contents while at the contents
        {"B", Alt, "A long topic", true},
        {"B", Alt, "Test Help", false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.modifiers == Alt     ? "Alt+"
                                 : s.modifiers == Shift ? "Shift+"
                                                        : "") +
                     s.key + " to " + s.topic);
        t.app.key(s.key, s.modifiers);
        EXPECT_EQ(t.topic(), s.topic);
        EXPECT_EQ(t.back_enabled(), s.back);
    }
}

TEST_F(Help, TheButtonsAndAClickedLinkLeadToTheirTopics) {
    t.begin({.help_text = kHelp});
    t.open_contents();
    // The first link is the first text in the link colour.
    Rect r = t.pane().client;
    std::vector<Rgb> shown = t.shown();
    auto green = std::find(shown.begin(), shown.end(), kLinkColor);
    ASSERT_NE(green, shown.end()) << "no link shown";
    int at = int(green - shown.begin());
    t.app.click(r.left + at % r.width() + 1, r.top + at / r.width());
    EXPECT_EQ(t.topic(), "The first topic");
    t.app.click_window(by_id(kContentsButton).in(t.viewer()->hwnd));
    EXPECT_EQ(t.topic(), "Test Help");
    t.app.click_window(by_id(kBackButton).in(t.viewer()->hwnd));
    EXPECT_EQ(t.topic(), "The first topic");
}

TEST_F(Help, ALongTopicScrollsByPageAndBackToItsTop) {
    t.begin({.help_text = kHelp});
    t.open_contents();
    t.app.key("Tab", Shift);
    t.app.key("Enter");
    ASSERT_EQ(t.topic(), "A long topic");
    std::vector<Rgb> top = t.shown();
    t.app.key("PageDown");
    std::vector<Rgb> page = t.shown();
    EXPECT_NE(page, top);
    t.app.key("PageUp");
    EXPECT_EQ(t.shown(), top);
    t.app.key("End");
    std::vector<Rgb> end = t.shown();
    EXPECT_NE(end, top);
    EXPECT_NE(end, page);
    t.app.key("Home");
    EXPECT_EQ(t.shown(), top);
    t.app.key("Down");
    EXPECT_NE(t.shown(), top);
    t.app.key("Up");
    EXPECT_EQ(t.shown(), top);
    // The topic's only link is at its end: Tab brings it into view.
    auto links_shown = [](const std::vector<Rgb>& picture) {
        return std::count(picture.begin(), picture.end(), kLinkColor);
    };
    EXPECT_EQ(links_shown(top), 0);
    t.app.key("Tab");
    EXPECT_GT(links_shown(t.shown()), 0);
}

TEST_F(Help, ContentsAgainShowsTheContentsInTheSameViewer) {
    t.begin({.help_text = kHelp});
    t.open_contents();
    t.app.key("Tab");
    t.app.key("Enter");
    ASSERT_EQ(t.topic(), "The first topic");
    t.click_zone_map();
    t.open_contents();
    EXPECT_EQ(t.app.find_windows(by_class("HelpViewer")).size(), 1u);
    EXPECT_EQ(t.topic(), "Test Help");
    EXPECT_TRUE(t.viewer()->active);
    t.app.key("B", Alt);
    EXPECT_EQ(t.topic(), "The first topic");
}

TEST_F(Help, ClosingTheZoneMapClosesTheViewer) {
    t.begin({});
    t.open_contents();
    ASSERT_TRUE(t.viewer());
    EXPECT_EQ(t.viewer()->text, "Tilvara Help");
    t.click_zone_map();
    t.app.key("F4", Ctrl);
    EXPECT_TRUE(t.zone_maps().empty());
    EXPECT_FALSE(t.app.try_find_window(by_class("HelpViewer")));
}

// A help file of nearly 4 MiB, a quarter each of the starts of links that never close, of
// links that break off in different places, and of real links: read once, laid out once.
std::string adversarial_help() {
    std::string text = "@topic contents Big\nSee [[second|the second topic]].\n\n";
    const std::string patterns[] = {"[[a|]", "[[second|", "[[", "[[second|x]] "};
    const size_t quarter = (4u << 20) / 4 - 64;
    for (const std::string& p : patterns) {
        std::string line;
        while (line.size() + p.size() <= quarter)
            line += p;
        text += line + "\n\n";
    }
    return text + "@topic second The second topic\nBack to [[contents|Contents]].\n";
}

TEST_F(Help, AFourMebibyteTopicOfBrokenAndRealLinksOpensAndItsLinksAreFollowed) {
    const std::string help = adversarial_help();
    ASSERT_LE(help.size(), 4u << 20);
    // Reading and laying it out takes seconds under the sanitizers; a freeze takes for ever.
    t.app.set_reply_timeout(std::chrono::minutes(2));
    t.begin({.help_text = help});
    t.open_contents();
    ASSERT_TRUE(t.viewer());
    EXPECT_EQ(t.topic(), "Big");
    t.app.key("Tab");
    t.app.key("Enter");
    EXPECT_EQ(t.topic(), "The second topic");
    t.app.key("Tab");
    t.app.key("Enter");
    EXPECT_EQ(t.topic(), "Big");
    t.app.key("B", Alt);
    EXPECT_EQ(t.topic(), "The second topic");
    t.app.key("B", Alt);
    EXPECT_EQ(t.topic(), "Big");
    EXPECT_EQ(t.app.state().loop_depth, 0);
}

TEST(HelpFile, AMissingOrUnreadableFileIsReported) {
    // What stands in the file's place, made once the program runs.
    auto big = [](const std::string& path) { std::ofstream(path) << std::string((4u << 20) + 1, ' '); };
    auto folder = [](const std::string& path) { std::filesystem::create_directory(path); };
    auto fifo = [](const std::string& path) { mkfifo(path.c_str(), 0600); };
    auto zero = [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); };
    struct Case {
        const char* what;
        Start how;
        std::function<void(const std::string&)> make;
        const char* says;
    } const cases[] = {
        {"missing", {.help = false}, nullptr, "cannot be opened"},
        {"no topics", {.help_text = "# comments only\nand a stray line\n"}, nullptr, "holds no help topics"},
        {"too large", {.help = false}, big, "tvhlp.hlp is larger than 4 MiB."},
        {"a folder", {.help = false}, folder, "tvhlp.hlp is not a file."},
        {"a FIFO", {.help = false}, fifo, "tvhlp.hlp is not a file."},
        {"/dev/zero", {.help = false}, zero, "tvhlp.hlp is not a file."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reader t;
        t.begin(c.how);
        if (c.make) c.make(t.file("tvhlp.hlp"));
        t.open_contents();
        std::optional<MessageBoxInfo> box = t.app.message_box();
        ASSERT_TRUE(box);
        EXPECT_EQ(box->icon, "exclamation");
        EXPECT_NE(box->text.find("tvhlp.hlp"), std::string::npos) << box->text;
        EXPECT_NE(box->text.find(c.says), std::string::npos) << box->text;
        t.app.key("Enter");
        EXPECT_FALSE(t.app.message_box());
        EXPECT_FALSE(t.app.try_find_window(by_class("HelpViewer")));
    }
}

} // namespace
