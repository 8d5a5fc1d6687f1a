// Pictures to compare: what a screen showed, a bitmap file, a PNG file. Pixels are 0xRRGGBB,
// rows from the top.
#pragma once
#include <cstdint>
#include <gtest/gtest.h>
#include <span>
#include <string>
#include <vector>

namespace shipped_test {

struct Area {
    int left{0};
    int top{0};
    int right{0}; // exclusive
    int bottom{0};
    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

struct Picture {
    int width{0};
    int height{0};
    std::vector<std::uint32_t> pixels;

    std::uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    // The part inside area; throws when area leaves the picture.
    Picture crop(const Area& area) const;
};

// A whole BMP file (file header first) or a packed DIB resource, decoded by the platform's own
// reader. Throws when it does not decode.
Picture picture_from_bmp(std::span<const std::uint8_t> file, const std::string& name);
Picture picture_from_bmp_file(const std::string& path);
// An 8-bit PNG file, alpha dropped. Throws when it cannot be read.
Picture picture_from_png_file(const std::string& path);
// Throws when it cannot be written.
void write_png(const Picture& picture, const std::string& path);

// Whether shown equals expected pixel for pixel. On failure writes <base>-out.png, -ref.png and
// -diff.png (the differing pixels red) and says where.
::testing::AssertionResult SamePicture(const Picture& shown, const Picture& expected,
                                       const std::string& base);

// The bounding box of the pixels that differ from background, empty when none do.
Area marks_on(const Picture& picture, std::uint32_t background);

std::string hex_rgb(std::uint32_t rgb);

} // namespace shipped_test
