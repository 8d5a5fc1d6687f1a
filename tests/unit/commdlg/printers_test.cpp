// The printers the Print dialog offers and what it reads from its fields.
#include "commdlg/print_settings.h"
#include "commdlg/printer_list.h"
#include <gtest/gtest.h>
#include <cstdlib>

using namespace platform::commdlg;

namespace {

TEST(PrintSettings, CopiesFromOneTo999) {
    struct Case {
        const char* text;
        std::optional<int> copies;
    };
    const Case cases[] = { { "1", 1 }, { " 3 ", 3 }, { "999", 999 }, { "0", std::nullopt }, { "1000", std::nullopt },
                           { "-1", std::nullopt }, { "2x", std::nullopt }, { "", std::nullopt } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parse_copies(c.text), c.copies);
    }
}

TEST(PrintSettings, PageSizeFromTheMediaOption) {
    struct Case {
        const char* media;
        double width;
    };
    const Case cases[] = { { "iso_a4_210x297mm", 595.28 }, { "A4", 595.28 }, { "na_letter_8.5x11in", 612 }, { "Letter", 612 }, { "", 612 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.media);
        EXPECT_DOUBLE_EQ(page_size_for_media(c.media).width_pt, c.width);
    }
}

TEST(PrinterList, WithoutACupsServerOnlyThePdfPrinterIsOfferedAndIsTheDefault) {
    // libcups reads its server from CUPS_SERVER: a socket that does not exist.
    setenv("CUPS_SERVER", "/nonexistent/cups.sock", 1);
    auto printers = available_printers(500);
    ASSERT_EQ(printers.size(), 1u);
    EXPECT_EQ(printers[0].name, "PDF file");
    EXPECT_TRUE(printers[0].is_pdf);
    EXPECT_EQ(default_printer_index(printers), 0);
}

TEST(PrinterList, CupsDefaultComesFirstThenThePdfPrinter) {
    PrinterInfo a { "office", false, false, "" };
    PrinterInfo b { "garage", false, true, "A4" };
    PrinterInfo pdf { "PDF file", true, false, "" };
    EXPECT_EQ(default_printer_index({ a, b, pdf }), 1);
    EXPECT_EQ(default_printer_index({ a, pdf }), 1);
    EXPECT_EQ(default_printer_index({ pdf }), 0);
}

} // namespace
