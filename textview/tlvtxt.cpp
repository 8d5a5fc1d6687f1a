// The details text window: an MDI child filled by a read-only edit control that shows a detail
// file and selects the entry a detail request names. It closes itself as soon as its edit
// control loses the focus once a file is loaded, and carries out the file, edit, search, print
// and font commands sent to it, asking before it discards changes.
//
// Every text window keeps its own edit control, file, flags, search offset and font, so that
// with two of them open each acts on its own text.
//
// The commands a reader needs are within reach of the keys (the frame's accelerators) and of a
// popup menu that a right click or Shift+F10 in the edit control opens.
#include "resources/ids.h"
#include "shell/tilvara.h"
#include "textview/tvfile.h"
#include "textview/tvfind.h"
#include "textview/tvfont.h"
#include "textview/tvprnt.h"
#include <algorithm>
#include <map>
#include <memory>
#include <vector>

// Posted to itself when the edit control has lost the focus; lParam is the window's serial, so
// that a message outliving its window never closes another.
#define WM_TLVFOCUSLOST (WM_USER + 100)

// The Open dialog's filters: six strings back to back and an empty one. The first pointer is
// also the double-zero-terminated list the dialog takes.
static constexpr char szFilterList[] =
    "Text Files (*.TXT)\0*.txt\0ASCII Files (*.ASC)\0*.asc\0All Files (*.*)\0*.*\0";
static_assert(sizeof(szFilterList) == 72 && !szFilterList[18] && !szFilterList[24] && !szFilterList[44] &&
              !szFilterList[50] && !szFilterList[66] && !szFilterList[70] && !szFilterList[71]);
static const char* const szFilter[7] = { szFilterList,      szFilterList + 19, szFilterList + 25,
                                         szFilterList + 45, szFilterList + 51, szFilterList + 67,
                                         szFilterList + 71 };

// The text window's popup menu: command, text (the key after \a, flush right), 0 for a
// separator. Ctrl+C is the edit control's own key for Copy; the others are the frame's
// accelerators.
static const struct {
    UINT wId;
    const char* szText;
} TlvTxtPopupItems[] = {
    { IDM_COPY, "&Copy\aCtrl+C" },
    { IDM_SELECTALL, "Select &All\aCtrl+A" },
    { 0, NULL },
    { IDM_FIND, "&Find...\aCtrl+F" },
    { IDM_FINDNEXT, "Find &Next\aF3" },
    { IDM_REPLACE, "&Replace...\aCtrl+H" },
    { 0, NULL },
    { IDM_FONT, "F&ont..." },
    { IDM_PRINT, "&Print...\aCtrl+P" },
    { IDM_SAVEFILE, "&Save\aCtrl+S" },
};

// One text window's state.
struct TLVTXTWND {
    HWND hwndEdit;       // the edit control
    BOOL bNeedSave;      // changed since it was loaded, cleared or saved
    char szDoneBuf[10];  // "done" once a file has been loaded
    char szFileName[80]; // full name of the file shown; empty for none
    char szTitleName[14];
    OPENFILENAME ofn;
    short iOffset; // where the next search starts
    TLVFONT font;

    // The window's own modal dialogs and message boxes now open: while they take the focus,
    // losing it does not close the window under the command that opened them.
    int nOwnDialogs;
    // The Find and Replace dialogs it opened; they close with it.
    std::vector<HWND> hwndFindDlgs;
    // The control has said it is out of room since this was last cleared: a replacement it
    // refused is no text not found.
    BOOL bOutOfSpace;
    DWORD dwSerial;
    BOOL bGone; // destroyed: a call still running for it must not touch its handles
    // Print jobs now reading its edit control: while there is one, it does not close.
    int nPrinting;
};

// The edit control's own procedure, under TLVEDITPROC.
static WNDPROC lpfnEditProc;

// The text windows by handle. A call running for a window keeps its state alive even when the
// window is destroyed under it (a message box's loop can close it).
static std::map<HWND, std::shared_ptr<TLVTXTWND>> mapTxtWnd;

static std::shared_ptr<TLVTXTWND> TlvTxtState(HWND hwnd) {
    auto it = mapTxtWnd.find(hwnd);
    return it == mapTxtWnd.end() ? nullptr : it->second;
}

