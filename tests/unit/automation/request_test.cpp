/*
 * Gives request lines to the automation parser and checks what comes back: an error message for a
 * bad line, a typed request for a good one. Input requests are compared as lists of events, which
 * describe and events_of write as short strings so that a table can hold them. The other tests
 * cover which requests are answered at the next idle, the names of keys, and posted messages.
 * Everything here works on parsed values, with no window or screen behind them.
 */
#include "automation/keyboard.h"
#include "automation/message_names.h"
#include "automation/request.h"
#include "win16.h"
#include <gtest/gtest.h>

namespace {

using namespace platform::automation;
using platform::display::InputEvent;
using platform::display::MouseButton;

struct BadRequest {
    const char* line;
    const char* error; // a part of the message that says what is wrong
};

// Each message has to point at the field or name at fault, so that a failing test script can be
// put right from the reply alone. Op names must match in case, so "State" is unknown, while key
// and message names are taken in any case, as the tests below show.
TEST(Request, RefusesMalformedRequestsWithAMessage) {
    static const BadRequest cases[] = {
        { "not json", "malformed request" },
        { R"({"op":"state"} trailing)", "malformed request" },
        { "[1]", "must be a JSON object" },
        { "{}", "missing field \"op\"" },
        { R"({"op":5})", "\"op\" must be a string" },
        { R"({"op":"fly"})", "unknown op \"fly\"" },
        { R"({"op":"State"})", "unknown op" },
        { R"({"op":"click","y":1})", "missing field \"x\"" },
        { R"({"op":"click","x":"1","y":1})", "\"x\" must be an integer" },
        { R"({"op":"click","x":1.5,"y":1})", "\"x\" must be an integer" },
        { R"({"op":"click","x":1,"y":99999})", "\"y\" must be between" },
        { R"({"op":"click","x":1,"y":1,"button":"up"})", "\"button\"" },
        { R"({"op":"click","x":1,"y":1,"count":3})", "\"count\" must be between 1 and 2" },
        { R"({"op":"click","x":1,"y":1,"count":0})", "\"count\"" },
        { R"({"op":"mouse","x":1,"y":1})", "missing field \"action\"" },
        { R"({"op":"mouse","action":"drag","x":1,"y":1})", "\"action\"" },
        { R"({"op":"mouse","action":"down","x":1})", "missing field \"y\"" },
        { R"({"op":"key"})", "missing field \"key\"" },
        { R"({"op":"key","key":"F13"})", "unknown key \"F13\"" },
        { R"({"op":"key","key":"A","ctrl":1})", "\"ctrl\" must be true or false" },
        { R"({"op":"type"})", "missing field \"text\"" },
        { R"({"op":"type","text":5})", "\"text\" must be a string" },
        { R"({"op":"type","text":"ok \u2713"})", "U+2713 cannot be typed" },
        { R"({"op":"post","msg":"WM_CLOSE"})", "missing field \"hwnd\"" },
        { R"({"op":"post","hwnd":0,"msg":"WM_CLOSE"})", "\"hwnd\" must be between 1 and 65535" },
        { R"({"op":"post","hwnd":65536,"msg":"WM_CLOSE"})", "\"hwnd\" must be between 1 and 65535" },
        { R"({"op":"post","hwnd":3})", "missing field \"msg\"" },
        { R"({"op":"post","hwnd":3,"msg":"WM_FLY"})", "unknown message \"WM_FLY\"" },
        { R"({"op":"post","hwnd":3,"msg":"LB_ERR"})", "unknown message" },
        { R"({"op":"post","hwnd":3,"msg":65536})", "\"msg\" must be a message name or a number" },
        { R"({"op":"post","hwnd":3,"msg":true})", "\"msg\" must be a message name or a number" },
        { R"({"op":"post","hwnd":3,"msg":16,"wparam":65536})", "\"wparam\" must be between" },
        { R"({"op":"post","hwnd":3,"msg":16,"lparam":"x"})", "\"lparam\" must be an integer" },
        { R"({"op":"list"})", "missing field \"hwnd\"" },
        { R"({"op":"edit","hwnd":"3"})", "\"hwnd\" must be an integer" },
        { R"({"op":"menu","hwnd":true})", "\"hwnd\" must be an integer" },
        { R"({"op":"screenshot"})", "missing field \"path\"" },
        { R"({"op":"screenshot","path":""})", "\"path\" must not be empty" },
        { R"({"op":"screenshot","path":"a\u0000b"})", "\"path\" must not contain NUL" },
        { R"({"op":"pixel","x":1})", "missing field \"y\"" },
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.line);
        auto r = parse_request_line(c.line);
        // Ends the test at the first line that is accepted, since there would be no error to look
        // into.
        ASSERT_FALSE(r.ok());
        EXPECT_NE(r.error().find(c.error), std::string::npos) << r.error();
    }
}

