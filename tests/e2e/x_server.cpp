/*
 * Runs Xvfb as a child process for as long as the object lives. The constructor spawns it with the
 * write end of a pipe, then waits on the read end until the server reports its display number, so
 * display() is usable once construction succeeds. Both the destructor and a failed start go
 * through stop(), which ends the child and reaps it.
 */
#include "x_server.h"
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace shipped_test {

namespace {

constexpr int kDisplayFd = 3; // where Xvfb writes the number of the display it took
constexpr auto kStartTimeout = std::chrono::seconds(20);

} // namespace

XServer::XServer(int width, int height) {
    int fds[2];
    // Close-on-exec keeps both ends out of the child; the copy made by adddup2 below does not
    // inherit the flag and stays open there.
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe for Xvfb");
    std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    std::vector<std::string> argv_strings { "Xvfb",      "-displayfd", std::to_string(kDisplayFd),
                                            "-screen",   "0",          screen,
                                            "-nolisten", "tcp",        "-noreset" };
    std::vector<char*> argv;
    // These pointers lead into argv_strings, which must stay unchanged until the spawn.
    for (auto& s : argv_strings)
        argv.push_back(s.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, fds[1], kDisplayFd);
    int spawned = posix_spawnp(&m_pid, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With our write end closed, the read below sees end of file as soon as Xvfb dies, instead of
    // waiting out the timeout.
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        m_pid = -1;
        throw std::runtime_error("cannot start Xvfb (scripts/setup.sh installs it)");
    }

    // Xvfb writes the number once it accepts connections.
    std::string number;
    auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
    // The newline marks the number as complete: "4" alone could still become "42". Reading "42\n"
    // gives the display ":42".
    while (number.empty() || number.back() != '\n') {
        // Worked out anew each round, so interrupted polls and single bytes do not extend the
        // total wait.
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                          std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd p { fds[0], POLLIN, 0 };
        int r = poll(&p, 1, static_cast<int>(left.count()));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) break;
        char c;
        ssize_t n = read(fds[0], &c, 1);
        if (n <= 0) break;
        number += c;
    }
    close(fds[0]);
    if (number.empty() || number.back() != '\n') {
        // The destructor does not run when a constructor throws, so the child must be ended here.
        stop();
        throw std::runtime_error("Xvfb did not come up");
    }
    number.pop_back();
    m_display = ":" + number;
}

XServer::~XServer() { stop(); }

void XServer::stop() {
    // kill() takes 0 and negative numbers as groups of processes, so without a child nothing may
    // be sent.
    if (m_pid <= 0) return;
    kill(m_pid, SIGTERM);
    int status = 0;
    // Reaps the child so that no zombie is left; a signal that interrupts the wait only restarts
    // it.
    while (waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
    }
    m_pid = -1;
}

} // namespace shipped_test
