// The menus and accelerators of the frame and its children.
//
// The Help popup's text starts with a backspace, which places the popup at the right end of the
// menu bar.
#include "win16.h"
#include "resources/ids.h"

namespace {

// Shown while no child window is active.
const MENUITEMDEF MdiMenuInit[] = {
    { MF_POPUP, 0, "&File" },
    { MF_STRING, IDM_NEWYARDO, "New &Tilvara" },
    { MF_SEPARATOR, 0, "" },
    { MF_STRING | MF_END, IDM_EXIT, "E&xit" },
    { MF_POPUP | MF_END, 0, "\b&Help" },
    { MF_STRING, IDM_HELPCONTENTS, "&Contents" },
    { MF_STRING | MF_END, IDM_ABOUT, "&About Tilvara..." },
};

// Shown while a zone-map window is active.
const MENUITEMDEF MdiMenuYardo[] = {
    { MF_POPUP, 0, "&File" },
    { MF_STRING | MF_END, IDM_EXIT, "E&xit" },
    { MF_POPUP, 0, "&Config" },
    { MF_STRING | MF_END, IDM_PLANTINGZONES, "&Planting Zones" },
    { MF_POPUP, 0, "&Vegetable" },
    { MF_STRING, IDM_VEGETABLES, "&Vegetable Selection" },
    { MF_STRING | MF_END, IDM_COMPANIONS, "&Companion Planting" },
    { MF_POPUP | MF_END, 0, "\b&Help" },
    { MF_STRING, IDM_HELPCONTENTS, "&Contents" },
    { MF_STRING | MF_END, IDM_ABOUT, "&About Tilvara..." },
};

// Shown while a text window is active.
const MENUITEMDEF MdiMenuTlvtxt[] = {
    { MF_POPUP, 0, "&File" },
    { MF_STRING, IDM_CLOSE, "&Close" },
    { MF_SEPARATOR, 0, "" },
    { MF_STRING | MF_END, IDM_EXIT, "E&xit" },
    { MF_POPUP | MF_END, 0, "\b&Help" },
    { MF_STRING | MF_END, IDM_ABOUT, "&About Tilvara..." },
};

// Shift+F5 cascades and Shift+F4 tiles the child windows. The others are the text window's
// commands, which the frame passes on to the active child: Find, Find Next, Replace, Print,
// Save and Select All. The zone-map window ignores them.
const ACCELDEF MdiAccel[] = {
    { FVIRTKEY | FSHIFT, VK_F5, IDM_CASCADE },  { FVIRTKEY | FSHIFT, VK_F4, IDM_TILE },
    { FVIRTKEY | FCONTROL, 'F', IDM_FIND },     { FVIRTKEY, VK_F3, IDM_FINDNEXT },
    { FVIRTKEY | FCONTROL, 'H', IDM_REPLACE },  { FVIRTKEY | FCONTROL, 'P', IDM_PRINT },
    { FVIRTKEY | FCONTROL, 'S', IDM_SAVEFILE }, { FVIRTKEY | FCONTROL, 'A', IDM_SELECTALL },
};

template <class T, int N> constexpr int count_of(const T (&)[N]) { return N; }

const resource_script::Registrar reg([] {
    resource_script::add_menu("MdiMenuInit", MdiMenuInit, count_of(MdiMenuInit));
    resource_script::add_menu("MdiMenuYardo", MdiMenuYardo, count_of(MdiMenuYardo));
    resource_script::add_menu("MdiMenuTlvtxt", MdiMenuTlvtxt, count_of(MdiMenuTlvtxt));
    resource_script::add_accelerators("MdiAccel", MdiAccel, count_of(MdiAccel));
});

} // namespace
