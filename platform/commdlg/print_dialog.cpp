/*
 * Runs the modal Print dialog on a caller's PRINTDLG record and turns the chosen printer into a
 * device context whose pages end up in a PDF. PrintDlg clears the extended error and calls run,
 * which lists the printers, seeds m_choice and reaches finish either directly or after OK. While
 * the dialog is open, handle routes its messages, and m_printer, an index into m_printers, is the
 * selection its handlers share. finish writes the choice back and, if asked for a context, calls
 * create_printer_dc_for. The callbacks set there outlive the dialog: they save the PDF to a file
 * or send it to CUPS.
 */
#include "commdlg/print_dialog.h"
#include "commdlg/dialog_object.h"
#include "commdlg/dialog_ids.h"
#include "commdlg/extended_error.h"
#include "commdlg/placement.h"
#include "commdlg/print_settings.h"
#include "gdi/printer_dc.h"
#include "win16.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <system_error>
#ifdef TILVARA_HAVE_CUPS
#include "commdlg/cups_library.h"
#include "wm/wm.h"
#endif

namespace platform::commdlg {

using namespace print_ids;
namespace fs = std::filesystem;

namespace {

// Long enough for a server on this machine or the next one; short enough that a dialog
// without any server opens at once.
constexpr int kCupsTimeoutMs = 700;

// The error_code overload does not throw on a file system error, and the result is dropped, so a
// file that is already gone is no trouble.
void remove_quietly(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
}

// Where the "PDF file" printer's document goes: the platform setting, else the file the user
// names now. Empty: the user cancelled.
std::string ask_pdf_destination(HWND owner) {
    // A variable that is set but empty counts as unset and leads to the question.
    if (const char* to = std::getenv("TILVARA_PRINT_TO"); to && *to) return to;
    char name[1024] {};
    OPENFILENAME ofn {};
    ofn.lStructSize = sizeof ofn;
    // The question comes at the start of the document, long after the Print dialog closed, so the
    // owner window may be gone by then.
    ofn.hwndOwner = IsWindow(owner) ? owner : 0;
    // Description and pattern alternate, each ended by a NUL; the literal's own terminator adds
    // the second NUL that closes the list.
    ofn.lpstrFilter = "PDF Files (*.pdf)\0*.pdf\0All Files (*.*)\0*.*\0";
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = name;
    ofn.nMaxFile = sizeof name;
    ofn.lpstrTitle = "Print to File";
    ofn.lpstrDefExt = "pdf";
    ofn.Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST;
    if (!GetSaveFileName(&ofn)) return {};
    return name;
}

// The finished PDF goes where it was asked to go; an abandoned one nowhere, so that a file the
// user chose to replace is replaced only by a whole document.
bool deliver_pdf(const gdi::FinishedDocument& doc, const std::string& destination, HWND owner) {
    // An abort counts as handled and returns true; a missing destination without an abort returns
    // false.
    if (doc.aborted || destination.empty()) {
        remove_quietly(doc.path);
        return doc.aborted;
    }
    std::error_code ec;
    // Within one file system this replaces an existing file without copying any data.
    fs::rename(doc.path, destination, ec);
    if (!ec) return true;
    // Another file system: copy, then drop the temporary file.
    fs::copy_file(doc.path, destination, fs::copy_options::overwrite_existing, ec);
    // The temporary file goes whether or not the copy worked. ec still holds the copy's result,
    // because remove_quietly has its own.
    remove_quietly(doc.path);
    if (!ec) return true;
    MessageBox(IsWindow(owner) ? owner : 0, (destination + "\nThe file could not be written.").c_str(),
               "Print to File", MB_OK | MB_ICONEXCLAMATION);
    return false;
}

// "595x842" gives that page; an unset, empty or unreadable setting such as "A4" gives Letter, 612
// by 792.
PageSize page_for_pdf() {
    if (const char* page = std::getenv("TILVARA_PRINT_PAGE"); page && *page)
        if (auto size = parse_page_size(page)) return *size;
    return page_size_for_media("");
}

#ifdef TILVARA_HAVE_CUPS
// Long enough for a printer on the network to answer; the Print dialog has already found it.
constexpr int kCupsJobTimeoutMs = 5000;

// Holds a CUPS destination, the connection to it and its capabilities. Each is obtained with the
// help of the one before, and the constructor stops at the first failure, leaving the rest null.
// Check ok() before using any of them.
struct CupsDest {
    explicit CupsDest(const std::string& destination) : cups(cups_library()) {
        if (!cups) return;
        // Undoes the joining done in the printer list: "office/duplex" becomes name "office" and
        // instance "duplex", while "office" alone passes a null instance.
        std::string name = destination.substr(0, destination.find('/'));
        std::string instance =
            destination.find('/') == std::string::npos ? "" : destination.substr(destination.find('/') + 1);
        dest = cups->get_named_dest(CUPS_HTTP_DEFAULT, name.c_str(),
                                    instance.empty() ? nullptr : instance.c_str());
        if (!dest) return;
        http = cups->connect_dest(dest, CUPS_DEST_FLAGS_NONE, kCupsJobTimeoutMs, nullptr, nullptr, 0, nullptr,
                                  nullptr);
        if (http) info = cups->copy_dest_info(http, dest);
    }
    // Frees in reverse order of acquisition. Without the library all three pointers are null, so
    // cups is not dereferenced.
    ~CupsDest() {
        if (info) cups->free_dest_info(info);
        if (http) cups->http_close(http);
        if (dest) cups->free_dests(1, dest);
    }
    // A copy would free the same handles twice.
    CupsDest(const CupsDest&) = delete;
    CupsDest& operator=(const CupsDest&) = delete;
    bool ok() const { return dest && http && info; }

