// TVPRNT: prints a text window's text line for line in the printer's own font, as many copies
// as the user asks for, collated or not, with a printing dialog through which the job can be
// cancelled while the abort procedure keeps the program's messages flowing.
#include "textview/tvprnt.h"
#include "resources/ids.h"
#include "shell/tilvara.h"

// The Print dialog's record, filled afresh for each job.
static PRINTDLG pd;

BOOL bUserAbort;
HWND hDlgPrint;

// A job is running. The abort procedure dispatches every message, so a second print command
// could arrive in the middle of one; it would reuse pd and the dialog under the first.
static BOOL bPrinting;

BOOL TlvPrntIsPrinting(void) { return bPrinting; }

BOOL CALLBACK PRINTDLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
    (void)wParam;
    (void)lParam;
    switch (message) {
    case WM_INITDIALOG: EnableMenuItem(GetSystemMenu(hDlg, FALSE), SC_CLOSE, MF_GRAYED); return TRUE;

    case WM_COMMAND:
        bUserAbort = TRUE;
        EnableWindow(GetParent(hDlg), TRUE);
        DestroyWindow(hDlg);
        hDlgPrint = 0;
        return TRUE;
    }
    return FALSE;
}

BOOL CALLBACK ABORTPROC(HDC hPrinterDC, int nCode) {
    MSG msg;

    (void)hPrinterDC;
    (void)nCode;
    while (!bUserAbort && PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
        if (!hDlgPrint || !IsDialogMessage(hDlgPrint, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    return !bUserAbort;
}

// What fits a page: the quotient, or 0 when not even one fits. Kept to what a 16-bit count holds.
static short TlvPrntFit(int nRoom, int nEach) {
    if (nEach <= 0 || nRoom < nEach) return 0;
    return (short)(nRoom / nEach > 0x7FFF ? 0x7FFF : nRoom / nEach);
}

BOOL TlvPrntPrintFile(HINSTANCE hInst, HWND hwnd, HWND hwndEdit, LPCSTR szTitleName) {
    TEXTMETRIC tm;
    short yChar, nCharsPerLine, nLinesPerPage, nTotalLines, nTotalPages;
    short nColCopy, nPage, nNonColCopy, nLine, nLineNum;
    HLOCAL hBuffer;
    char* npstrBuffer;
    char szJobName[40];
    BOOL bSuccess, bCancelledAtStart;
    int nStarted;
    FARPROC lpfnPrintDlgProc, lpfnAbortProc;

    if (bPrinting) return FALSE;

    pd.lStructSize = 52;
    pd.hwndOwner = hwnd;
    pd.hDevMode = 0;
    pd.hDevNames = 0;
    pd.hDC = 0;
    pd.Flags = PD_ALLPAGES | PD_COLLATE | PD_RETURNDC;
    pd.nFromPage = 0;
    pd.nToPage = 0;
    pd.nMinPage = 0;
    pd.nMaxPage = 0;
    pd.nCopies = 1;
    pd.hInstance = 0;
    pd.lCustData = 0L;
    pd.lpfnPrintHook = NULL;
    pd.lpfnSetupHook = NULL;
    pd.lpPrintTemplateName = NULL;
    pd.lpSetupTemplateName = NULL;
    pd.hPrintTemplate = 0;
    pd.hSetupTemplate = 0;

    // Cancelled, or no dialog: nothing to print and nothing to say.
    if (!PrintDlg(&pd)) return TRUE;

    nTotalLines = (short)SendMessage(hwndEdit, EM_GETLINECOUNT, 0, 0L);
    if (nTotalLines == 0) {
        DeleteDC(pd.hDC);
        return TRUE;
    }

    // The printer context's own font: none is selected into it.
    GetTextMetrics(pd.hDC, &tm);
    yChar = (short)(tm.tmHeight + tm.tmExternalLeading);
    nCharsPerLine = TlvPrntFit(GetDeviceCaps(pd.hDC, HORZRES), tm.tmAveCharWidth);
    nLinesPerPage = TlvPrntFit(GetDeviceCaps(pd.hDC, VERTRES), yChar);
    // A page smaller than one character or one line holds no text.
    if (nCharsPerLine == 0 || nLinesPerPage == 0) {
        DeleteDC(pd.hDC);
        return FALSE;
    }
    nTotalPages = (short)((nTotalLines + nLinesPerPage - 1) / nLinesPerPage);

    hBuffer = LocalAlloc(LMEM_FIXED | LMEM_ZEROINIT, (UINT)nCharsPerLine + 1);
    npstrBuffer = hBuffer ? (char*)LocalLock(hBuffer) : NULL;
    if (!npstrBuffer) {
        if (hBuffer) LocalFree(hBuffer);
        DeleteDC(pd.hDC);
        return FALSE;
    }

    bPrinting = TRUE;
    EnableWindow(hwnd, FALSE);
    bSuccess = TRUE;
    bUserAbort = FALSE;

    lpfnPrintDlgProc = MakeProcInstance((FARPROC)PRINTDLGPROC, hInst);
    hDlgPrint = CreateDialog(hInst, "PrintDlgBox", hwnd, (DLGPROC)lpfnPrintDlgProc);
    if (hDlgPrint) SetDlgItemText(hDlgPrint, IDC_FILETITLE, szTitleName);

    lpfnAbortProc = MakeProcInstance((FARPROC)ABORTPROC, hInst);
    Escape(pd.hDC, SETABORTPROC, 0, (LPCSTR)lpfnAbortProc, NULL);

    GetWindowText(hwnd, szJobName, sizeof szJobName);

    // The printer may ask the user something as the job starts (where "Print to File" puts the
    // pages): cancelling that is the user's choice, not a failure, as a cancel of the Print
    // dialog is.
    bCancelledAtStart = FALSE;
    nStarted = Escape(pd.hDC, STARTDOC, lstrlen(szJobName), szJobName, NULL);
    if (nStarted > 0) {
        // Collated, each copy runs through every page; else each page is printed nCopies times.
        for (nColCopy = 0; nColCopy < ((pd.Flags & PD_COLLATE) ? pd.nCopies : 1); nColCopy++) {
            for (nPage = 0; nPage < nTotalPages; nPage++) {
                for (nNonColCopy = 0; nNonColCopy < ((pd.Flags & PD_COLLATE) ? 1 : pd.nCopies);
                     nNonColCopy++) {
                    for (nLine = 0; nLine < nLinesPerPage; nLine++) {
                        nLineNum = (short)(nLinesPerPage * nPage + nLine);
                        if (nLineNum >= nTotalLines) break;
                        // EM_GETLINE reads the room in the buffer from its first word.
                        *(WORD*)npstrBuffer = (WORD)nCharsPerLine;
                        TextOut(
                            pd.hDC, 0, yChar * nLine, npstrBuffer,
                            (int)SendMessage(hwndEdit, EM_GETLINE, (WPARAM)nLineNum, (LPARAM)npstrBuffer));
                    }
                    if (Escape(pd.hDC, NEWFRAME, 0, NULL, NULL) < 0) {
                        bSuccess = FALSE;
                        break;
                    }
                    if (bUserAbort) break;
                }
                if (!bSuccess || bUserAbort) break;
            }
            if (!bSuccess || bUserAbort) break;
        }
        // A document that did not reach the printer (or its file) is no success either.
        if (bSuccess && Escape(pd.hDC, ENDDOC, 0, NULL, NULL) < 0) bSuccess = FALSE;
    } else if (nStarted == SP_USERABORT) {
        bCancelledAtStart = TRUE;
    } else {
        bSuccess = FALSE;
    }

    // After a cancel the printing dialog has enabled its parent, which need not be hwnd.
    EnableWindow(hwnd, TRUE);
    if (hDlgPrint) {
        DestroyWindow(hDlgPrint);
        hDlgPrint = 0;
    }

    LocalUnlock(hBuffer);
    LocalFree(hBuffer);
    FreeProcInstance(lpfnPrintDlgProc);
    FreeProcInstance(lpfnAbortProc);
    DeleteDC(pd.hDC);
    bPrinting = FALSE;

    if (bCancelledAtStart) return TRUE;
    return bSuccess && !bUserAbort;
}
