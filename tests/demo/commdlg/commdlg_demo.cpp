// A small program that opens each common dialog, for the common dialogs' user-level tests and
// for trying them by hand: a window "Common Dialogs" whose menu (or a posted WM_COMMAND) opens
// a dialog, and a log of what each call returned.
//
// The log is the text of a hidden window of class "DemoLog": entries separated by ';', newest
// last. Commands take the dialog's flags in lParam:
//   100 Open, 101 Save As (both with the default extension "txt"), 102 Open with a 24-byte name buffer,
//   103 Open with "keep.txt" in the name buffer, 110 Find, 111 Replace, 120 Font,
//   130 Print, 131 Print and then print one page, 140 clear the log.
#include "win16.h"
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

HINSTANCE g_inst;
HWND g_main;
HWND g_log;
HWND g_modeless; // the open Find or Replace dialog
UINT g_find_message;
std::string g_log_text;

// The find and replace dialogs are modeless: they go on using these two buffers and g_fr after
// find_dialog has returned, so all three must outlive the call and cannot be locals. The texts are
// kept from one dialog to the next.
char g_find_what[64];
char g_replace_with[64];
FINDREPLACE g_fr;
// Both the starting font and the result of the font dialog. WinMain fills it from the system font,
// and each accepted choice becomes the start of the next call.
LOGFONT g_logfont;

enum Command : WPARAM {
    kOpen = 100,
    kSave = 101,
    kOpenSmall = 102,
    kOpenKeep = 103,
    kFind = 110,
    kReplace = 111,
    kFont = 120,
    kPrint = 130,
    kPrintPage = 131,
    kClearLog = 140,
};

// Pairs of description and pattern, each string ended by a null. The list ends at an empty string,
// made by the last written \0 and the one the compiler adds to the literal.
const char kFilter[] =
    "Text Files (*.txt)\0*.txt\0Pictures (*.bmp;*.dib)\0*.bmp;*.dib\0All Files (*.*)\0*.*\0";

// Keeps the newest 8000 characters: at 8010 the first 10 are erased, so the oldest entry left may
// lack its beginning.
void log_event(const std::string& e) {
    g_log_text += e;
    g_log_text += ';';
    if (g_log_text.size() > 8000) g_log_text.erase(0, g_log_text.size() - 8000);
    SetWindowText(g_log, g_log_text.c_str());
}

// The longest 32-bit result, "0xffffffff", takes 11 bytes with its null. The cast makes the
// argument match %lx whatever type DWORD is.
std::string hex(DWORD v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%lx", static_cast<unsigned long>(v));
    return buf;
}

// Logged after a file dialog because browsing can change the process's current directory. Gives
// "?" when getcwd fails, for example on a path that does not fit the buffer.
std::string cwd() {
    char buf[1024];
    return getcwd(buf, sizeof buf) ? buf : "?";
}

void file_dialog(WPARAM cmd, DWORD flags) {
    // The buffer is followed by guard bytes, so a write past nMaxFile shows.
    constexpr size_t kGuard = 16;
    size_t size = cmd == kOpenSmall ? 24 : 260;
    // Everything starts as '#', then only the first size bytes are zeroed. For kOpenSmall that is
    // 40 bytes: 0 to 23 form the empty name, 24 to 39 stay '#' as the guard.
    std::vector<char> file(size + kGuard, '#');
    std::memset(file.data(), 0, size);
    if (cmd == kOpenKeep) std::strcpy(file.data(), "keep.txt");
    char title[14] {};
    // Copied after the preset name is in place, so the later comparisons see only what the dialog
    // changed.
    std::vector<char> before = file;

    OPENFILENAME ofn {};
    ofn.lStructSize = 72;
    ofn.hwndOwner = g_main;
    ofn.lpstrFilter = kFilter;
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = file.data();
    ofn.nMaxFile = static_cast<DWORD>(size);
    ofn.lpstrFileTitle = title;
    ofn.nMaxFileTitle = sizeof title;
    ofn.Flags = flags;
    ofn.lpstrDefExt = "txt"; // as the text window asks
    BOOL ok = cmd == kSave ? GetSaveFileName(&ofn) : GetOpenFileName(&ofn);
    std::string kind = cmd == kSave ? "save" : "open";
    bool guard_intact = std::memcmp(file.data() + size, before.data() + size, kGuard) == 0;
    if (ok) {
        log_event(kind + ":1:file=" + file.data() + ":title=" + title + ":offset=" +
                  std::to_string(ofn.nFileOffset) + ":ext=" + std::to_string(ofn.nFileExtension) +
                  ":filter=" + std::to_string(ofn.nFilterIndex) + ":flags=" + hex(ofn.Flags) +
                  ":guard=" + (guard_intact ? "1" : "0") + ":cwd=" + cwd());
    } else {
        // Compares the whole vector, guard included: a cancelled or failed call counts as
        // untouched only if no byte differs. An extended error of 0 means that the user cancelled.
        bool untouched = file == before;
        log_event(kind + ":0:error=" + hex(CommDlgExtendedError()) + ":untouched=" + (untouched ? "1" : "0") +
                  ":cwd=" + cwd());
    }
}

