// TVPRNT: printing the text of a text window's edit control.
#pragma once
#include "win16.h"

// Prints the text of hwndEdit on the printer the user picks in the Print dialog. hwnd owns the
// dialogs, is disabled while the job runs and its caption names the job; szTitleName is shown
// in the printing dialog. TRUE when the job was printed to its end or there was nothing to do
// (the Print dialog cancelled, no lines); FALSE when it failed or the user cancelled it.
//
// Weak while the printing module is not yet part of the program, so that the program links
// without it; callers test the address first. Drop the attribute once tvprnt.cpp is in.
__attribute__((weak)) BOOL TlvPrntPrintFile(HINSTANCE hInst, HWND hwnd, HWND hwndEdit, LPCSTR szTitleName);
