// The client end of the driver's socket: one request line out, one reply line back, with a
// time-out so that a reply that never comes is an error rather than a hang.
#pragma once
#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace tilvara_test {

class Connection {
  public:
    Connection() = default;
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Retries until the socket accepts or the time-out passes; gives up early when
    // keep_trying returns false (the program has exited). False when not connected.
    bool connect(const std::string& path, std::chrono::milliseconds timeout,
                 const std::function<bool()>& keep_trying);
    bool connected() const { return m_fd >= 0; }
    void close();

    enum class Status { Ok, Closed, TimedOut };
    // Sends line (a newline is added) and reads the reply line into reply.
    Status exchange(const std::string& line, std::string& reply, std::chrono::milliseconds timeout);

  private:
    int m_fd { -1 };
    std::string m_buffer; // what arrived after the last reply
};

} // namespace tilvara_test
