/*
 * Turns file names into full paths and probes the disk for them, using the error_code overloads so
 * that a failed query gives a fallback value rather than an exception. find sends a name with a
 * slash straight through full_path and tries any other name in each folder that directories lists.
 * That list is built afresh on every call, so a changed working directory or PATH counts at once.
 */
#include "kernel/file_search.h"
#include <cstdlib>
#include <system_error>

namespace fs = std::filesystem;

namespace platform::file_search {

fs::path program_path() {
    std::error_code error;
    auto path = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path {} : path;
}

fs::path full_path(std::string_view name) {
    std::error_code error;
    auto path = fs::absolute(fs::path(name), error);
    // The dots are resolved in the text alone, so the file need not exist.
    return error ? fs::path(name).lexically_normal() : path.lexically_normal();
}

std::vector<fs::path> directories() {
    std::vector<fs::path> dirs;
    std::error_code error;
    auto cwd = fs::current_path(error);
    if (!error) dirs.push_back(cwd);
    // A query that fails leaves its folder out, so the first entry need not be the current
    // directory.
    if (auto program = program_path(); !program.empty()) dirs.push_back(program.parent_path());
    if (const char* path = std::getenv("PATH")) {
        std::string_view rest(path);
        while (true) {
            auto colon = rest.find(':');
            // Without a further colon substr takes the whole rest, so the last entry is added
            // before the loop ends. "/bin::/usr/bin" gives /bin, the current directory and
            // /usr/bin.
            auto entry = rest.substr(0, colon);
            // An empty entry means the current directory, as for the shell.
            dirs.push_back(full_path(entry.empty() ? std::string_view(".") : entry));
            if (colon == std::string_view::npos) break;
            rest.remove_prefix(colon + 1);
        }
    }
    return dirs;
}

static bool is_file(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::optional<fs::path> find(std::string_view name) {
    if (name.empty()) return std::nullopt;
    if (name.find('/') != std::string_view::npos) {
        auto path = full_path(name);
        return is_file(path) ? std::optional(path) : std::nullopt;
    }
    for (const auto& dir : directories()) {
        auto candidate = (dir / name).lexically_normal();
        if (is_file(candidate)) return candidate;
    }
    return std::nullopt;
}

} // namespace platform::file_search
