// A child process: started in a folder with its output going to a log file, waited for with a
// time-out, killed when it outlives its owner.
#pragma once
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace tilvara_test {

class Process {
  public:
    Process() = default;
    ~Process(); // kills and reaps a process still running
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // Runs executable (made absolute first) in folder with the current environment plus env;
    // stdin is /dev/null, stdout and stderr go to log_path. Throws when it cannot be started.
    void start(const std::string& executable, const std::vector<std::string>& args, const std::string& folder,
               const std::map<std::string, std::string>& env, const std::string& log_path);

    bool running();
    // The exit code (128 + the signal when a signal ended it), or nothing on time-out.
    std::optional<int> wait(std::chrono::milliseconds timeout);
    void kill();
    // Set once the process has ended and been reaped.
    std::optional<int> exit_code() const { return m_exit_code; }
    pid_t pid() const { return m_pid; }

  private:
    bool reap(bool block);

    pid_t m_pid { -1 };
    std::optional<int> m_exit_code;
};

} // namespace tilvara_test
