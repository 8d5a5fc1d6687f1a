// TVFIND: the Find and Replace dialogs and the search and replace in a text window's edit
// control.
#include "textview/tvfind.h"
#include <cstring>
#include <string_view>

char szFindText[256];
char szReplText[256];

// Both records are filled afresh for every dialog and stay put while it is open: the dialog
// keeps pointing at its record and hands it back with every message.
static void TlvFindFillRecord(FINDREPLACE* pfr, HWND hwnd, BOOL bReplace) {
    pfr->lStructSize = sizeof(FINDREPLACE);
    pfr->hwndOwner = hwnd;
    pfr->hInstance = 0;
    pfr->Flags = FR_HIDEUPDOWN | FR_HIDEMATCHCASE | FR_HIDEWHOLEWORD;
    pfr->lpstrFindWhat = szFindText;
    pfr->lpstrReplaceWith = bReplace ? szReplText : NULL;
    pfr->wFindWhatLen = sizeof(szFindText);
    pfr->wReplaceWithLen = bReplace ? sizeof(szReplText) : 0;
    pfr->lCustData = 0;
    pfr->lpfnHook = NULL;
    pfr->lpTemplateName = NULL;
}

HWND TlvFindFindDlg(HWND hwnd) {
    static FINDREPLACE fr;

    TlvFindFillRecord(&fr, hwnd, FALSE);
    return FindText(&fr);
}

HWND TlvFindReplaceDlg(HWND hwnd) {
    static FINDREPLACE fr;

    TlvFindFillRecord(&fr, hwnd, TRUE);
    return ReplaceText(&fr);
}

int TlvFindSearch(LPCSTR lpText, int nLength, int iOffset, LPCSTR lpFind) {
    if (!lpText || !lpFind || nLength < 0 || iOffset < 0 || iOffset > nLength) return -1;
    std::string_view text(lpText, (size_t)nLength);
    std::string_view find(lpFind);
    if (find.empty()) return -1;
    size_t pos = text.find(find, (size_t)iOffset);
    return pos == std::string_view::npos ? -1 : (int)pos;
}

BOOL TlvFindFindText(HWND hwndEdit, short* piSearchOffset, LPFINDREPLACE lpfr) {
    HLOCAL hBuffer;
    LPCSTR lpstrBuffer;
    int nLength, iPos, iEnd;

    if (!piSearchOffset || !lpfr || !lpfr->lpstrFindWhat) return FALSE;

    // The text ends at its zero byte, and never beyond its block.
    hBuffer = (HLOCAL)SendMessage(hwndEdit, EM_GETHANDLE, 0, 0L);
    lpstrBuffer = (LPCSTR)LocalLock(hBuffer);
    if (!lpstrBuffer) return FALSE;
    nLength = (int)strnlen(lpstrBuffer, LocalSize(hBuffer));
    iPos = TlvFindSearch(lpstrBuffer, nLength, *piSearchOffset, lpfr->lpstrFindWhat);
    LocalUnlock(hBuffer);

    if (iPos < 0) return FALSE;
    iEnd = iPos + lstrlen(lpfr->lpstrFindWhat);
    *piSearchOffset = (short)iEnd;
    SendMessage(hwndEdit, EM_SETSEL, 0, MAKELPARAM(iPos, iEnd));
    return TRUE;
}

BOOL TlvFindNextText(HWND hwndEdit, short* piSearchOffset) {
    FINDREPLACE fr;

    fr.lpstrFindWhat = szFindText;
    return TlvFindFindText(hwndEdit, piSearchOffset, &fr);
}

BOOL TlvFindReplaceText(HWND hwndEdit, short* piSearchOffset, LPFINDREPLACE lpfr) {
    DWORD dwSel;
    LPCSTR lpstrRepl;

    if (!TlvFindFindText(hwndEdit, piSearchOffset, lpfr)) return FALSE;

    lpstrRepl = lpfr->lpstrReplaceWith ? lpfr->lpstrReplaceWith : "";
    SendMessage(hwndEdit, EM_REPLACESEL, 0, (LPARAM)lpstrRepl);

    // A replacement leaves the caret right behind the inserted text with nothing selected. A
    // match still selected means the control refused the replacement (its limit): stop there,
    // behind the match, so that Replace All cannot go on forever.
    dwSel = (DWORD)SendMessage(hwndEdit, EM_GETSEL, 0, 0L);
    if (LOWORD(dwSel) != HIWORD(dwSel)) return FALSE;
    *piSearchOffset = (short)(*piSearchOffset - lstrlen(lpfr->lpstrFindWhat) + lstrlen(lpstrRepl));
    return TRUE;
}

BOOL TlvFindValidFind() { return szFindText[0] != '\0'; }
