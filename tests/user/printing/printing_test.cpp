// A gardener prints a write-up: the text window's print command, the Print dialog, the printing
// dialog, and the pages that come out of the "PDF file" printer.
#include "resources/ids.h"
#include "printer_page.h"
#include "support/program/tilvara.h"
#include "support/cups_server.h"
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace printing_test {
namespace {

using namespace tilvara_test;

// Letter wide, and 60 lines of the printer's font high.
constexpr char kPage[] = "612x732";

// "Line 001", "Line 002", ...
std::string line_label(int n) {
    char line[24];
    std::snprintf(line, sizeof line, "Line %03d", n);
    return line;
}

// Lines 1 to count, without a break after the last.
std::string numbered_lines(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += (i > 1 ? "\r\n" : "") + line_label(i);
    return text;
}

// The lines of numbered_lines(total) that page `page` (from 0) holds.
std::vector<std::string> lines_of_page(int page, int total, int lines_per_page) {
    std::vector<std::string> lines;
    for (int i = page * lines_per_page; i < total && i < (page + 1) * lines_per_page; ++i)
        lines.push_back(line_label(i + 1));
    return lines;
}

class Printing : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("TILVARA_PRINT_PAGE", kPage, 1);
        setenv("TILVARA_PRINT_TO", pdf_path().c_str(), 1);
        // No CUPS server: "PDF file" is the printer, whatever this machine has.
        setenv("CUPS_SERVER", "/nonexistent/cups.sock", 1);
        layout = pdf_printer_layout();
        ASSERT_EQ(layout.lines_per_page, 60)
            << "the test page no longer holds 60 lines of the printer's font";
    }
    void TearDown() override {
        for (const char* name : { "TILVARA_PRINT_PAGE", "TILVARA_PRINT_TO", "CUPS_SERVER" })
            unsetenv(name);
    }

    std::string pdf_path() const { return output.file("printed.pdf"); }

    // Starts Tilvara and opens a write-up with the text given.
    void open(const std::string& text) {
        r.start_in_zone(3);
        r.put_file("planta_e.txt", text);
        r.plant_details("Asparagus");
        window = r.text_window();
    }

    // Sends the print command and leaves the Print dialog as the user sets it, with OK.
    void start_printing(int copies = 1, bool collate = true) {
        r.command(window, IDM_PRINT);
        r.app.find_window(by_class("Dialog").with_text("Print").visible());
        if (copies != 1) {
            r.app.key("C", Alt);
            r.app.type(std::to_string(copies));
        }
        if (!collate) r.app.key("I", Alt);
        r.app.key("Enter");
    }

    // The printing dialog, while a job runs.
    std::optional<WindowInfo> printing_dialog() {
        return r.app.try_find_window(by_class("Dialog").with_text("Tilvara").visible());
    }

    // Every reply is taken at an idle moment, the abort procedure's among them: asks until the
    // job is over.
    void wait_for_the_job() {
        auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (printing_dialog() && std::chrono::steady_clock::now() < give_up) {
        }
        ASSERT_FALSE(printing_dialog()) << "the job did not end";
    }

    void print(int copies = 1, bool collate = true) {
        start_printing(copies, collate);
        wait_for_the_job();
    }

    PrintedPdf printed() {
        auto pdf = read_pdf(pdf_path());
        if (!pdf) throw AppError("no readable PDF at " + pdf_path());
        return *pdf;
    }

    TempFolder output { "printing" };
    PageLayout layout;
    Tilvara r;
    WindowInfo window;
};

TEST_F(Printing, OneHundredThirtyLinesComeOutOnThreePagesNamedAfterTheWindow) {
    const int total = 130;
    open(numbered_lines(total));
    print();
    EXPECT_FALSE(r.app.message_box());
    PrintedPdf pdf = printed();
    ASSERT_EQ(pdf.pages.size(), 3u);
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page + 1);
        EXPECT_EQ(pdf.pages[size_t(page)], lines_of_page(page, total, layout.lines_per_page));
    }
    // The job is named after the window's caption, whole: it is shorter than 40 characters.
    EXPECT_EQ(pdf.title, "Tilvara - planta_e.txt");
    EXPECT_EQ(r.app.window(window.hwnd).text, pdf.title);
    // The window is usable again, and still there.
    EXPECT_TRUE(r.app.window(window.hwnd).enabled);
}

