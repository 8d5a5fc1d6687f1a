// Every generated bitmap has the size, depth and colour table the dialogs are laid out for, and
// a header whose offsets and sizes agree with the file.
#include "bmp_file.h"
#include "zone_fills.h"
#include <gtest/gtest.h>
#include <optional>
#include <set>

namespace {

using namespace artwork_test;

// What a bitmap must look like. The name is the file's, without folder or extension, and bpp also
// settles the size of the colour table: 1 << bpp entries.
struct Expected {
    const char* name;
    int width;
    int height;
    int bpp;
};

// ASPARAGB is the one entry with 1 bit per pixel, which is why the number of colours asked for
// below depends on the depth.
const Expected kPictures[] = {
    { "APHIDS", 119, 142, 8 },  { "ASPARAGB", 57, 57, 1 },   { "BEANLEAF", 97, 69, 8 },
    { "BLISTER", 94, 70, 8 },   { "CALOOPER", 99, 44, 8 },   { "CAMAGGOT", 77, 27, 8 },
    { "CHINCHBG", 112, 83, 8 }, { "COPOTBET", 105, 77, 8 },  { "CORNEARW", 105, 56, 8 },
    { "COWPEACU", 92, 73, 8 },  { "CUCUMBET", 103, 124, 8 }, { "CUTWORM", 81, 61, 8 },
    { "CORNBORE", 108, 30, 8 }, { "FLEABET", 86, 55, 8 },    { "HARLEQUI", 111, 74, 8 },
    { "JAPBET", 91, 70, 8 },    { "LEAFHOP", 113, 67, 8 },   { "LEAFMINE", 80, 37, 8 },
    { "MEXBB3", 108, 70, 8 },   { "ONIONMAG", 105, 113, 8 }, { "PICKLEWO", 94, 55, 8 },
    { "SLUG", 111, 47, 8 },     { "SNAIL", 115, 53, 8 },     { "SPIDERMI", 112, 79, 8 },
    { "SQUASHBG", 112, 90, 8 }, { "SQUASHVB", 101, 31, 8 },  { "STINKBUG", 104, 92, 8 },
    { "THRIPS", 115, 54, 8 },   { "TOMHORNW", 117, 58, 8 },  { "WHFLIES", 90, 54, 8 },
    { "WIREWORM", 116, 33, 8 }, { "NOBUG", 94, 98, 8 },
};

// Kept in zone order: the swatch test takes entry zone - 1, so a moved row would be compared with
// another zone's fill.
const Expected kSwatches[] = {
    { "ZONE1BMP", 139, 69, 8 }, { "ZONE2BMP", 135, 78, 8 }, { "ZONE3BMP", 134, 74, 8 },
    { "ZONE4BMP", 133, 66, 8 }, { "ZONE5BMP", 124, 68, 8 }, { "ZONE6BMP", 124, 64, 8 },
};

// The About picture has to fit left of the product name (115 dialog units) and above the push
// button (155 units) when drawn at 5, 0, with the System font's 2 pixels to a unit.
constexpr int kAboutMaxWidth = 115 * 2 - 5;
// 310 pixels. The width limit above comes to 225: 230 pixels less the 5 the picture is drawn in
// from the left.
constexpr int kAboutMaxHeight = 155 * 2;

// Layout values worked out by check_header, handed on so that the pixel readers need not derive
// the stride again.
struct Header {
    std::uint32_t colours;
    std::uint32_t stride;
};

// Checks the file and info headers against the file. Gives the colour count and row stride
// when the pixels can be read as the header says.
std::optional<Header> check_header(const std::vector<std::uint8_t>& b, int width, int height, int bpp) {
    // Failures are gathered rather than ending the check, so one run shows each wrong field; a
    // single one is enough to withhold the result.
    bool ok = true;
    auto expect = [&ok](std::uint64_t got, std::uint64_t want, const char* what) {
        EXPECT_EQ(got, want) << what;
        ok = ok && got == want;
    };
    // 54 bytes are the 14 of the file header and the 40 of the info header. Without them the
    // comparisons below would mean nothing.
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') {
        ADD_FAILURE() << "not a BMP file with an info header";
        return std::nullopt;
    }
    expect(le32(b, 2), b.size(), "bfSize");
    expect(le32(b, 6), 0, "reserved");
    expect(le32(b, 14), 40, "biSize");
    expect(le32(b, 18), static_cast<std::uint32_t>(width), "biWidth");
    expect(le32(b, 22), static_cast<std::uint32_t>(height), "biHeight (positive: bottom-up rows)");
    expect(le16(b, 26), 1, "biPlanes");
    expect(le16(b, 28), static_cast<std::uint32_t>(bpp), "biBitCount");
    expect(le32(b, 30), 0, "biCompression (BI_RGB)");
    // Zero in this field stands for the full table of the depth, 256 entries at 8 bits. A smaller
    // explicit count fails the next check.
    const std::uint32_t used = le32(b, 46);
    const std::uint32_t colours = used ? used : 1u << bpp;
    expect(colours, 1u << bpp, "a full colour table");
    // Rows are padded to whole 4-byte units. 119 pixels at 8 bits give (952 + 31) / 32 = 30 units,
    // or 120 bytes; 57 pixels at 1 bit give 2 units, or 8 bytes.
    const std::uint32_t stride = ((static_cast<std::uint32_t>(width) * bpp + 31) / 32) * 4;
    const std::uint64_t bits = static_cast<std::uint64_t>(stride) * static_cast<std::uint32_t>(height);
    // Pixels start right after the table: 14 + 40 + 1024 = 1078 at 8 bits per pixel.
    expect(le32(b, 10), 14 + 40 + 4 * colours, "bfOffBits");
    expect(le32(b, 34), bits, "biSizeImage");
    // Together with the checks above, this puts each pixel and each table entry within the file,
    // which index_at and colour_at rely on, as they check no bounds.
    expect(b.size(), 14 + 40 + 4 * colours + bits, "file size");
    return ok ? std::optional<Header>(Header { colours, stride }) : std::nullopt;
}