void find_dialog(WPARAM cmd, DWORD flags) {
    // Starts from zero so that no flags or replace pointer of an earlier dialog remain; for Find,
    // lpstrReplaceWith stays null.
    g_fr = FINDREPLACE {};
    g_fr.lStructSize = 36;
    g_fr.hwndOwner = g_main;
    g_fr.Flags = flags;
    g_fr.lpstrFindWhat = g_find_what;
    g_fr.wFindWhatLen = sizeof g_find_what;
    if (cmd == kReplace) {
        g_fr.lpstrReplaceWith = g_replace_with;
        g_fr.wReplaceWithLen = sizeof g_replace_with;
    }
    // Returns as soon as the dialog is open. What the user does there arrives later in
    // DEMOMAINPROC as g_find_message.
    g_modeless = cmd == kReplace ? ReplaceText(&g_fr) : FindText(&g_fr);
    log_event(std::string(cmd == kReplace ? "replacetext:" : "findtext:") + (g_modeless ? "1" : "0"));
}

void font_dialog(DWORD flags) {
    LOGFONT before = g_logfont;
    CHOOSEFONT cf {};
    cf.lStructSize = 46;
    cf.hwndOwner = g_main;
    cf.lpLogFont = &g_logfont;
    cf.Flags = flags;
    if (ChooseFont(&cf)) {
        // iPointSize is in tenths of a point, so 120 in the log means 12 points.
        log_event("font:1:face=" + std::string(g_logfont.lfFaceName) + ":height=" +
                  std::to_string(g_logfont.lfHeight) + ":weight=" + std::to_string(g_logfont.lfWeight) +
                  ":italic=" + std::to_string(g_logfont.lfItalic) +
                  ":underline=" + std::to_string(g_logfont.lfUnderline) +
                  ":strikeout=" + std::to_string(g_logfont.lfStrikeOut) +
                  ":points=" + std::to_string(cf.iPointSize) + ":color=" + hex(cf.rgbColors));
    } else {
        bool same = std::memcmp(&before, &g_logfont, sizeof before) == 0;
        log_event("font:0:error=" + hex(CommDlgExtendedError()) + ":same=" + (same ? "1" : "0"));
    }
}

void print_dialog(WPARAM cmd, DWORD flags) {
    PRINTDLG pd {};
    pd.lStructSize = 52;
    pd.hwndOwner = g_main;
    pd.Flags = flags;
    pd.nCopies = 1;
    if (!PrintDlg(&pd)) {
        log_event("print:0:error=" + hex(CommDlgExtendedError()));
        return;
    }
    log_event("print:1:copies=" + std::to_string(pd.nCopies) +
              ":collate=" + ((pd.Flags & PD_COLLATE) ? "1" : "0") + ":hdc=" + (pd.hDC ? "1" : "0"));
    // A device context comes back only if the flags ask for one, as PD_RETURNDC does. Without it
    // there is nothing to print on or delete.
    if (!pd.hDC) return;
    if (cmd == kPrintPage) {
        const char name[] = "Demo page";
        // Each escape runs only if the one before returned a positive value, so the logged rc is
        // that of the last step tried.
        int rc = Escape(pd.hDC, STARTDOC, static_cast<int>(std::strlen(name)), name, nullptr);
        if (rc > 0) {
            TextOut(pd.hDC, 100, 100, "Printed from the demo", 21);
            rc = Escape(pd.hDC, NEWFRAME, 0, nullptr, nullptr);
            if (rc > 0) rc = Escape(pd.hDC, ENDDOC, 0, nullptr, nullptr);
        }
        log_event("printed:" + std::to_string(rc));
    }
    DeleteDC(pd.hDC);
}