struct CopiesCase {
    const char* name;
    bool collate;
    std::vector<int> sheets; // the page each sheet shows, from 1
};

class TwoCopies : public Printing, public ::testing::WithParamInterface<CopiesCase> {};

TEST_P(TwoCopies, OfThreePagesComeOutInTheOrderCollateGives) {
    const CopiesCase& c = GetParam();
    open(numbered_lines(130));
    print(2, c.collate);
    PrintedPdf pdf = printed();
    ASSERT_EQ(pdf.pages.size(), c.sheets.size());
    for (size_t i = 0; i < c.sheets.size(); ++i)
        EXPECT_EQ(pdf.pages[i], lines_of_page(c.sheets[i] - 1, 130, layout.lines_per_page))
            << "sheet " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(Printing, TwoCopies,
                         ::testing::Values(CopiesCase { "Collated", true, { 1, 2, 3, 1, 2, 3 } },
                                           CopiesCase { "PageByPage", false, { 1, 1, 2, 2, 3, 3 } }),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Printing, ALineWiderThanThePageIsCutAtItsWidth) {
    ASSERT_LT(layout.chars_per_line, 200);
    std::string wide;
    while (wide.size() < 200)
        wide += char('a' + wide.size() % 26);
    open(wide + "\r\nshort");
    print();
    PrintedPdf pdf = printed();
    ASSERT_EQ(pdf.pages.size(), 1u);
    EXPECT_EQ(pdf.pages[0],
              (std::vector<std::string> { wide.substr(0, size_t(layout.chars_per_line)), "short" }));
}

TEST_F(Printing, AnEmptyTextPrintsOneBlankPage) {
    open("");
    print();
    EXPECT_FALSE(r.app.message_box());
    PrintedPdf pdf = printed();
    ASSERT_EQ(pdf.pages.size(), 1u);
    EXPECT_TRUE(pdf.pages[0].empty());
}

TEST_F(Printing, CancelInThePrintDialogPrintsNothingAndSaysNothing) {
    open(numbered_lines(10));
    r.command(window, IDM_PRINT);
    WindowInfo dlg = r.app.find_window(by_class("Dialog").with_text("Print").visible());
    r.app.click_window(by_class("Button").with_text("Cancel").in(dlg.hwnd));
    EXPECT_FALSE(r.app.message_box());
    EXPECT_FALSE(printing_dialog());
    EXPECT_FALSE(std::filesystem::exists(pdf_path()));
    EXPECT_TRUE(r.app.window(window.hwnd).enabled);
}

TEST_F(Printing, CancelInThePrintingDialogEndsTheJobWithNothingWritten) {
    open(numbered_lines(130));
    // Enough sheets that the job is still running when the user gets to its dialog.
    start_printing(999);
    WindowInfo printing = printing_dialog().value();
    EXPECT_EQ(r.app.find_window(by_id(IDC_FILETITLE).in(printing.hwnd)).text, "planta_e.txt");
    r.app.click_window(by_class("Button").with_text("Cancel").in(printing.hwnd));
    MessageBoxInfo box = r.box();
    EXPECT_EQ(box.text, "Could not print file planta_e.txt");
    EXPECT_EQ(box.caption, "Tilvara");
    EXPECT_EQ(box.icon, "exclamation");
    EXPECT_FALSE(printing_dialog());
    r.answer("OK");
    EXPECT_FALSE(std::filesystem::exists(pdf_path()));
    EXPECT_TRUE(r.app.window(window.hwnd).enabled);
}

// Without the platform's setting, "PDF file" asks where the PDF goes as the job starts; the
// printing dialog is up meanwhile.
class PrintingToAFile : public Printing {
  protected:
    void SetUp() override {
        Printing::SetUp();
        unsetenv("TILVARA_PRINT_TO");
    }
    WindowInfo where_to() {
        return r.app.find_window(by_class("Dialog").with_text("Print to File").visible());
    }
    void save_as(const std::string& name) {
        WindowInfo dlg = where_to();
        r.set_field(dlg, 0, name);
        r.app.click_window(by_class("Button").with_text("OK").in(dlg.hwnd));
    }
};

TEST_F(PrintingToAFile, ThePagesGoToTheFileTheUserNamesAndTheWindowStaysOpenMeanwhile) {
    open(numbered_lines(70));
    start_printing();
    where_to();
    // The window is printing: neither File > Close at the frame nor a close of its own ends it.
    EXPECT_FALSE(r.app.window(window.hwnd).enabled);
    int frame = r.app.find_window(by_class("MdiFrame")).hwnd;
    r.app.post(frame, "WM_COMMAND", IDM_CLOSE);
    r.app.post(window.hwnd, "WM_CLOSE");
    save_as("garden.pdf");
    wait_for_the_job();
    EXPECT_FALSE(r.app.message_box());
    ASSERT_TRUE(r.try_text_window());
    EXPECT_TRUE(r.app.window(window.hwnd).enabled);
    auto pdf = read_pdf(r.app.folder() + "/garden.pdf");
    ASSERT_TRUE(pdf);
    ASSERT_EQ(pdf->pages.size(), 2u);
    EXPECT_EQ(pdf->pages[1], lines_of_page(1, 70, layout.lines_per_page));
}

// Links planted in the temporary folder at every name a job could have used (the program's
// process number and a count) lead nowhere: their targets stay as they were and the PDF still
// arrives, and the job leaves nothing behind.
TEST_F(Printing, LinksPlantedInTheTemporaryFolderAreNotFollowed) {
    TempFolder tmp { "printing-tmp" };
    TempFolder victims { "printing-victims" };
    setenv("TMPDIR", tmp.path().c_str(), 1);
    open(numbered_lines(3));
    unsetenv("TMPDIR");
    const std::string pid = std::to_string(r.app.pid());
    std::vector<std::string> planted;
    for (int n = 0; n <= 16; ++n) {
        std::string victim = victims.file("victim-" + std::to_string(n));
        std::ofstream(victim) << "mine";
        for (const std::string& name : { "tilvara-print-" + pid + "-" + std::to_string(n) + ".pdf",
                                         "tilvara-print-" + std::to_string(n) + ".pdf" }) {
            std::filesystem::create_symlink(victim, tmp.file(name));
            planted.push_back(name);
        }
    }
    print();
    EXPECT_FALSE(r.app.message_box());
    EXPECT_EQ(printed().pages.at(0), lines_of_page(0, 3, layout.lines_per_page));
    EXPECT_FALSE(std::filesystem::is_symlink(pdf_path()));
    for (int n = 0; n <= 16; ++n) {
        std::ifstream in(victims.file("victim-" + std::to_string(n)));
        std::string text((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(text, "mine") << n;
    }
    std::vector<std::string> left;
    for (auto& entry : std::filesystem::directory_iterator(tmp.path()))
        left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    std::sort(planted.begin(), planted.end());
    EXPECT_EQ(left, planted);
}

// Cancelling the question where the PDF goes is the user's choice: nothing is printed and
// nothing said, as for a cancel of the Print dialog.
TEST_F(PrintingToAFile, CancellingTheQuestionWhereThePagesGoPrintsNothingAndSaysNothing) {
    open(numbered_lines(5));
    start_printing();
    WindowInfo dlg = where_to();
    r.app.click_window(by_class("Button").with_text("Cancel").in(dlg.hwnd));
    wait_for_the_job();
    EXPECT_FALSE(r.app.message_box());
    EXPECT_TRUE(r.app.window(window.hwnd).enabled);
    EXPECT_FALSE(std::filesystem::exists(r.app.folder() + "/garden.pdf"));
}

// A print command while a job runs says so, and the job goes on to its end.
TEST_F(PrintingToAFile, ASecondPrintCommandWhileAJobRunsSaysOneIsBeingPrinted) {
    open(numbered_lines(5));
    start_printing();
    where_to();
    r.command(window, IDM_PRINT);
    MessageBoxInfo box = r.box();
    EXPECT_EQ(box.text, "A write-up is being printed.");
    EXPECT_EQ(box.icon, "exclamation");
    r.answer("OK");
    save_as("garden.pdf");
    wait_for_the_job();
    EXPECT_FALSE(r.app.message_box());
    auto pdf = read_pdf(r.app.folder() + "/garden.pdf");
    ASSERT_TRUE(pdf);
    EXPECT_EQ(pdf->pages.size(), 1u);
}

// With the system's CUPS: a scheduler of the test's own with two printers, one that describes
// its paper (A4, with margins of its own) and is the default, and one that says nothing of it.
class PrintingOnACupsPrinter : public Printing {
  protected:
    void SetUp() override {
        std::string why_not = CupsServer::unavailable_reason();
        if (!why_not.empty()) GTEST_SKIP() << why_not;
        Printing::SetUp();
        cups.emplace();
        cups->add_printer("Garden", true, true);
        cups->add_printer("Shed", false, false);
        setenv("CUPS_SERVER", cups->server().c_str(), 1);
    }

    // The layout of a sheet whose printable part is width x height points: the "PDF file"
    // printer's page with its quarter inch all round added.
    static PageLayout layout_inside(double width, double height) {
        std::string page = std::to_string(width + 36) + "x" + std::to_string(height + 36);
        setenv("TILVARA_PRINT_PAGE", page.c_str(), 1);
        PageLayout inside = pdf_printer_layout();
        setenv("TILVARA_PRINT_PAGE", kPage, 1);
        return inside;
    }

    // Waits for the job to end without a message; the one job the printer got, read back, on
    // sheets of width x height points.
    PrintedPdf the_job_on(const std::string& printer, double width, double height) {
        wait_for_the_job();
        EXPECT_FALSE(r.app.message_box());
        auto jobs = cups->wait_for_jobs(1);
        if (jobs.size() != 1) throw AppError(std::to_string(jobs.size()) + " jobs reached the printers");
        EXPECT_EQ(jobs[0].printer, printer);
        EXPECT_EQ(jobs[0].title, "Tilvara - planta_e.txt");
        // The program makes the copies itself.
        EXPECT_EQ(jobs[0].copies, 1);
        auto pdf = read_pdf(jobs[0].document);
        if (!pdf) throw AppError("the job is no readable PDF");
        EXPECT_NEAR(pdf->width_pt, width, 1);
        EXPECT_NEAR(pdf->height_pt, height, 1);
        return *pdf;
    }

    void expect_sheets(const PrintedPdf& pdf, const std::vector<int>& sheets, int total,
                       const PageLayout& on) {
        ASSERT_GT(on.lines_per_page, 0);
        ASSERT_EQ(pdf.pages.size(), sheets.size());
        for (size_t i = 0; i < sheets.size(); ++i)
            EXPECT_EQ(pdf.pages[i], lines_of_page(sheets[i] - 1, total, on.lines_per_page))
                << "sheet " << i + 1;
    }

    std::optional<CupsServer> cups;
};

TEST_F(PrintingOnACupsPrinter, TheDefaultPrinterIsChosenAndGetsTheJobOnItsOwnPaper) {
    open(numbered_lines(130));
    r.command(window, IDM_PRINT);
    WindowInfo dlg = r.app.find_window(by_class("Dialog").with_text("Print").visible());
    ListInfo printers = r.app.list(r.app.find_window(by_id(403).in(dlg.hwnd)).hwnd);
    EXPECT_EQ(printers.items, (std::vector<std::string> { "Garden", "Shed", "PDF file" }));
    EXPECT_EQ(printers.selection, 0);
    EXPECT_EQ(r.app.find_window(by_id(401).in(dlg.hwnd)).text, "Default Printer (Garden)");
    r.app.key("C", Alt);
    r.app.type("2");
    r.app.key("Enter");

    PrintedPdf pdf = the_job_on("Garden", 595, 842);
    // A4 less the printer's margins: a quarter inch left and right, half an inch top and bottom.
    PageLayout a4 = layout_inside(595 - 36, 842 - 72);
    EXPECT_LT(a4.lines_per_page, layout_inside(595 - 36, 842 - 36).lines_per_page);
    int pages = (130 + a4.lines_per_page - 1) / std::max(a4.lines_per_page, 1);
    std::vector<int> sheets;
    for (int copy = 0; copy < 2; ++copy)
        for (int page = 1; page <= pages; ++page)
            sheets.push_back(page);
    expect_sheets(pdf, sheets, 130, a4);
    EXPECT_FALSE(std::filesystem::exists(pdf_path()));
}

TEST_F(PrintingOnACupsPrinter, AnotherPrinterChosenInTheListGetsTheJobOnLetterPaper) {
    open(numbered_lines(70));
    r.command(window, IDM_PRINT);
    WindowInfo dlg = r.app.find_window(by_class("Dialog").with_text("Print").visible());
    r.app.key("R", Alt);
    r.app.key("Down");
    EXPECT_EQ(r.app.find_window(by_id(401).in(dlg.hwnd)).text, "Shed");
    r.app.key("Enter");

    PrintedPdf pdf = the_job_on("Shed", 612, 792);
    PageLayout letter = layout_inside(612 - 36, 792 - 36);
    expect_sheets(pdf, { 1, 2 }, 70, letter);
}

TEST_F(PrintingOnACupsPrinter, ACancelledJobNeverReachesThePrinter) {
    open(numbered_lines(130));
    start_printing(999);
    WindowInfo printing = printing_dialog().value();
    r.app.click_window(by_class("Button").with_text("Cancel").in(printing.hwnd));
    EXPECT_EQ(r.box().text, "Could not print file planta_e.txt");
    r.answer("OK");
    EXPECT_TRUE(cups->wait_for_jobs(1, std::chrono::seconds(2)).empty());
}

TEST(PrintingOnATinyPage, APageWithoutRoomForOneLineOrOneCharacterFailsTheJob) {
    TempFolder output { "printing" };
    setenv("TILVARA_PRINT_TO", output.file("printed.pdf").c_str(), 1);
    setenv("CUPS_SERVER", "/nonexistent/cups.sock", 1);
    // A quarter of an inch all round is the printer's own: these leave less than a line, or
    // less than a character, inside.
    for (const char* page : { "612x40", "40x732" }) {
        SCOPED_TRACE(page);
        setenv("TILVARA_PRINT_PAGE", page, 1);
        PageLayout layout = pdf_printer_layout();
        ASSERT_TRUE(layout.lines_per_page == 0 || layout.chars_per_line == 0);
        Tilvara r;
        r.start_in_zone(3);
        r.put_file("planta_e.txt", numbered_lines(3));
        r.plant_details("Asparagus");
        WindowInfo window = r.text_window();
        r.command(window, IDM_PRINT);
        r.app.key("Enter");
        EXPECT_EQ(r.box().text, "Could not print file planta_e.txt");
        r.answer("OK");
        EXPECT_FALSE(std::filesystem::exists(output.file("printed.pdf")));
        EXPECT_TRUE(r.app.window(window.hwnd).enabled);
    }
    for (const char* name : { "TILVARA_PRINT_PAGE", "TILVARA_PRINT_TO", "CUPS_SERVER" })
        unsetenv(name);
}

} // namespace
} // namespace printing_test
