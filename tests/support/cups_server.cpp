/*
 * Runs a private CUPS scheduler in a temporary folder, with a backend that stores jobs as files
 * instead of printing them. The constructor lays out the folder, writes the configuration and
 * starts cupsd on a loopback port, returning only once that port answers. add_printer() then
 * creates queues through lpadmin, and finished_jobs() reads back what the backend has stored. The
 * jobs folder links the two sides: its path travels in the printer's device URI, and the backend's
 * file names and line order are what the reader relies on.
 */
#include "support/cups_server.h"
#include <algorithm>
#include <arpa/inet.h>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <sstream>
#include <stdexcept>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace tilvara_test {

namespace fs = std::filesystem;

namespace {

constexpr char kCupsd[] = "/usr/sbin/cupsd";
constexpr char kLpadmin[] = "/usr/sbin/lpadmin";
constexpr char kBackends[] = "/usr/lib/cups/daemon";

// Keeps each job as jobs/ID.pdf, then its printer, title and copies in jobs/ID.job, written
// last and whole, so that a reader sees a job only once it is all there.
constexpr char kBackend[] = R"(#!/bin/sh
if [ $# -eq 0 ]; then echo 'direct keep "Unknown" "Keeps jobs"'; exit 0; fi
dir="${DEVICE_URI#keep:}"
if [ -n "$6" ]; then cat "$6"; else cat; fi > "$dir/$1.pdf" || exit 1
printf '%s\n%s\n%s\n' "$PRINTER" "$3" "$4" > "$dir/$1.tmp" && mv "$dir/$1.tmp" "$dir/$1.job"
)";

// Passes PDF through untouched; A4 and Letter, the default being the scheduler's
// DefaultPaperSize, which a driver's own default gives way to when it is installed.
constexpr char kDriver[] = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "KEEP.PPD"
*Manufacturer: "Test"
*Product: "(Keeper)"
*ModelName: "Test Keeper"
*ShortNickName: "Keeper"
*NickName: "Test Keeper"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsVersion: 2.4
*cupsFilter2: "application/pdf application/vnd.cups-pdf 0 -"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea Letter/US Letter: "18 36 594 756"
*ImageableArea A4/A4: "18 36 577 806"
*DefaultPaperDimension: A4
*PaperDimension Letter/US Letter: "612 792"
*PaperDimension A4/A4: "595 842"
)ppd";

// Closes the stream before testing it, so that a failure to flush the last bytes is noticed too.
// The permissions are set explicitly afterwards, which makes them independent of the umask.
void write_file(const fs::path& path, const std::string& text, fs::perms perms) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path.string());
    fs::permissions(path, perms);
}

// A file that cannot be opened reads as empty text rather than an error, which lets the failure
// messages below include logs that may not exist yet.
std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

sockaddr_in loopback(int port) {
    sockaddr_in a {};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(port));
    return a;
}

// A port nothing listens on now.
int free_port() {
    int s = socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0) throw std::runtime_error("no socket for a free port");
    sockaddr_in a = loopback(0);
    socklen_t len = sizeof a;
    int port = 0;
    // Binding to port 0 lets the kernel choose a port, and getsockname tells which one. The socket
    // is closed again before the number is used, so the port is not reserved.
    if (bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        getsockname(s, reinterpret_cast<sockaddr*>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    close(s);
    if (port == 0) throw std::runtime_error("no free port on loopback");
    return port;
}

// Connects and hangs up without sending anything; success shows only that some program listens
// there, not which one.
bool answers(int port) {
    int s = socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0) return false;
    sockaddr_in a = loopback(port);
    bool ok = connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    close(s);
    return ok;
}

} // namespace

std::string CupsServer::unavailable_reason() {
    // Installation is tested before privileges, so an ordinary user on a machine without CUPS
    // hears about the missing programs first.
    if (access(kCupsd, X_OK) != 0 || access(kLpadmin, X_OK) != 0)
        return "cupsd and lpadmin are not installed";
    if (geteuid() != 0) return "cupsd runs its printers' backends as another user: only root can start one";
    return "";
}

