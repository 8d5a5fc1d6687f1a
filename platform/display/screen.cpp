#include "display/screen.h"
#include <cerrno>
#include <unistd.h>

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

bool Screen::write_png(int fd) const {
    if (!m_surface) return false;
    cairo_surface_flush(m_surface);
    auto write_all = [](void* closure, const unsigned char* data, unsigned int length) {
        int out = *static_cast<int*>(closure);
        while (length > 0) {
            ssize_t n = ::write(out, data, length);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return CAIRO_STATUS_WRITE_ERROR;
            data += n;
            length -= static_cast<unsigned int>(n);
        }
        return CAIRO_STATUS_SUCCESS;
    };
    return cairo_surface_write_to_png_stream(m_surface, write_all, &fd) == CAIRO_STATUS_SUCCESS;
}

} // namespace platform::display
