/*
 * Starts a command with its output and errors joined in one pipe, and reads that pipe until every
 * writer has closed it or the time is up. Only then is the child waited for, so a command that
 * prints a lot can't block on a full pipe. Failures come back in the result, not as exceptions.
 */
#include "command.h"
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace shipped_test {

CommandResult run(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
                  std::chrono::milliseconds timeout) {
    CommandResult result;
    if (argv.empty()) return result;
    std::vector<std::string> env_strings;
    for (char** e = environ; *e; ++e) {
        std::string entry(*e);
        // Replaced variables are left out here, so the child never gets two entries for one name.
        if (!env.count(entry.substr(0, entry.find('=')))) env_strings.push_back(entry);
    }
    for (auto& [name, value] : env)
        env_strings.push_back(name + "=" + value);
    // These hold pointers into argv_copy and env_strings, so neither may change until the spawn is
    // done.
    std::vector<char*> args, envp;
    std::vector<std::string> argv_copy = argv;
    for (auto& a : argv_copy)
        args.push_back(a.data());
    args.push_back(nullptr);
    for (auto& e : env_strings)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    int fds[2];
    // Close-on-exec keeps the pipe's own descriptors out of the command; the duplicates made as 1
    // and 2 don't inherit the flag.
    if (pipe2(fds, O_CLOEXEC) != 0) return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
    pid_t pid = -1;
    int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // With this write end open, read would never report the end of the output.
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        result.output = "cannot start " + argv[0];
        return result;
    }

    auto deadline = std::chrono::steady_clock::now() + timeout;
    bool timed_out = false;
    char buffer[4096];
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                          std::chrono::steady_clock::now());
        // Also keeps a negative time from poll, which would wait for ever.
        if (left.count() <= 0) {
            timed_out = true;
            break;
        }
        pollfd p { fds[0], POLLIN, 0 };
        int r = poll(&p, 1, static_cast<int>(left.count()));
        if (r < 0 && errno == EINTR) continue;
        // A poll that ran out of time comes back here to meet the deadline check.
        if (r <= 0) continue;
        ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break; // every writer has closed: the command is ending
        result.output.append(buffer, static_cast<size_t>(n));
    }
    close(fds[0]);
    if (timed_out) kill(pid, SIGKILL);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A timed-out command is still reaped, and normally gives 128 + 9 = 137.
    result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (timed_out) result.output += "\n(killed after " + std::to_string(timeout.count()) + " ms)";
    return result;
}

std::string command_line(const std::vector<std::string>& argv) {
    std::string line;
    for (auto& a : argv)
        line += (line.empty() ? "" : " ") + a;
    return line;
}

} // namespace shipped_test
