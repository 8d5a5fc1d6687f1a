#include "commdlg/print_dialog.h"
#include "commdlg/dialog_ids.h"
#include "commdlg/extended_error.h"
#include "commdlg/placement.h"
#include "commdlg/print_settings.h"
#include "gdi/printer_dc.h"
#include "kernel/resource_registry.h"
#include "win16.h"
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <system_error>
#ifdef TILVARA_HAVE_CUPS
#include <cups/cups.h>
#endif

namespace platform::commdlg {

using namespace print_ids;
namespace fs = std::filesystem;

namespace {

// Long enough for a server on this machine or the next one; short enough that a dialog
// without any server opens at once.
constexpr int kCupsTimeoutMs = 700;

std::map<HWND, PrintDialog*>& open_dialogs() {
    static std::map<HWND, PrintDialog*> dialogs;
    return dialogs;
}

void remove_quietly(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
}

// The finished PDF of the "PDF file" printer goes where the user says; nowhere on Cancel.
void save_pdf(HWND owner, const std::string& path, bool aborted) {
    if (aborted) {
        remove_quietly(path);
        return;
    }
    char name[1024] {};
    OPENFILENAME ofn {};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = IsWindow(owner) ? owner : 0;
    ofn.lpstrFilter = "PDF Files (*.pdf)\0*.pdf\0All Files (*.*)\0*.*\0";
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = name;
    ofn.nMaxFile = sizeof name;
    ofn.lpstrTitle = "Print to File";
    ofn.lpstrDefExt = "pdf";
    ofn.Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST;
    if (!GetSaveFileName(&ofn)) {
        remove_quietly(path);
        return;
    }
    std::error_code ec;
    fs::rename(path, name, ec);
    if (ec) {
        // Another file system: copy, then drop the temporary file.
        fs::copy_file(path, name, fs::copy_options::overwrite_existing, ec);
        if (ec) MessageBox(ofn.hwndOwner, (std::string(name) + "\nThe file could not be written.").c_str(), "Print to File", MB_OK | MB_ICONEXCLAMATION);
        remove_quietly(path);
    }
}

#ifdef TILVARA_HAVE_CUPS
void submit_to_cups(const std::string& destination, const std::string& path, bool aborted) {
    if (!aborted) {
        std::string name = destination.substr(0, destination.find('/'));
        cupsPrintFile(name.c_str(), path.c_str(), "Tilvara", 0, nullptr);
    }
    remove_quietly(path);
}
#endif

std::string list_text(HWND list, int index) {
    int len = static_cast<int>(SendMessage(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0));
    if (len < 0) return "";
    std::string s(static_cast<size_t>(len) + 1, '\0');
    SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(s.data()));
    s.resize(strnlen(s.c_str(), s.size()));
    return s;
}

} // namespace

HDC create_printer_dc_for(const PrinterChoice& choice) {
    gdi::PrinterSetup setup;
    setup.device = choice.name;
    PageSize page = page_size_for_media(choice.media);
    setup.page_width_pt = page.width_pt;
    setup.page_height_pt = page.height_pt;
    if (choice.is_pdf) {
        const char* to = std::getenv("TILVARA_PRINT_TO");
        if (to && *to) {
            setup.output_path = to;
        } else {
            HWND owner = choice.owner;
            setup.on_finished = [owner](const std::string& path, bool aborted) { save_pdf(owner, path, aborted); };
        }
    } else {
#ifdef TILVARA_HAVE_CUPS
        std::string destination = choice.name;
        setup.on_finished = [destination](const std::string& path, bool aborted) { submit_to_cups(destination, path, aborted); };
#endif
    }
    return gdi::create_printer_dc(setup);
}

PrintDialog::PrintDialog(PRINTDLG& pd) : m_pd(pd) {}

