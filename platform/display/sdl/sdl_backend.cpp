#include "display/sdl/sdl_backend.h"
#include "common/cp1252.h"
#include "display/display_settings.h"
#include "display/screen.h"
#include "display/sdl/sdl_input.h"
#include "display/sdl/x_presenter.h"
#include "display/sdl/zoom.h"
#include <SDL2/SDL.h>
#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace platform::display {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
struct SdlFree {
    void operator()(char* text) const { SDL_free(text); }
};

std::string no_display_message(const std::string& why) {
    std::string program = program_invocation_short_name;
    return "cannot open a window: " + why + ".\nRun " + program +
           " in a desktop session, or under a virtual X server with `xvfb-run ./" + program +
           "`, or set TILVARA_DISPLAY=headless to run it for the automation driver.";
}

SDL_SystemCursor system_cursor(CursorShape shape) {
    switch (shape) {
    case CursorShape::Arrow: return SDL_SYSTEM_CURSOR_ARROW;
    case CursorShape::IBeam: return SDL_SYSTEM_CURSOR_IBEAM;
    case CursorShape::Wait: return SDL_SYSTEM_CURSOR_WAIT;
    case CursorShape::Cross: return SDL_SYSTEM_CURSOR_CROSSHAIR;
    case CursorShape::SizeAll: return SDL_SYSTEM_CURSOR_SIZEALL;
    case CursorShape::SizeNWSE: return SDL_SYSTEM_CURSOR_SIZENWSE;
    case CursorShape::SizeNESW: return SDL_SYSTEM_CURSOR_SIZENESW;
    case CursorShape::SizeWE: return SDL_SYSTEM_CURSOR_SIZEWE;
    case CursorShape::SizeNS: return SDL_SYSTEM_CURSOR_SIZENS;
    }
    return SDL_SYSTEM_CURSOR_ARROW;
}

std::optional<MouseButton> mouse_button(uint8_t sdl_button) {
    switch (sdl_button) {
    case SDL_BUTTON_LEFT: return MouseButton::Left;
    case SDL_BUTTON_RIGHT: return MouseButton::Right;
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    default: return std::nullopt;
    }
}

// Set from TILVARA_EXIT_AFTER_FIRST_PRESENT when the window opens.
bool exit_after_first_present = false;

uint8_t current_modifiers() { return modifiers_from_keymod(static_cast<uint16_t>(SDL_GetModState())); }

// The screen can draw straight into a window surface laid out as cairo's RGB24: 32-bit pixels
// 0x..RRGGBB whose top byte nobody reads. Not into ARGB8888: cairo leaves that byte undefined, and
// there it is the window's opacity.
bool screen_can_draw_into(const SDL_Surface* surface) {
    return surface->format->format == SDL_PIXELFORMAT_RGB888 && !SDL_MUSTLOCK(surface) && surface->pixels &&
           reinterpret_cast<uintptr_t>(surface->pixels) % alignof(uint32_t) == 0;
}

} // namespace

SdlBackend::VideoSubsystem::~VideoSubsystem() {
    if (!started) return;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
}

void SdlBackend::WindowDeleter::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
void SdlBackend::CursorDeleter::operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }

