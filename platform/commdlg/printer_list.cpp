#include "commdlg/printer_list.h"
#ifdef TILVARA_HAVE_CUPS
#include "commdlg/cups_library.h"
#endif
#include <memory>
#include <string>

namespace platform::commdlg {

namespace {

#ifdef TILVARA_HAVE_CUPS
struct HttpCloser {
    const CupsLibrary* cups;
    void operator()(http_t* http) const { cups->http_close(http); }
};

// Gives up on a reply that takes longer than the connection's time-out.
int give_up(http_t*, void*) { return 0; }

std::vector<PrinterInfo> cups_printers(int timeout_ms) {
    std::vector<PrinterInfo> out;
    const CupsLibrary* cups = cups_library();
    if (!cups) return out;
    // Our own connection, so that the time-out holds for connecting and for the reply alike.
    std::unique_ptr<http_t, HttpCloser> http(
        cups->http_connect(cups->server(), cups->port(), nullptr, AF_UNSPEC, cups->encryption(), 1, timeout_ms,
                           nullptr),
        HttpCloser { cups });
    if (!http) return out;
    cups->http_set_timeout(http.get(), timeout_ms / 1000.0, give_up, nullptr);
    cups_dest_t* dests = nullptr;
    int count = cups->get_dests(http.get(), &dests);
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
    return out;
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
