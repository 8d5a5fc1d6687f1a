// Reads the fields of a BMP file that the tests check, without trusting any of them.
#pragma once
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace artwork_test {

inline std::vector<std::uint8_t> read_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

inline std::uint32_t le16(const std::vector<std::uint8_t>& b, size_t at) {
    return at + 2 <= b.size() ? b[at] | (b[at + 1] << 8) : 0;
}

inline std::uint32_t le32(const std::vector<std::uint8_t>& b, size_t at) {
    return le16(b, at) | (le16(b, at + 2) << 16);
}

inline std::string bitmap_path(const std::string& name) {
    return std::string(TILVARA_BITMAP_DIR) + "/" + name + ".bmp";
}

} // namespace artwork_test
