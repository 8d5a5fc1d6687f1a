// The program's main window minimised where the screen is a window on a desktop: the backend is
// asked to minimise its window, and the desktop's restore gives the main window back. Run inside
// the platform, with a backend that stands for the desktop's window.
#include "entry/platform_init.h"
#include "wm/wm.h"
#include "win16.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <memory>

namespace {

using platform::display::InputEvent;

// A desktop window that records what it is asked and can refuse, as the headless screen does.
class DesktopWindow final : public platform::display::Backend {
  public:
    explicit DesktopWindow(bool has_window) : m_has_window(has_window) {}
    const char* name() const override { return "desktop"; }
    platform::Point initial_size() const override { return { 640, 480 }; }
    void present(const platform::Rect&) override {}
    bool wait_event(InputEvent&, int) override { return false; }
    void wake() override {}
    void set_title(const std::string&) override {}
    void set_icon(const uint32_t*, int, int) override {}
    void set_cursor(platform::display::CursorShape) override {}
    bool minimize() override {
        ++minimize_requests;
        return m_has_window;
    }
    void set_clipboard_text(const std::string&) override {}
    std::optional<std::string> clipboard_text() override { return std::nullopt; }

    int minimize_requests { 0 };

  private:
    bool m_has_window;
};

void pump() {
    MSG m;
    while (PeekMessage(&m, 0, 0, 0, PM_REMOVE))
        DispatchMessage(&m);
}

void restored_by_the_desktop() {
    InputEvent ev;
    ev.type = InputEvent::Type::Restored;
    platform::wm::inject_input(ev);
    pump();
}

class DesktopMinimize : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        WNDCLASS wc {};
        wc.lpfnWndProc = DefWindowProc;
        wc.lpszClassName = "MinimizeTestFrame";
        RegisterClass(&wc);
        // The first overlapped window is the program's main window; a second one is not.
        s_main =
            CreateWindow("MinimizeTestFrame", "Main", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, 0, 0, 0, nullptr);
        s_other = CreateWindow("MinimizeTestFrame", "Other", WS_OVERLAPPEDWINDOW, 20, 20, 200, 100, 0, 0, 0,
                               nullptr);
    }
    void use(bool has_window) {
        auto backend = std::make_unique<DesktopWindow>(has_window);
        m_desktop = backend.get();
        platform::wm::set_backend(std::move(backend));
    }
    void TearDown() override {
        ShowWindow(s_main, SW_HIDE);
        ShowWindow(s_other, SW_HIDE);
        pump();
    }

    static inline HWND s_main { 0 };
    static inline HWND s_other { 0 };
    DesktopWindow* m_desktop { nullptr };
};

TEST_F(DesktopMinimize, TheMainWindowMinimisesTheDesktopsWindowAndComesBackMaximisedOnItsRestore) {
    use(true);
    ShowWindow(s_main, SW_SHOWMAXIMIZED);
    SendMessage(s_main, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_EQ(m_desktop->minimize_requests, 1);
    EXPECT_TRUE(IsIconic(s_main)) << "the program is told its window is minimised";
    restored_by_the_desktop();
    EXPECT_FALSE(IsIconic(s_main));
    EXPECT_TRUE(IsZoomed(s_main)) << "not back as it was";
    // A later restore of the desktop's window (from its maximised state) changes nothing.
    ShowWindow(s_main, SW_SHOWNORMAL);
    restored_by_the_desktop();
    EXPECT_FALSE(IsIconic(s_main));
    EXPECT_FALSE(IsZoomed(s_main));
}

TEST_F(DesktopMinimize, OtherWindowsAndScreensWithoutADesktopWindowKeepTheirIconOnTheScreen) {
    struct Case {
        const char* what;
        bool has_window;
        bool main;
        int requests;
    };
    const Case cases[] = { { "another top-level window", true, false, 0 },
                           { "the main window, headless", false, true, 1 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        use(c.has_window);
        HWND hwnd = c.main ? s_main : s_other;
        ShowWindow(hwnd, SW_SHOWNORMAL);
        SendMessage(hwnd, WM_SYSCOMMAND, SC_MINIMIZE, 0);
        EXPECT_EQ(m_desktop->minimize_requests, c.requests);
        ASSERT_TRUE(IsIconic(hwnd));
        RECT rc;
        GetWindowRect(hwnd, &rc);
        EXPECT_EQ(rc.right - rc.left, 32) << "no icon on the screen";
        EXPECT_GT(rc.top, 480 - 72) << "not at the bottom of the screen";
        restored_by_the_desktop();
        EXPECT_TRUE(IsIconic(hwnd)) << "restored by a desktop that never took it";
        SendMessage(hwnd, WM_SYSCOMMAND, SC_RESTORE, 0);
        EXPECT_FALSE(IsIconic(hwnd));
    }
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    setenv("TILVARA_DISPLAY", "headless", 1);
    unsetenv("TILVARA_AUTOMATION");
    return platform::run_program(argc, argv, [](HINSTANCE, LPSTR, int) { return RUN_ALL_TESTS(); });
}
