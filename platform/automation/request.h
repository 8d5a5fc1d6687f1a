// A driver request, checked and typed: everything about it that can be judged without looking at
// the windows. What fails here is answered with an error before the program is touched.
#pragma once
#include "automation/json.h"
#include "common/geometry.h"
#include "common/result.h"
#include "display/backend.h"
#include "win16/types.h"
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform::automation {

struct StateRequest {};
struct WindowsRequest {};
struct MessageBoxRequest {};

// click, mouse, key and type: input events to inject.
struct InputRequest {
    std::vector<display::InputEvent> events;
    // A click's point, which must lie on the screen. (Not an optional: g++ 12 under the
    // sanitizers then warns on every copy of a Request.)
    bool is_click { false };
    Point click_point;
};

struct PostRequest {
    HWND hwnd { 0 };
    UINT msg { 0 };
    WPARAM wparam { 0 };
    LPARAM lparam { 0 };
};

struct ListRequest {
    HWND hwnd { 0 };
};
struct EditRequest {
    HWND hwnd { 0 };
};
struct MenuRequest {
    HWND hwnd { 0 };
};
struct ScreenshotRequest {
    std::string path;
};
struct PixelRequest {
    int x { 0 };
    int y { 0 };
};

using Request = std::variant<StateRequest, WindowsRequest, MessageBoxRequest, InputRequest, PostRequest,
                             ListRequest, EditRequest, MenuRequest, ScreenshotRequest, PixelRequest>;

// Requests that act on the program are answered once it is idle again.
inline bool replies_at_next_idle(const Request& r) {
    return std::holds_alternative<InputRequest>(r) || std::holds_alternative<PostRequest>(r);
}

Result<Request> parse_request(const Json& request);
// One line as it came from the socket.
Result<Request> parse_request_line(std::string_view line);

} // namespace platform::automation
