/*
 * Runs a Unix socket on a thread of its own, which cuts the incoming bytes into lines and queues
 * them for the owner. The owner pops them with take_request and answers through send_reply, which
 * fills one output buffer and wakes the thread to write it out. An eventfd serves for that wake
 * and for stopping. The queue, the buffer and the count of unanswered requests are shared under
 * m_mutex. Each request needs one send_reply: a client that has shut down its sending side is kept
 * until the count reaches zero.
 */
#include "automation/server.h"
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform::automation {

namespace {

// Reads errno, so build the message before any cleanup call that may change it.
std::string system_error(std::string_view what, const std::string& path) {
    return std::string(what) + " " + path + ": " + std::strerror(errno);
}

// The byte after the copied path must stay zero to end it, so a path that fills sun_path is
// refused: of 108 bytes on Linux, 107 can be used.
bool fill_address(const std::string& path, sockaddr_un& address) {
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.data(), path.size());
    return true;
}

// A socket file left behind by a program that ended without removing it: nobody accepts on it.
bool is_stale_socket(const sockaddr_un& address) {
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    // Only a refused connection counts as stale. Any other failure, such as missing permission,
    // gives false, and start() then leaves the file alone.
    bool stale = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 &&
                 errno == ECONNREFUSED;
    close(fd);
    return stale;
}

// One read takes the eventfd's whole count and resets it; the next fails because the descriptor is
// non-blocking, which ends the loop. Left undrained, the event would make every later poll return
// at once.
void drain(int wake_fd) {
    uint64_t count = 0;
    while (read(wake_fd, &count, sizeof count) > 0) {
    }
}

} // namespace

Result<std::unique_ptr<Server>> Server::start(const std::string& path, std::function<void()> on_request) {
    sockaddr_un address;
    if (!fill_address(path, address))
        return Error { "automation socket path must have 1 to " +
                       std::to_string(sizeof address.sun_path - 1) + " bytes: " + path };
    struct stat st;
    // With lstat a symbolic link is judged as itself and refused as no socket, not followed to its
    // target.
    if (lstat(path.c_str(), &st) == 0) {
        if (!S_ISSOCK(st.st_mode)) return Error { "automation socket path exists and is no socket: " + path };
        if (!is_stale_socket(address))
            return Error { "another program serves the automation socket " + path };
        if (unlink(path.c_str()) != 0) return Error { system_error("cannot remove the stale socket", path) };
    }

    int listen_fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listen_fd < 0) return Error { system_error("cannot create the automation socket", path) };
    // Created with no access for others from the start, not narrowed afterwards.
    mode_t old_mask = umask(0177);
    // The new file gets 0777 & ~0177 = 0600. The mask belongs to the whole process, so it is put
    // back straight after the bind.
    int bound = bind(listen_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    umask(old_mask);
    if (bound != 0 || chmod(path.c_str(), 0600) != 0 || listen(listen_fd, 4) != 0) {
        std::string message = system_error("cannot serve the automation socket", path);
        // If bind failed, the file at path is not ours to remove.
        if (bound == 0) unlink(path.c_str());
        close(listen_fd);
        return Error { message };
    }
    int wake_fd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wake_fd < 0) {
        std::string message = system_error("cannot create an event for", path);
        unlink(path.c_str());
        close(listen_fd);
        return Error { message };
    }
    auto server = std::make_unique<Server>(Token {}, path, listen_fd, wake_fd, std::move(on_request));
    if (stat(path.c_str(), &st) == 0) server->m_inode = st.st_ino;
    // Started last, when the object is complete. The raw pointer stays good because the destructor
    // joins the thread.
    server->m_thread = std::thread([s = server.get()] { s->run(); });
    return server;
}

Server::Server(Token, std::string path, int listen_fd, int wake_fd, std::function<void()> on_request)
    : m_path(std::move(path)), m_listen_fd(listen_fd), m_wake_fd(wake_fd),
      m_on_request(std::move(on_request)) {}

Server::~Server() {
    // The flag must be set before the wake, or the thread could use up the event, still see false
    // and sleep on. The descriptors are closed only after the join, since the thread polls them
    // until then.
    m_stopping = true;
    signal_thread();
    if (m_thread.joinable()) m_thread.join();
    close(m_listen_fd);
    close(m_wake_fd);
    // Only our own socket: another program may have taken the path over since.
    struct stat st;
    if (lstat(m_path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode) && st.st_ino == m_inode)
        unlink(m_path.c_str());
}

std::optional<Server::Incoming> Server::take_request() {
    std::lock_guard lock(m_mutex);
    if (m_requests.empty()) return std::nullopt;
    Incoming r = std::move(m_requests.front());
    m_requests.pop_front();
    return r;
}

bool Server::has_request() const {
    std::lock_guard lock(m_mutex);
    return !m_requests.empty();
}

void Server::send_reply(uint64_t client, std::string_view line) {
    {
        std::lock_guard lock(m_mutex);
        // Client numbers are not reused, so a late answer to a former client cannot reach the next
        // one. Zero is tested by itself because m_client is 0 between connections and would match.
        if (client == 0 || client != m_client || m_overflowed) return;
        if (m_output.size() + line.size() + 1 > kMaxPendingOutput) {
            m_overflowed = true;
        } else {
            m_output.append(line);
            m_output += '\n';
        }
        // Changed under the same lock as the buffer, so the thread cannot see a count of zero
        // before the last reply is there to send.
        if (m_unanswered > 0) --m_unanswered;
    }
    signal_thread();
}