    const CupsLibrary* cups;
    cups_dest_t* dest { nullptr };
    http_t* http { nullptr };
    cups_dinfo_t* info { nullptr };
};

// 21000 is 210 mm: 210 / 25.4 * 72 gives 595.28 points, the width of A4.
double points_of(int hundredths_mm) { return hundredths_mm / 100.0 / 25.4 * 72.0; }

// The page and margins of the destination's default media; false when it does not say.
bool cups_page(const std::string& destination, gdi::PrinterSetup& setup) {
    CupsDest d(destination);
    // setup is written only after the last check, so on false the caller's page and margins stay
    // as they were.
    if (!d.ok()) return false;
    // The paper the user set for the destination, else the printer's own default. libcups's
    // default media stands in for a printer that names none: it is US Letter whatever the
    // printer holds.
    const char* media = d.cups->get_option("media", d.dest->num_options, d.dest->options);
    if (!media)
        if (ipp_attribute_t* fallback = d.cups->find_dest_default(d.http, d.dest, d.info, "media"))
            media = d.cups->ipp_get_string(fallback, 0, nullptr);
    cups_size_t size {};
    bool found = media && d.cups->get_dest_media_by_name(d.http, d.dest, d.info, media, 0, &size);
    // Also reached when a media name was found but the destination does not know it.
    if (!found) found = d.cups->get_dest_media_default(d.http, d.dest, d.info, 0, &size);
    if (!found || size.width <= 0 || size.length <= 0) return false;
    setup.page_width_pt = points_of(size.width);
    setup.page_height_pt = points_of(size.length);
    setup.margin_left_pt = points_of(size.left);
    setup.margin_top_pt = points_of(size.top);
    setup.margin_right_pt = points_of(size.right);
    setup.margin_bottom_pt = points_of(size.bottom);
    return true;
}

// Sends the finished PDF to the destination as a job named after the document. The
// application's abort procedure runs between the blocks, as while a job spools.
bool submit_to_cups(const std::string& destination, const gdi::FinishedDocument& doc) {
    // Removes the PDF on every way out of the function, including the early returns.
    struct RemoveFile {
        const std::string& path;
        ~RemoveFile() { remove_quietly(path); }
    } remove { doc.path };
    if (doc.aborted) return true;
    CupsDest d(destination);
    if (!d.ok()) return false;
    std::string title = doc.title.empty() ? "Untitled" : doc.title;
    int job_id = 0;
    if (d.cups->create_dest_job(d.http, d.dest, d.info, &job_id, title.c_str(), 0, nullptr) != IPP_STATUS_OK)
        return false;
    // The final 1 marks the job's last document; HTTP_STATUS_CONTINUE means that the server is
    // ready for the data.
    if (d.cups->start_dest_document(d.http, d.dest, d.info, job_id, title.c_str(), CUPS_FORMAT_PDF, 0,
                                    nullptr, 1) != HTTP_STATUS_CONTINUE)
        return false;
    std::FILE* in = std::fopen(doc.path.c_str(), "rb");
    // sent stays true only if the loop ends because fread returned 0; stopped records that the
    // application, not the connection, ended it.
    bool sent = in != nullptr, stopped = false;
    char block[32768];
    // A PDF of 100000 bytes goes out as three full blocks and one of 1696 bytes, with keep_going
    // asked after each of the four.
    while (sent) {
        size_t n = std::fread(block, 1, sizeof block, in);
        if (n == 0) break;
        if (d.cups->write_request_data(d.http, block, n) != HTTP_STATUS_CONTINUE)
            sent = false;
        else if (!doc.keep_going())
            stopped = true, sent = false;
    }
    if (in) std::fclose(in);
    // Called after a failure or a stop too: the open request has to end before the cancel can use
    // the same connection.
    bool finished = d.cups->finish_dest_document(d.http, d.dest, d.info) == IPP_STATUS_OK;
    if (stopped || !sent) {
        d.cups->cancel_dest_job(d.http, d.dest, job_id);
        return false;
    }
    return finished;
}
#endif

} // namespace

// Splits at the first x: "612x792" gives 612 and 792. In "612x792x1" the second part is "792x1",
// where strtod stops early, so the whole text is refused.
std::optional<PageSize> parse_page_size(std::string_view text) {
    size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    auto number = [](std::string_view t) -> std::optional<double> {
        if (t.empty() || t.size() > 12) return std::nullopt;
        // strtod needs a terminated string, which a view into the middle of the text is not.
        std::string s(t);
        char* end = nullptr;
        double v = std::strtod(s.c_str(), &end);
        // Written as a negated range so that NaN, which strtod accepts as "nan", fails as well.
        if (end != s.c_str() + s.size() || !(v >= 1 && v <= 14400)) return std::nullopt;
        return v;
    };
    auto w = number(text.substr(0, x)), h = number(text.substr(x + 1));
    if (!w || !h) return std::nullopt;
    return PageSize { *w, *h };
}

HDC create_printer_dc_for(const PrinterChoice& choice) {
    gdi::PrinterSetup setup;
    setup.device = choice.name;
    // For a CUPS printer this is a fallback, replaced below when the destination reports its own
    // page.
    PageSize page = choice.is_pdf ? page_for_pdf() : page_size_for_media(choice.media);
    setup.page_width_pt = page.width_pt;
    setup.page_height_pt = page.height_pt;
    // Laser printers leave about a quarter of an inch all round; so does the PDF, so that text
    // drawn at (0, 0) does not touch the edge of the sheet.
    setup.margin_left_pt = setup.margin_top_pt = setup.margin_right_pt = setup.margin_bottom_pt = 18;
    if (choice.is_pdf) {
        HWND owner = choice.owner;
        // Shared by both callbacks: on_start stores the answer and on_document reads it later.
        // Separate copies would leave the second one empty.
        auto destination = std::make_shared<std::string>();
        setup.on_start = [owner, destination](const std::string&) {
            *destination = ask_pdf_destination(owner);
            return !destination->empty();
        };
        setup.on_document = [owner, destination](const gdi::FinishedDocument& doc) {
            return deliver_pdf(doc, *destination, owner);
        };
    } else {
#ifdef TILVARA_HAVE_CUPS
        std::string destination = choice.name;
        // The result may be ignored, since a failure leaves the page and the 18-point margins set
        // above.
        cups_page(destination, setup);
        setup.on_document = [destination](const gdi::FinishedDocument& doc) {
            return submit_to_cups(destination, doc);
        };
#else
        return 0;
#endif
    }
    return gdi::create_printer_dc(setup);
}

// Keeps a reference to the caller's record, which must outlive the dialog. Only finish writes to
// it, so Cancel leaves it unchanged.
PrintDialog::PrintDialog(PRINTDLG& pd) : m_pd(pd) {}

BOOL PrintDialog::run() {
    // This wait comes before the dialog appears. The list always ends with "PDF file", so it is
    // not empty.
    m_printers = available_printers(kCupsTimeoutMs);
    m_printer = default_printer_index(m_printers);
    m_choice.owner = m_pd.hwndOwner;
    m_choice.copies = m_pd.nCopies > 0 ? m_pd.nCopies : 1;
    m_choice.collate = (m_pd.Flags & PD_COLLATE) != 0;
    // Filled in here because PD_RETURNDEFAULT goes straight to finish without passing through
    // on_ok.
    if (m_printer >= 0) {
        const PrinterInfo& p = m_printers[static_cast<size_t>(m_printer)];
        m_choice.name = p.name;
        m_choice.is_pdf = p.is_pdf;
        m_choice.media = p.media;
    }
    if (m_pd.Flags & PD_RETURNDEFAULT) return finish();
    // register_commdlg must have run before this.
    if (!template_registered(kPrintTemplate)) return FALSE;
    return run_modal(*this, kPrintTemplate, m_pd.hwndOwner) == IDOK ? finish() : FALSE;
}

BOOL PrintDialog::handle(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_INITDIALOG: init(); return TRUE;
    case WM_COMMAND: {
        int id = static_cast<int>(wp);
        // Win16 packing: the control's id is in wParam and the notification code in the high word
        // of lParam.
        if (id == kPrinters && HIWORD(lp) == LBN_SELCHANGE) {
            int sel = static_cast<int>(SendDlgItemMessage(m_dlg, kPrinters, LB_GETCURSEL, 0, 0));
            // LB_GETCURSEL gives -1 when nothing is selected; the previous printer then stays
            // chosen.
            if (sel >= 0 && sel < static_cast<int>(m_printers.size())) m_printer = sel;
            show_printer();
        } else if (id == IDOK) {
            on_ok();
        } else if (id == IDCANCEL) {
            EndDialog(m_dlg, IDCANCEL);
        }
        return TRUE;
    }
    default: return FALSE;
    }
}

