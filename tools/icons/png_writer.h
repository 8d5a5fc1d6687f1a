// Writes a picture as an 8-bit RGB PNG file with libpng.
#pragma once
#include "image.h"
#include <string>

namespace icons {

// Empty on success, else what went wrong.
std::string write_png(const Image& image, const std::string& path);

} // namespace icons
