/*
 * Turns the text of the two settings into checked numbers, or into an Error whose message quotes
 * the rejected text, and computes a default zoom. Both parsers rely on parse_int for strict
 * decimal input and apply their own range afterwards.
 */
#include "display/display_settings.h"
#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

namespace platform::display {

namespace {

// What a window manager's title bar and frame take, so a zoomed window is not pushed off the
// bottom of the display.
constexpr int decoration_allowance = 40;

// from_chars on an unsigned takes no sign or leading space, and ptr != end refuses trailing
// characters, so "-5", " 800" and "800px" all fail. The cap keeps the cast to int in range.
std::optional<int> parse_int(std::string_view text) {
    unsigned value = 0;
    auto end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc {} || ptr != end || text.empty() || value > 1'000'000) return std::nullopt;
    return static_cast<int>(value);
}

} // namespace

Result<Point> parse_screen_size(std::string_view text) {
    auto quoted = "\"" + std::string(text) + "\"";
    // Splits at the first x: "800x600x2" leaves "600x2", which parse_int refuses.
    auto x = text.find_first_of("xX");
    std::optional<int> width, height;
    if (x != std::string_view::npos) {
        width = parse_int(text.substr(0, x));
        height = parse_int(text.substr(x + 1));
    }
    if (!width || !height)
        return Error { "TILVARA_SCREEN must be WIDTHxHEIGHT in pixels, for instance 800x600, not " + quoted };
    if (*width < min_screen_size.x || *height < min_screen_size.y || *width > max_screen_size.x ||
        *height > max_screen_size.y)
        return Error { "TILVARA_SCREEN " + quoted + " is outside " + std::to_string(min_screen_size.x) + "x" +
                       std::to_string(min_screen_size.y) + " .. " + std::to_string(max_screen_size.x) + "x" +
                       std::to_string(max_screen_size.y) };
    return Point { *width, *height };
}

Result<int> parse_scale(std::string_view text) {
    auto scale = parse_int(text);
    if (!scale || *scale < 1 || *scale > max_scale)
        return Error { "TILVARA_SCALE must be a whole number from 1 to " + std::to_string(max_scale) +
                       ", not \"" + std::string(text) + "\"" };
    return *scale;
}

int choose_scale(Point screen, Point usable) {
    if (screen.x <= 0 || screen.y <= 0) return 1;
    // A 640x480 screen with 1920x1080 usable gives 3 by width and (1080 - 40) / 480 = 2 by height,
    // so 2.
    int by_width = usable.x / screen.x;
    int by_height = (usable.y - decoration_allowance) / screen.y;
    return std::clamp(std::min(by_width, by_height), 1, max_scale);
}

} // namespace platform::display
