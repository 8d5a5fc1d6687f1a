// The file dialogs' filters: the lpstrFilter list of description and pattern pairs, and matching
// file names against patterns.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace platform::commdlg {

struct FileFilter {
    std::string description;
    std::vector<std::string> patterns; // "*.bmp", "*.dib" ...
    bool operator==(const FileFilter&) const = default;
};

// The pairs of a list of zero-terminated strings ending with an empty string: "Text Files",
// "*.txt", "All Files", "*.*", "". A description without a pattern is dropped; a pattern text
// may hold several patterns separated by ';'. A null list has no pairs.
std::vector<FileFilter> parse_filter_list(const char* list);

// "*.bmp; *.dib" -> {"*.bmp", "*.dib"}; blanks around each pattern go.
std::vector<std::string> split_patterns(std::string_view text);

// '*' any run, '?' any one character, letters without regard to case, as on the old system:
// "*.*" matches every name, with a dot or without, and a pattern ending in '.' asks for a name
// without an extension ("readme." matches "README").
bool wildcard_match(std::string_view pattern, std::string_view name);
bool matches_any(const std::vector<std::string>& patterns, std::string_view name);

bool has_wildcards(std::string_view text);

} // namespace platform::commdlg
