/*
 * Reads one directory into the two sorted lists a file dialog shows, the files filtered by pattern
 * and the subfolders in brackets. The brackets mark an entry as a folder, and folder_entry_name
 * takes them off again.
 */
#include "commdlg/folder_listing.h"
#include "commdlg/file_filter.h"
#include "kernel/ansi_case.h"
#include <algorithm>
#include <filesystem>
#include <system_error>

namespace platform::commdlg {

namespace {

void sort_nocase(std::vector<std::string>& names) {
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        int c = ansi::compare_nocase(a, b);
        // Names that differ only in case fall back to a byte comparison, so "README" comes before
        // "readme" whatever order the directory gave them in.
        return c != 0 ? c < 0 : a < b;
    });
}

} // namespace

FolderListing list_folder(const std::string& folder, const std::vector<std::string>& patterns) {
    namespace fs = std::filesystem;
    FolderListing out;
    std::error_code ec;
    fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    if (ec) {
        out.readable = false;
        // An unreadable folder still offers the way up, so the user can leave it.
        if (folder != "/") out.folders.push_back("[..]");
        return out;
    }
    std::vector<std::string> subfolders;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.') continue;
        std::error_code sec;
        // is_directory and is_regular_file follow links.
        if (it->is_directory(sec)) {
            subfolders.push_back(std::move(name));
        } else if (it->is_regular_file(sec)) {
            if (matches_any(patterns, name)) out.files.push_back(std::move(name));
        }
    }
    sort_nocase(out.files);
    sort_nocase(subfolders);
    // Added after the sort, so it stays first.
    if (folder != "/") out.folders.push_back("[..]");
    for (auto& s : subfolders)
        out.folders.push_back("[" + s + "]");
    return out;
}

std::string folder_entry_name(const std::string& entry) {
    // "[..]" gives "..", while "[]" is too short to hold a name and gives "".
    if (entry.size() >= 3 && entry.front() == '[' && entry.back() == ']')
        return entry.substr(1, entry.size() - 2);
    return "";
}

} // namespace platform::commdlg
