// The lstr* calls and AnsiUpper/AnsiLower.
#include "kernel/ansi_case.h"
#include "win16/kernel.h"
#include <cstring>
#include <string_view>

namespace ansi = platform::ansi;

LPSTR lstrcpy(LPSTR dst, LPCSTR src) {
    if (!dst || !src) return nullptr;
    // memmove: the program copies a buffer onto itself now and then.
    std::memmove(dst, src, std::strlen(src) + 1);
    return dst;
}

LPSTR lstrcpyn(LPSTR dst, LPCSTR src, int max) {
    if (!dst || !src) return nullptr;
    if (max <= 0) return dst;
    size_t n = strnlen(src, static_cast<size_t>(max) - 1);
    std::memmove(dst, src, n);
    dst[n] = '\0';
    return dst;
}

LPSTR lstrcat(LPSTR dst, LPCSTR src) {
    if (!dst || !src) return nullptr;
    std::memmove(dst + std::strlen(dst), src, std::strlen(src) + 1);
    return dst;
}

int lstrlen(LPCSTR s) { return s ? static_cast<int>(std::strlen(s)) : 0; }

static std::string_view view(LPCSTR s) { return s ? std::string_view(s) : std::string_view(); }

int lstrcmp(LPCSTR a, LPCSTR b) {
    std::string_view va = view(a), vb = view(b);
    if (int order = ansi::compare_nocase(va, vb); order != 0) return order < 0 ? -1 : 1;
    // Same letters: the first difference in case decides, small before capital.
    for (size_t i = 0; i < va.size(); ++i) {
        if (va[i] == vb[i]) continue;
        return va[i] == ansi::to_lower(va[i]) ? -1 : 1;
    }
    return 0;
}

int lstrcmpi(LPCSTR a, LPCSTR b) {
    int order = ansi::compare_nocase(view(a), view(b));
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

template <char (*convert)(char)> static LPSTR convert_in_place(LPSTR s) {
    auto value = reinterpret_cast<uintptr_t>(s);
    if (value >> 16 == 0) {
        // A single character passed in place of the pointer.
        auto c = static_cast<unsigned char>(convert(static_cast<char>(value & 0xFF)));
        return reinterpret_cast<LPSTR>(static_cast<uintptr_t>(c));
    }
    for (char* p = s; *p; ++p)
        *p = convert(*p);
    return s;
}

LPSTR AnsiUpper(LPSTR s) { return convert_in_place<ansi::to_upper>(s); }
LPSTR AnsiLower(LPSTR s) { return convert_in_place<ansi::to_lower>(s); }
