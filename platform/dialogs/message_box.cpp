// Message boxes: a dialog of class "MessageBox" laid out at run time from its text, icon and
// buttons, centred on the screen.
#include "dialogs/dialog.h"
#include "display/screen.h"
#include "wm/nonclient.h"
#include "wm/wm.h"
#include "win16.h"
#include <algorithm>
#include <string>
#include <vector>

namespace platform::dialogs {

namespace {

constexpr int kIconId = 0xFFFE;
constexpr int kTextId = 0xFFFF;

struct ButtonSpec {
    int id;
    const char* text;
};

// The order is both the left-to-right order on screen and the index that MB_DEFMASK selects.
// MessageBox builds its buttons from this list and MESSAGEBOXPROC accepts ids from it, so the two
// agree as long as they see the same type bits. There is at least one entry.
std::vector<ButtonSpec> buttons_for(UINT type) {
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return { { IDOK, "OK" }, { IDCANCEL, "Cancel" } };
    case MB_ABORTRETRYIGNORE: return { { IDABORT, "Abort" }, { IDRETRY, "Retry" }, { IDIGNORE, "Ignore" } };
    case MB_YESNOCANCEL: return { { IDYES, "Yes" }, { IDNO, "No" }, { IDCANCEL, "Cancel" } };
    case MB_YESNO: return { { IDYES, "Yes" }, { IDNO, "No" } };
    case MB_RETRYCANCEL: return { { IDRETRY, "Retry" }, { IDCANCEL, "Cancel" } };
    default: return { { IDOK, "OK" } };
    }
}

const char* icon_resource(UINT type) {
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND: return IDI_HAND;
    case MB_ICONEXCLAMATION: return IDI_EXCLAMATION;
    case MB_ICONQUESTION: return IDI_QUESTION;
    case MB_ICONASTERISK: return IDI_ASTERISK;
    default: return nullptr;
    }
}

BOOL CALLBACK MESSAGEBOXPROC(HWND dlg, UINT msg, WPARAM wp, LPARAM) {
    switch (msg) {
    case WM_INITDIALOG: return TRUE;
    case WM_COMMAND: {
        // MessageBox sets this property before it installs the procedure, so it is there for the
        // first command.
        UINT type = GetProp(dlg, "MessageBoxType");
        int id = static_cast<int>(wp);
        bool known = false;
        for (auto& b : buttons_for(type))
            known = known || b.id == id;
        if (id == IDCANCEL && !known) {
            // Escape closes a box without Cancel only when it has a single OK button.
            if ((type & MB_TYPEMASK) == MB_OK) id = IDOK, known = true;
        }
        // An id without a button, such as IDCANCEL in a Yes/No box, is swallowed and the box stays
        // open.
        if (known) EndDialog(dlg, id);
        return TRUE;
    }
    case WM_CTLCOLOR: return FALSE;
    default: return FALSE;
    }
}

} // namespace

} // namespace platform::dialogs

