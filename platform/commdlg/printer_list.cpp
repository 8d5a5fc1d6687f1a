#include "commdlg/printer_list.h"
#ifdef TILVARA_HAVE_CUPS
#include "commdlg/cups_library.h"
#endif
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <sys/socket.h>
#include <thread>

namespace platform::commdlg {

namespace {

#ifdef TILVARA_HAVE_CUPS
struct HttpCloser {
    const CupsLibrary* cups;
    void operator()(http_t* http) const { cups->http_close(http); }
};

using Clock = std::chrono::steady_clock;

// One look-up, shared by the thread that asks the server and the one that waits for it.
struct Lookup {
    Clock::time_point deadline;
    std::mutex mutex;
    std::condition_variable done_changed;
    bool done { false };
    bool cut_off { false };
    int fd { -1 }; // the connection's socket, once connected
    std::vector<PrinterInfo> printers;
};

// Called whenever the server has been silent for the connection's time-out: wait on until
// the look-up's deadline, not a moment longer.
int keep_waiting(http_t*, void* data) {
    auto* lookup = static_cast<Lookup*>(data);
    std::lock_guard lock(lookup->mutex);
    return !lookup->cut_off && Clock::now() < lookup->deadline;
}

void ask_server(const CupsLibrary* cups, Lookup& lookup) {
    int remaining =
        int(std::chrono::duration_cast<std::chrono::milliseconds>(lookup.deadline - Clock::now()).count());
    // Our own connection, so that the time-out holds for connecting and for the reply alike.
    std::unique_ptr<http_t, HttpCloser> http(cups->http_connect(cups->server(), cups->port(), nullptr,
                                                                AF_UNSPEC, cups->encryption(), 1,
                                                                std::max(remaining, 1), nullptr),
                                             HttpCloser { cups });
    if (!http) return;
    {
        std::lock_guard lock(lookup.mutex);
        if (lookup.cut_off) return;
        lookup.fd = cups->http_get_fd(http.get());
    }
    // Short silences are checked against the deadline; a server that keeps sending, however
    // slowly, is cut off by the waiting thread.
    cups->http_set_timeout(http.get(), 0.05, keep_waiting, &lookup);
    cups_dest_t* dests = nullptr;
    int count = cups->get_dests(http.get(), &dests);
    std::vector<PrinterInfo> out;
    for (int i = 0; i < count; ++i) {
        const cups_dest_t& d = dests[i];
        PrinterInfo p;
        p.name = d.name ? d.name : "";
        if (d.instance && *d.instance) p.name += std::string("/") + d.instance;
        if (p.name.empty()) continue;
        p.is_default = d.is_default != 0;
        if (const char* media = cups->get_option("media", d.num_options, d.options)) p.media = media;
        out.push_back(std::move(p));
    }
    cups->free_dests(count, dests);
    std::lock_guard lock(lookup.mutex);
    lookup.fd = -1; // closed with http, after this
    if (!lookup.cut_off) lookup.printers = std::move(out);
}

// The whole look-up, from the first connect to the last byte, has timeout_ms: the server is
// asked on a thread of its own, and when the time is up its connection is shut down, which
// ends whatever libcups is waiting for at once.
std::vector<PrinterInfo> cups_printers(int timeout_ms) {
    const CupsLibrary* cups = cups_library();
    if (!cups) return {};
    Lookup lookup;
    lookup.deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    std::thread asker([cups, &lookup] {
        ask_server(cups, lookup);
        std::lock_guard lock(lookup.mutex);
        lookup.done = true;
        lookup.done_changed.notify_all();
    });
    {
        std::unique_lock lock(lookup.mutex);
        if (!lookup.done_changed.wait_until(lock, lookup.deadline, [&] { return lookup.done; })) {
            lookup.cut_off = true;
            if (lookup.fd >= 0) shutdown(lookup.fd, SHUT_RDWR);
        }
    }
    asker.join();
    return std::move(lookup.printers);
}
#else
std::vector<PrinterInfo> cups_printers(int) { return {}; }
#endif

} // namespace

std::vector<PrinterInfo> available_printers(int timeout_ms) {
    std::vector<PrinterInfo> out = cups_printers(timeout_ms);
    PrinterInfo pdf;
    pdf.name = kPdfPrinterName;
    pdf.is_pdf = true;
    out.push_back(std::move(pdf));
    return out;
}

int default_printer_index(const std::vector<PrinterInfo>& printers) {
    int pdf = -1;
    for (size_t i = 0; i < printers.size(); ++i) {
        if (printers[i].is_default) return static_cast<int>(i);
        if (printers[i].is_pdf && pdf < 0) pdf = static_cast<int>(i);
    }
    return pdf;
}

} // namespace platform::commdlg
