// Selects a control's font into a DC for the length of a scope (0: the system font).
#pragma once
#include "win16.h"

namespace platform::controls {

class FontScope {
  public:
    FontScope(HDC hdc, HFONT font)
        : m_hdc(hdc), m_old(SelectObject(hdc, font ? font : GetStockObject(SYSTEM_FONT))) {}
    ~FontScope() {
        if (m_old) SelectObject(m_hdc, m_old);
    }
    FontScope(const FontScope&) = delete;
    FontScope& operator=(const FontScope&) = delete;

  private:
    HDC m_hdc;
    HGDIOBJ m_old;
};

} // namespace platform::controls
