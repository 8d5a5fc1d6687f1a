// The zone-map window: shows the map of planting zones and opens the reference dialogs. Its
// state is static, so every zone-map window shows the same picture.
#include "resources/ids.h"
#include "shell/tilvara.h"
#include "zones/readdib.h"

// Unlocks and frees a packed DIB from ReadDib.
static void YardoFreeDib(LPBYTE* lplpDib) {
    HGLOBAL hDib;

    // The pointer doubles as the loaded flag: it is nulled after the free, so a second call does
    // nothing and WM_PAINT skips the drawing.
    if (!*lplpDib) return;
    // ReadDib hands back only the locked pointer. GlobalHandle recovers the handle, which Win16
    // returns in the low word.
    hDib = LOWORD(GlobalHandle(*lplpDib));
    GlobalUnlock(hDib);
    GlobalFree(hDib);
    *lplpDib = NULL;
}

LRESULT CALLBACK YARDOWNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    static LPBYTE lpDib;
    static char szFileName[80];
    static char szTitleName[14];
    // Filled at WM_CREATE and used later by IDM_OPEN, so it and the buffers it points to must
    // outlive the call.
    static OPENFILENAME ofn;
    // The filter list of the open-file dialog: pairs of a description and a pattern, ended by
    // an empty string.
    static const char szFilter[] = "Bitmap Files (*.BMP)\0*.bmp\0DIB Files (*.DIB)\0*.dib\0";
    // The menu id of the current display mode, serving both as the item to uncheck and as the test
    // in WM_PAINT, where 28 draws unstretched.
    static WORD wDisplay = 28;
    static int cxClient, cyClient;
    static HINSTANCE hInstance;
    static FARPROC lpfnAboutDlgProc, lpfnZoneDlgProc, lpfnVegDlgProc, lpfnCompanionDlgProc;
    static HWND hwndClient, hwndFrame;
    HDC hdc;
    PAINTSTRUCT ps;
    LPBYTE lpDibBits;
    int cxDib, cyDib;
    HMENU hMenu;

    switch (message) {
    case WM_CREATE:
        ofn.lStructSize = sizeof(OPENFILENAME);
        ofn.hwndOwner = hwnd;
        ofn.hInstance = 0;
        ofn.lpstrFilter = szFilter;
        ofn.lpstrCustomFilter = NULL;
        ofn.nMaxCustFilter = 0;
        ofn.nFilterIndex = 1;
        ofn.lpstrFile = szFileName;
        ofn.nMaxFile = sizeof szFileName;
        ofn.lpstrFileTitle = szTitleName;
        ofn.nMaxFileTitle = sizeof szTitleName;
        ofn.lpstrInitialDir = NULL;
        ofn.lpstrTitle = NULL;
        ofn.Flags = 0;
        ofn.nFileOffset = 0;
        ofn.nFileExtension = 0;
        // Appended when the typed name has no extension: "usa" becomes "usa.bmp".
        ofn.lpstrDefExt = "bmp";
        ofn.lCustData = 0;
        ofn.lpfnHook = NULL;
        ofn.lpTemplateName = NULL;

        hInstance = ((LPCREATESTRUCT)lParam)->hInstance;
        lpfnAboutDlgProc = MakeProcInstance((FARPROC)ABOUTDLGPROC, hInstance);
        lpfnZoneDlgProc = MakeProcInstance((FARPROC)ZONEDLGPROC, hInstance);
        lpfnVegDlgProc = MakeProcInstance((FARPROC)VEGDLGPROC, hInstance);
        lpfnCompanionDlgProc = MakeProcInstance((FARPROC)COMPANIONDLGPROC, hInstance);
        // An MDI child's parent is the client window, which takes WM_MDISETMENU; the client's
        // parent is the frame, which holds the menu bar.
        hwndClient = GetParent(hwnd);
        hwndFrame = GetParent(hwndClient);
        return 0;

    case WM_SIZE:
        cxClient = LOWORD(lParam);
        cyClient = HIWORD(lParam);
        // The MDI client keeps its minimised and maximised children in order from here.
        DefMDIChildProc(hwnd, message, wParam, lParam);
        return 0;

    case WM_PAINT:
        hdc = BeginPaint(hwnd, &ps);
        if (lpDib) {
            lpDibBits = GetDibBitsAddr(lpDib);
            // ReadDib refuses sides over 16384, so the 16-bit width and height lose nothing and
            // stay positive in an int.
            cxDib = GetDibWidth(lpDib);
            cyDib = GetDibHeight(lpDib);
            SetStretchBltMode(hdc, COLORONCOLOR);
            // Actual size passes all cyDib rows as one band and lets the window clip the excess.
            // Otherwise the picture fills the client area from the last WM_SIZE, whatever its
            // proportions.
            if (wDisplay == 28)
                SetDIBitsToDevice(hdc, 0, 0, cxDib, cyDib, 0, 0, 0, cyDib, lpDibBits, (LPBITMAPINFO)lpDib,
                                  DIB_RGB_COLORS);
            else
                StretchDIBits(hdc, 0, 0, cxClient, cyClient, 0, 0, cxDib, cyDib, lpDibBits,
                              (LPBITMAPINFO)lpDib, DIB_RGB_COLORS, SRCCOPY);
        }
        EndPaint(hwnd, &ps);
        return 0;

    case WM_QUERYENDSESSION:
    // The break leads to DefMDIChildProc, which destroys the window on WM_CLOSE; returning 0 here
    // would keep it open.
    case WM_CLOSE: WinHelp(hwnd, "tvhlp.hlp", HELP_QUIT, 0L); break;

    case WM_DESTROY: return 0;

    case WM_COMMAND:
        hMenu = GetMenu(hwndFrame);
        switch (wParam) {
        case IDM_ABOUT: // About box
            DialogBox(hInstance, "AboutBox", hwnd, (DLGPROC)lpfnAboutDlgProc);
            InvalidateRect(hwnd, NULL, TRUE);
            return 0;

        case IDM_HELPCONTENTS: // help contents
            WinHelp(hwnd, "tvhlp.hlp", HELP_CONTENTS, 0L);
            return 0;

        case IDM_OPEN: // another picture, chosen in the open-file dialog
            // Cancel returns FALSE and keeps the current picture. OK has already put the chosen
            // path in szFileName through ofn.lpstrFile.
            if (GetOpenFileName(&ofn)) {
                // The old block goes before the new one is read, so a failed read leaves lpDib
                // null and the window empty.
                YardoFreeDib(&lpDib);
                lpDib = ReadDib(szFileName);
                if (!lpDib) MessageBox(hwnd, NULL, "Could not open DIB file ", MB_ICONEXCLAMATION);
                InvalidateRect(hwnd, NULL, TRUE);
            }
            return 0;

        case IDM_PLANTINGZONES: // reload the map, then choose a zone
            lstrcpy(szFileName, "usa.bmp");
            YardoFreeDib(&lpDib);
            lpDib = ReadDib(szFileName);
            if (!lpDib) MessageBox(hwnd, NULL, "Could not open DIB file", MB_ICONEXCLAMATION);
            // The modal dialog runs its own message loop, so this repaint shows the map while the
            // zone is being chosen.
            InvalidateRect(hwnd, NULL, TRUE);
            DialogBox(hInstance, "ZoneBox", hwnd, (DLGPROC)lpfnZoneDlgProc);
            return 0;

        case IDM_VEGETABLES: // Vegetable Selection, once a zone is chosen
            if (z) {
                DialogBox(hInstance, "VegBox", hwnd, (DLGPROC)lpfnVegDlgProc);
            } else {
                MessageBox(hwnd, "Please enter your Planting Zone first", szAppName, MB_ICONEXCLAMATION);
                // Returns once the zone dialog has closed. Vegetable Selection does not follow by
                // itself; the command must be chosen again.
                SendMessage(hwnd, WM_COMMAND, IDM_PLANTINGZONES, 0L);
            }
            return 0;

        case IDM_COMPANIONS: // Companion Planting
            DialogBox(hInstance, "CompanionBox", hwnd, (DLGPROC)lpfnCompanionDlgProc);
            return 0;

        case IDM_ACTUALSIZE: // the map at its own size
        case IDM_STRETCH:    // the map stretched to the window
            // Uncheck first, while wDisplay still names the old item.
            CheckMenuItem(hMenu, wDisplay, MF_UNCHECKED);
            wDisplay = wParam;
            CheckMenuItem(hMenu, wDisplay, MF_CHECKED);
            InvalidateRect(hwnd, NULL, TRUE);
            return 0;
        }
        break;

    case WM_MDIACTIVATE:
        // In Win16 wParam is nonzero for the child being activated and zero for the one losing
        // activation.
        if (wParam)
            SendMessage(hwndClient, WM_MDISETMENU, 0, MAKELPARAM(hMenuYardo, hMenuYardoWindow));
        else
            SendMessage(hwndClient, WM_MDISETMENU, 0, MAKELPARAM(hMenuInit, hMenuInitWindow));
        // WM_MDISETMENU does not redraw the menu bar itself.
        DrawMenuBar(hwndFrame);
        return 0;
    }
    return DefMDIChildProc(hwnd, message, wParam, lParam);
}
