// The six planting-zone fills, shared by the zone swatches and the zone map: the colour of pixel
// (x, y) of a picture filled for zone k. x and y count from the picture's top-left corner, y
// downwards, both from 0. Plain C++ with no dependencies, so any generator can include it; the
// README gives the same rules in words for generators written in other languages.
#pragma once
#include <cstdint>

namespace zone_fills {

struct Rgb {
    std::uint8_t r;
    std::uint8_t g;
    std::uint8_t b;
    constexpr bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb kGreen { 32, 168, 48 };
inline constexpr Rgb kBlack { 0, 0, 0 };
inline constexpr Rgb kYellow { 255, 224, 0 };
inline constexpr Rgb kRed { 208, 32, 32 };

inline constexpr int kZoneCount = 6;
inline constexpr int kCheckSize = 4;   // zone 1: square checks, kCheckSize pixels a side
inline constexpr int kDotPitch = 6;    // zones 2 and 6: one dot per kDotPitch x kDotPitch cell
inline constexpr int kDotOffset = 2;   // the dot's top-left corner inside its cell
inline constexpr int kDotSize = 2;     // the dot is kDotSize x kDotSize pixels
inline constexpr int kStripeWidth = 4; // zone 4: diagonal stripes, kStripeWidth steps of x + y each

// Odd rows of dot cells are shifted right by half a pitch, so the dots sit in a staggered grid.
constexpr bool is_dot(int x, int y) {
    const int row = y / kDotPitch;
    const int sx = x + (row % 2) * (kDotPitch / 2);
    const int cx = sx % kDotPitch;
    const int cy = y % kDotPitch;
    return cx >= kDotOffset && cx < kDotOffset + kDotSize && cy >= kDotOffset && cy < kDotOffset + kDotSize;
}

// zone is 1 to 6; x, y >= 0. Any other zone gives black.
constexpr Rgb zone_fill(int zone, int x, int y) {
    switch (zone) {
    case 1: return ((x / kCheckSize) + (y / kCheckSize)) % 2 == 1 ? kBlack : kGreen;
    case 2: return is_dot(x, y) ? kBlack : kGreen;
    case 3: return kGreen;
    case 4: return ((x + y) / kStripeWidth) % 2 == 0 ? kYellow : kGreen;
    case 5: return kYellow;
    case 6: return is_dot(x, y) ? kYellow : kRed;
    default: return kBlack;
    }
}

} // namespace zone_fills
