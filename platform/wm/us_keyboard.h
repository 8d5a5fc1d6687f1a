// The US keyboard layout, the one the window manager turns keys into characters with
// (TranslateMessage) and the automation driver types text on: which key, with or without Shift,
// makes which ASCII character.
#pragma once
#include "win16/types.h"
#include <optional>

namespace platform::wm {

// The character a key of the main block makes, with Shift or without (letters excepted, which
// also follow Caps Lock): the digit row, the punctuation keys, Space, Enter ('\r'), Backspace,
// Tab and Escape. 0 for any other key.
char us_key_char(UINT vkey, bool shift);

struct UsKeyStroke {
    UINT vkey;
    bool shift;
};

// The key that makes an ASCII character, and whether Shift is held: a letter, a digit, the
// punctuation, Space, Enter (for '\r' and '\n'), Backspace, Tab, Escape. Nothing for the rest.
std::optional<UsKeyStroke> us_key_for_char(char c);

} // namespace platform::wm