void Server::signal_thread() {
    uint64_t one = 1;
    // Writes add up, so several wakes before a drain become one. A write fails only when the
    // counter is full, and then the descriptor is readable anyway.
    [[maybe_unused]] ssize_t n = write(m_wake_fd, &one, sizeof one);
}

void Server::run() {
    while (!m_stopping) {
        pollfd fds[2] = { { m_listen_fd, POLLIN, 0 }, { m_wake_fd, POLLIN, 0 } };
        if (poll(fds, 2, -1) < 0) continue; // EINTR
        if (fds[1].revents & POLLIN) drain(m_wake_fd);
        if (m_stopping) break;
        if (!(fds[0].revents & POLLIN)) continue;
        int fd = accept4(m_listen_fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) continue;
        serve_client(fd);
        close(fd);
    }
}

// Serves one connection until it closes (a client that only shut down its sending side still
// gets the replies it asked for) or the server stops. Further clients wait in the backlog.
void Server::serve_client(int fd) {
    {
        std::lock_guard lock(m_mutex);
        m_client = ++m_last_client;
        m_output.clear();
        m_unanswered = 0;
    }
    std::string input;
    bool read_closed = false;
    bool discarding = false; // inside a line that was too long
    while (!m_stopping) {
        bool want_write = false;
        {
            std::lock_guard lock(m_mutex);
            want_write = !m_output.empty();
            if (read_closed && m_unanswered == 0 && !want_write) break;
            if (m_overflowed) {
                std::fprintf(stderr,
                             "automation: dropped a client that left more than %zu MiB of replies unread\n",
                             kMaxPendingOutput >> 20);
                break;
            }
        }
        // An ended stream stays readable and an idle socket stays writable, so asking for either
        // without need would make this loop spin. POLLHUP and POLLERR are reported unasked.
        short events = static_cast<short>((read_closed ? 0 : POLLIN) | (want_write ? POLLOUT : 0));
        pollfd fds[2] = { { fd, events, 0 }, { m_wake_fd, POLLIN, 0 } };
        if (poll(fds, 2, -1) < 0) continue;
        // Drained before the state is looked at again: a reply added after this leaves a new
        // event, so no wake is lost.
        if (fds[1].revents & POLLIN) drain(m_wake_fd);
        short revents = fds[0].revents;
        if (revents & POLLERR) break;
        if ((revents & POLLOUT) && !flush_output(fd)) break;
        if ((revents & (POLLIN | POLLHUP)) && !read_closed) {
            char buffer[65536];
            ssize_t n = recv(fd, buffer, sizeof buffer, 0);
            if (n == 0) {
                read_closed = true;
            } else if (n < 0) {
                if (errno != EAGAIN && errno != EINTR) break;
            } else {
                input.append(buffer, static_cast<size_t>(n));
                size_t arrived = 0;
                size_t start = 0;
                // Takes the complete lines and keeps the rest for the next recv: "a\r\n\nb" queues
                // "a", skips the blank line and leaves "b".
                for (size_t nl; (nl = input.find('\n', start)) != std::string::npos; start = nl + 1) {
                    std::string_view line(input.data() + start, nl - start);
                    // This newline ends the overlong line, whose refusal is already queued; what
                    // follows is read normally.
                    if (discarding) {
                        discarding = false;
                        continue;
                    }
                    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
                    if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
                    std::lock_guard lock(m_mutex);
                    m_requests.push_back({ m_client, std::string(line), false });
                    ++m_unanswered;
                    ++arrived;
                }
                input.erase(0, start);
                if (discarding) {
                    input.clear();
                } else if (input.size() > kMaxLineLength) {
                    input.clear();
                    discarding = true;
                    std::lock_guard lock(m_mutex);
                    // The text is dropped, but the entry counts as a request, so the client is
                    // owed one reply for it.
                    m_requests.push_back({ m_client, std::string(), true });
                    ++m_unanswered;
                    ++arrived;
                }
                // Called once per recv, however many lines it brought, so the owner should take
                // requests until none is left. No lock is held here, so the callback may call
                // take_request itself.
                if (arrived && m_on_request) m_on_request();
            }
        }
        if ((revents & POLLHUP) && read_closed) break; // the peer can no longer receive
    }
    // One last try for replies already written; it does not block, so a client that is not reading
    // cannot hold up the stop.
    if (m_stopping) flush_output(fd);
    drop_client();
}

// True when everything was sent or the socket is full for now, in which case the rest waits for
// POLLOUT; false when the connection is broken.
bool Server::flush_output(int fd) {
    std::lock_guard lock(m_mutex);
    while (!m_output.empty()) {
        // MSG_NOSIGNAL turns a write to a closed peer into an error instead of a SIGPIPE that
        // could end the program.
        ssize_t n = send(fd, m_output.data(), m_output.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            m_output.erase(0, static_cast<size_t>(n));
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        }
    }
    return true;
}

void Server::drop_client() {
    std::lock_guard lock(m_mutex);
    m_client = 0;
    // Given back, not only emptied: the next client starts small.
    std::string().swap(m_output);
    m_unanswered = 0;
    m_overflowed = false;
    // Requests nobody has taken yet go with their client, as their replies would have no receiver.
    m_requests.clear();
}

} // namespace platform::automation
