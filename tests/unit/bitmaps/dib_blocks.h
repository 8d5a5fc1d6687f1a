// Hand-made packed DIBs in blocks of global memory, and a memory device context to draw on.
#pragma once
#include "bitmaps/tvbm.h"
#include <cstdint>
#include <cstring>
#include <vector>

namespace bmtest {

using Bytes = std::vector<uint8_t>;

inline void put16(Bytes& b, size_t at, uint32_t v) {
    if (b.size() < at + 2) b.resize(at + 2);
    b[at] = uint8_t(v);
    b[at + 1] = uint8_t(v >> 8);
}

inline void put32(Bytes& b, size_t at, uint32_t v) {
    put16(b, at, v & 0xFFFF);
    put16(b, at + 2, v >> 16);
}

inline uint32_t get32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// The header of a packed DIB: a core header for size 12, else a Windows header whose size field
// is header_size (the fields past the 40 bytes are zero).
struct Header {
    uint32_t header_size = 40;
    int32_t width = 4;
    int32_t height = 2;
    uint16_t bpp = 8;
    uint32_t compression = 0;
    uint32_t clr_used = 0;
};

// The colour of table entry i: distinct for every i below 256.
inline COLORREF entry_color(size_t i) { return RGB(255 - i, (i * 37) & 0xFF, i); }

// A header, then table_entries colours (entry_color), then bits_bytes of bits, each byte its own
// offset, so that a misplaced address shows in what it points at.
inline Bytes dib_bytes(const Header& h, size_t table_entries, size_t bits_bytes) {
    bool core = h.header_size == 12;
    size_t entry = core ? 3 : 4;
    size_t header = core ? 12 : std::max<size_t>(h.header_size & 0xFFFF, 40);
    Bytes b(header + table_entries * entry + bits_bytes, 0);
    put32(b, 0, h.header_size);
    if (core) {
        put16(b, 4, uint32_t(h.width));
        put16(b, 6, uint32_t(h.height));
        put16(b, 8, 1);
        put16(b, 10, h.bpp);
    } else {
        put32(b, 4, uint32_t(h.width));
        put32(b, 8, uint32_t(h.height));
        put16(b, 12, 1);
        put16(b, 14, h.bpp);
        put32(b, 16, h.compression);
        put32(b, 32, h.clr_used);
    }
    for (size_t i = 0; i < table_entries; ++i) {
        COLORREF c = entry_color(i);
        uint8_t* e = b.data() + header + i * entry;
        e[0] = GetBValue(c), e[1] = GetGValue(c), e[2] = GetRValue(c);
    }
    size_t bits = header + table_entries * entry;
    for (size_t i = 0; i < bits_bytes; ++i)
        b[bits + i] = uint8_t(i);
    return b;
}

inline size_t stride(int width, int bpp) { return (size_t(width) * size_t(bpp) + 31) / 32 * 4; }

// A packed DIB in a block of its own, freed with the object.
class Block {
  public:
    explicit Block(const Bytes& bytes) {
        m_h = GlobalAlloc(GMEM_MOVEABLE, DWORD(bytes.size()));
        if (void* p = GlobalLock(m_h)) {
            std::memcpy(p, bytes.data(), bytes.size());
            GlobalUnlock(m_h);
        }
    }
    explicit Block(HDIB adopted) : m_h(adopted) {}
    ~Block() {
        if (m_h) GlobalFree(m_h);
    }
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;

    HDIB handle() const { return m_h; }
    // The block's bytes, as the memory manager reports its size.
    Bytes bytes() const {
        Bytes out(GlobalSize(m_h));
        if (const void* p = GlobalLock(m_h)) {
            std::memcpy(out.data(), p, out.size());
            GlobalUnlock(m_h);
        }
        return out;
    }

  private:
    HDIB m_h { 0 };
};

// A colour bitmap of w by h selected into a memory device context, cleared to white.
class Canvas {
  public:
    Canvas(int w, int h) : m_w(w), m_h(h) {
        HDC screen = GetDC(0);
        m_dc = CreateCompatibleDC(screen);
        m_bitmap = CreateCompatibleBitmap(screen, w, h);
        ReleaseDC(0, screen);
        m_old = SelectObject(m_dc, m_bitmap);
        PatBlt(m_dc, 0, 0, w, h, WHITENESS);
    }
    ~Canvas() {
        SelectObject(m_dc, m_old);
        DeleteDC(m_dc);
        DeleteObject(m_bitmap);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HDC dc() const { return m_dc; }
    COLORREF at(int x, int y) const { return GetPixel(m_dc, x, y) & 0xFFFFFF; }

  private:
    int m_w, m_h;
    HDC m_dc { 0 };
    HBITMAP m_bitmap { 0 };
    HGDIOBJ m_old { 0 };
};

} // namespace bmtest
