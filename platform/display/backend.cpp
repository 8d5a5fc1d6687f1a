/*
 * Picks the backend from the environment. A setting that does not parse, or an SDL window that
 * cannot be opened, puts a message in error and returns null, so the caller must test the pointer.
 */
#include "display/backend.h"
#include "display/display_settings.h"
#include "display/headless/headless_backend.h"
#include "display/sdl/sdl_backend.h"
#include <cstdlib>
#include <string_view>

namespace platform::display {

std::unique_ptr<Backend> create_backend(std::string& error) {
    Point size = default_screen_size;
    if (const char* text = std::getenv("TILVARA_SCREEN")) {
        auto parsed = parse_screen_size(text);
        if (!parsed) {
            error = parsed.error();
            return nullptr;
        }
        size = *parsed;
    }

    const char* which = std::getenv("TILVARA_DISPLAY");
    // Returning here means TILVARA_SCALE is not even parsed for the headless backend; any other
    // value goes on to SDL.
    if (which && std::string_view(which) == "headless") return std::make_unique<HeadlessBackend>(size);

    std::optional<int> scale;
    if (const char* text = std::getenv("TILVARA_SCALE")) {
        auto parsed = parse_scale(text);
        if (!parsed) {
            error = parsed.error();
            return nullptr;
        }
        scale = *parsed;
    }
    auto sdl = SdlBackend::create(size, scale);
    if (!sdl) {
        error = sdl.error();
        return nullptr;
    }
    return std::move(sdl.value());
}

} // namespace platform::display
