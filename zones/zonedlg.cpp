// The Planting Zones dialog: a zone button over each of six zone swatches. Choosing a zone sets
// z and asks for the Vegetable Selection dialog at once.
#include "resources/ids.h"
#include "shell/tilvara.h"

static const char* const szZoneBmp[6] = { "ZONE1BMP", "ZONE2BMP", "ZONE3BMP",
                                          "ZONE4BMP", "ZONE5BMP", "ZONE6BMP" };

BOOL CALLBACK ZONEDLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
    static HWND hwndYardo;
    PAINTSTRUCT ps;
    HDC PaintDC;
    HBITMAP hBitmap;
    int k;

    (void)lParam;
    switch (message) {
    case WM_INITDIALOG:
        // The owner: the frame, since a dialog opened from a child window is owned by the frame.
        hwndYardo = GetParent(hDlg);
        return TRUE;

    case WM_PAINT:
        // Zone order: where a swatch reaches past the next anchor, the next one covers it.
        PaintDC = BeginPaint(hDlg, &ps);
        for (k = 1; k <= 6; k++) {
            hBitmap = LoadBitmap(hInst, szZoneBmp[k - 1]);
            if (!hBitmap) continue;
            DisplayBitmapControl(PaintDC, hDlg, hBitmap, IDC_SWATCH1 - 1 + k);
            DeleteObject(hBitmap);
        }
        EndPaint(hDlg, &ps);
        return TRUE;

    case WM_COMMAND:
        switch (wParam) {
        case IDOK:
        case IDCANCEL: EndDialog(hDlg, 0); return TRUE;

        case IDC_ZONE1:
        case IDC_ZONE2:
        case IDC_ZONE3:
        case IDC_ZONE4:
        case IDC_ZONE5:
        case IDC_ZONE6:
            z = wParam - IDC_ZONE1 + 1;
            EndDialog(hDlg, 0);
            SendMessage(hwndYardo, WM_COMMAND, IDM_VEGETABLES, 0L);
            return TRUE;
        }
        break;
    }
    return FALSE;
}

BOOL DisplayBitmapControl(HDC hDC, HWND hDlg, HBITMAP hBitmap, int idControl) {
    HWND hBmpCtl;
    RECT rect;
    POINT pt;

    hBmpCtl = GetDlgItem(hDlg, idControl);
    if (!hBmpCtl) return FALSE;
    GetWindowRect(hBmpCtl, &rect);
    pt.x = rect.left;
    pt.y = rect.top;
    ScreenToClient(hDlg, &pt);
    return DisplayBitmap(hDC, hBitmap, pt.x, pt.y, SRCCOPY);
}

BOOL DisplayBitmap(HDC hDC, HBITMAP hBitmap, int X, int Y, DWORD RopCode) {
    HDC hMemDC;
    HGDIOBJ hOldBitmap;
    BITMAP bm = {};
    BOOL bResult;

    hMemDC = CreateCompatibleDC(hDC);
    if (!hMemDC) return FALSE;
    hOldBitmap = SelectObject(hMemDC, hBitmap);
    if (!GetObject(hBitmap, sizeof(BITMAP), &bm)) bm.bmWidth = bm.bmHeight = 0;
    bResult = BitBlt(hDC, X, Y, bm.bmWidth, bm.bmHeight, hMemDC, 0, 0, RopCode);
    SelectObject(hMemDC, hOldBitmap);
    DeleteDC(hMemDC);
    return bResult;
}
