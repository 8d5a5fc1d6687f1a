/*
 * Turns key names and UTF-8 text into the input events a keyboard would produce. A name is
 * resolved to a virtual key, and key_press_events wraps such a key in the presses and releases of
 * its modifiers. typing_events decodes text one code point at a time and sends ASCII through the
 * US keyboard table and key_press_events; what no key makes becomes a single Char event. Events
 * are only returned, not injected, so text that fails halfway yields an error and no events.
 */
#include "automation/keyboard.h"
#include "common/cp1252.h"
#include "win16/user.h"
#include "wm/us_keyboard.h"
#include <array>
#include <cstdio>
#include <strings.h>

namespace platform::automation {

namespace {

using display::InputEvent;

struct NamedKey {
    const char* name;
    uint16_t vkey;
};

constexpr NamedKey kNamedKeys[] = {
    { "Tab", VK_TAB },        { "Enter", VK_RETURN },    { "Escape", VK_ESCAPE }, { "Space", VK_SPACE },
    { "Backspace", VK_BACK }, { "Delete", VK_DELETE },   { "Insert", VK_INSERT }, { "Home", VK_HOME },
    { "End", VK_END },        { "PageUp", VK_PRIOR },    { "PageDown", VK_NEXT }, { "Left", VK_LEFT },
    { "Right", VK_RIGHT },    { "Up", VK_UP },           { "Down", VK_DOWN },     { "Shift", VK_SHIFT },
    { "Ctrl", VK_CONTROL },   { "Control", VK_CONTROL }, { "Alt", VK_MENU },
};

InputEvent key_event(InputEvent::Type type, uint16_t vkey, uint8_t modifiers) {
    InputEvent e;
    e.type = type;
    e.vkey = vkey;
    e.modifiers = modifiers;
    return e;
}

// Decodes the UTF-8 sequence at text[i]; returns its length, 0 when invalid.
size_t decode_utf8(std::string_view text, size_t i, uint32_t& cp) {
    auto b = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
    uint8_t lead = b(i);
    // C0 and C1 could only begin overlong two-byte forms, and F5 and up would pass U+10FFFF, so
    // they get length 0, as does a stray continuation byte.
    size_t length = lead < 0x80                    ? 1
                    : lead >= 0xC2 && lead <= 0xDF ? 2
                    : lead >= 0xE0 && lead <= 0xEF ? 3
                    : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                   : 0;
    // This bound keeps every b(i + k) below inside the text.
    if (length == 0 || text.size() - i < length) return 0;
    cp = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
    for (size_t k = 1; k < length; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    static constexpr uint32_t kMinimum[] = { 0, 0, 0x80, 0x800, 0x10000 };
    // Refuses overlong forms and surrogates: E0 80 AF decodes to 0x2F, below the three-byte
    // minimum of 0x800.
    if (cp < kMinimum[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return length;
}

} // namespace

std::optional<uint16_t> virtual_key_for_name(std::string_view name) {
    if (name.empty()) return std::nullopt;
    if (name.size() == 1) {
        char c = name[0];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        // The virtual keys of letters and digits equal their upper-case ASCII codes.
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return static_cast<uint16_t>(c);
        return std::nullopt;
    }
    // One-character names were handled above, so name[1] exists and a plain "F" stays the letter
    // key.
    if ((name[0] == 'F' || name[0] == 'f') && name.size() <= 3) {
        int n = 0;
        for (char c : name.substr(1)) {
            if (c < '0' || c > '9') return std::nullopt;
            n = n * 10 + (c - '0');
        }
        // "F01" is refused for its leading zero, "F13" for its range; "F12" gives VK_F1 + 11.
        if (name[1] == '0' || n < 1 || n > 12) return std::nullopt;
        return static_cast<uint16_t>(VK_F1 + n - 1);
    }
    // Lengths must agree first: the view need not end in NUL, and a bare prefix such as "Page"
    // must not match.
    for (auto& k : kNamedKeys)
        if (name.size() == std::char_traits<char>::length(k.name) &&
            strncasecmp(name.data(), k.name, name.size()) == 0)
            return k.vkey;
    return std::nullopt;
}

std::vector<InputEvent> key_press_events(uint16_t vkey, uint8_t modifiers) {
    static constexpr std::array<std::pair<uint8_t, uint16_t>, 3> kModifierKeys { {
        { display::ModShift, VK_SHIFT },
        { display::ModCtrl, VK_CONTROL },
        { display::ModAlt, VK_MENU },
    } };
    std::vector<InputEvent> events;
    // Modifier state as each event sees it. For Shift+Ctrl the downs carry Shift, then Shift|Ctrl;
    // the key carries both; Ctrl's release carries Shift and Shift's release carries 0.
    uint8_t held = 0;
    for (auto [bit, vk] : kModifierKeys) {
        if (!(modifiers & bit)) continue;
        held |= bit;
        events.push_back(key_event(InputEvent::Type::KeyDown, vk, held));
    }
    events.push_back(key_event(InputEvent::Type::KeyDown, vkey, held));
    events.push_back(key_event(InputEvent::Type::KeyUp, vkey, held));
    for (auto it = kModifierKeys.rbegin(); it != kModifierKeys.rend(); ++it) {
        if (!(modifiers & it->first)) continue;
        held &= static_cast<uint8_t>(~it->first);
        events.push_back(key_event(InputEvent::Type::KeyUp, it->second, held));
    }
    return events;
}

Result<std::vector<InputEvent>> typing_events(std::string_view utf8) {
    std::vector<InputEvent> events;
    for (size_t i = 0; i < utf8.size();) {
        uint32_t cp = 0;
        size_t length = decode_utf8(utf8, i, cp);
        if (length == 0) return Error { "text is not valid UTF-8" };
        i += length;
        // Only the CR is dropped; the LF is handled on the next round. A CR without LF is looked
        // up by itself.
        if (cp == '\r' && i < utf8.size() && utf8[i] == '\n') continue; // one Enter for CR LF
        if (cp < 0x80) {
            if (auto key = wm::us_key_for_char(static_cast<char>(cp))) {
                auto press = key_press_events(key->vkey, key->shift ? display::ModShift : 0);
                events.insert(events.end(), press.begin(), press.end());
                continue;
            }
        }
        // No key makes it: hand over the character itself.
        std::optional<uint8_t> code = cp < 0x80 ? static_cast<uint8_t>(cp) : cp1252::from_unicode(cp);
        // ASCII keeps its own value, so the code can be missing only from U+0080 up.
        if (!code) {
            char message[80];
            std::snprintf(message, sizeof message,
                          "U+%04X cannot be typed: Windows-1252 has no such character", cp);
            return Error { message };
        }
        InputEvent e;
        e.type = InputEvent::Type::Char;
        e.ch = *code;
        events.push_back(e);
    }
    return events;
}

} // namespace platform::automation