// Counts one of the window's own dialogs or message boxes for as long as it is open.
class TlvTxtOwnDialog {
  public:
    explicit TlvTxtOwnDialog(TLVTXTWND& tw) : m_tw(tw) { ++m_tw.nOwnDialogs; }
    ~TlvTxtOwnDialog() { --m_tw.nOwnDialogs; }
    TlvTxtOwnDialog(const TlvTxtOwnDialog&) = delete;
    TlvTxtOwnDialog& operator=(const TlvTxtOwnDialog&) = delete;

  private:
    TLVTXTWND& m_tw;
};

static void TlvTxtOkMessage(HWND hwnd, TLVTXTWND& tw, LPCSTR szMessage) {
    TlvTxtOwnDialog own(tw);
    OkMessage(hwnd, szMessage, tw.szTitleName);
}

static short TlvTxtAskAboutSave(HWND hwnd, TLVTXTWND& tw) {
    TlvTxtOwnDialog own(tw);
    return AskAboutSave(hwnd, tw.szTitleName);
}

// The first 32000 bytes of szFileName, up to the first zero byte, into the edit control.
static BOOL TlvTxtLoadFile(HWND hwnd, TLVTXTWND& tw) {
    HFILE hFile;
    HGLOBAL hBuffer;
    LPSTR lpstrBuffer;
    LONG lLength;

    hFile = _lopen(tw.szFileName, OF_READ | OF_SHARE_DENY_WRITE);
    if (hFile == HFILE_ERROR) {
        TlvTxtOkMessage(hwnd, tw, "Could not read file %s! Problem with hFile and/or _lopen");
        return FALSE;
    }

    lLength = 32000;
    hBuffer = GlobalAlloc(GHND, (DWORD)lLength + 1);
    if (!hBuffer) {
        _lclose(hFile);
        TlvTxtOkMessage(hwnd, tw, "Could not read file %s! Problem with hBuffer and/or GlobalAlloc");
        return FALSE;
    }

    // The block is zeroed, so the text is what the read put there, up to its first zero byte;
    // the count read does not matter.
    lpstrBuffer = (LPSTR)GlobalLock(hBuffer);
    _lread(hFile, lpstrBuffer, (UINT)lLength);
    _lclose(hFile);
    lpstrBuffer[lLength] = '\0';

    SetWindowText(tw.hwndEdit, lpstrBuffer);
    GlobalUnlock(hBuffer);
    GlobalFree(hBuffer);

    lstrcpy(tw.szDoneBuf, "done");
    // Whatever the control reported while its text was set, the text is the file's.
    tw.bNeedSave = FALSE;
    return TRUE;
}

// Commands 32 and 33.
static LRESULT TlvTxtSave(HWND hwnd, TLVTXTWND& tw) {
    if (TlvFileWrite(tw.hwndEdit, tw.szFileName)) {
        tw.bNeedSave = FALSE;
        return 1;
    }
    TlvTxtOkMessage(hwnd, tw, "Could not write file %s");
    return 0;
}

// The Find and Replace dialogs' own procedure, under TLVFINDDLGPROC.
static WNDPROC lpfnFindDlgProc;

// A Find or Replace dialog of a text window that loses the activation tells its window, which
// closes once the focus has settled outside it and all its dialogs, as when the focus leaves
// its edit control.
static LRESULT CALLBACK TLVFINDDLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ACTIVATE && LOWORD(wParam) == WA_INACTIVE) {
        // The dialog's owner is the frame, the top-level window above the text window.
        for (const auto& [hwnd, ptw] : mapTxtWnd) {
            if (std::find(ptw->hwndFindDlgs.begin(), ptw->hwndFindDlgs.end(), hDlg) ==
                ptw->hwndFindDlgs.end())
                continue;
            if (ptw->szDoneBuf[0] && !ptw->nOwnDialogs)
                PostMessage(hwnd, WM_TLVFOCUSLOST, 0, (LPARAM)ptw->dwSerial);
            break;
        }
    }
    return CallWindowProc(lpfnFindDlgProc, hDlg, message, wParam, lParam);
}

