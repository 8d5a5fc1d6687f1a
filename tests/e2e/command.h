// Runs a command-line tool the way a shell would (found on PATH), with what it prints captured
// and a time-out after which it is killed.
#pragma once
#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace shipped_test {

struct CommandResult {
    int exit_code { -1 }; // 128 + the signal when a signal ended it; -1 when it could not start
    std::string output;   // stdout and stderr together
    bool ok() const { return exit_code == 0; }
};

// argv[0] is looked up on PATH. env adds to (or replaces in) the current environment.
CommandResult run(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env = {},
                  std::chrono::milliseconds timeout = std::chrono::seconds(120));

// "cmake --install ..." as a line for a failure message.
std::string command_line(const std::vector<std::string>& argv);

} // namespace shipped_test
