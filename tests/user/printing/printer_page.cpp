/*
 * Turns the printer's metrics into a page layout, and a finished PDF into lines, a title and a
 * size that tests can compare. The reading side runs two poppler tools through the shell and
 * parses their output, so both must succeed before any parsing starts.
 */
#include "printer_page.h"
#include "commdlg/print_dialog.h"
#include "win16.h"
#include <cstdio>
#include <filesystem>
#include <sstream>

namespace printing_test {

namespace {

// The command's standard output; nothing when it fails.
std::optional<std::string> output_of(const std::string& command) {
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return std::nullopt;
    std::string out;
    char block[4096];
    size_t n;
    while ((n = std::fread(block, 1, sizeof block, pipe)) > 0)
        out.append(block, n);
    // A nonzero status also covers a command the shell cannot find; the output gathered so far is
    // then dropped.
    if (pclose(pipe) != 0) return std::nullopt;
    return out;
}

std::string quoted(const std::string& s) {
    std::string q = "'";
    // A single quote closes the string, adds an escaped quote and reopens it: it's becomes
    // 'it'\''s'.
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

} // namespace

PageLayout pdf_printer_layout() {
    platform::commdlg::PrinterChoice choice; // "PDF file"
    HDC dc = platform::commdlg::create_printer_dc_for(choice);
    if (!dc) return {};
    TEXTMETRIC tm {};
    GetTextMetrics(dc, &tm);
    PageLayout layout;
    // Integer division drops a partial character, and a zero width leaves the count at 0 instead
    // of dividing by it.
    if (tm.tmAveCharWidth > 0) layout.chars_per_line = GetDeviceCaps(dc, HORZRES) / tm.tmAveCharWidth;
    if (tm.tmHeight + tm.tmExternalLeading > 0)
        layout.lines_per_page = GetDeviceCaps(dc, VERTRES) / (tm.tmHeight + tm.tmExternalLeading);
    DeleteDC(dc);
    return layout;
}

std::optional<PrintedPdf> read_pdf(const std::string& path) {
    if (!std::filesystem::exists(path)) return std::nullopt;
    auto text = output_of("pdftotext -q " + quoted(path) + " - 2>/dev/null");
    auto info = output_of("pdfinfo " + quoted(path) + " 2>/dev/null");
    if (!text || !info) return std::nullopt;
    PrintedPdf pdf;
    // pdftotext ends every page with a form feed.
    std::vector<std::string> page;
    std::string line;
    for (char c : *text) {
        // "Beans\nPeas\n\f" gives one page of two lines; a lone "\f" still adds an empty page, so
        // blank sheets count.
        if (c == '\n' || c == '\f') {
            if (!line.empty()) page.push_back(line);
            line.clear();
            if (c == '\f') {
                pdf.pages.push_back(page);
                page.clear();
            }
        } else {
            line += c;
        }
    }
    std::istringstream lines(*info);
    for (std::string l; std::getline(lines, l);)
        if (l.rfind("Title:", 0) == 0) {
            size_t at = l.find_first_not_of(' ', 6);
            pdf.title = at == std::string::npos ? "" : l.substr(at);
        } else if (l.rfind("Page size:", 0) == 0) {
            // Skips the 10 characters of the label; "595 x 842 pts" gives 595 and 842.
            std::sscanf(l.c_str() + 10, "%lf x %lf", &pdf.width_pt, &pdf.height_pt);
        }
    return pdf;
}

} // namespace printing_test
