// Dialogs, dialog keyboard handling and message boxes.
#pragma once
#include "types.h"

#define DS_ABSALIGN 0x01L
#define DS_SYSMODAL 0x02L
#define DS_LOCALEDIT 0x20L
#define DS_SETFONT 0x40L
#define DS_MODALFRAME 0x80L
#define DS_NOIDLEMSG 0x100L

#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7

// These two take the first two values from WM_USER up, so a dialog's private messages must start
// at WM_USER + 2 or they would be taken for default-button requests.
#define DM_GETDEFID (WM_USER + 0)
#define DM_SETDEFID (WM_USER + 1)
// Stands in the high word of a DM_GETDEFID reply, with the id in the low word; it tells a real
// answer from a plain 0.
#define DC_HASDEFID 0x534B
#define DLGC_WANTARROWS 0x0001
#define DLGC_WANTTAB 0x0002
#define DLGC_WANTALLKEYS 0x0004
#define DLGC_WANTMESSAGE 0x0004
#define DLGC_HASSETSEL 0x0008
#define DLGC_DEFPUSHBUTTON 0x0010
#define DLGC_UNDEFPUSHBUTTON 0x0020
#define DLGC_RADIOBUTTON 0x0040
#define DLGC_WANTCHARS 0x0080
#define DLGC_STATIC 0x0100
#define DLGC_BUTTON 0x2000

// Modal: the owner is the top-level window above parent; it is disabled while the dialog runs.
// Returns the EndDialog result, or -1 when the template does not exist.
int DialogBox(HINSTANCE inst, LPCSTR tmpl, HWND parent, DLGPROC proc);
int DialogBoxParam(HINSTANCE inst, LPCSTR tmpl, HWND parent, DLGPROC proc, LPARAM init);
HWND CreateDialog(HINSTANCE inst, LPCSTR tmpl, HWND parent, DLGPROC proc);
HWND CreateDialogParam(HINSTANCE inst, LPCSTR tmpl, HWND parent, DLGPROC proc, LPARAM init);
void EndDialog(HWND dlg, int result);
LRESULT DefDlgProc(HWND dlg, UINT msg, WPARAM wp, LPARAM lp);
// Belongs in the message loop before translation and dispatch. A nonzero result means the message
// has been handled, so dispatching it as well would process it twice.
BOOL IsDialogMessage(HWND dlg, MSG* msg);
HWND GetDlgItem(HWND dlg, int id);
int GetDlgCtrlID(HWND hwnd);
void SetDlgItemText(HWND dlg, int id, LPCSTR text);
int GetDlgItemText(HWND dlg, int id, LPSTR buffer, int size);
void SetDlgItemInt(HWND dlg, int id, UINT value, BOOL is_signed);
// A result of 0 is either a typed zero or a failure; only ok tells them apart. With is_signed the
// value must be cast back to int: -5 comes back as 0xFFFFFFFB.
UINT GetDlgItemInt(HWND dlg, int id, BOOL* ok, BOOL is_signed);
LRESULT SendDlgItemMessage(HWND dlg, int id, UINT msg, WPARAM wp, LPARAM lp);
HWND GetNextDlgTabItem(HWND dlg, HWND ctl, BOOL previous);
HWND GetNextDlgGroupItem(HWND dlg, HWND ctl, BOOL previous);
DWORD GetDialogBaseUnits(); // MAKELONG(x, y) of the system font
void MapDialogRect(HWND dlg, RECT* rc);

// Message boxes.
#define MB_OK 0x0000
#define MB_OKCANCEL 0x0001
#define MB_ABORTRETRYIGNORE 0x0002
#define MB_YESNOCANCEL 0x0003
#define MB_YESNO 0x0004
#define MB_RETRYCANCEL 0x0005
// Each mask cuts out one field of the type, so a caller combines at most one value per field.
// MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2 is 0x0124, which splits into 0x0004, 0x0020 and
// 0x0100. Two icons do not add up: HAND | QUESTION is 0x0030, which is EXCLAMATION.
#define MB_TYPEMASK 0x000F
#define MB_ICONHAND 0x0010
#define MB_ICONSTOP MB_ICONHAND
#define MB_ICONQUESTION 0x0020
#define MB_ICONEXCLAMATION 0x0030
#define MB_ICONASTERISK 0x0040
#define MB_ICONINFORMATION MB_ICONASTERISK
#define MB_ICONMASK 0x00F0
#define MB_DEFBUTTON1 0x0000
#define MB_DEFBUTTON2 0x0100
#define MB_DEFBUTTON3 0x0200
#define MB_DEFMASK 0x0F00
#define MB_APPLMODAL 0x0000
#define MB_SYSTEMMODAL 0x1000
#define MB_TASKMODAL 0x2000
#define MB_NOFOCUS 0x8000
int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
