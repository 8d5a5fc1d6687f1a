/*
 * Strict reading of a copy count, and the choice between A4 and Letter from a media name in upper
 * or lower case.
 */
#include "commdlg/print_settings.h"
#include "kernel/ansi_case.h"
#include <charconv>

namespace platform::commdlg {

std::optional<int> parse_copies(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (text.empty() || text.size() > 3) return std::nullopt;
    int n = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // from_chars must use up the text: "12a" stops at the letter and is refused, and "0" fails the
    // range.
    if (ec != std::errc() || p != text.data() + text.size() || n < 1 || n > 999) return std::nullopt;
    return n;
}

PageSize page_size_for_media(std::string_view media) {
    std::string m = ansi::lowered(media);
    if (m == "a4" || m.starts_with("iso_a4_")) return { 595.28, 841.89 };
    return {};
}

} // namespace platform::commdlg