// Requests that just read are answered at once. Those that cause input or post a message wait, so
// that their effects have a chance to be handled before the reply.
TEST(Request, OnlyRequestsThatActWaitForTheNextIdle) {
    static const std::pair<const char*, bool> cases[] = {
        { R"({"op":"state"})", false },
        { R"({"op":"windows"})", false },
        { R"({"op":"message_box"})", false },
        { R"({"op":"list","hwnd":4})", false },
        { R"({"op":"edit","hwnd":4})", false },
        { R"({"op":"menu","hwnd":4})", false },
        { R"({"op":"screenshot","path":"s.png"})", false },
        { R"({"op":"pixel","x":0,"y":0})", false },
        { R"({"op":"click","x":5,"y":6})", true },
        { R"({"op":"mouse","action":"move","x":5,"y":6})", true },
        { R"({"op":"key","key":"Tab"})", true },
        { R"({"op":"type","text":"x"})", true },
        { R"({"op":"post","hwnd":4,"msg":"WM_CLOSE"})", true },
    };
    for (auto [line, waits] : cases) {
        SCOPED_TRACE(line);
        auto r = parse_request_line(line);
        ASSERT_TRUE(r.ok()) << r.error();
        // The answer depends on the kind of request alone here, so a new kind needs a row of its
        // own in the table.
        EXPECT_EQ(replies_at_next_idle(*r), waits);
    }
}

// Events written compactly: "m" move, "d"/"u" button or key down/up, "c" a typed character;
// then the key or character in hex (or x,y and the click count), then S, C, A for held modifiers.
std::string describe(const std::vector<InputEvent>& events) {
    std::string out;
    // Room for the longest form, a button event: two letters, three 32-bit numbers of up to 11
    // characters and two separators make 37, plus the NUL.
    char buffer[64];
    for (auto& e : events) {
        // Built in a fixed order whatever order the keys went down in, so each set of modifiers
        // has a single spelling, such as SCA.
        std::string mods;
        if (e.modifiers & platform::display::ModShift) mods += 'S';
        if (e.modifiers & platform::display::ModCtrl) mods += 'C';
        if (e.modifiers & platform::display::ModAlt) mods += 'A';
        switch (e.type) {
        // Key codes are hexadecimal: 10, 11 and 12 are Shift, Ctrl and Alt, 0D is Enter, and
        // letters and digits have their ASCII codes.
        case InputEvent::Type::KeyDown: std::snprintf(buffer, sizeof buffer, "d%02X", e.vkey); break;
        case InputEvent::Type::KeyUp: std::snprintf(buffer, sizeof buffer, "u%02X", e.vkey); break;
        case InputEvent::Type::Char: std::snprintf(buffer, sizeof buffer, "c%02X", e.ch); break;
        case InputEvent::Type::MouseMove: std::snprintf(buffer, sizeof buffer, "m%d,%d", e.x, e.y); break;
        case InputEvent::Type::MouseDown:
        case InputEvent::Type::MouseUp:
            // The count after the star tells the first press of a double click from the second:
            // dL5,6*1, then dL5,6*2.
            std::snprintf(buffer, sizeof buffer, "%c%c%d,%d*%d",
                          e.type == InputEvent::Type::MouseDown ? 'd' : 'u',
                          e.button == MouseButton::Left    ? 'L'
                          : e.button == MouseButton::Right ? 'R'
                                                           : 'M',
                          e.x, e.y, e.clicks);
            break;
        // An event of another type still leaves a mark, so it shows up as a difference instead of
        // vanishing from the text.
        default: std::snprintf(buffer, sizeof buffer, "?"); break;
        }
        if (!out.empty()) out += ' ';
        out += buffer + mods;
    }
    return out;
}

