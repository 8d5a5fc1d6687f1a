// COLORS: colour tables and palettes of DIBs: how many entries each pixel depth has, how large an
// entry is in each header form, and the version of a logical palette.
#pragma once
#include "win16.h"

#define PALVERSION 0x300

// Colour-table entries of a DIB of 1, 4 and 8 bits per pixel; a 24-bit DIB has none.
#define COLORS_1BIT 2
#define COLORS_4BIT 16
#define COLORS_8BIT 256

// Bytes of one colour-table entry: an RGBTRIPLE after a core header, an RGBQUAD otherwise.
#define CORE_ENTRY_SIZE 3
#define INFO_ENTRY_SIZE 4

// The size field of a core (OS/2) header, and the size of the Windows header that the palette
// code assumes.
#define CORE_HEADER_SIZE 12
#define INFO_HEADER_SIZE 40

// Bytes of one scan line of width pixels of bits each: padded to whole 32-bit words.
#define WIDTHBYTES(width, bits) ((((DWORD)(width) * (DWORD)(bits) + 31) / 32) * 4)
