// Printer device contexts: pages drawn into a cairo PDF surface, one page per NEWFRAME. The
// print dialog (or whatever sends the document to a printer) creates the DC with
// create_printer_dc and is told when the document is complete.
//
// Device units are printer dots: GetDeviceCaps HORZRES/VERTRES give the page in dots and
// LOGPIXELSX/Y the resolution; cairo maps dots to PDF points.
#pragma once
#include "gdi/cairo_ptr.h"
#include "win16/gdi.h"
#include <functional>
#include <string>

namespace platform::gdi {

struct PrinterSetup {
    std::string device { "PDF" }; // the printer's name
    // The PDF file written; empty: a new file in the temporary directory.
    std::string output_path;
    double page_width_pt { 612 };  // US Letter
    double page_height_pt { 792 };
    int dpi { 300 };
    // Called once the document is finished (ENDDOC) or abandoned (ABORTDOC, an abort procedure
    // returning FALSE, or the DC deleted inside a document), with the PDF file's path.
    std::function<void(const std::string& path, bool aborted)> on_finished;
};

HDC create_printer_dc(const PrinterSetup& setup);

// The printing side of a printer DC: the document in progress.
class PrintJob {
public:
    explicit PrintJob(PrinterSetup setup);
    ~PrintJob();

    const PrinterSetup& setup() const { return m_setup; }
    int width_dots() const;
    int height_dots() const;
    cairo_surface_t* surface() const { return m_surface.get(); }
    bool in_document() const { return m_surface != nullptr; }
    int pages() const { return m_pages; }
    const std::string& path() const { return m_path; }

    // The printer escapes; results as Escape returns them.
    int start_doc(const char* name);
    int new_frame(HDC hdc);
    int end_doc();
    int abort_doc();
    void set_abort_proc(ABORTPROC proc) { m_abort = proc; }

private:
    void finish(bool aborted);

    PrinterSetup m_setup;
    SurfacePtr m_surface;
    std::string m_path;
    ABORTPROC m_abort { nullptr };
    int m_pages { 0 };
};

} // namespace platform::gdi
