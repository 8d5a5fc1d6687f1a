// The standard controls on one window, for testing them as a person uses them: a sorted list box
// that notifies, an unsorted one that does not, push buttons, a check box, radio buttons, a group
// box with a button inside, statics, a vertical scroll bar, a drop-down combo box and a pane with
// a window scroll bar.
//
// What the window hears is logged into the text of a hidden window of class "DemoLog": events
// separated by ';', newest last. "cmd:<id>:<code>" for WM_COMMAND, "vscroll:<id>:<code>:<pos>"
// for the scroll bar, "pane:<code>:<pos>" for the pane's own bar. Tests post the kMsg messages
// below to act through the program's side.
#include "win16.h"
#include <string>

namespace {

// Builds one window full of system controls, then turns what they report, and what tests ask of
// them, into log entries. WinMain registers three window classes, makes the log window first and
// the main window second, and fills the main window before showing it. Control notifications and
// kMsg requests both arrive at CONTROLSDEMOPROC, while the pane answers its own scroll bar in
// PANEPROC; both write through log_event. The handles are shared globals, so g_inst and g_main
// must be set before create_controls runs.
HINSTANCE g_inst;
HWND g_log;
HWND g_main;
HWND g_pane;
// The full log; the log window's text is a copy of it, so clearing has to empty both.
std::string g_log_text;

constexpr UINT kMsgClearLog = WM_USER + 103;
constexpr UINT kMsgInsert = WM_USER + 110;    // wParam list id, lParam text index: LB_INSERTSTRING -1
constexpr UINT kMsgAdd = WM_USER + 111;       // wParam list id, lParam text index: LB_ADDSTRING
constexpr UINT kMsgSetCurSel = WM_USER + 112; // wParam list id, lParam index
constexpr UINT kMsgReportChecks = WM_USER + 113;
constexpr UINT kMsgPaneRange = WM_USER + 114;        // wParam the pane bar's maximum (0 hides it)
constexpr UINT kMsgReportItemHeight = WM_USER + 115; // wParam the list id (0: the sorted list)
constexpr UINT kMsgSwapDefault = WM_USER + 116;      // the push button becomes the default one, and back

constexpr int kSorted = 101, kUnsorted = 102, kPush = 201, kDefault = 202, kCheck = 203, kRadio1 = 204,
              kRadio2 = 205, kGroup = 206, kInside = 207, kDisabled = 208, kText = 301, kFrame = 302,
              kIcon = 303, kScroll = 401, kCombo = 501, kSmallFontList = 103, kKeepBarList = 104;

// Twenty names in mixed case and out of order, so the order seen in the sorted list comes from the
// list box itself.
const char* const kVegetables[] = {
    "tomatoes", "Beans, lima", "asparagus", "Cabbage ", "beets",  "Turnips", "carrots",
    "Peas",     "parsnips",    "Radishes",  "lettuce",  "Onions", "okra",    "Melon",
    "kale",     "Garlic",      "endive",    "Dill",     "corn",   "Basil",
};
const char* const kUnsortedItems[] = { "Zucchini", "apple", "Mint" };
const char* const kComboItems[] = { "Text Files (*.txt)", "Bitmaps (*.bmp)", "All Files (*.*)" };
// Texts tests ask the lists to take.
const char* const kTexts[] = { "aardvark", "Mango", "", "Zebra" };

void log_event(const std::string& e) {
    g_log_text += e;
    g_log_text += ';';
    // Trims from the front to hold the text at 4000 characters, and may cut the oldest entry in
    // two: 3995 characters plus "cmd:201:0;" make 4005, so the first 5 go.
    if (g_log_text.size() > 4000) g_log_text.erase(0, g_log_text.size() - 4000);
    if (g_log) SetWindowText(g_log, g_log_text.c_str());
}

// Makes a visible child of g_main. For a child window the menu argument carries the control id,
// which GetDlgItem and WM_COMMAND use later.
HWND control(const char* cls, const char* text, DWORD style, int x, int y, int w, int h, int id) {
    return CreateWindow(cls, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, g_main, static_cast<HMENU>(id),
                        g_inst, nullptr);
}

LRESULT CALLBACK PANEPROC(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_VSCROLL: {
        int pos = GetScrollPos(hwnd, SB_VERT);
        switch (wp) {
        case SB_LINEUP: --pos; break;
        case SB_LINEDOWN: ++pos; break;
        case SB_PAGEUP: pos -= 5; break;
        case SB_PAGEDOWN: pos += 5; break;
        case SB_THUMBTRACK:
        // The thumb position is the low word of lParam, read as signed 16 bits.
        case SB_THUMBPOSITION: pos = static_cast<SHORT>(LOWORD(lp)); break;
        default: break;
        }
        // A scroll bar does not move its own thumb, so the new position has to be set here.
        // SetScrollPos holds it within the range, which is why the log reads it back: page down
        // from 18 asks for 23 and, with a maximum of 20, logs "pane:3:20".
        SetScrollPos(hwnd, SB_VERT, pos, TRUE);
        log_event("pane:" + std::to_string(wp) + ":" + std::to_string(GetScrollPos(hwnd, SB_VERT)));
        return 0;
    }
    default: return DefWindowProc(hwnd, msg, wp, lp);
    }
}

