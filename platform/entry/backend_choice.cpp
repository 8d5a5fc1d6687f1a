/*
 * Turns environment settings into one ready display backend. The screen size is settled first
 * because both backends take it, and the first setting that fails to parse ends the search with
 * its message in error and a null result.
 */
#include "entry/backend_choice.h"
#include "display/display_settings.h"
#include "display/headless/headless_backend.h"
#include "display/sdl/sdl_backend.h"
#include <cstdlib>
#include <string_view>

namespace platform {

std::unique_ptr<display::Backend> create_backend(std::string& error) {
    Point size = display::default_screen_size;
    if (const char* text = std::getenv("TILVARA_SCREEN")) {
        auto parsed = display::parse_screen_size(text);
        if (!parsed) {
            error = parsed.error();
            return nullptr;
        }
        size = *parsed;
    }

    const char* which = std::getenv("TILVARA_DISPLAY");
    // Only this exact spelling picks the headless backend; another value falls through to SDL.
    // TILVARA_SCALE is not read on this path.
    if (which && std::string_view(which) == "headless")
        return std::make_unique<display::HeadlessBackend>(size);

    std::optional<int> scale;
    if (const char* text = std::getenv("TILVARA_SCALE")) {
        auto parsed = display::parse_scale(text);
        if (!parsed) {
            error = parsed.error();
            return nullptr;
        }
        scale = *parsed;
    }
    auto sdl = display::SdlBackend::create(size, scale);
    if (!sdl) {
        error = sdl.error();
        return nullptr;
    }
    return std::move(sdl.value());
}

} // namespace platform
