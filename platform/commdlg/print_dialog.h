// The Print dialog behind PrintDlg, and the printer device context for what the user chose.
#pragma once
#include "commdlg/print_settings.h"
#include "commdlg/printer_list.h"
#include "win16/commdlg.h"
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::commdlg {

struct PrinterChoice {
    std::string name { kPdfPrinterName };
    bool is_pdf { true };
    std::string media; // the CUPS "media" option; picks A4 or Letter
    int copies { 1 };
    bool collate { true };
    HWND owner { 0 }; // owns the question where a PDF goes
};

// A printer device context for the choice (gdi's printer DC, pages into a PDF). A CUPS printer
// gets the finished PDF as a job named after the document, on the page its default media gives;
// "PDF file" prints on Letter (or the page the platform setting TILVARA_PRINT_PAGE, "WxH" in
// points, names) and writes the finished PDF to the file that the platform setting
// TILVARA_PRINT_TO names, or else asks the user at the start of the document where to save it.
// 0 when the context cannot be made.
HDC create_printer_dc_for(const PrinterChoice& choice);

// "WxH" in points, each from 1 to 14400 (200 inches); nothing otherwise.
std::optional<PageSize> parse_page_size(std::string_view text);

class PrintDialog {
  public:
    explicit PrintDialog(PRINTDLG& pd);

    // Runs the modal dialog (or, with PD_RETURNDEFAULT, takes the default printer without one);
    // TRUE when the user pressed OK and the record holds the choice (and hDC when asked for).
    BOOL run();

    template <class T> friend BOOL CALLBACK object_dialog_procedure(HWND, UINT, WPARAM, LPARAM);

  private:
    BOOL handle(UINT msg, WPARAM wp, LPARAM lp);
    void init();
    void on_ok();
    void show_printer();
    BOOL finish();

    PRINTDLG& m_pd;
    HWND m_dlg { 0 };
    std::vector<PrinterInfo> m_printers;
    int m_printer { -1 };
    PrinterChoice m_choice;
};

} // namespace platform::commdlg
