#include "common/cp1252.h"

namespace platform::cp1252 {

namespace {

// 0x80..0x9F; the rest of the set is Latin-1.
constexpr char32_t k_high_block[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, //
};

void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        // Every character of the set lies in the basic plane.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes the code point at s[i] and moves i past it. A malformed sequence yields nothing and i
// moves past its longest well-formed prefix, so each bad sequence costs one replacement and
// the byte that broke it starts the next one.
std::optional<char32_t> next_code_point(std::string_view s, size_t& i) {
    auto b = static_cast<uint8_t>(s[i++]);
    if (b < 0x80) return b;
    int extra = 0;
    char32_t c = 0;
    // The second byte's range excludes overlong forms, surrogates and values above U+10FFFF.
    uint8_t lo = 0x80;
    uint8_t hi = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) {
        extra = 1;
        c = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        extra = 2;
        c = b & 0x0F;
        if (b == 0xE0) lo = 0xA0;
        if (b == 0xED) hi = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        extra = 3;
        c = b & 0x07;
        if (b == 0xF0) lo = 0x90;
        if (b == 0xF4) hi = 0x8F;
    } else {
        return std::nullopt;
    }
    for (int n = 0; n < extra; ++n) {
        if (i >= s.size()) return std::nullopt;
        auto next = static_cast<uint8_t>(s[i]);
        if (next < lo || next > hi) return std::nullopt;
        lo = 0x80;
        hi = 0xBF;
        c = (c << 6) | (next & 0x3F);
        ++i;
    }
    return c;
}

} // namespace

char32_t to_unicode(uint8_t byte) {
    if (byte >= 0x80 && byte <= 0x9F) return k_high_block[byte - 0x80];
    return byte;
}

std::optional<uint8_t> from_unicode(char32_t code_point) {
    if (code_point < 0x80 || (code_point >= 0xA0 && code_point <= 0xFF))
        return static_cast<uint8_t>(code_point);
    for (int i = 0; i < 32; ++i) {
        if (k_high_block[i] == code_point) return static_cast<uint8_t>(0x80 + i);
    }
    return std::nullopt;
}

std::string to_utf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text)
        append_utf8(out, to_unicode(static_cast<uint8_t>(ch)));
    return out;
}

std::string from_utf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        auto c = next_code_point(utf8, i);
        auto byte = c ? from_unicode(*c) : std::nullopt;
        out += byte ? static_cast<char>(*byte) : '?';
    }
    return out;
}

} // namespace platform::cp1252
