/*
 * Works on path text alone: it splits, joins and normalises names, and derives titles, offsets and
 * display forms from them. join_path picks the starting folder and lets normalize_path clean the
 * result, so the last slash of a joined path separates folder from title, which folder_of,
 * title_of and name_offsets rely on.
 */
#include "commdlg/file_path.h"
#include "win16/commdlg.h"
#include <algorithm>
#include <cstring>
#include <vector>

namespace platform::commdlg {

namespace {

// Empty pieces vanish, so "//a//b/" gives "a" and "b". The views point into path and are valid
// only as long as its text is.
std::vector<std::string_view> components(std::string_view path) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < path.size()) {
        size_t slash = path.find('/', i);
        if (slash == std::string_view::npos) slash = path.size();
        if (slash > i) out.push_back(path.substr(i, slash - i));
        i = slash + 1;
    }
    return out;
}

} // namespace

std::string normalize_path(std::string_view path) {
    bool absolute = !path.empty() && path.front() == '/';
    std::vector<std::string_view> kept;
    for (auto c : components(path)) {
        if (c == ".") continue;
        if (c == "..") {
            // A ".." removes the component before it, if there is one. In a relative path an
            // unmatched one is kept: "a/../../b" becomes "../b", while "/../b" becomes "/b".
            if (!kept.empty() && kept.back() != "..")
                kept.pop_back();
            else if (!absolute)
                kept.push_back(c);
            continue;
        }
        kept.push_back(c);
    }
    std::string out = absolute ? "/" : "";
    for (size_t i = 0; i < kept.size(); ++i) {
        if (i) out += '/';
        out += kept[i];
    }
    // A relative path that cancels out, such as "a/..", names the folder itself.
    if (out.empty()) out = ".";
    return out;
}

std::string join_path(std::string_view folder, std::string_view typed, std::string_view home) {
    // Only a bare "~" or "~/" is replaced; "~x" is an ordinary name inside folder. The doubled
    // slash this makes is removed by normalize_path.
    if (typed == "~" || typed.starts_with("~/")) {
        std::string full(home);
        full += '/';
        full += typed.substr(1);
        return normalize_path(full);
    }
    if (!typed.empty() && typed.front() == '/') return normalize_path(typed);
    std::string full(folder);
    full += '/';
    full += typed;
    return normalize_path(full);
}

std::string folder_of(std::string_view path) {
    size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return "";
    // Cutting at the first character would leave an empty text, which here means no folder at all.
    if (slash == 0) return "/";
    return std::string(path.substr(0, slash));
}

std::string_view title_of(std::string_view path) {
    size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

bool has_extension(std::string_view title) {
    size_t dot = title.rfind('.');
    // A dot in first place does not count, so ".profile" has no extension.
    return dot != std::string_view::npos && dot > 0;
}

std::string with_default_extension(std::string_view name, std::string_view ext) {
    while (!ext.empty() && ext.front() == '.')
        ext.remove_prefix(1);
    std::string_view title = title_of(name);
    // With "txt", "/a/notes" becomes "/a/notes.txt" and "/a/.profile" becomes "/a/.profile.txt",
    // while "/a/v1.2" stays as it is.
    if (ext.empty() || title.empty() || has_extension(title) || title.back() == '.') return std::string(name);
    std::string out(name);
    out += '.';
    out += ext;
    return out;
}

NameOffsets name_offsets(std::string_view path) {
    NameOffsets o;
    size_t slash = path.rfind('/');
    o.file_offset = slash == std::string_view::npos ? 0 : static_cast<unsigned>(slash + 1);
    std::string_view title = path.substr(o.file_offset);
    // Tested first because "b." would also pass has_extension. "/a/b.txt" gives offsets 3 and 5,
    // "/a/b" gives 3 and 4, and "/a/b." gives 3 and 0.
    if (!title.empty() && title.back() == '.') {
        o.extension = 0;
    } else if (has_extension(title)) {
        o.extension = o.file_offset + static_cast<unsigned>(title.rfind('.') + 1);
    } else {
        o.extension = static_cast<unsigned>(path.size());
    }
    return o;
}

std::string shorten_for_display(std::string_view path, const std::function<bool(std::string_view)>& fits) {
    if (fits(path)) return std::string(path);
    auto parts = components(path);
    if (parts.empty()) return std::string(path);
    std::string head = (path.front() == '/' ? "/" : "") + std::string(parts.front()) + "/...";
    // Drop components from the middle, one at a time, until it fits.
    for (size_t keep = parts.size() >= 2 ? parts.size() - 2 : 0; keep >= 1; --keep) {
        std::string candidate = head;
        for (size_t i = parts.size() - keep; i < parts.size(); ++i)
            candidate += "/" + std::string(parts[i]);
        if (fits(candidate)) return candidate;
    }
    // The last resort is returned without asking fits, so it may still be too wide.
    return ".../" + std::string(parts.back());
}

} // namespace platform::commdlg

int GetFileTitle(LPCSTR path, LPSTR buffer, WORD size) {
    if (!path || !*path) return -1;
    std::string_view title = platform::commdlg::title_of(path);
    // A folder or a pattern names no file.
    if (title.empty() || title == "." || title == ".." || title.find_first_of("*?") != std::string_view::npos)
        return -1;
    // The count includes the terminating zero. "/a/notes.txt" needs 10; a buffer of 6 receives
    // "notes" and the call returns 10, while 0 means the whole title fitted.
    size_t needed = title.size() + 1;
    if (!buffer || size == 0) return static_cast<int>(needed);
    size_t n = std::min<size_t>(title.size(), size - 1u);
    std::memcpy(buffer, title.data(), n);
    buffer[n] = 0;
    return needed > size ? static_cast<int>(needed) : 0;
}
