/*
 * Stateless conversions at the border between SDL and the platform: key, modifier, click and
 * coordinate values come in as plain integers and leave as the platform's own, while text is
 * filtered or has its line ends rewritten. No function calls another or keeps anything between
 * calls, so they can be used in any order. Input without a counterpart gives a neutral result,
 * such as 0 for a key or a dropped character, rather than an error.
 */
#include "display/sdl/sdl_input.h"
#include "common/cp1252.h"
#include "display/backend.h"
#include "win16/user.h"
#include <SDL2/SDL_keyboard.h>

namespace platform::display {

// Runs that are consecutive on both sides are mapped by offset, the rest one by one. SDL's letters
// are lower-case ASCII and virtual keys upper-case: 'c' (99) gives 65 + 2 = 67, 'C'.
uint16_t vkey_from_keycode(int32_t keycode) {
    if (keycode >= SDLK_a && keycode <= SDLK_z) return static_cast<uint16_t>('A' + (keycode - SDLK_a));
    if (keycode >= SDLK_0 && keycode <= SDLK_9) return static_cast<uint16_t>(keycode);
    if (keycode >= SDLK_F1 && keycode <= SDLK_F12) return static_cast<uint16_t>(VK_F1 + (keycode - SDLK_F1));
    // SDL orders the keypad 1 to 9 and then 0, so 0 can't join this range and has its own case
    // below.
    if (keycode >= SDLK_KP_1 && keycode <= SDLK_KP_9)
        return static_cast<uint16_t>(VK_NUMPAD0 + 1 + (keycode - SDLK_KP_1));
    switch (keycode) {
    case SDLK_BACKSPACE: return VK_BACK;
    case SDLK_TAB: return VK_TAB;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return VK_RETURN;
    case SDLK_ESCAPE: return VK_ESCAPE;
    case SDLK_SPACE: return VK_SPACE;
    case SDLK_PAGEUP: return VK_PRIOR;
    case SDLK_PAGEDOWN: return VK_NEXT;
    case SDLK_END: return VK_END;
    case SDLK_HOME: return VK_HOME;
    case SDLK_LEFT: return VK_LEFT;
    case SDLK_UP: return VK_UP;
    case SDLK_RIGHT: return VK_RIGHT;
    case SDLK_DOWN: return VK_DOWN;
    case SDLK_INSERT: return VK_INSERT;
    case SDLK_DELETE: return VK_DELETE;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return VK_SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return VK_CONTROL;
    case SDLK_LALT:
    case SDLK_RALT: return VK_MENU;
    case SDLK_CAPSLOCK: return VK_CAPITAL;
    case SDLK_NUMLOCKCLEAR: return VK_NUMLOCK;
    case SDLK_SCROLLLOCK: return VK_SCROLL;
    case SDLK_PAUSE: return VK_PAUSE;
    case SDLK_PRINTSCREEN: return VK_SNAPSHOT;
    case SDLK_KP_0: return VK_NUMPAD0;
    case SDLK_KP_PERIOD: return VK_DECIMAL;
    case SDLK_KP_PLUS: return VK_ADD;
    case SDLK_KP_MINUS: return VK_SUBTRACT;
    case SDLK_KP_MULTIPLY: return VK_MULTIPLY;
    case SDLK_KP_DIVIDE: return VK_DIVIDE;
    case SDLK_SEMICOLON: return VK_OEM_1;
    case SDLK_EQUALS: return VK_OEM_PLUS;
    case SDLK_COMMA: return VK_OEM_COMMA;
    case SDLK_MINUS: return VK_OEM_MINUS;
    case SDLK_PERIOD: return VK_OEM_PERIOD;
    case SDLK_SLASH: return VK_OEM_2;
    case SDLK_BACKQUOTE: return VK_OEM_3;
    case SDLK_LEFTBRACKET: return VK_OEM_4;
    case SDLK_BACKSLASH: return VK_OEM_5;
    case SDLK_RIGHTBRACKET: return VK_OEM_6;
    case SDLK_QUOTE: return VK_OEM_7;
    default: return 0;
    }
}

// Each KMOD mask covers the left and right key, so either one sets the bit; lock states are
// dropped.
uint8_t modifiers_from_keymod(uint16_t keymod) {
    uint8_t mods = 0;
    if (keymod & KMOD_SHIFT) mods |= ModShift;
    if (keymod & KMOD_CTRL) mods |= ModCtrl;
    if (keymod & KMOD_ALT) mods |= ModAlt;
    return mods;
}

// Even counts from 2 up give 2, everything else 1, including zero and negative counts.
int clicks_from_sdl(int sdl_clicks) { return sdl_clicks >= 2 && sdl_clicks % 2 == 0 ? 2 : 1; }

int window_to_screen(int coordinate, int scale) {
    if (scale <= 1) return coordinate;
    int q = coordinate / scale;
    // Division truncates towards zero, so a negative remainder needs one step down: at scale 2, -1
    // gives -1 rather than 0, while -4 divides evenly and stays -2.
    return (coordinate % scale < 0) ? q - 1 : q;
}

std::string chars_from_text_input(std::string_view utf8) {
    std::string out;
    for (char c : cp1252::from_utf8(utf8)) {
        // '?' here is either typed (ASCII, the key events make it) or a stand-in for a
        // character 1252 lacks; neither becomes a Char.
        if (static_cast<uint8_t>(c) >= 0x80) out += c;
    }
    return out;
}

// The program's text breaks lines with CR LF; the desktop's programs expect LF alone.
std::string desktop_line_ends(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Only a CR directly before an LF goes; a lone or final CR is kept.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out += text[i];
    }
    return out;
}

std::string program_line_ends(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 32);
    for (size_t i = 0; i < text.size(); ++i) {
        // Looking back at the input keeps an existing CR LF from gaining a second CR; a leading LF
        // has nothing before it and gets one.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
        out += text[i];
    }
    return out;
}

} // namespace platform::display