std::string events_of(const char* line) {
    auto r = parse_request_line(line);
    // A refused line comes back as text as well, so the comparison fails and prints the reason
    // without ending the table.
    if (!r.ok()) return "error: " + r.error();
    // get_if gives null for another kind of request, where std::get would throw.
    auto* input = std::get_if<InputRequest>(&*r);
    return input ? describe(input->events) : "not input";
}

// A click moves the mouse to the point first, and a count of 2 repeats press and release with a
// rising click count. Modifiers go down in the order Shift, Ctrl, Alt and come up in reverse. Each
// one's own press already carries its flag and its release no longer does: d10S opens the sequence
// and u10 ends it.
TEST(Request, InputRequestsBecomeTheEventsAPersonMakes) {
    // Typed text becomes key presses where a key exists, with Shift around each character that
    // needs it: "aZ" is d41 u41, then d10S d5AS u5AS u10. Characters without a key arrive as a
    // single character event in the 8-bit code: the euro sign is 80. A carriage return and line
    // feed together make one Enter, and a coordinate of 5.0 counts as the integer 5, though 1.5 is
    // refused above.
    static const std::pair<const char*, const char*> cases[] = {
        { R"({"op":"click","x":5,"y":-6})", "m5,-6 dL5,-6*1 uL5,-6*1" },
        { R"({"op":"click","x":5,"y":6,"button":"right","count":2})",
          "m5,6 dR5,6*1 uR5,6*1 dR5,6*2 uR5,6*2" },
        { R"({"op":"click","x":5.0,"y":6})", "m5,6 dL5,6*1 uL5,6*1" },
        { R"({"op":"mouse","action":"up","x":7,"y":8,"button":"right"})", "uR7,8*1" },
        { R"({"op":"mouse","action":"move","x":7,"y":8})", "m7,8" },
        { R"({"op":"key","key":"F4","alt":true})", "d12A d73A u73A u12" },
        { R"({"op":"key","key":"Home","shift":true,"ctrl":true,"alt":true})",
          "d10S d11SC d12SCA d24SCA u24SCA u12SC u11S u10" },
        { R"({"op":"key","key":"enter","shift":false})", "d0D u0D" },
        { R"({"op":"type","text":"aZ"})", "d41 u41 d10S d5AS u5AS u10" },
        { R"({"op":"type","text":"1@ "})", "d31 u31 d10S d32S u32S u10 d20 u20" },
        { R"({"op":"type","text":":/~\"\\"})",
          "d10S dBAS uBAS u10 dBF uBF d10S dC0S uC0S u10 d10S dDES uDES u10 dDC uDC" },
        { R"({"op":"type","text":"\n\t\r\n"})", "d0D u0D d09 u09 d0D u0D" },
        { R"({"op":"type","text":"\u00e9\u20ac\u0001"})", "cE9 c80 c01" },
        { R"({"op":"type","text":""})", "" },
    };
    for (auto [line, expected] : cases) {
        SCOPED_TRACE(line);
        // The whole sequence is compared, so an extra, missing or misplaced event fails just as a
        // wrong key does.
        EXPECT_EQ(events_of(line), expected);
    }
    // A click must land on the screen; the driver checks that against the screen's size.
    auto click = parse_request_line(R"({"op":"click","x":5,"y":6})");
    // std::get on the next lines needs a parsed request that holds input.
    ASSERT_TRUE(click.ok());
    EXPECT_TRUE(std::get<InputRequest>(*click).is_click);
    EXPECT_EQ(std::get<InputRequest>(*click).click_point, (platform::Point { 5, 6 }));
    // A lone button press is not marked as a click. The parsed request is a temporary that lives
    // to the end of this expression, so the flag is read within it.
    EXPECT_FALSE(std::get<InputRequest>(*parse_request_line(R"({"op":"mouse","action":"down","x":1,"y":2})"))
                     .is_click);
    // Called directly, because the JSON parser would already refuse a line with this byte, which
    // cannot occur in UTF-8.
    EXPECT_FALSE(typing_events("a\xFF").ok());
}

