// wsprintf and its forms, over format_bounded.
#include "kernel/format.h"
#include "win16/kernel.h"

namespace {
// The output limit of the original system's wsprintf.
constexpr size_t classic_limit { 1024 };
} // namespace

int wvsprintf_n(LPSTR buffer, size_t size, LPCSTR format, va_list args) {
    if (!buffer) return 0;
    return platform::format_bounded({ buffer, size }, format, args);
}

int wsprintf_n(LPSTR buffer, size_t size, LPCSTR format, ...) {
    va_list args;
    va_start(args, format);
    int n = wvsprintf_n(buffer, size, format, args);
    va_end(args);
    return n;
}

int wvsprintf(LPSTR buffer, LPCSTR format, va_list args) {
    return wvsprintf_n(buffer, classic_limit, format, args);
}

int wsprintf(LPSTR buffer, LPCSTR format, ...) {
    va_list args;
    va_start(args, format);
    int n = wvsprintf_n(buffer, classic_limit, format, args);
    va_end(args);
    return n;
}
