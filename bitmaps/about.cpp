// The About box: the About picture next to the product name. It reads "about.bmp" again at every
// repaint, through the toolkit's current picture.
#include "bitmaps/bmfile.h"
#include "bitmaps/tvbmmnp.h"
#include "shell/tilvara.h"

BOOL CALLBACK ABOUTDLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
    // Set when a read has failed in this opening of the box, or while one is under way: closing
    // the error box uncovers the box, and reading again would report the failure without end.
    static BOOL bNoRead;
    PAINTSTRUCT ps;
    HDC hdc;
    HDIB hDibBefore;

    (void)lParam;
    FileImage = 2;

    switch (message) {
    case WM_INITDIALOG: bNoRead = FALSE; return TRUE;

    case WM_PAINT:
        hdc = BeginPaint(hDlg, &ps);
        if (!bNoRead) {
            hDibBefore = DIBitmapHandle;
            bNoRead = TRUE;
            OpenImageFile(0);
            // A successful read always holds a new block: the old one was still held meanwhile.
            bNoRead = DIBitmapHandle == hDibBefore;
            // The error box has no owner to hand the activation back to: take it back, so that
            // the keyboard reaches the box again.
            if (bNoRead && !GetActiveWindow()) SetActiveWindow(hDlg);
        }
        if (DIBitmapHandle) DrawDIBitmap(hdc, 5, 0, DIBitmapHandle, DibPalette);
        EndPaint(hDlg, &ps);
        return TRUE;

    case WM_COMMAND:
        if (wParam == IDOK || wParam == IDCANCEL) {
            EndDialog(hDlg, 0);
            return TRUE;
        }
        break;
    }
    return FALSE;
}