// Letters give the upper-case code in either case, and longer names ignore case too. Otherwise a
// name must match exactly: "F01", "Return" and "PageUpX" name no key, and function keys stop at
// F12.
TEST(Request, NamesKeys) {
    static const std::pair<const char*, int> cases[] = {
        { "A", 'A' },
        { "z", 'Z' },
        { "0", '0' },
        { "9", '9' },
        { "F1", VK_F1 },
        { "F10", VK_F10 },
        { "f12", VK_F12 },
        { "Tab", VK_TAB },
        { "Enter", VK_RETURN },
        { "Escape", VK_ESCAPE },
        { "Space", VK_SPACE },
        { "Backspace", VK_BACK },
        { "Delete", VK_DELETE },
        { "Insert", VK_INSERT },
        { "Home", VK_HOME },
        { "End", VK_END },
        { "PageUp", VK_PRIOR },
        { "pagedown", VK_NEXT },
        { "Left", VK_LEFT },
        { "Right", VK_RIGHT },
        { "Up", VK_UP },
        { "Down", VK_DOWN },
        { "Alt", VK_MENU },
        { "Shift", VK_SHIFT },
        { "", -1 },
        { "F0", -1 },
        { "F13", -1 },
        { "F01", -1 },
        { "AA", -1 },
        { "Return", -1 },
        { "!", -1 },
        { "PageUpX", -1 },
    };
    for (auto [name, vkey] : cases) {
        SCOPED_TRACE(name);
        auto found = virtual_key_for_name(name);
        // An absent key becomes -1, which no virtual key code uses, so known and unknown names
        // share one comparison.
        EXPECT_EQ(found ? *found : -1, vkey);
    }
}

// A message may be given by name, in any case, or by number, and a wparam or lparam left out is 0.
TEST(Request, PostsMessagesByNameOrNumber) {
    struct Case {
        const char* line;
        UINT msg;
        WPARAM wparam;
        LPARAM lparam;
    };
    // A wparam of -1 is taken as its 16-bit form, 0xFFFF. An lparam may be written signed or
    // unsigned: 4294901760 is 0xFFFF0000 and stays positive, as LPARAM is wider than 32 bits here,
    // and -2 stays -2. The number 49152 is 0xC000, which shows that a message needs no name to be
    // posted.
    static const Case cases[] = {
        { R"({"op":"post","hwnd":3,"msg":"WM_COMMAND","wparam":12})", WM_COMMAND, 12, 0 },
        { R"({"op":"post","hwnd":3,"msg":"wm_queryendsession"})", WM_QUERYENDSESSION, 0, 0 },
        { R"({"op":"post","hwnd":3,"msg":"LB_SETCURSEL","wparam":-1})", LB_SETCURSEL, 0xFFFF, 0 },
        { R"({"op":"post","hwnd":3,"msg":"EM_SETSEL","lparam":4294901760})", EM_SETSEL, 0,
          LPARAM { 0xFFFF0000 } },
        { R"({"op":"post","hwnd":3,"msg":"WM_USER"})", WM_USER, 0, 0 },
        { R"({"op":"post","hwnd":3,"msg":49152,"lparam":-2})", 0xC000, 0, -2 },
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.line);
        auto r = parse_request_line(c.line);
        // Must hold before std::get below, which needs a parsed request.
        ASSERT_TRUE(r.ok()) << r.error();
        auto& post = std::get<PostRequest>(*r);
        EXPECT_EQ(post.hwnd, 3);
        EXPECT_EQ(post.msg, c.msg);
        EXPECT_EQ(post.wparam, c.wparam);
        EXPECT_EQ(post.lparam, c.lparam);
    }
    // Constants that share a prefix with messages but are none.
    for (const char* name :
         { "LB_ERR", "CB_ERRSPACE", "LBN_SELCHANGE", "EN_CHANGE", "BN_CLICKED", "LB_OKAY" }) {
        SCOPED_TRACE(name);
        // Asked of the lookup itself, not through a request line. Names such as LB_ERR are return
        // values and those such as EN_CHANGE are notification codes, so a test on the prefix alone
        // would let them through as messages.
        EXPECT_FALSE(message_by_name(name).has_value());
    }
}

} // namespace
