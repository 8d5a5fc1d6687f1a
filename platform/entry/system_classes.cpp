/*
 * Registers the window classes of the built-in subsystems in one fixed sequence; run_program calls
 * it once the desktop exists and before the program's own code runs.
 */
#include "entry/system_classes.h"
#include "commdlg/templates.h"
#include "controls/edit.h"
#include "controls/register_controls.h"
#include "dialogs/dialog.h"
#include "help/help_viewer.h"
#include "mdi/mdi_client.h"
#include "menus/menu.h"

namespace platform {

void register_system_classes() {
    menus::register_menus();
    controls::register_controls();
    controls::register_edit();
    dialogs::register_dialogs();
    mdi::register_mdi();
    help::register_help();
    commdlg::register_commdlg();
}

} // namespace platform
