// Reads an uncompressed Windows BMP file (BITMAPINFOHEADER or a later header; 1, 4, 8, 24 or 32
// bits per pixel; rows bottom-up or top-down). Every read is checked against the file's length.
#pragma once
#include "image.h"
#include <cstdint>
#include <span>
#include <string>
#include <variant>

namespace icons {

// The picture, or what is wrong with the file.
std::variant<Image, std::string> read_bmp(std::span<const std::uint8_t> file);

} // namespace icons
