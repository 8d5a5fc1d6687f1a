// Small helpers that lay out DIB bytes for the tests.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace dibtest {

using Bytes = std::vector<uint8_t>;

inline void put32(Bytes& b, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b.push_back(uint8_t(v >> (8 * i)));
}
inline void put16(Bytes& b, uint16_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}

// A BITMAPINFOHEADER (size bytes long, the rest zero).
inline Bytes info_header(int32_t w, int32_t h, uint16_t bpp, uint32_t compression = 0, uint32_t used = 0,
                         uint32_t size = 40, uint32_t size_image = 0) {
    Bytes b;
    put32(b, size);
    put32(b, uint32_t(w));
    put32(b, uint32_t(h));
    put16(b, 1);
    put16(b, bpp);
    put32(b, compression);
    put32(b, size_image);
    put32(b, 0);
    put32(b, 0);
    put32(b, used);
    put32(b, 0);
    b.resize(size < 40 ? 40 : size, 0);
    return b;
}

inline Bytes core_header(uint16_t w, uint16_t h, uint16_t bpp) {
    Bytes b;
    put32(b, 12);
    put16(b, w);
    put16(b, h);
    put16(b, 1);
    put16(b, bpp);
    return b;
}

// Colours as 0x00RRGGBB into RGBQUAD (or RGBTRIPLE when core) entries.
inline void table(Bytes& b, std::initializer_list<uint32_t> colors, bool core = false) {
    for (uint32_t c : colors) {
        b.push_back(uint8_t(c));
        b.push_back(uint8_t(c >> 8));
        b.push_back(uint8_t(c >> 16));
        if (!core) b.push_back(0);
    }
}

inline void bytes(Bytes& b, std::initializer_list<uint8_t> v) { b.insert(b.end(), v.begin(), v.end()); }

} // namespace dibtest
