// The Print dialog without a CUPS server: the "PDF file" printer, copies and collate, and the
// printer device context it returns.
#include "commdlg/dialog_ids.h"
#include "commdlg_app.h"
#include "win16/commdlg.h"
#include <filesystem>
#include <fstream>

using namespace commdlg_test;
using namespace tilvara_test;
using namespace platform::commdlg::print_ids;

namespace {

// What the text window's printing asks for.
constexpr long kPrintFlags = PD_ALLPAGES | PD_COLLATE | PD_RETURNDC;

class PrintDialogTest : public DialogsDemo {
  protected:
    void SetUp() override {
        // libcups reads its server from CUPS_SERVER: one that is not there.
        start(
            {}, {},
            { { "CUPS_SERVER", "/nonexistent/cups.sock" }, { "TILVARA_PRINT_TO", output.file("out.pdf") } });
    }
    TempFolder output { "commdlg-print" };
};

TEST_F(PrintDialogTest, WithoutCupsThePdfPrinterIsOfferedAndChosen) {
    command(kPrint, kPrintFlags);
    auto dlg = dialog("Print");
    EXPECT_EQ(items(dlg, kPrinters), (std::vector<std::string> { "PDF file" }));
    EXPECT_EQ(text(dlg, kPrinter), "PDF file");
    EXPECT_EQ(text(dlg, kCopies), "1");
    EXPECT_FALSE(control(dlg, kPages).enabled);

    app.key("C", Alt);
    app.type("3");
    app.key("I", Alt); // Collate Copies off
    app.key("Enter");
    EXPECT_FALSE(dialog_open("Print"));
    Entry e = last("print");
    EXPECT_EQ(e.result, "1");
    EXPECT_EQ(e["copies"], "3");
    EXPECT_EQ(e["collate"], "0");
    EXPECT_EQ(e["hdc"], "1");
}

TEST_F(PrintDialogTest, CopiesOutsideOneTo999AreRefusedAndCancelReturnsFalse) {
    command(kPrint, kPrintFlags);
    auto dlg = dialog("Print");
    // The field takes three characters: 1000 cannot be typed.
    for (const char* copies : { "0", "x" }) {
        SCOPED_TRACE(copies);
        app.key("C", Alt);
        app.type(copies);
        app.key("Enter");
        auto box = app.message_box();
        ASSERT_TRUE(box.has_value());
        EXPECT_NE(box->text.find("from 1 to 999"), std::string::npos) << box->text;
        answer("OK");
        ASSERT_TRUE(dialog_open("Print"));
    }
    click(dlg, IDCANCEL);
    Entry e = last("print");
    EXPECT_EQ(e.result, "0");
    EXPECT_EQ(e["error"], "0x0");
}

TEST_F(PrintDialogTest, ThePdfPrinterWritesWhereThePlatformSettingSays) {
    command(kPrintPage, kPrintFlags);
    app.key("Enter");
    EXPECT_EQ(last("printed").result, "1");
    std::ifstream pdf(output.file("out.pdf"), std::ios::binary);
    std::string head(5, '\0');
    pdf.read(head.data(), 5);
    EXPECT_EQ(head, "%PDF-");
}

} // namespace
