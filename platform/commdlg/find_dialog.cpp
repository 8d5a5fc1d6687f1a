/*
 * Runs modeless Find and Replace dialogs that report to their owner through the caller's
 * FINDREPLACE record and a registered message. open checks the record and creates the window;
 * during WM_INITDIALOG procedure moves the waiting object into a map keyed by window, and later
 * messages are passed to it from there. Buttons go through report, which writes the texts and
 * flags into the record before it tells the owner. The record and its buffers are used in place,
 * so they must outlive the window.
 */
#include "commdlg/find_dialog.h"
#include "commdlg/dialog_ids.h"
#include "commdlg/dialog_object.h"
#include "commdlg/extended_error.h"
#include "commdlg/placement.h"
#include "win16.h"
#include "wm/wm.h"
#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace platform::commdlg {

using namespace find_ids;

namespace {

std::map<HWND, std::unique_ptr<FindDialog>>& open_dialogs() {
    static std::map<HWND, std::unique_ptr<FindDialog>> dialogs;
    return dialogs;
}

// The dialog being created, between CreateDialogParam and its WM_INITDIALOG.
std::unique_ptr<FindDialog> g_creating;

std::string item_text(HWND dlg, int id) { return wm::text_of(GetDlgItem(dlg, id)); }

// Copies text into a buffer of size bytes, cut to fit with its terminating zero.
void copy_bounded(char* buffer, WORD size, const std::string& text) {
    if (!buffer || size == 0) return;
    size_t n = std::min<size_t>(text.size(), size - 1u);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = 0;
}

std::string record_text(const char* buffer, WORD size) {
    if (!buffer || size == 0) return "";
    return std::string(buffer, strnlen(buffer, size));
}

// The flags report works out afresh each time; others, such as those that hide or disable
// controls, pass through unchanged.
constexpr DWORD kReportFlags =
    FR_FINDNEXT | FR_REPLACE | FR_REPLACEALL | FR_DIALOGTERM | FR_DOWN | FR_MATCHCASE | FR_WHOLEWORD;

} // namespace

FindDialog::FindDialog(FINDREPLACE& fr, Kind kind) : m_fr(fr), m_kind(kind) {}

HWND FindDialog::open(FINDREPLACE* fr, Kind kind) {
    set_extended_error(0);
    if (!fr) {
        set_extended_error(CDERR_INITIALIZATION);
        return 0;
    }
    // A length of 0 leaves no room even for the terminating zero, and init uses the length less
    // one as the typing limit.
    if (!fr->lpstrFindWhat || fr->wFindWhatLen == 0 ||
        (kind == Kind::Replace && (!fr->lpstrReplaceWith || fr->wReplaceWithLen == 0))) {
        set_extended_error(FRERR_BUFFERLENGTHZERO);
        return 0;
    }
    // The owner receives every report, so a dialog without a living one would be of no use.
    if (!IsWindow(fr->hwndOwner)) {
        set_extended_error(CDERR_DIALOGFAILURE);
        return 0;
    }
    const char* name = kind == Kind::Find ? kFindTemplate : kReplaceTemplate;
    if (!template_registered(name)) return 0;
    // The object must be waiting before the window is made, because WM_INITDIALOG arrives while
    // CreateDialogParam is still running.
    g_creating = std::make_unique<FindDialog>(*fr, kind);
    HWND dlg = CreateDialogParam(0, name, fr->hwndOwner, procedure, 0);
    // Still here when the dialog never got to WM_INITDIALOG.
    g_creating.reset();
    if (!dlg) set_extended_error(CDERR_DIALOGFAILURE);
    return dlg;
}

BOOL CALLBACK FindDialog::procedure(HWND dlg, UINT msg, WPARAM wp, LPARAM lp) {
    auto& dialogs = open_dialogs();
    // The move empties g_creating, so a later WM_INITDIALOG cannot replace an object. Messages
    // that come before this one find no entry and get FALSE.
    if (msg == WM_INITDIALOG && g_creating) {
        g_creating->m_dlg = dlg;
        dialogs[dlg] = std::move(g_creating);
    }
    auto it = dialogs.find(dlg);
    if (it == dialogs.end()) return FALSE;
    // This is the last message a window gets, so the object is freed here and must not be used
    // afterwards.
    if (msg == WM_NCDESTROY) {
        dialogs.erase(it);
        return FALSE;
    }
    return it->second->handle(msg, wp, lp);
}

BOOL FindDialog::handle(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_INITDIALOG: init(); return TRUE;
    case WM_COMMAND: {
        int id = static_cast<int>(wp);
        int code = HIWORD(lp);
        if (id == kFindWhat && code == EN_CHANGE) {
            update_buttons();
            return TRUE;
        }
        switch (id) {
        case IDOK: report(FR_FINDNEXT); return TRUE;
        case kReplace: report(FR_REPLACE); return TRUE;
        case kReplaceAll: report(FR_REPLACEALL); return TRUE;
        case IDCANCEL: {
            // The handle is copied first: an owner that destroys the dialog on hearing
            // FR_DIALOGTERM has freed this object by the time report returns.
            HWND dlg = m_dlg;
            report(FR_DIALOGTERM);
            // The owner has been told; this object goes with the window.
            DestroyWindow(dlg);
            return TRUE;
        }
        default: return FALSE;
        }
    }
    default: return FALSE;
    }
}

