// How SDL's input becomes the platform's: keys, modifier bits, click counts, window coordinates
// and typed text. Pure functions, so they can be checked without a display; the SDL values come
// in as plain integers (SDL_Keycode, SDL_Keymod) so that this header needs no SDL.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace platform::display {

// The virtual key of an SDL keycode, or 0 for a key the platform does not know.
uint16_t vkey_from_keycode(int32_t keycode);
// Modifier bits (ModShift, ModCtrl, ModAlt) of an SDL key-modifier state.
uint8_t modifiers_from_keymod(uint16_t keymod);
// SDL counts the presses of a fast series 1, 2, 3, 4…; the platform sees pairs: 1, 2, 1, 2…
int clicks_from_sdl(int sdl_clicks);
// A window coordinate to a screen coordinate at a whole-number zoom, rounding towards minus
// infinity so that positions left of or above the window (while the mouse is captured) stay there.
int window_to_screen(int coordinate, int scale);
// The Char events of an SDL_TEXTINPUT: the Windows-1252 bytes at or above 0x80, in order.
// Plain ASCII is left out (the window manager makes it from the key events), and so is any
// character 1252 cannot hold.
std::string chars_from_text_input(std::string_view utf8);

// Clipboard text between the program (lines end in CR LF) and the desktop (LF alone).
std::string desktop_line_ends(std::string_view text);
std::string program_line_ends(std::string_view text);

} // namespace platform::display
