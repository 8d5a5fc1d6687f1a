// PrintDlgBox: the modeless dialog shown while a write-up prints. Control 10 gets the file's
// title; any button cancels the job. The Close item of its system menu is grayed by its
// procedure, so the button is the one way out.
#include "win16.h"
#include "resources/ids.h"

namespace {

const DLGITEMDEF PrintDlgBoxItems[] = {
    { "Static", "Printing", -1, 0, 8, 140, 8, WS_CHILD | WS_VISIBLE | SS_CENTER | WS_GROUP },
    { "Static", "", IDC_FILETITLE, 0, 20, 140, 8, WS_CHILD | WS_VISIBLE | SS_CENTER | SS_NOPREFIX },
    { "Button", "Cancel", IDCANCEL, 48, 36, 44, 14,
      WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP },
};

const DLGTEMPLATEDEF PrintDlgBox = {
    WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    40,
    40,
    140,
    58,
    "Tilvara",
    nullptr,
    nullptr,
    0,
    nullptr,
    PrintDlgBoxItems,
    sizeof PrintDlgBoxItems / sizeof PrintDlgBoxItems[0],
};

const resource_script::Registrar reg([] { resource_script::add_dialog("PrintDlgBox", &PrintDlgBox); });

} // namespace
