/*
 * Turns a line of JSON into a typed Request, or into an error text for the client.
 * parse_request_line parses the text, parse_request picks a builder by "op", and the builders read
 * their fields through Fields, which checks types and ranges. Clicks, mouse actions, the wheel,
 * keys and typing all become an InputRequest with a ready list of events; the others carry their
 * parameters. No window is looked at here, so a handle or point that passes may still be refused
 * when the request runs.
 */
#include "automation/request.h"
#include "automation/keyboard.h"
#include "automation/message_names.h"
#include <cmath>
#include <limits>

namespace platform::automation {

namespace {

using display::InputEvent;
using display::MouseButton;

std::string quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// A field of the request object, typed.
class Fields {
  public:
    explicit Fields(const Json& request) : m_request(request) {}

    bool has(std::string_view name) const { return m_request.find(name) != nullptr; }

    // A null field counts as absent. The fallback, when there is one, is returned without the
    // range check, so callers must pass one that fits.
    Result<int64_t> integer(std::string_view name, int64_t min, int64_t max,
                            std::optional<int64_t> fallback = {}) const {
        const Json* v = m_request.find(name);
        if (!v || v->is_null()) {
            if (fallback) return *fallback;
            return Error { "missing field " + quoted(name) };
        }
        int64_t i = 0;
        // A double with a whole value is accepted too: 3.0 passes as 3, 2.5 does not. The bound of
        // 9.0e18 lies below the int64_t maximum of about 9.22e18, so the cast cannot overflow;
        // infinities fail it and NaN fails the comparison with itself.
        if (v->is_int()) {
            i = v->as_int();
        } else if (v->is_number() && std::nearbyint(v->as_double()) == v->as_double() &&
                   std::fabs(v->as_double()) < 9.0e18) {
            i = static_cast<int64_t>(v->as_double());
        } else {
            return Error { "field " + quoted(name) + " must be an integer" };
        }
        if (i < min || i > max)
            return Error { "field " + quoted(name) + " must be between " + std::to_string(min) + " and " +
                           std::to_string(max) };
        return i;
    }

    Result<std::string> string(std::string_view name, std::optional<std::string> fallback = {}) const {
        const Json* v = m_request.find(name);
        if (!v || v->is_null()) {
            if (fallback) return *fallback;
            return Error { "missing field " + quoted(name) };
        }
        if (!v->is_string()) return Error { "field " + quoted(name) + " must be a string" };
        return v->as_string();
    }

    // Flags are optional: absent or null reads as false, but a number or string is an error.
    Result<bool> boolean(std::string_view name) const {
        const Json* v = m_request.find(name);
        if (!v || v->is_null()) return false;
        if (!v->is_bool()) return Error { "field " + quoted(name) + " must be true or false" };
        return v->as_bool();
    }

    // For a field that may have more than one type. Unlike the typed readers, it returns a null
    // value as a present one.
    const Json* raw(std::string_view name) const { return m_request.find(name); }

