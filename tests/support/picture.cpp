/*
 * Brings bitmaps, resources, PNG files and screenshots into one form, the Picture, and then crops,
 * compares and measures it. A resource or BMP file ends in picture_from_bmp, while a screenshot is
 * first written as a PNG into the program's folder and read back through picture_from_png_file.
 * Loading, cropping and writing throw std::runtime_error when they fail; SamePicture instead
 * returns a gtest result and leaves pictures behind for a person to look at. The one state kept
 * between calls is the screenshot counter.
 */
#include "support/picture.h"
#include "gdi/dib_decoder.h"
#include "kernel/resource_registry.h"
#include "support/app.h"
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <png.h>
#include <stdexcept>

namespace tilvara_test {

Picture Picture::crop(const Rect& area) const {
    // Right and bottom are exclusive, so [0, 0, 640, 480] fits a 640 x 480 picture exactly. The
    // width and height tests catch an area turned inside out, such as left 10 and right 5, which
    // passes the four edge tests. An area of no width or height is allowed and gives a picture
    // without pixels.
    if (area.left < 0 || area.top < 0 || area.right > width || area.bottom > height || area.width() < 0 ||
        area.height() < 0)
        throw std::runtime_error("the area [" + std::to_string(area.left) + ", " + std::to_string(area.top) +
                                 ", " + std::to_string(area.right) + ", " + std::to_string(area.bottom) +
                                 "] leaves a picture of " + std::to_string(width) + " x " +
                                 std::to_string(height));
    Picture out;
    out.width = area.width();
    out.height = area.height();
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            out.pixels.push_back(at(x, y));
    return out;
}

Picture picture_from_bmp(std::span<const std::uint8_t> file, const std::string& name) {
    if (file.size() < 14 || file[0] != 'B' || file[1] != 'M')
        throw std::runtime_error(name + " is not a BMP file");
    // The decoder wants the data from the info header on, so the 14 bytes of file header are
    // skipped. Of these only the "BM" mark is checked; the sizes and offsets they hold are not
    // read here.
    auto dib = platform::gdi::decode_dib(file.subspan(14));
    if (!dib) throw std::runtime_error(name + " does not decode: " + dib.error());
    Picture p;
    p.width = dib->width();
    p.height = dib->rows;
    p.pixels = dib->pixels;
    return p;
}

Picture picture_from_bmp_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path);
    std::vector<std::uint8_t> bytes { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
    return picture_from_bmp(bytes, path);
}

Picture resource_picture(const std::string& name) {
    return picture_from_bmp(platform::resources::find_bitmap(name.c_str()), "the bitmap resource " + name);
}

Picture screen_picture(App& app) {
    // Counts over the whole test process, not per App, so a later screenshot does not overwrite an
    // earlier one: screen-1.png, then screen-2.png, even when the second comes from another App.
    static int count = 0;
    std::string path = app.folder() + "/screen-" + std::to_string(++count) + ".png";
    app.screenshot(path);
    return picture_from_png_file(path);
}

// The whole screen is captured and then cut, so a rect that reaches past the screen's edge throws
// from crop.
Picture screen_picture(App& app, const Rect& rect) { return screen_picture(app).crop(rect); }

Picture picture_from_png_file(const std::string& path) {
    png_image image {};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        throw std::runtime_error("cannot read " + path + ": " + image.message);
    // Set after the header is read, because that call fills in the file's own format, and before
    // PNG_IMAGE_SIZE, which counts bytes from it: 200 x 120 at three bytes a pixel gives 72000.
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
        png_image_free(&image);
        throw std::runtime_error("cannot read " + path + ": " + image.message);
    }
    Picture p;
    p.width = static_cast<int>(image.width);
    p.height = static_cast<int>(image.height);
    // Packs each red, green, blue triple into one number: the bytes 12, 34, 56 (hex) become
    // 0x123456.
    for (size_t i = 0; i + 2 < rgb.size(); i += 3)
        p.pixels.push_back(std::uint32_t(rgb[i]) << 16 | std::uint32_t(rgb[i + 1]) << 8 | rgb[i + 2]);
    return p;
}

