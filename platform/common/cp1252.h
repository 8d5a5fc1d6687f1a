// Conversion between Windows-1252, the 8-bit character set of the program's text, and Unicode /
// UTF-8, the encoding of everything outside (the system clipboard, window titles, the automation
// driver's replies).
//
// The five bytes 1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control
// code points of the same value, so every byte string survives a trip to UTF-8 and back.
// Characters 1252 cannot hold become '?'; so does each malformed UTF-8 sequence.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::cp1252 {

char32_t to_unicode(uint8_t byte);
// The byte for a code point, or nothing when 1252 has no such character.
std::optional<uint8_t> from_unicode(char32_t code_point);

std::string to_utf8(std::string_view text);
std::string from_utf8(std::string_view utf8);

} // namespace platform::cp1252
