// Messages: sending, posting, the queue, input turned into messages, focus, activation,
// capture, timers, and waiting for input.
#include "display/screen.h"
#include "wm/idle_hooks.h"
#include "wm/message_hooks.h"
#include "wm/nonclient.h"
#include "wm/painting.h"
#include "wm/state.h"
#include "wm/us_keyboard.h"
#include "wm/wm.h"
#include "win16.h"
#include <algorithm>
#include <chrono>
#include <strings.h>

namespace platform::wm {

IdleHooks& idle_hooks() {
    static IdleHooks hooks;
    return hooks;
}

MessageHooks& message_hooks() {
    static MessageHooks hooks;
    return hooks;
}

// Milliseconds since the first call, which fixes the start. Message times and timer due times
// share this clock, so they can be compared directly.
DWORD now_ms() {
    using namespace std::chrono;
    static const auto start = steady_clock::now();
    return static_cast<DWORD>(duration_cast<milliseconds>(steady_clock::now() - start).count());
}

// Messages made from input, waiting to be retrieved.
static std::deque<MSG>& input_messages() {
    static std::deque<MSG> q;
    return q;
}

// True from a fresh Alt press until another key goes down; convert_input copies it to alt_tap when
// Alt comes up.
static bool g_alt_alone = false;

// Joins the end of the queue that wait_for_input fills from the backend, so injected events are
// converted in order with the real ones.
void inject_input(const display::InputEvent& event) { state().input.push_back(event); }

// A due timer does not count as work here; wait_for_input allows for timers through its timeout
// instead.
bool idle() {
    auto& s = state();
    return s.posted.empty() && s.input.empty() && input_messages().empty() && !s.quit_pending &&
           !paint_pending();
}

void wake() {
    if (auto* b = state().backend.get()) b->wake();
}

// With no backend it returns before take_damage, so the damage stays collected in the screen.
static void present() {
    auto& s = state();
    auto& screen = display::Screen::the();
    if (!s.backend || !screen.has_damage()) return;
    s.backend->present(screen.take_damage());
}

void resize_screen(int width, int height) {
    auto& s = state();
    auto& screen = display::Screen::the();
    if (width == screen.width() && height == screen.height()) return;
    screen.resize(width, height);
    if (s.backend) s.backend->screen_resized();
    if (Window* d = window(s.desktop)) {
        d->rect = screen.bounds();
        // Maximised top-level windows follow the screen.
        std::vector<HWND> tops = d->children;
        // The walk uses a copy of the child list and looks each handle up again, since showing a
        // window may run procedures that change the tree.
        for (HWND t : tops) {
            Window* w = window(t);
            if (w && (w->style & WS_MAXIMIZE)) {
                // The flag comes off first so that ShowWindow is not asked to maximise a window
                // that already looks maximised.
                w->style &= ~WS_MAXIMIZE;
                ShowWindow(t, SW_SHOWMAXIMIZED);
            }
        }
        invalidate_window_tree(*d);
    }
}

// Focus and activation.

void activate_window(HWND hwnd, bool by_click) {
    auto& s = state();
    Window* w = window(hwnd);
    if (!w || w->is_child()) return;
    // This also ends recursion: s.active is set before the messages go out, so a handler that
    // activates the same window again returns here.
    if (s.active == hwnd) return;
    HWND old = s.active;
    s.active = hwnd;
    SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // Windows it owns stay above it.
    if (Window* d = window(s.desktop)) {
        std::vector<HWND> tops = d->children;
        // Goes from the bottom of the z-order to the top, so the owned windows keep their order
        // among themselves: with A above B, B is raised first and A last.
        for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
            Window* o = window(*it);
            if (o && o->owner == hwnd && o->is_visible_flag())
                SetWindowPos(*it, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
    }
    // The old window is told before the new one. Its WM_NCACTIVATE handler may destroy it, hence
    // the second lookup before WM_ACTIVATE.
    if (Window* ow = window(old)) {
        invalidate_icon_title(*ow); // its title loses the caption's colours
        SendMessage(old, WM_NCACTIVATE, FALSE, 0);
        if (window(old)) SendMessage(old, WM_ACTIVATE, WA_INACTIVE, MAKELPARAM(hwnd, IsIconic(old)));
    }
    // A handler of the old window may have destroyed the new one or activated a third. That later
    // activation stands, and this one stops.
    if (!window(hwnd) || s.active != hwnd) return;
    SendMessage(hwnd, WM_NCACTIVATE, TRUE, 0);
    if (window(hwnd) && s.active == hwnd)
        SendMessage(hwnd, WM_ACTIVATE, by_click ? WA_CLICKACTIVE : WA_ACTIVE,
                    MAKELPARAM(old, IsIconic(hwnd)));
    if (hwnd == s.main_window) update_backend_title();
}

// Finds a successor for a window that is going away and lets activate_window send the usual
// messages. If there is no candidate, the focus is dropped.
void activate_another(HWND leaving) {
    auto& s = state();
    // Cleared first so that activate_window does not send deactivation messages to the window that
    // is leaving.
    if (s.active == leaving) s.active = 0;
    Window* left = window(leaving);
    HWND next = 0;
    // Its owner first, then the topmost visible, enabled top-level window.
    if (left && left->owner && window(left->owner) && IsWindowVisible(left->owner) &&
        IsWindowEnabled(left->owner))
        next = left->owner;
    if (!next) {
        if (Window* d = window(s.desktop)) {
            // The desktop's child list runs from top to bottom, so the first window that passes is
            // the topmost.
            for (HWND t : d->children) {
                Window* w = window(t);
                if (t != leaving && w && w->is_visible_flag() && !(w->style & WS_DISABLED) &&
                    !w->destroying) {
                    next = t;
                    break;
                }
            }
        }
    }
    if (next) {
        activate_window(next, false);
    } else if (s.focus) {
        HWND f = s.focus;
        // Cleared before WM_KILLFOCUS goes out, so GetFocus already answers 0 inside the handler.
        s.focus = 0;
        if (window(f)) SendMessage(f, WM_KILLFOCUS, 0, 0);
    }
}

} // namespace platform::wm

using namespace platform;
using namespace platform::wm;

HWND SetFocus(HWND hwnd) {
    auto& s = state();
    HWND old = s.focus;
    if (hwnd && !window(hwnd)) return 0;
    if (hwnd == old) return old;
    if (hwnd) {
        HWND top = top_level_of(hwnd);
        if (top && top != s.active) {
            activate_window(top, false);
            // Activation may already have moved the focus.
            if (!window(hwnd)) return 0;
            // Read again, because DefWindowProc answers WM_ACTIVATE by giving the top-level window
            // the focus. WM_KILLFOCUS must then go to that window, not to the one that had the
            // focus before.
            old = s.focus;
            if (old == hwnd) return old;
        }
    }
    s.focus = hwnd;
    if (old && window(old)) SendMessage(old, WM_KILLFOCUS, hwnd, 0);
    // The WM_KILLFOCUS handler may have moved the focus or destroyed hwnd; WM_SETFOCUS goes out
    // only if the change still holds.
    if (hwnd && s.focus == hwnd && window(hwnd)) SendMessage(hwnd, WM_SETFOCUS, old, 0);
    return window(old) ? old : 0;
}

HWND GetFocus() { return state().focus; }

HWND SetActiveWindow(HWND hwnd) {
    HWND old = state().active;
    Window* w = window(hwnd);
    if (!w) return 0;
    // A child handle activates the top-level window it sits in, since activate_window ignores
    // children.
    activate_window(top_level_of(hwnd), false);
    return old;
}

HWND GetActiveWindow() { return state().active; }

HWND SetCapture(HWND hwnd) {
    auto& s = state();
    HWND old = s.capture;
    s.capture = window(hwnd) ? hwnd : 0;
    return old;
}

void ReleaseCapture() { state().capture = 0; }
HWND GetCapture() { return state().capture; }

// Bit 15 means the key is down, bit 0 that it is toggled: Caps Lock switched on gives 1, and
// 0x8001 while it is held. The range check keeps the index within the key tables.
SHORT GetKeyState(int vkey) {
    auto& s = state();
    if (vkey < 0 || vkey > 255) return 0;
    SHORT v = s.key_down[vkey] ? static_cast<SHORT>(0x8000) : 0;
    if (s.key_toggled[vkey]) v |= 1;
    return v;
}

SHORT GetAsyncKeyState(int vkey) { return GetKeyState(vkey); }

void GetCursorPos(POINT* pt) {
    if (!pt) return;
    pt->x = state().cursor_pos.x;
    pt->y = state().cursor_pos.y;
}

void SetCursorPos(int x, int y) { state().cursor_pos = { x, y }; }
UINT GetDoubleClickTime() { return 500; }
DWORD GetMessagePos() { return MAKELONG(state().last_msg.pt.x, state().last_msg.pt.y); }
LONG GetMessageTime() { return static_cast<LONG>(state().last_msg.time); }

// Calls the window procedure directly and queues nothing. The after_message hook runs even if the
// procedure has destroyed hwnd, so a hook has to reckon with a dead handle.
LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    Window* w = window(hwnd);
    if (!w || !w->proc) return 0;
    auto& s = state();
    ++s.in_send;
    LRESULT r = w->proc(hwnd, msg, wp, lp);
    --s.in_send;
    if (auto after = message_hooks().after_message) after(hwnd, msg, wp, lp);
    return r;
}