void write_png(const Picture& picture, const std::string& path) {
    std::vector<png_byte> rgb;
    rgb.reserve(picture.pixels.size() * 3);
    for (std::uint32_t c : picture.pixels) {
        // The casts keep the low eight bits, so 0x123456 goes out as 12, 34, 56 and anything above
        // bit 23 is dropped.
        rgb.push_back(static_cast<png_byte>(c >> 16));
        rgb.push_back(static_cast<png_byte>(c >> 8));
        rgb.push_back(static_cast<png_byte>(c));
    }
    png_image image {};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_RGB;
    // The row stride of 0 tells libpng that rows follow each other without padding, which is how
    // rgb was filled.
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr))
        throw std::runtime_error("cannot write " + path + ": " + image.message);
}

namespace {

bool close_enough(std::uint32_t a, std::uint32_t b, int tolerance) {
    // Goes through blue, green and red in turn, and each must be within tolerance by itself. With
    // a tolerance of 2, 0x102030 matches 0x12202E, but 0x132030 does not, its red being 3 away.
    for (int shift = 0; shift <= 16; shift += 8)
        if (std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)) > tolerance) return false;
    return true;
}

} // namespace

::testing::AssertionResult SamePicture(const Picture& shown, const Picture& expected, const std::string& base,
                                       int tolerance) {
    // Must come first: the loop below uses one index for both pixel vectors. Pictures of different
    // sizes fail here without any files being written.
    if (shown.width != expected.width || shown.height != expected.height)
        return ::testing::AssertionFailure() << "the picture is " << shown.width << " x " << shown.height
                                             << ", not " << expected.width << " x " << expected.height;
    // Copied for its size only; the loop overwrites every pixel with white or red.
    Picture diff = shown;
    size_t wrong = 0;
    int first_x = -1, first_y = -1;
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x) {
            size_t i = static_cast<size_t>(y) * shown.width + x;
            bool same = close_enough(shown.pixels[i], expected.pixels[i], tolerance);
            diff.pixels[i] = same ? 0xFFFFFF : 0xFF0000;
            // The count goes up only for a differing pixel, and the position is taken only while
            // it was still 0, so it is the first one in reading order.
            if (!same && wrong++ == 0) {
                first_x = x;
                first_y = y;
            }
        }
    if (wrong == 0) return ::testing::AssertionSuccess();
    write_png(shown, base + "-out.png");
    write_png(expected, base + "-ref.png");
    write_png(diff, base + "-diff.png");
    return ::testing::AssertionFailure()
           << wrong << " of " << shown.pixels.size() << " pixels differ, the first at " << first_x << ", "
           << first_y << " (" << hex_rgb(shown.at(first_x, first_y)) << " instead of "
           << hex_rgb(expected.at(first_x, first_y)) << "); see " << base << "-{out,ref,diff}.png";
}

Rect marks_on(const Picture& picture, std::uint32_t background) {
    // Starts inside out so that the first mark sets all four edges. A single mark at 3, 4 gives {
    // 3, 4, 4, 5 }, with right and bottom one past it, as crop expects them.
    Rect box { picture.width, picture.height, 0, 0 };
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (picture.at(x, y) != background) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x + 1);
                box.bottom = std::max(box.bottom, y + 1);
            }
    // Any mark makes right at least 1, so 0 means none was found and the inside-out box must not
    // be returned.
    if (box.right == 0) return {};
    return box;
}

std::string hex_rgb(std::uint32_t rgb) {
    // Just room for the #, six digits and the closing null; the mask below keeps a larger value
    // from needing more digits.
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", rgb & 0xFFFFFF);
    return text;
}

} // namespace tilvara_test