std::uint32_t index_at(const std::vector<std::uint8_t>& b, const Header& h, int height, int bpp, int x,
                       int y) {
    const size_t row = le32(b, 10) + static_cast<size_t>(height - 1 - y) * h.stride; // bottom-up
    const std::uint8_t byte = b[row + static_cast<size_t>(x) * static_cast<size_t>(bpp) / 8];
    // The leftmost pixel sits in the highest bits. At 1 bit per pixel, x = 10 is in byte 1 of the
    // row, shifted by 8 - 1 - 2 = 5; at 8 bits the shift is 0.
    const int shift = 8 - bpp - (x * bpp) % 8;
    return (byte >> shift) & ((1u << bpp) - 1);
}

std::uint32_t colour_at(const std::vector<std::uint8_t>& b, const Header& h, int height, int bpp, int x,
                        int y) {
    // The colour table follows the two headers, 4 bytes to an entry. The result is packed as
    // 0xRRGGBB.
    const size_t entry = 54 + 4 * static_cast<size_t>(index_at(b, h, height, bpp, x, y));
    return (static_cast<std::uint32_t>(b[entry + 2]) << 16) | (b[entry + 1] << 8) |
           b[entry]; // RGBQUAD is B, G, R
}

TEST(ArtworkFiles, PestPicturesHaveTheirSizeDepthAndAPicture) {
    std::set<std::vector<std::uint8_t>> seen;
    for (const Expected& e : kPictures) {
        SCOPED_TRACE(e.name);
        const auto bytes = read_bytes(bitmap_path(e.name));
        const std::optional<Header> h = check_header(bytes, e.width, e.height, e.bpp);
        if (!h) continue;
        // A drawing that silently drew nothing leaves the plain background.
        std::set<std::uint32_t> colours;
        for (int y = 0; y < e.height; ++y)
            for (int x = 0; x < e.width; ++x)
                colours.insert(colour_at(bytes, *h, e.height, e.bpp, x, y));
        // A 1-bit picture can show two colours at most, so it must use both.
        EXPECT_GE(colours.size(), e.bpp == 1 ? 2u : 24u);
        // Whole files are compared, so two names given the same drawing are caught.
        EXPECT_TRUE(seen.insert(bytes).second) << "the same picture as another";
    }
}

TEST(ArtworkFiles, SwatchesHoldTheZoneFillsRowForRow) {
    for (int zone = 1; zone <= 6; ++zone) {
        const Expected& e = kSwatches[zone - 1];
        SCOPED_TRACE(e.name);
        const auto bytes = read_bytes(bitmap_path(e.name));
        const std::optional<Header> h = check_header(bytes, e.width, e.height, e.bpp);
        if (!h) continue;
        int wrong = 0;
        for (int y = 0; y < e.height; ++y)
            for (int x = 0; x < e.width; ++x) {
                const zone_fills::Rgb want = zone_fills::zone_fill(zone, x, y);
                const std::uint32_t rgb = (static_cast<std::uint32_t>(want.r) << 16) | (want.g << 8) | want.b;
                // The count goes up on mismatches alone, and just the first one is reported by
                // position; a wrong fill would otherwise print thousands of lines.
                if (colour_at(bytes, *h, e.height, e.bpp, x, y) != rgb && wrong++ == 0)
                    ADD_FAILURE() << "pixel " << x << ", " << y;
            }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(ArtworkFiles, IconIsA32By32SixteenColourBitmap) {
    // At this size a row takes 16 bytes, so the file must have 14 + 40 + 64 + 512 = 630 bytes.
    EXPECT_TRUE(check_header(read_bytes(bitmap_path("yardoicon")), 32, 32, 4));
}

TEST(ArtworkFiles, AboutPictureIsAPaletteBitmapThatFitsItsArea) {
    const auto bytes = read_bytes(TILVARA_ABOUT_BMP);
    // The size is not fixed, so it comes from the file and is held to the limits. An unreadable
    // file gives 0 and a top-down bitmap a negative height; both fail below.
    const int width = static_cast<int>(le32(bytes, 18));
    const int height = static_cast<int>(le32(bytes, 22));
    EXPECT_GT(width, 0);
    EXPECT_LE(width, kAboutMaxWidth);
    EXPECT_GT(height, 0);
    EXPECT_LE(height, kAboutMaxHeight);
    EXPECT_TRUE(check_header(bytes, width, height, 8));
}

} // namespace