void create_controls() {
    // LBS_STANDARD brings sorting, notification, a border and a scroll bar. The unsorted list
    // below leaves out LBS_NOTIFY, so selecting in it sends the main window nothing.
    HWND sorted = control("ListBox", "", LBS_STANDARD | WS_TABSTOP, 10, 10, 130, 100, kSorted);
    for (const char* v : kVegetables)
        SendMessage(sorted, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(v));
    HWND unsorted = control("ListBox", "", WS_VSCROLL | WS_BORDER | WS_TABSTOP, 150, 10, 100, 100, kUnsorted);
    for (const char* v : kUnsortedItems)
        SendMessage(unsorted, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(v));
    // As a dialog makes it: created in the system font, then given its own.
    HWND small = control("ListBox", "", WS_BORDER, 150, 120, 100, 42, kSmallFontList);
    // Static, so the font is made once and outlives this call: the list box uses the handle but
    // does not own it. The negative height asks for characters 11 units high, not counting
    // internal leading.
    static HFONT helv = CreateFont(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0,
                                   VARIABLE_PITCH | FF_SWISS, "Helv");
    SendMessage(small, WM_SETFONT, helv, FALSE);
    for (const char* v : kUnsortedItems)
        SendMessage(small, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(v));
    // One item fits without scrolling; LBS_DISABLENOSCROLL keeps the bar in view, disabled, where
    // it would otherwise be hidden.
    HWND keep =
        control("ListBox", "", LBS_DISABLENOSCROLL | WS_VSCROLL | WS_BORDER, 10, 300, 100, 40, kKeepBarList);
    SendMessage(keep, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Kept"));
    control("Button", "&Push", BS_PUSHBUTTON | WS_TABSTOP, 270, 10, 80, 24, kPush);
    control("Button", "Default", BS_DEFPUSHBUTTON | WS_TABSTOP, 270, 40, 80, 24, kDefault);
    control("Button", "&Check", BS_AUTOCHECKBOX | WS_TABSTOP, 270, 70, 100, 20, kCheck);
    // WS_GROUP starts the radio group here and the group box's own WS_GROUP ends it, so checking
    // one of these two buttons clears the other and touches nothing else. Creation order matters
    // for this.
    control("Button", "Radio &1", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 270, 92, 100, 20, kRadio1);
    control("Button", "Radio &2", BS_AUTORADIOBUTTON, 270, 114, 100, 20, kRadio2);
    control("Button", "Group", BS_GROUPBOX | WS_GROUP, 260, 140, 120, 60, kGroup);
    // A sibling of the group box, not its child: it merely lies within the box's rectangle, and
    // its clicks go straight to the main window.
    control("Button", "Inside", BS_PUSHBUTTON, 280, 162, 80, 24, kInside);
    control("Static", "Static text that wraps onto a second line", SS_LEFT, 10, 220, 130, 40, kText);
    control("Static", "", SS_BLACKFRAME, 150, 220, 100, 30, kFrame);
    // The "#" form names the icon by number. The size can be 0 by 0 because an SS_ICON static
    // takes its size from the icon.
    control("Static", "#32515", SS_ICON, 270, 220, 0, 0, kIcon);
    control("Button", "Disabled", BS_PUSHBUTTON | WS_DISABLED, 310, 224, 80, 24, kDisabled);
    HWND bar = control("ScrollBar", "", SBS_VERT, 400, 10, 17, 150, kScroll);
    // The maximum of 10 is repeated in the SB_BOTTOM case of CONTROLSDEMOPROC; change both
    // together.
    SetScrollRange(bar, SB_CTL, 0, 10, FALSE);
    // The height of 100 includes the dropped-down list, not just the closed box.
    HWND combo =
        control("ComboBox", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 430, 10, 150, 100, kCombo);
    for (const char* v : kComboItems)
        SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(v));
    SendMessage(combo, CB_SETCURSEL, 0, 0);
    g_pane = CreateWindow("DemoPane", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL, 430, 200, 150, 100,
                          g_main, static_cast<HMENU>(601), g_inst, nullptr);
    SetScrollRange(g_pane, SB_VERT, 0, 20, FALSE);
}

