// CompanionBox: the Companion Planting dialog, run by COMPANIONDLGPROC. Positions in dialog units.
#include "win16.h"
#include "resources/ids.h"

namespace {

#define COMP_LIST (WS_CHILD | WS_VISIBLE | LBS_SORT | LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP)
#define COMP_BUTTON (WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | WS_TABSTOP)
#define COMP_LTEXT (WS_CHILD | WS_VISIBLE | SS_LEFT | WS_GROUP)

// In creation order, which is also the tab order. Neither button is the default one.
const DLGITEMDEF CompanionBoxItems[] = {
    { "ListBox", "", IDC_VEGLIST, 11, 14, 71, 114, COMP_LIST },   // the vegetables
    { "ListBox", "", IDC_GOODLIST, 110, 14, 71, 114, COMP_LIST }, // good companions
    { "ListBox", "", IDC_BADLIST, 209, 14, 71, 114, COMP_LIST },  // bad companions
    { "Static", "Plant selection :", IDC_VEGLABEL, 12, 4, 69, 8, COMP_LTEXT },
    { "Static", "Good Companions :", IDC_GOODLABEL, 111, 4, 69, 8, COMP_LTEXT },
    { "Static", "Bad Companions :", IDC_BADLABEL, 210, 4, 68, 8, COMP_LTEXT },
    { "Static", "", IDC_EXPLANATIONFRAME, 11, 128, 270, 27, WS_CHILD | WS_VISIBLE | SS_BLACKFRAME },
    { "Static", "", IDC_EXPLANATION, 12, 130, 265, 24, COMP_LTEXT }, // the explanation
    { "Button", "OK", IDOK, 87, 158, 40, 14, COMP_BUTTON },
    { "Button", "Cancel", IDCANCEL, 140, 158, 40, 14, COMP_BUTTON },
};

const DLGTEMPLATEDEF CompanionBox = {
    .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_SETFONT,
    .x = 31,
    .y = 66,
    .cx = 290,
    .cy = 180,
    .caption = "Companion Planting",
    .menu = nullptr,
    .cls = nullptr,
    .pointsize = 8,
    .face = "Helv",
    .items = CompanionBoxItems,
    .count = int(sizeof CompanionBoxItems / sizeof CompanionBoxItems[0]),
};

const resource_script::Registrar reg([] { resource_script::add_dialog("CompanionBox", &CompanionBox); });

} // namespace