Result<std::unique_ptr<SdlBackend>> SdlBackend::create(Point screen_size, std::optional<int> scale) {
    const char* x_display = std::getenv("DISPLAY");
    const char* wayland_display = std::getenv("WAYLAND_DISPLAY");
    bool driver_chosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
    if (!x_display && !wayland_display && !driver_chosen)
        return Error { no_display_message("neither DISPLAY nor WAYLAND_DISPLAY is set") };
    // Only the server that is named is tried, so a dead one fails here instead of SDL trying
    // the others (and printing their complaints).
    std::string server = "the display";
    if (!driver_chosen && !wayland_display) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        server = "the X display \"" + std::string(x_display) + "\"";
    } else if (!driver_chosen && !x_display) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "wayland");
        server = "the Wayland display \"" + std::string(wayland_display) + "\"";
    }

    // Left to itself SDL puts an OpenGL renderer behind the window surface, which costs a
    // software GL stack at start; plain surface blits are all the screen needs.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // A click on the inactive window reaches the program, not just the window manager.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::string why = server + " cannot be opened (" + SDL_GetError() + ")";
        SDL_Quit();
        return Error { no_display_message(why) };
    }
    // When every real driver fails SDL quietly falls back to one that shows nothing.
    std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!driver_chosen && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_Quit();
        return Error { no_display_message(server + " cannot be opened") };
    }

    int k = 1;
    if (scale) {
        k = *scale;
    } else {
        SDL_Rect usable {};
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0)
            k = choose_scale(screen_size, { usable.w, usable.h });
    }
    auto backend = std::make_unique<SdlBackend>(Key {}, screen_size, k);
    backend->m_video.started = true;
    SDL_AddEventWatch(watch_event, backend.get());

    SDL_Window* window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          screen_size.x * k, screen_size.y * k, SDL_WINDOW_RESIZABLE);
    if (!window) return Error { no_display_message(SDL_GetError()) };
    backend->m_window.reset(window);
    SDL_SetWindowMinimumSize(window, backend->m_min_screen.x * k, backend->m_min_screen.y * k);
    // Zoomed, the X server zooms the screen itself where it can: no window-sized buffer here.
    if (k >= 2 && driver == "x11") backend->m_x = XPresenter::create(window, k);

    // TILVARA_EXIT_AFTER_FIRST_PRESENT=1 ends the process as soon as its first picture has reached
    // the display server: the start-up benchmarks time whole processes up to that moment.
    const char* exit_after = std::getenv("TILVARA_EXIT_AFTER_FIRST_PRESENT");
    exit_after_first_present = exit_after && std::string_view(exit_after) == "1";

    backend->m_wake_event = SDL_RegisterEvents(1);
    if (backend->m_wake_event == static_cast<uint32_t>(-1))
        return Error { "SDL has no user event left for wake-ups" };
    return backend;
}

SdlBackend::SdlBackend(Key, Point screen_size, int scale)
    : m_initial_size(screen_size), m_screen_size(screen_size),
      m_scale(scale), m_min_screen { std::min(screen_size.x, default_screen_size.x),
                                     std::min(screen_size.y, default_screen_size.y) } {}

SdlBackend::~SdlBackend() {
    if (!m_video.started) return;
    SDL_DelEventWatch(watch_event, this);
    // The window's pixels go with the window.
    if (m_window) Screen::the().return_pixels();
}

int SdlBackend::watch_event(void* self, SDL_Event* event) {
    // Called as SDL queues the event (wake() queues from other threads): only the size changes,
    // which SDL sends from the thread that pumps its events, are looked at.
    if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        static_cast<SdlBackend*>(self)->m_surface_invalid = true;
    return 0;
}

SDL_Surface* SdlBackend::window_surface() {
    auto& screen = Screen::the();
    bool invalid = m_surface_invalid;
    // SDL frees the old surface's pixels inside SDL_GetWindowSurface (and keeps none when it then
    // fails): the screen takes its contents back to memory of its own first.
    if (invalid) screen.return_pixels();
    SDL_Surface* surface = SDL_GetWindowSurface(m_window.get());
    if (!surface) return nullptr;
    if (invalid) {
        m_surface_invalid = false;
        m_upload_all = true;
    }
    if (m_scale == 1 && screen.surface() && screen.lent_pixels() != surface->pixels &&
        screen_can_draw_into(surface) &&
        screen.adopt_pixels(static_cast<unsigned char*>(surface->pixels), surface->w, surface->h,
                            surface->pitch))
        m_upload_all = true;
    return surface;
}

void SdlBackend::screen_resized() {
    if (m_x) {
        m_upload_all = true;
        if (m_x->lend_to_screen()) return;
        // Without a shared image of the new size the X server cannot show the screen: SDL's
        // window surface takes over.
        m_x.reset();
    }
    (void)window_surface();
}

