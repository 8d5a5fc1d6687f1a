// Pictures to compare: what the program's screen showed, a bitmap file or resource, a PNG file.
// Pixels are 0xRRGGBB, rows from the top.
#pragma once
#include "support/snapshots.h"
#include <cstdint>
#include <gtest/gtest.h>
#include <span>
#include <string>
#include <vector>

namespace tilvara_test {

class App;

struct Picture {
    int width { 0 };
    int height { 0 };
    std::vector<std::uint32_t> pixels;

    std::uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    Rgb rgb_at(int x, int y) const { return rgb(at(x, y)); }
    static Rgb rgb(std::uint32_t c) { return Rgb { int(c >> 16 & 0xFF), int(c >> 8 & 0xFF), int(c & 0xFF) }; }
    // The part inside area; throws when area leaves the picture.
    Picture crop(const Rect& area) const;
};

// A whole BMP file (file header first) or a packed DIB resource, decoded by the platform's own
// reader. Throws when it does not decode.
Picture picture_from_bmp(std::span<const std::uint8_t> file, const std::string& name);
Picture picture_from_bmp_file(const std::string& path);
// The bitmap resource the program holds under name (its embedded bitmaps linked into the test).
Picture resource_picture(const std::string& name);
// An 8-bit PNG file, alpha dropped. Throws when it cannot be read.
Picture picture_from_png_file(const std::string& path);
// Throws when it cannot be written.
void write_png(const Picture& picture, const std::string& path);

// The program's screen, or the part of it in rect, from one screenshot the program writes into
// its folder.
Picture screen_picture(App& app);
Picture screen_picture(App& app, const Rect& rect);

// Whether shown equals expected pixel for pixel, or within tolerance in each channel. On failure
// writes <base>-out.png, -ref.png and -diff.png (the differing pixels red) and says where.
::testing::AssertionResult SamePicture(const Picture& shown, const Picture& expected, const std::string& base,
                                       int tolerance = 0);

// The bounding box of the pixels that differ from background, empty when none do.
Rect marks_on(const Picture& picture, std::uint32_t background);

std::string hex_rgb(std::uint32_t rgb);

} // namespace tilvara_test
