// The Companion Planting dialog: the vegetables, the good and bad companions of the selected
// one, and the one-line explanation of the selected companion. It keeps nothing between
// messages: everything is read afresh from the three lists.
#include "win16.h"
#include "resources/ids.h"
#include "companions/ref_companions.h"
#include "shell/tilvara.h"
#include "vegetables/ref_tables.h"

// Loads the vegetable names at start-up, then answers each WM_COMMAND in two stages: the three
// list selections are first turned into a record, its slots and two text numbers, and only then
// does the sending control decide what is shown. A vegetable refills both companion lists from its
// record; a companion puts the text for its list position in the explanation line. The vegetable's
// list position serves directly as the record number, so the list must show the names in the order
// of szVegName.
BOOL CALLBACK COMPANIONDLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
    (void)lParam;
    int16_t goodplant[cGoodSlots] = {};
    int16_t badplant[cBadSlots] = {};
    int16_t goodtext = 0;
    int16_t badtext = 0;

    switch (message) {
    case WM_INITDIALOG:
        for (int i = 0; i < cVegName; i++)
            SendDlgItemMessage(hDlg, IDC_VEGLIST, LB_ADDSTRING, 0, (LPARAM)szVegName[i]);
        return TRUE;

    case WM_PAINT: {
        PAINTSTRUCT ps;
        // BeginPaint validates the update region; if TRUE were returned without it, Windows would
        // keep sending WM_PAINT.
        BeginPaint(hDlg, &ps);
        EndPaint(hDlg, &ps);
        return TRUE;
    }

    case WM_COMMAND: {
        LONG gpIndex = (LONG)SendDlgItemMessage(hDlg, IDC_GOODLIST, LB_GETCURSEL, 0, 0L);
        LONG bpIndex = (LONG)SendDlgItemMessage(hDlg, IDC_BADLIST, LB_GETCURSEL, 0, 0L);
        LONG dwIndex = (LONG)SendDlgItemMessage(hDlg, IDC_VEGLIST, LB_GETCURSEL, 0, 0L);
        // With no selection LB_GETCURSEL gives LB_ERR (-1); the slots and text numbers then stay
        // 0, meaning empty lists and an empty explanation.
        if (dwIndex >= 0 && dwIndex < cVegName) {
            const COMPANIONRECORD* lpRec = TlvCompGetRecord(dwIndex);
            for (int i = 0; i < cGoodSlots; i++)
                goodplant[i] = TlvCompGoodPlant(lpRec, i + 1);
            for (int i = 0; i < cBadSlots; i++)
                badplant[i] = TlvCompBadPlant(lpRec, i + 1);
            goodtext = TlvCompGoodText(lpRec, gpIndex);
            badtext = TlvCompBadText(lpRec, bpIndex);
        }

        switch (wParam) {
        case IDOK:
        case IDCANCEL: EndDialog(hDlg, 0); return TRUE;

        case IDC_VEGLIST:
            // The lists sort what they are given into the order the explanations follow.
            SendDlgItemMessage(hDlg, IDC_GOODLIST, LB_RESETCONTENT, 0, 0L);
            // Unfilled slots hold 0 and are skipped, so the list gets no blank lines that would
            // shift the later positions.
            for (int i = 0; i < cGoodSlots; i++)
                if (goodplant[i] > 0 && goodplant[i] < cGoodCompanion)
                    SendDlgItemMessage(hDlg, IDC_GOODLIST, LB_ADDSTRING, 0,
                                       (LPARAM)szGoodCompanion[goodplant[i]]);
            SendDlgItemMessage(hDlg, IDC_BADLIST, LB_RESETCONTENT, 0, 0L);
            for (int i = 0; i < cBadSlots; i++)
                if (badplant[i] > 0 && badplant[i] < cGoodCompanion)
                    SendDlgItemMessage(hDlg, IDC_BADLIST, LB_ADDSTRING, 0,
                                       (LPARAM)szGoodCompanion[badplant[i]]);
            return FALSE;

        case IDC_GOODLIST:
            if (goodtext >= 0 && goodtext < cCompanionText)
                SetDlgItemText(hDlg, IDC_EXPLANATION, szcompaniontext[goodtext]);
            return FALSE;

        case IDC_BADLIST:
            if (badtext >= 0 && badtext < cCompanionText)
                SetDlgItemText(hDlg, IDC_EXPLANATION, szcompaniontext[badtext]);
            return FALSE;
        }
        return FALSE;
    }
    }
    return FALSE;
}
