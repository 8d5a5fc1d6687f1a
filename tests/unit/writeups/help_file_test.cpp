// Checks the help file against its format (docs/help-format.md): the viewer shows a malformed link
// or topic line as plain text, so a typo would silently leave a topic unreachable.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Parses the help file into topics with their links, then checks the result as a whole. parse_help
// cuts the text into lines and passes them to parse_topic_line or parse_links, collecting errors
// as strings instead of stopping at the first. The fixture does this once and both tests read the
// shared result. One test covers the form of the file and its topics, the other whether the links
// between topics hold.
struct Link {
    std::string id;
    int line;
};

struct Topic {
    std::string id;
    std::string title;
    int line;
    bool has_text = false;
    std::vector<Link> links;
};

struct HelpFile {
    // Kept in file order, because the first topic is taken as the contents.
    std::vector<Topic> topics;
    std::vector<std::string> errors;
};

// An empty id is refused explicitly, since all_of is true for an empty range. "pests-2" passes,
// "Pests" does not.
bool is_id(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    });
}

// An empty line counts as blank. A tab does not.
bool is_blank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c == ' '; });
}

// Parses "@topic <id> <title>"; false when the line does not have that form.
bool parse_topic_line(const std::string& line, Topic& topic) {
    // The closing space is part of the keyword, so "@topics x y" is refused.
    const std::string keyword = "@topic ";
    if (line.compare(0, keyword.size(), keyword) != 0) return false;
    size_t id_start = line.find_first_not_of(' ', keyword.size());
    if (id_start == std::string::npos) return false;
    size_t id_end = line.find(' ', id_start);
    if (id_end == std::string::npos) return false;
    size_t title_start = line.find_first_not_of(' ', id_end);
    if (title_start == std::string::npos) return false;
    topic.id = line.substr(id_start, id_end - id_start);
    // In "@topic pests  Garden pests " the id starts at 7 and the title at 14; the last non-space
    // is at 25, so the title is 25 + 1 - 14 = 12 characters without the trailing space.
    topic.title = line.substr(title_start, line.find_last_not_of(' ') + 1 - title_start);
    // The topic is already filled in when a bad id returns false, so the caller must drop it.
    return is_id(topic.id);
}

// Collects the links of one body line; every "[[" must open a well-formed link.
void parse_links(const std::string& line, int line_no, Topic& topic, std::vector<std::string>& errors) {
    for (size_t open = line.find("[["); open != std::string::npos; open = line.find("[[", open + 2)) {
        size_t close = line.find("]]", open + 2);
        // An unclosed link leaves inner empty, which then fails for want of a bar.
        std::string inner = close == std::string::npos ? "" : line.substr(open + 2, close - open - 2);
        size_t bar = inner.find('|');
        // Needs a valid id, exactly one bar and a label that is not empty: "pests|Pests" passes,
        // while "pests|", "|Pests" and "a|b|c" fail.
        bool ok = bar != std::string::npos && is_id(inner.substr(0, bar)) && bar + 1 < inner.size() &&
                  inner.find('|', bar + 1) == std::string::npos && inner.find("[[") == std::string::npos;
        if (!ok) {
            errors.push_back("line " + std::to_string(line_no) + ": malformed link");
            // The search resumes just behind this "[[", so "[[a [[b|B]]" gives one error and still
            // records the link to b.
            continue;
        }
        topic.links.push_back({ inner.substr(0, bar), line_no });
        // The loop adds 2 to open, which steps over the "]]".
        open = close;
    }
}

HelpFile parse_help(const std::string& text) {
    HelpFile help;
    int line_no = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        std::string line = text.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        // Text that ends in a newline yields no extra empty line, and a last line without one is
        // still read.
        pos = end == std::string::npos ? text.size() : end + 1;
        ++line_no;
        // A CR left in place would end up in titles and make blank lines count as text.
        if (!line.empty() && line.back() == '\r') line.pop_back();

        // Compared without the space, so that a mistyped "@topic" line is reported and not taken
        // for body text.
        if (line.compare(0, 6, "@topic") == 0) {
            Topic topic;
            topic.line = line_no;
            if (parse_topic_line(line, topic))
                help.topics.push_back(topic);
            else
                help.errors.push_back("line " + std::to_string(line_no) + ": malformed topic line");
        } else if (help.topics.empty()) {
            // The blank test comes first because line[0] needs a line with content. Lines starting
            // with '#' are skipped only here; inside a topic they count as text.
            if (!is_blank(line) && line[0] != '#')
                help.errors.push_back("line " + std::to_string(line_no) + ": text before the first topic");
        } else {
            Topic& topic = help.topics.back();
            topic.has_text = topic.has_text || !is_blank(line);
            parse_links(line, line_no, topic, help.errors);
        }
    }
    return help;
}

class HelpFileTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        std::ifstream in(std::string(TILVARA_DATA_DIR) + "/tvhlp.hlp", std::ios::binary);
        // A file that cannot be opened leaves the text empty and records no error, so the tests
        // must assert that there is content.
        s_text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        s_help = parse_help(s_text);
    }

    static inline std::string s_text;
    static inline HelpFile s_help;
};

TEST_F(HelpFileTest, FollowsTheFormat) {
    ASSERT_FALSE(s_text.empty()) << "tvhlp.hlp missing or empty";
    auto bad = std::find_if(s_text.begin(), s_text.end(), [](char c) {
        // Where char is signed, a byte such as 0xE9 would be negative and miss the upper bound.
        auto b = static_cast<unsigned char>(c);
        return b > 0x7E || (b < 0x20 && b != '\n' && b != '\r');
    });
    EXPECT_EQ(bad, s_text.end()) << "byte at offset " << (bad - s_text.begin()) << " is not plain ASCII text";
    for (const std::string& error : s_help.errors)
        ADD_FAILURE() << error;

    ASSERT_FALSE(s_help.topics.empty());
    std::set<std::string> ids;
    for (const Topic& topic : s_help.topics) {
        SCOPED_TRACE("topic \"" + topic.id + "\" at line " + std::to_string(topic.line));
        EXPECT_TRUE(ids.insert(topic.id).second) << "id used twice";
        EXPECT_FALSE(topic.title.empty());
        EXPECT_TRUE(topic.has_text) << "topic has no text";
    }
}

TEST_F(HelpFileTest, LinksLeadToTopicsAndTheContentsReachesEveryTopic) {
    ASSERT_FALSE(s_help.topics.empty());
    // All ids are gathered before any link is checked, so a link may point to a later topic.
    std::set<std::string> ids;
    for (const Topic& topic : s_help.topics)
        ids.insert(topic.id);
    for (const Topic& topic : s_help.topics) {
        for (const Link& link : topic.links)
            EXPECT_TRUE(ids.count(link.id))
                << "line " << link.line << ": link to unknown topic \"" << link.id << "\"";
    }

    // Only links in the contents itself count; a topic reached through another topic still fails.
    const Topic& contents = s_help.topics.front();
    std::set<std::string> linked;
    for (const Link& link : contents.links)
        linked.insert(link.id);
    for (const Topic& topic : s_help.topics) {
        // Compared by address, so only the contents entry itself is excused from being linked.
        if (&topic != &contents) {
            EXPECT_TRUE(linked.count(topic.id)) << "the contents does not link to \"" << topic.id << "\"";
        }
    }
}

} // namespace
