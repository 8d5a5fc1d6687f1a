/*
 * Translates between keys and characters through one table searched in both directions, so the two
 * functions agree on every key in it; letters are not in the table and are handled by arithmetic,
 * in the character-to-key direction only.
 */
#include "wm/us_keyboard.h"
#include "win16/user.h"

namespace platform::wm {

namespace {

struct UsKey {
    UINT vkey;
    char plain;
    char shifted;
};

constexpr UsKey kUsKeys[] = {
    { '0', '0', ')' },           { '1', '1', '!' },
    { '2', '2', '@' },           { '3', '3', '#' },
    { '4', '4', '$' },           { '5', '5', '%' },
    { '6', '6', '^' },           { '7', '7', '&' },
    { '8', '8', '*' },           { '9', '9', '(' },
    { VK_OEM_1, ';', ':' },      { VK_OEM_PLUS, '=', '+' },
    { VK_OEM_COMMA, ',', '<' },  { VK_OEM_MINUS, '-', '_' },
    { VK_OEM_PERIOD, '.', '>' }, { VK_OEM_2, '/', '?' },
    { VK_OEM_3, '`', '~' },      { VK_OEM_4, '[', '{' },
    { VK_OEM_5, '\\', '|' },     { VK_OEM_6, ']', '}' },
    { VK_OEM_7, '\'', '"' },     { VK_SPACE, ' ', ' ' },
    { VK_RETURN, '\r', '\r' },   { VK_BACK, '\b', '\b' },
    { VK_TAB, '\t', '\t' },      { VK_ESCAPE, '\x1b', '\x1b' },
};

} // namespace

char us_key_char(UINT vkey, bool shift) {
    for (const UsKey& k : kUsKeys)
        if (k.vkey == vkey) return shift ? k.shifted : k.plain;
    return 0;
}

std::optional<UsKeyStroke> us_key_for_char(char c) {
    // A letter's key code is its capital's ASCII code: 'c' gives 67 without Shift, 'C' gives 67
    // with it.
    if (c >= 'a' && c <= 'z') return UsKeyStroke { static_cast<UINT>(c - 'a' + 'A'), false };
    if (c >= 'A' && c <= 'Z') return UsKeyStroke { static_cast<UINT>(c), true };
    if (c == '\n') return UsKeyStroke { VK_RETURN, false };
    // Unshifted characters are searched first, so Space or Tab, the same either way, comes back
    // without Shift.
    for (const UsKey& k : kUsKeys)
        if (k.plain == c) return UsKeyStroke { k.vkey, false };
    for (const UsKey& k : kUsKeys)
        if (k.shifted == c) return UsKeyStroke { k.vkey, true };
    return std::nullopt;
}

} // namespace platform::wm
