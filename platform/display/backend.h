// The screen backend: where the virtual screen is shown and where input comes from. Small on
// purpose; the window manager does everything else.
#pragma once
#include "common/geometry.h"
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform::display {

enum class MouseButton : uint8_t { Left, Right, Middle };
enum class CursorShape : uint8_t { Arrow, IBeam, Wait, Cross, SizeAll, SizeNWSE, SizeNESW, SizeWE, SizeNS };

enum Modifier : uint8_t { ModShift = 1, ModCtrl = 2, ModAlt = 4 };

// One input event in screen coordinates of the virtual screen.
//
// Keys: vkey is a virtual key of win16/user.h. Letters are 'A'..'Z' and the digit row '0'..'9'
// whatever the case or Shift; F1..F12, arrows, Home, End, PageUp (VK_PRIOR), PageDown (VK_NEXT),
// Insert, Delete, Backspace (VK_BACK), Tab, Enter (VK_RETURN, also the keypad's), Escape, Space;
// Shift, Ctrl and Alt (VK_SHIFT, VK_CONTROL, VK_MENU, left and right alike); Caps Lock, Num Lock,
// Scroll Lock, Pause, Print Screen; the keypad's digits VK_NUMPAD0..9 and operators VK_MULTIPLY,
// VK_ADD, VK_SUBTRACT, VK_DECIMAL, VK_DIVIDE. The punctuation keys are named by their place on a
// US keyboard: VK_OEM_1 ;:  VK_OEM_PLUS =+  VK_OEM_COMMA ,<  VK_OEM_MINUS -_  VK_OEM_PERIOD .>
// VK_OEM_2 /?  VK_OEM_3 `~  VK_OEM_4 [{  VK_OEM_5 \|  VK_OEM_6 ]}  VK_OEM_7 '". A key with no
// virtual key sends no event.
//
// Characters: plain ASCII characters are never sent as Char; the window manager's
// TranslateMessage makes them from the key events. A backend sends Char only for typed
// characters at or above 0x80 in Windows-1252 (an accented letter from the keyboard layout or
// an input method), and drops characters Windows-1252 cannot hold.
//
// modifiers holds the Shift, Ctrl and Alt state on every event; for a modifier key's own event it
// is the state after the press or release.
struct InputEvent {
    enum class Type : uint8_t {
        MouseMove,
        MouseDown,
        MouseUp,
        KeyDown, // vkey: a virtual key (VK_*, 'A'..'Z', '0'..'9')
        KeyUp,
        Char,     // ch: one Windows-1252 character produced by typing
        Quit,     // the user closed the backend's window
        Resized,  // the screen was resized to width x height
        Expose,   // the backend lost its picture: present everything again
        Wheel,    // the mouse wheel turned clicks notches at x, y (positive away from the user)
        Restored, // the desktop restored the backend's window after a minimize()
    };
    Type type { Type::MouseMove };
    int x { 0 };
    int y { 0 };
    MouseButton button { MouseButton::Left };
    int clicks { 1 }; // 2 for the second press of a double click, as the backend saw it
    uint16_t vkey { 0 };
    uint8_t ch { 0 };
    uint8_t modifiers { 0 }; // Modifier bits held during the event
    bool repeat { false };
    int width { 0 };
    int height { 0 };
};

class Backend {
  public:
    virtual ~Backend() = default;

    virtual const char* name() const = 0;
    // The screen's size when the backend starts (the platform then sizes Screen to it).
    virtual Point initial_size() const = 0;
    // Shows the damaged part of Screen::the().
    virtual void present(const Rect& damage) = 0;
    // Screen::the() has just been made at a new size (Screen::resize): a backend whose window keeps
    // pixels the screen can draw into lends them now (Screen::adopt_pixels), before anything is
    // drawn; it takes them back before they can go away.
    virtual void screen_resized() {}
    // Waits up to timeout_ms (-1: forever) for an event. False on time-out or wake().
    virtual bool wait_event(InputEvent& event, int timeout_ms) = 0;
    // May be called from any thread: makes a wait_event in progress return.
    virtual void wake() = 0;

    virtual void set_title(const std::string& title) = 0;
    // The icon as 32-bit ARGB pixels, width*height of them.
    virtual void set_icon(const uint32_t* argb, int width, int height) = 0;
    virtual void set_cursor(CursorShape shape) = 0;
    // Asks the desktop to minimise the backend's window (its own iconify), when the program's
    // main window is minimised; the backend sends Restored when the desktop restores it. False:
    // there is no desktop window, and the screen shows the main window's icon itself.
    virtual bool minimize() = 0;

    // Text in Windows-1252.
    virtual void set_clipboard_text(const std::string& text) = 0;
    virtual std::optional<std::string> clipboard_text() = 0;
};

} // namespace platform::display
