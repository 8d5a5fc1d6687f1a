// Where OpenFile looks for a name without a path, and the full names it reports.
#pragma once
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace platform::file_search {

// The executable's full path (from /proc/self/exe); empty when it cannot be read.
std::filesystem::path program_path();
// In order: the current directory, the program's directory, then each PATH entry.
std::vector<std::filesystem::path> directories();
// The name made absolute against the current directory, with . and .. resolved.
std::filesystem::path full_path(std::string_view name);
// A name with a '/' is not searched for: it is full_path(name) if it names a file. A bare name
// is the first regular file of that name in directories().
std::optional<std::filesystem::path> find(std::string_view name);

} // namespace platform::file_search
