// The zone map's packed-DIB reader: a bitmap file's contents after its 14-byte file header (info
// header, colour table, pixel bits) in one locked block of global memory.
#pragma once
#include "win16.h"

// Reads the named bitmap file (relative names against the current directory) into a new
// packed DIB and returns a pointer to its first byte; null for any failure, including a block
// too short for the header it names, its colour table and its pixel rows, and a picture that the
// display's DIB drawing would not draw (see DibCanBeDrawn in readdib.cpp). The caller owns the
// block: GlobalUnlock and GlobalFree on LOWORD(GlobalHandle(lpDib)).
LPBYTE ReadDib(LPCSTR szFileName);

// The 32-bit header size at byte 0: 12 for a core header, 16 or more for an info header.
DWORD GetDibInfoHeaderSize(const BYTE* lpDib);
// The 16 bits at byte 4: the core header's width, the low half of the info header's.
WORD GetDibWidth(const BYTE* lpDib);
// The core header's 16-bit height at byte 6, or the low half of the info header's at byte 8
// (of its magnitude: a negative height is a picture stored top row first).
WORD GetDibHeight(const BYTE* lpDib);
// The first byte of the pixel bits, right after the colour table.
LPBYTE GetDibBitsAddr(LPBYTE lpDib);
