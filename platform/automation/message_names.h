// Message numbers by name, for the driver's post request.
#pragma once
#include "win16/types.h"
#include <cstddef>
#include <optional>
#include <string_view>

namespace platform::automation {

struct MessageName {
    const char* name;
    UINT value;
};

// Every window message and control message of the public headers (generated at configure time).
extern const MessageName kMessageNames[];
extern const size_t kMessageNameCount;

// The message of a name such as "WM_CLOSE" or "LB_SETCURSEL", case-insensitive.
std::optional<UINT> message_by_name(std::string_view name);

} // namespace platform::automation