void FindDialog::init() {
    // Registering the same string gives the same number everywhere, so the owner recognises the
    // message by registering it too.
    m_message = RegisterWindowMessage(FINDMSGSTRING);
    SetDlgItemText(m_dlg, kFindWhat, record_text(m_fr.lpstrFindWhat, m_fr.wFindWhatLen).c_str());
    // One place is kept for the terminating zero: a buffer of 80 bytes allows 79 characters.
    SendDlgItemMessage(m_dlg, kFindWhat, EM_LIMITTEXT, static_cast<WPARAM>(m_fr.wFindWhatLen - 1), 0);
    // The find field gets the focus when the dialog shows: typing replaces what it holds.
    SendDlgItemMessage(m_dlg, kFindWhat, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
    if (m_kind == Kind::Replace) {
        SetDlgItemText(m_dlg, kReplaceWith, record_text(m_fr.lpstrReplaceWith, m_fr.wReplaceWithLen).c_str());
        SendDlgItemMessage(m_dlg, kReplaceWith, EM_LIMITTEXT, static_cast<WPARAM>(m_fr.wReplaceWithLen - 1),
                           0);
    }
    CheckDlgButton(m_dlg, kMatchCase, (m_fr.Flags & FR_MATCHCASE) ? 1 : 0);
    CheckDlgButton(m_dlg, kWholeWord, (m_fr.Flags & FR_WHOLEWORD) ? 1 : 0);
    CheckRadioButton(m_dlg, kUp, kDown, (m_fr.Flags & FR_DOWN) ? kDown : kUp);
    struct Option {
        DWORD hide;
        DWORD disable;
        int ids[3];
    };
    const Option options[] = {
        { FR_HIDEUPDOWN, FR_NOUPDOWN, { kDirection, kUp, kDown } },
        { FR_HIDEMATCHCASE, FR_NOMATCHCASE, { kMatchCase, 0, 0 } },
        { FR_HIDEWHOLEWORD, FR_NOWHOLEWORD, { kWholeWord, 0, 0 } },
    };
    // Hiding wins over disabling when both flags are set. An id of 0 only fills the row, and
    // controls the template lacks are skipped.
    for (const auto& o : options)
        for (int id : o.ids) {
            HWND c = id ? GetDlgItem(m_dlg, id) : 0;
            if (!c) continue;
            if (m_fr.Flags & o.hide)
                ShowWindow(c, SW_HIDE);
            else if (m_fr.Flags & o.disable)
                EnableWindow(c, FALSE);
        }
    update_buttons();
    center_over_owner(m_dlg);
}

// An empty search text cannot be reported from a disabled button. The replace buttons are looked
// up each time because a template may not have them.
void FindDialog::update_buttons() {
    BOOL any = GetWindowTextLength(GetDlgItem(m_dlg, kFindWhat)) > 0;
    for (int id : { IDOK, kReplace, kReplaceAll })
        if (HWND b = GetDlgItem(m_dlg, id)) EnableWindow(b, any);
}

void FindDialog::report(DWORD what) {
    copy_bounded(m_fr.lpstrFindWhat, m_fr.wFindWhatLen, item_text(m_dlg, kFindWhat));
    if (m_kind == Kind::Replace)
        copy_bounded(m_fr.lpstrReplaceWith, m_fr.wReplaceWithLen, item_text(m_dlg, kReplaceWith));
    // Dropping the previous action leaves just the new one: a record with FR_FINDNEXT and
    // FR_MATCHCASE becomes FR_REPLACE and FR_MATCHCASE when Replace is pressed with the box still
    // checked.
    DWORD flags = m_fr.Flags & ~kReportFlags;
    flags |= what;
    // The Replace dialog has no direction: it keeps the record's.
    if (GetDlgItem(m_dlg, kDown) ? IsDlgButtonChecked(m_dlg, kDown) != 0 : (m_fr.Flags & FR_DOWN) != 0)
        flags |= FR_DOWN;
    if (IsDlgButtonChecked(m_dlg, kMatchCase)) flags |= FR_MATCHCASE;
    if (IsDlgButtonChecked(m_dlg, kWholeWord)) flags |= FR_WHOLEWORD;
    // Stored only now, because the direction test above still needs the old flags, and before
    // SendMessage, because the owner reads the record during that call.
    m_fr.Flags = flags;
    if (IsWindow(m_fr.hwndOwner)) SendMessage(m_fr.hwndOwner, m_message, 0, reinterpret_cast<LPARAM>(&m_fr));
}

} // namespace platform::commdlg

HWND FindText(FINDREPLACE* fr) {
    return platform::commdlg::FindDialog::open(fr, platform::commdlg::FindDialog::Kind::Find);
}

HWND ReplaceText(FINDREPLACE* fr) {
    return platform::commdlg::FindDialog::open(fr, platform::commdlg::FindDialog::Kind::Replace);
}