static void TlvTxtOpenFindDlg(HWND hwnd, TLVTXTWND& tw, BOOL bReplace) {
    HWND hDlg;

    hDlg = bReplace ? TlvFindReplaceDlg(hwnd) : TlvFindFindDlg(hwnd);
    hDlgModeless = hDlg;
    if (!hDlg) return;
    std::erase_if(tw.hwndFindDlgs, [](HWND h) { return !IsWindow(h); });
    tw.hwndFindDlgs.push_back(hDlg);
    WNDPROC lpfnOld = (WNDPROC)SetWindowLongPtr(hDlg, GWL_WNDPROC, (intptr_t)TLVFINDDLGPROC);
    if (lpfnOld != TLVFINDDLGPROC) lpfnFindDlgProc = lpfnOld;
}

// The line that holds the start of the selection becomes the first visible line, or comes as
// near to it as the end of the text allows: a found heading opens the view, its text below it.
static void TlvTxtSelectionToTop(const TLVTXTWND& tw) {
    DWORD dwSel = (DWORD)SendMessage(tw.hwndEdit, EM_GETSEL, 0, 0L);
    int nLine = (int)SendMessage(tw.hwndEdit, EM_LINEFROMCHAR, LOWORD(dwSel), 0L);
    int nFirst = (int)SendMessage(tw.hwndEdit, EM_GETFIRSTVISIBLELINE, 0, 0L);
    SendMessage(tw.hwndEdit, EM_LINESCROLL, 0, MAKELPARAM(nLine - nFirst, 0));
}

// The popup menu at a screen point, with the items that cannot act now grayed. The window stays
// open while it is up; the chosen command comes to the window as WM_COMMAND.
static void TlvTxtPopupMenu(HWND hwnd, std::shared_ptr<TLVTXTWND> ptw, int x, int y) {
    HMENU hMenu;
    DWORD dwSel;
    UINT wFlags;

    hMenu = CreatePopupMenu();
    if (!hMenu) return;
    dwSel = (DWORD)SendMessage(ptw->hwndEdit, EM_GETSEL, 0, 0L);
    for (const auto& item : TlvTxtPopupItems) {
        if (!item.wId) {
            AppendMenu(hMenu, MF_SEPARATOR, 0, NULL);
            continue;
        }
        wFlags = MF_STRING | MF_ENABLED;
        if ((item.wId == IDM_COPY && LOWORD(dwSel) == HIWORD(dwSel)) ||
            (item.wId == IDM_FINDNEXT && !TlvFindValidFind()) ||
            (item.wId == IDM_SAVEFILE && !ptw->bNeedSave))
            wFlags |= MF_GRAYED;
        AppendMenu(hMenu, wFlags, item.wId, item.szText);
    }
    {
        TlvTxtOwnDialog own(*ptw);
        TrackPopupMenu(hMenu, TPM_LEFTALIGN | TPM_RIGHTBUTTON, x, y, 0, hwnd, NULL);
    }
    DestroyMenu(hMenu);
}

// The height of a line in the edit control's font.
static int TlvTxtLineHeight(HWND hwndEdit) {
    HDC hdc = GetDC(hwndEdit);
    HFONT hFont = (HFONT)SendMessage(hwndEdit, WM_GETFONT, 0, 0L);
    HGDIOBJ hOld = SelectObject(hdc, hFont ? hFont : GetStockObject(SYSTEM_FONT));
    TEXTMETRIC tm;

    GetTextMetrics(hdc, &tm);
    SelectObject(hdc, hOld);
    ReleaseDC(hwndEdit, hdc);
    return tm.tmHeight;
}

