// A modal common dialog kept as an object: its dialog procedure finds the object by the
// dialog's handle, which WM_INITDIALOG brings together with the object's address.
#pragma once
#include "commdlg/extended_error.h"
#include "kernel/resource_registry.h"
#include "win16.h"
#include <map>

namespace platform::commdlg {

template <class T> BOOL CALLBACK object_dialog_procedure(HWND dlg, UINT msg, WPARAM wp, LPARAM lp) {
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

// False, with CDERR_NOTEMPLATE for CommDlgExtendedError, when no template of that name exists.
inline bool template_registered(const char* name) {
    if (ResourceRegistry::the().dialog(name)) return true;
    set_extended_error(CDERR_NOTEMPLATE);
    return false;
}

// Runs the object's dialog from its template until it ends: the dialog's result, or -1, with
// CDERR_DIALOGFAILURE, when it could not be made.
template <class T> int run_modal(T& object, const char* template_name, HWND owner) {
    int result = DialogBoxParam(0, template_name, owner, object_dialog_procedure<T>,
                                reinterpret_cast<LPARAM>(&object));
    if (result == -1) set_extended_error(CDERR_DIALOGFAILURE);
    return result;
}

} // namespace platform::commdlg
