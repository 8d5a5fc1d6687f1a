// The zone map's packed-DIB reader and its accessors.
#include "zones/readdib.h"

static WORD DibWord(const BYTE* lp, DWORD dwAt) { return (WORD)(lp[dwAt] | (lp[dwAt + 1] << 8)); }

static DWORD DibDword(const BYTE* lp, DWORD dwAt) {
    return (DWORD)DibWord(lp, dwAt) | ((DWORD)DibWord(lp, dwAt + 2) << 16);
}

DWORD GetDibInfoHeaderSize(const BYTE* lpDib) { return DibDword(lpDib, 0); }

WORD GetDibWidth(const BYTE* lpDib) { return DibWord(lpDib, 4); }

WORD GetDibHeight(const BYTE* lpDib) {
    if (GetDibInfoHeaderSize(lpDib) == 12) return DibWord(lpDib, 6);
    // A negative height is a picture stored top row first: its height is the magnitude.
    int32_t lHeight = (int32_t)DibDword(lpDib, 8);
    return (WORD)(lHeight < 0 ? (uint32_t)(-(int64_t)lHeight) : (uint32_t)lHeight);
}

// The colour table's size in bytes. Kept in 64 bits: a bit count of 16 or more asks for a table
// of 2^bits entries, far more than any block holds, and ReadDib refuses such a file.
static uint64_t DibColorTableSize(const BYTE* lpDib) {
    DWORD dwHeaderSize = GetDibInfoHeaderSize(lpDib);
    WORD wBitCount;
    uint64_t dwNumColors;

    if (dwHeaderSize == 12) {
        wBitCount = DibWord(lpDib, 10);
        dwNumColors = 0;
    } else {
        wBitCount = DibWord(lpDib, 14);
        dwNumColors = dwHeaderSize >= 36 ? DibDword(lpDib, 32) : 0;
    }
    if (dwNumColors == 0 && wBitCount != 24)
        dwNumColors = wBitCount < 48 ? (uint64_t)1 << wBitCount : (uint64_t)1 << 48;
    return dwNumColors * (dwHeaderSize == 12 ? 3 : 4);
}

LPBYTE GetDibBitsAddr(LPBYTE lpDib) { return lpDib + GetDibInfoHeaderSize(lpDib) + DibColorTableSize(lpDib); }

// Whether a block of dwSize bytes holds everything that painting it reads: the header it names,
// its colour table and its pixel rows (for run-length pictures, the size the header gives, or
// the longest stream when it gives none), and the three colour masks after a 40-byte header of
// a bit-field picture.
static BOOL DibBlockIsComplete(const BYTE* lpDib, DWORD dwSize) {
    DWORD dwHeaderSize = GetDibInfoHeaderSize(lpDib);
    int64_t lWidth, lHeight;
    WORD wBitCount;
    DWORD dwCompression = BI_RGB, dwSizeImage = 0;
    uint64_t dwNeeded, dwBits;

    if (dwHeaderSize > dwSize) return FALSE;
    if (dwHeaderSize == 12) {
        lWidth = DibWord(lpDib, 4);
        lHeight = DibWord(lpDib, 6);
        wBitCount = DibWord(lpDib, 10);
    } else {
        lWidth = (int32_t)DibDword(lpDib, 4);
        lHeight = (int32_t)DibDword(lpDib, 8);
        wBitCount = DibWord(lpDib, 14);
        if (dwHeaderSize >= 20) dwCompression = DibDword(lpDib, 16);
        if (dwHeaderSize >= 24) dwSizeImage = DibDword(lpDib, 20);
    }
    // A negative width names no rows that could be checked.
    if (lWidth < 0) return FALSE;
    if (lHeight < 0) lHeight = -lHeight;

    if (dwCompression == BI_RLE8 || dwCompression == BI_RLE4) {
        dwBits = dwSizeImage ? dwSizeImage : (uint64_t)lHeight * (2 * (uint64_t)lWidth + 2) + 2;
    } else {
        uint64_t dwStride = ((uint64_t)lWidth * wBitCount + 31) / 32 * 4;
        if (dwStride && (uint64_t)lHeight > dwSize / dwStride) return FALSE;
        dwBits = dwStride * (uint64_t)lHeight;
    }

    dwNeeded = dwHeaderSize + DibColorTableSize(lpDib) + dwBits;
    if (dwCompression == 3 && dwHeaderSize == 40 && dwNeeded < 52) dwNeeded = 52;
    return dwNeeded <= dwSize;
}

