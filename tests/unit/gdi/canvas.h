// A memory device context holding a colour bitmap, for tests that draw and read pixels back.
#pragma once
#include "win16/gdi.h"
#include "win16/user.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace gditest {

// Draws into an off-screen bitmap and reads the pixels back. The constructor selects a fresh
// bitmap, 8-bit or monochrome, into its own device context and fills it. Reading and drawing go
// through that context in logical coordinates, so a test's mapping mode, origins and clip affect
// them too.
class Canvas {
  public:
    Canvas(int w, int h, COLORREF fill = RGB(255, 255, 255), bool mono = false) : m_w(w), m_h(h) {
        m_dc = CreateCompatibleDC(0);
        m_bitmap = mono ? CreateBitmap(w, h, 1, 1, nullptr) : CreateBitmap(w, h, 1, 8, nullptr);
        m_old = SelectObject(m_dc, m_bitmap);
        // The bitmap is created without initial bits, so its pixels are undefined until this fill.
        clear(fill);
    }
    ~Canvas() {
        // A bitmap must not be deleted while selected, so the old one goes back first.
        SelectObject(m_dc, m_old);
        DeleteDC(m_dc);
        DeleteObject(m_bitmap);
    }
    // A copy would delete the same handles twice.
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HDC dc() const { return m_dc; }
    HBITMAP bitmap() const { return m_bitmap; }
    int width() const { return m_w; }
    int height() const { return m_h; }

    void clear(COLORREF c) {
        HBRUSH b = CreateSolidBrush(c);
        RECT r { 0, 0, m_w, m_h };
        FillRect(m_dc, &r, b);
        DeleteObject(b);
    }
    COLORREF at(int x, int y) const { return GetPixel(m_dc, x, y); }
    void set(int x, int y, COLORREF c) const { SetPixel(m_dc, x, y, c); }

    // Rows of characters: '#' where the pixel is c, '.' elsewhere.
    std::string picture(COLORREF c) const {
        std::string s;
        for (int y = 0; y < m_h; ++y) {
            for (int x = 0; x < m_w; ++x)
                s += at(x, y) == c ? '#' : '.';
            s += '\n';
        }
        return s;
    }
    int count(COLORREF c) const {
        int n = 0;
        for (int y = 0; y < m_h; ++y)
            for (int x = 0; x < m_w; ++x)
                n += at(x, y) == c;
        return n;
    }

  private:
    int m_w;
    int m_h;
    HDC m_dc { 0 };
    HBITMAP m_bitmap { 0 };
    HGDIOBJ m_old { 0 };
};

} // namespace gditest