// The edit control of a text window: a right click opens the popup menu at the pointer,
// Shift+F10 at the caret. Everything else is the control's own.
static LRESULT CALLBACK TLVEDITPROC(HWND hwndEdit, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND hwnd = GetParent(hwndEdit);
    std::shared_ptr<TLVTXTWND> ptw = TlvTxtState(hwnd);
    POINT pt;
    RECT rc;

    if (ptw && ptw->hwndEdit == hwndEdit) {
        switch (message) {
        case WM_RBUTTONDOWN: return 0;
        case WM_RBUTTONUP:
            pt.x = (short)LOWORD(lParam);
            pt.y = (short)HIWORD(lParam);
            ClientToScreen(hwndEdit, &pt);
            TlvTxtPopupMenu(hwnd, ptw, pt.x, pt.y);
            return 0;
        case WM_SYSKEYDOWN:
        case WM_KEYDOWN:
            if (wParam != VK_F10 || GetKeyState(VK_SHIFT) >= 0) break;
            // Below the caret's line, kept within the control when the caret is scrolled away.
            GetCaretPos(&pt);
            GetClientRect(hwndEdit, &rc);
            pt.y += TlvTxtLineHeight(hwndEdit);
            pt.x = pt.x < rc.left ? rc.left : pt.x > rc.right ? rc.right : pt.x;
            pt.y = pt.y < rc.top ? rc.top : pt.y > rc.bottom ? rc.bottom : pt.y;
            ClientToScreen(hwndEdit, &pt);
            TlvTxtPopupMenu(hwnd, ptw, pt.x, pt.y);
            return 0;
        }
    }
    return CallWindowProc(lpfnEditProc, hwndEdit, message, wParam, lParam);
}

// The focus is back in the window, or in one of its own Find and Replace dialogs.
static BOOL TlvTxtFocusIsOwn(HWND hwnd, const TLVTXTWND& tw) {
    HWND hwndFocus = GetFocus();
    HWND hwndActive = GetActiveWindow();

    if (hwndFocus && (hwndFocus == hwnd || IsChild(hwnd, hwndFocus))) return TRUE;
    for (HWND hDlg : tw.hwndFindDlgs) {
        if (!IsWindow(hDlg)) continue;
        if (hDlg == hwndActive || hDlg == hwndFocus || (hwndFocus && IsChild(hDlg, hwndFocus))) return TRUE;
    }
    return FALSE;
}

