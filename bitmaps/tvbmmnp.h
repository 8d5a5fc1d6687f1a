// TVBMMNP: operations on packed DIBs (by handle or, locked, by pointer) and on device-dependent
// bitmaps: colour counts, the bits address, palettes, drawing, copying and conversions.
//
// Every function returns 0 or FALSE on failure and leaves no block locked. A DIB's header is
// never read past the end of the block that holds it, whatever its fields claim.
#pragma once
#include "bitmaps/tvbm.h"

// The number of colour-table entries of a locked packed DIB: biClrUsed (its low 16 bits) when it
// is set, otherwise 2, 16 or 256 for 1, 4 or 8 bits per pixel and 0 for any other depth.
WORD DIBitmapColors(LPBITMAPINFO bmi);
// Where a packed DIB's pixel bits start: after its header (the low 16 bits of the size field)
// and its colour table. 0 when that lies at or past the end of the DIB's block.
LPSTR DIBitmapBits(LPBITMAPINFO bmi);
// The bytes from the start of a packed DIB to its pixel bits, as DIBitmapBits finds them.
DWORD DIBitmapBitsOffset(LPBITMAPINFO bmi);

// A palette of the DIB's colour table; 0 when it has none.
HPALETTE CreateDibPalette(HDIB hbm);

// Draws a device-dependent bitmap at its own size with its top-left corner at x, y.
BOOL DrawBitmap(HDC hdc, short x, short y, HBITMAP hbm);
// Draws a packed DIB at its own size at x, y, with palette (0: none) selected for the drawing.
BOOL DrawDIBitmap(HDC hdc, short x, short y, HDIB hbm, HPALETTE palette);
// Draws a packed DIB stretched to tWidth by tHeight at x, y; with tWidth 0, tHeight is a
// percentage of the DIB's own size.
BOOL StretchDIBitmap(HDC hdc, short x, short y, short tWidth, short tHeight, HDIB hbm, HPALETTE palette);

// Copies: a new bitmap of the same format and picture, a new block of the same bytes.
HBITMAP CopyBitmap(HBITMAP hbm);
HDIB CopyDIBitmap(HDIB hbm);

// Conversions through a device context of MainWindow. The modes of BitmapToDIB: 2 gives a core
// (OS/2) header; any other mode a Windows header, run-length compressed for 4- and 8-bit bitmaps
// unless the mode is 0.
HBITMAP DibToBitmap(HDIB hbm);
HDIB BitmapToDIB(HBITMAP hbm, short mode);

// Header forms: the core (OS/2) form has a size field of exactly 12.
BOOL DibIsOs2(HDIB hbm);
BOOL DibIsCompressed(HDIB hbm);
