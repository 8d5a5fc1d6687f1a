// Dialogs made from templates: the dialog window class, modal and modeless dialogs.
#pragma once
#include "win16/resource.h"
#include "win16/types.h"

namespace platform::dialogs {

// Creates a dialog from a template; null when it cannot be made. The dialog is shown when its
// template asks for WS_VISIBLE (modal dialogs are always shown by the modal loop).
HWND create_from_template(HINSTANCE inst, const DLGTEMPLATEDEF& tmpl, HWND parent, DLGPROC proc, LPARAM init);

// Runs the modal loop of a dialog made by create_from_template: the owner is disabled while it
// runs. Returns the EndDialog result.
int run_modal(HWND dlg);

// The dialog's procedure and state.
struct DialogState {
    DLGPROC proc { nullptr };
    int result { 0 };
    bool ended { false };
    bool modal { false };
    HFONT font { 0 };
    bool own_font { false };
    HWND saved_focus { 0 };
    bool disabled_owner { false }; // the modal loop disabled the owner and gives it back
    int def_id { IDOK_DEFAULT };
    static constexpr int IDOK_DEFAULT = 1;
};
DialogState* state_of(HWND dlg);
// Makes a window of a dialog class, created directly, a dialog run by proc.
void adopt_as_dialog(HWND dlg, DLGPROC proc, int def_id);

// Dialog units of a dialog in pixels: x for 4 units, y for 8 units.
struct BaseUnits {
    int x { 8 };
    int y { 16 };
};
BaseUnits base_units_of(HFONT font);

void register_dialogs();

} // namespace platform::dialogs