void SdlBackend::present(const Rect& damage) {
    if (m_x) {
        m_x->present(damage, std::exchange(m_upload_all, false));
        presented();
        return;
    }
    SDL_Window* window = m_window.get();
    SDL_Surface* surface = window_surface();
    auto& screen = Screen::the();
    if (!surface || !screen.surface()) return;

    bool everything = m_upload_all;
    Rect shown = Rect { 0, 0, surface->w / m_scale, surface->h / m_scale }.intersected(screen.bounds());
    if (everything) {
        // Black only where the copy below does not reach: right of and below the screen.
        uint32_t black = SDL_MapRGB(surface->format, 0, 0, 0);
        SDL_Rect right { shown.right * m_scale, 0, surface->w - shown.right * m_scale, surface->h };
        SDL_Rect below { 0, shown.bottom * m_scale, shown.right * m_scale,
                         surface->h - shown.bottom * m_scale };
        if (right.w > 0 && right.h > 0) SDL_FillRect(surface, &right, black);
        if (below.w > 0 && below.h > 0) SDL_FillRect(surface, &below, black);
    }
    Rect area = (everything ? screen.bounds() : damage).intersected(shown);

    if (!area.empty()) cairo_surface_flush(screen.surface());
    // When the screen draws into the window surface there is nothing to copy.
    if (!area.empty() && screen.lent_pixels() != surface->pixels) {
        auto* src = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(screen.surface()));
        int src_stride = cairo_image_surface_get_stride(screen.surface()) / 4;
        uint32_t format = surface->format->format;
        if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
        if (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888) {
            uint32_t alpha = format == SDL_PIXELFORMAT_ARGB8888 ? 0xFF000000u : 0;
            zoom_pixels(src, src_stride, static_cast<uint32_t*>(surface->pixels), surface->pitch / 4, area,
                        m_scale, alpha);
        } else {
            // Zoom into a buffer laid out like the screen, and let SDL convert it.
            int w = area.width() * m_scale;
            int h = area.height() * m_scale;
            m_scratch.resize(static_cast<size_t>(w) * h);
            Rect local = area.translated(-area.left, -area.top);
            const uint32_t* origin = src + static_cast<ptrdiff_t>(area.top) * src_stride + area.left;
            zoom_pixels(origin, src_stride, m_scratch.data(), w, local, m_scale, 0xFF000000u);
            auto* dst = static_cast<uint8_t*>(surface->pixels) +
                        static_cast<ptrdiff_t>(area.top) * m_scale * surface->pitch +
                        static_cast<ptrdiff_t>(area.left) * m_scale * surface->format->BytesPerPixel;
            SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_ARGB8888, m_scratch.data(), w * 4, format, dst,
                              surface->pitch);
        }
        if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    }

    if (everything) {
        SDL_UpdateWindowSurface(window);
        m_upload_all = false;
    } else if (!area.empty()) {
        SDL_Rect r { area.left * m_scale, area.top * m_scale, area.width() * m_scale,
                     area.height() * m_scale };
        SDL_UpdateWindowSurfaceRects(window, &r, 1);
    }
    // SDL waits for the X server to take the picture before it returns, so it is on the display.
    presented();
}

void SdlBackend::presented() {
    // Nothing else is flushed or torn down: this run only measures the start.
    if (exit_after_first_present) std::_Exit(0);
    if (!m_presented) {
        m_presented = true;
        if (m_pending_cursor) set_cursor(*std::exchange(m_pending_cursor, std::nullopt));
    }
}

bool SdlBackend::wait_event(InputEvent& event, int timeout_ms) {
    uint64_t deadline = SDL_GetTicks64() + static_cast<uint64_t>(timeout_ms < 0 ? 0 : timeout_ms);
    for (;;) {
        if (!m_pending.empty()) {
            event = m_pending.front();
            m_pending.pop_front();
            return true;
        }
        SDL_Event e;
        int got = 0;
        if (timeout_ms < 0) {
            got = SDL_WaitEvent(&e);
        } else {
            uint64_t now = SDL_GetTicks64();
            got = now >= deadline ? SDL_PollEvent(&e)
                                  : SDL_WaitEventTimeout(&e, static_cast<int>(deadline - now));
        }
        if (!got) return false;
        if (e.type == m_wake_event) {
            m_wake_pending = false;
            return false;
        }
        translate(e);
    }
}

void SdlBackend::wake() {
    // One wake-up in the queue is enough however often the driver asks.
    if (m_wake_pending.exchange(true)) return;
    SDL_Event e {};
    e.type = m_wake_event;
    if (SDL_PushEvent(&e) != 1) m_wake_pending = false;
}

void SdlBackend::push(InputEvent event) { m_pending.push_back(event); }

void SdlBackend::window_resized(int width, int height) {
    if (m_x) m_upload_all = true; // the margins may have grown
    // A window manager may ignore the minimum size: the screen still keeps it, and the window
    // shows its top-left part.
    Point size { std::clamp(width / m_scale, m_min_screen.x, max_screen_size.x),
                 std::clamp(height / m_scale, m_min_screen.y, max_screen_size.y) };
    InputEvent ev;
    if (size == m_screen_size) {
        // Same screen, new surface: it only needs the picture again.
        ev.type = InputEvent::Type::Expose;
    } else {
        m_screen_size = size;
        ev.type = InputEvent::Type::Resized;
        ev.width = size.x;
        ev.height = size.y;
    }
    push(ev);
}

