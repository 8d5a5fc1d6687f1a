// The reader of our help file format (docs/help-format.md): topics made of paragraphs, each a
// run of plain text and links to other topics. The bytes come from outside: every read is
// bounded by the input, and whatever does not follow the format is read as the format says a
// reader treats it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::help {

// A stretch of a paragraph: plain text (target -1) or a link to the topic at index target.
struct Run {
    std::string text;
    int target { -1 };

    bool is_link() const { return target >= 0; }
    bool operator==(const Run&) const = default;
};

struct Paragraph {
    std::vector<Run> runs;
};

struct Topic {
    std::string id;
    std::string title;
    std::vector<Paragraph> paragraphs;
};

struct HelpFile {
    // In file order; the first is the contents. Empty when the file holds no topic.
    std::vector<Topic> topics;

    // The index of the topic with this id, -1 when there is none.
    int find(std::string_view id) const;
};

// Files larger than this are not help files.
inline constexpr size_t kMaxHelpFileSize = 4 * 1024 * 1024;

HelpFile parse_help_file(std::span<const uint8_t> bytes);

} // namespace platform::help
