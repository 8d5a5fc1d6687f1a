// A CUPS scheduler of the test's own, on loopback, whose printers keep every job they are sent
// in a folder: what the program hands a real printer, seen without a printer and without
// touching the machine's own CUPS. Point the program at it with CUPS_SERVER=server().
#pragma once
#include "support/process.h"
#include "support/temp_folder.h"
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace tilvara_test {

class CupsServer {
  public:
    // Empty when one can be run here; else why not (cupsd not installed, not root).
    static std::string unavailable_reason();

    // Starts the scheduler and waits until it answers; throws when it does not.
    CupsServer();
    ~CupsServer() = default;
    CupsServer(const CupsServer&) = delete;
    CupsServer& operator=(const CupsServer&) = delete;

    // "localhost:PORT"
    const std::string& server() const { return m_server; }

    // A printer that takes PDF as it comes. With a driver it has A4 paper by default, with
    // margins of a quarter inch left and right and half an inch top and bottom; without one,
    // it says nothing of its paper.
    void add_printer(const std::string& name, bool with_driver, bool is_default);

    struct Job {
        int id { 0 };
        std::string printer;
        std::string title;
        int copies { 0 };
        std::string document; // the path of the document as the printer received it
    };
    // The jobs the printers have finished, oldest first.
    std::vector<Job> finished_jobs() const;
    // Waits until at least `count` jobs have finished; returns them all.
    std::vector<Job> wait_for_jobs(size_t count,
                                   std::chrono::seconds timeout = std::chrono::seconds(30)) const;

  private:
    void run_tool(const std::string& tool, const std::vector<std::string>& args) const;

    TempFolder m_folder { "cups" };
    std::string m_server;
    std::optional<Process> m_cupsd;
};

} // namespace tilvara_test
