// A small program on the window system, for testing the platform before the real program
// exists: two overlapped windows that paint text and a DIB, a focusable child that captures
// the mouse and shows an I-beam, and a log of what the windows were told.
//
// The log is the text of a hidden window of class "DemoLog": events separated by ';', newest
// last, so tests read it through the automation driver's `windows` op.
#include "win16.h"
#include <string>
#include <vector>

namespace {

HINSTANCE g_inst;
HWND g_log;
std::string g_log_text;
// Depth counts the kMsgNest calls now on the stack and max the deepest of the current run. Both
// are back at 0 between runs.
int g_nest_depth = 0;
int g_nest_max = 0;
// Counts DemoWindow windows only. The children and the log window are left out, so they can't hold
// off the quit in WM_DESTROY.
int g_live_windows = 0;

constexpr UINT kMsgNest = WM_USER + 100; // wParam: how many levels deeper to go
constexpr UINT kMsgPostThenPaint = WM_USER + 101;
constexpr UINT kMsgPosted = WM_USER + 102;
constexpr UINT kMsgClearLog = WM_USER + 103;

// The whole text is set again after each event. Trimming works by characters, not events, so the
// oldest entry left may have lost its beginning. Events logged before g_log is set stay in the
// string and show up with the next one.
void log_event(const std::string& e) {
    g_log_text += e;
    g_log_text += ';';
    // Keep the last few kilobytes only.
    if (g_log_text.size() > 4000) g_log_text.erase(0, g_log_text.size() - 4000);
    if (g_log) SetWindowText(g_log, g_log_text.c_str());
}

std::string name_of(HWND hwnd) {
    char buf[64];
    GetWindowText(hwnd, buf, sizeof buf);
    return buf;
}

// A 64 x 32 8-bit DIB: a blue-to-red ramp with a green stripe, bottom-up.
struct DemoDib {
    // The order of the fields matters: painting passes the header's address as a BITMAPINFO, whose
    // colour table follows the header directly. Rows of 64 bytes are already a multiple of 4, so
    // bits needs no padding.
    BITMAPINFOHEADER header {};
    RGBQUAD colors[256] {};
    BYTE bits[64 * 32] {};
    DemoDib() {
        header.biSize = sizeof(BITMAPINFOHEADER);
        header.biWidth = 64;
        header.biHeight = 32;
        header.biPlanes = 1;
        header.biBitCount = 8;
        header.biCompression = BI_RGB;
        for (int i = 0; i < 256; ++i)
            colors[i] = { static_cast<BYTE>(255 - i), 0, static_cast<BYTE>(i), 0 };
        // RGBQUAD runs blue, green, red, so index 0 is blue and the high ones red. The ramp's
        // indices end at 63 * 4 = 252, which leaves 255 free for the stripe.
        colors[255] = { 0, 200, 0, 0 };
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 64; ++x)
                bits[y * 64 + x] = (y >= 14 && y < 18) ? 255 : static_cast<BYTE>(x * 4);
    }
};

const DemoDib& demo_dib() {
    static DemoDib dib;
    return dib;
}

LRESULT CALLBACK DEMOCHILDPROC(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_SETFOCUS:
        log_event("setfocus:" + name_of(hwnd));
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_KILLFOCUS:
        log_event("killfocus:" + name_of(hwnd));
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_LBUTTONDOWN:
        // SetFocus delivers the focus messages before it returns, so a press that moves the focus
        // logs "setfocus:" ahead of "down:".
        SetFocus(hwnd);
        SetCapture(hwnd);
        log_event("down:" + std::to_string(static_cast<short>(LOWORD(lp))) + "," +
                  std::to_string(static_cast<short>(HIWORD(lp))));
        return 0;
    case WM_MOUSEMOVE:
        // Only moves under capture are logged. The pointer may then be left of or above the child,
        // so the coordinates are read as signed: a low word of 0xFFFB is -5, not 65531.
        if (GetCapture() == hwnd)
            log_event("drag:" + std::to_string(static_cast<short>(LOWORD(lp))) + "," +
                      std::to_string(static_cast<short>(HIWORD(lp))));
        return 0;
    case WM_LBUTTONUP:
        log_event("up:" + std::to_string(static_cast<short>(LOWORD(lp))) + "," +
                  std::to_string(static_cast<short>(HIWORD(lp))));
        // The release after a double click finds no capture, because that second press came as
        // WM_LBUTTONDBLCLK, which takes none.
        if (GetCapture() == hwnd) ReleaseCapture();
        return 0;
    case WM_LBUTTONDBLCLK: log_event("dblclk"); return 0;
    case WM_KEYDOWN: log_event("key:" + std::to_string(wp)); return 0;
    case WM_CHAR: log_event(std::string("char:") + static_cast<char>(wp)); return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hwnd, &ps);
        RECT rc;
        GetClientRect(hwnd, &rc);
        bool focused = GetFocus() == hwnd;
        SetBkMode(hdc, TRANSPARENT);
        std::string t = name_of(hwnd) + (focused ? " (focus)" : "");
        DrawText(hdc, t.c_str(), -1, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        if (focused) DrawFocusRect(hdc, &rc);
        EndPaint(hwnd, &ps);
        return 0;
    }
    default: return DefWindowProc(hwnd, msg, wp, lp);
    }
}

