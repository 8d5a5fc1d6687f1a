// The formatted print behind wsprintf: the conversions of the original system, written into a
// buffer of known size and never past it.
#pragma once
#include <cstdarg>
#include <span>

namespace platform {

// Formats into out and terminates it (when out is not empty); returns the count of characters
// stored, without the NUL. What does not fit is dropped.
int format_bounded(std::span<char> out, const char* format, va_list args);

} // namespace platform
