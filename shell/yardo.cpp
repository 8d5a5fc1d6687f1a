// YARDO, the main module: start-up and the message loop, the frame window with its command
// routing and child management, and the message helpers.
#include "resources/ids.h"
#include "shell/tilvara.h"

// The program-wide variables (see tilvara.h).
int z;
char szTxtBuf[25];
char szTestBuf[25];
HWND hDlgModeless;
HINSTANCE hInst;
const char szAppName[] = "Tilvara";
HMENU hMenuInit, hMenuYardo, hMenuTlvtxt;
HMENU hMenuInitWindow, hMenuYardoWindow, hMenuTlvtxtWindow;

static const char szFrameClass[] = "MdiFrame";
static const char szYardoClass[] = "MdiYardoChild";
static const char szTlvtxtClass[] = "MdiTlvtxtChild";
static const char szUntitled[] = "(untitled)";

// The menu the frame held when it was destroyed: the window destroyed it with itself, so the
// start-up code must not destroy it again.
static HMENU hMenuGoneWithFrame;

int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpszCmdLine, int nCmdShow) {
    HWND hwndFrame, hwndClient;
    HACCEL hAccel;
    MSG msg;
    WNDCLASS wndclass;

    // No command line is read, and the frame always opens maximised.
    (void)lpszCmdLine;
    (void)nCmdShow;

    hInst = hInstance;

    // Every process is its own copy, so hPrevInstance is always null here; a second copy would
    // use the classes of the first.
    if (!hPrevInstance) {
        wndclass.style = CS_HREDRAW | CS_VREDRAW;
        wndclass.lpfnWndProc = FRAMEWNDPROC;
        wndclass.cbClsExtra = 0;
        wndclass.cbWndExtra = 0;
        wndclass.hInstance = hInstance;
        wndclass.hIcon = LoadIcon(hInstance, "yardoicon");
        wndclass.hCursor = LoadCursor(0, IDC_ARROW);
        wndclass.hbrBackground = (HBRUSH)(COLOR_APPWORKSPACE + 1);
        wndclass.lpszMenuName = NULL;
        wndclass.lpszClassName = szFrameClass;
        RegisterClass(&wndclass);

        wndclass.lpfnWndProc = YARDOWNDPROC;
        wndclass.hbrBackground = (HBRUSH)GetStockObject(LTGRAY_BRUSH);
        wndclass.lpszClassName = szYardoClass;
        RegisterClass(&wndclass);

        wndclass.lpfnWndProc = TLVTXTWNDPROC;
        wndclass.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
        wndclass.lpszClassName = szTlvtxtClass;
        RegisterClass(&wndclass);
    }

    hMenuInit = LoadMenu(hInst, "MdiMenuInit");
    hMenuYardo = LoadMenu(hInst, "MdiMenuYardo");
    hMenuTlvtxt = LoadMenu(hInst, "MdiMenuTlvtxt");
    hMenuInitWindow = GetSubMenu(hMenuInit, 0);
    hMenuYardoWindow = 0;
    hMenuTlvtxtWindow = 0;

    hAccel = LoadAccelerators(hInst, "MdiAccel");

    hwndFrame = CreateWindow(szFrameClass, szAppName, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, 0, hMenuInit, hInstance, NULL);
    hwndClient = GetWindow(hwndFrame, GW_CHILD);

    ShowWindow(hwndFrame, SW_SHOWMAXIMIZED);
    UpdateWindow(hwndFrame);

    // The opening sequence: a zone-map window, the About box, then the map and the Planting
    // Zones dialog. Each call returns only when its dialogs have closed.
    SendMessage(hwndFrame, WM_COMMAND, IDM_NEWYARDO, 0L);
    SendMessage(hwndFrame, WM_COMMAND, IDM_ABOUT, 0L);
    SendMessage(hwndFrame, WM_COMMAND, IDM_PLANTINGZONES, 0L);

    while (GetMessage(&msg, 0, 0, 0)) {
        if (hDlgModeless && IsDialogMessage(hDlgModeless, &msg)) continue;
        if (TranslateMDISysAccel(hwndClient, &msg)) continue;
        if (TranslateAccelerator(hwndFrame, hAccel, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }

    // The frame took the menu it held along; the other two are destroyed here.
    if (hMenuInit != hMenuGoneWithFrame) DestroyMenu(hMenuInit);
    if (hMenuYardo != hMenuGoneWithFrame) DestroyMenu(hMenuYardo);
    if (hMenuTlvtxt != hMenuGoneWithFrame) DestroyMenu(hMenuTlvtxt);

    return (int)msg.wParam;
}

LRESULT CALLBACK FRAMEWNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    static HWND hwndClient;
    CLIENTCREATESTRUCT clientcreate;
    MDICREATESTRUCT mdicreate;
    HWND hwndChild;
    FARPROC lpfnAboutDlgProc, lpfnZoneDlgProc, lpfnEnum;

    switch (message) {
    case WM_CREATE:
        clientcreate.hWindowMenu = hMenuInitWindow;
        clientcreate.idFirstChild = IDM_FIRSTCHILD;
        hwndClient = CreateWindow("MDICLIENT", NULL, WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0, 0, 0,
                                  hwnd, (HMENU)IDC_MDICLIENT, hInst, &clientcreate);
        return 0;

    case WM_COMMAND:
        switch (wParam) {
        case IDM_NEWTEXTWINDOW: // a text window for a detail request
            mdicreate.szClass = szTlvtxtClass;
            mdicreate.szTitle = "Tlvtxt MDI";
            mdicreate.hOwner = hInst;
            mdicreate.x = CW_USEDEFAULT;
            mdicreate.y = CW_USEDEFAULT;
            mdicreate.cx = CW_USEDEFAULT;
            mdicreate.cy = CW_USEDEFAULT;
            mdicreate.style = 0;
            mdicreate.lParam = 0;
            SendMessage(hwndClient, WM_MDICREATE, 0, (LPARAM)&mdicreate);
            return 0;

        case IDM_NEWYARDO: // a zone-map window, its client area at the client's top-left corner
            mdicreate.szClass = szYardoClass;
            mdicreate.szTitle = szAppName;
            mdicreate.hOwner = hInst;
            mdicreate.x = -4;
            mdicreate.y = -23;
            mdicreate.cx = 648;
            mdicreate.cy = 468;
            mdicreate.style = 0;
            mdicreate.lParam = 0;
            SendMessage(hwndClient, WM_MDICREATE, 0, (LPARAM)&mdicreate);
            return 0;

        case IDM_CLOSE: // close the active child if it agrees
            hwndChild = (HWND)LOWORD(SendMessage(hwndClient, WM_MDIGETACTIVE, 0, 0L));
            if (IsWindow(hwndChild) && SendMessage(hwndChild, WM_QUERYENDSESSION, 0, 0L))
                SendMessage(hwndClient, WM_MDIDESTROY, hwndChild, 0L);
            return 0;

        case IDM_EXIT: // exit
            SendMessage(hwnd, WM_CLOSE, 0, 0L);
            return 0;

        case IDM_ABOUT: // About box
            lpfnAboutDlgProc = MakeProcInstance((FARPROC)ABOUTDLGPROC, hInst);
            DialogBox(hInst, "AboutBox", hwndClient, (DLGPROC)lpfnAboutDlgProc);
            FreeProcInstance(lpfnAboutDlgProc);
            InvalidateRect(hwndClient, NULL, TRUE);
            return 0;

        case IDM_ZONEDIALOG: // Planting Zones dialog
            lpfnZoneDlgProc = MakeProcInstance((FARPROC)ZONEDLGPROC, hInst);
            DialogBox(hInst, "ZoneBox", hwndClient, (DLGPROC)lpfnZoneDlgProc);
            FreeProcInstance(lpfnZoneDlgProc);
            InvalidateRect(hwndClient, NULL, TRUE);
            return 0;

        case IDM_TILE: SendMessage(hwndClient, WM_MDITILE, 0, 0L); return 0;

        case IDM_CASCADE: SendMessage(hwndClient, WM_MDICASCADE, 0, 0L); return 0;

        case IDM_ARRANGE: SendMessage(hwndClient, WM_MDIICONARRANGE, 0, 0L); return 0;

        case IDM_CLOSEALL: // close every child that agrees
            lpfnEnum = MakeProcInstance((FARPROC)CLOSEENUMPROC, hInst);
            EnumChildWindows(hwndClient, (WNDENUMPROC)lpfnEnum, 0L);
            FreeProcInstance(lpfnEnum);
            return 0;

        default: // everything else is the active child's; DefFrameProc handles the window list
            hwndChild = (HWND)LOWORD(SendMessage(hwndClient, WM_MDIGETACTIVE, 0, 0L));
            if (IsWindow(hwndChild)) SendMessage(hwndChild, WM_COMMAND, wParam, lParam);
            break;
        }
        break;

    case WM_QUERYENDSESSION:
    case WM_CLOSE:
        SendMessage(hwnd, WM_COMMAND, IDM_CLOSEALL, 0L);
        if (GetWindow(hwndClient, GW_CHILD)) return 0;
        break;

    case WM_DESTROY:
        hMenuGoneWithFrame = GetMenu(hwnd);
        PostQuitMessage(0);
        return 0;
    }
    return DefFrameProc(hwnd, hwndClient, message, wParam, lParam);
}

BOOL CALLBACK CLOSEENUMPROC(HWND hwnd, LPARAM lParam) {
    (void)lParam;

    // The title window of a minimised child is owned by it: leave it to its child.
    if (GetWindow(hwnd, GW_OWNER)) return 1;

    SendMessage(GetParent(hwnd), WM_MDIRESTORE, hwnd, 0L);
    if (!SendMessage(hwnd, WM_QUERYENDSESSION, 0, 0L)) return 1;
    SendMessage(GetParent(hwnd), WM_MDIDESTROY, hwnd, 0L);
    return 1;
}

// The bitmap toolkit's errors. Its window stays 0, so the box has no owner; MB_TASKMODAL blocks
// every window of the program until the box is answered.
void ErrorBox(LPCSTR msg) { MessageBox(0, msg, "Bitmaps", MB_TASKMODAL | MB_ICONHAND); }

// The formatted texts below are bounded by their buffers: a longer text is cut off.
void DoCaption(HWND hwnd, LPCSTR szTitleName) {
    char szCaption[78];

    wsprintf(szCaption, "%s - %s", szAppName, szTitleName && szTitleName[0] ? szTitleName : szUntitled);
    SetWindowText(hwnd, szCaption);
}

void OkMessage(HWND hwnd, LPCSTR szMessage, LPCSTR szTitleName) {
    char szBuffer[78];

    wsprintf(szBuffer, szMessage, szTitleName && szTitleName[0] ? szTitleName : szUntitled);
    MessageBox(hwnd, szBuffer, szAppName, MB_ICONEXCLAMATION | MB_OK);
}

short AskAboutSave(HWND hwnd, LPCSTR szTitleName) {
    char szBuffer[78];
    short nReturn;

    wsprintf(szBuffer, "Save current changes in %s?",
             szTitleName && szTitleName[0] ? szTitleName : szUntitled);
    nReturn = (short)MessageBox(hwnd, szBuffer, szAppName, MB_YESNOCANCEL | MB_ICONQUESTION);
    if (nReturn == IDYES && !SendMessage(hwnd, WM_COMMAND, IDM_SAVE, 0L)) nReturn = IDCANCEL;
    return nReturn;
}
