// Help as a gardener uses it: Help > Contents opens the viewer at the contents, links are
// followed from the keyboard and the mouse, Back and Contents go where they say, long topics
// scroll, and a missing or unreadable file is reported.
#include "support/program/tilvara.h"
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <gtest/gtest.h>

namespace {

using namespace tilvara_test;

constexpr int kContentsButton = 0x101;
constexpr int kBackButton = 0x102;
constexpr Rgb kLinkColor { 0, 128, 0 };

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

// The Back button of the open help viewer.
bool back_enabled(Tilvara& t) {
    return t.app.find_window(by_id(kBackButton).in(t.help_viewer()->hwnd)).enabled;
}

// The topic pane's picture, which changes whenever the topic scrolls.
std::vector<Rgb> topic_pixels(Tilvara& t) { return t.pixels(t.help_topic().client); }

// Started with the test's zone map, the About box closed, the Planting Zones dialog left.
void begin(Tilvara& t, Start how) {
    how.map = ZoneMap::Test;
    t.start_at_zone_map(how);
}

class Help : public testing::Test {
  protected:
    Tilvara t;
};

TEST_F(Help, OpensAtTheContentsAndFollowsLinksFromTheKeyboard) {
    begin(t, { .help_text = kHelp });
    t.choose_menu("Help/Contents");
    ASSERT_TRUE(t.help_viewer());
    EXPECT_EQ(t.help_viewer()->text, "Test Help");
    EXPECT_TRUE(t.help_viewer()->active);
    EXPECT_EQ(t.help_topic().text, "Test Help");
    EXPECT_FALSE(back_enabled(t));

    struct Step {
        const char* key;
        unsigned modifiers;
        const char* topic;
        bool back;
    } const steps[] = {
        { "Tab", NoModifiers, "Test Help", false }, // the first link has the focus
        { "Tab", NoModifiers, "Test Help", false }, // the second
        { "Enter", NoModifiers, "The second topic", true },
        { "B", Alt, "Test Help", false },     // Back
        { "Tab", Shift, "Test Help", false }, // backwards: the last link
        { "Enter", NoModifiers, "A long topic", true },
        { "Tab", NoModifiers, "A long topic", true }, // its only link, at the end
        { "Enter", NoModifiers, "Test Help", true },
        { "Tab", NoModifiers, "Test Help", true },
        { "Enter", NoModifiers, "The first topic", true },
        { "Tab", NoModifiers, "The first topic", true },
        { "Enter", NoModifiers, "The second topic", true },
        { "Backspace", NoModifiers, "The first topic", true }, // Back, through the history
        { "B", Alt, "Test Help", true },
        { "C", Alt, "Test Help", true }, // Contents while at the contents
        { "B", Alt, "A long topic", true },
        { "B", Alt, "Test Help", false },
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.modifiers == Alt     ? "Alt+"
                                 : s.modifiers == Shift ? "Shift+"
                                                        : "") +
                     s.key + " to " + s.topic);
        t.app.key(s.key, s.modifiers);
        EXPECT_EQ(t.help_topic().text, s.topic);
        EXPECT_EQ(back_enabled(t), s.back);
    }
}

TEST_F(Help, TheButtonsAndAClickedLinkLeadToTheirTopics) {
    begin(t, { .help_text = kHelp });
    t.choose_menu("Help/Contents");
    // The first link is the first text in the link colour.
    Rect r = t.help_topic().client;
    std::vector<Rgb> shown = topic_pixels(t);
    auto green = std::find(shown.begin(), shown.end(), kLinkColor);
    ASSERT_NE(green, shown.end()) << "no link shown";
    int at = int(green - shown.begin());
    t.app.click(r.left + at % r.width() + 1, r.top + at / r.width());
    EXPECT_EQ(t.help_topic().text, "The first topic");
    t.app.click_window(by_id(kContentsButton).in(t.help_viewer()->hwnd));
    EXPECT_EQ(t.help_topic().text, "Test Help");
    t.app.click_window(by_id(kBackButton).in(t.help_viewer()->hwnd));
    EXPECT_EQ(t.help_topic().text, "The first topic");
}

