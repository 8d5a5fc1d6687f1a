#include "display/screen.h"

namespace platform::display {

Screen& Screen::the() {
    static Screen screen;
    return screen;
}

Screen::~Screen() {
    if (m_surface) cairo_surface_destroy(m_surface);
}

void Screen::resize(int width, int height) {
    if (m_surface) cairo_surface_destroy(m_surface);
    m_width = width;
    m_height = height;
    m_surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    m_damage = bounds();
}

uint32_t Screen::pixel(int x, int y) const {
    if (!m_surface || x < 0 || y < 0 || x >= m_width || y >= m_height) return 0;
    cairo_surface_flush(m_surface);
    auto* data = cairo_image_surface_get_data(m_surface);
    int stride = cairo_image_surface_get_stride(m_surface);
    auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    return row[x] & 0x00FFFFFF;
}

bool Screen::write_png(const char* path) const {
    if (!m_surface) return false;
    cairo_surface_flush(m_surface);
    return cairo_surface_write_to_png(m_surface, path) == CAIRO_STATUS_SUCCESS;
}

} // namespace platform::display
