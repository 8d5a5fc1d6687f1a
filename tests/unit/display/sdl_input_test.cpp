/*
 * Checks the translation of SDL's keys, modifiers, clicks, positions and text into the program's
 * own terms, and of line ends for clipboard text. The functions under test are called directly
 * with plain values, so no window is opened. Typed text is split between two paths: ASCII comes
 * from key events and the rest from text input, and the tables for both hold that division.
 */
#include "display/backend.h"
#include "display/sdl/sdl_input.h"
#include "win16/user.h"
#include <SDL2/SDL_keyboard.h>
#include <gtest/gtest.h>

using namespace platform::display;

namespace {

TEST(SdlInput, MapsKeycodesToVirtualKeys) {
    struct Case {
        SDL_Keycode sdl;
        uint16_t vkey;
    };
    // Left and right variants fold into one virtual key. SDL numbers keypad 0 after keypad 9,
    // while VK_NUMPAD0 comes before the other digits, so a single offset cannot serve all ten. A
    // result of 0 means the key has no virtual key here.
    const Case cases[] = {
        { SDLK_a, 'A' },
        { SDLK_z, 'Z' },
        { SDLK_0, '0' },
        { SDLK_9, '9' },
        { SDLK_F1, VK_F1 },
        { SDLK_F12, VK_F12 },
        { SDLK_RETURN, VK_RETURN },
        { SDLK_KP_ENTER, VK_RETURN },
        { SDLK_BACKSPACE, VK_BACK },
        { SDLK_PAGEUP, VK_PRIOR },
        { SDLK_PAGEDOWN, VK_NEXT },
        { SDLK_LEFT, VK_LEFT },
        { SDLK_DOWN, VK_DOWN },
        { SDLK_DELETE, VK_DELETE },
        { SDLK_RSHIFT, VK_SHIFT },
        { SDLK_LCTRL, VK_CONTROL },
        { SDLK_RALT, VK_MENU },
        { SDLK_KP_0, VK_NUMPAD0 },
        { SDLK_KP_1, VK_NUMPAD0 + 1 },
        { SDLK_KP_9, VK_NUMPAD0 + 9 },
        { SDLK_SEMICOLON, VK_OEM_1 },
        { SDLK_SLASH, VK_OEM_2 },
        { SDLK_QUOTE, VK_OEM_7 },
        { SDLK_F13, 0 },
        { SDLK_UNKNOWN, 0 },
        { 0xE9, 0 }, // a layout's own letter, as SDL reports it: it comes as text
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.sdl));
        EXPECT_EQ(vkey_from_keycode(c.sdl), c.vkey);
    }
}

TEST(SdlInput, MapsModifierStateToModifierBits) {
    struct Case {
        uint16_t keymod;
        uint8_t mods;
    };
    // Either side of a modifier sets the same bit, and several held together are combined. Caps
    // Lock, Num Lock and the GUI keys contribute nothing.
    const Case cases[] = {
        { KMOD_NONE, 0 },
        { KMOD_LSHIFT, ModShift },
        { KMOD_RSHIFT, ModShift },
        { KMOD_RCTRL, ModCtrl },
        { KMOD_LALT, ModAlt },
        { KMOD_LCTRL | KMOD_RALT | KMOD_LSHIFT, ModShift | ModCtrl | ModAlt },
        { KMOD_CAPS | KMOD_NUM | KMOD_GUI, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keymod);
        EXPECT_EQ(modifiers_from_keymod(c.keymod), c.mods);
    }
}

TEST(SdlInput, PairsClicksAndMapsPositionsThroughTheZoom) {
    // SDL keeps counting quick clicks, but here they go in pairs: the third is a single click
    // again and the fourth a double. A count of 0 is taken as a single click.
    const int clicks[][2] = { { 1, 1 }, { 2, 2 }, { 3, 1 }, { 4, 2 }, { 0, 1 } };
    for (auto [sdl, ours] : clicks)
        EXPECT_EQ(clicks_from_sdl(sdl), ours) << sdl;

    // Division rounds down, not towards zero. At zoom 2, window position -1 gives -1; plain
    // integer division would give 0 and put a pointer outside the window on the first screen
    // pixel.
    const int positions[][3] = {
        // window coordinate, scale, screen coordinate
        { 5, 1, 5 }, { 5, 2, 2 },   { 6, 2, 3 },   { 0, 3, 0 },
        { 8, 3, 2 }, { -1, 2, -1 }, { -2, 2, -1 }, { -3, 2, -2 },
    };
    for (auto [window, scale, screen] : positions)
        EXPECT_EQ(window_to_screen(window, scale), screen) << window << " at " << scale;
}

TEST(SdlInput, TextInputGivesCharsOnlyAboveAscii) {
    struct Case {
        const char* utf8;
        const char* chars;
    };
    // The result has one byte per character, with the euro sign at 0x80. A character without such
    // a byte is dropped and its neighbours kept.
    const Case cases[] = {
        { "a", "" }, // made from the key events instead
        { "?", "" },
        { "\xC3\xA9", "\xE9" },                      // e-acute
        { "\xE2\x82\xAC", "\x80" },                  // the euro sign
        { "a\xC3\xA9\xC5\x82\xC3\xBC", "\xE9\xFC" }, // ASCII and l-stroke (not in the set) dropped
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(chars_from_text_input(c.utf8), c.chars);
    }
}

} // namespace

TEST(ClipboardLineEnds, CrLfLeavesAsLfAndComesBackAsCrLf) {
    struct Case {
        const char* program;
        const char* desktop;
    };
    // The same rows are read in both directions, so each text must survive the round trip. A CR
    // with no LF after it is not a line end and stays as it is.
    const Case cases[] = {
        { "one\r\ntwo\r\n", "one\ntwo\n" },
        { "no break", "no break" },
        { "bare\rcr", "bare\rcr" },
        { "\r\n\r\n", "\n\n" },
        { "", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        EXPECT_EQ(platform::display::desktop_line_ends(c.program), c.desktop);
        EXPECT_EQ(platform::display::program_line_ends(c.desktop), c.program);
    }
    // Text already in the program's form is not doubled.
    EXPECT_EQ(platform::display::program_line_ends("a\r\nb"), "a\r\nb");
}
