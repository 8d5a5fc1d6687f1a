// Letter case in the ANSI character set (Windows-1252), the one the program's 8-bit text is in.
// Used by the string calls, the resource names and anything else that compares names without
// regard to case.
#pragma once
#include <string>
#include <string_view>

namespace platform::ansi {

char to_lower(char c);
char to_upper(char c);
// <0, 0 or >0, comparing the lower-case forms byte by byte (as unsigned).
int compare_nocase(std::string_view a, std::string_view b);
bool equal_nocase(std::string_view a, std::string_view b);
std::string lowered(std::string_view s);

} // namespace platform::ansi
