/*
 * Checks that device-independent bitmaps are read and written correctly. Two tables drive the
 * decoder, one of well-formed layouts and one of damaged blocks that must be refused or drawn as
 * far as their data goes; parameterised tests pass their rows through decode_dib. Further tests
 * check where a header puts the colour table and the bits, and decode a band of scan lines held
 * apart from its header. The rest feed encoder output back through the decoder or check the chosen
 * colour table. Expected pixels start with the top row, while a positive height stores the bottom
 * row first.
 */
#include "dib_builder.h"
#include "gdi/dib_decoder.h"
#include "gdi/dib_encoder.h"
#include <climits>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <string>

using namespace platform::gdi;
using namespace dibtest;

namespace {

// Decoded pixels are 0xRRGGBB. The file data has the blue byte first, so R is stored in 24 bits as
// 0, 0, 0xFF.
constexpr uint32_t K = 0x000000, W = 0xFFFFFF, R = 0xFF0000, G = 0x00FF00, B = 0x0000FF, Y = 0xFFFF00;

// One accepted image. The block is built by calling make inside the test body, not while the
// static table is initialised.
struct ValidCase {
    const char* name;
    std::function<Bytes()> make;
    int width;
    std::vector<uint32_t> top_down_pixels; // expected, top row first
};

// Small images of every accepted layout, each with pixels chosen so that a swapped nibble, a
// wrong bit order, a missed row padding or an upside-down row order shows.
const ValidCase kValid[] = {
    { "1 bit, 9 wide (row padding), bottom-up",
      [] {
          // Nine 1-bit pixels need two bytes, padded to four. The highest bit is the leftmost
          // pixel, so the ninth pixel is the top bit of the second byte.
          Bytes b = info_header(9, 2, 1);
          table(b, { R, W });
          bytes(b, { 0b10000000, 0b10000000, 0, 0 }); // bottom row: W K K K K K K K W
          bytes(b, { 0b01000000, 0b00000000, 0, 0 }); // top row: R W R ...
          return b;
      },
      9,
      { R, W, R, R, R, R, R, R, R, W, R, R, R, R, R, R, R, W } },
    { "4 bits, nibble order",
      [] {
          // The high nibble is the left pixel: 0x12, 0x30 gives indices 1, 2, 3. The low nibble of
          // 0x30 lies past the width and is ignored.
          Bytes b = info_header(3, 1, 4, 0, 4);
          table(b, { K, R, G, B });
          bytes(b, { 0x12, 0x30, 0, 0 });
          return b;
      },
      3,
      { R, G, B } },
    { "8 bits, two rows",
      [] {
          // The rows differ only in pixel order, so either a flipped image or a missed two-byte
          // padding changes the result.
          Bytes b = info_header(2, 2, 8, 0, 3);
          table(b, { K, R, G });
          bytes(b, { 1, 2, 0, 0, 2, 1, 0, 0 });
          return b;
      },
      2,
      { G, R, R, G } },
    { "24 bits, BGR order and 4-byte row padding",
      [] {
          Bytes b = info_header(1, 2, 24);
          bytes(b, { 0xFF, 0, 0, 0 }); // bottom: blue
          bytes(b, { 0, 0, 0xFF, 0 }); // top: red
          return b;
      },
      1,
      { R, B } },
    { "24 bits top-down",
      [] {
          Bytes b = info_header(1, -2, 24);
          bytes(b, { 0xFF, 0, 0, 0 }); // top: blue
          bytes(b, { 0, 0, 0xFF, 0 });
          return b;
      },
      1,
      { B, R } },
    { "core header, 8 bits, RGBTRIPLE table",
      [] {
          // A core header has no colours-used field, so an 8-bit image has a full table of 256
          // three-byte entries. The padding to 768 bytes puts the pixel bits at 12 + 768 = 780.
          Bytes b = core_header(2, 1, 8);
          Bytes t;
          table(t, { R, G }, true);
          t.resize(256 * 3, 0);
          b.insert(b.end(), t.begin(), t.end());
          bytes(b, { 1, 0, 0, 0 });
          return b;
      },
      2,
      { G, R } },
    { "16 bits 5-5-5",
      [] {
          // A full five-bit channel must widen to 0xFF, not 0xF8: 0x7C00 has all red bits set and
          // has to equal R exactly.
          Bytes b = info_header(2, 1, 16);
          put16(b, 0x7C00);
          put16(b, 0x001F);
          return b;
      },
      2,
      { R, B } },
    { "32 bits",
      [] {
          Bytes b = info_header(1, 1, 32);
          bytes(b, { 0x00, 0xFF, 0x00, 0x00 });
          return b;
      },
      1,
      { G } },
    { "16 bits 5-6-5 bitfields after a 40-byte header",
      [] {
          // Compression 3 means that three channel masks follow the header, here red, green and
          // blue. They are not pixels: the bits start at 40 + 12 = 52. 0xFFE0 sets all red and
          // green bits, which makes yellow.
          Bytes b = info_header(2, 1, 16, 3);
          put32(b, 0xF800);
          put32(b, 0x07E0);
          put32(b, 0x001F);
          put16(b, 0x07E0);
          put16(b, 0xFFE0);
          return b;
      },
      2,
      { G, Y } },
    { "RLE8: run, absolute with padding, delta, end of line, end of bitmap",
      [] {
          // A non-zero first byte is a run length; a zero starts an escape. The absolute escape of
          // three indices carries a fourth, padding byte so that the next code starts at an even
          // offset. Reading that byte as a code would shift the rest of the stream.
          Bytes b = info_header(4, 2, 8, 1, 4);
          table(b, { K, R, G, B });
          bytes(b, { 2, 1, 0, 3, 2, 3, 2, 0, 0, 0 }); // bottom: R R, then G B (G cut at the edge)
          bytes(b, { 0, 2, 1, 0, 1, 3, 0, 1 });       // top: a step right, one B
          return b;
      },
      4,
      { K, B, K, K, R, R, G, B } },
    { "RLE4: odd run and odd absolute count",
      [] {
          // A run alternates the two nibbles of its byte, so three pixels of 0x12 are 1, 2, 1.
          // Three absolute nibbles take two bytes, already an even count, so no padding follows.
          Bytes b = info_header(5, 1, 4, 2, 4);
          table(b, { K, R, G, B });
          bytes(b, { 3, 0x12, 0, 3, 0x32, 0x10, 0, 1 }); // R G R, then abs (odd) B G -> cut at 5
          return b;
      },
      5,
      { R, G, R, B, G } },
};

// GoogleTest finds this by argument-dependent lookup and prints the case name on failure instead
// of the raw bytes of the struct.
void PrintTo(const ValidCase& c, std::ostream* os) { *os << c.name; }

class ValidDib : public testing::TestWithParam<ValidCase> {};

TEST_P(ValidDib, DecodesEveryPixel) {
    const ValidCase& c = GetParam();
    Bytes b = c.make();
    auto dib = decode_dib(b);
    ASSERT_TRUE(dib.ok()) << dib.error();
    ASSERT_EQ(dib->width(), c.width);
    // The fatal size check comes before the loop, which indexes the decoded pixels by the length
    // of the expected list.
    ASSERT_EQ(dib->pixels.size(), c.top_down_pixels.size());
    for (size_t i = 0; i < c.top_down_pixels.size(); ++i)
        EXPECT_EQ(dib->pixels[i], c.top_down_pixels[i])
            << "pixel " << i % size_t(c.width) << "," << i / size_t(c.width);
}

// GoogleTest accepts only letters, digits and underscores in these names, so the suffix is the
// table index. The readable name comes from PrintTo.
INSTANTIATE_TEST_SUITE_P(Layouts, ValidDib, testing::ValuesIn(kValid),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// Refused means that decode_dib returns an error. Decoded means that it returns an image of full
// size in which pixels without usable data are black.
enum class Outcome { Refused, Decoded };

struct BadCase {
    const char* name;
    std::function<Bytes()> make;
    Outcome outcome;
    // For decoded images: the expected pixels, top row first (checked when not empty).
    std::vector<uint32_t> pixels;
};

// Builds an RLE8 block with two colours, index 0 black and index 1 red, so the cases below show
// drawn pixels as R and untouched ones as K. A top-down image is stated by a negative height.
Bytes rle8(int w, int h, std::initializer_list<uint8_t> stream, bool top_down = false) {
    Bytes b = info_header(w, top_down ? -h : h, 8, 1, 2);
    table(b, { K, R });
    bytes(b, stream);
    return b;
}

// Refused headers come first, then blocks whose header is usable but whose table or bits are
// damaged. The size cases aim at arithmetic limits: INT32_MIN has no positive counterpart in 32
// bits, 65536 x 65536 is 2^32 and wraps to 0, and 16384 x 16384 is 2^28 pixels, which fits 32 bits
// but exceeds the decoder's limit.
const BadCase kBad[] = {
    { "bits per pixel 0", [] { return info_header(1, 1, 0); }, Outcome::Refused, {} },
    { "bits per pixel 2", [] { return info_header(1, 1, 2); }, Outcome::Refused, {} },
    { "bits per pixel 3", [] { return info_header(1, 1, 3); }, Outcome::Refused, {} },
    { "bits per pixel 30000", [] { return info_header(1, 1, 30000); }, Outcome::Refused, {} },
    { "core header with 16 bits", [] { return core_header(1, 1, 16); }, Outcome::Refused, {} },
    { "width 0", [] { return info_header(0, 1, 24); }, Outcome::Refused, {} },
    { "width negative", [] { return info_header(-5, 1, 24); }, Outcome::Refused, {} },
    { "0 x 0", [] { return info_header(0, 0, 8); }, Outcome::Refused, {} },
    { "core 0 x 0", [] { return core_header(0, 0, 8); }, Outcome::Refused, {} },
    { "height INT32_MIN", [] { return info_header(1, INT32_MIN, 24); }, Outcome::Refused, {} },
    { "width x height overflows 32 bits",
      [] { return info_header(65536, 65536, 24); },
      Outcome::Refused,
      {} },
    { "width x height overflows the pixel cap",
      [] { return info_header(16384, 16384, 1); },
      Outcome::Refused,
      {} },
    { "width beyond the cap", [] { return info_header(INT32_MAX, 1, 1); }, Outcome::Refused, {} },
    { "header truncated inside its 40 bytes",
      [] {
          // The size field still says 40, but only 30 bytes are there.
          Bytes b = info_header(1, 1, 8);
          b.resize(30);
          return b;
      },
      Outcome::Refused,
      {} },
    { "absurd header size",
      [] {
          Bytes b = info_header(1, 1, 8);
          // Byte 3 is the top byte of the little-endian size field, so 40 becomes 0x7F000028.
          b[3] = 0x7F;
          return b;
      },
      Outcome::Refused,
      {} },
    { "RLE8 with 4 bits", [] { return info_header(1, 1, 4, 1); }, Outcome::Refused, {} },
    { "unknown compression", [] { return info_header(1, 1, 8, 77); }, Outcome::Refused, {} },
    { "RLE with a top-down height",
      [] {
          return rle8(2, 2, { 2, 1, 0, 1 }, true);
      },
      Outcome::Refused,
      {} },
    { "colours used above 2^bpp: the table is longer, indices still name its first 256",
      [] {
          // One bit can name only two colours, yet the declared 300 entries still fix where the
          // bits start: 40 + 1200 = 1240. A decoder that cut the table to two entries would read
          // zeros at offset 48 and give G instead of R.
          Bytes b = info_header(1, 1, 1, 0, 300);
          table(b, { G, R });
          b.resize(40 + 300 * 4, 0);
          bytes(b, { 0x80, 0, 0, 0 });
          return b;
      },
      Outcome::Decoded,
      { R } },
    { "absurd colours used: table and bits run past the block",
      [] {
          // The block is 52 bytes long, so a table of the declared length leaves no pixel data and
          // both pixels stay black. In 32 bits the table size would wrap to 0xFFFFFFFC and put the
          // bits before the end of the header.
          Bytes b = info_header(2, 1, 8, 0, 0xFFFFFFFF);
          table(b, { R, R });
          bytes(b, { 1, 1, 0, 0 });
          return b;
      },
      Outcome::Decoded,
      { K, K } },
    { "absurd colours used on 24 bits",
      [] {
          // 0x40000000 entries of 4 bytes are exactly 2^32. If that product wrapped to 0, the bits
          // would seem to start at 40 and the pixel would come out red; black shows that the
          // offset was not wrapped.
          Bytes b = info_header(1, 1, 24, 0, 0x40000000);
          bytes(b, { 0, 0, 0xFF, 0 });
          return b;
      },
      Outcome::Decoded,
      { K } },
    { "pixel index beyond the colour table is black",
      [] {
          // Only indices 0 and 1 exist. Indices 2 and 255 must give black without reading past the
          // table.
          Bytes b = info_header(3, 1, 8, 0, 2);
          table(b, { G, R });
          bytes(b, { 1, 2, 255, 0 });
          return b;
      },
      Outcome::Decoded,
      { R, K, K } },
    { "colour table running past the block",
      [] {
          // With colours used left at 0, 8 bits imply 256 entries and bits at 1064, but the block
          // ends after three entries, at 52.
          Bytes b = info_header(1, 1, 8);
          table(b, { R, R, R });
          return b;
      },
      Outcome::Decoded,
      { K } },
    { "truncated pixel data: the valid part is drawn",
      [] {
          // Two 24-bit pixels take six bytes, padded to eight. The top row has only three bytes
          // left, so its first pixel is drawn and its second stays black: a short row is not
          // dropped whole.
          Bytes b = info_header(2, 2, 24);
          bytes(b, { 0, 0, 0xFF, 0, 0xFF, 0, 0, 0 }); // bottom row complete: R G
          bytes(b, { 0xFF, 0, 0 });                   // top row: B, then nothing
          return b;
      },
      Outcome::Decoded,
      { B, K, R, G } },
    { "RLE8 run past the end of the row does not wrap",
      [] {
          // Two of the nine pixels fit. The other seven are dropped and must not spill into the
          // row above.
          return rle8(2, 2, { 9, 1, 0, 1 });
      },
      Outcome::Decoded,
      { K, K, R, R } },
    { "RLE8 absolute run past the end of the row does not wrap",
      [] {
          return rle8(2, 2, { 0, 4, 1, 1, 1, 1, 0, 1 });
      },
      Outcome::Decoded,
      { K, K, R, R } },
    { "RLE8 delta past the image stops decoding",
      [] {
          // The first run draws one pixel, then the delta moves 255 right and 255 up. The run
          // after it must draw nothing.
          return rle8(2, 2, { 1, 1, 0, 2, 255, 255, 2, 1, 0, 1 });
      },
      Outcome::Decoded,
      { K, K, R, K } },
    { "RLE8 delta past the row",
      [] {
          // The delta reaches a valid row but column 200 of a two-pixel row. Checking the row
          // alone would let the run write far outside the image.
          return rle8(2, 2, { 0, 2, 200, 1, 2, 1, 0, 1 });
      },
      Outcome::Decoded,
      { K, K, K, K } },
    { "RLE8 end of line past the last row",
      [] {
          // Three end-of-line codes move past the only row, so the final run has no row to land
          // in.
          return rle8(1, 1, { 1, 1, 0, 0, 0, 0, 0, 0, 1, 1 });
      },
      Outcome::Decoded,
      { R } },
    { "RLE8 missing end of bitmap",
      [] {
          // The end of the data ends the image too, and what was drawn before it is kept.
          return rle8(2, 2, { 2, 1 });
      },
      Outcome::Decoded,
      { K, K, R, R } },
    { "RLE8 delta cut short",
      [] {
          // The delta has its horizontal byte but no vertical one, so it cannot be carried out;
          // the earlier pixel stays.
          return rle8(2, 1, { 1, 1, 0, 2, 1 });
      },
      Outcome::Decoded,
      { R, K } },
    { "RLE8 absolute run cut short by the block",
      [] {
          return rle8(3, 1, { 0, 3, 1 });
      },
      Outcome::Decoded,
      { R, K, K } },
    { "RLE8 stream of one byte", [] { return rle8(1, 1, { 7 }); }, Outcome::Decoded, { K } },
    { "RLE4 odd absolute count cut short",
      [] {
          // Five nibbles would need three bytes, but one is present. Its two pixels are drawn and
          // the last two stay black.
          Bytes b = info_header(4, 1, 4, 2, 2);
          table(b, { K, R });
          bytes(b, { 0, 5, 0x11 });
          return b;
      },
      Outcome::Decoded,
      { R, R, K, K } },
    { "RLE4 run past the row",
      [] {
          // Three of the 255 pixels fit, alternating indices 1, 0, 1.
          Bytes b = info_header(3, 1, 4, 2, 2);
          table(b, { K, R });
          bytes(b, { 255, 0x10, 0, 1 });
          return b;
      },
      Outcome::Decoded,
      { R, K, R } },
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class BadDib : public testing::TestWithParam<BadCase> {};

// A refused case checks only that decoding fails, not the wording of the error. A decoded case
// must match pixel for pixel, including the black ones.
TEST_P(BadDib, IsRefusedOrDrawnAsFarAsValid) {
    const BadCase& c = GetParam();
    Bytes b = c.make();
    auto dib = decode_dib(b);
    if (c.outcome == Outcome::Refused) {
        EXPECT_FALSE(dib.ok());
        return;
    }
    ASSERT_TRUE(dib.ok()) << dib.error();
    // A Decoded row has to list all of its pixels, because the counts are compared before the loop
    // uses them as bounds.
    ASSERT_EQ(dib->pixels.size(), c.pixels.size());
    for (size_t i = 0; i < c.pixels.size(); ++i)
        EXPECT_EQ(dib->pixels[i], c.pixels[i]) << "pixel " << i;
}

INSTANTIATE_TEST_SUITE_P(Malformed, BadDib, testing::ValuesIn(kBad),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(DibHeader, RefusesEveryHeaderSizeBetweenTheKnownOnes) {
    for (uint32_t size = 0; size < 40; ++size) {
        // 12 is the core header and 16 the short OS/2 form; both are accepted and tested
        // elsewhere.
        if (size == 12 || size == 16) continue;
        SCOPED_TRACE(size);
        Bytes b = info_header(1, 1, 8);
        // Sizes below 40 fit the lowest byte of the little-endian field, so changing that byte is
        // enough. Size 0 also tries an empty span.
        b[0] = uint8_t(size);
        // A block as short as the size claims, and one long enough for any header.
        EXPECT_FALSE(decode_dib(std::span(b).first(std::min<size_t>(size, b.size()))).ok());
        EXPECT_FALSE(decode_dib(b).ok());
    }
}

// The short OS/2 header: the info header's first 16 bytes, no compression, a full table.
TEST(DibHeader, TheSixteenByteFormIsAnUncompressedInfoHeader) {
    Bytes b = info_header(2, -1, 8);
    // Dropping bytes 16 to 39 leaves size, width, height, planes and bit count. Compression and
    // colours used are gone and have to take their defaults.
    b.erase(b.begin() + 16, b.begin() + 40);
    b[0] = 16;
    auto h = parse_dib_header(b);
    ASSERT_TRUE(h.ok());
    EXPECT_EQ(h->width, 2);
    // The stored height is -1; the parser reports its magnitude and keeps the direction in
    // top_down.
    EXPECT_EQ(h->height, 1);
    EXPECT_TRUE(h->top_down);
    EXPECT_EQ(h->compression, 0u);
    EXPECT_EQ(h->bits_offset(DibColors::Rgb), 16u + 256 * 4);
    // This call gets only a pointer, so the extent is worked out from the header. The vector holds
    // just 16 bytes here, so the returned span of 1040 may be measured but not read.
    EXPECT_EQ(dib_info_extent(b.data(), DibColors::Rgb).size(), 16u + 256 * 4);
    EXPECT_FALSE(parse_dib_header(std::span(b).first(15)).ok());
}

TEST(DibHeader, BitsFollowTheTableTheHeaderDeclares) {
    // 20 colours used: the bits start 40 + 80 bytes in; a 12-byte header with 4 bits: 12 + 48.
    auto h = parse_dib_header(info_header(1, 1, 8, 0, 20));
    ASSERT_TRUE(h.ok());
    EXPECT_EQ(h->bits_offset(DibColors::Rgb), 120u);
    // Palette indices are 16-bit words instead of four-byte colours: 40 + 20 * 2 = 80.
    EXPECT_EQ(h->bits_offset(DibColors::PaletteIndices), 80u);
    auto core = parse_dib_header(core_header(1, 1, 4));
    ASSERT_TRUE(core.ok());
    EXPECT_EQ(core->bits_offset(DibColors::Rgb), 60u);
}

TEST(DibSeparateBits, DecodesABandOfScanLinesWithPaletteIndices) {
    // 1 x 4 image; the bits hold scan lines 1 and 2 (counted from the bottom), colours are
    // indices into the device context's palette.
    Bytes info = info_header(1, 4, 8, 0, 2);
    // These two words are the colour table: pixel index 0 leads to palette entry 3, which is G,
    // and index 1 to entry 9, which does not exist.
    put16(info, 3);
    put16(info, 9); // beyond the palette: black
    std::vector<uint32_t> palette = { K, K, K, G };
    Bytes bits = { 1, 0, 0, 0, 0, 0, 0, 0 }; // scan 1: index 1, scan 2: index 0
    DibDecodeOptions opts;
    opts.colors = DibColors::PaletteIndices;
    opts.palette = palette;
    opts.first_scan = 1;
    opts.scan_count = 2;
    // The size of the bits may be unknown. The decoder then has to derive it from the width and
    // scan count: two rows of four bytes, exactly what the vector holds.
    for (std::optional<size_t> size : { std::optional<size_t>(bits.size()), std::optional<size_t>() }) {
        auto dib =
            decode_dib(dib_info_extent(info.data(), DibColors::PaletteIndices), bits.data(), size, opts);
        ASSERT_TRUE(dib.ok()) << dib.error();
        EXPECT_EQ(dib->first_scan, 1);
        ASSERT_EQ(dib->rows, 2);
        EXPECT_EQ(dib->pixels, (std::vector<uint32_t> { G, K })); // scan 2 on top
    }
}

// Index images with long runs, alternating pairs and noise, in widths around the 255-pixel
// limit of one run and odd widths that need padding.
std::vector<uint8_t> index_image(int w, int h, int colors, unsigned seed) {
    // A fixed seed gives the same image on each run, so a failure can be repeated.
    std::mt19937 rng(seed);
    std::vector<uint8_t> px(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        int x = 0;
        while (x < w) {
            // Kind 0 is a run of up to 300 pixels, long enough to need more than one code; 1 is
            // noise, 2 alternates two indices, and 3 is a short run of up to 7.
            int kind = int(rng() % 4);
            int len = 1 + int(rng() % (kind == 0 ? 300 : 7));
            uint8_t a = uint8_t(rng() % unsigned(colors)), c = uint8_t(rng() % unsigned(colors));
            for (int i = 0; i < len && x < w; ++i, ++x)
                px[size_t(y) * size_t(w) + size_t(x)] =
                    kind == 1 ? uint8_t(rng() % unsigned(colors)) : (kind == 2 && (i & 1) ? c : a);
        }
    }
    return px;
}

TEST(DibRle, EncodeThenDecodeGivesTheSameIndices) {
    for (int bpp : { 8, 4 }) {
        // One run code covers at most 255 pixels, so 254 to 257 straddle the point where a second
        // code is needed.
        for (int w : { 1, 2, 3, 5, 254, 255, 256, 257, 600 }) {
            SCOPED_TRACE(testing::Message() << bpp << " bits, width " << w);
            int h = 7;
            int colors = 1 << bpp;
            auto px = index_image(w, h, colors, unsigned(w * bpp));
            // Rows go to the encoder bottom scan first.
            std::vector<uint8_t> dib_order(px.size());
            // Row 0 of the encoder's input is the last picture row, here row 6. The decoder turns
            // the order back, so its result is compared with px directly.
            for (int y = 0; y < h; ++y)
                std::copy_n(px.begin() + (h - 1 - y) * w, w, dib_order.begin() + y * w);
            auto stream = bpp == 8 ? rle8_encode(dib_order, w, h) : rle4_encode(dib_order, w, h);
            Bytes b = info_header(w, h, uint16_t(bpp), bpp == 8 ? 1 : 2, uint32_t(colors));
            // Entry i is the grey whose three channels equal i. All entries differ, so a decoded
            // colour identifies its index.
            for (int i = 0; i < colors; ++i)
                table(b, { uint32_t(i) * 0x010101u });
            b.insert(b.end(), stream.begin(), stream.end());
            auto dib = decode_dib(b);
            ASSERT_TRUE(dib.ok()) << dib.error();
            for (size_t i = 0; i < px.size(); ++i) {
                ASSERT_EQ(dib->pixels[i], uint32_t(px[i]) * 0x010101u)
                    << "pixel " << i % size_t(w) << "," << i / size_t(w);
            }
            // Rows of one colour compress: 2 bytes per 255 pixels and an end code.
            std::vector<uint8_t> flat(size_t(w) * 2, 3);
            auto packed = bpp == 8 ? rle8_encode(flat, w, 2) : rle4_encode(flat, w, 2);
            // The division rounds up. For width 256 a row needs two runs, so the total is 2 * (2 *
            // 2 + 2) = 12 bytes; for 255 it is 8.
            EXPECT_EQ(packed.size(), size_t(2 * (2 * ((w + 254) / 255) + 2)));
        }
    }
}

TEST(DibEncode, RgbOutputDecodesToTheSourcePixels) {
    // A 5 x 3 picture of six colours, through every uncompressed depth that can hold them.
    std::vector<uint32_t> src = { R, G, B, W, K, K, W, B, G, R, Y, Y, R, R, K };
    // The rows refer to the memory of src, 20 bytes apart, so src must stay alive and unchanged
    // while they are used.
    PixelRows rows { reinterpret_cast<const uint8_t*>(src.data()), 5 * 4, 5, 3 };
    for (int bpp : { 4, 8, 24, 32 }) {
        SCOPED_TRACE(bpp);
        // Depths of 24 and 32 bits store colours directly and get an empty table, which also makes
        // the header's colours-used field 0.
        auto table_colors = bpp <= 8 ? choose_color_table(rows, bpp, {}) : std::vector<uint32_t> {};
        for (bool top_down : { false, true }) {
            auto bits = encode_dib_bits(rows, 0, 3, bpp, 0, top_down, table_colors);
            ASSERT_TRUE(bits.ok());
            // The sign of the height must agree with the direction given to the encoder, or the
            // picture would decode upside down.
            Bytes b = info_header(5, top_down ? -3 : 3, uint16_t(bpp), 0, uint32_t(table_colors.size()));
            for (uint32_t c : table_colors)
                table(b, { c });
            b.insert(b.end(), bits->begin(), bits->end());
            auto dib = decode_dib(b);
            ASSERT_TRUE(dib.ok()) << dib.error();
            EXPECT_EQ(dib->pixels, src);
        }
    }
}

TEST(DibEncode, ColourTablePrefersTheBitmapsOwnPalette) {
    std::vector<uint32_t> src = { G, R };
    PixelRows rows { reinterpret_cast<const uint8_t*>(src.data()), 8, 2, 1 };
    // This palette holds both picture colours plus an unused one in front. Finding B at index 0
    // shows that the palette keeps its own order.
    std::vector<uint32_t> own = { B, R, G };
    auto t = choose_color_table(rows, 8, own);
    ASSERT_EQ(t.size(), 256u);
    EXPECT_EQ(t[0], B);
    EXPECT_EQ(t[2], G);
    // A palette that lacks a colour of the picture loses to the picture's own colours.
    std::vector<uint32_t> wrong = { B, W };
    t = choose_color_table(rows, 4, wrong);
    // The table is filled up to the 16 entries of 4 bits, with the picture's colours first in
    // order of appearance.
    EXPECT_EQ(t.size(), 16u);
    EXPECT_EQ(t[0], G);
    EXPECT_EQ(t[1], R);
    // More colours than fit: the standard palette, nearest colours.
    std::vector<uint32_t> many(40);
    // The step keeps channels from carrying into each other: the largest factor, 39, gives 234,
    // 156 and 78. All 40 colours therefore differ, more than 16 entries can hold.
    for (size_t i = 0; i < many.size(); ++i)
        many[i] = uint32_t(i * 0x060402);
    PixelRows lots { reinterpret_cast<const uint8_t*>(many.data()), many.size() * 4, int(many.size()), 1 };
    EXPECT_EQ(choose_color_table(lots, 4, {}), standard_palette(4));
    ColorIndexer vga(standard_palette(4));
    EXPECT_EQ(vga.index_of(0xF01010), 9); // nearest to bright red
}

} // namespace
