// Owning handles for cairo objects: one reference each, released on destruction.
#pragma once
#include <cairo.h>
#include <memory>

namespace platform::gdi {

// One deleter serves each handle below: the type of the raw pointer picks the overload. A cairo
// destroy call drops a single reference, so an object that cairo still refers to, such as the
// surface under a live context, outlives its handle. A null handle never reaches the deleter,
// because unique_ptr skips it.
struct CairoDeleter {
    void operator()(cairo_t* p) const { cairo_destroy(p); }
    void operator()(cairo_surface_t* p) const { cairo_surface_destroy(p); }
    void operator()(cairo_pattern_t* p) const { cairo_pattern_destroy(p); }
    void operator()(cairo_font_face_t* p) const { cairo_font_face_destroy(p); }
    void operator()(cairo_scaled_font_t* p) const { cairo_scaled_font_destroy(p); }
    void operator()(cairo_font_options_t* p) const { cairo_font_options_destroy(p); }
};

using CairoPtr = std::unique_ptr<cairo_t, CairoDeleter>;
using SurfacePtr = std::unique_ptr<cairo_surface_t, CairoDeleter>;
using PatternPtr = std::unique_ptr<cairo_pattern_t, CairoDeleter>;
using FontFacePtr = std::unique_ptr<cairo_font_face_t, CairoDeleter>;
using ScaledFontPtr = std::unique_ptr<cairo_scaled_font_t, CairoDeleter>;
using FontOptionsPtr = std::unique_ptr<cairo_font_options_t, CairoDeleter>;

} // namespace platform::gdi
