// The display's settings from the environment: TILVARA_SCREEN=WxH (the virtual screen's size,
// both backends) and TILVARA_SCALE=k (the SDL window's whole-number zoom), and the zoom the SDL
// window takes when none is asked for.
#pragma once
#include "common/geometry.h"
#include "common/result.h"
#include <string_view>

namespace platform::display {

inline constexpr Point default_screen_size { 640, 480 };
inline constexpr Point min_screen_size { 320, 200 };
inline constexpr Point max_screen_size { 4096, 4096 };
inline constexpr int max_scale = 16;

// "WIDTHxHEIGHT" in decimal (x or X), each side within min_screen_size .. max_screen_size.
Result<Point> parse_screen_size(std::string_view text);
// A whole number 1 .. max_scale.
Result<int> parse_scale(std::string_view text);

// The largest whole zoom at which a window showing the screen fits the usable part of the
// display with room left for its title bar; at least 1.
int choose_scale(Point screen, Point usable);

} // namespace platform::display
