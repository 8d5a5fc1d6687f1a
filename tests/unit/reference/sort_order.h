// The orders the sorted list boxes may use: case-blind, and case-blind ignoring spaces and
// punctuation. The reference tables are stored so that both give the same order.
#pragma once

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace reference_test {

inline std::string fold(std::string_view sv, bool bLettersOnly) {
    std::string s;
    for (unsigned char ch : sv)
        if (!bLettersOnly || std::isalnum(ch)) s += static_cast<char>(std::tolower(ch));
    return s;
}

// True when names is strictly ascending under both orders (so it is sorted and has no duplicates).
inline bool is_list_box_order(const std::vector<std::string>& names) {
    for (size_t i = 1; i < names.size(); ++i)
        for (bool bLettersOnly : { false, true })
            if (!(fold(names[i - 1], bLettersOnly) < fold(names[i], bLettersOnly))) return false;
    return true;
}

} // namespace reference_test
