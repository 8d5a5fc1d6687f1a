/*
 * Exchanges text lines over a Unix stream socket: connect() retries until the listening end
 * accepts, and exchange() then sends one line and gathers bytes until a newline completes the
 * reply. Waiting is measured against a steady-clock deadline, so interrupted or partial reads do
 * not restart the time-out. The calls share m_fd, which is -1 while there is no connection, and
 * m_buffer; close() resets both, and connect() begins with it.
 */
#include "support/connection.h"
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace tilvara_test {

Connection::~Connection() { close(); }

void Connection::close() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    m_buffer.clear();
}

bool Connection::connect(const std::string& path, std::chrono::milliseconds timeout,
                         const std::function<bool()>& keep_trying) {
    close();
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // The terminating zero needs room too, and the zeroed address supplies it: with Linux's
    // 108-byte sun_path, 107 characters fit and 108 are refused.
    if (path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.data(), path.size());
    auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // Each attempt takes a fresh socket, because POSIX leaves a socket's state unspecified
        // after a failed connect.
        int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return false;
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
            m_fd = fd;
            return true;
        }
        ::close(fd);
        if (std::chrono::steady_clock::now() >= deadline || (keep_trying && !keep_trying())) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

Connection::Status Connection::exchange(const std::string& line, std::string& reply,
                                        std::chrono::milliseconds timeout) {
    if (m_fd < 0) return Status::Closed;
    std::string out = line + "\n";
    for (std::string_view rest = out; !rest.empty();) {
        // MSG_NOSIGNAL turns a vanished peer into an error return; otherwise SIGPIPE would by
        // default end the test process. A short send leaves its remainder for the next round.
        ssize_t n = send(m_fd, rest.data(), rest.size(), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return Status::Closed;
        rest.remove_prefix(static_cast<size_t>(n));
    }
    auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (auto nl = m_buffer.find('\n'); nl != std::string::npos) {
            reply = m_buffer.substr(0, nl);
            m_buffer.erase(0, nl + 1);
            return Status::Ok;
        }
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                          std::chrono::steady_clock::now());
        // A negative time-out would make poll wait for ever, so a passed deadline must return
        // before it.
        if (left.count() <= 0) return Status::TimedOut;
        pollfd p { m_fd, POLLIN, 0 };
        int r = poll(&p, 1, static_cast<int>(left.count()));
        if (r < 0 && errno == EINTR) continue;
        if (r == 0) return Status::TimedOut;
        if (r < 0) return Status::Closed;
        char buffer[65536];
        ssize_t n = recv(m_fd, buffer, sizeof buffer, 0);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0) return Status::Closed;
        m_buffer.append(buffer, static_cast<size_t>(n));
    }
}

} // namespace tilvara_test
