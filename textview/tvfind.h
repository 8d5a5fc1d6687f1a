// TVFIND: the Find and Replace dialogs of a text window and the search in its edit control.
// The search is forward from an offset, byte for byte, anywhere in the text (no case folding,
// no word boundaries); it reads the edit control's text where it lies, without copying it.
#pragma once
#include "win16.h"

// The find and replace texts, shared by both dialogs (which read and write them in place) and
// by find-next. A text window's creation puts the entry name of a detail request into
// szFindText.
extern char szFindText[256];
extern char szReplText[256];

// Open the modeless Find or Replace dialog owned by hwnd; its handle, 0 when it cannot be made.
HWND TlvFindFindDlg(HWND hwnd);
HWND TlvFindReplaceDlg(HWND hwnd);

// Searches the text of hwndEdit from *piSearchOffset for lpfr->lpstrFindWhat. Found: selects
// it, moves *piSearchOffset to the end of the match and returns TRUE. Not found (or an empty
// find text, or an offset outside the text): FALSE, and nothing changes.
BOOL TlvFindFindText(HWND hwndEdit, short* piSearchOffset, LPFINDREPLACE lpfr);
// The same for szFindText.
BOOL TlvFindNextText(HWND hwndEdit, short* piSearchOffset);
// Finds as TlvFindFindText, replaces the match with lpfr->lpstrReplaceWith and moves
// *piSearchOffset behind the inserted text, so that a following call never matches inside it.
// FALSE when nothing was found, or when the edit control refused the replacement.
BOOL TlvFindReplaceText(HWND hwndEdit, short* piSearchOffset, LPFINDREPLACE lpfr);
// TRUE when szFindText is not empty.
BOOL TlvFindValidFind();

// The search itself: the position of the first occurrence of lpFind in the nLength bytes at
// lpText at or after iOffset, or -1. Reads nothing outside those bytes; an empty lpFind and an
// offset outside 0..nLength find nothing.
int TlvFindSearch(LPCSTR lpText, int nLength, int iOffset, LPCSTR lpFind);
