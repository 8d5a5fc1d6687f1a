// An MDI program on the platform's menus, accelerators, dialogs, message boxes and MDI client:
// a frame with a menu bar, document windows made with WM_MDICREATE, a modal and a modeless
// dialog from templates, and message boxes of each kind.
//
// What the windows were told is logged in the text of a hidden window of class "DemoLog":
// events separated by ';', newest last, so tests read it through the driver's `windows` op.
//   cmd:<id>:<source>         WM_COMMAND reached the frame (source 1 for an accelerator)
//   initpopup:<pos>:<system>  WM_INITMENUPOPUP, on the frame or a document window
//   mdiactivate:<window>:<0|1>:<activated>:<deactivated>
//   dialog:<result>  box:<result>  init:<dialog>  destroy:<window>  paint-icon:<window>
#include "win16.h"
#include <string>

namespace {

// Runs a small MDI program whose commands each exercise one platform service and log the outcome.
// Menu choices and accelerators both become WM_COMMAND at FRAMEPROC, which logs the id, lets
// command() act on it, and passes the message on to DefFrameProc. The menu, key and dialog tables
// are registered by name through g_resources and loaded by the same names later. Creating the
// frame also creates the MDI client, so document windows can be made once the frame exists. The
// message loop offers each message to the modeless dialog, then to the accelerators, before
// dispatching it.
enum Command : UINT {
    kNew = 1001,
    kClose = 1002,
    kExit = 1003,
    kTile = 1010,
    kCascade = 1011,
    kArrange = 1012,
    kModal = 1020,
    kModeless = 1021,
    kMissing = 1022,
    kBoxOk = 1030,
    kBoxOkCancel = 1031,
    kBoxYesNo = 1032,
    kBoxYesNoCancel = 1033,
    kBoxTaskModal = 1034,
    kBoxSecondDefault = 1035,
    kToggle = 1040,
    kGrayed = 1041,
    kSetMenu = 1042,
    kAltCommand = 1043,
    kHelp = 1050,
};

// Document windows take command ids from here up, the first 100 and the next 101. The range must
// stay clear of the Command values, because both arrive as WM_COMMAND at the frame.
constexpr UINT kFirstChild = 100;
constexpr UINT kMsgClearLog = WM_USER + 103;

// A flat list read in order: MF_POPUP opens a popup and MF_END marks the last entry at its level.
// The Window popup must stay second, since FRAMEPROC fetches it by position 1. Text after a tab is
// just a label; the keys themselves are in kAccelerators.
const MENUITEMDEF kMenu[] = {
    { MF_POPUP, 0, "&File" },
    { 0, kNew, "&New\tCtrl+N" },
    { 0, kClose, "&Close" },
    { MF_SEPARATOR, 0, nullptr },
    { MF_END, kExit, "E&xit" },
    { MF_POPUP, 0, "&Window" },
    { 0, kTile, "&Tile\tShift+F4" },
    { 0, kCascade, "&Cascade\tShift+F5" },
    { MF_END, kArrange, "Arrange &Icons" },
    { MF_POPUP, 0, "&Dialog" },
    { 0, kModal, "&Modal..." },
    { 0, kModeless, "Mode&less..." },
    { 0, kMissing, "Missing &Template" },
    { MF_SEPARATOR, 0, nullptr },
    { 0, kBoxOk, "&OK Box" },
    { 0, kBoxOkCancel, "OK/&Cancel Box" },
    { 0, kBoxYesNo, "&Yes/No Box" },
    { 0, kBoxYesNoCancel, "Yes/No/C&ancel Box" },
    { 0, kBoxSecondDefault, "&Second Button Default" },
    { MF_END, kBoxTaskModal, "Task-Mo&dal Box" },
    { MF_POPUP, 0, "&Options" },
    { MF_CHECKED, kToggle, "&Checked" },
    { MF_GRAYED, kGrayed, "&Grayed" },
    { MF_END, kSetMenu, "&Set Menu" },
    { MF_POPUP | MF_END, 0, "\b&Help" },
    { MF_END, kHelp, "&Contents\tF1" },
};

// kAltCommand has no menu entry, so Alt+F2 is its one route and leaves just "cmd:1043:1". kGrayed
// belongs to a grayed menu entry, for which TranslateAccelerator takes the key but sends no
// command.
const ACCELDEF kAccelerators[] = {
    { FVIRTKEY | FCONTROL, 'N', kNew },      { FVIRTKEY | FSHIFT, VK_F4, kTile },
    { FVIRTKEY | FSHIFT, VK_F5, kCascade },  { FVIRTKEY, VK_F1, kHelp },
    { FVIRTKEY | FALT, VK_F2, kAltCommand }, { FVIRTKEY | FCONTROL | FSHIFT, 'G', kGrayed },
};

// The order is the Tab order, and each WS_GROUP starts a new group: Small, Medium and Large form
// one radio group, which ends at OK. A label must come right before its edit, because its mnemonic
// moves the focus to the next control that can take it. Positions and sizes are in dialog units,
// not pixels.
const DLGITEMDEF kModalItems[] = {
    { "Static", "&Name:", 200, 8, 10, 30, 8, SS_LEFT | WS_CHILD | WS_VISIBLE },
    { "Edit", "", 201, 40, 8, 100, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_CHILD | WS_VISIBLE },
    { "Button", "Style", 202, 8, 26, 64, 40, BS_GROUPBOX | WS_CHILD | WS_VISIBLE },
    { "Button", "&Bold", 203, 14, 36, 50, 10,
      BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP | WS_CHILD | WS_VISIBLE },
    { "Button", "&Italic", 204, 14, 50, 50, 10, BS_AUTOCHECKBOX | WS_TABSTOP | WS_CHILD | WS_VISIBLE },
    { "Button", "Size", 205, 80, 26, 64, 52, BS_GROUPBOX | WS_CHILD | WS_VISIBLE },
    { "Button", "&Small", 206, 86, 36, 50, 10,
      BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP | WS_CHILD | WS_VISIBLE },
    { "Button", "&Medium", 207, 86, 50, 50, 10, BS_AUTORADIOBUTTON | WS_CHILD | WS_VISIBLE },
    { "Button", "&Large", 208, 86, 64, 50, 10, BS_AUTORADIOBUTTON | WS_CHILD | WS_VISIBLE },
    { "Button", "OK", IDOK, 28, 86, 40, 14,
      BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP | WS_CHILD | WS_VISIBLE },
    { "Button", "Cancel", IDCANCEL, 84, 86, 40, 14, BS_PUSHBUTTON | WS_TABSTOP | WS_CHILD | WS_VISIBLE },
};
const DLGTEMPLATEDEF kModalTemplate = {
    DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
    40,
    30,
    152,
    108,
    "Modal Dialog",
    nullptr,
    nullptr,
    0,
    nullptr,
    kModalItems,
    static_cast<int>(sizeof kModalItems / sizeof kModalItems[0]),
};

// The Close button uses IDCANCEL, so Esc and the button give MODELESSPROC the same command.
const DLGITEMDEF kModelessItems[] = {
    { "Static", "&Note:", 300, 8, 10, 26, 8, SS_LEFT | WS_CHILD | WS_VISIBLE },
    { "Edit", "", 301, 36, 8, 90, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_CHILD | WS_VISIBLE },
    { "Button", "Close", IDCANCEL, 50, 28, 40, 14, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_CHILD | WS_VISIBLE },
};
// WS_VISIBLE is needed here because CreateDialog does not show a dialog without it; DialogBox
// shows the modal one itself.
const DLGTEMPLATEDEF kModelessTemplate = {
    WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE,
    180,
    20,
    134,
    48,
    "Modeless Dialog",
    nullptr,
    nullptr,
    0,
    nullptr,
    kModelessItems,
    static_cast<int>(sizeof kModelessItems / sizeof kModelessItems[0]),
};

// These names must match the strings passed to LoadMenu, LoadAccelerators, DialogBox and
// CreateDialog. The tables and templates are handed over by address, and being static they last as
// long as the program.
resource_script::Registrar g_resources([] {
    resource_script::add_menu("MdiDemoMenu", kMenu, static_cast<int>(sizeof kMenu / sizeof kMenu[0]));
    resource_script::add_accelerators("MdiDemoKeys", kAccelerators,
                                      static_cast<int>(sizeof kAccelerators / sizeof kAccelerators[0]));
    resource_script::add_dialog("DemoModal", &kModalTemplate);
    resource_script::add_dialog("DemoModeless", &kModelessTemplate);
});

HINSTANCE g_inst;
HWND g_log;
HWND g_frame;
HWND g_client;
// Nonzero just while the modeless dialog exists: command() sets it and the dialog's WM_DESTROY
// clears it.
HWND g_modeless;
std::string g_log_text;
// Counts windows made, not windows open, so titles do not repeat: after Child 2 is closed the next
// is still Child 3.
int g_children_made = 0;

void log_event(const std::string& e) {
    g_log_text += e;
    g_log_text += ';';
    if (g_log_text.size() > 4000) g_log_text.erase(0, g_log_text.size() - 4000);
    if (g_log) SetWindowText(g_log, g_log_text.c_str());
}

// Gives "-" for no window, so an entry keeps all its fields. Titles are cut at 63 characters by
// the buffer.
std::string name_of(HWND hwnd) {
    if (!hwnd) return "-";
    char buf[64];
    GetWindowText(hwnd, buf, sizeof buf);
    return buf;
}

HWND active_child() {
    // The low word of the answer is the window; the high word tells whether it is maximized and is
    // dropped.
    return g_client ? static_cast<HWND>(LOWORD(SendMessage(g_client, WM_MDIGETACTIVE, 0, 0))) : 0;
}

void new_child() {
    std::string title = "Child " + std::to_string(++g_children_made);
    MDICREATESTRUCT mcs {};
    mcs.szClass = "MdiDemoChild";
    mcs.szTitle = title.c_str();
    mcs.hOwner = g_inst;
    mcs.x = mcs.y = mcs.cx = mcs.cy = CW_USEDEFAULT;
    // SendMessage returns after the window has been created, so the local title and structure live
    // long enough.
    SendMessage(g_client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mcs));
}

