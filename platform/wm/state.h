// The window manager's process-wide state. One UI thread: no locking.
#pragma once
#include "display/backend.h"
#include "wm/window.h"
#include "wm/wm.h"
#include <deque>
#include <map>
#include <memory>
#include <string>

namespace platform::wm {

struct Timer {
    HWND hwnd { 0 };
    UINT id { 0 };
    UINT interval { 0 };
    void* proc { nullptr };
    DWORD due { 0 };
};

struct Caret {
    HWND hwnd { 0 };
    int width { 0 };
    int height { 0 };
    Point pos;
    int hide_count { 1 }; // shown when 0
    bool on_screen { false };
};

struct State {
    HWND desktop { 0 };
    HWND focus { 0 };
    HWND active { 0 };
    HWND capture { 0 };
    HWND main_window { 0 }; // the first overlapped top-level window: the backend's title follows it
    std::deque<MSG> posted;
    std::deque<display::InputEvent> input;
    bool quit_pending { false };
    int quit_code { 0 };
    int loop_depth { 0 };
    std::vector<Timer> timers;
    std::map<std::string, UINT> registered_messages;
    UINT next_registered { 0xC000 };
    std::unique_ptr<display::Backend> backend;
    BYTE key_down[256] {};
    BYTE key_toggled[256] {};
    Point cursor_pos;
    MSG last_msg {};
    Caret caret;
    HCURSOR cursor { 0 };
    int in_send { 0 };
    bool alt_tap { false };         // the last Alt release had no other key since its press
    bool main_on_desktop { false }; // the main window is minimised as the backend's desktop window
    std::vector<std::unique_ptr<WindowClass>> classes;
};

State& state();

// Internal helpers shared by the window manager's files.
Point client_origin_screen(const Window& w);
Rect window_rect_screen(const Window& w);
bool visible_chain(const Window& w);
void invalidate_client(Window& w, const Rect& client_rect, bool erase);
void expose_screen_rect(const Rect& screen_rect);
void activate_window(HWND hwnd, bool by_click);
void activate_another(HWND leaving);
void caret_hide_for(HWND hwnd);
void caret_show_for(HWND hwnd);
DWORD now_ms();
void update_backend_title();
// The desktop draws the title of a top-level icon: repaints where w's title is (nothing unless w
// is a visible top-level icon). Called before and after whatever changes it.
void invalidate_icon_title(const Window& w);
void resize_screen(int width, int height);

} // namespace platform::wm