BOOL InSendMessage() { return FALSE; }

// Handle 0 is accepted and queues a message for no window, which DispatchMessage drops; a handle
// that is not a window is refused.
BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (hwnd && !window(hwnd)) return FALSE;
    MSG m {};
    m.hwnd = hwnd;
    m.message = msg;
    m.wParam = wp;
    m.lParam = lp;
    m.time = now_ms();
    m.pt = { state().cursor_pos.x, state().cursor_pos.y };
    state().posted.push_back(m);
    return TRUE;
}

// Queues nothing: fetch makes WM_QUIT from the flag once no posted message matches, so posted
// messages still come first.
void PostQuitMessage(int code) {
    state().quit_pending = true;
    state().quit_code = code;
}

// Names are compared without case, so "Foo" and "FOO" share a number. Numbers rise up to 0xFFFF;
// after that new names get 0, while known ones still find theirs.
UINT RegisterWindowMessage(LPCSTR name) {
    if (!name || !*name || IS_INTRESOURCE(name)) return 0;
    auto& s = state();
    std::string key = name;
    for (auto& c : key)
        c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    auto it = s.registered_messages.find(key);
    if (it != s.registered_messages.end()) return it->second;
    if (s.next_registered > 0xFFFF) return 0;
    UINT id = s.next_registered++;
    s.registered_messages[key] = id;
    return id;
}