void SdlBackend::translate(const SDL_Event& e) {
    using Type = InputEvent::Type;
    InputEvent ev;
    switch (e.type) {
    case SDL_QUIT:
        ev.type = Type::Quit;
        push(ev);
        return;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            window_resized(e.window.data1, e.window.data2);
        } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
            // The server lost the window's picture, margins included.
            if (m_x) m_upload_all = true;
            ev.type = Type::Expose;
            push(ev);
        } else if (e.window.event == SDL_WINDOWEVENT_RESTORED) {
            ev.type = Type::Restored;
            push(ev);
        }
        return;
    case SDL_MOUSEMOTION:
        ev.type = Type::MouseMove;
        ev.x = window_to_screen(e.motion.x, m_scale);
        ev.y = window_to_screen(e.motion.y, m_scale);
        ev.modifiers = current_modifiers();
        push(ev);
        return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        auto button = mouse_button(e.button.button);
        if (!button) return;
        ev.type = e.type == SDL_MOUSEBUTTONDOWN ? Type::MouseDown : Type::MouseUp;
        ev.button = *button;
        ev.clicks = clicks_from_sdl(e.button.clicks);
        ev.x = window_to_screen(e.button.x, m_scale);
        ev.y = window_to_screen(e.button.y, m_scale);
        ev.modifiers = current_modifiers();
        push(ev);
        return;
    }
    case SDL_MOUSEWHEEL: {
        // Notches away from the user count up; a sideways wheel (or tilt) is Shift and the wheel,
        // as the program knows only the vertical one. Smooth-scrolling fractions are dropped.
        int notches = e.wheel.y, sideways = e.wheel.x;
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches, sideways = -sideways;
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        ev.type = Type::Wheel;
        ev.x = window_to_screen(x, m_scale);
        ev.y = window_to_screen(y, m_scale);
        ev.modifiers = current_modifiers();
        if (notches != 0) {
            ev.clicks = notches;
            push(ev);
        }
        if (sideways != 0) {
            ev.clicks = -sideways; // to the right scrolls as a turn toward the user
            ev.modifiers |= ModShift;
            push(ev);
        }
        return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        uint16_t vkey = vkey_from_keycode(e.key.keysym.sym);
        if (!vkey) return;
        ev.type = e.type == SDL_KEYDOWN ? Type::KeyDown : Type::KeyUp;
        ev.vkey = vkey;
        ev.repeat = e.key.repeat != 0;
        ev.modifiers = modifiers_from_keymod(e.key.keysym.mod);
        push(ev);
        return;
    }
    case SDL_TEXTINPUT: {
        ev.type = Type::Char;
        ev.modifiers = current_modifiers();
        for (char c : chars_from_text_input(e.text.text)) {
            ev.ch = static_cast<uint8_t>(c);
            push(ev);
        }
        return;
    }
    default: return;
    }
}

void SdlBackend::set_title(const std::string& title) {
    SDL_SetWindowTitle(m_window.get(), cp1252::to_utf8(title).c_str());
}

void SdlBackend::set_icon(const uint32_t* argb, int width, int height) {
    if (!argb || width <= 0 || height <= 0) return;
    // SDL only reads the pixels while it copies them into the window's icon.
    std::unique_ptr<SDL_Surface, SurfaceDeleter> icon(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint32_t*>(argb), width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888));
    if (icon) SDL_SetWindowIcon(m_window.get(), icon.get());
}

void SdlBackend::set_cursor(CursorShape shape) {
    // Loading a cursor from the desktop's theme reads and decodes its files, as long as drawing
    // the whole first frame: until that frame is shown the window keeps the desktop's pointer.
    if (!m_presented) {
        m_pending_cursor = shape;
        return;
    }
    // The window manager asks on every mouse move; a cursor change is a round trip to the server.
    if (m_cursor_shape == shape) return;
    auto& cursor = m_cursors[static_cast<size_t>(shape)];
    if (!cursor) cursor.reset(SDL_CreateSystemCursor(system_cursor(shape)));
    if (!cursor) return;
    SDL_SetCursor(cursor.get());
    m_cursor_shape = shape;
}

bool SdlBackend::minimize() {
    SDL_MinimizeWindow(m_window.get());
    return true;
}

void SdlBackend::set_clipboard_text(const std::string& text) {
    SDL_SetClipboardText(cp1252::to_utf8(desktop_line_ends(text)).c_str());
}

std::optional<std::string> SdlBackend::clipboard_text() {
    if (!SDL_HasClipboardText()) return std::nullopt;
    std::unique_ptr<char, SdlFree> text(SDL_GetClipboardText());
    if (!text) return std::nullopt;
    return program_line_ends(cp1252::from_utf8(text.get()));
}

} // namespace platform::display
