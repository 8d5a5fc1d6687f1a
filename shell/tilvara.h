// The program-wide declarations of Tilvara: the variables every module shares, the window and
// dialog procedures that the frame and the children hand to the platform, and the message
// helpers of the main module. Every module of the program includes this header.
//
// Commands (the wParam of WM_COMMAND):
//   9  new text window             12 new zone-map window      13 close the active child
//   14 exit                        15 About box                16 Planting Zones dialog
//   17 help contents               23 open a file              24 reload the map, choose a zone
//   25 Vegetable Selection         26 Companion Planting       28, 29 map at its own size, stretched
//   30 to 45 the text window's file, edit and search commands
//   55 tile   56 cascade   57 arrange icons   58 close every child that agrees
//   60 to 65 zone 1 to 6           100 and up the window list
// The frame handles 9, 12 to 16 and 55 to 58 and passes every other command to the active child.
#pragma once
#include "win16.h"

// The chosen planting zone: 0 until one is chosen, then 1 to 6. Written only by the Planting
// Zones dialog.
extern int z;

// A detail request: the file to open and the entry to find in it, written by the Vegetable
// Selection dialog before it sends commands 9 and 43, read by the text window as it is created.
extern char szTxtBuf[25];
extern char szTestBuf[25];

// The open find or replace dialog, 0 when none; the message loop offers it every message first.
extern HWND hDlgModeless;

extern HINSTANCE hInst;
// "Tilvara": the caption of the program's message boxes and the start of a text window's caption.
extern const char szAppName[];

// The three menus, loaded at start-up, and their window menus (the popup that lists the child
// windows; null for the two menus that have none).
extern HMENU hMenuInit, hMenuYardo, hMenuTlvtxt;
extern HMENU hMenuInitWindow, hMenuYardoWindow, hMenuTlvtxtWindow;

// Window procedures.
LRESULT CALLBACK FRAMEWNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK YARDOWNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK TLVTXTWNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
BOOL CALLBACK CLOSEENUMPROC(HWND hwnd, LPARAM lParam);

// Dialog procedures.
BOOL CALLBACK ABOUTDLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
BOOL CALLBACK ZONEDLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
BOOL CALLBACK VEGDLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
BOOL CALLBACK COMPANIONDLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);

// Message helpers.
// The bitmap toolkit's error box: caption "Bitmaps", stop icon, modal for the whole program.
void ErrorBox(LPCSTR msg);
// Sets the caption "Tilvara - <title>", or "Tilvara - (untitled)" for an empty title.
void DoCaption(HWND hwnd, LPCSTR szTitleName);
// szMessage is a format with at most one %s, which receives the title (or "(untitled)").
void OkMessage(HWND hwnd, LPCSTR szMessage, LPCSTR szTitleName);
// "Save current changes in <title>?" with Yes, No and Cancel. Yes sends hwnd command 32 (save);
// a failed save turns the answer into IDCANCEL. Returns IDYES, IDNO or IDCANCEL.
short AskAboutSave(HWND hwnd, LPCSTR szTitleName);

// Drawing a device-dependent bitmap at its own size (the Planting Zones dialog's swatches).
// DisplayBitmapControl puts its top-left corner at the top-left corner of the control idControl.
BOOL DisplayBitmapControl(HDC hDC, HWND hDlg, HBITMAP hBitmap, int idControl);
BOOL DisplayBitmap(HDC hDC, HBITMAP hBitmap, int X, int Y, DWORD RopCode);
