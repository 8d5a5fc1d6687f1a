#include "help/help_file.h"
#include <algorithm>
#include <map>

namespace platform::help {

namespace {

bool is_id_char(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; }

bool is_id(std::string_view s) { return !s.empty() && std::all_of(s.begin(), s.end(), is_id_char); }

bool is_blank(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c == ' '; });
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

// The text with control characters and DEL made spaces, so that nothing the viewer draws or
// puts in a caption holds a zero byte or a stray control code; line ends (LF, and the CR of a
// CR LF or of the file's very end) are kept to split on.
std::string cleaned(std::span<const uint8_t> bytes) {
    std::string text(bytes.size(), ' ');
    for (size_t i = 0; i < bytes.size(); ++i) {
        uint8_t b = bytes[i];
        bool line_end = b == '\n' || (b == '\r' && (i + 1 == bytes.size() || bytes[i + 1] == '\n'));
        if (line_end || (b >= 0x20 && b != 0x7F)) text[i] = static_cast<char>(b);
    }
    return text;
}

// Lines of the cleaned text without their line ends, as views into it.
std::vector<std::string_view> split_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (nl == std::string_view::npos) break;
        text.remove_prefix(nl + 1);
    }
    return lines;
}

struct TopicLine {
    std::string_view id;
    std::string_view title;
};

// "@topic <id> <title>", with one or more spaces between the parts.
bool parse_topic_line(std::string_view line, TopicLine& out) {
    constexpr std::string_view kTag = "@topic";
    if (line.substr(0, kTag.size()) != kTag) return false;
    std::string_view rest = line.substr(kTag.size());
    if (rest.empty() || rest.front() != ' ') return false;
    while (!rest.empty() && rest.front() == ' ')
        rest.remove_prefix(1);
    size_t id_end = 0;
    while (id_end < rest.size() && rest[id_end] != ' ')
        ++id_end;
    std::string_view id = rest.substr(0, id_end);
    if (!is_id(id) || id_end >= rest.size()) return false;
    std::string_view title = trim(rest.substr(id_end));
    if (title.empty()) return false;
    out = { id, title };
    return true;
}

// A link as it stands in a line, its target not yet resolved.
struct RawRun {
    std::string text;
    std::string link_id; // empty: plain text
};

// Length of a well-formed "[[id|text]]" at the start of s, 0 when there is none. Reads only as
// far as the link could reach: the id's characters, then the text up to the first "]]", "|" or
// "[[", whichever comes first. So a failed start reads nothing past the next "[[", and a line is
// read a bounded number of times however many starts it holds.
size_t link_at(std::string_view s, std::string_view& id, std::string_view& text) {
    if (s.substr(0, 2) != "[[") return 0;
    size_t bar = 2;
    while (bar < s.size() && is_id_char(s[bar]))
        ++bar;
    if (bar == 2 || bar >= s.size() || s[bar] != '|') return 0;
    for (size_t close = bar + 1; close + 1 < s.size(); ++close) {
        if (s[close] == ']' && s[close + 1] == ']') {
            if (close == bar + 1) return 0; // no link text
            id = s.substr(2, bar - 2);
            text = s.substr(bar + 1, close - bar - 1);
            return close + 2;
        }
        if (s[close] == '|' || (s[close] == '[' && s[close + 1] == '[')) return 0;
    }
    return 0;
}

void append_plain(std::vector<RawRun>& runs, std::string_view text) {
    if (text.empty()) return;
    if (!runs.empty() && runs.back().link_id.empty())
        runs.back().text.append(text);
    else
        runs.push_back({ std::string(text), {} });
}

void append_line(std::vector<RawRun>& runs, std::string_view line) {
    size_t plain_from = 0;
    size_t i = 0;
    while (i < line.size()) {
        std::string_view id, text;
        size_t n = line[i] == '[' ? link_at(line.substr(i), id, text) : 0;
        if (n == 0) {
            ++i;
            continue;
        }
        append_plain(runs, line.substr(plain_from, i - plain_from));
        runs.push_back({ std::string(text), std::string(id) });
        i += n;
        plain_from = i;
    }
    append_plain(runs, line.substr(plain_from));
}

struct RawTopic {
    std::string id;
    std::string title;
    std::vector<std::vector<RawRun>> paragraphs;
};

} // namespace

int HelpFile::find(std::string_view id) const {
    for (size_t i = 0; i < topics.size(); ++i)
        if (topics[i].id == id) return static_cast<int>(i);
    return -1;
}

HelpFile parse_help_file(std::span<const uint8_t> bytes) {
    if (bytes.size() > kMaxHelpFileSize) bytes = bytes.first(kMaxHelpFileSize);
    const std::string text = cleaned(bytes);
    std::vector<std::string_view> lines = split_lines(text);

    std::vector<RawTopic> raw;
    std::map<std::string, int, std::less<>> index;
    RawTopic* current = nullptr; // null before the first topic and in a topic whose id repeats
    bool in_topics = false;
    bool paragraph_open = false;
    for (std::string_view line : lines) {
        TopicLine tl;
        if (parse_topic_line(line, tl)) {
            in_topics = true;
            paragraph_open = false;
            if (index.count(tl.id)) {
                current = nullptr;
                continue;
            }
            index.emplace(std::string(tl.id), static_cast<int>(raw.size()));
            raw.push_back({ std::string(tl.id), std::string(tl.title), {} });
            current = &raw.back();
            continue;
        }
        // Before the first topic every other line is a comment, blank, or an error to ignore.
        if (!in_topics || !current) continue;
        if (is_blank(line)) {
            paragraph_open = false;
            continue;
        }
        if (!paragraph_open) {
            current->paragraphs.emplace_back();
            paragraph_open = true;
        } else {
            append_plain(current->paragraphs.back(), " ");
        }
        append_line(current->paragraphs.back(), trim(line));
    }

    HelpFile file;
    file.topics.reserve(raw.size());
    for (RawTopic& t : raw) {
        Topic topic { std::move(t.id), std::move(t.title), {} };
        for (auto& rp : t.paragraphs) {
            Paragraph p;
            for (RawRun& r : rp) {
                auto it = r.link_id.empty() ? index.end() : index.find(r.link_id);
                int target = it == index.end() ? -1 : it->second;
                // A link to no topic shows its text as plain text.
                if (target < 0 && !p.runs.empty() && !p.runs.back().is_link())
                    p.runs.back().text += r.text;
                else
                    p.runs.push_back({ std::move(r.text), target });
            }
            topic.paragraphs.push_back(std::move(p));
        }
        file.topics.push_back(std::move(topic));
    }
    return file;
}

} // namespace platform::help
