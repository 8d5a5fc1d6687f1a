// What the driver's key and type requests press: the names of keys, and the keys a US keyboard
// presses to type a character.
#pragma once
#include "common/result.h"
#include "display/backend.h"
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace platform::automation {

// The virtual key of a key name ("A", "F4", "Enter", "PageUp", "Alt" ...), case-insensitive.
std::optional<uint16_t> virtual_key_for_name(std::string_view name);

// Pressing a key with modifiers held (display::Modifier bits): each modifier goes down, the key
// goes down and up, the modifiers come up in reverse order.
std::vector<display::InputEvent> key_press_events(uint16_t vkey, uint8_t modifiers);

// Typing UTF-8 text one character after another. ASCII characters are the key presses that make
// them; a character no key makes becomes a typed-character event of its Windows-1252 code. Fails
// on a character Windows-1252 cannot hold.
Result<std::vector<display::InputEvent>> typing_events(std::string_view utf8);

} // namespace platform::automation
