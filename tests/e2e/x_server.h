// A virtual X server (Xvfb) of the test's own, on the first free display number, ended with the
// test. Nothing of the desktop the tests may run on is touched.
#pragma once
#include <string>
#include <sys/types.h>

namespace shipped_test {

class XServer {
  public:
    // Starts Xvfb with one screen of width x height at 24 bits; throws when it does not come up.
    XServer(int width, int height);
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    const std::string& display() const { return m_display; } // ":N"

  private:
    void stop();

    pid_t m_pid { -1 };
    std::string m_display;
};

} // namespace shipped_test
