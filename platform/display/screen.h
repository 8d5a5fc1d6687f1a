// The virtual monitor: one RGB24 framebuffer (a cairo image surface) that every window, dialog
// and message box is drawn into, and the damage accumulated since the last present.
//
// The framebuffer is normally memory of the screen's own. A backend whose window keeps pixels of
// the same layout can lend them (adopt_pixels): the screen moves its contents there and draws
// there, so that showing a frame needs no copy, until the backend takes them back
// (return_pixels), when the contents move to memory of the screen's own again. Either way
// surface() changes, and the surface that drew into the old memory is finished, so that nothing
// drawn through a cairo context made on it reaches that memory any more.
#pragma once
#include "common/geometry.h"
#include <cairo.h>
#include <cstdint>

namespace platform::display {

class Screen {
  public:
    static Screen& the();

    // (Re)creates the framebuffer in memory of the screen's own (lent pixels are given back
    // first); its contents are cleared and the whole screen is damaged.
    void resize(int width, int height);
    int width() const { return m_width; }
    int height() const { return m_height; }
    Rect bounds() const { return { 0, 0, m_width, m_height }; }

    cairo_surface_t* surface() const { return m_surface; }
    // Pixel (x, y) as 0x00RRGGBB; 0 outside.
    uint32_t pixel(int x, int y) const;

    // Moves the contents into pixels the caller owns and draws there from now on: width x height
    // 32-bit pixels laid out as CAIRO_FORMAT_RGB24 (0x..RRGGBB, the top byte undefined), stride
    // bytes a row, at least as large as the screen (which uses their top-left part). False, and
    // nothing changes, when they are smaller or cairo cannot draw into them. The caller keeps
    // the memory alive and unchanged by anyone else until return_pixels() or resize().
    bool adopt_pixels(unsigned char* data, int width, int height, int stride);
    // Moves the contents back into memory of the screen's own; afterwards nothing refers to the
    // lent pixels. Nothing happens when the screen draws into its own memory.
    void return_pixels();
    // The lent pixels the screen draws into, or null when it draws into its own memory.
    const unsigned char* lent_pixels() const { return m_lent; }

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
    // Makes surface the framebuffer (drawing into lent, or into its own memory when null) and
    // finishes the one it replaces.
    void replace_surface(cairo_surface_t* surface, unsigned char* lent);

    cairo_surface_t* m_surface { nullptr };
    unsigned char* m_lent { nullptr };
    int m_width { 0 };
    int m_height { 0 };
    Rect m_damage;
};

} // namespace platform::display