// Blocks until the box is answered, then logs the button's id: Yes gives "box:6" and No "box:7".
void box(const char* text, UINT type) {
    int r = MessageBox(g_frame, text, "MDI Demo", type);
    log_event("box:" + std::to_string(r));
}

BOOL CALLBACK MODALPROC(HWND dlg, UINT msg, WPARAM wp, LPARAM) {
    switch (msg) {
    // TRUE lets the dialog manager give the focus to the first control that can take it.
    case WM_INITDIALOG: log_event("init:modal"); return TRUE;
    case WM_COMMAND:
        if (wp == IDOK || wp == IDCANCEL) {
            // The id becomes DialogBox's return value, so OK ends up as "dialog:1" and Cancel as
            // "dialog:2".
            EndDialog(dlg, static_cast<int>(wp));
            return TRUE;
        }
        return FALSE;
    default: return FALSE;
    }
}

BOOL CALLBACK MODELESSPROC(HWND dlg, UINT msg, WPARAM wp, LPARAM) {
    switch (msg) {
    case WM_INITDIALOG: log_event("init:modeless"); return TRUE;
    case WM_COMMAND:
        if (wp == IDCANCEL) {
            // A modeless dialog has to be destroyed directly; EndDialog is for the modal kind.
            DestroyWindow(dlg);
            return TRUE;
        }
        return FALSE;
    case WM_DESTROY:
        log_event("destroy:modeless");
        // Clearing the handle here covers every way the dialog can go, including with its owner,
        // the frame. Without it the menu command could not open the dialog again and the message
        // loop would go on using a dead handle.
        g_modeless = 0;
        return FALSE;
    default: return FALSE;
    }
}

