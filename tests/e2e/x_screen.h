// A client of the X server, as a person's eyes and a second program on the desktop: what the
// screen shows (XGetImage), the pointer's cursor (XFixes), and the text on the clipboard
// (XConvertSelection).
#pragma once
#include "support/picture.h"
#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace shipped_test {

using tilvara_test::Picture;

class XScreen {
  public:
    explicit XScreen(const std::string& display); // throws when it cannot connect
    ~XScreen();
    XScreen(const XScreen&) = delete;
    XScreen& operator=(const XScreen&) = delete;

    // The whole screen.
    Picture grab();
    // The CLIPBOARD selection as UTF-8 text, asked of its owner; nothing when no one owns it, the
    // owner refuses, or no answer comes in time.
    std::optional<std::string> clipboard_text(std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // Which cursor the pointer shows now (the server's serial number of its image): the same
    // number for the same cursor, another for another.
    unsigned long pointer_cursor();

  private:
    struct Connection;
    std::unique_ptr<Connection> m_x;
};

} // namespace shipped_test
