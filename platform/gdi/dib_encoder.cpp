/*
 * Writes rows of 0x00RRGGBB pixels as DIB bits and picks the colour tables that go with them.
 * choose_color_table settles the table first; encode_dib_bits then takes the same table, maps each
 * pixel to an entry through ColorIndexer, and either packs the rows directly or hands the indices
 * to a run-length encoder. The table stored beside the bits must be the one passed to
 * encode_dib_bits, or the indices name the wrong colours. The streams follow the rules decode_rle
 * reads by: escapes, even padding and an end-of-bitmap mark.
 */
#include "gdi/dib_encoder.h"
#include <algorithm>
#include <unordered_set>

namespace platform::gdi {

namespace {

constexpr uint32_t kVga[16] = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};
constexpr uint32_t kStaticLow[10] = { 0x000000, 0x800000, 0x008000, 0x808000, 0x000080,
                                      0x800080, 0x008080, 0xC0C0C0, 0xC0DCC0, 0xA6CAF0 };
constexpr uint32_t kStaticHigh[10] = { 0xFFFBF0, 0xA0A0A4, 0x808080, 0xFF0000, 0x00FF00,
                                       0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF };

// Squared distance is enough for ranking, and its maximum of 3 * 255 * 255 = 195075 fits an int.
int distance(uint32_t a, uint32_t b) {
    int dr = int((a >> 16) & 0xFF) - int((b >> 16) & 0xFF);
    int dg = int((a >> 8) & 0xFF) - int((b >> 8) & 0xFF);
    int db = int(a & 0xFF) - int(b & 0xFF);
    return dr * dr + dg * dg + db * db;
}

void put_u16(std::vector<uint8_t>& out, size_t at, uint16_t v) {
    out[at] = uint8_t(v);
    out[at + 1] = uint8_t(v >> 8);
}

// Source row of scan line s of the output.
int source_row(const PixelRows& p, int scan, bool top_down) { return top_down ? scan : p.height - 1 - scan; }

// Takes 3 to 255 pixels: the count must fit a byte, and 0, 1 and 2 in its place would be read as
// escapes.
void emit_literal8(std::vector<uint8_t>& out, std::span<const uint8_t> px) {
    out.push_back(0);
    out.push_back(uint8_t(px.size()));
    out.insert(out.end(), px.begin(), px.end());
    // The decoder skips literals in whole 16-bit units, so an odd length needs a filler byte.
    if (px.size() & 1) out.push_back(0);
}

void emit_literal4(std::vector<uint8_t>& out, std::span<const uint8_t> px) {
    out.push_back(0);
    out.push_back(uint8_t(px.size()));
    // Five pixels take 3 bytes, the last low nibble being 0, and then one filler byte.
    size_t bytes = (px.size() + 1) / 2;
    for (size_t i = 0; i < bytes; ++i) {
        uint8_t hi = px[2 * i] & 0x0F;
        uint8_t lo = 2 * i + 1 < px.size() ? (px[2 * i + 1] & 0x0F) : 0;
        out.push_back(uint8_t((hi << 4) | lo));
    }
    if (bytes & 1) out.push_back(0);
}

void end_row(std::vector<uint8_t>& out, bool last) {
    out.push_back(0);
    out.push_back(last ? 1 : 0);
}

} // namespace

// Seeds the cache with the exact colours, so index_of searches only for colours not in the table.
// Indices are stored in a byte, which limits the table to 256 entries.
ColorIndexer::ColorIndexer(std::span<const uint32_t> table) : m_table(table.begin(), table.end()) {
    // The first entry of a colour wins, as a lookup by value expects.
    for (size_t i = m_table.size(); i-- > 0;)
        m_cache[m_table[i] & 0xFFFFFF] = uint8_t(i);
}

uint8_t ColorIndexer::index_of(uint32_t rgb) {
    rgb &= 0xFFFFFF;
    auto it = m_cache.find(rgb);
    if (it != m_cache.end()) return it->second;
    uint8_t best = 0;
    int best_d = INT32_MAX;
    for (size_t i = 0; i < m_table.size(); ++i) {
        int d = distance(rgb, m_table[i]);
        // The strict comparison gives a tie to the lowest index. An empty table yields 0 for any
        // colour.
        if (d < best_d) best_d = d, best = uint8_t(i);
    }
    // Each colour is searched for once; later pixels of the same colour find it in the cache.
    m_cache.emplace(rgb, best);
    return best;
}

