/*
 * Turns a palette picture into the bytes of a BMP file in memory, and puts such bytes on disk.
 * encode_bmp works out the sizes first, emits headers, colour table and rows in file order through
 * put16 and put32, then checks the total against the size it announced. write_file knows nothing
 * of the format and returns false when opening, writing or renaming fails.
 */
#include "bmp_writer.h"
#include <cassert>
#include <cstdio>
#include <memory>

namespace artwork {

namespace {

void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

} // namespace

std::vector<std::uint8_t> encode_bmp(const IndexedImage& image) {
    const int bpp = image.bits_per_pixel;
    assert((bpp == 1 || bpp == 4 || bpp == 8) && "only palette formats are written");
    assert(image.width > 0 && image.height > 0);
    assert(image.pixels.size() == static_cast<size_t>(image.width) * image.height);
    const std::uint32_t colours = 1u << bpp;
    assert(image.palette.size() <= colours && "palette larger than the bit depth allows");

    // Rows are rounded up to whole 32-bit words: 5 pixels at 4 bpp are 20 bits, (20 + 31) / 32 = 1
    // word, so 4 bytes.
    const std::uint32_t stride = ((static_cast<std::uint32_t>(image.width) * bpp + 31) / 32) * 4;
    const std::uint32_t bits_size = stride * static_cast<std::uint32_t>(image.height);
    const std::uint32_t offset = 14 + 40 + 4 * colours;
    const std::uint32_t file_size = offset + bits_size;

    std::vector<std::uint8_t> out;
    out.reserve(file_size);
    // BITMAPFILEHEADER
    out.push_back('B');
    out.push_back('M');
    put32(out, file_size);
    put16(out, 0);
    put16(out, 0);
    put32(out, offset);
    // BITMAPINFOHEADER
    put32(out, 40);
    put32(out, static_cast<std::uint32_t>(image.width));
    put32(out, static_cast<std::uint32_t>(image.height)); // positive: bottom-up
    put16(out, 1);
    put16(out, static_cast<std::uint32_t>(bpp));
    put32(out, 0); // BI_RGB
    put32(out, bits_size);
    put32(out, 0);
    put32(out, 0);
    put32(out, colours); // biClrUsed: the whole table, stated rather than implied
    put32(out, 0);
    // RGBQUAD colour table
    for (std::uint32_t i = 0; i < colours; ++i) {
        // A short palette is filled up with black, because offset already counts 2^bpp entries.
        const std::uint32_t c = i < image.palette.size() ? image.palette[i] : 0;
        // The table wants blue, green, red, so 0xRRGGBB goes out from its low byte up.
        out.push_back(static_cast<std::uint8_t>(c));
        out.push_back(static_cast<std::uint8_t>(c >> 8));
        out.push_back(static_cast<std::uint8_t>(c >> 16));
        out.push_back(0);
    }
    // Rows, bottom row first; pixels packed from the most significant bit.
    const int per_byte = 8 / bpp;
    for (int y = image.height - 1; y >= 0; --y) {
        // Starts from zero because the pixels are ORed in; the padding bytes stay 0 as well.
        std::vector<std::uint8_t> row(stride, 0);
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t index = image.at(x, y);
            assert(index < colours);
            // At 4 bpp, x = 0 gives shift 4 (the high nibble) and x = 1 gives 0; at 8 bpp the
            // shift is 0 throughout.
            const int shift = 8 - bpp * (x % per_byte + 1);
            row[x / per_byte] |= static_cast<std::uint8_t>(index << shift);
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    assert(out.size() == file_size);
    return out;
}

bool write_file(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    // Written beside the target and renamed, so an interrupted build never leaves a short file
    // that looks up to date.
    std::filesystem::path temp = path;
    temp += ".part";
    {
        struct Closer {
            void operator()(std::FILE* f) const { std::fclose(f); }
        };
        std::unique_ptr<std::FILE, Closer> file(std::fopen(temp.c_str(), "wb"));
        if (!file) return false;
        const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
        // Closing flushes buffered data and can itself fail, so its result counts too. release()
        // keeps Closer from closing the file a second time.
        if (std::fclose(file.release()) != 0 || !written) {
            std::filesystem::remove(temp);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temp, path, error);
    return !error;
}

} // namespace artwork
