// Three edit controls on one window, for testing the edit control as a person uses it:
//
//   id 1  a multi-line read-only viewer with both scroll bars, like a details text window,
//         holding 60 numbered lines of 52 characters and CR LF ("Line 00: the quick brown fox
//         jumps over the lazy dog"), limited to 32000 characters;
//   id 2  a writable multi-line edit that wraps words (no ES_AUTOHSCROLL);
//   id 3  a writable single-line edit limited to 10 characters.
//
// The log is the text of a hidden window of class "DemoLog": entries separated by ';', newest
// last. Every notification the edits send is logged as "<id>:<name>" (setfocus, killfocus,
// change, update, errspace, maxtext, hscroll, vscroll). At start the log holds one entry per
// edit, "format:<id>:<left>,<top>,<right>,<bottom>,<line height>", its formatting rectangle in
// client coordinates, so that tests can point at a line.
//
// Messages to the main window act on edit wParam the way a program does:
//   WM_USER+104  read the text through EM_GETHANDLE and LocalLock and log "block:<id>:same" when
//                it equals the window text with its NUL, else "block:<id>:differs";
//   WM_USER+105  EM_REPLACESEL with "[replaced]";
//   WM_USER+106  SetWindowText with "Loaded text";
//   WM_USER+107  log the positions of its scroll bars, "scroll:<id>:<vertical>,<horizontal>".
#include "win16.h"
#include <cstring>
#include <string>

namespace {

HWND g_log;
std::string g_log_text;

constexpr UINT kMsgClearLog = WM_USER + 103;
constexpr UINT kMsgCheckBlock = WM_USER + 104;
constexpr UINT kMsgReplace = WM_USER + 105;
constexpr UINT kMsgSetText = WM_USER + 106;
constexpr UINT kMsgScrollPos = WM_USER + 107;

void log_event(const std::string& e) {
    g_log_text += e;
    g_log_text += ';';
    if (g_log_text.size() > 4000) g_log_text.erase(0, g_log_text.size() - 4000);
    if (g_log) SetWindowText(g_log, g_log_text.c_str());
}

const char* notification_name(WORD code) {
    switch (code) {
    case EN_SETFOCUS: return "setfocus";
    case EN_KILLFOCUS: return "killfocus";
    case EN_CHANGE: return "change";
    case EN_UPDATE: return "update";
    case EN_ERRSPACE: return "errspace";
    case EN_MAXTEXT: return "maxtext";
    case EN_HSCROLL: return "hscroll";
    case EN_VSCROLL: return "vscroll";
    default: return "other";
    }
}

std::string viewer_text() {
    std::string text;
    for (int i = 0; i < 60; ++i) {
        char line[64];
        wsprintf(line, "Line %02d: the quick brown fox jumps over the lazy dog", i);
        text += line;
        text += "\r\n";
    }
    return text;
}

void log_format(HWND edit, int id) {
    RECT rc;
    SendMessage(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&rc));
    HDC hdc = GetDC(edit);
    HGDIOBJ old = SelectObject(hdc, GetStockObject(SYSTEM_FONT));
    TEXTMETRIC tm {};
    GetTextMetrics(hdc, &tm);
    SelectObject(hdc, old);
    ReleaseDC(edit, hdc);
    char entry[96];
    wsprintf(entry, "format:%d:%d,%d,%d,%d,%d", id, rc.left, rc.top, rc.right, rc.bottom, tm.tmHeight);
    log_event(entry);
}

LRESULT CALLBACK EDITDEMOWNDPROC(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_CREATE: {
        auto* cs = reinterpret_cast<CREATESTRUCT*>(lp);
        HWND viewer =
            CreateWindow("edit", nullptr,
                         WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE |
                             ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_NOHIDESEL | ES_READONLY,
                         10, 10, 320, 200, hwnd, static_cast<HMENU>(1), cs->hInstance, nullptr);
        SendMessage(viewer, EM_LIMITTEXT, 32000, 0);
        std::string text = viewer_text();
        SetWindowText(viewer, text.c_str());
        HWND writer = CreateWindow(
            "edit", nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL,
            10, 220, 380, 110, hwnd, static_cast<HMENU>(2), cs->hInstance, nullptr);
        HWND line = CreateWindow("Edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, 10, 340, 200,
                                 24, hwnd, static_cast<HMENU>(3), cs->hInstance, nullptr);
        SendMessage(line, EM_LIMITTEXT, 10, 0);
        log_format(viewer, 1);
        log_format(writer, 2);
        log_format(line, 3);
        return 0;
    }
    case WM_COMMAND:
        if (LOWORD(lp) != 0) log_event(std::to_string(wp) + ":" + notification_name(HIWORD(lp)));
        return 0;
    case kMsgCheckBlock: {
        HWND edit = GetDlgItem(hwnd, wp);
        int length = GetWindowTextLength(edit);
        std::string text(static_cast<size_t>(length) + 1, '\0');
        GetWindowText(edit, text.data(), length + 1);
        auto block = static_cast<HLOCAL>(SendMessage(edit, EM_GETHANDLE, 0, 0));
        const char* p = static_cast<const char*>(LocalLock(block));
        bool same = p && LocalSize(block) >= static_cast<UINT>(length) + 1 &&
                    std::memcmp(p, text.data(), static_cast<size_t>(length) + 1) == 0;
        if (p) LocalUnlock(block);
        log_event("block:" + std::to_string(wp) + (same ? ":same" : ":differs"));
        return 0;
    }
    case kMsgReplace:
        SendMessage(GetDlgItem(hwnd, wp), EM_REPLACESEL, 0, reinterpret_cast<LPARAM>("[replaced]"));
        return 0;
    case kMsgSetText: SetWindowText(GetDlgItem(hwnd, wp), "Loaded text"); return 0;
    case kMsgScrollPos: {
        HWND edit = GetDlgItem(hwnd, wp);
        log_event("scroll:" + std::to_string(wp) + ":" + std::to_string(GetScrollPos(edit, SB_VERT)) + "," +
                  std::to_string(GetScrollPos(edit, SB_HORZ)));
        return 0;
    }
    case kMsgClearLog:
        g_log_text.clear();
        SetWindowText(g_log, "");
        return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProc(hwnd, msg, wp, lp);
    }
}

LRESULT CALLBACK DEMOLOGPROC(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    return DefWindowProc(hwnd, msg, wp, lp);
}

} // namespace

int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int nCmdShow) {
    WNDCLASS wc {};
    wc.lpfnWndProc = EDITDEMOWNDPROC;
    wc.hInstance = hInstance;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = "EditDemo";
    RegisterClass(&wc);
    wc.lpfnWndProc = DEMOLOGPROC;
    wc.hCursor = 0;
    wc.lpszClassName = "DemoLog";
    RegisterClass(&wc);

    g_log = CreateWindow("DemoLog", "", WS_POPUP, 0, 0, 1, 1, 0, 0, hInstance, nullptr);
    HWND main = CreateWindow("EditDemo", "Edit demo", WS_OVERLAPPEDWINDOW, 20, 20, 420, 420, 0, 0, hInstance,
                             nullptr);
    ShowWindow(main, nCmdShow);
    UpdateWindow(main);

    MSG msg;
    while (GetMessage(&msg, 0, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return static_cast<int>(msg.wParam);
}