LRESULT CALLBACK TLVTXTWNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    static HINSTANCE hInst;
    static FARPROC lpfnAboutDlgProc;
    static UINT messageFindReplace;
    static HWND hwndClient, hwndFrame;
    static DWORD dwNextSerial;
    std::shared_ptr<TLVTXTWND> ptw;
    LPFINDREPLACE lpfr;
    BOOL bReplaced;
    DWORD dwSel;
    UINT wEnable;

    if (message == WM_CREATE) {
        ptw = std::make_shared<TLVTXTWND>();
        ptw->dwSerial = ++dwNextSerial;
        mapTxtWnd[hwnd] = ptw;
    } else {
        ptw = TlvTxtState(hwnd);
    }
    if (!ptw) return DefMDIChildProc(hwnd, message, wParam, lParam);
    TLVTXTWND& tw = *ptw;

    if (messageFindReplace && message == messageFindReplace) {
        lpfr = (LPFINDREPLACE)lParam;
        if (!lpfr) return 0;
        if (lpfr->Flags & FR_DIALOGTERM) hDlgModeless = 0;
        if (lpfr->Flags & FR_FINDNEXT)
            if (!TlvFindFindText(tw.hwndEdit, &tw.iOffset, lpfr))
                TlvTxtOkMessage(hwnd, tw, "Text not found!");
        if (lpfr->Flags & (FR_REPLACE | FR_REPLACEALL)) {
            tw.bOutOfSpace = FALSE;
            bReplaced = TlvFindReplaceText(tw.hwndEdit, &tw.iOffset, lpfr);
            if (!bReplaced && !tw.bOutOfSpace) TlvTxtOkMessage(hwnd, tw, "Text not found!");
            // After a first call that found nothing another finds nothing either; after one the
            // control refused, another would only be refused again.
            if ((lpfr->Flags & FR_REPLACEALL) && bReplaced)
                while (!tw.bGone && TlvFindReplaceText(tw.hwndEdit, &tw.iOffset, lpfr))
                    ;
        }
        return 0;
    }

    switch (message) {
    case WM_CREATE:
        hInst = ((LPCREATESTRUCT)lParam)->hInstance;
        if (!lpfnAboutDlgProc) lpfnAboutDlgProc = MakeProcInstance((FARPROC)ABOUTDLGPROC, hInst);

        tw.hwndEdit =
            CreateWindow("edit", NULL,
                         WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE |
                             ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_NOHIDESEL | ES_READONLY,
                         0, 0, 0, 0, hwnd, (HMENU)IDC_EDIT, hInst, NULL);
        SendMessage(tw.hwndEdit, EM_LIMITTEXT, 32000, 0L);
        lpfnEditProc = (WNDPROC)SetWindowLongPtr(tw.hwndEdit, GWL_WNDPROC, (intptr_t)TLVEDITPROC);

        hwndClient = GetParent(hwnd);
        hwndFrame = GetParent(hwndClient);

        tw.ofn.lStructSize = sizeof(OPENFILENAME);
        tw.ofn.hwndOwner = hwnd;
        tw.ofn.hInstance = 0;
        tw.ofn.lpstrFilter = szFilter[0];
        tw.ofn.lpstrCustomFilter = NULL;
        tw.ofn.nMaxCustFilter = 0;
        tw.ofn.nFilterIndex = 0;
        tw.ofn.lpstrFile = NULL;
        tw.ofn.nMaxFile = sizeof(tw.szFileName);
        tw.ofn.lpstrFileTitle = NULL;
        tw.ofn.nMaxFileTitle = sizeof(tw.szTitleName);
        tw.ofn.lpstrInitialDir = NULL;
        tw.ofn.lpstrTitle = NULL;
        tw.ofn.Flags = 0;
        tw.ofn.nFileOffset = 0;
        tw.ofn.nFileExtension = 0;
        tw.ofn.lpstrDefExt = "txt";
        tw.ofn.lCustData = 0;
        tw.ofn.lpfnHook = NULL;
        tw.ofn.lpTemplateName = NULL;

        TlvFontInitialize(tw.hwndEdit, &tw.font);
        messageFindReplace = RegisterWindowMessage(FINDMSGSTRING);
        tw.szDoneBuf[0] = '\0';

        // The detail request.
        lstrcpyn(tw.szFileName, szTxtBuf, sizeof(tw.szFileName));
        lstrcpyn(szFindText, szTestBuf, sizeof(szFindText));
        if (tw.szFileName[0]) {
            GetFileTitle(tw.szFileName, tw.szTitleName, sizeof(tw.szTitleName));
            // A window whose file could not be read keeps the title the frame gave it.
            if (!TlvTxtLoadFile(hwnd, tw)) return 0;
        }
        DoCaption(hwnd, tw.szTitleName);
        return 0;

    case WM_DESTROY:
        TlvFontDeinitialize(&tw.font);
        tw.bGone = TRUE;
        mapTxtWnd.erase(hwnd);
        // The window's Find and Replace dialogs go with it.
        for (HWND hDlg : tw.hwndFindDlgs) {
            if (!IsWindow(hDlg)) continue;
            if (hDlgModeless == hDlg) hDlgModeless = 0;
            DestroyWindow(hDlg);
        }
        tw.hwndFindDlgs.clear();
        return 0;

    case WM_SIZE:
        MoveWindow(tw.hwndEdit, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
        // The MDI client follows minimising and maximising through its default handling.
        DefMDIChildProc(hwnd, message, wParam, lParam);
        return 0;

    case WM_SETFOCUS: SetFocus(tw.hwndEdit); return 0;

    case WM_PAINT: {
        PAINTSTRUCT ps;
        BeginPaint(hwnd, &ps);
        EndPaint(hwnd, &ps);
        return 0;
    }

    case WM_CLOSE:
        if (tw.nPrinting) return 0;
        if (tw.bNeedSave && TlvTxtAskAboutSave(hwnd, tw) == IDCANCEL) return 0;
        if (tw.bGone) return 0;
        // Until a file is loaded only the end rule closes the window.
        if (tw.szDoneBuf[0]) return DefMDIChildProc(hwnd, message, wParam, lParam);
        return 0;

    case WM_QUERYENDSESSION:
        if (tw.nPrinting) return 0;
        if (tw.bNeedSave && TlvTxtAskAboutSave(hwnd, tw) == IDCANCEL) return 0;
        return 1;

    case WM_TLVFOCUSLOST:
        if ((DWORD)lParam == tw.dwSerial && tw.szDoneBuf[0] && !tw.nOwnDialogs && !TlvTxtFocusIsOwn(hwnd, tw))
            SendMessage(hwnd, WM_CLOSE, 0, 0L);
        return 0;

    case WM_COMMAND:
        // Notifications of the edit control.
        if (wParam == IDC_EDIT && LOWORD(lParam)) {
            switch (HIWORD(lParam)) {
            case EN_KILLFOCUS:
                // Closing right here would destroy the window in the middle of the focus change
                // (and ask its save question a second time while it is being destroyed anyway);
                // the closing follows once the focus has settled.
                if (tw.szDoneBuf[0] && !tw.nOwnDialogs)
                    PostMessage(hwnd, WM_TLVFOCUSLOST, 0, (LPARAM)tw.dwSerial);
                return 0;
            case EN_UPDATE: tw.bNeedSave = TRUE; return 0;
            case EN_ERRSPACE:
            case EN_MAXTEXT: {
                TlvTxtOwnDialog own(tw);
                tw.bOutOfSpace = TRUE;
                MessageBox(hwnd, "Edit control out of space.", szAppName, MB_OK | MB_ICONHAND);
                return 0;
            }
            }
            return DefMDIChildProc(hwnd, message, wParam, lParam);
        }

        switch (wParam) {
        case IDM_EXIT: SendMessage(hwnd, WM_CLOSE, 0, 0L); return 0;

        case IDM_ABOUT: {
            TlvTxtOwnDialog own(tw);
            DialogBox(hInst, "AboutBox", hwnd, (DLGPROC)lpfnAboutDlgProc);
            return 0;
        }

        case IDM_OPEN: { // open a file
            char szOldFile[sizeof(tw.szFileName)], szOldTitle[sizeof(tw.szTitleName)];
            BOOL bChosen;

            if (tw.bNeedSave && TlvTxtAskAboutSave(hwnd, tw) == IDCANCEL) return 0;
            if (tw.bGone) return 0;
            tw.ofn.hwndOwner = hwnd;
            tw.ofn.lpstrFile = tw.szFileName;
            tw.ofn.nMaxFile = sizeof(tw.szFileName);
            tw.ofn.lpstrFileTitle = tw.szTitleName;
            tw.ofn.nMaxFileTitle = sizeof(tw.szTitleName);
            // The detail files and the map are read from the program's folder by their names:
            // the dialog must not move the current directory away from them. It opens next time
            // in the folder of the file chosen now, which szFileName then names.
            tw.ofn.Flags = OFN_CREATEPROMPT | OFN_NOCHANGEDIR;
            lstrcpy(szOldFile, tw.szFileName);
            lstrcpy(szOldTitle, tw.szTitleName);
            {
                TlvTxtOwnDialog own(tw);
                bChosen = GetOpenFileName(&tw.ofn);
            }
            if (tw.bGone) return 0;
            if (!bChosen) {
                // A cancelled dialog changes nothing.
                lstrcpy(tw.szFileName, szOldFile);
                lstrcpy(tw.szTitleName, szOldTitle);
                return 0;
            }
            if (TlvTxtLoadFile(hwnd, tw)) DoCaption(hwnd, tw.szTitleName);
            return 0;
        }

        case IDM_NEW: // clear the window
            if (tw.bNeedSave && TlvTxtAskAboutSave(hwnd, tw) == IDCANCEL) return 0;
            if (tw.bGone) return 0;
            SetWindowText(tw.hwndEdit, "");
            tw.szFileName[0] = '\0';
            tw.szTitleName[0] = '\0';
            DoCaption(hwnd, tw.szTitleName);
            tw.bNeedSave = FALSE;
            return 0;

        case IDM_SAVE: // save; without a file name as IDM_SAVEFILE
            if (tw.szFileName[0]) return TlvTxtSave(hwnd, tw);
            [[fallthrough]];
        case IDM_SAVEFILE: // save under the current name
            DoCaption(hwnd, tw.szTitleName);
            return TlvTxtSave(hwnd, tw);

        case IDM_PRINT: {
            BOOL bPrinted;
            // One job at a time: say so rather than that this one could not be printed.
            if (TlvPrntIsPrinting()) {
                TlvTxtOkMessage(hwnd, tw, "A write-up is being printed.");
                return 0;
            }
            {
                TlvTxtOwnDialog own(tw);
                ++tw.nPrinting;
                bPrinted = TlvPrntPrintFile(hInst, hwnd, tw.hwndEdit, tw.szTitleName);
                --tw.nPrinting;
            }
            if (!bPrinted && !tw.bGone) TlvTxtOkMessage(hwnd, tw, "Could not print file %s");
            return 0;
        }

        case IDM_UNDO: SendMessage(tw.hwndEdit, WM_UNDO, 0, 0L); return 0;
        case IDM_CUT: SendMessage(tw.hwndEdit, WM_CUT, 0, 0L); return 0;
        case IDM_COPY: SendMessage(tw.hwndEdit, WM_COPY, 0, 0L); return 0;
        case IDM_PASTE: SendMessage(tw.hwndEdit, WM_PASTE, 0, 0L); return 0;
        case IDM_CLEAR: SendMessage(tw.hwndEdit, WM_CLEAR, 0, 0L); return 0;
        case IDM_SELECTALL: SendMessage(tw.hwndEdit, EM_SETSEL, 0, MAKELPARAM(0, 32767)); return 0;

        case IDM_FIND: // the Find dialog
            tw.iOffset = (short)HIWORD(SendMessage(tw.hwndEdit, EM_GETSEL, 0, 0L));
            TlvTxtOpenFindDlg(hwnd, tw, FALSE);
            return 0;

        case IDM_FINDNEXT: // find next, or the Find dialog while there is nothing to find
            tw.iOffset = (short)HIWORD(SendMessage(tw.hwndEdit, EM_GETSEL, 0, 0L));
            // A found entry opens the view; the MDI client, and the zone map in it, stay put.
            if (TlvFindValidFind()) {
                if (TlvFindNextText(tw.hwndEdit, &tw.iOffset)) TlvTxtSelectionToTop(tw);
            } else {
                TlvTxtOpenFindDlg(hwnd, tw, FALSE);
            }
            return 0;

        case IDM_REPLACE: // the Replace dialog
            tw.iOffset = (short)HIWORD(SendMessage(tw.hwndEdit, EM_GETSEL, 0, 0L));
            TlvTxtOpenFindDlg(hwnd, tw, TRUE);
            return 0;

        case IDM_FONT: { // the font
            BOOL bChosen;
            {
                TlvTxtOwnDialog own(tw);
                bChosen = TlvFontChooseFont(hwnd, &tw.font);
            }
            if (bChosen && !tw.bGone) TlvFontSetFont(tw.hwndEdit, &tw.font);
            return 0;
        }
        }
        // Commands the window does not know are ignored.
        return 0;

    case WM_INITMENUPOPUP:
        switch (lParam) {
        case 1: // Edit
            EnableMenuItem((HMENU)wParam, IDM_UNDO,
                           SendMessage(tw.hwndEdit, EM_CANUNDO, 0, 0L) ? MF_ENABLED : MF_GRAYED);
            EnableMenuItem((HMENU)wParam, IDM_PASTE,
                           IsClipboardFormatAvailable(CF_TEXT) ? MF_ENABLED : MF_GRAYED);
            dwSel = (DWORD)SendMessage(tw.hwndEdit, EM_GETSEL, 0, 0L);
            wEnable = HIWORD(dwSel) == LOWORD(dwSel) ? MF_GRAYED : MF_ENABLED;
            EnableMenuItem((HMENU)wParam, IDM_CUT, wEnable);
            EnableMenuItem((HMENU)wParam, IDM_COPY, wEnable);
            EnableMenuItem((HMENU)wParam, IDM_CLEAR, wEnable);
            break;
        case 2: // Search
            wEnable = hDlgModeless ? MF_GRAYED : MF_ENABLED;
            EnableMenuItem((HMENU)wParam, IDM_FIND, wEnable);
            EnableMenuItem((HMENU)wParam, IDM_FINDNEXT, wEnable);
            EnableMenuItem((HMENU)wParam, IDM_REPLACE, wEnable);
            break;
        }
        return 0;

    case WM_MDIACTIVATE:
        // Activated: the text window's menu; deactivated: the zone-map window's.
        if (wParam)
            SendMessage(hwndClient, WM_MDISETMENU, 0, MAKELPARAM(hMenuTlvtxt, hMenuTlvtxtWindow));
        else
            SendMessage(hwndClient, WM_MDISETMENU, 0, MAKELPARAM(hMenuYardo, hMenuYardoWindow));
        DrawMenuBar(hwndFrame);
        return 0;
    }
    return DefMDIChildProc(hwnd, message, wParam, lParam);
}