void PrintDialog::init() {
    HWND list = GetDlgItem(m_dlg, kPrinters);
    // In CUPS's order, "PDF file" last: not sorted.
    for (const auto& p : m_printers)
        SendMessage(list, LB_INSERTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(p.name.c_str()));
    SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(m_printer), 0);
    // LB_SETCURSEL sends no LBN_SELCHANGE, so the label has to be filled in here.
    show_printer();
    CheckRadioButton(m_dlg, kAll, kPages, kAll);
    SetDlgItemInt(m_dlg, kCopies, static_cast<UINT>(m_choice.copies), FALSE);
    // Three digits match the limit of 999. This restricts typing only: an nCopies of 1000 is still
    // shown, and on_ok refuses it.
    SendDlgItemMessage(m_dlg, kCopies, EM_LIMITTEXT, 3, 0);
    CheckDlgButton(m_dlg, kCollate, m_choice.collate ? 1 : 0);
    center_over_owner(m_dlg);
}

// The default destination reads "Default Printer (office)". "PDF file" is not marked as default,
// so it shows its plain name even when preselected.
void PrintDialog::show_printer() {
    std::string text;
    if (m_printer >= 0) {
        const PrinterInfo& p = m_printers[static_cast<size_t>(m_printer)];
        text = p.is_default ? "Default Printer (" + p.name + ")" : p.name;
    }
    SetDlgItemText(m_dlg, kPrinter, text.c_str());
}

