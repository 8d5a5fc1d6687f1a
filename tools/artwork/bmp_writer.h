// Writes a palette picture as a Windows BMP file: the 14-byte file header, the 40-byte
// information header (BI_RGB), a colour table of 2^bpp entries (unused ones black) and the rows
// bottom-up, each padded to a multiple of 4 bytes.
#pragma once
#include "indexed_image.h"
#include <cstdint>
#include <filesystem>
#include <vector>

namespace artwork {

std::vector<std::uint8_t> encode_bmp(const IndexedImage& image);
// False when the file could not be written completely.
bool write_file(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

} // namespace artwork
