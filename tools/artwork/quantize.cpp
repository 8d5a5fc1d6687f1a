/*
 * Counts the distinct colours of a picture and, when they exceed the limit, cuts the colour list
 * into boxes whose weighted means become the palette. The boxes are index ranges over one shared
 * vector, which sorting reorders in place, so each sort must keep to its own box. analyse stores
 * the best axis and cut in the box, and quantize must sort by that axis before it uses the cut.
 * Both routes through quantize end in map_to_palette, which turns pixels into palette indexes.
 */
#include "quantize.h"
#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <limits>
#include <map>
#include <unordered_map>

namespace artwork {

namespace {

// One distinct colour with its number of pixels, at least 1, so a non-empty range has a weight
// above zero.
struct Entry {
    std::array<int, 3> c; // r, g, b
    std::uint64_t count;
};

// k = 0, 1, 2 picks red, green, blue: 0x123456 with k = 1 shifts by 8 and gives 0x34. Bits above
// the low 24 have no effect.
int channel(std::uint32_t rgb, int k) { return static_cast<int>((rgb >> (16 - 8 * k)) & 0xFF); }

struct Box {
    size_t begin;
    size_t end; // entries [begin, end) of the shared array
    double error { 0 };
    int axis { 0 };
    size_t cut { 0 }; // first entry of the second half, when error > 0
};

void sort_by(std::vector<Entry>& entries, const Box& box, int axis) {
    std::sort(entries.begin() + static_cast<std::ptrdiff_t>(box.begin),
              entries.begin() + static_cast<std::ptrdiff_t>(box.end), [axis](const Entry& a, const Entry& b) {
                  // Ties on the axis fall back to the whole colour. As the colours are distinct
                  // this is a total order, so sorting the same range again gives the same sequence
                  // and a stored cut still fits.
                  return a.c[axis] != b.c[axis] ? a.c[axis] < b.c[axis] : a.c < b.c;
              });
}

// Finds the axis and position that split the box with the least summed squared error; the
// box's error gain from that split is its priority.
void analyse(Box& box, std::vector<Entry>& entries) {
    box.error = 0;
    const size_t n = box.end - box.begin;
    if (n < 2) return;
    double best = std::numeric_limits<double>::max();
    double own = 0;
    // Prefix sums of weight, of weighted channel values and of weighted squares.
    std::vector<double> w(n + 1), q(n + 1);
    std::array<std::vector<double>, 3> cs;
    for (auto& v : cs)
        v.resize(n + 1);
    for (int axis = 0; axis < 3; ++axis) {
        sort_by(entries, box, axis);
        for (size_t i = 0; i < n; ++i) {
            const Entry& e = entries[box.begin + i];
            const double cnt = static_cast<double>(e.count);
            double sq = 0;
            for (int k = 0; k < 3; ++k) {
                sq += static_cast<double>(e.c[k]) * e.c[k];
                cs[k][i + 1] = cs[k][i] + cnt * e.c[k];
            }
            w[i + 1] = w[i] + cnt;
            q[i + 1] = q[i] + cnt * sq;
        }
        // Squared error of a range: the sum over channels of sum(x^2) - sum(x)^2 / weight.
        auto range_error = [&](size_t a, size_t b) {
            const double weight = w[b] - w[a];
            double err = q[b] - q[a];
            for (int k = 0; k < 3; ++k) {
                const double sum = cs[k][b] - cs[k][a];
                err -= sum * sum / weight;
            }
            return err;
        };
        // For one channel with values 0 (3 pixels), 10 and 20 (1 each), the whole box has error
        // 500 - 30 * 30 / 5 = 320. Cutting after 0 leaves 0 + 50, cutting after 10 leaves 75 + 0,
        // so the first cut wins with a gain of 270.
        own = range_error(0, n);
        for (size_t i = 1; i < n; ++i) {
            if (entries[box.begin + i - 1].c[axis] == entries[box.begin + i].c[axis])
                continue; // cut only between distinct values of the axis
            const double err = range_error(0, i) + range_error(i, n);
            if (err < best) {
                best = err;
                box.axis = axis;
                box.cut = box.begin + i;
            }
        }
    }
    // Two or more distinct colours differ on some axis, so a cut was found. The floor of 1e-9
    // keeps such a box splittable when rounding brings the gain to zero or below.
    box.error = best == std::numeric_limits<double>::max() ? 0 : std::max(own - best, 1e-9);
}

// Weights each colour by its pixels: 0 three times and 10 once give 2.5, rounded to 3. The box
// must not be empty, or the division is by zero.
std::uint32_t mean_colour(const std::vector<Entry>& entries, const Box& box) {
    double w = 0;
    std::array<double, 3> sum { 0, 0, 0 };
    for (size_t i = box.begin; i < box.end; ++i) {
        w += static_cast<double>(entries[i].count);
        for (int k = 0; k < 3; ++k)
            sum[k] += static_cast<double>(entries[i].count) * entries[i].c[k];
    }
    std::uint32_t out = 0;
    for (int k = 0; k < 3; ++k) {
        const int v = std::clamp(static_cast<int>(sum[k] / w + 0.5), 0, 255);
        out = (out << 8) | static_cast<std::uint32_t>(v);
    }
    return out;
}

int distance2(std::uint32_t a, std::uint32_t b) {
    int d = 0;
    for (int k = 0; k < 3; ++k) {
        const int diff = channel(a, k) - channel(b, k);
        d += diff * diff;
    }
    return d;
}

} // namespace

IndexedImage map_to_palette(const std::vector<std::uint32_t>& rgb, int width, int height, int bits_per_pixel,
                            const std::vector<std::uint32_t>& palette) {
    assert(!palette.empty() && palette.size() <= (1u << bits_per_pixel));
    assert(rgb.size() == static_cast<size_t>(width) * height);
    IndexedImage image;
    image.width = width;
    image.height = height;
    image.bits_per_pixel = bits_per_pixel;
    image.palette = palette;
    image.pixels.resize(rgb.size());
    // Remembers the index found for each colour, so the palette is searched once per distinct
    // colour, not once per pixel.
    std::unordered_map<std::uint32_t, std::uint8_t> nearest;
    for (size_t i = 0; i < rgb.size(); ++i) {
        const std::uint32_t c = rgb[i] & 0xFFFFFF;
        auto it = nearest.find(c);
        if (it == nearest.end()) {
            size_t best = 0;
            int best_d = std::numeric_limits<int>::max();
            for (size_t p = 0; p < palette.size(); ++p) {
                const int d = distance2(c, palette[p]);
                // On equal distance the lower palette index stays.
                if (d < best_d) {
                    best_d = d;
                    best = p;
                }
            }
            it = nearest.emplace(c, static_cast<std::uint8_t>(best)).first;
        }
        image.pixels[i] = it->second;
    }
    return image;
}

IndexedImage quantize(const std::vector<std::uint32_t>& rgb, int width, int height, int bits_per_pixel,
                      int max_colours) {
    assert(max_colours >= 2 && max_colours <= (1 << bits_per_pixel));
    std::map<std::uint32_t, std::uint64_t> histogram; // ordered, so the result never depends on hashing
    for (std::uint32_t c : rgb)
        ++histogram[c & 0xFFFFFF];

    std::vector<std::uint32_t> palette;
    if (histogram.size() <= static_cast<size_t>(max_colours)) {
        for (const auto& [c, n] : histogram)
            palette.push_back(c);
        return map_to_palette(rgb, width, height, bits_per_pixel, palette);
    }

    std::vector<Entry> entries;
    entries.reserve(histogram.size());
    for (const auto& [c, n] : histogram)
        entries.push_back({ { channel(c, 0), channel(c, 1), channel(c, 2) }, n });

    std::vector<Box> boxes { Box { 0, entries.size() } };
    analyse(boxes[0], entries);
    // The boxes cover all entries without overlap; a round replaces one box by its two non-empty
    // halves, so the count grows by one.
    while (boxes.size() < static_cast<size_t>(max_colours)) {
        auto it = std::max_element(boxes.begin(), boxes.end(),
                                   [](const Box& a, const Box& b) { return a.error < b.error; });
        if (it->error <= 0) break;
        Box box = *it;
        // analyse() left the entries sorted by its last axis; sort again by the chosen one.
        sort_by(entries, box, box.axis);
        Box first { box.begin, box.cut };
        Box second { box.cut, box.end };
        analyse(first, entries);
        analyse(second, entries);
        *it = first;
        // Comes after the write through the iterator, since growing the vector may invalidate it.
        boxes.push_back(second);
    }
    for (const Box& box : boxes)
        palette.push_back(mean_colour(entries, box));
    std::sort(palette.begin(), palette.end());
    // Two boxes can round to the same mean, so the palette may end up shorter than max_colours.
    palette.erase(std::unique(palette.begin(), palette.end()), palette.end());
    return map_to_palette(rgb, width, height, bits_per_pixel, palette);
}

} // namespace artwork
