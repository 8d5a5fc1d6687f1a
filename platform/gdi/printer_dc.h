// Printer device contexts: pages drawn into a cairo PDF surface, one page per NEWFRAME. The
// print dialog (or whatever sends the document to a printer) creates the DC with
// create_printer_dc and is told when the document starts and when it is complete.
//
// Device units are printer dots: GetDeviceCaps HORZRES/VERTRES give the printable area in dots
// (the page less its margins) and LOGPIXELSX/Y the resolution; cairo maps dots to PDF points.
// Device (0, 0) is the top-left corner of the printable area. The DC starts with the printer's
// own font, a fixed-pitch face at 10 points, not the screen's system font.
#pragma once
#include "gdi/cairo_ptr.h"
#include "win16/gdi.h"
#include <functional>
#include <string>

namespace platform::gdi {

// What the owner of a printer DC is told at the end of a document.
struct FinishedDocument {
    std::string path;  // the PDF file
    std::string title; // the document's name, as STARTDOC gave it
    int pages { 0 };
    bool aborted { false }; // abandoned: ABORTDOC, the abort procedure, the DC deleted inside it
    // The application's abort procedure, for an owner that spools the file: false once the
    // application wants the job stopped. Always true when there is none.
    std::function<bool()> keep_going;
};

struct PrinterSetup {
    std::string device { "PDF" }; // the printer's name
    // The PDF file written; empty: a new file in a private folder of the temporary directory,
    // which goes, with whatever the owner left in it, once the owner has been told.
    std::string output_path;
    double page_width_pt { 612 }; // US Letter
    double page_height_pt { 792 };
    // The edges of the page the printer cannot print on.
    double margin_left_pt { 0 };
    double margin_top_pt { 0 };
    double margin_right_pt { 0 };
    double margin_bottom_pt { 0 };
    int dpi { 300 };
    // Called at STARTDOC with the document's name; false refuses the document (STARTDOC then
    // returns SP_USERABORT), as when the user cancels the question where a PDF goes.
    std::function<bool(const std::string& title)> on_start;
    // Called once the document is finished (ENDDOC) or abandoned; false when the finished
    // document could not be delivered, which ENDDOC reports as SP_ERROR.
    std::function<bool(const FinishedDocument& document)> on_document;
    // The same moment, told only the PDF file's path and whether it was abandoned.
    std::function<void(const std::string& path, bool aborted)> on_finished;
};

HDC create_printer_dc(const PrinterSetup& setup);

// The font a printer DC of that resolution starts with: "Courier" at 10 points. A stock object:
// it cannot be deleted.
HFONT printer_default_font(int dpi);

// An application's abort procedure, as SETABORTPROC hands it over.
using AbortProc = LPABORTPROC;

// The printing side of a printer DC: the document in progress.
class PrintJob {
  public:
    explicit PrintJob(PrinterSetup setup);
    ~PrintJob();

    const PrinterSetup& setup() const { return m_setup; }
    // The printable area.
    int width_dots() const;
    int height_dots() const;
    // The whole sheet.
    int page_width_dots() const;
    int page_height_dots() const;
    cairo_surface_t* surface() const { return m_surface.get(); }
    bool in_document() const { return m_surface != nullptr; }
    int pages() const { return m_pages; }
    const std::string& path() const { return m_path; }

    // The printer escapes; results as Escape returns them.
    int start_doc(const char* name);
    int new_frame(HDC hdc);
    int end_doc(HDC hdc = 0);
    int abort_doc(HDC hdc = 0);
    void set_abort_proc(AbortProc proc) { m_abort = proc; }

  private:
    bool finish(HDC hdc, bool aborted);
    static cairo_status_t write_to_fd(void* closure, const unsigned char* data, unsigned int length);
    bool close_fd();
    void remove_private_dir();

    PrinterSetup m_setup;
    SurfacePtr m_surface;
    std::string m_path;
    std::string m_title;
    AbortProc m_abort { nullptr };
    int m_pages { 0 };
    int m_fd { -1 };           // the temporary file, written through cairo's stream
    std::string m_private_dir; // the temporary file's folder, made for this job
};

} // namespace platform::gdi