using namespace platform;
using namespace platform::dialogs;

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    if (!text) text = "";
    if (!caption) caption = "Error";
    auto buttons = buttons_for(type);
    const char* icon = icon_resource(type);

    // Measure the text with the system font: wrap at five eighths of the screen.
    auto& screen = display::Screen::the();
    BaseUnits bu = base_units_of(0);
    HDC hdc = GetDC(0);
    HGDIOBJ old = SelectObject(hdc, GetStockObject(SYSTEM_FONT));
    // On a 640 pixel wide screen the wrap width is 400; below 320 pixels the floor of 200 takes
    // over.
    RECT tr { 0, 0, std::max(screen.width() * 5 / 8, 200), 0 };
    // DT_CALCRECT draws nothing and fits tr to the wrapped text. DT_NOPREFIX keeps ampersands
    // literal, matching the SS_NOPREFIX of the control that shows the text.
    DrawText(hdc, text, -1, &tr, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
    SelectObject(hdc, old);
    ReleaseDC(0, hdc);
    // Empty text measures as nothing, so keep a control of at least one pixel by bu.y.
    int text_w = std::max(static_cast<int>(tr.right - tr.left), 1);
    int text_h = std::max(static_cast<int>(tr.bottom - tr.top), bu.y);

    const int margin = bu.x * 2;
    const int icon_w = icon ? 32 + margin : 0;
    const int button_w = std::max(bu.x * 8, 64), button_h = bu.y * 3 / 2 + 2, button_gap = bu.x * 2;
    // With bu at 8 by 16, margin and gap are 16 and a button is 64 by 26. Yes/No/Cancel then needs
    // 3 * 64 + 2 * 16 = 224 pixels, so the client area is at least 256 wide.
    int buttons_w =
        static_cast<int>(buttons.size()) * button_w + static_cast<int>(buttons.size() - 1) * button_gap;
    int client_w = std::max(margin + icon_w + text_w + margin, margin + buttons_w + margin);
    int body_h = std::max(text_h, icon ? 32 : 0);
    int client_h = margin + body_h + margin + button_h + margin;

    // The styles must match those given to CreateWindowEx below, or the frame would take a
    // different share and the client area would miss client_w by client_h.
    Rect outer = wm::window_rect_for_client(WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME, false,
                                            { 0, 0, client_w, client_h });
    int x = (screen.width() - outer.width()) / 2, y = (screen.height() - outer.height()) / 2;

    // Created without WS_VISIBLE, so it stays hidden until its controls are in place.
    HWND box = CreateWindowEx(WS_EX_DLGMODALFRAME, "MessageBox", caption, WS_POPUP | WS_CAPTION | WS_SYSMENU,
                              x, y, outer.width(), outer.height(), owner, 0, 0, nullptr);
    if (!box) return 0;
    SetProp(box, "MessageBoxType", static_cast<HANDLE>(type & 0xFFFF));

    int tx = margin + icon_w;
    int ty = margin + (body_h - text_h) / 2;
    if (icon) {
        HWND ic =
            CreateWindow("Static", "", WS_CHILD | WS_VISIBLE | SS_ICON, margin, margin + (body_h - 32) / 2,
                         32, 32, box, static_cast<HMENU>(kIconId), 0, nullptr);
        SendMessage(ic, STM_SETICON, LoadIcon(0, icon), 0);
    }
    CreateWindow("Static", text, WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, tx, ty, text_w, text_h, box,
                 static_cast<HMENU>(kTextId), 0, nullptr);
    // MB_DEFBUTTON2 is 0x100 and gives index 1. An index past the last button, such as 2 with
    // Yes/No, falls back to the first.
    int def_index = static_cast<int>((type & MB_DEFMASK) >> 8);
    if (def_index >= static_cast<int>(buttons.size())) def_index = 0;
    int bx = (client_w - buttons_w) / 2, by = client_h - margin - button_h;
    HWND def_button = 0;
    for (size_t i = 0; i < buttons.size(); ++i) {
        bool is_def = static_cast<int>(i) == def_index;
        HWND b = CreateWindow("Button", buttons[i].text,
                              WS_CHILD | WS_VISIBLE | WS_TABSTOP | (i == 0 ? WS_GROUP : 0) |
                                  (is_def ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON),
                              bx, by, button_w, button_h, box, static_cast<HMENU>(buttons[i].id), 0, nullptr);
        if (is_def) def_button = b;
        bx += button_w + button_gap;
    }

    // Read before ShowWindow, which may move the activation to the box.
    HWND active_before = GetActiveWindow();
    // Task-modal boxes disable every top-level window of the program; others their owner.
    std::vector<HWND> disabled;
    auto disable = [&](HWND h) {
        // Windows already disabled, for instance by an outer modal box, are not recorded, so the
        // loop after run_modal does not enable them too early. The box is itself a top-level
        // window and must be skipped.
        if (h && h != box && IsWindow(h) && IsWindowEnabled(h)) {
            EnableWindow(h, FALSE);
            disabled.push_back(h);
        }
    };
    if (type & MB_TASKMODAL) {
        for (HWND t = GetWindow(GetDesktopWindow(), GW_CHILD); t; t = GetWindow(t, GW_HWNDNEXT))
            disable(t);
    } else if (owner) {
        disable(wm::top_level_of(owner));
    }
    adopt_as_dialog(box, MESSAGEBOXPROC, def_button ? GetDlgCtrlID(def_button) : IDOK);
    ShowWindow(box, SW_SHOW);
    if (def_button) SetFocus(def_button);
    int result = run_modal(box);
    // The program's windows may have been destroyed while the box ran, hence the IsWindow test.
    for (auto it = disabled.rbegin(); it != disabled.rend(); ++it)
        if (IsWindow(*it)) EnableWindow(*it, TRUE);
    // The windows were still disabled when the box went, so nothing took the activation: give
    // it back to the window that had it, or to the owner.
    if (!GetActiveWindow()) {
        HWND back = owner && IsWindow(owner) ? wm::top_level_of(owner) : active_before;
        if (back && IsWindow(back) && IsWindowVisible(back) && IsWindowEnabled(back)) SetActiveWindow(back);
    }
    return result;
}
