/*
 * Turns the caller's filter text into descriptions with pattern lists, and tests names against
 * such lists. parse_filter_list leaves each pattern text to split_patterns; matches_any asks
 * wildcard_match about one pattern at a time, which settles the special forms and passes the rest
 * to match_plain.
 */
#include "commdlg/file_filter.h"
#include "kernel/ansi_case.h"
#include <cstring>

namespace platform::commdlg {

namespace {

bool same_letter(char a, char b) { return ansi::to_lower(a) == ansi::to_lower(b); }

// Iterative, with one back-track point at the last '*': linear enough for file names and no
// recursion for a pattern made of stars.
bool match_plain(std::string_view p, std::string_view n) {
    size_t pi = 0, ni = 0;
    size_t star = std::string_view::npos, star_n = 0;
    while (ni < n.size()) {
        if (pi < p.size() && p[pi] == '*') {
            // The star first stands for nothing; its place and the name's position are kept for a
            // retry.
            star = pi++;
            star_n = ni;
        } else if (pi < p.size() && (p[pi] == '?' || same_letter(p[pi], n[ni]))) {
            ++pi;
            ++ni;
        } else if (star != std::string_view::npos) {
            // The last star takes one more character and matching resumes after it. For "*.txt"
            // and "a.b.txt", the first dot fits but "b" fails against "t", so the star grows until
            // it covers "a.b".
            pi = star + 1;
            ni = ++star_n;
        } else {
            return false;
        }
    }
    // Stars left over at the end match an empty run.
    while (pi < p.size() && p[pi] == '*')
        ++pi;
    return pi == p.size();
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

} // namespace

std::vector<FileFilter> parse_filter_list(const char* list) {
    std::vector<FileFilter> out;
    if (!list) return out;
    const char* p = list;
    while (*p) {
        std::string description = p;
        // The added 1 steps over the terminating zero to the next string.
        p += description.size() + 1;
        if (!*p) break; // a description without its pattern
        std::string patterns = p;
        p += patterns.size() + 1;
        out.push_back({ std::move(description), split_patterns(patterns) });
    }
    return out;
}

std::vector<std::string> split_patterns(std::string_view text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t semi = text.find(';', start);
        std::string_view one = trimmed(
            text.substr(start, semi == std::string_view::npos ? std::string_view::npos : semi - start));
        // Empty pieces are dropped, so "*.bmp;;*.dib;" gives two patterns.
        if (!one.empty()) out.emplace_back(one);
        if (semi == std::string_view::npos) break;
        start = semi + 1;
    }
    return out;
}

bool wildcard_match(std::string_view pattern, std::string_view name) {
    // match_plain would demand a dot for "*.*" and refuse "README", so this form is settled first.
    if (pattern == "*.*" || pattern == "*") return true;
    if (!pattern.empty() && pattern.back() == '.') {
        if (name.find('.') != std::string_view::npos) return false;
        return match_plain(pattern.substr(0, pattern.size() - 1), name);
    }
    return match_plain(pattern, name);
}

// An empty list matches nothing; callers that want every name must pass "*.*".
bool matches_any(const std::vector<std::string>& patterns, std::string_view name) {
    for (const auto& p : patterns)
        if (wildcard_match(p, name)) return true;
    return false;
}

bool has_wildcards(std::string_view text) { return text.find_first_of("*?") != std::string_view::npos; }

} // namespace platform::commdlg