UINT SetTimer(HWND hwnd, UINT id, UINT ms, void* proc) {
    auto& s = state();
    if (hwnd && !window(hwnd)) return 0;
    if (!hwnd) {
        static UINT next = 1;
        // With no window the caller's id is ignored and a fresh one is returned, which the caller
        // needs for KillTimer.
        id = next++;
    }
    // Setting a timer again for the same window and id replaces the old one, so a pair is in the
    // list at most once.
    std::erase_if(s.timers, [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
    s.timers.push_back({ hwnd, id, std::max(ms, 1u), proc, now_ms() + std::max(ms, 1u) });
    return id;
}

BOOL KillTimer(HWND hwnd, UINT id) {
    auto& s = state();
    auto n = std::erase_if(s.timers, [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
    return n ? TRUE : FALSE;
}

namespace {

WPARAM mouse_key_flags() {
    auto& s = state();
    WPARAM f = 0;
    if (s.key_down[VK_LBUTTON]) f |= MK_LBUTTON;
    if (s.key_down[VK_RBUTTON]) f |= MK_RBUTTON;
    if (s.key_down[VK_MBUTTON]) f |= MK_MBUTTON;
    if (s.key_down[VK_SHIFT]) f |= MK_SHIFT;
    if (s.key_down[VK_CONTROL]) f |= MK_CONTROL;
    return f;
}

// The window under a screen point that takes the mouse, and its hit-test code. Disabled
// children pass the mouse to their parent; a transparent hit (a group box) passes it to what
// lies below.
HWND probe(HWND hwnd, Point p, int& hit) {
    Window* w = window(hwnd);
    if (!w) return 0;
    // Children are tried only for points in the client area of a window that is not minimised; on
    // the frame the window answers for itself.
    if (client_rect_screen(hwnd).contains(p) && !(w->style & WS_MINIMIZE)) {
        std::vector<HWND> kids = w->children;
        for (HWND c : kids) {
            Window* cw = window(c);
            if (!cw || !cw->is_visible_flag() || (cw->style & WS_DISABLED)) continue;
            if (!window_rect_screen(*cw).contains(p)) continue;
            if (HWND found = probe(c, p, hit)) return found;
        }
    }
    // The cast to SHORT keeps the sign of negative codes such as HTTRANSPARENT (-1) and HTERROR
    // (-2), which are compared below and by the callers.
    hit = static_cast<int>(static_cast<SHORT>(SendMessage(hwnd, WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y))));
    // Returning 0 sends the caller on to the next sibling below and, after the last, to the
    // parent's own hit test.
    if (hit == HTTRANSPARENT) return 0;
    return hwnd;
}

// Searches from the top down. A disabled top-level window ends the search with HTERROR, so a click
// does not fall through to what lies behind it; where no window takes the point, the desktop does.
HWND window_at(Point p, int& hit) {
    Window* d = window(state().desktop);
    hit = HTNOWHERE;
    if (!d) return 0;
    std::vector<HWND> tops = d->children;
    for (HWND t : tops) {
        Window* w = window(t);
        if (!w || !w->is_visible_flag()) continue;
        if (!window_rect_screen(*w).contains(p)) continue;
        if (w->style & WS_DISABLED) {
            hit = HTERROR;
            return t;
        }
        if (HWND found = probe(t, p, hit)) return found;
    }
    hit = HTCLIENT;
    return state().desktop;
}

// The event's modifiers replace the stored ones, so a Shift whose release never arrived is put
// right by the next mouse or key event.
void sync_modifiers(uint8_t mods) {
    auto& s = state();
    s.key_down[VK_SHIFT] = (mods & display::ModShift) ? 1 : 0;
    s.key_down[VK_CONTROL] = (mods & display::ModCtrl) ? 1 : 0;
    s.key_down[VK_MENU] = (mods & display::ModAlt) ? 1 : 0;
}

MSG make_msg(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, Point screen) {
    MSG m {};
    m.hwnd = hwnd;
    m.message = msg;
    m.wParam = wp;
    m.lParam = lp;
    m.time = now_ms();
    m.pt = { screen.x, screen.y };
    return m;
}

// Down, up and double click follow each other for each button, and the frame messages run in the
// same order from WM_NCLBUTTONDOWN. A right double click on the frame is 0x204 + 2 = 0x206, less
// 0x201 plus 0xA1, which gives 0xA6, WM_NCRBUTTONDBLCLK.
UINT button_message(display::MouseButton b, bool down, bool dbl, bool nc) {
    UINT base = b == display::MouseButton::Left    ? WM_LBUTTONDOWN
                : b == display::MouseButton::Right ? WM_RBUTTONDOWN
                                                   : WM_MBUTTONDOWN;
    UINT m = down ? (dbl ? base + 2 : base) : base + 1;
    if (nc) m = m - WM_LBUTTONDOWN + WM_NCLBUTTONDOWN;
    return m;
}

// What a turn of the wheel over hwnd scrolls: the window itself or its nearest ancestor with a
// scroll bar in that direction, or a list box (which scrolls itself), within its top-level
// window. A scroll-bar control scrolls for its parent.
struct WheelTarget {
    HWND hwnd { 0 };
    // Set when a scroll-bar control was found: hwnd is then its parent, and this handle goes into
    // the message's lParam.
    HWND bar_control { 0 };
};

WheelTarget wheel_target(HWND hwnd, bool horizontal) {
    DWORD bar = horizontal ? WS_HSCROLL : WS_VSCROLL;
    for (Window* w = window(hwnd); w && w->hwnd != state().desktop; w = window(w->parent)) {
        if (w->cls && strcasecmp(w->cls->name.c_str(), "ScrollBar") == 0 && w->is_child()) {
            bool vertical_bar = (w->style & SBS_VERT) != 0;
            // The two flags differ exactly when the control runs in the direction of the wheel; a
            // bar of the other direction is passed over and the walk goes on to its parent.
            if (vertical_bar != horizontal) return { w->parent, w->hwnd };
        }
        if ((w->style & bar) || (!horizontal && w->cls && strcasecmp(w->cls->name.c_str(), "ListBox") == 0))
            return { w->hwnd, 0 };
        if (!w->is_child()) break;
    }
    return {};
}

// Turns one input event into messages: one for most, a line-scroll series for the wheel.
void convert_input(const display::InputEvent& ev) {
    using T = display::InputEvent::Type;
    auto& s = state();
    auto& q = input_messages();
    switch (ev.type) {
    case T::Quit: {
        // The user closed the program's window on the desktop (or the session ends it): close
        // the main window as its Close command would. While a modal dialog holds the main
        // window disabled, the dialog is closed first and the request comes back for the main
        // window; a dialog that will not close stops it after a few tries.
        static int tries = 0;
        HWND main = s.main_window;
        if (!main || !window(main)) return;
        if (IsWindowEnabled(main)) {
            tries = 0;
            PostMessage(main, WM_SYSCOMMAND, SC_CLOSE, 0);
        } else if (tries++ < 16) {
            // With tries at 0 to 15 the event goes back to the end of the queue, so it comes round
            // 16 times; the next pass finds 16 and drops it.
            if (s.active && s.active != main) PostMessage(s.active, WM_SYSCOMMAND, SC_CLOSE, 0);
            s.input.push_back(ev);
        } else {
            tries = 0;
        }
        return;
    }
    case T::Resized: resize_screen(ev.width, ev.height); return;
    case T::Restored:
        // The desktop gave back the window the main window's minimising gave it.
        if (s.main_on_desktop && IsIconic(s.main_window))
            PostMessage(s.main_window, WM_SYSCOMMAND, SC_RESTORE, 0);
        s.main_on_desktop = false;
        return;
    // No window is asked to paint: marking the whole screen as damaged makes the next present send
    // it out again.
    case T::Expose: display::Screen::the().damage(display::Screen::the().bounds()); return;
    case T::MouseMove:
    case T::MouseDown:
    case T::MouseUp: {
        sync_modifiers(ev.modifiers);
        Point p { ev.x, ev.y };
        s.cursor_pos = p;
        bool down = ev.type == T::MouseDown;
        bool up = ev.type == T::MouseUp;
        BYTE vk = ev.button == display::MouseButton::Left    ? VK_LBUTTON
                  : ev.button == display::MouseButton::Right ? VK_RBUTTON
                                                             : VK_MBUTTON;
        if (down) s.key_down[vk] = 1;
        if (up) s.key_down[vk] = 0;
        int hit = HTCLIENT;
        HWND target = s.capture;
        // A captured window that has been destroyed loses the capture here, and the event goes to
        // the window under the pointer.
        if (target && !window(target)) target = s.capture = 0;
        if (!target) target = window_at(p, hit);
        if (!target) return;
        UINT mouse_msg =
            ev.type == T::MouseMove ? WM_MOUSEMOVE : button_message(ev.button, down, false, false);
        // Sent at once and not queued. It is left out during capture, so the pointer keeps its
        // shape through a drag.
        if (!s.capture) SendMessage(target, WM_SETCURSOR, target, MAKELPARAM(hit, mouse_msg));
        if (!window(target)) return;
        if (hit == HTERROR) {
            if (down) MessageBeep(0);
            return;
        }
        if (down && !s.capture) {
            HWND top = top_level_of(target);
            // Asked before the press is queued, so activation comes before the button message. An
            // answer of 0 counts as MA_ACTIVATE, and the two EAT answers drop the press.
            LRESULT ma = SendMessage(target, WM_MOUSEACTIVATE, top, MAKELPARAM(hit, mouse_msg));
            if ((ma == MA_ACTIVATE || ma == MA_ACTIVATEANDEAT || ma == 0) && top && top != s.active &&
                top != s.desktop)
                activate_window(top, true);
            if (ma == MA_ACTIVATEANDEAT || ma == MA_NOACTIVATEANDEAT) return;
            if (!window(target)) return;
        }
        if (target == s.desktop) return;
        // Client and captured input carries positions relative to the client area, negative to the
        // left of it or above. With the client origin at (100, 80) and the pointer at (90, 95),
        // lParam holds (-10, 15).
        if (s.capture || hit == HTCLIENT) {
            Point o = client_origin_screen(*window(target));
            LPARAM lp = MAKELPARAM(p.x - o.x, p.y - o.y);
            bool dbl = down && ev.clicks >= 2 && (window(target)->cls->style & CS_DBLCLKS);
            UINT m = ev.type == T::MouseMove ? WM_MOUSEMOVE : button_message(ev.button, down, dbl, false);
            q.push_back(make_msg(target, m, mouse_key_flags(), lp, p));
        } else {
            LPARAM lp = MAKELPARAM(p.x, p.y);
            // On the frame a double click needs no class style, and the message carries the hit
            // code in wParam and screen coordinates in lParam.
            bool dbl = down && ev.clicks >= 2;
            UINT m = ev.type == T::MouseMove ? WM_NCMOUSEMOVE : button_message(ev.button, down, dbl, true);
            q.push_back(make_msg(target, m, static_cast<WPARAM>(hit), lp, p));
        }
        return;
    }
    case T::Wheel: {
        // Each notch scrolls three lines, as the wheel does everywhere, and the series ends as a
        // scroll-bar drag does. Shift turns the wheel sideways. The focus stays where it is.
        sync_modifiers(ev.modifiers);
        Point p { ev.x, ev.y };
        s.cursor_pos = p;
        if (ev.clicks == 0) return;
        int hit = HTCLIENT;
        HWND under = window_at(p, hit);
        // A window behind a modal dialog is disabled (HTERROR): it gets nothing.
        if (!under || under == s.desktop || hit == HTERROR) return;
        bool horizontal = (ev.modifiers & display::ModShift) != 0;
        WheelTarget t = wheel_target(under, horizontal);
        if (!t.hwnd) return;
        UINT msg = horizontal ? WM_HSCROLL : WM_VSCROLL;
        WPARAM code = ev.clicks > 0 ? SB_LINEUP : SB_LINEDOWN;
        LPARAM lp = MAKELPARAM(0, t.bar_control);
        // Two notches down (clicks -2) give 6 SB_LINEDOWN messages and then one SB_ENDSCROLL. The
        // cap of 100 notches limits one event to 301 messages.
        int lines = 3 * std::min(std::abs(ev.clicks), 100);
        for (int i = 0; i < lines; ++i)
            q.push_back(make_msg(t.hwnd, msg, code, lp, p));
        q.push_back(make_msg(t.hwnd, msg, SB_ENDSCROLL, lp, p));
        return;
    }
    case T::KeyDown:
    case T::KeyUp: {
        bool down = ev.type == T::KeyDown;
        uint16_t vk = ev.vkey & 0xFF;
        sync_modifiers(ev.modifiers);
        // The event's modifiers may not yet reflect the key it is about, so that key's own
        // direction decides.
        if (vk == VK_SHIFT || vk == VK_CONTROL || vk == VK_MENU) s.key_down[vk] = down ? 1 : 0;
        if (down) {
            // A key toggles on its first press and not on repeats. The modifiers are named because
            // they are already marked as down by now, so key_down alone would miss them.
            if (!s.key_down[vk] || vk == VK_SHIFT || vk == VK_CONTROL || vk == VK_MENU) {
                if (!ev.repeat) s.key_toggled[vk] ^= 1;
            }
            s.key_down[vk] = 1;
        } else {
            s.key_down[vk] = 0;
        }
        bool alt = s.key_down[VK_MENU] != 0;
        bool ctrl = s.key_down[VK_CONTROL] != 0;
        if (down) g_alt_alone = vk == VK_MENU && !ev.repeat ? true : (vk == VK_MENU ? g_alt_alone : false);
        // Alt together with Ctrl makes ordinary key messages; F10 and Alt itself make system ones
        // in any case.
        bool sys = (alt && !ctrl) || vk == VK_F10 || vk == VK_MENU;
        HWND target = s.focus;
        if (!target || !window(target)) {
            target = s.active;
            sys = true;
        }
        if (!target || !window(target)) return;
        // The low word is the repeat count, bit 29 means Alt is held, bit 30 that the key was down
        // before, bit 31 a release. Letting go of a plain key gives 0xC0000001.
        LPARAM lp = 1;
        if (alt) lp |= 1L << 29;
        if (!down) lp |= (1L << 30) | (1L << 31);
        if (down && ev.repeat) lp |= 1L << 30;
        // Alt pressed and released with no other key between opens the menu bar.
        if (!down && vk == VK_MENU) s.alt_tap = g_alt_alone;
        UINT m = sys ? (down ? WM_SYSKEYDOWN : WM_SYSKEYUP) : (down ? WM_KEYDOWN : WM_KEYUP);
        q.push_back(make_msg(target, m, vk, lp, s.cursor_pos));
        if (!down && vk == VK_MENU) g_alt_alone = false;
        return;
    }
    case T::Char: {
        HWND target = s.focus ? s.focus : s.active;
        if (!target) return;
        q.push_back(make_msg(target, WM_CHAR, ev.ch, 1, s.cursor_pos));
        return;
    }
    }
}

// A window filter also lets its children's messages through. A range of 0 to 0 means no limit;
// otherwise both ends are included.
bool matches(const MSG& m, HWND hwnd, UINT first, UINT last) {
    if (hwnd && m.hwnd != hwnd && !IsChild(hwnd, m.hwnd)) return false;
    if (first == 0 && last == 0) return true;
    return m.message >= first && m.message <= last;
}

// Returns 0 if a timer is overdue and -1 if there is none, which wait_for_input treats as no
// limit.
int next_timer_timeout() {
    auto& s = state();
    if (s.timers.empty()) return -1;
    DWORD now = now_ms();
    DWORD best = 0xFFFFFFFF;
    for (auto& t : s.timers)
        best = std::min(best, t.due > now ? t.due - now : 0);
    return static_cast<int>(best);
}

void wait_for_input(bool block) {
    auto& s = state();
    // Comes before the wait, so that what the program has drawn is visible while it sleeps.
    present();
    auto& hooks = idle_hooks();
    // A watcher of every window hears what the last input did before the driver sends more.
    if (auto watch = message_hooks().on_idle; watch && idle()) {
        watch();
        present();
        // The hook has made work, so the caller gets to handle it before any waiting.
        if (!idle()) return;
    }
    if (hooks.on_idle && idle()) {
        hooks.on_idle();
        present();
        if (!idle()) return;
    }
    if (!s.backend) return;
    int timeout = block ? next_timer_timeout() : 0;
    // Work pending in the driver caps the sleep at 5 ms: no limit becomes 5, 200 becomes 5, and 2
    // stays 2.
    if (hooks.has_work && hooks.has_work()) timeout = timeout < 0 ? 5 : std::min(timeout, 5);
    display::InputEvent ev;
    if (s.backend->wait_event(ev, timeout)) {
        s.input.push_back(ev);
        while (s.backend->wait_event(ev, 0))
            s.input.push_back(ev);
    }
}

// Looks for a posted message, then WM_QUIT, input, a repaint and a due timer, and returns the
// first that suits the filter, so repaints and timers give way while matching messages keep
// coming.
bool fetch(MSG* out, HWND hwnd, UINT first, UINT last, bool remove, bool block) {
    auto& s = state();
    for (;;) {
        for (auto it = s.posted.begin(); it != s.posted.end(); ++it) {
            if (!matches(*it, hwnd, first, last)) continue;
            *out = *it;
            if (remove) s.posted.erase(it);
            return true;
        }
        // Held back while the caller filters by window, so a loop reading one window's messages
        // does not swallow the quit.
        if (s.quit_pending && !hwnd) {
            *out = {};
            out->message = WM_QUIT;
            out->wParam = static_cast<WPARAM>(s.quit_code);
            if (remove) s.quit_pending = false;
            return true;
        }
        auto& iq = input_messages();
        // Posted messages go first: stop turning input into messages once an event posts one.
        size_t posted_before = s.posted.size();
        // Stops as soon as an event has given a message, so the key table and cursor position
        // still belong to that message when the caller acts on it.
        while (iq.empty() && !s.input.empty() && s.posted.size() == posted_before) {
            auto ev = s.input.front();
            s.input.pop_front();
            convert_input(ev);
        }
        for (auto it = iq.begin(); it != iq.end(); ++it) {
            if (!window(it->hwnd)) continue;
            if (!matches(*it, hwnd, first, last)) continue;
            *out = *it;
            if (remove) iq.erase(it);
            return true;
        }
        // Messages of destroyed windows must go, since anything left in iq stops the conversion
        // above.
        std::erase_if(iq, [](const MSG& m) { return !window(m.hwnd); });
        // Messages that wait now are filtered out: paint next.
        if (HWND p = next_window_to_paint()) {
            Window* w = window(p);
            if (w->update.empty()) {
                // Only the frame needs painting.
                w->nc_dirty = false;
                if (p == s.desktop) continue;
                SendMessage(p, WM_NCPAINT, 0, 0);
                continue;
            }
            // The message is made from the window's update region, not taken from a queue, so it
            // comes again until the region is emptied.
            if (!hwnd || hwnd == p || IsChild(hwnd, p)) {
                *out = make_msg(p, paint_message_for(p), 0, 0, s.cursor_pos);
                return true;
            }
        }
        if (!s.timers.empty()) {
            DWORD now = now_ms();
            for (auto& t : s.timers) {
                if (t.due <= now && (!hwnd || t.hwnd == hwnd)) {
                    // Counted from now and not from the old due time, so missed ticks merge: with
                    // an interval of 100, due at 1000 and seen at 1350, one WM_TIMER comes and the
                    // next is due at 1450.
                    t.due = now + t.interval;
                    *out = make_msg(t.hwnd, WM_TIMER, static_cast<WPARAM>(t.id),
                                    reinterpret_cast<LPARAM>(t.proc), s.cursor_pos);
                    return true;
                }
            }
        }
        if (!s.input.empty() || s.posted.size() != posted_before) continue;
        wait_for_input(block);
        if (!block && s.posted.empty() && s.input.empty() && input_messages().empty() && !s.quit_pending &&
            !paint_pending())
            return false;
    }
}

// US keyboard layout: the character a key makes, or 0.
char key_char(UINT vk, bool shift, bool ctrl, bool caps) {
    if (vk >= 'A' && vk <= 'Z') {
        // Ctrl with a letter gives 1 to 26, so Ctrl+C makes 3. Below, Shift and Caps Lock cancel
        // each other out.
        if (ctrl) return static_cast<char>(vk - 'A' + 1);
        bool upper = shift != caps;
        return static_cast<char>(upper ? vk : vk - 'A' + 'a');
    }
    if (ctrl) {
        if (vk == VK_BACK) return 0x7F;
        if (vk == VK_RETURN) return '\n';
        if (vk == VK_OEM_4) return 0x1B;
        if (vk == VK_OEM_5) return 0x1C;
        if (vk == VK_OEM_6) return 0x1D;
        return 0;
    }
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9) return static_cast<char>('0' + vk - VK_NUMPAD0);
    switch (vk) {
    case VK_MULTIPLY: return '*';
    case VK_ADD: return '+';
    case VK_SUBTRACT: return '-';
    case VK_DECIMAL: return '.';
    case VK_DIVIDE: return '/';
    default: return us_key_char(vk, shift);
    }
}

} // namespace

BOOL GetMessage(MSG* msg, HWND hwnd, UINT first, UINT last) {
    if (!msg) return FALSE;
    // A blocking fetch returns only once it has a message, so the result needs no test.
    fetch(msg, hwnd, first, last, true, true);
    state().last_msg = *msg;
    return msg->message == WM_QUIT ? FALSE : TRUE;
}

BOOL PeekMessage(MSG* msg, HWND hwnd, UINT first, UINT last, UINT flags) {
    if (!msg) return FALSE;
    // WM_QUIT counts as a message and gives TRUE here, unlike in GetMessage, so the caller has to
    // look for it.
    if (!fetch(msg, hwnd, first, last, (flags & PM_REMOVE) != 0, false)) return FALSE;
    state().last_msg = *msg;
    return TRUE;
}

void WaitMessage() {
    if (idle()) wait_for_input(true);
}

BOOL Yield() { return TRUE; }

BOOL TranslateMessage(const MSG* msg) {
    if (!msg) return FALSE;
    if (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN) return FALSE;
    auto& s = state();
    bool shift = s.key_down[VK_SHIFT] != 0;
    bool ctrl = s.key_down[VK_CONTROL] != 0;
    bool caps = (s.key_toggled[VK_CAPITAL] & 1) != 0;
    // Ctrl is ignored for a system key, so Alt with a letter yields the letter itself, which
    // DefWindowProc passes on with SC_KEYMENU.
    char ch = key_char(msg->wParam, shift, ctrl && msg->message == WM_KEYDOWN, caps);
    if (!ch) return FALSE;
    MSG c = *msg;
    c.message = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
    c.wParam = static_cast<BYTE>(ch);
    // The character comes next, before anything queued after the key.
    s.posted.push_front(c);
    return TRUE;
}

LRESULT DispatchMessage(const MSG* msg) {
    if (!msg) return 0;
    // A timer with a callback runs it directly, and the window procedure does not see the message.
    if (msg->message == WM_TIMER && msg->lParam) {
        auto proc = reinterpret_cast<void (*)(HWND, UINT, UINT, DWORD)>(msg->lParam);
        proc(msg->hwnd, WM_TIMER, msg->wParam, now_ms());
        return 0;
    }
    if (!msg->hwnd) return 0;
    LRESULT r = SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
    if (msg->message == WM_PAINT || msg->message == WM_PAINTICON) {
        // A window procedure that painted nothing still leaves its window valid, so the loop
        // does not spin on it.
        if (Window* w = window(msg->hwnd)) {
            if (!w->update.empty() && w->paint_dcs == 0) {
                // The count is shared by all windows: after 100 such dispatches the next one
                // empties that window's update region and starts the count again.
                static int guard = 0;
                if (++guard > 100) {
                    w->update.clear();
                    w->erase = false;
                    guard = 0;
                }
            }
        }
    }
    return r;
}