LRESULT CALLBACK CONTROLSDEMOPROC(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    // wParam is the control id and the high word of lParam the notification code, so a click on
    // the push button logs "cmd:201:0".
    case WM_COMMAND: log_event("cmd:" + std::to_string(wp) + ":" + std::to_string(HIWORD(lp))); return 0;
    case WM_VSCROLL: {
        // For a scroll bar control the high word of lParam is the bar's handle, so this case can
        // serve more than one bar.
        HWND bar = static_cast<HWND>(HIWORD(lp));
        int pos = GetScrollPos(bar, SB_CTL);
        switch (wp) {
        case SB_LINEUP: --pos; break;
        case SB_LINEDOWN: ++pos; break;
        case SB_PAGEUP: pos -= 3; break;
        case SB_PAGEDOWN: pos += 3; break;
        case SB_TOP: pos = 0; break;
        case SB_BOTTOM: pos = 10; break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: pos = static_cast<SHORT>(LOWORD(lp)); break;
        default: break;
        }
        // As in the pane, the position is set and then read back within its range: page down from
        // 9 asks for 12 and logs "vscroll:401:3:10".
        SetScrollPos(bar, SB_CTL, pos, TRUE);
        log_event("vscroll:" + std::to_string(GetWindowWord(bar, GWW_ID)) + ":" + std::to_string(wp) + ":" +
                  std::to_string(GetScrollPos(bar, SB_CTL)));
        return 0;
    }
    case WM_CTLCOLOR:
        if (HIWORD(lp) == CTLCOLOR_SCROLLBAR) {
            SetTextColor(static_cast<HDC>(wp), GetSysColor(COLOR_WINDOWTEXT));
            SetBkColor(static_cast<HDC>(wp), GetSysColor(COLOR_WINDOW));
            // A system colour index plus one stands for a brush here. COLOR_SCROLLBAR itself is 0,
            // which would read as no brush.
            return COLOR_SCROLLBAR + 1;
        }
        return DefWindowProc(hwnd, msg, wp, lp);
    case kMsgClearLog:
        g_log_text.clear();
        SetWindowText(g_log, "");
        return 0;
    case kMsgInsert:
    case kMsgAdd: {
        HWND list = GetDlgItem(hwnd, static_cast<int>(wp));
        // The index wraps round the table, so 5 picks entry 1, "Mango".
        const char* text = kTexts[static_cast<size_t>(lp) % (sizeof kTexts / sizeof kTexts[0])];
        // Inserting at -1 appends even in a sorted list, while LB_ADDSTRING puts the text in its
        // sorted place. On the fresh sorted list of 20 items, inserting logs "index:20" and adding
        // "aardvark" logs "index:0".
        LRESULT r = msg == kMsgInsert ? SendMessage(list, LB_INSERTSTRING, static_cast<WPARAM>(-1),
                                                    reinterpret_cast<LPARAM>(text))
                                      : SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
        log_event("index:" + std::to_string(r));
        return 0;
    }
    case kMsgSetCurSel: {
        // A selection made by message sends no LBN_SELCHANGE, so no "cmd" entry goes with this
        // one. An index of -1 clears the selection and also returns LB_ERR, the same value as a
        // failure.
        LRESULT r = SendDlgItemMessage(hwnd, static_cast<int>(wp), LB_SETCURSEL, static_cast<WPARAM>(lp), 0);
        log_event("setcursel:" + std::to_string(r));
        return 0;
    }
    case kMsgReportChecks:
        // One digit per button, in the order check box, first radio, second radio: "checks:101"
        // means the check box and the second radio are on.
        log_event("checks:" + std::to_string(IsDlgButtonChecked(hwnd, kCheck)) +
                  std::to_string(IsDlgButtonChecked(hwnd, kRadio1)) +
                  std::to_string(IsDlgButtonChecked(hwnd, kRadio2)));
        return 0;
    case kMsgPaneRange: SetScrollRange(g_pane, SB_VERT, 0, static_cast<int>(wp), TRUE); return 0;
    case kMsgSwapDefault: {
        // The low four bits of the style hold the button type. The push button alone decides the
        // direction, and both buttons are then set to opposite types so that one default remains.
        bool push_is_default = (GetWindowLong(GetDlgItem(hwnd, kPush), GWL_STYLE) & 0x0F) == BS_DEFPUSHBUTTON;
        SendDlgItemMessage(hwnd, kPush, BM_SETSTYLE, push_is_default ? BS_PUSHBUTTON : BS_DEFPUSHBUTTON,
                           TRUE);
        SendDlgItemMessage(hwnd, kDefault, BM_SETSTYLE, push_is_default ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON,
                           TRUE);
        return 0;
    }
    case kMsgReportItemHeight:
        log_event("itemheight:" + std::to_string(SendDlgItemMessage(hwnd, wp ? static_cast<int>(wp) : kSorted,
                                                                    LB_GETITEMHEIGHT, 0, 0)));
        return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProc(hwnd, msg, wp, lp);
    }
}

