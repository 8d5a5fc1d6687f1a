// VegBox: the Vegetable Selection dialog, run by VEGDLGPROC. Positions in dialog units.
#include "win16.h"
#include "resources/ids.h"

namespace {

#define VEG_LIST (WS_CHILD | WS_VISIBLE | LBS_SORT | LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP)
#define VEG_BUTTON (WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | WS_TABSTOP)
#define VEG_FRAME (WS_CHILD | WS_VISIBLE | SS_BLACKFRAME)
#define VEG_LTEXT (WS_CHILD | WS_VISIBLE | SS_LEFT | WS_GROUP)
#define VEG_CTEXT (WS_CHILD | WS_VISIBLE | SS_CENTER | WS_GROUP)

// In this order: it is also the tab order. No button is the default one, so Enter in a list
// reaches the dialog as IDOK, which it ignores.
const DLGITEMDEF VegBoxItems[] = {
    { "ListBox", "", IDC_VEGLIST, 11, 14, 71, 114, VEG_LIST },     // the vegetables
    { "ListBox", "", IDC_PESTLIST, 182, 14, 70, 49, VEG_LIST },    // the pests of the selected vegetable
    { "ListBox", "", IDC_DISEASELIST, 182, 79, 70, 50, VEG_LIST }, // its diseases
    { "Button", "Plant Details", IDC_PLANTDETAILS, 30, 165, 53, 14, VEG_BUTTON },
    { "Button", "Pest Details", IDC_PESTDETAILS, 92, 165, 53, 14, VEG_BUTTON },
    { "Button", "Disease Details", IDC_DISEASEDETAILS, 154, 165, 53, 14, VEG_BUTTON },
    { "Button", "Cancel", IDCANCEL, 214, 165, 53, 14, VEG_BUTTON },
    { "Static", "", IDC_PERIODFRAME, 87, 14, 91, 29, VEG_FRAME },  // around the planting period
    { "Static", "", IDC_DEPTHFRAME, 87, 54, 91, 34, VEG_FRAME },   // around the depth
    { "Static", "", IDC_SPACINGFRAME, 87, 97, 91, 25, VEG_FRAME }, // around the spacing
    { "Static", "", IDC_PHFRAME, 87, 134, 91, 25, VEG_FRAME },     // around the pH
    { "Static", "", IDC_PERIOD, 90, 19, 63, 23, VEG_CTEXT },       // the planting period
    { "Static", "Planting time for zone:", IDC_PERIODLABEL, 90, 10, 75, 10, VEG_LTEXT },
    { "Static", "Planting depth :", IDC_DEPTHLABEL, 91, 51, 52, 8, VEG_LTEXT },
    { "Static", "", IDC_DEPTH, 92, 60, 78, 25, VEG_LTEXT }, // the depth
    { "Static", "Plant spacing :", IDC_SPACINGLABEL, 91, 92, 49, 8, VEG_LTEXT },
    { "Static", "", IDC_SPACING, 92, 106, 59, 8, VEG_LTEXT }, // the spacing
    { "Static", "inches", IDC_INCHES, 152, 105, 25, 8, VEG_LTEXT },
    { "Static", "Soil pH :", IDC_PHLABEL, 91, 129, 29, 8, VEG_LTEXT },
    { "Static", "", IDC_PH, 92, 143, 78, 8, VEG_LTEXT }, // the pH range
    { "Static", "Plant selection :", IDC_VEGLABEL, 12, 4, 69, 8, VEG_LTEXT },
    { "Static", "Pests :", IDC_PESTLABEL, 184, 4, 67, 8, VEG_LTEXT },
    { "Static", "Diseases", IDC_DISEASELABEL, 183, 69, 70, 8, VEG_LTEXT },
    { "Static", "", IDC_PICTURE, 261, 14, 62, 147, VEG_CTEXT }, // the pest picture, to the right edge
};

const DLGTEMPLATEDEF VegBox = {
    .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_SETFONT,
    .x = 31,
    .y = 66,
    .cx = 323,
    .cy = 190,
    .caption = "Vegetable Selection",
    .menu = nullptr,
    .cls = nullptr,
    .pointsize = 8,
    .face = "Helv",
    .items = VegBoxItems,
    .count = int(sizeof VegBoxItems / sizeof VegBoxItems[0]),
};

const resource_script::Registrar reg([] { resource_script::add_dialog("VegBox", &VegBox); });

} // namespace
