// Printer device contexts and the printer escapes.
#include "gdi/device_context.h"
#include "gdi/printer_dc.h"
#include <atomic>
#include <cairo-pdf.h>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <unistd.h>

using namespace platform;
using namespace platform::gdi;

namespace platform::gdi {

PrintJob::PrintJob(PrinterSetup setup) : m_setup(std::move(setup)) {
    if (m_setup.dpi <= 0) m_setup.dpi = 300;
}

PrintJob::~PrintJob() {
    if (in_document()) finish(true);
}

int PrintJob::width_dots() const { return int(std::lround(m_setup.page_width_pt / 72.0 * m_setup.dpi)); }
int PrintJob::height_dots() const { return int(std::lround(m_setup.page_height_pt / 72.0 * m_setup.dpi)); }

int PrintJob::start_doc(const char* name) {
    if (in_document()) return SP_ERROR;
    m_path = m_setup.output_path;
    if (m_path.empty()) {
        static std::atomic<int> serial { 0 };
        std::error_code ec;
        auto dir = std::filesystem::temp_directory_path(ec);
        if (ec) dir = "/tmp";
        m_path = (dir / ("tilvara-print-" + std::to_string(getpid()) + "-" + std::to_string(++serial) + ".pdf")).string();
    }
    m_surface.reset(cairo_pdf_surface_create(m_path.c_str(), m_setup.page_width_pt, m_setup.page_height_pt));
    if (cairo_surface_status(m_surface.get()) != CAIRO_STATUS_SUCCESS) {
        m_surface.reset();
        return SP_OUTOFDISK;
    }
    if (name && *name) cairo_pdf_surface_set_metadata(m_surface.get(), CAIRO_PDF_METADATA_TITLE, name);
    m_pages = 0;
    return 1;
}

int PrintJob::new_frame(HDC hdc) {
    if (!in_document()) return SP_ERROR;
    cairo_surface_show_page(m_surface.get());
    ++m_pages;
    // The application's abort procedure runs while the page spools, as the system calls it.
    if (m_abort && !m_abort(hdc, 0)) {
        finish(true);
        return SP_APPABORT;
    }
    return 1;
}

int PrintJob::end_doc() {
    if (!in_document()) return SP_ERROR;
    finish(false);
    return 1;
}

int PrintJob::abort_doc() {
    if (!in_document()) return SP_ERROR;
    finish(true);
    return 1;
}

void PrintJob::finish(bool aborted) {
    cairo_surface_finish(m_surface.get());
    m_surface.reset();
    if (m_setup.on_finished) m_setup.on_finished(m_path, aborted);
}

HDC create_printer_dc(const PrinterSetup& setup) {
    auto dc = std::make_unique<DeviceContext>(DeviceKind::Printer);
    dc->set_print_job(std::make_unique<PrintJob>(setup));
    return add_dc(std::move(dc));
}

} // namespace platform::gdi

int Escape(HDC hdc, int escape, int count, LPCSTR in, void* out) {
    DeviceContext* dc = dc_of(hdc);
    if (!dc) return SP_ERROR;
    PrintJob* job = dc->print_job();
    if (escape == QUERYESCSUPPORT) {
        if (!job || !in || count < int(sizeof(int16_t))) return 0;
        int16_t asked;
        std::memcpy(&asked, in, sizeof asked);
        switch (asked) {
        case NEWFRAME:
        case ABORTDOC:
        case QUERYESCSUPPORT:
        case SETABORTPROC:
        case STARTDOC:
        case ENDDOC:
        case GETPHYSPAGESIZE:
            return 1;
        default:
            return 0;
        }
    }
    if (!job) return 0;
    switch (escape) {
    case STARTDOC: {
        std::string name = in ? std::string(in, count > 0 ? strnlen(in, size_t(count)) : strlen(in)) : std::string();
        return job->start_doc(name.c_str());
    }
    case NEWFRAME:
        return job->new_frame(hdc);
    case ENDDOC:
        return job->end_doc();
    case ABORTDOC:
        return job->abort_doc();
    case SETABORTPROC:
        // The procedure is passed in place of the input data.
        job->set_abort_proc(reinterpret_cast<ABORTPROC>(const_cast<char*>(in)));
        return 1;
    case GETPHYSPAGESIZE:
        if (out) *static_cast<POINT*>(out) = { job->width_dots(), job->height_dots() };
        return 1;
    default:
        return 0;
    }
}
