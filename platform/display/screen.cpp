/*
 * Keeps the framebuffer in one cairo surface and moves it between memory cairo allocates and
 * pixels lent by a backend. Each move makes the new surface, copies the picture across, and only
 * then calls replace_surface, which finishes the old one; resize skips the copy and starts
 * cleared. Direct access to the pixels is bracketed by cairo's flush and, after writing,
 * mark_dirty.
 */
#include "display/screen.h"
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <unistd.h>

namespace platform::display {

namespace {

// Copies the top-left width x height pixels of one RGB24 image surface into another.
void copy_pixels(cairo_surface_t* from, cairo_surface_t* to, int width, int height) {
    cairo_surface_flush(from);
    cairo_surface_flush(to);
    const unsigned char* src = cairo_image_surface_get_data(from);
    unsigned char* dst = cairo_image_surface_get_data(to);
    if (!src || !dst) return;
    const size_t src_stride = static_cast<size_t>(cairo_image_surface_get_stride(from));
    const size_t dst_stride = static_cast<size_t>(cairo_image_surface_get_stride(to));
    // Four bytes a pixel; rows are copied one by one because the two strides may differ.
    const size_t row = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::memcpy(dst + static_cast<size_t>(y) * dst_stride, src + static_cast<size_t>(y) * src_stride,
                    row);
    cairo_surface_mark_dirty(to);
}

} // namespace

Screen& Screen::the() {
    static Screen screen;
    return screen;
}

Screen::~Screen() {
    if (m_surface) cairo_surface_destroy(m_surface);
}

void Screen::resize(int width, int height) {
    m_width = width;
    m_height = height;
    replace_surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height), nullptr);
    // This drops earlier damage, which was in the old size's coordinates.
    m_damage = bounds();
}

void Screen::replace_surface(cairo_surface_t* surface, unsigned char* lent) {
    if (m_surface) {
        // A device context may still hold a cairo context on the old surface: finished, it
        // draws nowhere (and memory of the screen's own is freed now).
        cairo_surface_finish(m_surface);
        cairo_surface_destroy(m_surface);
    }
    m_surface = surface;
    m_lent = lent;
}

bool Screen::adopt_pixels(unsigned char* data, int width, int height, int stride) {
    if (!m_surface || !data || width < m_width || height < m_height) return false;
    if (data == m_lent) return true;
    // The surface has the screen's size, not the lent area's; stride steps over the extra pixels
    // of wider rows.
    cairo_surface_t* lent =
        cairo_image_surface_create_for_data(data, CAIRO_FORMAT_RGB24, m_width, m_height, stride);
    if (cairo_surface_status(lent) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(lent);
        return false;
    }
    // The copy must come first: replace_surface finishes the old surface and its pixels may go
    // with it.
    copy_pixels(m_surface, lent, m_width, m_height);
    replace_surface(lent, data);
    return true;
}

void Screen::return_pixels() {
    if (!m_lent) return;
    // The lent memory must still be valid here, as the picture is read from it.
    cairo_surface_t* own = cairo_image_surface_create(CAIRO_FORMAT_RGB24, m_width, m_height);
    copy_pixels(m_surface, own, m_width, m_height);
    replace_surface(own, nullptr);
}

uint32_t Screen::pixel(int x, int y) const {
    if (!m_surface || x < 0 || y < 0 || x >= m_width || y >= m_height) return 0;
    cairo_surface_flush(m_surface);
    auto* data = cairo_image_surface_get_data(m_surface);
    int stride = cairo_image_surface_get_stride(m_surface);
    auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    // The top byte of an RGB24 pixel is undefined, so it is masked off.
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
            // write may take only part of the data, so go on with the rest.
            data += n;
            length -= static_cast<unsigned int>(n);
        }
        return CAIRO_STATUS_SUCCESS;
    };
    return cairo_surface_write_to_png_stream(m_surface, write_all, &fd) == CAIRO_STATUS_SUCCESS;
}

} // namespace platform::display