void command(HWND hwnd, WPARAM id) {
    switch (id) {
    case kNew: new_child(); break;
    case kClose:
        // A document window is closed through the client, which keeps track of its children and
        // picks the next active one. With no active window nothing happens.
        if (HWND c = active_child()) SendMessage(g_client, WM_MDIDESTROY, c, 0);
        break;
    case kExit: DestroyWindow(hwnd); break;
    case kTile: SendMessage(g_client, WM_MDITILE, 0, 0); break;
    case kCascade: SendMessage(g_client, WM_MDICASCADE, 0, 0); break;
    case kArrange: SendMessage(g_client, WM_MDIICONARRANGE, 0, 0); break;
    case kModal:
    case kMissing: {
        // kMissing asks for a name that g_resources does not register, so DialogBox fails and its
        // error value is logged in place of a button id.
        int r = DialogBox(g_inst, id == kModal ? "DemoModal" : "NoSuchDialog", hwnd, MODALPROC);
        log_event("dialog:" + std::to_string(r));
        break;
    }
    case kModeless:
        // One modeless dialog at a time: choosing the command again while it is open does nothing.
        if (!g_modeless) g_modeless = CreateDialog(g_inst, "DemoModeless", hwnd, MODELESSPROC);
        break;
    case kBoxOk: box("Plain information.", MB_OK | MB_ICONASTERISK); break;
    case kBoxOkCancel: box("Carry on with this?", MB_OKCANCEL | MB_ICONEXCLAMATION); break;
    case kBoxYesNo: box("Keep the change?", MB_YESNO | MB_ICONQUESTION); break;
    case kBoxYesNoCancel: box("Save the document before closing it?", MB_YESNOCANCEL | MB_ICONHAND); break;
    // The second button is the default, so Enter answers No.
    case kBoxSecondDefault: box("Remove the document?", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2); break;
    case kBoxTaskModal: box("Every window waits for this one.", MB_OK | MB_TASKMODAL); break;
    case kToggle: {
        HMENU m = GetMenu(hwnd);
        // The menu itself holds the state, with no separate flag. The entry starts checked in
        // kMenu, so the first choice unchecks it.
        bool on = (GetMenuState(m, kToggle, MF_BYCOMMAND) & MF_CHECKED) != 0;
        CheckMenuItem(m, kToggle, MF_BYCOMMAND | (on ? MF_UNCHECKED : MF_CHECKED));
        break;
    }
    // The low word gives the frame's present menu again; the zero high word names no new
    // window-list popup.
    case kSetMenu: SendMessage(g_client, WM_MDISETMENU, 0, MAKELONG(GetMenu(hwnd), 0)); break;
    case kHelp: box("Choose a command from the menus.", MB_OK | MB_ICONASTERISK); break;
    default: break;
    }
}

