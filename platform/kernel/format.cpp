/*
 * Walks the format once, copying plain characters and turning each conversion into a field. Flags,
 * width and precision are gathered in a Spec, by which put_number or put_field lays out the text.
 * All output goes through BoundedOutput, which drops what does not fit, so the other code need not
 * check the buffer's end. Arguments are taken strictly in order, so a conversion that read the
 * wrong type would spoil those after it. Every return passes through finish, which adds the NUL.
 */
#include "kernel/format.h"
#include "win16/types.h"
#include <cstring>
#include <string_view>

namespace platform {

namespace {

// Collects output up to one byte short of the buffer, keeping room for the NUL.
class BoundedOutput {
  public:
    explicit BoundedOutput(std::span<char> out) : m_out(out) {}

    // A buffer of 8 is full at 7 characters. The test for an empty span also keeps finish from
    // writing a NUL where there is no room for one.
    bool full() const { return m_out.empty() || m_length + 1 >= m_out.size(); }
    void put(char c) {
        if (!full()) m_out[m_length++] = c;
    }
    void put(std::string_view s) {
        for (char c : s) {
            if (full()) return;
            m_out[m_length++] = c;
        }
    }
    void pad(char c, size_t count) {
        for (size_t i = 0; i < count && !full(); ++i)
            m_out[m_length++] = c;
    }
    int finish() {
        if (!m_out.empty()) m_out[m_length] = '\0';
        return static_cast<int>(m_length);
    }

  private:
    std::span<char> m_out;
    size_t m_length { 0 };
};

struct Spec {
    bool left { false };
    bool zeros { false };
    bool alternate { false };
    size_t width { 0 };
    // -1 means that none was given. Zero has its own meaning: the value 0 then prints no digits at
    // all.
    int precision { -1 };
};

// Widths beyond any buffer only cost time.
constexpr size_t max_field { 1 << 16 };

// Moves p past all the digits, even those no longer counted, so that the caller finds the next
// part of the conversion. Because n is below 65536 before each step, it cannot overflow; 70000
// comes back as 65536, and no digits at all give 0.
size_t read_number(const char*& p) {
    size_t n = 0;
    while (*p >= '0' && *p <= '9') {
        if (n < max_field) n = n * 10 + static_cast<size_t>(*p - '0');
        ++p;
    }
    return n < max_field ? n : max_field;
}

void put_field(BoundedOutput& out, const Spec& spec, std::string_view text) {
    size_t fill = spec.width > text.size() ? spec.width - text.size() : 0;
    if (!spec.left) out.pad(' ', fill);
    out.put(text);
    if (spec.left) out.pad(' ', fill);
}

void put_number(BoundedOutput& out, const Spec& spec, bool negative, uint32_t magnitude, unsigned base,
                bool capitals) {
    const char* digit_chars = capitals ? "0123456789ABCDEF" : "0123456789abcdef";
    // Room enough: the largest 32-bit value, 4294967295, has 10 digits. They are stored lowest
    // first and so printed from the end.
    char digits[16];
    size_t count = 0;
    for (uint32_t v = magnitude; v != 0; v /= base)
        digits[count++] = digit_chars[v % base];
    // Precision is the least count of digits; the default of one shows a zero.
    size_t min_digits = spec.precision < 0 ? 1 : static_cast<size_t>(spec.precision);
    size_t leading_zeros = min_digits > count ? min_digits - count : 0;

    std::string_view prefix;
    if (negative)
        prefix = "-";
    else if (spec.alternate && base == 16 && magnitude != 0)
        prefix = capitals ? "0X" : "0x";

    size_t length = prefix.size() + leading_zeros + count;
    // For -5 with "%6.3d" the sign, two leading zeros and one digit make 4, so two spaces of fill
    // give "  -005".
    size_t fill = spec.width > length ? spec.width - length : 0;
    // Zero fill goes between the prefix and the digits, so -42 with "%05d" gives "-0042". Left
    // alignment or a precision turns it off.
    bool zero_fill = spec.zeros && !spec.left && spec.precision < 0;
    if (!spec.left && !zero_fill) out.pad(' ', fill);
    out.put(prefix);
    if (zero_fill) out.pad('0', fill);
    out.pad('0', leading_zeros);
    while (count > 0)
        out.put(digits[--count]);
    if (spec.left) out.pad(' ', fill);
}

} // namespace

int format_bounded(std::span<char> buffer, const char* format, va_list args) {
    BoundedOutput out(buffer);
    if (!format) return out.finish();
    for (const char* p = format; *p && !out.full(); ++p) {
        if (*p != '%') {
            out.put(*p);
            continue;
        }
        ++p;
        Spec spec;
        // A zero counts as a flag only before the width: in "%08x" the 0 is the flag and the 8 the
        // width.
        for (;; ++p) {
            if (*p == '-')
                spec.left = true;
            else if (*p == '0')
                spec.zeros = true;
            else if (*p == '#')
                spec.alternate = true;
            else
                break;
        }
        spec.width = read_number(p);
        if (*p == '.') {
            ++p;
            // A point without digits means a precision of 0.
            spec.precision = static_cast<int>(read_number(p));
        }
        // On this platform LONG and int are both 32 bits, so l changes nothing in what is read;
        // h narrows the value to 16 bits.
        bool is_short = false;
        if (*p == 'l')
            ++p;
        else if (*p == 'h') {
            is_short = true;
            ++p;
        }
        switch (*p) {
        // The format ended inside a conversion. Returning here keeps the loop's ++p from stepping
        // past the NUL.
        case '\0': return out.finish();
        case 'd':
        case 'i': {
            int32_t v = va_arg(args, int32_t);
            // With h, 70000 prints as 4464.
            if (is_short) v = static_cast<int16_t>(v);
            // The sign is removed in unsigned arithmetic because the lowest value, -2147483648,
            // has no positive counterpart in int32_t.
            uint32_t magnitude = v < 0 ? 0u - static_cast<uint32_t>(v) : static_cast<uint32_t>(v);
            put_number(out, spec, v < 0, magnitude, 10, false);
            break;
        }
        case 'u':
        case 'x':
        case 'X': {
            uint32_t v = va_arg(args, uint32_t);
            if (is_short) v = static_cast<uint16_t>(v);
            put_number(out, spec, false, v, *p == 'u' ? 10 : 16, *p == 'X');
            break;
        }
        case 's': {
            const char* s = va_arg(args, const char*);
            if (!s) s = "(null)";
            // With a precision no more than that many bytes are looked at, so the string then
            // needs no NUL.
            size_t length =
                spec.precision < 0 ? std::strlen(s) : strnlen(s, static_cast<size_t>(spec.precision));
            put_field(out, spec, std::string_view(s, length));
            break;
        }
        case 'c': {
            char c = static_cast<char>(va_arg(args, int));
            put_field(out, spec, std::string_view(&c, 1));
            break;
        }
        default:
            // %% and anything unknown print the character itself.
            out.put(*p);
            break;
        }
    }
    return out.finish();
}

} // namespace platform
