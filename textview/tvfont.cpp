// TVFONT: the font of a text window's edit control.
#include "textview/tvfont.h"

void TlvFontInitialize(HWND hwndEdit, TLVFONT* ptf) {
    GetObject(GetStockObject(SYSTEM_FONT), sizeof(LOGFONT), &ptf->logfont);
    ptf->hFont = CreateFontIndirect(&ptf->logfont);
    SendMessage(hwndEdit, WM_SETFONT, ptf->hFont, 0L);
}

BOOL TlvFontChooseFont(HWND hwnd, TLVFONT* ptf) {
    CHOOSEFONT cf;
    LOGFONT logfont;

    // The dialog edits a copy, so that nothing it does before a Cancel reaches the window.
    logfont = ptf->logfont;

    cf.lStructSize = sizeof(CHOOSEFONT);
    cf.hwndOwner = hwnd;
    cf.hDC = 0;
    cf.lpLogFont = &logfont;
    cf.iPointSize = 0;
    cf.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_EFFECTS;
    cf.rgbColors = 0;
    cf.lCustData = 0;
    cf.lpfnHook = NULL;
    cf.lpTemplateName = NULL;
    cf.hInstance = 0;
    cf.lpszStyle = NULL;
    cf.nFontType = 0;
    cf.nSizeMin = 0;
    cf.nSizeMax = 0;

    if (!ChooseFont(&cf)) return FALSE;
    // The colour the dialog returns is not used: the text keeps the window's colour.
    ptf->logfont = logfont;
    return TRUE;
}

void TlvFontSetFont(HWND hwndEdit, TLVFONT* ptf) {
    HFONT hFontNew;

    // The control has its new font before the old one is deleted.
    hFontNew = CreateFontIndirect(&ptf->logfont);
    SendMessage(hwndEdit, WM_SETFONT, hFontNew, 0L);
    if (ptf->hFont) DeleteObject(ptf->hFont);
    ptf->hFont = hFontNew;
    // WM_SETFONT above does not redraw; without this the old lettering stays until the next
    // repaint of each part of the control.
    InvalidateRect(hwndEdit, NULL, TRUE);
}

void TlvFontDeinitialize(TLVFONT* ptf) {
    if (ptf->hFont) DeleteObject(ptf->hFont);
    ptf->hFont = 0;
}