// A failed check returns without EndDialog, so the dialog stays open for a correction and m_choice
// is unchanged.
void PrintDialog::on_ok() {
    char buf[16] {};
    GetDlgItemText(m_dlg, kCopies, buf, sizeof buf);
    auto copies = parse_copies(buf);
    if (!copies) {
        MessageBox(m_dlg, "The Copies field must be a number from 1 to 999.", "Print",
                   MB_OK | MB_ICONEXCLAMATION);
        HWND edit = GetDlgItem(m_dlg, kCopies);
        SetFocus(edit);
        // Start and end share lParam in Win16; 0 to 0xFFFF selects the whole text, so that typing
        // replaces it.
        SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
        return;
    }
    if (m_printer < 0 || m_printer >= static_cast<int>(m_printers.size())) {
        MessageBox(m_dlg, "Choose a printer from the list of printers.", "Print", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    const PrinterInfo& p = m_printers[static_cast<size_t>(m_printer)];
    // m_printer is both the row and the index into m_printers, which holds only while init adds
    // the rows in that order to an unsorted list.
    m_choice.name = wm::list_text(GetDlgItem(m_dlg, kPrinters), m_printer);
    if (m_choice.name.empty()) m_choice.name = p.name;
    m_choice.is_pdf = p.is_pdf;
    m_choice.media = p.media;
    m_choice.copies = *copies;
    m_choice.collate = IsDlgButtonChecked(m_dlg, kCollate) != 0;
    EndDialog(m_dlg, IDOK);
}

BOOL PrintDialog::finish() {
    m_pd.nCopies = static_cast<WORD>(m_choice.copies);
    if (m_choice.collate)
        m_pd.Flags |= PD_COLLATE;
    else
        m_pd.Flags &= ~static_cast<DWORD>(PD_COLLATE);
    // Only "All" can be chosen.
    m_pd.Flags &= ~static_cast<DWORD>(PD_SELECTION | PD_PAGENUMS);
    // Both flags get the same kind of context. Without either, hDC is left alone.
    if (m_pd.Flags & (PD_RETURNDC | PD_RETURNIC)) {
        m_pd.hDC = create_printer_dc_for(m_choice);
        if (!m_pd.hDC) {
            set_extended_error(PDERR_CREATEICFAILURE);
            return FALSE;
        }
    }
    return TRUE;
}

} // namespace platform::commdlg

BOOL PrintDlg(PRINTDLG* pd) {
    using namespace platform::commdlg;
    // A code left by an earlier call would make a plain Cancel look like a failure.
    set_extended_error(0);
    if (!pd) {
        set_extended_error(CDERR_INITIALIZATION);
        return FALSE;
    }
    PrintDialog dialog(*pd);
    return dialog.run();
}