  private:
    // Not a copy: the request must outlive this object.
    const Json& m_request;
};

// Coordinates travel in 16-bit halves of lParam, so they stay within 16 bits.
constexpr int64_t kMinCoordinate = std::numeric_limits<int16_t>::min();
constexpr int64_t kMaxCoordinate = std::numeric_limits<int16_t>::max();

Result<Point> point(const Fields& f) {
    auto x = f.integer("x", kMinCoordinate, kMaxCoordinate);
    // The error is wrapped anew because a Result of one type does not serve as a Result of
    // another; the builders below do the same.
    if (!x) return Error { x.error() };
    auto y = f.integer("y", kMinCoordinate, kMaxCoordinate);
    if (!y) return Error { y.error() };
    return Point { static_cast<int>(*x), static_cast<int>(*y) };
}

Result<HWND> hwnd(const Fields& f) {
    // Handles are 16 bits wide and 0 means no window, so the range starts at 1.
    auto h = f.integer("hwnd", 1, 0xFFFF);
    if (!h) return Error { h.error() };
    return static_cast<HWND>(*h);
}

Result<MouseButton> button(const Fields& f) {
    auto name = f.string("button", "left");
    if (!name) return Error { name.error() };
    if (*name == "left") return MouseButton::Left;
    if (*name == "right") return MouseButton::Right;
    if (*name == "middle") return MouseButton::Middle;
    return Error { "field \"button\" must be \"left\", \"right\" or \"middle\"" };
}

// For buttons, clicks is the number of the press in a series; for the wheel it is the signed
// distance to turn.
InputEvent mouse_event(InputEvent::Type type, Point p, MouseButton b, int clicks) {
    InputEvent e;
    e.type = type;
    e.x = p.x;
    e.y = p.y;
    e.button = b;
    e.clicks = clicks;
    return e;
}

Result<Request> click(const Fields& f) {
    auto p = point(f);
    if (!p) return Error { p.error() };
    auto b = button(f);
    if (!b) return Error { b.error() };
    auto count = f.integer("count", 1, 2, 1);
    if (!count) return Error { count.error() };
    InputRequest r;
    // Marks the point for the check against the screen when the request is run.
    r.is_click = true;
    r.click_point = *p;
    // The pointer goes to the point first, so the press does not come from wherever it was before.
    r.events.push_back(mouse_event(InputEvent::Type::MouseMove, *p, *b, 1));
    // A count of 2 gives down 1, up 1, down 2, up 2 after the move; the number tells the second
    // press of a double click from a fresh one.
    for (int clicks = 1; clicks <= *count; ++clicks) {
        r.events.push_back(mouse_event(InputEvent::Type::MouseDown, *p, *b, clicks));
        r.events.push_back(mouse_event(InputEvent::Type::MouseUp, *p, *b, clicks));
    }
    return Request { std::move(r) };
}

Result<Request> mouse(const Fields& f) {
    auto action = f.string("action");
    if (!action) return Error { action.error() };
    InputEvent::Type type;
    if (*action == "down")
        type = InputEvent::Type::MouseDown;
    else if (*action == "up")
        type = InputEvent::Type::MouseUp;
    else if (*action == "move")
        type = InputEvent::Type::MouseMove;
    else
        return Error { "field \"action\" must be \"down\", \"up\" or \"move\"" };
    auto p = point(f);
    if (!p) return Error { p.error() };
    // The button is read for a move as well, so a bad name fails there too.
    auto b = button(f);
    if (!b) return Error { b.error() };
    InputRequest r;
    // One event for one request: a drag is a down, moves and an up sent separately.
    r.events.push_back(mouse_event(type, *p, *b, 1));
    return Request { std::move(r) };
}

Result<Request> wheel(const Fields& f) {
    auto p = point(f);
    if (!p) return Error { p.error() };
    // There is no fallback, so the field is required; negative values turn the other way.
    auto clicks = f.integer("clicks", -100, 100);
    if (!clicks) return Error { clicks.error() };
    auto shift = f.boolean("shift");
    if (!shift) return Error { shift.error() };
    InputRequest r;
    r.events.push_back(mouse_event(InputEvent::Type::MouseMove, *p, MouseButton::Left, 1));
    InputEvent e = mouse_event(InputEvent::Type::Wheel, *p, MouseButton::Left, static_cast<int>(*clicks));
    // Shift is only a flag on the wheel event; no Shift key press is generated.
    if (*shift) e.modifiers = display::ModShift;
    r.events.push_back(e);
    return Request { std::move(r) };
}

Result<Request> key(const Fields& f) {
    auto name = f.string("key");
    if (!name) return Error { name.error() };
    auto vkey = virtual_key_for_name(*name);
    if (!vkey) return Error { "unknown key " + quoted(*name) };
    uint8_t modifiers = 0;
    static constexpr std::pair<const char*, uint8_t> kModifiers[] = {
        { "shift", display::ModShift },
        { "ctrl", display::ModCtrl },
        { "alt", display::ModAlt },
    };
    // The flags add up whatever their order in the request: "ctrl" and "shift" both true give
    // ModShift | ModCtrl.
    for (auto [field, bit] : kModifiers) {
        auto held = f.boolean(field);
        if (!held) return Error { held.error() };
        if (*held) modifiers |= bit;
    }
    InputRequest r;
    r.events = key_press_events(*vkey, modifiers);
    return Request { std::move(r) };
}

Result<Request> type(const Fields& f) {
    auto text = f.string("text");
    if (!text) return Error { text.error() };
    // The whole text is converted before any of it is injected, so one untypable character refuses
    // the request instead of leaving half the text typed. Empty text is valid and gives no events.
    auto events = typing_events(*text);
    if (!events) return Error { events.error() };
    InputRequest r;
    r.events = std::move(*events);
    return Request { std::move(r) };
}

Result<Request> post(const Fields& f) {
    PostRequest r;
    auto h = hwnd(f);
    if (!h) return Error { h.error() };
    r.hwnd = *h;
    const Json* msg = f.raw("msg");
    if (!msg) return Error { "missing field \"msg\"" };
    if (msg->is_string()) {
        auto value = message_by_name(msg->as_string());
        if (!value) return Error { "unknown message " + quoted(msg->as_string()) };
        r.msg = *value;
    } else {
        auto value = f.integer("msg", 0, 0xFFFF);
        // Replaces the reader's own error, since that would not mention that a name is allowed
        // too.
        if (!value) return Error { "field \"msg\" must be a message name or a number from 0 to 65535" };
        r.msg = static_cast<UINT>(*value);
    }
    // wParam is 16 bits; a negative value stands for its two's complement, as in C.
    auto wparam = f.integer("wparam", std::numeric_limits<int16_t>::min(), 0xFFFF, 0);
    if (!wparam) return Error { wparam.error() };
    // The cast wraps a negative value: -1 becomes 0xFFFF.
    r.wparam = static_cast<WPARAM>(*wparam);
    // These limits are those of int64_t itself, so only the type is checked.
    auto lparam =
        f.integer("lparam", std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), 0);
    if (!lparam) return Error { lparam.error() };
    r.lparam = static_cast<LPARAM>(*lparam);
    return Request { r };
}

// Builds the requests whose sole parameter is a window; T must be constructible from a handle in
// braces.
template <class T> Result<Request> with_hwnd(const Fields& f) {
    auto h = hwnd(f);
    if (!h) return Error { h.error() };
    return Request { T { *h } };
}

Result<Request> screenshot(const Fields& f) {
    auto path = f.string("path");
    if (!path) return Error { path.error() };
    if (path->empty()) return Error { "field \"path\" must not be empty" };
    // The path is later opened as a C string, which would end at the NUL: "a", NUL, "b" would
    // write to the file "a".
    if (path->find('\0') != std::string::npos) return Error { "field \"path\" must not contain NUL" };
    return Request { ScreenshotRequest { std::move(*path) } };
}

Result<Request> pixel(const Fields& f) {
    auto p = point(f);
    if (!p) return Error { p.error() };
    // Negative coordinates pass here; they are refused against the screen's size when the pixel is
    // read.
    return Request { PixelRequest { p->x, p->y } };
}

} // namespace