// Any depth other than 1 or 4 gets 256 colours: 10 low ones, a 6 by 6 by 6 cube of 216, 20 greys
// and 10 high ones.
std::vector<uint32_t> standard_palette(int bpp) {
    if (bpp == 1) return { 0x000000, 0xFFFFFF };
    if (bpp == 4) return { std::begin(kVga), std::end(kVga) };
    std::vector<uint32_t> p(std::begin(kStaticLow), std::end(kStaticLow));
    static constexpr uint32_t steps[6] = { 0x00, 0x33, 0x66, 0x99, 0xCC, 0xFF };
    for (uint32_t r : steps)
        for (uint32_t g : steps)
            for (uint32_t b : steps)
                p.push_back((r << 16) | (g << 8) | b);
    for (uint32_t i = 1; i <= 20; ++i) {
        // Runs from 12 to 242, leaving out black and white, which the cube already has.
        uint32_t v = i * 255 / 21;
        p.push_back((v << 16) | (v << 8) | v);
    }
    p.insert(p.end(), std::begin(kStaticHigh), std::end(kStaticHigh));
    return p;
}

// Prefers the caller's own table if it holds every colour used, then the picture's distinct
// colours if they fit, then the own table as an approximation, and last the standard palette. One
// bit a pixel is always black and white, whatever own holds.
std::vector<uint32_t> choose_color_table(const PixelRows& pixels, int bpp, std::span<const uint32_t> own) {
    if (bpp == 1) return standard_palette(1);
    size_t n = size_t(1) << bpp;
    std::vector<uint32_t> distinct;
    std::unordered_set<uint32_t> seen;
    bool overflow = false;
    // No 24-bit colour equals this start value, so the first pixel is always looked at. Comparing
    // with the previous pixel spares a set lookup in flat areas.
    uint32_t last = 0xFFFFFFFF;
    for (int y = 0; y < pixels.height && !overflow; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            uint32_t c = pixels.at(x, y);
            if (c == last) continue;
            last = c;
            if (seen.insert(c).second) {
                distinct.push_back(c);
                // One colour too many settles it (the 17th at 4 bits), so the scan stops early.
                if (distinct.size() > n) {
                    overflow = true;
                    break;
                }
            }
        }
    }
    auto padded = [n](std::vector<uint32_t> t) {
        // The table always gets its full 2^bpp entries, the unused ones black.
        t.resize(n, 0);
        return t;
    };
    std::vector<uint32_t> own_table(own.begin(), own.end());
    for (auto& c : own_table)
        c &= 0xFFFFFF;
    bool own_fits = !own_table.empty() && own_table.size() <= n;
    if (own_fits && !overflow) {
        std::unordered_set<uint32_t> in_own(own_table.begin(), own_table.end());
        if (std::all_of(distinct.begin(), distinct.end(), [&](uint32_t c) { return in_own.count(c) != 0; }))
            return padded(own_table);
    }
    if (!overflow) return padded(distinct);
    if (own_fits) return padded(own_table);
    return standard_palette(bpp);
}

// Expects the rows in stream order. For example 5 5 5 7 8 9 9 becomes the run 03 05 and the
// literal 00 04 07 08 09 09, followed by the end mark.
std::vector<uint8_t> rle8_encode(std::span<const uint8_t> px, int width, int rows) {
    std::vector<uint8_t> out;
    for (int r = 0; r < rows; ++r) {
        const uint8_t* row = px.data() + size_t(r) * size_t(width);
        auto run_at = [&](int i, int cap) {
            int n = 1;
            while (i + n < width && n < cap && row[i + n] == row[i])
                ++n;
            return n;
        };
        int i = 0;
        while (i < width) {
            int run = run_at(i, 255);
            if (run >= 2) {
                out.push_back(uint8_t(run));
                out.push_back(row[i]);
                i += run;
                continue;
            }
            // Gather pixels that do not start a run worth breaking out for.
            int j = i + 1;
            // A pair stays inside the literal, and only three equal pixels end it. The cap of 3
            // keeps the look-ahead short.
            while (j < width && j - i < 255 && run_at(j, 3) < 3)
                ++j;
            int len = j - i;
            if (len >= 3) {
                emit_literal8(out, { row + i, size_t(len) });
            } else {
                // One or two pixels cannot be a literal, because those counts are escapes, so each
                // goes out as a run of one.
                for (int k = i; k < j; ++k) {
                    out.push_back(1);
                    out.push_back(row[k]);
                }
            }
            i = j;
        }
        end_row(out, r == rows - 1);
    }
    // Even an empty band needs its end-of-bitmap mark.
    if (rows == 0) end_row(out, true);
    return out;
}

