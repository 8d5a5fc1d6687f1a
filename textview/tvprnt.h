// TVPRNT: printing the text of a text window's edit control.
#pragma once
#include "win16.h"

// Prints the text of hwndEdit on the printer the user picks in the Print dialog. hwnd owns the
// dialogs, is disabled while the job runs and its caption names the job; szTitleName is shown
// in the printing dialog. TRUE when the job was printed to its end or there was nothing to do
// (the Print dialog, or a question the printer asks as the job starts, cancelled; no lines);
// FALSE when it failed or the user cancelled it through the printing dialog, and while another
// job runs.
BOOL TlvPrntPrintFile(HINSTANCE hInst, HWND hwnd, HWND hwndEdit, LPCSTR szTitleName);

// A job is running (its abort procedure lets other windows' commands through meanwhile).
BOOL TlvPrntIsPrinting(void);

// The printing dialog ("PrintDlgBox"): any of its buttons cancels the job.
BOOL CALLBACK PRINTDLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);

// The abort procedure the printer calls while a job spools: keeps the program's messages
// flowing, and says whether to go on.
BOOL CALLBACK ABORTPROC(HDC hPrinterDC, int nCode);

// The user has cancelled the job in progress through the printing dialog.
extern BOOL bUserAbort;
// The printing dialog while a job runs, 0 when there is none.
extern HWND hDlgPrint;
