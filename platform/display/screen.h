// The virtual monitor: one ARGB32 framebuffer (a cairo image surface) that every window, dialog
// and message box is drawn into, and the damage accumulated since the last present.
#pragma once
#include "common/geometry.h"
#include <cairo.h>
#include <cstdint>

namespace platform::display {

class Screen {
  public:
    static Screen& the();

    // (Re)creates the framebuffer; its contents are cleared and the whole screen is damaged.
    void resize(int width, int height);
    int width() const { return m_width; }
    int height() const { return m_height; }
    Rect bounds() const { return { 0, 0, m_width, m_height }; }

    cairo_surface_t* surface() const { return m_surface; }
    // Pixel (x, y) as 0x00RRGGBB; 0 outside.
    uint32_t pixel(int x, int y) const;

    // Drawing code reports what it changed; the backend uploads only that.
    void damage(const Rect& r) { m_damage = m_damage.united(r.intersected(bounds())); }
    Rect take_damage() {
        Rect d = m_damage;
        m_damage = {};
        return d;
    }
    bool has_damage() const { return !m_damage.empty(); }

    // Writes the whole screen as a PNG file to an open descriptor (which stays open).
    bool write_png(int fd) const;

    ~Screen();

  private:
    Screen() = default;
    cairo_surface_t* m_surface { nullptr };
    int m_width { 0 };
    int m_height { 0 };
    Rect m_damage;
};

} // namespace platform::display
