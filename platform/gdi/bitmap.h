// A device-dependent bitmap: a cairo RGB24 image surface, and the format the program sees.
//
// Colour bitmaps compatible with the screen report 1 plane of 8 bits (the screen reports 8 bits
// per pixel and a 256-entry palette), though their pixels are kept in true colour; bitmaps the
// program creates with another format report that format. A monochrome bitmap (1 plane, 1 bit)
// holds only black and white pixels.
#pragma once
#include "common/result.h"
#include "gdi/cairo_ptr.h"
#include "gdi/gdi_object.h"
#include "gdi/raster.h"
#include "win16/gdi.h"
#include <memory>
#include <span>
#include <vector>

namespace platform::gdi {

class Bitmap : public GdiObject {
  public:
    static constexpr int kMaxDimension = 16384;
    static constexpr int64_t kMaxPixels = int64_t { 64 } * 1024 * 1024;

    // planes x bits_pixel bits per pixel, monochrome when that is 1. Null for a size beyond the
    // limits or a format that cannot be held (more than 32 bits).
    static std::unique_ptr<Bitmap> create(int width, int height, int planes, int bits_pixel);

    int width() const { return m_width; }
    int height() const { return m_height; }
    int planes() const { return m_planes; }
    int bits_pixel() const { return m_bits_pixel; }
    bool mono() const { return m_planes * m_bits_pixel == 1; }
    // A row of device bits (GetBitmapBits), padded to 16 bits.
    int width_bytes() const { return ((m_width * m_planes * m_bits_pixel + 15) / 16) * 2; }
    BITMAP describe() const;

    cairo_surface_t* surface() const { return m_surface.get(); }
    PixelView pixels() const { return pixel_view(m_surface.get()); }
    void mark_dirty(const Rect& r) const { gdi::mark_dirty(m_surface.get(), r); }

    // Device bits: rows of width_bytes, top row first. 1 bit: 1 is white; 4 and 8 bits: indices
    // into the VGA and default palettes; 16: 5-5-5; 24 and 32: blue, green, red (, unused).
    std::vector<uint8_t> device_bits() const;
    // Returns the bytes used (at most bits.size(), whole rows or a part of the last).
    size_t set_device_bits(std::span<const uint8_t> bits);

    // The colour table of the DIB this bitmap was made from, if any: GetDIBits prefers it.
    std::vector<uint32_t> palette;
    // The memory device context it is selected into (one at a time), or 0.
    WORD selected_into { 0 };

  private:
    SurfacePtr m_surface;
    int m_width { 0 };
    int m_height { 0 };
    int m_planes { 1 };
    int m_bits_pixel { 1 };
};

} // namespace platform::gdi
