// Carrying out driver requests on the UI thread: queries read the windows through the public
// calls, input requests hand events to the window manager.
#pragma once
#include "automation/json.h"
#include "automation/request.h"
#include <string_view>

namespace platform::automation {

struct Outcome {
    Json reply;
    // The request acted on the program: its reply waits until the program is idle again.
    bool at_next_idle { false };
};

Outcome run_request(const Request& request);
// A line as it came from the socket; a malformed one gets an error reply.
Outcome run_request_line(std::string_view line);

Json error_reply(std::string_view message);

} // namespace platform::automation
