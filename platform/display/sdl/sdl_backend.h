// The backend with a real window: one resizable SDL2 window showing the screen at a whole-number
// zoom. It draws straight into the window's surface (no renderer, no GPU stack) and uploads only
// the damaged rectangle. At zoom 1, when the window surface is laid out as the screen's pixels
// (SDL_PIXELFORMAT_RGB888) and holds the whole screen, it lends the surface's pixels to the screen,
// which then draws into them: nothing is copied, and the screen keeps no framebuffer of its own.
// Zoomed on an X display, the X server zooms the screen from a shared image (XPresenter) and SDL's
// window surface is never made.
// This header needs no SDL.
#pragma once
#include "common/result.h"
#include "display/backend.h"
#include "display/display_settings.h"
#include <array>
#include <atomic>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

struct SDL_Window;
struct SDL_Cursor;
struct SDL_Surface;
union SDL_Event;

namespace platform::display {

class XPresenter;

class SdlBackend final : public Backend {
    struct Key {
        explicit Key() = default;
    };

  public:
    // Opens the window for a screen of screen_size, zoomed by scale or, without one, by the
    // largest zoom that fits the display. Fails with a message that says how to run the program
    // when there is no display.
    static Result<std::unique_ptr<SdlBackend>> create(Point screen_size, std::optional<int> scale);

    SdlBackend(Key, Point screen_size, int scale);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    const char* name() const override { return "sdl"; }
    Point initial_size() const override { return m_initial_size; }
    void present(const Rect& damage) override;
    void screen_resized() override;
    bool wait_event(InputEvent& event, int timeout_ms) override;
    void wake() override;

    void set_title(const std::string& title) override;
    void set_icon(const uint32_t* argb, int width, int height) override;
    void set_cursor(CursorShape shape) override;
    bool minimize() override;

    void set_clipboard_text(const std::string& text) override;
    std::optional<std::string> clipboard_text() override;

    int scale() const { return m_scale; }
    SDL_Window* window() const { return m_window.get(); }

  private:
    // SDL's video subsystem, held for the backend's life; declared first so it goes last.
    struct VideoSubsystem {
        bool started { false };
        ~VideoSubsystem();
    };
    struct WindowDeleter {
        void operator()(SDL_Window* window) const;
    };
    struct CursorDeleter {
        void operator()(SDL_Cursor* cursor) const;
    };

    // The window's surface, made anew when SDL replaced it, and lent to the screen when it can
    // be. Null when SDL has none.
    SDL_Surface* window_surface();
    // SDL's event watch: sees each event as SDL queues it, before wait_event takes it.
    static int watch_event(void* self, SDL_Event* event);
    void translate(const SDL_Event& event);
    void push(InputEvent event);
    void window_resized(int width, int height);
    // After each present: the first one may end the run, or apply the cursor asked for.
    void presented();

    VideoSubsystem m_video;
    std::unique_ptr<SDL_Window, WindowDeleter> m_window;
    // At zoom 2 and more on an X display: the screen shown through the server's zoom.
    std::unique_ptr<XPresenter> m_x;
    std::array<std::unique_ptr<SDL_Cursor, CursorDeleter>, 9> m_cursors;
    std::optional<CursorShape> m_cursor_shape;
    // The shape asked for before the first frame: loading a cursor from the theme waits for it.
    std::optional<CursorShape> m_pending_cursor;
    bool m_presented { false };
    Point m_initial_size;
    Point m_screen_size; // what the window shows, as last reported to the window manager
    int m_scale { 1 };
    // The smallest screen the window may shrink to: the program's 640 x 480 layout (or the
    // configured screen, when that is smaller), so that nothing placed on it goes off screen.
    Point m_min_screen { default_screen_size };
    uint32_t m_wake_event { 0 };
    std::atomic<bool> m_wake_pending { false };
    // SDL marks the window surface invalid when the window's size changes (as it queues
    // SDL_WINDOWEVENT_SIZE_CHANGED), and the next SDL_GetWindowSurface frees it and makes
    // another. Set by the event watch at that moment (on the thread that pumps SDL's events).
    std::atomic<bool> m_surface_invalid { true };
    bool m_upload_all { true }; // the window surface was (re)made or (re)filled: upload everything
    std::deque<InputEvent> m_pending;
    std::vector<uint32_t> m_scratch; // zoomed pixels for surfaces of another format
};

} // namespace platform::display