LRESULT CALLBACK FRAMEPROC(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_CREATE: {
        CLIENTCREATESTRUCT ccs {};
        // The menu was passed to CreateWindow, so it is already attached at this point. The client
        // appends the list of document windows to this popup.
        ccs.hWindowMenu = GetSubMenu(GetMenu(hwnd), 1);
        ccs.idFirstChild = kFirstChild;
        // Created with no size because DefFrameProc fits the client to the frame on WM_SIZE. The
        // parent is hwnd, as g_frame is not assigned until CreateWindow returns.
        g_client = CreateWindow("MDICLIENT", "", WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0, 0, 0, hwnd,
                                static_cast<HMENU>(1), g_inst, &ccs);
        return 0;
    }
    case WM_COMMAND:
        // Logged before the command runs, so results follow their cause:
        // "cmd:1020:0;init:modal;dialog:1;".
        log_event("cmd:" + std::to_string(wp) + ":" + std::to_string(HIWORD(lp)));
        command(hwnd, wp);
        break; // window-list entries are the default procedure's
    case WM_INITMENUPOPUP:
        log_event("initpopup:" + std::to_string(LOWORD(lp)) + ":" + std::to_string(HIWORD(lp)));
        break;
    case kMsgClearLog:
        g_log_text.clear();
        SetWindowText(g_log, "");
        return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: break;
    }
    // The frame must end here, not in DefWindowProc: DefFrameProc does the client's sizing and
    // activates the document chosen from the window list.
    return DefFrameProc(hwnd, g_client, msg, wp, lp);
}