std::vector<uint8_t> rle4_encode(std::span<const uint8_t> px, int width, int rows) {
    std::vector<uint8_t> out;
    for (int r = 0; r < rows; ++r) {
        const uint8_t* row = px.data() + size_t(r) * size_t(width);
        // A run of RLE4 repeats two alternating colours.
        auto run_at = [&](int i, int cap) {
            int n = 1;
            // At n = 1 the pixel is compared with itself, so any two neighbours count as a run of
            // 2; from there each pixel must match the one two before it.
            while (i + n < width && n < cap && row[i + n] == row[i + (n & 1)])
                ++n;
            return n;
        };
        int i = 0;
        while (i < width) {
            int run = run_at(i, 255);
            // Shorter runs are worth emitting only if they finish the row. In 1 2 3 4 4 4 4 the
            // first run is just 2, so 1 2 3 goes out as the literal 00 03 12 30 and the rest as 04
            // 44.
            if (run >= 4 || i + run == width) {
                uint8_t second = run > 1 ? row[i + 1] : row[i];
                out.push_back(uint8_t(run));
                out.push_back(uint8_t(((row[i] & 0x0F) << 4) | (second & 0x0F)));
                i += run;
                continue;
            }
            int j = i + 1;
            while (j < width && j - i < 255 && run_at(j, 4) < 4)
                ++j;
            int len = j - i;
            if (len >= 3) {
                emit_literal4(out, { row + i, size_t(len) });
            } else {
                // One or two pixels always fit a single run, as its byte holds two colours.
                out.push_back(uint8_t(len));
                uint8_t second = len > 1 ? row[i + 1] : row[i];
                out.push_back(uint8_t(((row[i] & 0x0F) << 4) | (second & 0x0F)));
            }
            i = j;
        }
        end_row(out, r == rows - 1);
    }
    if (rows == 0) end_row(out, true);
    return out;
}

Result<std::vector<uint8_t>> encode_dib_bits(const PixelRows& p, int first_scan, int lines, int bpp,
                                             uint32_t compression, bool top_down,
                                             std::span<const uint32_t> table) {
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32)
        return Error { "unsupported bits per pixel" };
    if (!((compression == 0) || (compression == 1 && bpp == 8) || (compression == 2 && bpp == 4)))
        return Error { "unsupported compression" };
    if (compression != 0 && top_down) return Error { "a run-length DIB cannot be top-down" };
    if (first_scan < 0 || lines < 0) return Error { "bad scan lines" };
    // Clamped before lines, so that the subtraction below cannot go negative. A start past the top
    // gives no lines: empty output, or just the end mark when compressed.
    first_scan = std::min(first_scan, p.height);
    lines = std::min(lines, p.height - first_scan);
    ColorIndexer indexer(table);

    if (compression != 0) {
        std::vector<uint8_t> indices(size_t(p.width) * size_t(lines));
        for (int k = 0; k < lines; ++k) {
            // Run-length data is always bottom-up, so row k of indices is scan line first_scan + k
            // counted from the bottom.
            int y = source_row(p, first_scan + k, false);
            for (int x = 0; x < p.width; ++x)
                indices[size_t(k) * size_t(p.width) + size_t(x)] = indexer.index_of(p.at(x, y));
        }
        return compression == 1 ? rle8_encode(indices, p.width, lines) : rle4_encode(indices, p.width, lines);
    }

    size_t stride = (size_t(p.width) * size_t(bpp) + 31) / 32 * 4;
    // The zero fill matters: 1- and 4-bit pixels are OR-ed in, and row padding and the fourth byte
    // of 32-bit pixels are never written.
    std::vector<uint8_t> out(stride * size_t(lines), 0);
    for (int k = 0; k < lines; ++k) {
        int y = source_row(p, first_scan + k, top_down);
        uint8_t* dst = out.data() + size_t(k) * stride;
        for (int x = 0; x < p.width; ++x) {
            uint32_t c = p.at(x, y);
            uint8_t r = uint8_t(c >> 16), g = uint8_t(c >> 8), b = uint8_t(c);
            switch (bpp) {
            case 1:
                if (indexer.index_of(c)) dst[x >> 3] |= uint8_t(0x80 >> (x & 7));
                break;
            case 4: dst[x >> 1] |= uint8_t((x & 1) ? indexer.index_of(c) : indexer.index_of(c) << 4); break;
            case 8: dst[x] = indexer.index_of(c); break;
            case 16:
                put_u16(out, size_t(dst - out.data()) + size_t(2 * x),
                        uint16_t(((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3)));
                break;
            case 24: dst[3 * x] = b, dst[3 * x + 1] = g, dst[3 * x + 2] = r; break;
            case 32: dst[4 * x] = b, dst[4 * x + 1] = g, dst[4 * x + 2] = r; break;
            }
        }
    }
    return out;
}

} // namespace platform::gdi
