// The automation driver: serves the requests of a test on the socket named by
// TILVARA_AUTOMATION. The socket thread only moves lines; the UI thread carries the requests
// out whenever it is about to wait for input with nothing left to do, in the main loop and in
// every nested loop, so each reply sees a settled program.
#pragma once
#include "automation/server.h"
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform::automation {

class Driver {
  public:
    // Null when the driver is not enabled.
    static Driver* the();
    // With TILVARA_AUTOMATION set: creates the socket and its thread. Called before the
    // program's first window. False with a message when the socket cannot be made.
    static bool start_from_env(std::string& error);
    // At exit: closes and removes the socket and joins its thread. A pending request gets no
    // reply.
    static void stop();

    // The UI thread at idle, about to wait for input: sends the reply that waited for idle, then
    // carries out queued requests. Queries reply at once; a request that injects input or posts
    // a message acts and returns, its reply waiting for the next idle.
    void on_idle();
    // A request is queued or a reply waits: the window manager must not block.
    bool has_work() const;

    struct Token {};
    Driver(Token, std::unique_ptr<Server> server) : m_server(std::move(server)) {}

  private:
    struct PendingReply {
        uint64_t client { 0 };
        std::string line;
    };

    std::unique_ptr<Server> m_server;
    std::optional<PendingReply> m_pending;
    bool m_in_idle { false };
};

} // namespace platform::automation
