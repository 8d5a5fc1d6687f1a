// The Vegetable Selection dialog: the vegetables, the facts of the selected one for the current
// zone, its pests and diseases, the picture of the selected pest, and requests for the longer
// write-ups, which a text window opens.
#include "win16.h"
#include "resources/ids.h"
#include "shell/tilvara.h"
#include "vegetables/ref_records.h"
#include "vegetables/ref_tables.h"
#include "vegetables/vegdlg.h"

// The picture index (into szBugbmp) of the pest picture; 0: none is painted.
int16_t bbm;
// The name of the picture to paint. Written only from the pest list and kept from one opening of
// the dialog to the next, so it may be stale or empty while bbm is nonzero.
char szBugBuf[cchBugBuf];

static HWND hCtrlBlock;   // the picture field, control 86
static HWND hwndReceiver; // the window that opens the text child: the frame, which owns the dialog

// Names file and entry in the shared buffers, has the frame open a text window on the file and
// find the entry in it, and closes the dialog. Both sends return only once the text window exists
// and has searched.
static void VegDetailRequest(HWND hDlg, LPCSTR lpszFile, LPCSTR lpszEntry) {
    lstrcpyn(szTxtBuf, lpszFile, sizeof szTxtBuf);
    lstrcpyn(szTestBuf, lpszEntry, sizeof szTestBuf);
    SendMessage(hwndReceiver, WM_COMMAND, IDM_NEWTEXTWINDOW, 0L);
    SendMessage(hwndReceiver, WM_COMMAND, IDM_FINDNEXT, 0L);
    EndDialog(hDlg, 0);
}

static void VegWarning(HWND hDlg, LPCSTR lpszText, LPCSTR lpszCaption) {
    MessageBox(hDlg, lpszText, lpszCaption, MB_OKCANCEL | MB_ICONEXCLAMATION);
}

// The picture named by szBugBuf at the field's top-left corner, at its own size. A name that
// loads no bitmap paints nothing.
static void VegPaintPicture(HDC hdc) {
    HBITMAP hbm = LoadBitmap(hInst, szBugBuf);
    if (!hbm) return;
    HDC hdcMem = CreateCompatibleDC(hdc);
    if (hdcMem) {
        HGDIOBJ hbmOld = SelectObject(hdcMem, hbm);
        BITMAP bm {};
        GetObject(hbm, sizeof bm, &bm);
        BitBlt(hdc, 0, 0, bm.bmWidth, bm.bmHeight, hdcMem, 0, 0, SRCCOPY);
        SelectObject(hdcMem, hbmOld);
        DeleteDC(hdcMem);
    }
    DeleteObject(hbm);
}

static void VegFillLists(HWND hDlg, const VEGRECORD* lpRec) {
    SendDlgItemMessage(hDlg, IDC_DISEASELIST, LB_RESETCONTENT, 0, 0L);
    for (int i = 1; i <= cDiseaseSlots; i++) {
        int16_t disease = TlvVegDisease(lpRec, i);
        if (disease > 0 && disease < cDisease)
            SendDlgItemMessage(hDlg, IDC_DISEASELIST, LB_ADDSTRING, 0, (LPARAM)szDisease[disease]);
    }
    SendDlgItemMessage(hDlg, IDC_PESTLIST, LB_RESETCONTENT, 0, 0L);
    for (int i = 1; i <= cPestSlots; i++) {
        int16_t pest = TlvVegPest(lpRec, i);
        if (pest > 0 && pest < cPests)
            SendDlgItemMessage(hDlg, IDC_PESTLIST, LB_ADDSTRING, 0, (LPARAM)szPests[pest]);
    }
    // The blank entries go at the end, unsorted.
    for (int i = 0; i < lpRec->add; i++)
        SendDlgItemMessage(hDlg, IDC_PESTLIST, LB_INSERTSTRING, (WPARAM)-1, (LPARAM)szPests[0]);
}

static LPCSTR VegPlantFile(int16_t planttext) {
    if (planttext >= 0 && planttext <= 18) return "planta_e.txt";
    if (planttext >= 19 && planttext <= 38) return "plantg_p.txt";
    if (planttext >= 39 && planttext <= 53) return "plantp_w.txt";
    return nullptr;
}

