// Dialog boxes: creation from templates, the default dialog procedure, modal loops and the
// dialog keyboard (Tab, arrows, Enter, Escape, mnemonics).
#include "dialogs/dialog.h"
#include "kernel/resource_registry.h"
#include "wm/nonclient.h"
#include "wm/wm.h"
#include "win16.h"
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace platform::dialogs {

namespace {

// One entry per live dialog. A std::map keeps its elements in place when others are added or
// removed, so a DialogState pointer stays valid while nested dialogs come and go, until
// WM_NCDESTROY erases that entry.
std::map<HWND, DialogState>& states() {
    static std::map<HWND, DialogState> s;
    return s;
}

// Finds the lower-case letter after the first single '&', or 0 if there is none. "Save && E&xit"
// steps over the doubled '&' and gives 'x'. A trailing '&' gives 0 and null text is accepted.
char mnemonic_of(const char* t) {
    for (; t && *t; ++t) {
        if (*t == '&') {
            if (t[1] == '&') {
                ++t;
                continue;
            }
            return static_cast<char>(std::tolower(static_cast<unsigned char>(t[1])));
        }
    }
    return 0;
}

bool class_is(HWND hwnd, const char* name) {
    char buf[32];
    GetClassName(hwnd, buf, sizeof buf);
    return strcasecmp(buf, name) == 0;
}

// A control can take the focus when it is shown and enabled itself: the dialog may still be hidden.
bool can_take_focus(HWND c) { return (GetWindowLong(c, GWL_STYLE) & WS_VISIBLE) && IsWindowEnabled(c); }

// Focus to a control the way the dialog keyboard does: an edit control's text is selected.
void focus_control(HWND dlg, HWND ctl) {
    if (!ctl) return;
    // The code is asked for before the focus moves. The dialog's state is looked up only at the
    // end, because the messages sent in between can run code that destroys the dialog.
    LRESULT code = SendMessage(ctl, WM_GETDLGCODE, 0, 0);
    SetFocus(ctl);
    if (code & DLGC_HASSETSEL) SendMessage(ctl, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
    if (auto* st = state_of(dlg)) st->saved_focus = ctl;
}

// Takes the first usable WS_TABSTOP child in window order. If there is none, the second pass
// settles for any usable child that is not a static.
HWND first_tab_stop(HWND dlg) {
    for (HWND c = GetWindow(dlg, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        if ((GetWindowLong(c, GWL_STYLE) & WS_TABSTOP) && can_take_focus(c)) return c;
    for (HWND c = GetWindow(dlg, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        if (can_take_focus(c) && !class_is(c, "Static")) return c;
    return 0;
}

// The control of dlg that holds hwnd (hwnd itself or its ancestor that is a direct child).
HWND control_of(HWND dlg, HWND hwnd) {
    // Climbs from a nested window, such as the edit inside a combo box, to the direct child of
    // dlg. The dialog itself and windows outside it give 0.
    while (hwnd && GetParent(hwnd) != dlg) {
        HWND p = GetParent(hwnd);
        if (!p || !IsChild(dlg, hwnd)) return 0;
        hwnd = p;
    }
    return hwnd;
}

void press_button(HWND btn) {
    // A button pressed from the keyboard goes through its own Space handling, so check boxes
    // and radio buttons toggle as they would under the mouse.
    SendMessage(btn, WM_KEYDOWN, VK_SPACE, 1);
    // The high bits mark a key that was down and is now released; the low bit is a repeat count of
    // one.
    SendMessage(btn, WM_KEYUP, VK_SPACE, static_cast<LPARAM>(0xC0000001u));
}

// Acts on the first visible child whose text carries the letter and returns true when the key is
// used up. That includes a label with no usable control after it, where nothing gets the focus.
bool handle_mnemonic(HWND dlg, char ch) {
    char c = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (!c) return false;
    HWND focus = control_of(dlg, GetFocus());
    // Search from after the focused control, wrapping, as repeated presses cycle.
    std::vector<HWND> all;
    for (HWND k = GetWindow(dlg, GW_CHILD); k; k = GetWindow(k, GW_HWNDNEXT))
        all.push_back(k);
    // With five children and the focus on index 2, start is 3 and the order is 3, 4, 0, 1, 2, so
    // the focused control comes last. Without a focused control the search begins at 0.
    size_t start = 0;
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i] == focus) start = i + 1;
    for (size_t n = 0; n < all.size(); ++n) {
        HWND k = all[(start + n) % all.size()];
        if (!IsWindowVisible(k)) continue;
        LONG style = GetWindowLong(k, GWL_STYLE);
        // The '&' in such a static is plain text, not a mnemonic.
        if (class_is(k, "Static") && (style & SS_NOPREFIX)) continue;
        if (mnemonic_of(wm::text_of(k).c_str()) != c) continue;
        if (class_is(k, "Static") || (class_is(k, "Button") && (style & 0x0F) == BS_GROUPBOX)) {
            // A label gives the focus to the next control that can take it.
            HWND next = GetWindow(k, GW_HWNDNEXT);
            while (next && (!can_take_focus(next) || class_is(next, "Static")))
                next = GetWindow(next, GW_HWNDNEXT);
            if (next) focus_control(dlg, next);
            return true;
        }
        // A disabled match does not end the search; a later control with the same letter can still
        // answer. Labels were dealt with above, so they work even when disabled.
        if (!IsWindowEnabled(k)) continue;
        if (class_is(k, "Button")) {
            LONG kind = style & 0x0F;
            // Push buttons are pressed without taking the focus; check boxes and radio buttons
            // take it first.
            if (kind != BS_PUSHBUTTON && kind != BS_DEFPUSHBUTTON) focus_control(dlg, k);
            press_button(k);
            return true;
        }
        focus_control(dlg, k);
        return true;
    }
    return false;
}

// A disabled button swallows the command, but a missing one does not: Escape still sends IDCANCEL,
// with a null control handle, to a dialog that has no Cancel button.
void send_command(HWND dlg, int id) {
    HWND btn = GetDlgItem(dlg, id);
    if (btn && !IsWindowEnabled(btn)) return;
    SendMessage(dlg, WM_COMMAND, static_cast<WPARAM>(id), MAKELPARAM(btn, BN_CLICKED));
}

LRESULT CALLBACK DIALOGWNDPROC(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    // Messages sent during CreateWindowEx arrive before the state is stored and go straight to
    // DefDlgProc. After proc returns, st is not used again, because proc may have destroyed the
    // dialog.
    DialogState* st = state_of(hwnd);
    if (st && st->proc) {
        BOOL handled = st->proc(hwnd, msg, wp, lp);
        switch (msg) {
        case WM_CTLCOLOR:
        case WM_COMPAREITEM:
        case WM_VKEYTOITEM:
        case WM_CHARTOITEM:
        case WM_QUERYDRAGICON:
            // For these messages the result is itself the answer, such as a brush or an item
            // index, so it is passed on unchanged instead of becoming TRUE.
            if (handled) return handled;
            break;
        // FALSE is an answer here too: it tells create_from_template to leave the focus alone.
        case WM_INITDIALOG: return handled;
        default:
            if (handled) return TRUE;
            break;
        }
    }
    return DefDlgProc(hwnd, msg, wp, lp);
}

} // namespace

DialogState* state_of(HWND dlg) {
    auto it = states().find(dlg);
    return it == states().end() ? nullptr : &it->second;
}

// Only the procedure and default id are set; an existing entry keeps its other fields, and a new
// one has no font of its own.
void adopt_as_dialog(HWND dlg, DLGPROC proc, int def_id) {
    DialogState& st = states()[dlg];
    st.proc = proc;
    st.def_id = def_id;
}

// Measures the font on a screen DC, with the system font standing in for 0. The old font is
// selected back before the DC is released, and a metric that is not positive leaves the BaseUnits
// default of 8 or 16.
BaseUnits base_units_of(HFONT font) {
    HDC hdc = GetDC(0);
    HGDIOBJ old = SelectObject(hdc, font ? font : GetStockObject(SYSTEM_FONT));
    TEXTMETRIC tm {};
    GetTextMetrics(hdc, &tm);
    SelectObject(hdc, old);
    ReleaseDC(0, hdc);
    BaseUnits bu;
    if (tm.tmAveCharWidth > 0) bu.x = tm.tmAveCharWidth;
    if (tm.tmHeight > 0) bu.y = tm.tmHeight;
    return bu;
}

HWND create_from_template(HINSTANCE inst, const DLGTEMPLATEDEF& t, HWND parent, DLGPROC proc, LPARAM init) {
    HFONT font = 0;
    bool own_font = false;
    if ((t.style & DS_SETFONT) && t.face) {
        // Points at 96 dots per inch.
        int height = -(t.pointsize * 96 + 36) / 72;
        // A negative height asks for character height, not cell height. 8 points give -(768 + 36)
        // / 72 = -11.
        font = CreateFont(height, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, t.face);
        own_font = font != 0;
    }
    BaseUnits bu = base_units_of(font);
    // With base units of 8 by 16, a 50 by 14 unit button becomes 100 by 28 pixels. Division
    // truncates.
    auto px = [&](int v) { return (v * bu.x) / 4; };
    auto py = [&](int v) { return (v * bu.y) / 8; };

    DWORD style =
        t.style & ~(DS_SETFONT | DS_MODALFRAME | DS_ABSALIGN | DS_SYSMODAL | DS_LOCALEDIT | DS_NOIDLEMSG);
    // The window stays hidden until its controls exist and WM_INITDIALOG has run; the template's
    // WS_VISIBLE is honoured at the end.
    style &= ~WS_VISIBLE;
    DWORD exstyle = (t.style & DS_MODALFRAME) ? WS_EX_DLGMODALFRAME : 0;
    // The template's size is the client area's.
    Rect outer = wm::window_rect_for_client(style, exstyle, t.menu != nullptr, { 0, 0, px(t.cx), py(t.cy) });
    int x = px(t.x), y = py(t.y);
    // Template coordinates count from the parent's client area unless DS_ABSALIGN makes them
    // screen coordinates.
    if (!(t.style & DS_ABSALIGN) && parent) {
        POINT o { 0, 0 };
        ClientToScreen(parent, &o);
        x += o.x;
        y += o.y;
    }
    const char* cls = t.cls && *t.cls ? t.cls : "Dialog";
    // outer surrounds a client area at 0, 0, so adding its left and top puts the client corner,
    // not the frame's, at x, y. Without WS_CHILD, parent becomes the owner, which run_modal later
    // asks for.
    HWND dlg = CreateWindowEx(exstyle, cls, t.caption ? t.caption : "", style & ~WS_CHILD, x + outer.left,
                              y + outer.top, outer.width(), outer.height(), parent, 0, inst, nullptr);
    if (!dlg) {
        // No state owns the font yet. Once it is stored below, WM_NCDESTROY deletes it.
        if (own_font) DeleteObject(font);
        return 0;
    }
    DialogState& st = states()[dlg];
    st.proc = proc;
    st.font = font;
    st.own_font = own_font;
    if (t.menu) SetMenu(dlg, LoadMenu(inst, t.menu));

    for (int i = 0; i < t.count; ++i) {
        const DLGITEMDEF& it = t.items[i];
        DWORD cs = it.style | WS_CHILD;
        HWND c = CreateWindow(it.cls, it.text ? it.text : "", cs, px(it.x), py(it.y), px(it.cx), py(it.cy),
                              dlg, static_cast<HMENU>(it.id), inst, nullptr);
        if (c && font) SendMessage(c, WM_SETFONT, font, FALSE);
        // The class is checked as well because the low style bits mean something else in other
        // classes. If several default buttons are listed, the last one sets the id.
        if (c && (it.style & 0x0F) == BS_DEFPUSHBUTTON && strcasecmp(it.cls, "Button") == 0)
            st.def_id = it.id;
    }
    if (font) SendMessage(dlg, WM_SETFONT, font, FALSE);
    HWND first = first_tab_stop(dlg);
    // TRUE from the procedure asks for the default focus; FALSE means it has placed the focus
    // itself. The procedure may also destroy the dialog, hence the IsWindow checks before anything
    // more is done with it.
    if (SendMessage(dlg, WM_INITDIALOG, first, init) && IsWindow(dlg)) {
        if (first && IsWindow(first)) focus_control(dlg, first);
    }
    if (!IsWindow(dlg)) return 0;
    if (t.style & WS_VISIBLE) ShowWindow(dlg, SW_SHOW);
    return dlg;
}

// Returns -1 if dlg has no state or loses it before the loop is over; otherwise the dialog is
// destroyed here before the result is returned.
int run_modal(HWND dlg) {
    DialogState* st = state_of(dlg);
    if (!st) return -1;
    st->modal = true;
    HWND owner = GetWindow(dlg, GW_OWNER);
    // Only an owner that was enabled is disabled and later restored. A second modal dialog on an
    // already disabled owner therefore leaves it disabled for the first.
    bool owner_was_enabled = owner && IsWindowEnabled(owner);
    if (owner_was_enabled) EnableWindow(owner, FALSE);
    st->disabled_owner = owner_was_enabled;
    // EndDialog may already have been called from WM_INITDIALOG; then the dialog is never shown,
    // the loop does not run and the result is returned at once.
    if (!state_of(dlg)->ended) {
        ShowWindow(dlg, SW_SHOW);
        // A focus already inside the dialog is kept, so a choice made during WM_INITDIALOG
        // survives.
        if (!GetFocus() || !IsChild(dlg, GetFocus())) {
            HWND f = state_of(dlg)->saved_focus;
            if (f && IsWindow(f)) SetFocus(f);
        }
    }
    {
        wm::ModalLoopScope scope;
        MSG msg;
        // The state is looked up again on each pass, since a dispatched message can destroy the
        // dialog and erase its entry.
        while (IsWindow(dlg) && state_of(dlg) && !state_of(dlg)->ended) {
            if (!GetMessage(&msg, 0, 0, 0)) {
                // WM_QUIT is posted again so that the loop outside this one also sees it and ends.
                PostQuitMessage(static_cast<int>(msg.wParam));
                break;
            }
            if (!IsDialogMessage(dlg, &msg)) {
                TranslateMessage(&msg);
                DispatchMessage(&msg);
            }
        }
    }
    int result = state_of(dlg) ? state_of(dlg)->result : -1;
    // The owner is enabled again before the dialog goes, so that it becomes active.
    if (owner_was_enabled && IsWindow(owner)) EnableWindow(owner, TRUE);
    if (IsWindow(dlg)) DestroyWindow(dlg);
    return result;
}

void register_dialogs() {
    WNDCLASS wc {};
    wc.lpfnWndProc = DIALOGWNDPROC;
    wc.cbWndExtra = 16;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.lpszClassName = "Dialog";
    wm::register_system_class(wc);
    // The same procedure serves both classes; adopt_as_dialog gives a directly created window its
    // state.
    wc.lpszClassName = "MessageBox";
    wm::register_system_class(wc);
}

} // namespace platform::dialogs

using namespace platform;
using namespace platform::dialogs;

int DialogBox(HINSTANCE inst, LPCSTR tmpl, HWND parent, DLGPROC proc) {
    return DialogBoxParam(inst, tmpl, parent, proc, 0);
}

// -1 stands for a missing template or a dialog that could not be made, since 0 can be a genuine
// EndDialog result.
int DialogBoxParam(HINSTANCE inst, LPCSTR tmpl, HWND parent, DLGPROC proc, LPARAM init) {
    const DLGTEMPLATEDEF* t = resources::find_dialog(tmpl);
    if (!t) return -1;
    HWND dlg = create_from_template(inst, *t, parent, proc, init);
    if (!dlg) return -1;
    return run_modal(dlg);
}

HWND CreateDialog(HINSTANCE inst, LPCSTR tmpl, HWND parent, DLGPROC proc) {
    return CreateDialogParam(inst, tmpl, parent, proc, 0);
}

HWND CreateDialogParam(HINSTANCE inst, LPCSTR tmpl, HWND parent, DLGPROC proc, LPARAM init) {
    const DLGTEMPLATEDEF* t = resources::find_dialog(tmpl);
    if (!t) return 0;
    return create_from_template(inst, *t, parent, proc, init);
}

// Records the result and marks the dialog ended; it does not destroy the window. run_modal sees
// the mark and does that. On a dialog not marked modal nothing else happens, and a second call
// replaces the result.
void EndDialog(HWND dlg, int result) {
    DialogState* st = state_of(dlg);
    if (!st) return;
    st->result = result;
    st->ended = true;
    if (st->modal) {
        // Hidden at once; destroyed when its loop returns.
        HWND owner = GetWindow(dlg, GW_OWNER);
        // The owner is enabled before the dialog is hidden, so that it can take over the
        // activation.
        if (st->disabled_owner && owner && IsWindow(owner)) EnableWindow(owner, TRUE);
        ShowWindow(dlg, SW_HIDE);
    }
}

LRESULT DefDlgProc(HWND dlg, UINT msg, WPARAM wp, LPARAM lp) {
    DialogState* st = state_of(dlg);
    switch (msg) {
    case WM_INITDIALOG: return 0;
    // Closing acts as Cancel: the procedure decides what happens, and a disabled Cancel button
    // makes the close do nothing.
    case WM_CLOSE: send_command(dlg, IDCANCEL); return 0;
    case WM_ACTIVATE:
        if (!st) break;
        // The focused control is remembered on deactivation and gets the focus back on activation,
        // or the first tab stop does if that control has gone.
        if (LOWORD(wp) == WA_INACTIVE) {
            HWND f = GetFocus();
            if (f && IsChild(dlg, f)) st->saved_focus = f;
        } else {
            HWND f = st->saved_focus && IsWindow(st->saved_focus) ? st->saved_focus : first_tab_stop(dlg);
            if (f)
                SetFocus(f);
            else
                SetFocus(dlg);
        }
        return 0;
    // When the dialog itself gets the focus, it hands it on to a control.
    case WM_SETFOCUS: {
        HWND f = st && st->saved_focus && IsWindow(st->saved_focus) ? st->saved_focus : first_tab_stop(dlg);
        if (f) SetFocus(f);
        return 0;
    }
    case WM_ERASEBKGND: {
        HDC hdc = static_cast<HDC>(wp);
        // The message goes through the dialog's own procedure, which can supply the brush. With
        // none, the colour index plus one stands in for a brush handle.
        HBRUSH b = static_cast<HBRUSH>(SendMessage(dlg, WM_CTLCOLOR, hdc, MAKELPARAM(dlg, 4)));
        if (!b) b = static_cast<HBRUSH>(COLOR_WINDOW + 1);
        RECT rc;
        GetClientRect(dlg, &rc);
        FillRect(hdc, &rc, b);
        return 1;
    }
    case DM_GETDEFID: return st ? MAKELONG(st->def_id, DC_HASDEFID) : 0;
    case DM_SETDEFID:
        if (st) st->def_id = wp;
        return TRUE;
    case WM_NEXTDLGCTL: {
        // A non-zero low word in lp means wp is the control's handle; otherwise wp is a direction,
        // non-zero for the previous tab stop.
        HWND target = LOWORD(lp) ? static_cast<HWND>(wp) : GetNextDlgTabItem(dlg, GetFocus(), wp != 0);
        if (target) focus_control(dlg, target);
        return 0;
    }
    case WM_GETFONT: return st ? st->font : 0;
    case WM_NCDESTROY:
        if (st) {
            // Only a font made from the template is deleted; one set from elsewhere belongs to its
            // maker. st dangles after the erase and is not used again.
            if (st->own_font) DeleteObject(st->font);
            states().erase(dlg);
        }
        return DefWindowProc(dlg, msg, wp, lp);
    default: break;
    }
    return DefWindowProc(dlg, msg, wp, lp);
}

// TRUE means the message is finished with, including the case where it was dispatched below as
// ordinary input, so the caller must not dispatch it again. FALSE leaves messages of windows
// outside the dialog to the caller.
BOOL IsDialogMessage(HWND dlg, MSG* msg) {
    if (!msg || !IsWindow(dlg)) return FALSE;
    if (msg->hwnd != dlg && !IsChild(dlg, msg->hwnd)) return FALSE;
    HWND target = msg->hwnd;
    LRESULT code = SendMessage(target, WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg));
    if (msg->message == WM_KEYDOWN && !(code & (DLGC_WANTALLKEYS))) {
        bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
        switch (msg->wParam) {
        case VK_TAB:
            // A control that wants Tab gets it: the break leads to the normal dispatch at the end.
            // The arrow keys below work the same way.
            if (code & DLGC_WANTTAB) break;
            focus_control(dlg, GetNextDlgTabItem(dlg, control_of(dlg, GetFocus()), shift));
            return TRUE;
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN: {
            if (code & DLGC_WANTARROWS) break;
            bool prev = msg->wParam == VK_LEFT || msg->wParam == VK_UP;
            HWND cur = control_of(dlg, GetFocus());
            HWND next = GetNextDlgGroupItem(dlg, cur, prev);
            if (next && next != cur) {
                focus_control(dlg, next);
                LRESULT nc = SendMessage(next, WM_GETDLGCODE, 0, 0);
                // Arrowing onto an automatic radio button also checks it; other controls only
                // receive the focus.
                if ((nc & DLGC_RADIOBUTTON) && (GetWindowLong(next, GWL_STYLE) & 0x0F) == BS_AUTORADIOBUTTON)
                    press_button(next);
            }
            return TRUE;
        }
        case VK_RETURN: {
            HWND f = control_of(dlg, GetFocus());
            LRESULT fc = f ? SendMessage(f, WM_GETDLGCODE, 0, 0) : 0;
            // A focused push button takes Enter ahead of the default button. If it is disabled,
            // the key is used up without a command.
            if (fc & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) {
                if (IsWindowEnabled(f))
                    SendMessage(dlg, WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(f)),
                                MAKELPARAM(f, BN_CLICKED));
                return TRUE;
            }
            LRESULT def = SendMessage(dlg, DM_GETDEFID, 0, 0);
            // DM_GETDEFID packs the id in the low word and DC_HASDEFID in the high word; without
            // that mark Enter means IDOK.
            int id = HIWORD(def) == DC_HASDEFID ? LOWORD(def) : IDOK;
            send_command(dlg, id);
            return TRUE;
        }
        case VK_ESCAPE: send_command(dlg, IDCANCEL); return TRUE;
        default: break;
        }
    }
    if (msg->message == WM_SYSCHAR) {
        if (handle_mnemonic(dlg, static_cast<char>(msg->wParam))) return TRUE;
    }
    // A plain letter works as a mnemonic only if the control wants no characters, so typing in an
    // edit control is not intercepted. Space and control characters are left out.
    if (msg->message == WM_CHAR && !(code & (DLGC_WANTCHARS | DLGC_WANTALLKEYS | DLGC_WANTMESSAGE)) &&
        msg->wParam > ' ') {
        if (handle_mnemonic(dlg, static_cast<char>(msg->wParam))) return TRUE;
    }
    TranslateMessage(msg);
    DispatchMessage(msg);
    return TRUE;
}

HWND GetDlgItem(HWND dlg, int id) {
    // Ids are compared as 16-bit words, so -1 finds a control whose id is 65535. With duplicates
    // the first child wins.
    for (HWND c = GetWindow(dlg, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        if (GetWindowWord(c, GWW_ID) == static_cast<WORD>(id)) return c;
    return 0;
}

int GetDlgCtrlID(HWND hwnd) { return GetWindowWord(hwnd, GWW_ID); }

void SetDlgItemText(HWND dlg, int id, LPCSTR text) {
    if (HWND c = GetDlgItem(dlg, id)) SetWindowText(c, text);
}

int GetDlgItemText(HWND dlg, int id, LPSTR buffer, int size) {
    HWND c = GetDlgItem(dlg, id);
    if (!c) {
        // A missing control leaves an empty string, so callers such as GetDlgItemInt can read the
        // buffer regardless.
        if (buffer && size > 0) buffer[0] = 0;
        return 0;
    }
    return GetWindowText(c, buffer, size);
}

void SetDlgItemInt(HWND dlg, int id, UINT value, BOOL is_signed) {
    char buf[16];
    if (is_signed)
        snprintf(buf, sizeof buf, "%d", static_cast<int>(value));
    else
        snprintf(buf, sizeof buf, "%u", value);
    SetDlgItemText(dlg, id, buf);
}

UINT GetDlgItemInt(HWND dlg, int id, BOOL* ok, BOOL is_signed) {
    char buf[32];
    GetDlgItemText(dlg, id, buf, sizeof buf);
    char* end = nullptr;
    long v = strtol(buf, &end, 10);
    // The whole text must be a number: "", "12a" and "70000" fail, and "-5" passes only when
    // is_signed. Failure returns 0, so only ok tells it from a real zero.
    bool good = end && end != buf && *end == 0 && (is_signed || v >= 0) && v <= 65535 && v >= -32768;
    if (ok) *ok = good ? TRUE : FALSE;
    return good ? static_cast<UINT>(v) : 0;
}

LRESULT SendDlgItemMessage(HWND dlg, int id, UINT msg, WPARAM wp, LPARAM lp) {
    HWND c = GetDlgItem(dlg, id);
    return c ? SendMessage(c, msg, wp, lp) : 0;
}

// Returns the next usable tab stop after ctl, wrapping at the ends, or ctl itself if there is no
// stop at all.
HWND GetNextDlgTabItem(HWND dlg, HWND ctl, BOOL previous) {
    std::vector<HWND> stops;
    for (HWND c = GetWindow(dlg, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        if ((GetWindowLong(c, GWL_STYLE) & WS_TABSTOP) && can_take_focus(c)) stops.push_back(c);
    if (stops.empty()) return ctl;
    // Position of ctl among all children, to find the next stop after it.
    std::vector<HWND> all;
    for (HWND c = GetWindow(dlg, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        all.push_back(c);
    auto index_in_all = [&](HWND h) {
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i] == h) return static_cast<int>(i);
        return -1;
    };
    int at = index_in_all(ctl);
    // ctl is null or not a direct child, so the walk begins at the end it would have entered from.
    if (at < 0) return previous ? stops.back() : stops.front();
    int n = static_cast<int>(all.size());
    for (int k = 1; k <= n; ++k) {
        // Adding n keeps the index from going negative: from 0 backwards among five children, (0 -
        // 1 + 5) % 5 = 4. The last step, k = n, comes back to ctl.
        int i = previous ? (at - k + n) % n : (at + k) % n;
        HWND c = all[static_cast<size_t>(i)];
        if ((GetWindowLong(c, GWL_STYLE) & WS_TABSTOP) && can_take_focus(c)) return c;
    }
    return ctl;
}

HWND GetNextDlgGroupItem(HWND dlg, HWND ctl, BOOL previous) {
    std::vector<HWND> all;
    for (HWND c = GetWindow(dlg, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        all.push_back(c);
    int at = -1;
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i] == ctl) at = static_cast<int>(i);
    if (at < 0) return ctl;
    // The group: from the last WS_GROUP at or before ctl up to the next WS_GROUP.
    int start = at;
    // A control that carries WS_GROUP starts its own group, so the walk stops there at once.
    while (start > 0 && !(GetWindowLong(all[static_cast<size_t>(start)], GWL_STYLE) & WS_GROUP))
        --start;
    int end = at + 1;
    while (end < static_cast<int>(all.size()) &&
           !(GetWindowLong(all[static_cast<size_t>(end)], GWL_STYLE) & WS_GROUP))
        ++end;
    int n = end - start;
    for (int k = 1; k <= n; ++k) {
        // Wraps inside the group. For a group of three starting at 3, going back from 3 gives 3 +
        // (0 - 1 + 6) % 3 = 5; the added n * 2 keeps the dividend positive for k up to n.
        int i = start + ((at - start) + (previous ? -k : k) + n * 2) % n;
        HWND c = all[static_cast<size_t>(i)];
        if (can_take_focus(c) && !class_is(c, "Static")) return c;
    }
    return ctl;
}

DWORD GetDialogBaseUnits() {
    BaseUnits bu = base_units_of(0);
    return static_cast<DWORD>(MAKELONG(bu.x, bu.y));
}

// Converts dialog units to pixels in place, using the dialog's font, or the system font if dlg has
// no state. At 8 by 16, a left of 10 and a top of 10 both become 20.
void MapDialogRect(HWND dlg, RECT* rc) {
    if (!rc) return;
    DialogState* st = state_of(dlg);
    BaseUnits bu = base_units_of(st ? st->font : 0);
    rc->left = rc->left * bu.x / 4;
    rc->right = rc->right * bu.x / 4;
    rc->top = rc->top * bu.y / 8;
    rc->bottom = rc->bottom * bu.y / 8;
}