LRESULT CALLBACK DEMOWNDPROC(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_CREATE: {
        ++g_live_windows;
        // During WM_CREATE, lParam points to the CREATESTRUCT, whose name is the title given to
        // CreateWindow: window "A" gets a child "A child". For a child window the menu argument is
        // its control id, here 10.
        auto* cs = reinterpret_cast<CREATESTRUCT*>(lp);
        std::string child = std::string(cs->lpszName) + " child";
        CreateWindow("DemoChild", child.c_str(), WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 50, 150, 40, hwnd,
                     static_cast<HMENU>(10), g_inst, nullptr);
        return 0;
    }
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hwnd, &ps);
        log_event("paint:" + name_of(hwnd));
        std::string t = "Window " + name_of(hwnd);
        TextOut(hdc, 4, 4, t.c_str(), static_cast<int>(t.size()));
        const auto& dib = demo_dib();
        SetDIBitsToDevice(hdc, 180, 10, 64, 32, 0, 0, 0, 32, dib.bits,
                          reinterpret_cast<const BITMAPINFO*>(&dib.header), DIB_RGB_COLORS);
        EndPaint(hwnd, &ps);
        return 0;
    }
    // This case and WM_SIZE break instead of returning, so DefWindowProc still sees them; on
    // activation it gives the window the focus.
    case WM_ACTIVATE: log_event((wp == WA_INACTIVE ? "deactivate:" : "activate:") + name_of(hwnd)); break;
    case WM_SIZE:
        log_event("size:" + name_of(hwnd) + ":" + std::to_string(LOWORD(lp)) + "x" +
                  std::to_string(HIWORD(lp)));
        break;
    case kMsgNest: {
        ++g_nest_depth;
        if (g_nest_depth > g_nest_max) g_nest_max = g_nest_depth;
        // SendMessage to a window of the same thread calls this procedure directly, so the levels
        // pile up on the stack. wParam 3 goes through 3, 2, 1, 0 and the outermost call logs
        // "nest:4".
        if (wp > 0) SendMessage(hwnd, kMsgNest, static_cast<WPARAM>(wp - 1), 0);
        --g_nest_depth;
        if (g_nest_depth == 0) log_event("nest:" + std::to_string(g_nest_max)), g_nest_max = 0;
        return 0;
    }
    case kMsgPostThenPaint:
        // The paint this asks for must come after the message posted behind it.
        InvalidateRect(hwnd, nullptr, TRUE);
        // WM_PAINT is handed out only when no posted message is waiting, so the log reads
        // "posted:A;paint:A;".
        PostMessage(hwnd, kMsgPosted, 0, 0);
        return 0;
    case kMsgPosted: log_event("posted:" + name_of(hwnd)); return 0;
    case kMsgClearLog:
        // Both copies must go: with the string left filled, the next log_event would bring the old
        // text back.
        g_log_text.clear();
        SetWindowText(g_log, "");
        return 0;
    case WM_DESTROY:
        if (--g_live_windows == 0) PostQuitMessage(0);
        return 0;
    default: break;
    }
    return DefWindowProc(hwnd, msg, wp, lp);
}

// DefWindowProc keeps the window's text, which is all the log window needs.
LRESULT CALLBACK DEMOLOGPROC(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    return DefWindowProc(hwnd, msg, wp, lp);
}

} // namespace

int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int nCmdShow) {
    g_inst = hInstance;
    // One structure serves all three classes, since RegisterClass takes what it needs during the
    // call. Fields not set again carry over, such as hInstance.
    WNDCLASS wc {};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = DEMOWNDPROC;
    wc.hInstance = hInstance;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = "DemoWindow";
    RegisterClass(&wc);
    // Without CS_DBLCLKS the child would get a second WM_LBUTTONDOWN and never log "dblclk".
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = DEMOCHILDPROC;
    wc.hCursor = LoadCursor(0, IDC_IBEAM);
    wc.hbrBackground = static_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = "DemoChild";
    RegisterClass(&wc);
    wc.style = 0;
    wc.lpfnWndProc = DEMOLOGPROC;
    wc.hCursor = 0;
    wc.lpszClassName = "DemoLog";
    RegisterClass(&wc);

    // Created before A and B so that events from their creation have a window to go to. Without
    // WS_VISIBLE it stays hidden.
    g_log = CreateWindow("DemoLog", "", WS_POPUP, 0, 0, 1, 1, 0, 0, hInstance, nullptr);
    HWND a = CreateWindow("DemoWindow", "A", WS_OVERLAPPEDWINDOW, 20, 20, 300, 200, 0, 0, hInstance, nullptr);
    HWND b =
        CreateWindow("DemoWindow", "B", WS_OVERLAPPEDWINDOW, 200, 150, 300, 200, 0, 0, hInstance, nullptr);
    ShowWindow(a, nCmdShow);
    ShowWindow(b, nCmdShow);
    // Sends B's pending WM_PAINT straight to its procedure, ahead of the message loop.
    UpdateWindow(b);

    MSG msg;
    while (GetMessage(&msg, 0, 0, 0)) {
        // Posts the WM_CHAR that belongs to a WM_KEYDOWN, so "key:" is logged before "char:".
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return static_cast<int>(msg.wParam);
}
