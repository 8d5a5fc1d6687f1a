// A program for testing the automation driver: a frame with a menu bar, a list box, an edit
// control, a long list that scrolls and, on command 500, a message box whose answer becomes the
// frame's title; any other command's number becomes the title. Its texts
// hold Windows-1252 characters outside ASCII.
#include "win16.h"
#include <initializer_list>

namespace {

// WinMain sets this before it creates the frame, because WM_CREATE arrives inside CreateWindow and
// hands it on to the three controls.
HINSTANCE g_inst;

constexpr int kAskCommand = 500;
// WM_COMMAND ignores these three ids, so a notification from a control never overwrites the title
// the tests read.
constexpr int kListId = 20;
constexpr int kEditId = 21;
constexpr int kLongListId = 22;

// Popups are built before the menu that takes them, since MF_POPUP passes an existing handle.
// Driver_test.cpp checks these texts, ids and states, so a change here needs one there.
HMENU make_menu() {
    HMENU recent = CreatePopupMenu();
    AppendMenu(recent, MF_STRING | MF_CHECKED, 201, "&One");
    AppendMenu(recent, MF_STRING, 202, "T&wo");
    HMENU file = CreatePopupMenu();
    AppendMenu(file, MF_STRING, 101, "&Open...\tCtrl+O");
    AppendMenu(file, MF_SEPARATOR, 0, nullptr);
    AppendMenu(file, MF_POPUP, recent, "&Recent");
    AppendMenu(file, MF_STRING | MF_GRAYED, 102, "E&xit");
    HMENU help = CreatePopupMenu();
    AppendMenu(help, MF_STRING, 301, "&About");
    HMENU bar = CreateMenu();
    AppendMenu(bar, MF_POPUP, file, "&File");
    AppendMenu(bar, MF_POPUP, help, "&Help");
    AppendMenu(bar, MF_STRING, 400, "&Go");
    return bar;
}

LRESULT CALLBACK PROBEWNDPROC(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_CREATE: {
        HWND list = CreateWindow("ListBox", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY,
                                 10, 10, 150, 100, hwnd, static_cast<HMENU>(kListId), g_inst, nullptr);
        // "Pur\xE9" and "e" are separate literals because a hex escape takes in every hex digit
        // after it, and e is one.
        for (const char* item : { "Beans", "Carrots", "Endive",
                                  "Pur\xE9"
                                  "e" })
            SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        SendMessage(list, LB_SETCURSEL, 2, 0);
        // Byte 0x80 is the euro sign in Windows-1252, which the driver must report as three bytes
        // of UTF-8.
        HWND edit = CreateWindow("Edit", "Line one\r\nLine two \x80 5",
                                 WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE | ES_READONLY, 170, 10, 200,
                                 100, hwnd, static_cast<HMENU>(kEditId), g_inst, nullptr);
        // Start and end both travel in lParam, the 16-bit form of this message: 5 to 8 selects
        // "one" of "Line one".
        SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(5, 8));
        // At 60 pixels high the list cannot show its twenty rows, so reaching "Row 17" takes
        // scrolling.
        HWND long_list =
            CreateWindow("ListBox", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY, 10, 120,
                         150, 60, hwnd, static_cast<HMENU>(kLongListId), g_inst, nullptr);
        for (int i = 1; i <= 20; ++i) {
            char item[16];
            wsprintf(item, "Row %d", i);
            SendMessage(long_list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        }
        return 0;
    }
    case WM_COMMAND:
        // MessageBox runs its own message loop, so this handler stays on the stack until a button
        // is pressed, and only then does the title change.
        if (wp == kAskCommand) {
            int answer = MessageBox(hwnd, "Save changes?", "Probe", MB_YESNO | MB_ICONQUESTION);
            SetWindowText(hwnd, answer == IDYES  ? "answer yes"
                                : answer == IDNO ? "answer no"
                                                 : "answer other");
        } else if (LOWORD(wp) != kListId && LOWORD(wp) != kLongListId && LOWORD(wp) != kEditId) {
            char title[24];
            wsprintf(title, "command %d", static_cast<int>(LOWORD(wp)));
            SetWindowText(hwnd, title);
        }
        return 0;
    // The 3 comes back as msg.wParam of WM_QUIT and becomes WinMain's result, which tells it from
    // a plain 0.
    case WM_DESTROY: PostQuitMessage(3); return 0;
    default: return DefWindowProc(hwnd, msg, wp, lp);
    }
}

} // namespace

int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int) {
    g_inst = hInstance;
    WNDCLASS wc {};
    wc.lpfnWndProc = PROBEWNDPROC;
    wc.hInstance = hInstance;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    // A class background given as a system colour is its index plus one, so that index 0 is not
    // taken for no brush.
    wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = "ProbeFrame";
    RegisterClass(&wc);
    HWND frame = CreateWindow("ProbeFrame", "Probe \xE9t\xE9", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, 0,
                              make_menu(), hInstance, nullptr);
    ShowWindow(frame, SW_SHOWNORMAL);
    UpdateWindow(frame);
    MSG msg;
    while (GetMessage(&msg, 0, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return static_cast<int>(msg.wParam);
}
