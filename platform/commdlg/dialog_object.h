// A modal common dialog kept as an object: its dialog procedure finds the object by the
// dialog's handle, which WM_INITDIALOG brings together with the object's address.
#pragma once
#include "win16.h"
#include <map>

namespace platform::commdlg {

template <class T>
BOOL CALLBACK object_dialog_procedure(HWND dlg, UINT msg, WPARAM wp, LPARAM lp) {
    static std::map<HWND, T*> dialogs;
    if (msg == WM_INITDIALOG) {
        auto* self = reinterpret_cast<T*>(lp);
        self->m_dlg = dlg;
        dialogs[dlg] = self;
    }
    auto it = dialogs.find(dlg);
    if (it == dialogs.end()) return FALSE;
    if (msg == WM_NCDESTROY) {
        dialogs.erase(it);
        return FALSE;
    }
    return it->second->handle(msg, wp, lp);
}

} // namespace platform::commdlg
