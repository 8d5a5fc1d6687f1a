// A program under test, driven the way a person uses it: App starts it headless in a fresh
// temporary folder and speaks to its automation driver (docs/automation.md).
//
//     tilvara_test::App app;
//     app.start(TILVARA_DEMO, { data_dir + "/usa.bmp" });
//     auto ok = app.find_window(by_class("Button").with_text("OK").visible());
//     app.click_window(ok);
//     EXPECT_EQ(app.state().loop_depth, 0);
//
// Every helper waits for the reply, and so for the program to be idle again after input. A
// failure (an error reply, no reply in time, the program gone) throws AppError, which fails the
// test with the message. When the test has failed, the destructor saves a screenshot, kills the
// program and keeps the folder with the program's log, and says where.
#pragma once
#include "support/connection.h"
#include "support/process.h"
#include "support/snapshots.h"
#include "support/temp_folder.h"
#include "support/window_query.h"
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tilvara_test {

class AppError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

enum Modifiers : unsigned { NoModifiers = 0, Shift = 1, Ctrl = 2, Alt = 4 };
enum class Button { Left, Right };
// The buttons of a window's caption: the system-menu box on the left, Minimize and Maximize (or
// Restore, in its place on a maximized window) on the right.
enum class CaptionButton { SystemMenu, Minimize, Maximize, Restore };

class App {
  public:
    App();
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Copies files (and folders) into a fresh folder, starts executable there headless with
    // extra environment variables env (TILVARA_SCREEN, say), connects and waits for the first
    // idle moment.
    void start(const std::string& executable, const std::vector<std::string>& files = {},
               const std::map<std::string, std::string>& env = {});
    const std::string& folder() const { return m_folder->path(); }
    std::string log_path() const { return m_folder->file("program.log"); }
    std::string log() const; // what the program has written so far

    // The reply, whether ok or not. Throws when none comes.
    Json request(const Json& request);
    // The reply of a request that must succeed.
    Json request_ok(const Json& request);

    ScreenState state();
    std::vector<WindowInfo> windows();
    WindowInfo window(int hwnd);
    std::optional<WindowInfo> try_find_window(const WindowQuery& query);
    // The first match in the driver's order (topmost first); throws, listing the windows, when
    // none matches.
    WindowInfo find_window(const WindowQuery& query);
    std::vector<WindowInfo> find_windows(const WindowQuery& query);

    void click(int x, int y, Button button = Button::Left, int count = 1);
    void double_click(int x, int y) { click(x, y, Button::Left, 2); }
    // Clicks the middle of the window's client area (of its window rectangle when it has none).
    void click_window(const WindowInfo& window, Button button = Button::Left, int count = 1);
    void click_window(const WindowQuery& query, Button button = Button::Left, int count = 1);
    void mouse(const std::string& action, int x, int y, Button button = Button::Left);
    // Turns the mouse wheel at x, y by clicks notches, positive away from the user; with Shift,
    // sideways.
    void wheel(int x, int y, int clicks, unsigned modifiers = NoModifiers);
    // Presses at the first point, moves to the second, releases there.
    void drag(int x0, int y0, int x1, int y1, Button button = Button::Left);
    void key(const std::string& name, unsigned modifiers = NoModifiers);
    void type(const std::string& text);
    // Chooses a command from window's menu bar by the texts a person reads, "File/Exit" (without
    // the '&' marks and the key after a tab), from the keyboard: Alt and the popup's letter, the
    // arrow keys to the item, Enter. Throws, listing the menu, when there is no such item or it
    // is grayed.
    void choose_menu(const WindowInfo& window, const std::string& path);
    // Clicks the item of an open popup menu (a MenuPopup window) whose text reads label.
    void choose_popup_item(const WindowInfo& popup, const std::string& label);
    // Selects the item of a list box that reads text with a click on it, first scrolling the list
    // with its scroll bar's arrows until the item is in view. Throws, listing the items, when the
    // list holds no such item or the click does not select it.
    void select_item(const WindowInfo& list, const std::string& text);
    // The same for the item at index (from 0), for a list whose items read alike.
    void select_item_at(const WindowInfo& list, int index);
    // Clicks one of the buttons in window's caption; throws when it has no such button.
    void click_caption_button(const WindowInfo& window, CaptionButton button);

    void post(int hwnd, const std::string& msg, long wparam = 0, long long lparam = 0);
    void post(int hwnd, unsigned msg, long wparam = 0, long long lparam = 0);

    ListInfo list(int hwnd);
    EditInfo edit(int hwnd);
    std::vector<MenuPopup> menu(int hwnd);
    std::optional<MessageBoxInfo> message_box();
    // A relative path is inside the program's folder.
    void screenshot(const std::string& path);
    Rgb pixel(int x, int y);

    bool running() { return m_process.running(); }
    pid_t pid() const { return m_process.pid(); }
    // The exit code once the program has ended, nothing on time-out.
    std::optional<int> wait_for_exit(std::chrono::milliseconds timeout = std::chrono::seconds(30));

    // From now on a request may end the program (a click on Exit, WM_CLOSE to the frame): when
    // the connection then closes, that request returns without a reply instead of failing.
    void expect_exit() { m_expect_exit = true; }

    void set_reply_timeout(std::chrono::milliseconds timeout) { m_reply_timeout = timeout; }
    void keep_folder() { m_folder->keep(); }

  private:
    [[noreturn]] void fail(const std::string& message);
    std::string absolute_in_folder(const std::string& path) const;

    std::unique_ptr<TempFolder> m_folder;
    Process m_process;
    Connection m_connection;
    std::chrono::milliseconds m_reply_timeout { std::chrono::seconds(30) };
    bool m_started { false };
    bool m_expect_exit { false };
};

} // namespace tilvara_test