CupsServer::CupsServer() {
    const fs::path root = m_folder.path();
    // The backend runs as the scheduler's user, lp: it must reach the jobs folder.
    fs::permissions(root, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    // Parents come before their children in this list, because create_directory makes a single
    // level: "etc/ppd" needs "etc" to exist.
    for (const char* dir :
         { "etc", "etc/ppd", "bin", "bin/backend", "spool", "cache", "state", "log", "jobs" })
        fs::create_directory(root / dir);
    fs::permissions(root / "jobs", fs::perms::all);
    // ServerBin points at this private bin folder, where the scheduler looks for its helper
    // programs, so the installed ones are linked in beside the test's own backend.
    fs::create_directory_symlink(kBackends, root / "bin/daemon");
    // CUPS runs a backend as the unprivileged user when others may read and execute it, and as
    // root when they may not, so these permissions also decide who owns the stored jobs.
    write_file(root / "bin/backend/keep", kBackend,
               fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                   fs::perms::others_exec);
    write_file(root / "keep.ppd", kDriver,
               fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                   fs::perms::others_read);
    const fs::perms config = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    // Keeps the spool, cache, state and logs inside the temporary folder, apart from a scheduler
    // the machine may already run. Nothing here depends on the port, so one copy serves each
    // attempt.
    write_file(root / "etc/cups-files.conf",
               "ServerRoot " + (root / "etc").string() + "\nServerBin " + (root / "bin").string() +
                   "\nRequestRoot " + (root / "spool").string() + "\nTempDir " + (root / "spool").string() +
                   "\nCacheDir " + (root / "cache").string() + "\nStateDir " + (root / "state").string() +
                   "\nAccessLog " + (root / "log/access_log").string() + "\nErrorLog " +
                   (root / "log/error_log").string() + "\nPageLog " + (root / "log/page_log").string() +
                   "\nUser lp\nGroup lp\nSystemGroup root\n",
               config);

    // A port found free can be taken before the scheduler binds it: try a few.
    for (int attempt = 0; attempt < 3; ++attempt) {
        int port = free_port();
        // Rewritten on each attempt because the port changes. It listens on loopback only and asks
        // for no authentication, so lpadmin can add printers without a password prompt.
        write_file(
            root / "etc/cupsd.conf",
            "Listen 127.0.0.1:" + std::to_string(port) +
                "\nDefaultPaperSize A4\nLogLevel info\nBrowsing Off\nWebInterface No\nDefaultAuthType None\n"
                "<Location />\n  Order allow,deny\n  Allow localhost\n</Location>\n"
                "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n",
            config);
        m_cupsd.emplace();
        // With -f cupsd stays in the foreground, so m_cupsd tracks the scheduler itself; a daemon
        // would detach, and its parent's exit would look like a failed start.
        m_cupsd->start(
            kCupsd,
            { "-f", "-c", (root / "etc/cupsd.conf").string(), "-s", (root / "etc/cups-files.conf").string() },
            root.string(), {}, (root / "log/cupsd.log").string());
        auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (m_cupsd->running() && !answers(port) && std::chrono::steady_clock::now() < give_up)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // The loop also ends when cupsd dies or ten seconds pass, so both conditions are tested
        // again. An answer alone is not enough: if another program took the port, it would answer
        // while cupsd has exited.
        if (m_cupsd->running() && answers(port)) {
            m_server = "localhost:" + std::to_string(port);
            return;
        }
        m_cupsd.reset(); // killed and reaped
    }
    throw std::runtime_error("cupsd did not start:\n" + read_file(root / "log/cupsd.log") +
                             read_file(root / "log/error_log"));
}

// CUPS_SERVER directs the tool to this scheduler instead of the machine's default one, so m_server
// must be set before this is called; the constructor sets it on success.
void CupsServer::run_tool(const std::string& tool, const std::vector<std::string>& args) const {
    Process p;
    std::string log = m_folder.file("log/tool.log");
    p.start(tool, args, m_folder.path(), { { "CUPS_SERVER", m_server } }, log);
    auto code = p.wait(std::chrono::seconds(30));
    if (code != 0) throw std::runtime_error(tool + " failed:\n" + read_file(log));
}

void CupsServer::add_printer(const std::string& name, bool with_driver, bool is_default) {
    // The order matters: after -p, -E enables the queue and makes it accept jobs, whereas before
    // it lpadmin takes -E as a request for encryption. The "keep" scheme selects bin/backend/keep,
    // which strips "keep:" from the URI to get the folder it writes to.
    std::vector<std::string> args { "-p", name, "-E", "-v", "keep:" + m_folder.file("jobs") };
    if (with_driver) args.insert(args.end(), { "-P", m_folder.file("keep.ppd") });
    run_tool(kLpadmin, args);
    if (is_default) run_tool(kLpadmin, { "-d", name });
}

std::vector<CupsServer::Job> CupsServer::finished_jobs() const {
    std::vector<Job> jobs;
    for (const auto& entry : fs::directory_iterator(m_folder.file("jobs"))) {
        if (entry.path().extension() != ".job") continue;
        std::istringstream lines(read_file(entry.path()));
        Job job;
        job.id = std::stoi(entry.path().stem().string());
        std::string copies;
        // These three reads follow the order of the backend's printf: printer, title, copies. A
        // change to one needs the same change in the other.
        std::getline(lines, job.printer);
        std::getline(lines, job.title);
        std::getline(lines, copies);
        job.copies = std::stoi(copies);
        job.document = (entry.path().parent_path() / (entry.path().stem().string() + ".pdf")).string();
        jobs.push_back(job);
    }
    // Directory iteration has no defined order. Comparing the ids as numbers puts job 9 before job
    // 10, which sorting by file name would not.
    std::sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return a.id < b.id; });
    return jobs;
}

// Polls until at least count jobs are stored. On time-out it returns what there is without
// throwing, so a caller must check the size; the result may also hold more than count, as earlier
// jobs stay in the folder.
std::vector<CupsServer::Job> CupsServer::wait_for_jobs(size_t count, std::chrono::seconds timeout) const {
    auto give_up = std::chrono::steady_clock::now() + timeout;
    std::vector<Job> jobs = finished_jobs();
    while (jobs.size() < count && std::chrono::steady_clock::now() < give_up) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        jobs = finished_jobs();
    }
    return jobs;
}

} // namespace tilvara_test