// The default procedure stores the text given by SetWindowText, which is all the log window needs.
LRESULT CALLBACK DEMOLOGPROC(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    return DefWindowProc(hwnd, msg, wp, lp);
}

} // namespace

int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int nCmdShow) {
    g_inst = hInstance;
    WNDCLASS wc {};
    wc.lpfnWndProc = CONTROLSDEMOPROC;
    wc.hInstance = hInstance;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = "ControlsDemo";
    RegisterClass(&wc);
    // The same structure is reused, so the pane keeps the cursor and background set for the main
    // window.
    wc.lpfnWndProc = PANEPROC;
    wc.lpszClassName = "DemoPane";
    RegisterClass(&wc);
    wc.lpfnWndProc = DEMOLOGPROC;
    wc.hCursor = 0;
    wc.lpszClassName = "DemoLog";
    RegisterClass(&wc);

    g_log = CreateWindow("DemoLog", "", WS_POPUP, 0, 0, 1, 1, 0, 0, hInstance, nullptr);
    g_main = CreateWindow("ControlsDemo", "Controls", WS_OVERLAPPEDWINDOW, 0, 0, 640, 440, 0, 0, hInstance,
                          nullptr);
    // Called after CreateWindow has returned, not from WM_CREATE, because g_main is still unset
    // while the window is being created.
    create_controls();
    ShowWindow(g_main, nCmdShow);
    UpdateWindow(g_main);

    MSG msg;
    while (GetMessage(&msg, 0, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return static_cast<int>(msg.wParam);
}