TEST_F(Help, ALongTopicScrollsByPageAndBackToItsTop) {
    begin(t, { .help_text = kHelp });
    t.choose_menu("Help/Contents");
    t.app.key("Tab", Shift);
    t.app.key("Enter");
    ASSERT_EQ(t.help_topic().text, "A long topic");
    std::vector<Rgb> top = topic_pixels(t);
    t.app.key("PageDown");
    std::vector<Rgb> page = topic_pixels(t);
    EXPECT_NE(page, top);
    t.app.key("PageUp");
    EXPECT_EQ(topic_pixels(t), top);
    t.app.key("End");
    std::vector<Rgb> end = topic_pixels(t);
    EXPECT_NE(end, top);
    EXPECT_NE(end, page);
    t.app.key("Home");
    EXPECT_EQ(topic_pixels(t), top);
    t.app.key("Down");
    EXPECT_NE(topic_pixels(t), top);
    t.app.key("Up");
    EXPECT_EQ(topic_pixels(t), top);
    // The topic's only link is at its end: Tab brings it into view.
    auto links_shown = [](const std::vector<Rgb>& picture) {
        return std::count(picture.begin(), picture.end(), kLinkColor);
    };
    EXPECT_EQ(links_shown(top), 0);
    t.app.key("Tab");
    EXPECT_GT(links_shown(topic_pixels(t)), 0);
}

TEST_F(Help, ContentsAgainShowsTheContentsInTheSameViewer) {
    begin(t, { .help_text = kHelp });
    t.choose_menu("Help/Contents");
    t.app.key("Tab");
    t.app.key("Enter");
    ASSERT_EQ(t.help_topic().text, "The first topic");
    t.click_zone_map();
    t.choose_menu("Help/Contents");
    EXPECT_EQ(t.app.find_windows(by_class("HelpViewer")).size(), 1u);
    EXPECT_EQ(t.help_topic().text, "Test Help");
    EXPECT_TRUE(t.help_viewer()->active);
    t.app.key("B", Alt);
    EXPECT_EQ(t.help_topic().text, "The first topic");
}

TEST_F(Help, ClosingTheZoneMapClosesTheViewer) {
    begin(t, {});
    t.choose_menu("Help/Contents");
    ASSERT_TRUE(t.help_viewer());
    EXPECT_EQ(t.help_viewer()->text, "Tilvara Help");
    t.click_zone_map();
    t.app.key("F4", Ctrl);
    EXPECT_TRUE(t.zone_maps().empty());
    EXPECT_FALSE(t.app.try_find_window(by_class("HelpViewer")));
}

// A help file of nearly 4 MiB, a quarter each of the starts of links that never close, of
// links that break off in different places, and of real links: read once, laid out once.
std::string adversarial_help() {
    std::string text = "@topic contents Big\nSee [[second|the second topic]].\n\n";
    const std::string patterns[] = { "[[a|]", "[[second|", "[[", "[[second|x]] " };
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
    begin(t, { .help_text = help });
    t.choose_menu("Help/Contents");
    ASSERT_TRUE(t.help_viewer());
    EXPECT_EQ(t.help_topic().text, "Big");
    t.app.key("Tab");
    t.app.key("Enter");
    EXPECT_EQ(t.help_topic().text, "The second topic");
    t.app.key("Tab");
    t.app.key("Enter");
    EXPECT_EQ(t.help_topic().text, "Big");
    t.app.key("B", Alt);
    EXPECT_EQ(t.help_topic().text, "The second topic");
    t.app.key("B", Alt);
    EXPECT_EQ(t.help_topic().text, "Big");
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
        { "missing", { .help = false }, nullptr, "cannot be opened" },
        { "no topics",
          { .help_text = "# comments only\nand a stray line\n" },
          nullptr,
          "holds no help topics" },
        { "too large", { .help = false }, big, "tvhlp.hlp is larger than 4 MiB." },
        { "a folder", { .help = false }, folder, "tvhlp.hlp is not a file." },
        { "a FIFO", { .help = false }, fifo, "tvhlp.hlp is not a file." },
        { "/dev/zero", { .help = false }, zero, "tvhlp.hlp is not a file." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tilvara t;
        begin(t, c.how);
        if (c.make) c.make(t.path("tvhlp.hlp"));
        t.choose_menu("Help/Contents");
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
