// The base of every GDI object behind a handle (bitmaps, brushes, pens, fonts, palettes,
// regions): whether it is a stock object, and how many device contexts hold it selected, so
// that DeleteObject can refuse both.
#pragma once
#include "kernel/handle_table.h"
#include <memory>

namespace platform::gdi {

class GdiObject : public HandleObject {
  public:
    bool stock() const { return m_stock; }
    void make_stock() { m_stock = true; }
    bool selected() const { return m_selections > 0; }
    void retain() { ++m_selections; }
    void release() {
        if (m_selections > 0) --m_selections;
    }

  private:
    bool m_stock { false };
    int m_selections { 0 };
};

// Adds a GDI object to the handle table. Handles 1 to kMaxSysColorBrush are never given to
// brushes: FillRect reads those values as system colours (COLOR_x + 1).
WORD add_gdi_object(HandleKind kind, std::unique_ptr<GdiObject> object);
inline constexpr WORD kMaxSysColorBrush = 21;

// The object behind a handle of any GDI kind, and its kind (HandleKind::Free when none).
GdiObject* gdi_object(WORD handle, HandleKind* kind = nullptr);

} // namespace platform::gdi
