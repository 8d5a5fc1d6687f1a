// The printers the Print dialog offers: the system's CUPS destinations, when a CUPS server
// answers within a short time, and the "PDF file" printer, which is always there.
#pragma once
#include <string>
#include <vector>

namespace platform::commdlg {

inline constexpr const char* kPdfPrinterName = "PDF file";

struct PrinterInfo {
    std::string name; // the CUPS destination ("name" or "name/instance"), or "PDF file"
    bool is_pdf { false };
    bool is_default { false }; // CUPS's default destination
    std::string media;         // the destination's "media" option ("iso_a4_210x297mm", "Letter"...)
};

// CUPS destinations in CUPS's order, then "PDF file". No CUPS server, or none that answers
// within timeout_ms, is no error: the list then holds "PDF file" alone.
std::vector<PrinterInfo> available_printers(int timeout_ms);

// The printer chosen when the dialog opens: CUPS's default destination, else "PDF file".
int default_printer_index(const std::vector<PrinterInfo>& printers);

} // namespace platform::commdlg
