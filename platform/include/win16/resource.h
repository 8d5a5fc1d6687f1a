// The resource script: menus, accelerators, dialog templates and strings are declared as
// constant data and registered by name; bitmaps and icons are packed DIB bytes embedded at build
// time. LoadMenu, LoadAccelerators, DialogBox, LoadBitmap, LoadIcon and LoadString find them by
// name without regard to case, or by number (MAKEINTRESOURCE).
#pragma once
#include "types.h"

// A menu, flat: items in order, nesting by MF_POPUP (opens a level) and MF_END (the last item of
// a level). The flags are the MF_ values of menus.h.
struct MENUITEMDEF {
    UINT flags;
    UINT id;
    LPCSTR text;
};

struct ACCELDEF {
    BYTE fVirt; // FVIRTKEY | FSHIFT | FCONTROL | FALT
    WORD key;   // a virtual key, or a character without FVIRTKEY
    WORD cmd;
};

// One control of a dialog template; position and size in dialog units.
struct DLGITEMDEF {
    LPCSTR cls; // "Button", "Static", "ListBox", "Edit", "ComboBox", "ScrollBar" or a registered class
    LPCSTR text;
    int id;
    int x;
    int y;
    int cx;
    int cy;
    DWORD style;
};

struct DLGTEMPLATEDEF {
    DWORD style;
    int x;
    int y;
    int cx;
    int cy;
    LPCSTR caption;
    LPCSTR menu;   // null: none
    LPCSTR cls;    // null: the dialog class
    int pointsize; // with DS_SETFONT
    LPCSTR face;   // with DS_SETFONT
    const DLGITEMDEF* items;
    int count;
};

// Resource kinds.
#define RT_CURSOR MAKEINTRESOURCE(1)
#define RT_BITMAP MAKEINTRESOURCE(2)
#define RT_ICON MAKEINTRESOURCE(3)
#define RT_MENU MAKEINTRESOURCE(4)
#define RT_DIALOG MAKEINTRESOURCE(5)
#define RT_STRING MAKEINTRESOURCE(6)
#define RT_ACCELERATOR MAKEINTRESOURCE(9)

namespace resource_script {
// Registration, from static initialisers of the program's resource script. name may be
// MAKEINTRESOURCE(n). Names compare without regard to case. The data must outlive the process.
void add_menu(LPCSTR name, const MENUITEMDEF* items, int count);
void add_accelerators(LPCSTR name, const ACCELDEF* items, int count);
void add_dialog(LPCSTR name, const DLGTEMPLATEDEF* tmpl);
void add_string(UINT id, LPCSTR text);
// A bitmap or icon resource: the bytes of a BMP file (with its 14-byte file header).
void add_bitmap(LPCSTR name, const BYTE* bmp_file, size_t size);
void add_icon(LPCSTR name, const BYTE* bmp_file, size_t size);

// A helper for static registration: `static resource_script::Registrar reg([] { add_menu(...); });`
struct Registrar {
    explicit Registrar(void (*fn)()) { fn(); }
};
} // namespace resource_script
