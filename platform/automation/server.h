// The driver's socket: a Unix stream socket serving one client at a time on a thread of its own.
// The thread only moves lines: requests in, replies out. Whoever owns the server takes the
// requests and answers them on its own thread, in order.
#pragma once
#include "common/result.h"
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <sys/types.h>
#include <thread>

namespace platform::automation {

class Server {
  public:
    // A request line, without its newline.
    struct Incoming {
        uint64_t client { 0 }; // which connection it came on; replies go back to it
        std::string line;
        bool too_long { false }; // the line was cut off at kMaxLineLength and must be refused
    };

    static constexpr size_t kMaxLineLength = 1 << 20;
    // Replies waiting for a client that does not read them; past this it is dropped (with a line
    // on the program's standard error) and the next client is served.
    static constexpr size_t kMaxPendingOutput = 8 << 20;

    // Creates the socket at path (mode 0600; a stale socket there is replaced) and starts the
    // thread. on_request runs on the socket thread each time a request arrives.
    static Result<std::unique_ptr<Server>> start(const std::string& path, std::function<void()> on_request);
    // Closes the connection and the socket, removes it and joins the thread.
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    std::optional<Incoming> take_request();
    bool has_request() const;
    // Sends one reply line (a newline is added). Dropped when that client has gone.
    void send_reply(uint64_t client, std::string_view line);

    const std::string& path() const { return m_path; }

  private:
    struct Token {};

  public:
    // Made by start() only.
    Server(Token, std::string path, int listen_fd, int wake_fd, std::function<void()> on_request);

  private:
    void run();
    void serve_client(int fd);
    void signal_thread();
    bool flush_output(int fd);
    void drop_client();

    std::string m_path;
    int m_listen_fd { -1 };
    int m_wake_fd { -1 };
    std::function<void()> m_on_request;
    std::atomic<bool> m_stopping { false };
    ino_t m_inode { 0 }; // of the socket file we made

    mutable std::mutex m_mutex;
    // Guarded by m_mutex.
    std::deque<Incoming> m_requests;
    std::string m_output;
    uint64_t m_client { 0 }; // 0: none connected
    uint64_t m_last_client { 0 };
    size_t m_unanswered { 0 };
    bool m_overflowed { false }; // the client's replies outgrew kMaxPendingOutput

    std::thread m_thread;
};

} // namespace platform::automation
