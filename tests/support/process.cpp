/*
 * Runs one child process per object, from fork to the collected exit status. start prepares
 * everything, forks and records the pid; after that reap alone calls waitpid and stores the exit
 * code. running, wait, kill and the destructor all go through reap, so a child is collected once
 * and its pid is not signalled afterwards.
 */
#include "support/process.h"
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace tilvara_test {

Process::~Process() { kill(); }

void Process::start(const std::string& executable, const std::vector<std::string>& args,
                    const std::string& folder, const std::map<std::string, std::string>& env,
                    const std::string& log_path) {
    // The pid is kept after the child ends, so an object cannot be started a second time.
    if (m_pid > 0) throw std::logic_error("process already started");
    // Made absolute before the child changes folder, or a relative path would be looked up from
    // the new one.
    std::string program = std::filesystem::absolute(executable).string();
    if (access(program.c_str(), X_OK) != 0)
        throw std::runtime_error("cannot run " + program + ": " + std::strerror(errno));

    // Everything the child needs is made before fork: between fork and exec only
    // async-signal-safe calls are allowed, and the test process may have threads.
    std::vector<std::string> argv_strings { program };
    argv_strings.insert(argv_strings.end(), args.begin(), args.end());
    std::vector<std::string> env_strings;
    for (char** e = environ; *e; ++e) {
        std::string entry(*e);
        std::string name = entry.substr(0, entry.find('='));
        // An inherited variable that env also sets is left out, so each name from env has one
        // value.
        if (!env.count(name)) env_strings.push_back(entry);
    }
    for (auto& [name, value] : env)
        env_strings.push_back(name + "=" + value);
    // These pointers lead into argv_strings, which must not change from here until exec.
    std::vector<char*> argv;
    for (auto& s : argv_strings)
        argv.push_back(s.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& s : env_strings)
        envp.push_back(s.data());
    envp.push_back(nullptr);

    int log = open(log_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (log < 0) throw std::runtime_error("cannot write " + log_path + ": " + std::strerror(errno));
    int null_in = open("/dev/null", O_RDONLY | O_CLOEXEC);

    pid_t pid = fork();
    if (pid == 0) {
        // The child cannot throw to the caller: a failed chdir shows only as exit code 126, a
        // failed exec as 127.
        if (chdir(folder.c_str()) != 0) _exit(126);
        // The copies made by dup2 lose the close-on-exec flag, so 0, 1 and 2 survive exec while
        // the originals close.
        dup2(null_in, 0);
        dup2(log, 1);
        dup2(log, 2);
        execve(program.c_str(), argv.data(), envp.data());
        _exit(127);
    }
    // Saved at once, since close may change errno.
    int fork_errno = errno;
    close(log);
    close(null_in);
    if (pid < 0) throw std::runtime_error(std::string("cannot fork: ") + std::strerror(fork_errno));
    m_pid = pid;
    m_exit_code.reset();
}

bool Process::reap(bool block) {
    if (m_pid <= 0 || m_exit_code) return true;
    int status = 0;
    pid_t r;
    do {
        r = waitpid(m_pid, &status, block ? 0 : WNOHANG);
    } while (r < 0 && errno == EINTR);
    // With WNOHANG, 0 means the child is still running.
    if (r == 0) return false;
    if (r < 0) {
        m_exit_code = -1; // not our child any more: nothing to wait for
        return true;
    }
    // A child ended by SIGKILL, signal 9, gives 137.
    m_exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
    return true;
}

bool Process::running() { return m_pid > 0 && !reap(false); }

std::optional<int> Process::wait(std::chrono::milliseconds timeout) {
    if (m_pid <= 0) return std::nullopt;
    auto deadline = std::chrono::steady_clock::now() + timeout;
    // Checked before the deadline, so a zero time-out still notices a child that has ended. A
    // time-out leaves the child running.
    while (!reap(false)) {
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return m_exit_code;
}

void Process::kill() {
    // Asking first collects a child that has already ended; until it is collected, its pid cannot
    // pass to another process.
    if (!running()) return;
    ::kill(m_pid, SIGKILL);
    reap(true);
}

} // namespace tilvara_test
