/*
 * Runs a modal file dialog over the caller's OPENFILENAME record and writes the chosen path back
 * into it. The record is checked first, then init turns it into a folder, a pattern list and a
 * name, and refill shows the files and folders that follow from them. Commands from the controls
 * either change that state and refill, or reach on_ok, which decides whether the typed text is a
 * pattern, a folder or a file. Only a file name that passes its checks goes on to accept, which
 * fills the record and ends the dialog. The record is held by reference, so it must stay alive for
 * the whole run.
 */
#include "commdlg/file_dialog.h"
#include "commdlg/dialog_object.h"
#include "commdlg/dialog_ids.h"
#include "commdlg/extended_error.h"
#include "commdlg/file_path.h"
#include "commdlg/folder_listing.h"
#include "commdlg/placement.h"
#include "kernel/ansi_case.h"
#include "win16.h"
#include "wm/wm.h"
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <system_error>
#include <unistd.h>

namespace platform::commdlg {

using namespace file_ids;
namespace fs = std::filesystem;

namespace {

bool is_folder(const std::string& path) {
    // The error_code overload keeps a missing or unreadable path from throwing: it simply counts
    // as no folder.
    std::error_code ec;
    return fs::is_directory(path, ec);
}

// Anything but a folder counts as an existing file: a device or a pipe is there too.
bool is_existing_file(const std::string& path) {
    std::error_code ec;
    auto st = fs::status(path, ec);
    return !ec && fs::exists(st) && !fs::is_directory(st);
}

std::string trimmed(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.pop_back();
    size_t start = s.find_first_not_of(" \t");
    return start == std::string::npos ? std::string() : s.substr(start);
}

std::string current_folder() {
    std::error_code ec;
    // The current directory may have been removed or be unreadable; the root then stands in, so
    // later joins still start from an absolute path.
    auto p = fs::current_path(ec);
    return ec ? std::string("/") : p.string();
}

void fill_list(HWND list, const std::vector<std::string>& items) {
    // Redrawing is off while the list is emptied and filled, so it is painted once at the end and
    // not for each item.
    SendMessage(list, WM_SETREDRAW, FALSE, 0);
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    for (const auto& item : items)
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    SendMessage(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
}

} // namespace

FileDialog::FileDialog(OPENFILENAME& ofn, Kind kind) : m_ofn(ofn), m_kind(kind) {}

BOOL FileDialog::run() {
    if (!template_registered(kOpenTemplate)) return FALSE;
    // run_modal returns only after EndDialog, so on IDOK accept has already filled the record. Any
    // other result counts as no choice.
    return run_modal(*this, kOpenTemplate, m_ofn.hwndOwner) == IDOK ? TRUE : FALSE;
}

BOOL FileDialog::handle(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_INITDIALOG: init(); return TRUE;
    // In 16-bit messages wParam is the control's id and the high word of lParam is the
    // notification code.
    case WM_COMMAND: on_command(static_cast<int>(wp), HIWORD(lp)); return TRUE;
    default: return FALSE;
    }
}

// The order matters: the filter sets the patterns first, a pattern in the record's name may then
// replace them, and refill reads the final folder and patterns.
void FileDialog::init() {
    // A null or empty title falls back to the standard one. The caption is kept because ask also
    // uses it for message boxes.
    m_caption = m_ofn.lpstrTitle && *m_ofn.lpstrTitle ? m_ofn.lpstrTitle
                                                      : (m_kind == Kind::Open ? "Open" : "Save As");
    SetWindowText(m_dlg, m_caption.c_str());
    if (m_ofn.Flags & OFN_HIDEREADONLY)
        ShowWindow(GetDlgItem(m_dlg, kReadOnly), SW_HIDE);
    else
        CheckDlgButton(m_dlg, kReadOnly, (m_ofn.Flags & OFN_READONLY) ? 1 : 0);

    const char* home = std::getenv("HOME");
    // With HOME unset or empty, "~" leads to the root.
    m_home = home && *home ? home : "/";
    std::string cwd = current_folder();

    m_filters = parse_filter_list(m_ofn.lpstrFilter);
    HWND types = GetDlgItem(m_dlg, kTypes);
    for (const auto& f : m_filters)
        SendMessage(types, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(f.description.c_str()));
    // Without filters the type list is disabled and m_patterns keeps its initial "*.*", so no
    // filter limits the files.
    if (m_filters.empty()) {
        EnableWindow(types, FALSE);
    } else {
        // The record counts filters from 1 and the list from 0: with three filters, nFilterIndex 2
        // selects index 1, while 0 or 7 selects index 0.
        int index = m_ofn.nFilterIndex > 0 ? static_cast<int>(m_ofn.nFilterIndex) - 1 : 0;
        m_filter = index < static_cast<int>(m_filters.size()) ? index : 0;
        SendMessage(types, CB_SETCURSEL, static_cast<WPARAM>(m_filter), 0);
        m_patterns = m_filters[static_cast<size_t>(m_filter)].patterns;
        // A pattern text of blanks or semicolons gives an empty list, which would match no file at
        // all.
        if (m_patterns.empty()) m_patterns = { "*.*" };
    }

    // The name the record holds: a folder in it is where the dialog opens, unless the record
    // names a folder of its own; a pattern in it filters the list.
    std::string initial(m_ofn.lpstrFile, strnlen(m_ofn.lpstrFile, m_ofn.nMaxFile));
    std::string folder = cwd;
    if (m_ofn.lpstrInitialDir && *m_ofn.lpstrInitialDir) {
        // A relative initial folder is taken from the current directory: "art" in "/data" means
        // "/data/art". If that is no folder, the dialog opens in the current directory.
        std::string dir = join_path(cwd, m_ofn.lpstrInitialDir, m_home);
        if (is_folder(dir)) folder = dir;
    }
    std::string name = initial;
    if (initial.find('/') != std::string::npos) {
        std::string full = join_path(folder, initial, m_home);
        std::string dir = folder_of(full);
        if (is_folder(dir) && !(m_ofn.lpstrInitialDir && *m_ofn.lpstrInitialDir)) folder = dir;
        name = std::string(title_of(full));
    }
    // This has to come before pattern_text and refill, which both read m_patterns. The type list
    // still shows the selected filter.
    if (has_wildcards(name)) m_patterns = split_patterns(name);
    m_folder = folder;
    set_name_text(name.empty() ? pattern_text() : name);
    // This limits typing only; whether the full path fits the caller's buffer is checked in on_ok.
    SendDlgItemMessage(m_dlg, kName, EM_LIMITTEXT, 1024, 0);
    refill();
    center_over_owner(m_dlg);
}

void FileDialog::on_command(int id, int code) {
    switch (id) {
    case kFiles: {
        HWND files = GetDlgItem(m_dlg, kFiles);
        int sel = static_cast<int>(SendMessage(files, LB_GETCURSEL, 0, 0));
        // LB_GETCURSEL gives a negative value when nothing is selected.
        if (sel < 0) return;
        if (code == LBN_SELCHANGE) set_name_text(wm::list_text(files, sel));
        if (code == LBN_DBLCLK) {
            // on_ok reads the name field, not the list, so the double-clicked name has to be put
            // there first.
            set_name_text(wm::list_text(files, sel));
            on_ok();
        }
        return;
    }
    case kFolders:
        if (code == LBN_DBLCLK) enter_selected_folder();
        return;
    case kTypes:
        if (code == CBN_SELCHANGE) filter_changed();
        return;
    case IDOK:
        // Enter in the folder list moves into the folder it shows selected.
        if (GetFocus() == GetDlgItem(m_dlg, kFolders)) {
            enter_selected_folder();
            return;
        }
        on_ok();
        return;
    // The record is filled in accept alone, so cancelling leaves the caller's name and flags as
    // they were.
    case IDCANCEL: EndDialog(m_dlg, IDCANCEL); return;
    default: return;
    }
}

void FileDialog::filter_changed() {
    int sel = static_cast<int>(SendDlgItemMessage(m_dlg, kTypes, CB_GETCURSEL, 0, 0));
    if (sel < 0 || sel >= static_cast<int>(m_filters.size())) return;
    // A file name the user typed survives a change of filter; only an empty field or a shown
    // pattern follows the new one.
    bool show_pattern = name_text().empty() || name_is_pattern();
    m_filter = sel;
    m_patterns = m_filters[static_cast<size_t>(sel)].patterns;
    if (m_patterns.empty()) m_patterns = { "*.*" };
    if (show_pattern) set_name_text(pattern_text());
    refill();
}

void FileDialog::enter_selected_folder() {
    HWND folders = GetDlgItem(m_dlg, kFolders);
    int sel = static_cast<int>(SendMessage(folders, LB_GETCURSEL, 0, 0));
    if (sel < 0) return;
    std::string name = folder_entry_name(wm::list_text(folders, sel));
    if (name.empty()) return;
    // join_path resolves the entry, so ".." in "/a/b" leads to "/a".
    move_to(join_path(m_folder, name, m_home));
}

void FileDialog::move_to(const std::string& folder) {
    // A folder that has gone since it was listed is ignored, and the dialog stays where it was.
    if (!is_folder(folder)) return;
    m_folder = folder;
    if (name_text().empty()) set_name_text(pattern_text());
    refill();
}

// The tests run from broad to narrow: pattern, folder, missing parent, default extension, length,
// then questions about the file. Each early return leaves the dialog open so the user can try
// again.
void FileDialog::on_ok() {
    std::string typed = trimmed(name_text());
    // With an empty field the selected file is taken; with no selection either, a beep is the only
    // answer.
    if (typed.empty()) {
        HWND files = GetDlgItem(m_dlg, kFiles);
        int sel = static_cast<int>(SendMessage(files, LB_GETCURSEL, 0, 0));
        if (sel < 0) {
            MessageBeep(0);
            return;
        }
        typed = wm::list_text(files, sel);
    }
    std::string full = join_path(m_folder, typed, m_home);
    std::string typed_title(title_of(typed));
    if (has_wildcards(typed_title)) {
        // A pattern filters the list, in the folder it names.
        std::string dir = folder_of(full);
        if (!is_folder(dir)) {
            ask(typed + "\nPath does not exist.\nCheck the path and try again.", MB_OK | MB_ICONEXCLAMATION);
            return;
        }
        m_patterns = split_patterns(typed_title);
        m_folder = dir;
        set_name_text(typed_title);
        refill();
        return;
    }
    // This comes before the default extension is added, so typing "notes" enters a folder of that
    // name and does not choose "notes.txt".
    if (is_folder(full)) {
        m_folder = full;
        set_name_text(pattern_text());
        refill();
        return;
    }
    // The parent folder must exist even with OFN_NOVALIDATE, which is looked at only further down.
    if (!is_folder(folder_of(full))) {
        ask(typed + "\nPath does not exist.\nCheck the path and try again.", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (m_ofn.lpstrDefExt && *m_ofn.lpstrDefExt) {
        // With "txt" as the default, saving "/docs/letter" gives "/docs/letter.txt"; opening it
        // does so only when "/docs/letter" is not an existing file.
        std::string with_ext = with_default_extension(full, m_ofn.lpstrDefExt);
        // Opening takes a file that exists without an extension as it is.
        if (with_ext != full && (m_kind == Kind::Save || !is_existing_file(full))) full = with_ext;
    }
    // A name the program cannot take is refused before anything is asked about the file.
    if (full.size() + 1 > m_ofn.nMaxFile) {
        ask(full + "\nThis name is too long for the program: it takes names of up to " +
                std::to_string(m_ofn.nMaxFile - 1) +
                " characters, folders included.\nChoose a shorter name or a folder nearer the root.",
            MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    bool validate = !(m_ofn.Flags & OFN_NOVALIDATE);
    bool exists = is_existing_file(full);
    // OFN_CREATEPROMPT wins when both flags are set. With neither, a name that does not exist is
    // accepted, and the caller finds out when opening it.
    if (validate && m_kind == Kind::Open && !exists) {
        if (m_ofn.Flags & OFN_CREATEPROMPT) {
            if (ask(full + "\nThis file does not exist.\nCreate the file?", MB_YESNO | MB_ICONQUESTION) !=
                IDYES)
                return;
        } else if (m_ofn.Flags & OFN_FILEMUSTEXIST) {
            ask(full + "\nFile not found.\nPlease verify the correct filename was given.",
                MB_OK | MB_ICONEXCLAMATION);
            return;
        }
    }
    // Saving asks before replacing or creating a file only when the matching flag is set;
    // otherwise the name is accepted silently.
    if (validate && m_kind == Kind::Save) {
        if (exists && (m_ofn.Flags & OFN_OVERWRITEPROMPT)) {
            if (ask(full + " already exists.\nDo you want to replace it?", MB_YESNO | MB_ICONEXCLAMATION) !=
                IDYES)
                return;
        } else if (!exists && (m_ofn.Flags & OFN_CREATEPROMPT)) {
            if (ask(full + "\nThis file does not exist.\nCreate the file?", MB_YESNO | MB_ICONQUESTION) !=
                IDYES)
                return;
        }
    }
    accept(full);
}

void FileDialog::accept(const std::string& path) {
    // The caller must have checked that the path and its zero fit in nMaxFile bytes, as on_ok
    // does.
    std::memcpy(m_ofn.lpstrFile, path.c_str(), path.size() + 1);
    // For "/docs/a.txt" the offsets are 6 for the title and 8 for the extension.
    NameOffsets offsets = name_offsets(path);
    m_ofn.nFileOffset = offsets.file_offset;
    m_ofn.nFileExtension = offsets.extension;
    if (m_ofn.lpstrFileTitle && m_ofn.nMaxFileTitle > 0) {
        // A title that does not fit is cut: the full path is what names the file.
        std::string_view title = title_of(path);
        size_t n = std::min<size_t>(title.size(), m_ofn.nMaxFileTitle - 1);
        std::memcpy(m_ofn.lpstrFileTitle, title.data(), n);
        m_ofn.lpstrFileTitle[n] = 0;
    }
    // Back to counting from 1; without filters the caller's index is left alone.
    if (!m_filters.empty()) m_ofn.nFilterIndex = static_cast<DWORD>(m_filter + 1);
    // With the check box hidden the user had no say, so the caller's OFN_READONLY stays as given.
    if (!(m_ofn.Flags & OFN_HIDEREADONLY)) {
        if (IsDlgButtonChecked(m_dlg, kReadOnly))
            m_ofn.Flags |= OFN_READONLY;
        else
            m_ofn.Flags &= ~static_cast<DWORD>(OFN_READONLY);
    }
    // Cleared first, because a record used again may still carry the flag from an earlier call.
    m_ofn.Flags &= ~static_cast<DWORD>(OFN_EXTENSIONDIFFERENT);
    if (m_ofn.lpstrDefExt && *m_ofn.lpstrDefExt) {
        std::string_view def = m_ofn.lpstrDefExt;
        while (!def.empty() && def.front() == '.')
            def.remove_prefix(1);
        // Without an extension the offset is 0 or the path's length; both give an empty text here,
        // which differs from a default such as "txt".
        std::string_view ext = offsets.extension > 0 && offsets.extension < path.size()
                                   ? std::string_view(path).substr(offsets.extension)
                                   : std::string_view();
        if (!ansi::equal_nocase(ext, def)) m_ofn.Flags |= OFN_EXTENSIONDIFFERENT;
    }
    // As on the old system, the folder the user ended in becomes the current directory.
    if (!(m_ofn.Flags & OFN_NOCHANGEDIR)) {
        // The current directory belongs to the whole process, so a later dialog without a folder
        // of its own starts here.
        std::string dir = folder_of(path);
        if (!dir.empty() && chdir(dir.c_str()) != 0) {
            // The file was chosen; a folder we cannot enter only leaves the directory as it was.
        }
    }
    EndDialog(m_dlg, IDOK);
}

// Rebuilds both lists and the folder label from m_folder and m_patterns; code that changes either
// has to call this afterwards.
void FileDialog::refill() {
    FolderListing listing = list_folder(m_folder, m_patterns);
    fill_list(GetDlgItem(m_dlg, kFiles), listing.files);
    fill_list(GetDlgItem(m_dlg, kFolders), listing.folders);
    show_folder();
}

void FileDialog::show_folder() {
    HWND label = GetDlgItem(m_dlg, kFolder);
    RECT rc;
    GetClientRect(label, &rc);
    HDC hdc = GetDC(label);
    // The text has to be measured in the label's own font, as a fresh device context holds the
    // system font. The old font goes back before the context is released.
    HFONT font = static_cast<HFONT>(SendMessage(label, WM_GETFONT, 0, 0));
    HGDIOBJ old = font ? SelectObject(hdc, font) : 0;
    auto fits = [&](std::string_view text) {
        // The low word of the extent is the width in pixels.
        DWORD extent = GetTextExtent(hdc, text.data(), static_cast<int>(text.size()));
        return static_cast<int>(LOWORD(extent)) <= rc.right - rc.left;
    };
    std::string shown = shorten_for_display(m_folder, fits);
    if (old) SelectObject(hdc, old);
    ReleaseDC(label, hdc);
    SetWindowText(label, shown.c_str());
}

std::string FileDialog::name_text() const { return wm::text_of(GetDlgItem(m_dlg, kName)); }

void FileDialog::set_name_text(const std::string& text) {
    SetDlgItemText(m_dlg, kName, text.c_str());
    // The low word is the start and the high word the end; 0xFFFF reaches the end of the text, so
    // typing replaces it all.
    SendDlgItemMessage(m_dlg, kName, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
}

// The reverse of split_patterns: "*.bmp" and "*.dib" become "*.bmp;*.dib", which on_ok can split
// again if the user leaves it in the field.
std::string FileDialog::pattern_text() const {
    std::string s;
    for (const auto& p : m_patterns) {
        if (!s.empty()) s += ';';
        s += p;
    }
    return s;
}

bool FileDialog::name_is_pattern() const { return has_wildcards(name_text()); }

int FileDialog::ask(const std::string& text, UINT type) {
    int answer = MessageBox(m_dlg, text.c_str(), m_caption.c_str(), type);
    // The focus returns to the name field so the user can correct the name straight away.
    SetFocus(GetDlgItem(m_dlg, kName));
    return answer;
}

namespace {

BOOL run_file_dialog(OPENFILENAME* ofn, FileDialog::Kind kind) {
    // Cleared first, so a failure of an earlier call is not reported for this one.
    set_extended_error(0);
    if (!ofn || !ofn->lpstrFile || ofn->nMaxFile == 0) {
        set_extended_error(CDERR_INITIALIZATION);
        return FALSE;
    }
    FileDialog dialog(*ofn, kind);
    return dialog.run();
}

} // namespace

} // namespace platform::commdlg

BOOL GetOpenFileName(OPENFILENAME* ofn) {
    return platform::commdlg::run_file_dialog(ofn, platform::commdlg::FileDialog::Kind::Open);
}

BOOL GetSaveFileName(OPENFILENAME* ofn) {
    return platform::commdlg::run_file_dialog(ofn, platform::commdlg::FileDialog::Kind::Save);
}
