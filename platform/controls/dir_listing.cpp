/*
 * Turns a file specification and DDL_ bits into the names a list shows. directory_entries has
 * parse_spec split the text into a directory and its patterns, then walks that directory without
 * descending and keeps an entry that matches at least one pattern. Subdirectories come out in
 * brackets, files as plain names. A directory that cannot be opened gives an empty list.
 */
#include "controls/dir_listing.h"
#include "kernel/ansi_case.h"
#include "win16/controls.h"
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace platform::controls {

namespace {

// A star first takes nothing; a later mismatch returns to just after it and lets it take one
// character more. With "a*c" and "abcc" it grows from nothing to "b" and then "bc".
bool match_from(std::string_view p, std::string_view n) {
    // Iterative matching with one back-track point for the last '*'.
    size_t pi = 0, ni = 0, star = std::string_view::npos, star_n = 0;
    while (ni < n.size()) {
        if (pi < p.size() && p[pi] == '*') {
            star = pi++;
            star_n = ni;
        } else if (pi < p.size() && (p[pi] == '?' || ansi::to_lower(p[pi]) == ansi::to_lower(n[ni]))) {
            ++pi;
            ++ni;
        } else if (star != std::string_view::npos) {
            pi = star + 1;
            ni = ++star_n;
        } else {
            return false;
        }
    }
    // Stars left over match an empty rest, so "a*" accepts "a".
    while (pi < p.size() && p[pi] == '*')
        ++pi;
    return pi == p.size();
}

struct Spec {
    std::filesystem::path dir;
    std::vector<std::string> patterns;
};

Spec parse_spec(std::string_view spec) {
    std::string s(spec);
    for (auto& c : s)
        if (c == '\\') c = '/';
    Spec out;
    std::error_code ec;
    // The whole text is tried as a directory first: "sub" lists what is in sub if that is a
    // directory, and is otherwise a pattern.
    if (s.empty() || std::filesystem::is_directory(s, ec)) {
        out.dir = s.empty() ? "." : s;
        out.patterns.push_back("*.*");
        return out;
    }
    size_t slash = s.rfind('/');
    std::string names = slash == std::string::npos ? s : s.substr(slash + 1);
    // A slash at position 0 is the root itself; the general cut would leave an empty path.
    out.dir =
        slash == std::string::npos ? std::string(".") : (slash == 0 ? std::string("/") : s.substr(0, slash));
    size_t start = 0;
    while (start <= names.size()) {
        size_t semi = names.find(';', start);
        std::string one = names.substr(start, semi == std::string::npos ? std::string::npos : semi - start);
        // Patterns separated by ';' may carry spaces around them.
        while (!one.empty() && one.front() == ' ')
            one.erase(one.begin());
        while (!one.empty() && one.back() == ' ')
            one.pop_back();
        if (!one.empty()) out.patterns.push_back(one);
        if (semi == std::string::npos) break;
        start = semi + 1;
    }
    // A name part of nothing but semicolons and spaces lists everything.
    if (out.patterns.empty()) out.patterns.push_back("*.*");
    return out;
}

} // namespace

bool wildcard_match(std::string_view pattern, std::string_view name) {
    if (pattern == "*.*" || pattern == "*") return true;
    // "name." asks for the name without an extension.
    if (!pattern.empty() && pattern.back() == '.' && name.find('.') == std::string_view::npos)
        return match_from(pattern.substr(0, pattern.size() - 1), name);
    return match_from(pattern, name);
}

std::vector<std::string> directory_entries(std::string_view spec_text, UINT attributes) {
    std::vector<std::string> out;
    Spec spec = parse_spec(spec_text);
    bool exclusive = (attributes & DDL_EXCLUSIVE) != 0;
    bool want_dirs = (attributes & DDL_DIRECTORY) != 0;
    bool want_readonly = (attributes & DDL_READONLY) != 0;
    bool want_plain = !exclusive;
    bool want_hidden = (attributes & DDL_HIDDEN) != 0;
    auto matches = [&](const std::string& name) {
        for (auto& p : spec.patterns)
            if (wildcard_match(p, name)) return true;
        return false;
    };
    std::error_code ec;
    std::filesystem::directory_iterator it(spec.dir,
                                           std::filesystem::directory_options::skip_permission_denied, ec);
    if (ec) return out;
    // The canonical form resolves "." and ".." before the comparison with the root. "[..]" is not
    // held against the patterns.
    if (want_dirs && std::filesystem::weakly_canonical(spec.dir, ec) != std::filesystem::path("/"))
        out.push_back("[..]");
    for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        std::string name = it->path().filename().string();
        if (name.empty() || (name[0] == '.' && !want_hidden)) continue;
        if (!matches(name)) continue;
        std::error_code sec;
        if (it->is_directory(sec)) {
            if (want_dirs) out.push_back("[" + name + "]");
            continue;
        }
        // Both type tests follow symbolic links, so a link counts as its target; dangling links,
        // sockets and devices drop out.
        if (!it->is_regular_file(sec)) continue;
        bool readonly = access(it->path().c_str(), W_OK) != 0;
        if (want_plain || (readonly && want_readonly)) out.push_back(name);
    }
    return out;
}

} // namespace platform::controls