LRESULT CALLBACK CHILDPROC(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_MDIACTIVATE:
        // wParam is 1 for the window gaining activation and 0 for the one losing it; lParam holds
        // the gaining window low and the losing one high. Going from Child 1 to Child 2, the first
        // logs "mdiactivate:Child 1:0:Child 2:Child 1".
        log_event("mdiactivate:" + name_of(hwnd) + ":" + std::to_string(wp) + ":" +
                  name_of(static_cast<HWND>(LOWORD(lp))) + ":" + name_of(static_cast<HWND>(HIWORD(lp))));
        return 0;
    case WM_INITMENUPOPUP:
        log_event("initpopup:" + std::to_string(LOWORD(lp)) + ":" + std::to_string(HIWORD(lp)));
        break;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        // BeginPaint and EndPaint run even for an icon, since they validate the area; otherwise
        // WM_PAINT would keep coming.
        HDC hdc = BeginPaint(hwnd, &ps);
        // An icon with a class icon is the system's to draw.
        if (IsIconic(hwnd)) log_event("paint-icon:" + name_of(hwnd));
        RECT rc;
        GetClientRect(hwnd, &rc);
        SetBkMode(hdc, TRANSPARENT);
        std::string t = name_of(hwnd);
        DrawText(hdc, t.c_str(), -1, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        EndPaint(hwnd, &ps);
        return 0;
    }
    // The window still has its title during WM_DESTROY, so it can be named. The message then goes
    // on to DefMDIChildProc.
    case WM_DESTROY: log_event("destroy:" + name_of(hwnd)); break;
    default: break;
    }
    return DefMDIChildProc(hwnd, msg, wp, lp);
}

LRESULT CALLBACK LOGPROC(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    return DefWindowProc(hwnd, msg, wp, lp);
}

} // namespace

int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int nCmdShow) {
    g_inst = hInstance;
    WNDCLASS wc {};
    wc.lpfnWndProc = FRAMEPROC;
    wc.hInstance = hInstance;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.hIcon = LoadIcon(0, IDI_APPLICATION);
    wc.hbrBackground = static_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
    wc.lpszClassName = "MdiDemoFrame";
    RegisterClass(&wc);
    // The title is drawn centred, so a change of either dimension has to repaint the whole
    // document window.
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = CHILDPROC;
    wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = "MdiDemoChild";
    RegisterClass(&wc);
    wc.style = 0;
    wc.lpfnWndProc = LOGPROC;
    wc.hIcon = 0;
    wc.lpszClassName = "DemoLog";
    RegisterClass(&wc);

    // Made before the frame so that the log is in place for the first event.
    g_log = CreateWindow("DemoLog", "", WS_POPUP, 0, 0, 1, 1, 0, 0, hInstance, nullptr);
    g_frame = CreateWindow("MdiDemoFrame", "MDI Demo", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 10, 10, 600,
                           440, 0, LoadMenu(hInstance, "MdiDemoMenu"), hInstance, nullptr);
    HACCEL keys = LoadAccelerators(hInstance, "MdiDemoKeys");
    ShowWindow(g_frame, nCmdShow);
    UpdateWindow(g_frame);
    // WM_CREATE has set g_client by now, which new_child needs.
    new_child();
    new_child();

    MSG msg;
    while (GetMessage(&msg, 0, 0, 0)) {
        // The dialog comes first so that Tab, Enter and Esc work inside it. A message it has
        // handled must not be translated or dispatched again.
        if (g_modeless && IsDialogMessage(g_modeless, &msg)) continue;
        // The MDI system keys, such as Ctrl+F4, are tried before the program's own table; a key
        // taken by either goes no further.
        if (TranslateMDISysAccel(g_client, &msg) || TranslateAccelerator(g_frame, keys, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return static_cast<int>(msg.wParam);
}
