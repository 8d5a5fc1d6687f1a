// The printing module inside the platform, headless: a window whose caption is longer than any
// the program gives its text windows names the job with its first 39 characters.
#include "printer_page.h"
#include "support/temp_folder.h"
#include "textview/tvprnt.h"
#include "entry/platform_init.h"
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace printing_test {
namespace {

// Presses OK in the Print dialog once it is up; its modal loop delivers the timer.
void CALLBACK press_ok(HWND, UINT, UINT id, DWORD) {
    HWND dlg = FindWindow("Dialog", "Print");
    if (!dlg) return;
    KillTimer(0, id);
    PostMessage(dlg, WM_COMMAND, IDOK, 0);
}

TEST(JobName, IsTheCaptionOfTheWindowCutTo39Characters) {
    tilvara_test::TempFolder output { "printing-job" };
    setenv("TILVARA_PRINT_TO", output.file("job.pdf").c_str(), 1);
    setenv("CUPS_SERVER", "/nonexistent/cups.sock", 1);
    const std::string caption = "Tilvara - the long and winding rows of beans and peas";
    ASSERT_GT(caption.size(), 39u);
    HWND hwnd = CreateWindow("static", caption.c_str(), WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, 0, 0, 0, NULL);
    HWND hwndEdit = CreateWindow("edit", NULL, WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_READONLY, 0, 0, 300,
                                 200, hwnd, (HMENU)1, 0, NULL);
    SetWindowText(hwndEdit, "Beans\r\nPeas");

    SetTimer(0, 0, 10, (void*)press_ok);
    EXPECT_TRUE(TlvPrntPrintFile(0, hwnd, hwndEdit, "beans.txt"));
    DestroyWindow(hwnd);

    auto pdf = read_pdf(output.file("job.pdf"));
    ASSERT_TRUE(pdf);
    EXPECT_EQ(pdf->title, caption.substr(0, 39));
    EXPECT_EQ(pdf->pages, (std::vector<std::vector<std::string>> { { "Beans", "Peas" } }));
    unsetenv("TILVARA_PRINT_TO");
    unsetenv("CUPS_SERVER");
}

} // namespace
} // namespace printing_test

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    setenv("TILVARA_DISPLAY", "headless", 1);
    unsetenv("TILVARA_AUTOMATION");
    return platform::run_program(argc, argv, [](HINSTANCE, LPSTR, int) { return RUN_ALL_TESTS(); });
}
