#include "gdi/dib_cache.h"
#include "gdi/block_extent.h"
#include "kernel/memory_manager.h"
#include <algorithm>
#include <cstring>
#include <list>

namespace platform::gdi {

namespace {

// A few pictures are drawn again and again (the map, the About box's picture); more than this
// are decoded each time they are drawn.
constexpr size_t kKept = 4;

// Four independent lanes of (h ^ word) * odd: each step is a bijection, so a change of any one
// word always changes the result.
uint64_t fingerprint(std::span<const uint8_t> bytes, uint64_t seed) {
    constexpr uint64_t k = 0x9E3779B97F4A7C15ull;
    uint64_t h0 = seed ^ 0x243F6A8885A308D3ull, h1 = seed ^ 0x13198A2E03707344ull,
             h2 = seed ^ 0xA4093822299F31D0ull, h3 = seed ^ 0x082EFA98EC4E6C89ull;
    const uint8_t* p = bytes.data();
    size_t n = bytes.size(), i = 0;
    auto word = [p](size_t at) {
        uint64_t w;
        std::memcpy(&w, p + at, 8);
        return w;
    };
    for (; i + 32 <= n; i += 32) {
        h0 = (h0 ^ word(i)) * k;
        h1 = (h1 ^ word(i + 8)) * k;
        h2 = (h2 ^ word(i + 16)) * k;
        h3 = (h3 ^ word(i + 24)) * k;
    }
    for (; i < n; ++i)
        h0 = (h0 ^ p[i]) * k;
    uint64_t h = h0 ^ (h1 << 1 | h1 >> 63) ^ (h2 << 2 | h2 >> 62) ^ (h3 << 3 | h3 >> 61) ^ n;
    h ^= h >> 29;
    return h * k;
}

struct Key {
    BlockPlace info;
    BlockPlace bits;
    DibColors colors { DibColors::Rgb };
    std::vector<uint32_t> palette; // only for palette indices
    int first_scan { 0 };
    int scan_count { -1 };

    bool operator==(const Key&) const = default;
};

struct Entry {
    Key key;
    uint64_t print { 0 };
    DecodedDib dib;
};

struct Kept {
    std::list<Entry> entries; // most recently drawn first
    DecodedDib loose;         // the last one that could not be kept
};

void forget_block(HandleKind kind, WORD h);

Kept& kept() {
    static Kept k = [] {
        MemoryManager::the().set_release_hook(forget_block);
        return Kept {};
    }();
    return k;
}

void forget_block(HandleKind kind, WORD h) {
    kept().entries.remove_if([&](const Entry& e) {
        return (e.key.info.kind == kind && e.key.info.handle == h) ||
               (e.key.bits.kind == kind && e.key.bits.handle == h);
    });
}

} // namespace

Result<const DecodedDib*> decode_dib_kept(std::span<const uint8_t> info, const uint8_t* bits,
                                          const DibDecodeOptions& options) {
    Kept& k = kept();
    auto info_at = block_place(info.data());
    auto bits_at = block_place(bits);
    auto header = parse_dib_header(info);
    if (!info_at || !bits_at || !header) {
        auto dib =
            decode_dib(info, bits, bits_at ? std::optional<size_t>(bits_at->extent) : std::nullopt, options);
        if (!dib) return Error { dib.error() };
        k.loose = std::move(*dib);
        return &k.loose;
    }
    // The bytes the decoder may read: the header and table, and the rows (or, compressed, all
    // of the block after the bits).
    size_t bits_size = bits_at->extent;
    if (!header->rle())
        bits_size = size_t(std::min<uint64_t>(bits_size, header->stride() * uint64_t(header->height)));
    uint64_t print = fingerprint({ bits, bits_size }, fingerprint(info, 0));
    Key key { *info_at, *bits_at, options.colors, {}, options.first_scan, options.scan_count };
    if (options.colors == DibColors::PaletteIndices)
        key.palette.assign(options.palette.begin(), options.palette.end());
    for (auto it = k.entries.begin(); it != k.entries.end(); ++it) {
        if (!(it->key == key)) continue;
        if (it->print == print) {
            k.entries.splice(k.entries.begin(), k.entries, it);
            return &k.entries.front().dib;
        }
        k.entries.erase(it);
        break;
    }
    // Kept as indices where the picture allows: a quarter of the memory of its colours, or at
    // 8 bits none (the rows are read from the bits, at the same place as long as the entry lives:
    // the block's generation is part of the key).
    DibDecodeOptions as_indices = options;
    as_indices.indices = true;
    auto dib = decode_dib(info, bits, bits_at->extent, as_indices);
    if (!dib) return Error { dib.error() };
    k.entries.push_front(Entry { std::move(key), print, std::move(*dib) });
    if (k.entries.size() > kKept) k.entries.pop_back();
    return &k.entries.front().dib;
}

size_t kept_dib_count() { return kept().entries.size(); }

size_t kept_dib_bytes() {
    size_t n = 0;
    for (const Entry& e : kept().entries)
        n += e.dib.pixels.size() * sizeof(uint32_t) + e.dib.indices.size() +
             e.dib.lut.size() * sizeof(uint32_t);
    return n;
}

} // namespace platform::gdi
