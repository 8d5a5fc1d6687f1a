// The dialog calls for buttons: they find the control with GetDlgItem and ask it.
#include "win16.h"

BOOL CheckDlgButton(HWND dlg, int id, UINT check) {
    HWND button = GetDlgItem(dlg, id);
    if (!button) return FALSE;
    SendMessage(button, BM_SETCHECK, static_cast<WPARAM>(check), 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND dlg, int id) {
    HWND button = GetDlgItem(dlg, id);
    if (!button) return 0;
    return static_cast<UINT>(SendMessage(button, BM_GETCHECK, 0, 0));
}

BOOL CheckRadioButton(HWND dlg, int first, int last, int check) {
    if (first > last) return FALSE;
    for (int id = first; id <= last; ++id) {
        if (HWND button = GetDlgItem(dlg, id)) SendMessage(button, BM_SETCHECK, id == check ? 1 : 0, 0);
    }
    return TRUE;
}
