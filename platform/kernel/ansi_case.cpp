#include "kernel/ansi_case.h"

namespace platform::ansi {

static unsigned char lower_of(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c + 0x20;
    // Latin-1 capitals, except the multiplication sign.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    switch (c) {
    case 0x8A: return 0x9A; // S caron
    case 0x8C: return 0x9C; // OE
    case 0x8E: return 0x9E; // Z caron
    case 0x9F: return 0xFF; // Y diaeresis
    default: return c;
    }
}

static unsigned char upper_of(unsigned char c) {
    if (c >= 'a' && c <= 'z') return c - 0x20;
    // Latin-1 small letters, except the division sign; sharp s and y diaeresis have no capital
    // in the same range.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    switch (c) {
    case 0x9A: return 0x8A;
    case 0x9C: return 0x8C;
    case 0x9E: return 0x8E;
    case 0xFF: return 0x9F;
    default: return c;
    }
}

char to_lower(char c) { return static_cast<char>(lower_of(static_cast<unsigned char>(c))); }
char to_upper(char c) { return static_cast<char>(upper_of(static_cast<unsigned char>(c))); }

int compare_nocase(std::string_view a, std::string_view b) {
    size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i) {
        int ca = lower_of(static_cast<unsigned char>(a[i]));
        int cb = lower_of(static_cast<unsigned char>(b[i]));
        if (ca != cb) return ca - cb;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool equal_nocase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && compare_nocase(a, b) == 0;
}

std::string lowered(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = to_lower(c);
    return out;
}

} // namespace platform::ansi