Result<Request> parse_request(const Json& request) {
    if (!request.is_object()) return Error { "a request must be a JSON object" };
    const Json* op = request.find("op");
    if (!op) return Error { "missing field \"op\"" };
    // A null "op" ends up here as a wrong type, unlike null in the typed fields, which counts as
    // missing.
    if (!op->is_string()) return Error { "field \"op\" must be a string" };
    Fields f(request);
    const std::string& name = op->as_string();
    if (name == "state") return Request { StateRequest {} };
    if (name == "windows") return Request { WindowsRequest {} };
    if (name == "message_box") return Request { MessageBoxRequest {} };
    if (name == "click") return click(f);
    if (name == "mouse") return mouse(f);
    if (name == "wheel") return wheel(f);
    if (name == "key") return key(f);
    if (name == "type") return type(f);
    if (name == "post") return post(f);
    if (name == "list") return with_hwnd<ListRequest>(f);
    if (name == "edit") return with_hwnd<EditRequest>(f);
    if (name == "menu") return with_hwnd<MenuRequest>(f);
    if (name == "screenshot") return screenshot(f);
    if (name == "pixel") return pixel(f);
    return Error { "unknown op " + quoted(name) };
}

Result<Request> parse_request_line(std::string_view line) {
    auto json = Json::parse(line);
    if (!json) return Error { "malformed request: " + json.error() };
    // The parsed document dies when this returns, so a Request must own its data and keep no view
    // into it; Fields::string returns copies for that reason.
    return parse_request(*json);
}

} // namespace platform::automation
