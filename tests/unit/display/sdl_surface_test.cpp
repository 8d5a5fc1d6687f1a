// The screen in the SDL window's surface, on SDL's dummy video driver (whose window surface is
// SDL_PIXELFORMAT_RGB888 memory that SDL frees and makes anew when the window's size changes): at
// zoom 1 the screen draws straight into the surface, and through new surfaces of every size its
// picture is kept and shown whole.
#include "display/screen.h"
#include "display/sdl/sdl_backend.h"
#include "gdi/screen_dc.h"
#include "win16/gdi.h"
#include "win16/user.h"
#include <SDL2/SDL.h>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace platform;
using namespace platform::display;

namespace {

std::unique_ptr<SdlBackend> open_window(int scale) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto backend = SdlBackend::create(default_screen_size, scale);
    EXPECT_TRUE(backend) << backend.error();
    if (!backend) return nullptr;
    // As the program starts: the screen is made, then drawn.
    Screen::the().resize(default_screen_size.x, default_screen_size.y);
    backend.value()->screen_resized();
    return std::move(backend.value());
}

// Draws over the screen's rectangle r as a window would.
void draw(const Rect& r, COLORREF color) {
    auto& screen = Screen::the();
    HDC dc = gdi::create_screen_dc({ 0, 0 }, Region(screen.bounds()));
    HBRUSH brush = CreateSolidBrush(color);
    RECT rc { r.left, r.top, r.right, r.bottom };
    FillRect(dc, &rc, brush);
    DeleteObject(brush);
    SetBkMode(dc, TRANSPARENT);
    TextOut(dc, r.left + 2, r.top + 2, "Kohlrabi", 8);
    gdi::destroy_screen_dc(dc);
}

std::vector<uint32_t> screen_pixels() {
    auto& screen = Screen::the();
    std::vector<uint32_t> out;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            out.push_back(screen.pixel(x, y));
    return out;
}

// Takes what SDL queued and answers as the window manager does; then presents. The kinds of
// events seen.
std::vector<InputEvent::Type> pump_and_present(SdlBackend& sdl) {
    std::vector<InputEvent::Type> seen;
    InputEvent ev;
    auto& screen = Screen::the();
    while (sdl.wait_event(ev, 20)) {
        seen.push_back(ev.type);
        if (ev.type == InputEvent::Type::Resized) {
            screen.resize(ev.width, ev.height);
            sdl.screen_resized();
        } else if (ev.type == InputEvent::Type::Expose) {
            screen.damage(screen.bounds());
        }
    }
    if (screen.has_damage()) sdl.present(screen.take_damage());
    return seen;
}

bool saw(const std::vector<InputEvent::Type>& seen, InputEvent::Type type) {
    for (auto t : seen)
        if (t == type) return true;
    return false;
}

// The window shows the screen: every surface pixel is the screen pixel under it, at the zoom.
void expect_window_shows_screen(SdlBackend& sdl) {
    SDL_Surface* surface = SDL_GetWindowSurface(sdl.window());
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    ASSERT_EQ(surface->format->format, SDL_PIXELFORMAT_RGB888);
    auto& screen = Screen::the();
    int k = sdl.scale();
    int w = std::min(surface->w / k, screen.width()), h = std::min(surface->h / k, screen.height());
    for (int y = 0; y < h * k; ++y) {
        auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                      static_cast<size_t>(y) * surface->pitch);
        for (int x = 0; x < w * k; ++x)
            ASSERT_EQ(row[x] & 0xFFFFFF, screen.pixel(x / k, y / k)) << x << "," << y;
    }
}

TEST(SdlWindowSurface, AtZoomOneTheScreenDrawsIntoItAndAtZoomTwoItIsCopied) {
    for (int scale : { 1, 2 }) {
        SCOPED_TRACE(scale);
        auto sdl = open_window(scale);
        ASSERT_TRUE(sdl);
        SDL_Surface* surface = SDL_GetWindowSurface(sdl->window());
        ASSERT_NE(surface, nullptr);
        if (scale == 1)
            EXPECT_EQ(Screen::the().lent_pixels(), surface->pixels);
        else
            EXPECT_EQ(Screen::the().lent_pixels(), nullptr);
        draw({ 20, 30, 300, 200 }, RGB(200, 30, 30));
        pump_and_present(*sdl);
        expect_window_shows_screen(*sdl);
        draw({ 250, 100, 600, 460 }, RGB(30, 30, 200));
        sdl->present(Screen::the().take_damage());
        expect_window_shows_screen(*sdl);
    }
}

TEST(SdlWindowSurface, KeepsThePictureThroughNewSurfacesOfEverySize) {
    auto sdl = open_window(1);
    ASSERT_TRUE(sdl);
    SDL_Window* window = sdl->window();
    // A window manager may make the window smaller than its minimum.
    SDL_SetWindowMinimumSize(window, 1, 1);
    draw({ 10, 10, 630, 470 }, RGB(0, 128, 0));
    pump_and_present(*sdl);

    struct Step {
        Point window;
        bool resized; // the screen follows the window (and is cleared): otherwise it is exposed
        bool lent;    // the screen draws into the window surface
    };
    const Step steps[] = {
        { { 300, 200 }, false, false }, // smaller than the screen, which stays 640 x 480
        { { 640, 480 }, false, true },
        { { 800, 600 }, true, true },
        { { 801, 599 }, true, true },
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << step.window.x << "x" << step.window.y);
        // Drawn after SDL marked the old surface invalid, before it makes the new one.
        SDL_SetWindowSize(window, step.window.x, step.window.y);
        draw({ 100, 150, 400, 350 }, RGB(step.window.x % 256, 40, 90));
        std::vector<uint32_t> before = screen_pixels();
        auto seen = pump_and_present(*sdl);
        EXPECT_EQ(saw(seen, InputEvent::Type::Resized), step.resized);
        EXPECT_EQ(saw(seen, InputEvent::Type::Expose), !step.resized);
        SDL_Surface* surface = SDL_GetWindowSurface(window);
        ASSERT_NE(surface, nullptr);
        EXPECT_EQ(Screen::the().lent_pixels() == surface->pixels, step.lent);
        if (!step.resized) {
            EXPECT_EQ(screen_pixels(), before) << "the picture was lost";
        }
        // What is drawn now is shown.
        draw({ 5, 5, 200, 120 }, RGB(250, 200, 0));
        sdl->present(Screen::the().take_damage());
        expect_window_shows_screen(*sdl);
    }

    // The window's pixels go with the backend; the picture stays with the screen.
    std::vector<uint32_t> before = screen_pixels();
    sdl.reset();
    EXPECT_EQ(Screen::the().lent_pixels(), nullptr);
    EXPECT_EQ(screen_pixels(), before);
}

} // namespace
