// Printer device contexts and the printer escapes.
#include "gdi/device_context.h"
#include "gdi/gdi_object.h"
#include "gdi/printer_dc.h"
#include <cerrno>
#include <cairo-pdf.h>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <stdlib.h>
#include <unistd.h>

using namespace platform;
using namespace platform::gdi;

namespace platform::gdi {

namespace {

// Rounds to the nearest dot: 612 points at 300 dpi become 612 / 72 * 300 = 2550.
int dots(double points, int dpi) { return int(std::lround(points / 72.0 * dpi)); }

} // namespace

// Keeps one font per resolution. A cached handle is looked up again before reuse, and one that no
// longer names an object is replaced by a new font.
HFONT printer_default_font(int dpi) {
    static std::map<int, HFONT> fonts;
    auto it = fonts.find(dpi);
    if (it != fonts.end() && gdi_object(it->second)) return it->second;
    LOGFONT lf {};
    // A negative height asks GDI for the character height, not the cell height. At 300 dpi, 10
    // points are 41.67 dots, giving -42.
    lf.lfHeight = SHORT(-std::lround(10.0 * dpi / 72.0));
    lf.lfWeight = FW_NORMAL;
    lf.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
    std::strcpy(lf.lfFaceName, "Courier");
    HFONT font = CreateFontIndirect(&lf);
    if (GdiObject* o = gdi_object(font)) o->make_stock();
    fonts[dpi] = font;
    return font;
}

// create_printer_dc applies the same 300 dpi fallback when it picks the font; if the two differed,
// the font would not come out at 10 points.
PrintJob::PrintJob(PrinterSetup setup) : m_setup(std::move(setup)) {
    if (m_setup.dpi <= 0) m_setup.dpi = 300;
}

// A document still open is abandoned here, so the owner's callbacks can run from the destructor,
// with a zero HDC for the abort procedure.
PrintJob::~PrintJob() {
    if (in_document()) finish(0, true);
}

// Margins wider than the page give 0, not a negative size. With 18 points on each side of 612 at
// 300 dpi: 576 / 72 * 300 = 2400.
int PrintJob::width_dots() const {
    return std::max(
        0, dots(m_setup.page_width_pt - m_setup.margin_left_pt - m_setup.margin_right_pt, m_setup.dpi));
}
int PrintJob::height_dots() const {
    return std::max(
        0, dots(m_setup.page_height_pt - m_setup.margin_top_pt - m_setup.margin_bottom_pt, m_setup.dpi));
}
int PrintJob::page_width_dots() const { return dots(m_setup.page_width_pt, m_setup.dpi); }
int PrintJob::page_height_dots() const { return dots(m_setup.page_height_pt, m_setup.dpi); }

int PrintJob::start_doc(const char* name) {
    if (in_document()) return SP_ERROR;
    m_title = name ? name : "";
    if (m_setup.on_start && !m_setup.on_start(m_title)) return SP_USERABORT;
    m_path = m_setup.output_path;
    if (m_path.empty()) {
        // A folder of the job's own that only this user may enter, with a name nobody can
        // guess, and the file created new in it without following a link: nothing planted in
        // the shared temporary folder can take the pages, or be renamed into place after.
        std::error_code ec;
        auto dir = std::filesystem::temp_directory_path(ec);
        if (ec) dir = "/tmp";
        std::string pattern = (dir / "tilvara-print-XXXXXX").string();
        // mkdtemp writes the final name over the X's in the string's own buffer, so the folder is
        // recorded only after it succeeds.
        if (!mkdtemp(pattern.data())) return SP_OUTOFDISK;
        m_private_dir = pattern;
        m_path = m_private_dir + "/job.pdf";
        m_fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (m_fd < 0) {
            remove_private_dir();
            return SP_OUTOFDISK;
        }
        // cairo holds the address of m_fd and writes through it until the surface is finished, so
        // the job must not move in memory, nor the descriptor close, before then.
        m_surface.reset(cairo_pdf_surface_create_for_stream(write_to_fd, &m_fd, m_setup.page_width_pt,
                                                            m_setup.page_height_pt));
    } else {
        m_surface.reset(
            cairo_pdf_surface_create(m_path.c_str(), m_setup.page_width_pt, m_setup.page_height_pt));
    }
    // cairo reports a failed creation through the surface's status, not a null pointer. The
    // surface must be dropped, because in_document tests only the pointer.
    if (cairo_surface_status(m_surface.get()) != CAIRO_STATUS_SUCCESS) {
        m_surface.reset();
        close_fd();
        if (!m_private_dir.empty()) ::unlink(m_path.c_str());
        remove_private_dir();
        return SP_OUTOFDISK;
    }
    // Device (0, 0) is the corner of the printable area.
    cairo_surface_set_device_offset(m_surface.get(), m_setup.margin_left_pt, m_setup.margin_top_pt);
    if (!m_title.empty())
        cairo_pdf_surface_set_metadata(m_surface.get(), CAIRO_PDF_METADATA_TITLE, m_title.c_str());
    m_pages = 0;
    return 1;
}

// The page is counted before the abort procedure is asked, so an abandoned document's count
// includes it. After an abort, a later ENDDOC gets SP_ERROR.
int PrintJob::new_frame(HDC hdc) {
    if (!in_document()) return SP_ERROR;
    cairo_surface_show_page(m_surface.get());
    ++m_pages;
    // The application's abort procedure runs while the page spools, as the system calls it.
    if (m_abort && !m_abort(hdc, 0)) {
        finish(hdc, true);
        return SP_APPABORT;
    }
    return 1;
}

int PrintJob::end_doc(HDC hdc) {
    if (!in_document()) return SP_ERROR;
    return finish(hdc, false) ? 1 : SP_ERROR;
}

int PrintJob::abort_doc(HDC hdc) {
    if (!in_document()) return SP_ERROR;
    finish(hdc, true);
    return 1;
}

cairo_status_t PrintJob::write_to_fd(void* closure, const unsigned char* data, unsigned int length) {
    int fd = *static_cast<int*>(closure);
    while (length > 0) {
        // write may take only part of the data, so the loop advances by what was taken. Treating 0
        // as failure keeps it from spinning.
        ssize_t n = ::write(fd, data, length);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return CAIRO_STATUS_WRITE_ERROR;
        data += n;
        length -= static_cast<unsigned int>(n);
    }
    return CAIRO_STATUS_SUCCESS;
}

// Having no descriptor counts as success, so a document written to a given path is not reported as
// failed.
bool PrintJob::close_fd() {
    if (m_fd < 0) return true;
    bool closed = ::close(m_fd) == 0;
    m_fd = -1;
    return closed;
}

void PrintJob::remove_private_dir() {
    // Whatever the owner left of the job goes with its folder.
    if (m_private_dir.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(m_private_dir, ec);
    m_private_dir.clear();
}

// The order matters: finishing the surface writes out the rest of the PDF while m_fd is open, its
// status must be read before the reset, and a failed close also counts as a failed write. The
// callbacks then see a closed file, and the private folder goes last because they may still read
// from it. in_document is already false while they run.
bool PrintJob::finish(HDC hdc, bool aborted) {
    cairo_surface_finish(m_surface.get());
    bool written = cairo_surface_status(m_surface.get()) == CAIRO_STATUS_SUCCESS;
    m_surface.reset();
    if (!close_fd()) written = false;
    bool delivered = written || aborted;
    if (m_setup.on_document) {
        FinishedDocument doc;
        doc.path = m_path;
        doc.title = m_title;
        doc.pages = m_pages;
        doc.aborted = aborted || !written;
        AbortProc abort = m_abort;
        doc.keep_going = [abort, hdc] { return !abort || abort(hdc, 0) != FALSE; };
        delivered = m_setup.on_document(doc) && written;
    }
    if (m_setup.on_finished) m_setup.on_finished(m_path, aborted || !written);
    remove_private_dir();
    return delivered;
}

HDC create_printer_dc(const PrinterSetup& setup) {
    auto dc = std::make_unique<DeviceContext>(DeviceKind::Printer);
    int dpi = setup.dpi > 0 ? setup.dpi : 300;
    dc->set_print_job(std::make_unique<PrintJob>(setup));
    HDC hdc = add_dc(std::move(dc));
    if (DeviceContext* made = dc_of(hdc)) made->select(printer_default_font(dpi));
    return hdc;
}

} // namespace platform::gdi

int Escape(HDC hdc, int escape, int count, LPCSTR in, void* out) {
    DeviceContext* dc = dc_of(hdc);
    if (!dc) return SP_ERROR;
    PrintJob* job = dc->print_job();
    if (escape == QUERYESCSUPPORT) {
        // The input is the 16-bit number of the escape asked about, copied out because the pointer
        // need not be aligned.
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
        case GETPHYSPAGESIZE: return 1;
        default: return 0;
        }
    }
    if (!job) return 0;
    switch (escape) {
    case STARTDOC: {
        // A positive count limits the name, which still ends at a terminator: "Report" with count
        // 3 gives "Rep". Otherwise the terminator alone ends it.
        std::string name =
            in ? std::string(in, count > 0 ? strnlen(in, size_t(count)) : strlen(in)) : std::string();
        return job->start_doc(name.c_str());
    }
    case NEWFRAME: return job->new_frame(hdc);
    case ENDDOC: return job->end_doc(hdc);
    case ABORTDOC: return job->abort_doc(hdc);
    case SETABORTPROC:
        // The procedure is passed in place of the input data.
        job->set_abort_proc(reinterpret_cast<AbortProc>(const_cast<char*>(in)));
        return 1;
    case GETPHYSPAGESIZE:
        if (out) *static_cast<POINT*>(out) = { job->page_width_dots(), job->page_height_dots() };
        return 1;
    default: return 0;
    }
}
