// The "PDF file" printer as the program meets it: the layout its device context gives (measured
// here, in the test, on the platform's own printer DC with the same settings), and the pages of
// the PDF it wrote, read back with poppler's tools.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace printing_test {

// The page as the printing module lays it out: characters of the average width across, lines
// of the font's height and external leading down.
struct PageLayout {
    int chars_per_line { 0 };
    int lines_per_page { 0 };
};

// The layout of a "PDF file" printer page under the current environment (TILVARA_PRINT_PAGE).
PageLayout pdf_printer_layout();

struct PrintedPdf {
    // Each page's text lines, in order, as pdftotext reads them (empty lines dropped).
    std::vector<std::vector<std::string>> pages;
    std::string title;                      // the document's title, as pdfinfo reads it
    double width_pt { 0 }, height_pt { 0 }; // the first page's size, as pdfinfo reads it
};

// Nothing when the file does not exist or poppler cannot read it.
std::optional<PrintedPdf> read_pdf(const std::string& path);

} // namespace printing_test
