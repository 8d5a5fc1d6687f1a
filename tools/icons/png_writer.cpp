/*
 * Writes an Image to disk through libpng, one RGB row at a time, and hands back an empty string or
 * a message. Once the setjmp branch is set up, an error inside the library returns to it and it
 * frees the libpng structures; the file closes when its owner goes out of scope.
 */
#include "png_writer.h"
#include <cstdio>
#include <memory>
#include <png.h>

namespace icons {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

} // namespace

std::string write_png(const Image& image, const std::string& path) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) return "cannot create " + path;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return "out of memory";
    png_infop info = png_create_info_struct(png);
    std::vector<png_byte> row(static_cast<size_t>(image.width) * 3);
    // libpng reports its errors by jumping here; nothing above owns memory that the jump would
    // leak except what png_destroy_write_struct frees.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return "cannot write " + path;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            std::uint32_t c = image.at(x, y);
            // The narrowing casts keep the low 8 bits, so 0x20A830 becomes 0x20, 0xA8, 0x30.
            row[3 * x] = static_cast<png_byte>(c >> 16);
            row[3 * x + 1] = static_cast<png_byte>(c >> 8);
            row[3 * x + 2] = static_cast<png_byte>(c);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    // Buffered bytes may leave the program only at this flush, so a full disk can show up here;
    // FileCloser drops the result of fclose.
    if (std::fflush(file.get()) != 0 || std::ferror(file.get())) return "cannot write " + path;
    return {};
}

} // namespace icons
