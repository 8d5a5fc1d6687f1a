// The SDL backend's window on the desktop, on SDL's dummy video driver (no window manager to
// iconify it): a minimise request reaches SDL and is taken, and the desktop's restore of the
// window comes back as the window manager's Restored event.
#include "display/sdl/sdl_backend.h"
#include <SDL2/SDL_events.h>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace platform;
using namespace platform::display;

namespace {

TEST(SdlDesktopWindow, TakesTheMinimiseRequestAndReportsTheDesktopsRestore) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto backend = SdlBackend::create({ 640, 480 }, 1);
    ASSERT_TRUE(backend) << backend.error();
    SdlBackend& sdl = *backend.value();
    EXPECT_TRUE(sdl.minimize()) << "the screen would draw the icon itself";

    struct Case {
        SDL_WindowEventID event;
        bool restored;
    };
    const Case cases[] = { { SDL_WINDOWEVENT_MINIMIZED, false }, { SDL_WINDOWEVENT_RESTORED, true } };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.event));
        SDL_Event e {};
        e.type = SDL_WINDOWEVENT;
        e.window.event = c.event;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        InputEvent got;
        bool restored = false;
        while (sdl.wait_event(got, 100))
            restored = restored || got.type == InputEvent::Type::Restored;
        EXPECT_EQ(restored, c.restored);
    }
}

} // namespace
