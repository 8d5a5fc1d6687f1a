// The multiple-document interface: the MDI client and the frame and child default procedures.
#pragma once
#include "types.h"

struct CLIENTCREATESTRUCT {
    HMENU hWindowMenu;
    // Child windows are numbered upward from this id, so the range must lie clear of the frame's
    // menu command ids.
    UINT idFirstChild;
};
typedef CLIENTCREATESTRUCT* LPCLIENTCREATESTRUCT;

struct MDICREATESTRUCT {
    LPCSTR szClass;
    LPCSTR szTitle;
    HINSTANCE hOwner;
    int x;
    int y;
    int cx;
    int cy;
    LONG style;
    LPARAM lParam;
};
typedef MDICREATESTRUCT* LPMDICREATESTRUCT;

#define MDITILE_VERTICAL 0x0000
#define MDITILE_HORIZONTAL 0x0001
#define MDIS_ALLCHILDSTYLES 0x0001

// Takes the client besides the four usual arguments, so it does not match WNDPROC and has to be
// called from the frame's own procedure.
LRESULT DefFrameProc(HWND frame, HWND client, UINT msg, WPARAM wp, LPARAM lp);
LRESULT DefMDIChildProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
BOOL TranslateMDISysAccel(HWND client, MSG* msg);
void ArrangeIconicWindows(HWND parent);