LRESULT CALLBACK DEMOMAINPROC(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    // The number is known only at run time, so it cannot be a case label. The second test matters
    // if registration failed: the number would be 0, which is WM_NULL, and lp would be read as a
    // pointer.
    if (msg == g_find_message && g_find_message) {
        auto* fr = reinterpret_cast<FINDREPLACE*>(lp);
        log_event("fr:flags=" + hex(fr->Flags) + ":what=" + fr->lpstrFindWhat +
                  ":with=" + (fr->lpstrReplaceWith ? fr->lpstrReplaceWith : ""));
        // The dialog is going away: clearing the handle stops the message loop from passing
        // messages to it.
        if (fr->Flags & FR_DIALOGTERM) g_modeless = 0;
        return 0;
    }
    switch (msg) {
    case WM_COMMAND: {
        DWORD flags = static_cast<DWORD>(lp);
        switch (wp) {
        case kOpen:
        case kSave:
        case kOpenSmall:
        case kOpenKeep: file_dialog(wp, flags); return 0;
        case kFind:
        case kReplace: find_dialog(wp, flags); return 0;
        case kFont: font_dialog(flags); return 0;
        case kPrint:
        case kPrintPage: print_dialog(wp, flags); return 0;
        case kClearLog:
            g_log_text.clear();
            SetWindowText(g_log, "");
            return 0;
        default: return 0;
        }
    }
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProc(hwnd, msg, wp, lp);
    }
}

// Default handling is enough: DefWindowProc stores the text that log_event sets and returns it to
// whoever asks for the window's text.
LRESULT CALLBACK DEMOLOGPROC(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    return DefWindowProc(hwnd, msg, wp, lp);
}

// The menu offers the dialogs with the flags a program typically gives them.
const MENUITEMDEF kMenu[] = {
    { MF_POPUP, 0, "&File" },
    { MF_STRING, kOpen, "&Open..." },
    { MF_STRING, kSave, "Save &As..." },
    { MF_STRING | MF_END, kPrintPage, "&Print..." },
    { MF_POPUP, 0, "&Search" },
    { MF_STRING, kFind, "&Find..." },
    { MF_STRING | MF_END, kReplace, "&Replace..." },
    { MF_POPUP | MF_END, 0, "F&ormat" },
    { MF_STRING | MF_END, kFont, "&Font..." },
};
const resource_script::Registrar g_menu([] {
    resource_script::add_menu("CommDlgDemoMenu", kMenu, sizeof kMenu / sizeof kMenu[0]);
});

} // namespace

int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int nCmdShow) {
    g_inst = hInstance;
    g_find_message = RegisterWindowMessage(FINDMSGSTRING);
    GetObject(GetStockObject(SYSTEM_FONT), sizeof g_logfont, &g_logfont);

    WNDCLASS wc {};
    wc.lpfnWndProc = DEMOMAINPROC;
    wc.hInstance = hInstance;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
    wc.lpszClassName = "CommDlgDemo";
    RegisterClass(&wc);
    // The structure is reused, so fields not set again, such as the background brush, carry over
    // to the second class.
    wc.lpfnWndProc = DEMOLOGPROC;
    wc.hCursor = 0;
    wc.lpszClassName = "DemoLog";
    RegisterClass(&wc);

    // Created before the main window, so the log exists before any command can arrive. It has no
    // WS_VISIBLE and is never shown.
    g_log = CreateWindow("DemoLog", "", WS_POPUP, 0, 0, 1, 1, 0, 0, hInstance, nullptr);
    g_main = CreateWindow("CommDlgDemo", "Common Dialogs", WS_OVERLAPPEDWINDOW, 0, 0, 640, 480, 0,
                          LoadMenu(hInstance, "CommDlgDemoMenu"), hInstance, nullptr);
    ShowWindow(g_main, nCmdShow);
    UpdateWindow(g_main);

    MSG msg;
    while (GetMessage(&msg, 0, 0, 0)) {
        // Gives the modeless dialog its keyboard handling, such as Tab and Enter. A message it has
        // used must not be dispatched again.
        if (g_modeless && IsDialogMessage(g_modeless, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return static_cast<int>(msg.wParam);
}
