// The Planting Zones dialog: six zone buttons over a strip of zone swatches. The hidden group
// boxes 102 to 107 only mark where the swatches of zones 1 to 6 start.
#include "win16.h"
#include "resources/ids.h"

namespace {

constexpr DWORD kAnchor = BS_GROUPBOX; // hidden: no WS_VISIBLE
constexpr DWORD kZoneButton = BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE;

const DLGITEMDEF ZoneBoxItems[] = {
    { "Button", "", IDC_SWATCH1, 0, 0, 5, 5, kAnchor },
    { "Button", "", IDC_SWATCH2, 63, 0, 10, 10, kAnchor },
    { "Button", "", IDC_SWATCH3, 118, 0, 10, 10, kAnchor },
    { "Button", "", IDC_SWATCH4, 173, 0, 10, 10, kAnchor },
    { "Button", "", IDC_SWATCH5, 228, 0, 10, 10, kAnchor },
    { "Button", "", IDC_SWATCH6, 283, 0, 10, 10, kAnchor },
    { "Button", "Zone 1", IDC_ZONE1, 15, 10, 40, 14, kZoneButton },
    { "Button", "Zone 2", IDC_ZONE2, 70, 10, 40, 14, kZoneButton },
    { "Button", "Zone 3", IDC_ZONE3, 125, 10, 40, 14, kZoneButton },
    { "Button", "Zone 4", IDC_ZONE4, 180, 10, 40, 14, kZoneButton },
    { "Button", "Zone 5", IDC_ZONE5, 235, 10, 40, 14, kZoneButton },
    { "Button", "Zone 6", IDC_ZONE6, 290, 10, 40, 14, kZoneButton },
};

const DLGTEMPLATEDEF ZoneBox = {
    WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_ABSALIGN,
    11,
    230,
    345,
    30,
    "Planting Zones",
    nullptr,
    nullptr,
    8,
    "Helv",
    ZoneBoxItems,
    sizeof ZoneBoxItems / sizeof ZoneBoxItems[0],
};

const resource_script::Registrar reg([] { resource_script::add_dialog("ZoneBox", &ZoneBox); });

} // namespace