BOOL CALLBACK VEGDLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
    (void)lParam;
    switch (message) {
    case WM_INITDIALOG:
        bbm = 0;
        for (int i = 0; i < cVegName; i++)
            SendDlgItemMessage(hDlg, IDC_VEGLIST, LB_ADDSTRING, 0, (LPARAM)szVegName[i]);
        hCtrlBlock = GetDlgItem(hDlg, IDC_PICTURE);
        hwndReceiver = GetParent(hDlg);
        return TRUE;

    case WM_COMMAND: {
        // Whatever the control and whatever its notification, everything is read afresh from
        // the three lists.
        LONG bmIndex = (LONG)SendDlgItemMessage(hDlg, IDC_PESTLIST, LB_GETCURSEL, 0, 0L);
        LONG diIndex = (LONG)SendDlgItemMessage(hDlg, IDC_DISEASELIST, LB_GETCURSEL, 0, 0L);
        LONG dwIndex = (LONG)SendDlgItemMessage(hDlg, IDC_VEGLIST, LB_GETCURSEL, 0, 0L);
        int16_t bt = 0;
        int16_t diseasetext = 0;
        const VEGRECORD* lpRec = TlvVegGetRecord(dwIndex);
        // No entry at this position (a blank, or none selected) keeps the picture index.
        TlvVegPestMap(lpRec, bmIndex, &bbm, &bt);
        diseasetext = TlvVegDiseaseMap(lpRec, diIndex);
        int16_t p = TlvVegZonePeriod(lpRec, z);

        switch (wParam) {
        case IDCANCEL: EndDialog(hDlg, 0); return TRUE;

        case IDC_VEGLIST:
            SetDlgItemText(hDlg, IDC_PERIOD, szPlantDate[p]);
            SetDlgItemText(hDlg, IDC_DEPTH, szDepth[lpRec->depth]);
            SetDlgItemText(hDlg, IDC_SPACING, szSpacing[lpRec->spacing]);
            SetDlgItemText(hDlg, IDC_PH, szpH[lpRec->ph]);
            // Refilling clears both selections; the picture stays.
            VegFillLists(hDlg, lpRec);
            return FALSE;

        case IDC_PESTLIST:
            if (bbm > 0 && bbm < cBugbmp) {
                SetDlgItemText(hDlg, IDC_PICTURE, "");
                lstrcpyn(szBugBuf, szBugbmp[bbm], sizeof szBugBuf);
                InvalidateRect(hCtrlBlock, NULL, TRUE);
                SendMessage(hDlg, WM_PAINT, 0, 0L);
            }
            return FALSE;

        case IDC_PLANTDETAILS: {
            LPCSTR lpszFile = VegPlantFile(lpRec->planttext);
            if (lpszFile)
                VegDetailRequest(hDlg, lpszFile, szVegName[lpRec->planttext]);
            else
                VegWarning(hDlg, "Plant not selected for details", "Plant Details");
            return TRUE;
        }

        case IDC_PESTDETAILS:
            if (bt >= 1 && bt < cPests)
                VegDetailRequest(hDlg, "pests.txt", szPests[bt]);
            else
                VegWarning(hDlg, "Pest not selected for details", "Pest Details");
            return TRUE;

        case IDC_DISEASEDETAILS:
            if (diseasetext >= 1 && diseasetext < cDisease)
                VegDetailRequest(hDlg, "diseases.txt", szDisease[diseasetext]);
            else
                VegWarning(hDlg, "Disease not selected for details", "Disease Details");
            return TRUE;

        default:
            // List 82, and IDOK from Enter in a list: nothing beyond reading the lists.
            return FALSE;
        }
    }

    case WM_PAINT: {
        // The picture field is painted here, not by the static itself. The dialog's own
        // background is erased first: the dialog does not clip its controls, so erasing it
        // afterwards would wipe the picture. What is left of the dialog's painting follows.
        PAINTSTRUCT ps;
        BeginPaint(hDlg, &ps);
        EndPaint(hDlg, &ps);
        HDC hdc = BeginPaint(hCtrlBlock, &ps);
        if (bbm != 0 && hdc) VegPaintPicture(hdc);
        EndPaint(hCtrlBlock, &ps);
        return FALSE;
    }
    }
    return FALSE;
}
