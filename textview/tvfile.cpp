// Writing a text window's text to its file. A save must never cost the user the file it
// replaces: the kernel's replacing write puts the text in a new file beside the old one and
// renames it over the old one only when all of it is on the disk.
#include "textview/tvfile.h"
#include <cstring>

BOOL TlvFileWriteText(LPCSTR lpstrFileName, LPCSTR lpText, UINT wLength) {
    HFILE hFile;

    if (!lpstrFileName || !lpstrFileName[0] || (!lpText && wLength)) return FALSE;
    hFile = _lreplace(lpstrFileName);
    if (hFile == HFILE_ERROR) return FALSE;
    if (_lwrite(hFile, lpText, wLength) != wLength) {
        _ldiscard(hFile);
        return FALSE;
    }
    return _lclose(hFile) == 0;
}

BOOL TlvFileWrite(HWND hwndEdit, LPCSTR lpstrFileName) {
    HLOCAL hBuffer;
    LPCSTR lpstrBuffer;
    UINT wLength;
    BOOL bResult;

    if (!lpstrFileName || !lpstrFileName[0]) return FALSE;

    // The text is written from where it lies in the control, up to its zero byte.
    hBuffer = (HLOCAL)SendMessage(hwndEdit, EM_GETHANDLE, 0, 0L);
    lpstrBuffer = (LPCSTR)LocalLock(hBuffer);
    if (!lpstrBuffer) return FALSE;
    wLength = (UINT)GetWindowTextLength(hwndEdit);
    wLength = (UINT)strnlen(lpstrBuffer, wLength < LocalSize(hBuffer) ? wLength : LocalSize(hBuffer));
    bResult = TlvFileWriteText(lpstrFileName, lpstrBuffer, wLength);
    LocalUnlock(hBuffer);
    return bResult;
}