// Whether the display's DIB drawing takes the picture: a core header with 1, 4, 8 or 24 bits;
// the 16-byte short header or one of 40 bytes or more (up to 4096), with 1, 4, 8, 16, 24 or 32
// bits, run-length compression only on its own depth (RLE8 on 8 bits, RLE4 on 4, and never top
// down) and bit fields only on 16 or 32; neither side zero nor over 16 384 pixels, and no more
// than 16 Mi pixels in all. Anything else would paint nothing at all.
static BOOL DibCanBeDrawn(const BYTE* lpDib) {
    DWORD dwHeaderSize = GetDibInfoHeaderSize(lpDib);
    int64_t lWidth, lHeight;
    WORD wBitCount;
    DWORD dwCompression = BI_RGB;

    if (dwHeaderSize == 12) {
        lWidth = DibWord(lpDib, 4);
        lHeight = DibWord(lpDib, 6);
        wBitCount = DibWord(lpDib, 10);
        if (wBitCount != 1 && wBitCount != 4 && wBitCount != 8 && wBitCount != 24) return FALSE;
    } else {
        if (dwHeaderSize != 16 && (dwHeaderSize < 40 || dwHeaderSize > 4096)) return FALSE;
        lWidth = (int32_t)DibDword(lpDib, 4);
        lHeight = (int32_t)DibDword(lpDib, 8);
        wBitCount = DibWord(lpDib, 14);
        if (dwHeaderSize >= 40) dwCompression = DibDword(lpDib, 16);
        if (wBitCount != 1 && wBitCount != 4 && wBitCount != 8 && wBitCount != 16 && wBitCount != 24 &&
            wBitCount != 32)
            return FALSE;
        if (dwCompression == BI_RLE8 || dwCompression == BI_RLE4) {
            if (wBitCount != (dwCompression == BI_RLE8 ? 8 : 4) || lHeight < 0) return FALSE;
        } else if (dwCompression == 3) { // BI_BITFIELDS
            if (wBitCount != 16 && wBitCount != 32) return FALSE;
        } else if (dwCompression != BI_RGB) {
            return FALSE;
        }
        if (lHeight < 0) lHeight = -lHeight;
    }
    if (lWidth <= 0 || lHeight <= 0 || lWidth > 16384 || lHeight > 16384) return FALSE;
    return lWidth * lHeight <= (int64_t)16 * 1024 * 1024;
}

LPBYTE ReadDib(LPCSTR szFileName) {
    HFILE hFile;
    BITMAPFILEHEADER bmfh;
    DWORD dwDibSize, dwBlockSize, dwOffset, dwHeaderSize;
    UINT wDibRead;
    HGLOBAL hDib;
    LPBYTE lpDib;

    hFile = _lopen(szFileName, OF_READ | OF_SHARE_DENY_WRITE);
    if (hFile == HFILE_ERROR) return NULL;

    if (_lread(hFile, &bmfh, sizeof(BITMAPFILEHEADER)) != sizeof(BITMAPFILEHEADER)) {
        _lclose(hFile);
        return NULL;
    }
    if (bmfh.bfType != 0x4D42) { // "BM"
        _lclose(hFile);
        return NULL;
    }

    dwDibSize = bmfh.bfSize - sizeof(BITMAPFILEHEADER);
    dwBlockSize = dwDibSize;

    hDib = GlobalAlloc(GMEM_MOVEABLE, dwDibSize);
    lpDib = hDib ? (LPBYTE)GlobalLock(hDib) : NULL;
    if (!lpDib) {
        if (hDib) GlobalFree(hDib);
        _lclose(hFile);
        return NULL;
    }

    dwOffset = 0;
    while (dwDibSize > 0) {
        wDibRead = (UINT)(dwDibSize < 0x8000 ? dwDibSize : 0x8000);
        if (_lread(hFile, lpDib + dwOffset, wDibRead) != wDibRead) {
            _lclose(hFile);
            GlobalUnlock(hDib);
            GlobalFree(hDib);
            return NULL;
        }
        dwDibSize -= wDibRead;
        dwOffset += wDibRead;
    }
    _lclose(hFile);

    // The header size is read only from a block that holds it.
    dwHeaderSize = dwBlockSize >= 4 ? GetDibInfoHeaderSize(lpDib) : 0;
    if (dwHeaderSize < 12 || (dwHeaderSize > 12 && dwHeaderSize < 16) ||
        !DibBlockIsComplete(lpDib, dwBlockSize) || !DibCanBeDrawn(lpDib)) {
        GlobalUnlock(hDib);
        GlobalFree(hDib);
        return NULL;
    }
    return lpDib;
}