BOOL PrintDialog::run() {
    m_printers = available_printers(kCupsTimeoutMs);
    m_printer = default_printer_index(m_printers);
    m_choice.owner = m_pd.hwndOwner;
    m_choice.copies = m_pd.nCopies > 0 ? m_pd.nCopies : 1;
    m_choice.collate = (m_pd.Flags & PD_COLLATE) != 0;
    if (m_printer >= 0) {
        const PrinterInfo& p = m_printers[static_cast<size_t>(m_printer)];
        m_choice.name = p.name;
        m_choice.is_pdf = p.is_pdf;
        m_choice.media = p.media;
    }
    if (m_pd.Flags & PD_RETURNDEFAULT) return finish();
    if (!ResourceRegistry::the().dialog(kPrintTemplate)) {
        set_extended_error(CDERR_NOTEMPLATE);
        return FALSE;
    }
    int result = DialogBoxParam(0, kPrintTemplate, m_pd.hwndOwner, procedure, reinterpret_cast<LPARAM>(this));
    if (result == -1) {
        set_extended_error(CDERR_DIALOGFAILURE);
        return FALSE;
    }
    return result == IDOK ? finish() : FALSE;
}

BOOL CALLBACK PrintDialog::procedure(HWND dlg, UINT msg, WPARAM wp, LPARAM lp) {
    auto& dialogs = open_dialogs();
    if (msg == WM_INITDIALOG) {
        auto* self = reinterpret_cast<PrintDialog*>(lp);
        self->m_dlg = dlg;
        dialogs[dlg] = self;
    }
    auto it = dialogs.find(dlg);
    if (it == dialogs.end()) return FALSE;
    if (msg == WM_NCDESTROY) {
        dialogs.erase(it);
        return FALSE;
    }
    return it->second->handle(msg, wp, lp);
}

BOOL PrintDialog::handle(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_INITDIALOG: init(); return TRUE;
    case WM_COMMAND: {
        int id = static_cast<int>(wp);
        if (id == kPrinters && HIWORD(lp) == LBN_SELCHANGE) {
            int sel = static_cast<int>(SendDlgItemMessage(m_dlg, kPrinters, LB_GETCURSEL, 0, 0));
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
    for (const auto& p : m_printers) SendMessage(list, LB_INSERTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(p.name.c_str()));
    SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(m_printer), 0);
    show_printer();
    CheckRadioButton(m_dlg, kAll, kPages, kAll);
    SetDlgItemInt(m_dlg, kCopies, static_cast<UINT>(m_choice.copies), FALSE);
    SendDlgItemMessage(m_dlg, kCopies, EM_LIMITTEXT, 3, 0);
    CheckDlgButton(m_dlg, kCollate, m_choice.collate ? 1 : 0);
    center_over_owner(m_dlg);
}

void PrintDialog::show_printer() {
    std::string text;
    if (m_printer >= 0) {
        const PrinterInfo& p = m_printers[static_cast<size_t>(m_printer)];
        text = p.is_default ? "Default Printer (" + p.name + ")" : p.name;
    }
    SetDlgItemText(m_dlg, kPrinter, text.c_str());
}

void PrintDialog::on_ok() {
    char buf[16] {};
    GetDlgItemText(m_dlg, kCopies, buf, sizeof buf);
    auto copies = parse_copies(buf);
    if (!copies) {
        MessageBox(m_dlg, "The Copies field must be a number from 1 to 999.", "Print", MB_OK | MB_ICONEXCLAMATION);
        HWND edit = GetDlgItem(m_dlg, kCopies);
        SetFocus(edit);
        SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
        return;
    }
    if (m_printer < 0 || m_printer >= static_cast<int>(m_printers.size())) {
        MessageBox(m_dlg, "Choose a printer from the list of printers.", "Print", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    const PrinterInfo& p = m_printers[static_cast<size_t>(m_printer)];
    m_choice.name = list_text(GetDlgItem(m_dlg, kPrinters), m_printer);
    if (m_choice.name.empty()) m_choice.name = p.name;
    m_choice.is_pdf = p.is_pdf;
    m_choice.media = p.media;
    m_choice.copies = *copies;
    m_choice.collate = IsDlgButtonChecked(m_dlg, kCollate) != 0;
    EndDialog(m_dlg, IDOK);
}

BOOL PrintDialog::finish() {
    m_pd.nCopies = static_cast<WORD>(m_choice.copies);
    if (m_choice.collate) m_pd.Flags |= PD_COLLATE;
    else m_pd.Flags &= ~static_cast<DWORD>(PD_COLLATE);
    // Only "All" can be chosen.
    m_pd.Flags &= ~static_cast<DWORD>(PD_SELECTION | PD_PAGENUMS);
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
    set_extended_error(0);
    if (!pd) {
        set_extended_error(CDERR_INITIALIZATION);
        return FALSE;
    }
    PrintDialog dialog(*pd);
    return dialog.run();
}
