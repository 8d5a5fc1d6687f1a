// AboutBox: the About picture (drawn by ABOUTDLGPROC over the area of the hidden group box)
// beside the product name. No caption bar, the system font; positions in dialog units.
#include "win16.h"
#include "resources/ids.h"

namespace {

const DLGITEMDEF AboutBoxItems[] = {
    { "Static", "Tilvara", -1, 115, 5, 100, 8, WS_CHILD | WS_VISIBLE | SS_CENTER | WS_GROUP },
    { "Button", "", IDC_ABOUTPICTURE, 27, 5, 160, 160,
      WS_CHILD | BS_GROUPBOX }, // hidden: marks the picture's area
    { "Button", "OK", IDOK, 8, 155, 40, 14,
      WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP },
};

const DLGTEMPLATEDEF AboutBox = {
    WS_POPUP | WS_DLGFRAME,
    45,
    10,
    245,
    180,
    nullptr,
    nullptr,
    nullptr,
    0,
    nullptr,
    AboutBoxItems,
    sizeof AboutBoxItems / sizeof AboutBoxItems[0],
};

const resource_script::Registrar reg([] { resource_script::add_dialog("AboutBox", &AboutBox); });

} // namespace
