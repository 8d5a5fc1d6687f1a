// Basic types of the 16-bit window system. Handles are 16-bit values; wParam is 16 bits;
// lParam is pointer-sized because it carries pointers as well as two 16-bit halves.
#pragma once
#include <cstddef>
#include <cstdint>

#define FAR
#define NEAR
#define PASCAL
#define CALLBACK
#define WINAPI
#define EXPORT
#define _export

// An int, not a two-valued type: test a result against zero, since a nonzero result need not equal
// TRUE.
typedef int BOOL;
typedef unsigned char BYTE;
typedef uint16_t WORD;
typedef uint32_t DWORD;
typedef int32_t LONG;
typedef unsigned int UINT;
typedef int16_t SHORT;
typedef char* LPSTR;
typedef const char* LPCSTR;
typedef char* PSTR;
typedef char* NPSTR;
typedef void* LPVOID;
typedef BYTE* LPBYTE;
typedef WORD* LPWORD;
typedef DWORD* LPDWORD;
typedef int* LPINT;
typedef LONG* LPLONG;
typedef DWORD COLORREF;

// Anything wider than 16 bits is cut on the way in: 0x12345 arrives as 0x2345. Pointers have to
// travel in LPARAM.
typedef WORD WPARAM;
typedef intptr_t LPARAM;
typedef intptr_t LRESULT;

// The names declared as HANDLE below are one type to the compiler, so it accepts an HDC where an
// HWND is wanted, and functions cannot be overloaded on them.
typedef WORD HANDLE;
typedef HANDLE HWND;
typedef HANDLE HMENU;
typedef HANDLE HINSTANCE;
typedef HANDLE HMODULE;
typedef HANDLE HGLOBAL;
typedef HANDLE HLOCAL;
typedef HANDLE HDC;
typedef HANDLE HGDIOBJ;
typedef HANDLE HBITMAP;
typedef HANDLE HBRUSH;
typedef HANDLE HPEN;
typedef HANDLE HFONT;
typedef HANDLE HPALETTE;
typedef HANDLE HRGN;
typedef HANDLE HICON;
typedef HANDLE HCURSOR;
typedef HANDLE HACCEL;
typedef HANDLE HRSRC;
typedef HANDLE GLOBALHANDLE;
typedef HANDLE LOCALHANDLE;
typedef int HFILE;
typedef int ATOM_INT;
typedef WORD ATOM;

#define TRUE 1
#define FALSE 0
#ifndef NULL
#define NULL 0
#endif
#define HFILE_ERROR (-1)

#define LOWORD(l) ((WORD)((DWORD)(uintptr_t)(l)&0xFFFF))
#define HIWORD(l) ((WORD)(((DWORD)(uintptr_t)(l) >> 16) & 0xFFFF))
#define LOBYTE(w) ((BYTE)((w)&0xFF))
#define HIBYTE(w) ((BYTE)(((WORD)(w) >> 8) & 0xFF))
// Each half is cut to a WORD first, so a negative low half cannot spill into the high one:
// MAKELONG(-1, 2) is 0x0002FFFF.
#define MAKELONG(lo, hi) ((LONG)(((WORD)(lo)) | (((DWORD)((WORD)(hi))) << 16)))
// The DWORD cast stops sign extension where LPARAM is 64 bits wide: a high half of 0x8000 gives
// 0x80000000, not a negative value.
#define MAKELPARAM(lo, hi) ((LPARAM)(DWORD)MAKELONG(lo, hi))
#define MAKEWORD(lo, hi) ((WORD)(((BYTE)(lo)) | ((WORD)((BYTE)(hi))) << 8))
// Red sits in the lowest byte: RGB(1, 2, 3) is 0x00030201.
#define RGB(r, g, b) ((COLORREF)(((BYTE)(r) | ((WORD)((BYTE)(g)) << 8)) | (((DWORD)(BYTE)(b)) << 16)))
#define GetRValue(c) ((BYTE)(c))
#define GetGValue(c) ((BYTE)(((WORD)(c)) >> 8))
#define GetBValue(c) ((BYTE)((c) >> 16))
#define MAKEINTRESOURCE(i) ((LPCSTR)(uintptr_t)((WORD)(i)))
// True below 0x10000, the range MAKEINTRESOURCE yields. Such a name is a number and must not be
// read as a string.
#define IS_INTRESOURCE(p) (((uintptr_t)(p) >> 16) == 0)

struct POINT {
    int x;
    int y;
};
typedef POINT* LPPOINT;

// right and bottom lie just outside the area, so the width is right - left with no 1 added.
struct RECT {
    int left;
    int top;
    int right;
    int bottom;
};
typedef RECT* LPRECT;
typedef const RECT* LPCRECT;

struct SIZE {
    int cx;
    int cy;
};

typedef LRESULT(CALLBACK* WNDPROC)(HWND, UINT, WPARAM, LPARAM);
typedef BOOL(CALLBACK* DLGPROC)(HWND, UINT, WPARAM, LPARAM);
typedef LRESULT(CALLBACK* FARPROC_WND)(HWND, UINT, WPARAM, LPARAM);
// A procedure instance: any callback. MakeProcInstance returns it unchanged.
typedef void* FARPROC;
typedef BOOL(CALLBACK* WNDENUMPROC)(HWND, LPARAM);
typedef BOOL(CALLBACK* LPABORTPROC)(HDC, int); // the procedure SETABORTPROC hands over
