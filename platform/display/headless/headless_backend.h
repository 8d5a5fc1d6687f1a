// The backend without a window: Screen::the() is the whole picture, input comes only from the
// automation driver (through wm::inject_input), the clipboard lives in the process.
#pragma once
#include "display/backend.h"
#include <condition_variable>
#include <mutex>

namespace platform::display {

class HeadlessBackend final : public Backend {
  public:
    explicit HeadlessBackend(Point size) : m_size(size) {}

    const char* name() const override { return "headless"; }
    Point initial_size() const override { return m_size; }
    void present(const Rect&) override {}
    // Sleeps until the time-out or a wake(); never yields an event. A wake() that comes while
    // nobody waits is kept for the next wait, so the driver's work is never missed.
    bool wait_event(InputEvent& event, int timeout_ms) override;
    void wake() override;

    void set_title(const std::string& title) override { m_title = title; }
    void set_icon(const uint32_t*, int, int) override {}
    void set_cursor(CursorShape shape) override { m_cursor = shape; }
    // No desktop window to minimise: the main window's icon shows on the screen, as on Windows.
    bool minimize() override { return false; }

    void set_clipboard_text(const std::string& text) override { m_clipboard = text; }
    std::optional<std::string> clipboard_text() override { return m_clipboard; }

    const std::string& title() const { return m_title; }
    CursorShape cursor() const { return m_cursor; }

  private:
    Point m_size;
    std::mutex m_mutex;
    std::condition_variable m_woken_cv;
    bool m_woken { false };
    std::string m_title;
    CursorShape m_cursor { CursorShape::Arrow };
    std::optional<std::string> m_clipboard;
};

} // namespace platform::display
