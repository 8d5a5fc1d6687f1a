// TVBMMNP: operations on packed DIBs and device-dependent bitmaps.
//
// A packed DIB comes from outside (a file), so its header may claim a colour table or bits that
// the block does not hold. Every read of the header or the colour table here is bounded by the
// block, and a bits address is only handed to the platform when it lies inside the block: the
// platform then bounds its own reads by the same block.
#include "bitmaps/tvbmmnp.h"
#include "bitmaps/colors.h"
#include "shell/tilvara.h"
#include <cstring>

namespace {

// The bytes that may be read from p on: up to the end of the block of global memory that holds
// it. A pointer into no block is taken at its word.
DWORD DibExtent(const void* p) {
    HGLOBAL h = LOWORD(GlobalHandle(p));
    if (!h) return 0xFFFFFFFF;
    const BYTE* lpBase = (const BYTE*)GlobalLock(h);
    GlobalUnlock(h);
    if (!lpBase) return 0;
    return GlobalSize(h) - (DWORD)((const BYTE*)p - lpBase);
}

// Little-endian fields of a DIB header at offset; 0 where the block ends before the field.
DWORD DibField32(const BYTE* lpDib, DWORD dwExtent, DWORD offset) {
    if (offset > dwExtent || dwExtent - offset < 4) return 0;
    return (DWORD)lpDib[offset] | ((DWORD)lpDib[offset + 1] << 8) | ((DWORD)lpDib[offset + 2] << 16) |
           ((DWORD)lpDib[offset + 3] << 24);
}

WORD DibField16(const BYTE* lpDib, DWORD dwExtent, DWORD offset) {
    if (offset > dwExtent || dwExtent - offset < 2) return 0;
    return (WORD)(lpDib[offset] | (lpDib[offset + 1] << 8));
}

// Offsets of the fields the toolkit reads.
constexpr DWORD kCoreWidth = 4, kCoreHeight = 6, kCoreBitCount = 10;
constexpr DWORD kInfoWidth = 4, kInfoHeight = 8, kInfoBitCount = 14, kInfoCompression = 16, kInfoClrUsed = 32;

BOOL IsCoreHeader(const BYTE* lpDib, DWORD dwExtent) {
    return DibField32(lpDib, dwExtent, 0) == CORE_HEADER_SIZE;
}

WORD ColorsOfBitCount(WORD wBitCount) {
    switch (wBitCount) {
    case 1: return COLORS_1BIT;
    case 4: return COLORS_4BIT;
    case 8: return COLORS_8BIT;
    default: return 0; // 24 bits and anything else: no colour table
    }
}

// Width and height as the drawing calls take them: the low 16 bits of the header's fields.
void DibSize(const BYTE* lpDib, DWORD dwExtent, int* pWidth, int* pHeight) {
    if (IsCoreHeader(lpDib, dwExtent)) {
        *pWidth = (short)DibField16(lpDib, dwExtent, kCoreWidth);
        *pHeight = (short)DibField16(lpDib, dwExtent, kCoreHeight);
    } else {
        *pWidth = (short)LOWORD(DibField32(lpDib, dwExtent, kInfoWidth));
        *pHeight = (short)LOWORD(DibField32(lpDib, dwExtent, kInfoHeight));
    }
}

// Locks a DIB for one call and unlocks it on every way out.
class DibLock {
  public:
    explicit DibLock(HDIB h) : m_h(h), m_p(h ? (BYTE*)GlobalLock(h) : nullptr) {}
    ~DibLock() {
        if (m_p) GlobalUnlock(m_h);
    }
    DibLock(const DibLock&) = delete;
    DibLock& operator=(const DibLock&) = delete;
    BYTE* get() const { return m_p; }
    DWORD extent() const { return m_p ? GlobalSize(m_h) : 0; }

  private:
    HDIB m_h;
    BYTE* m_p;
};

} // namespace

WORD DIBitmapColors(LPBITMAPINFO bmi) {
    const BYTE* lpDib = (const BYTE*)bmi;
    DWORD dwExtent = DibExtent(lpDib);
    WORD wClrUsed;

    if (IsCoreHeader(lpDib, dwExtent)) return ColorsOfBitCount(DibField16(lpDib, dwExtent, kCoreBitCount));
    wClrUsed = LOWORD(DibField32(lpDib, dwExtent, kInfoClrUsed));
    if (wClrUsed != 0) return wClrUsed;
    return ColorsOfBitCount(DibField16(lpDib, dwExtent, kInfoBitCount));
}

DWORD DIBitmapBitsOffset(LPBITMAPINFO bmi) {
    const BYTE* lpDib = (const BYTE*)bmi;
    DWORD dwExtent = DibExtent(lpDib);
    WORD wHeaderSize = LOWORD(DibField32(lpDib, dwExtent, 0));
    DWORD dwEntrySize = IsCoreHeader(lpDib, dwExtent) ? CORE_ENTRY_SIZE : INFO_ENTRY_SIZE;

    return (DWORD)wHeaderSize + (DWORD)DIBitmapColors(bmi) * dwEntrySize;
}

LPSTR DIBitmapBits(LPBITMAPINFO bmi) {
    DWORD dwOffset = DIBitmapBitsOffset(bmi);

    // Bits at the very end of the block would look to the platform like a pointer into no block,
    // which it could not bound.
    if (dwOffset >= DibExtent(bmi)) return NULL;
    return (LPSTR)bmi + dwOffset;
}

HPALETTE CreateDibPalette(HDIB hbm) {
    DibLock dib(hbm);
    const BYTE* lpDib = dib.get();
    DWORD dwExtent, dwTable, dwEntrySize, dwPresent;
    WORD wCount, i;
    HGLOBAL hLogPal;
    LPLOGPALETTE lpPal;
    HPALETTE hPal;

    if (!lpDib) return 0;
    wCount = DIBitmapColors((LPBITMAPINFO)lpDib);
    if (wCount == 0) return 0;

    // The table of a Windows header is taken right after a 40-byte header, whatever its size
    // field says. Only the entries the block holds are used.
    dwExtent = dib.extent();
    BOOL bCore = IsCoreHeader(lpDib, dwExtent);
    dwTable = bCore ? CORE_HEADER_SIZE : INFO_HEADER_SIZE;
    dwEntrySize = bCore ? CORE_ENTRY_SIZE : INFO_ENTRY_SIZE;
    dwPresent = dwExtent > dwTable ? (dwExtent - dwTable) / dwEntrySize : 0;
    if (wCount > dwPresent) wCount = (WORD)dwPresent;
    if (wCount == 0) return 0;

    hLogPal = GlobalAlloc(GHND, sizeof(LOGPALETTE) + (DWORD)wCount * sizeof(PALETTEENTRY));
    if (!hLogPal) return 0;
    lpPal = (LPLOGPALETTE)GlobalLock(hLogPal);
    if (!lpPal) {
        GlobalFree(hLogPal);
        return 0;
    }
    lpPal->palVersion = PALVERSION;
    lpPal->palNumEntries = wCount;
    for (i = 0; i < wCount; i++) {
        const BYTE* lpEntry = lpDib + dwTable + (DWORD)i * dwEntrySize;
        // RGBTRIPLE and RGBQUAD both hold blue, green, red in that order.
        lpPal->palPalEntry[i].peRed = lpEntry[2];
        lpPal->palPalEntry[i].peGreen = lpEntry[1];
        lpPal->palPalEntry[i].peBlue = lpEntry[0];
        lpPal->palPalEntry[i].peFlags = 0;
    }
    hPal = CreatePalette(lpPal);
    GlobalUnlock(hLogPal);
    GlobalFree(hLogPal);
    return hPal;
}

BOOL DrawBitmap(HDC hdc, short x, short y, HBITMAP hbm) {
    HDC hdcMem;
    HGDIOBJ hOldBitmap;
    BITMAP bm;
    POINT ptSize, ptOrg;

    hdcMem = CreateCompatibleDC(hdc);
    if (!hdcMem) return FALSE;
    hOldBitmap = SelectObject(hdcMem, hbm);
    SetMapMode(hdcMem, GetMapMode(hdc));

    std::memset(&bm, 0, sizeof bm);
    GetObject(hbm, sizeof(BITMAP), &bm);
    ptSize.x = bm.bmWidth;
    ptSize.y = bm.bmHeight;
    DPtoLP(hdc, &ptSize, 1);
    ptOrg.x = 0;
    ptOrg.y = 0;
    DPtoLP(hdcMem, &ptOrg, 1);

    BitBlt(hdc, x, y, ptSize.x, ptSize.y, hdcMem, ptOrg.x, ptOrg.y, SRCCOPY);

    SelectObject(hdcMem, hOldBitmap);
    DeleteDC(hdcMem);
    return TRUE;
}

BOOL DrawDIBitmap(HDC hdc, short x, short y, HDIB hbm, HPALETTE palette) {
    DibLock dib(hbm);
    LPBITMAPINFO lpbi = (LPBITMAPINFO)dib.get();
    LPSTR lpBits;
    HPALETTE hOldPal = 0;
    int nWidth, nHeight;

    if (!lpbi) return FALSE;
    lpBits = DIBitmapBits(lpbi);
    if (!lpBits) return FALSE; // the block holds no bits
    DibSize((const BYTE*)lpbi, dib.extent(), &nWidth, &nHeight);

    if (palette) {
        hOldPal = SelectPalette(hdc, palette, FALSE);
        RealizePalette(hdc);
    }
    SetDIBitsToDevice(hdc, x, y, nWidth, nHeight, 0, 0, 0, nHeight, lpBits, lpbi, DIB_RGB_COLORS);
    if (hOldPal) {
        SelectPalette(hdc, hOldPal, TRUE);
        RealizePalette(hdc);
    }
    return TRUE;
}

BOOL StretchDIBitmap(HDC hdc, short x, short y, short tWidth, short tHeight, HDIB hbm, HPALETTE palette) {
    DibLock dib(hbm);
    LPBITMAPINFO lpbi = (LPBITMAPINFO)dib.get();
    LPSTR lpBits;
    HPALETTE hOldPal = 0;
    int nWidth, nHeight, nTargetWidth = tWidth, nTargetHeight = tHeight;

    if (!lpbi) return FALSE;
    lpBits = DIBitmapBits(lpbi);
    if (!lpBits) return FALSE;
    DibSize((const BYTE*)lpbi, dib.extent(), &nWidth, &nHeight);

    if (tWidth == 0) { // tHeight is a percentage
        nTargetWidth = (int)((LONG)nWidth * tHeight / 100);
        nTargetHeight = (int)((LONG)nHeight * tHeight / 100);
    }

    if (palette) {
        hOldPal = SelectPalette(hdc, palette, FALSE);
        RealizePalette(hdc);
    }
    SetStretchBltMode(hdc, COLORONCOLOR);
    StretchDIBits(hdc, x, y, nTargetWidth, nTargetHeight, 0, 0, nWidth, nHeight, lpBits, lpbi, DIB_RGB_COLORS,
                  SRCCOPY);
    if (hOldPal) {
        SelectPalette(hdc, hOldPal, TRUE);
        RealizePalette(hdc);
    }
    return TRUE;
}

HBITMAP CopyBitmap(HBITMAP hbm) {
    BITMAP bm;
    HDC hdcMem;
    HGDIOBJ hOldBitmap;
    HBITMAP hNew;

    if (!GetObject(hbm, sizeof(BITMAP), &bm)) return 0;
    hdcMem = CreateCompatibleDC(0);
    if (!hdcMem) return 0;
    // With hbm selected, a compatible bitmap takes hbm's format.
    hOldBitmap = SelectObject(hdcMem, hbm);
    hNew = CreateCompatibleBitmap(hdcMem, bm.bmWidth, bm.bmHeight);
    if (hNew) {
        SelectObject(hdcMem, hNew);
        DrawBitmap(hdcMem, 0, 0, hbm);
    }
    SelectObject(hdcMem, hOldBitmap);
    DeleteDC(hdcMem);
    return hNew;
}

HDIB CopyDIBitmap(HDIB hbm) {
    DWORD dwSize, dwLeft;
    HDIB hNew;
    BYTE *lpSrc, *lpDst;

    dwSize = GlobalSize(hbm);
    if (dwSize == 0) return 0;
    hNew = GlobalAlloc(GMEM_MOVEABLE, dwSize);
    if (!hNew) return 0;
    lpSrc = (BYTE*)GlobalLock(hbm);
    lpDst = (BYTE*)GlobalLock(hNew);
    if (!lpSrc || !lpDst) {
        if (lpSrc) GlobalUnlock(hbm);
        if (lpDst) GlobalUnlock(hNew);
        GlobalFree(hNew);
        return 0;
    }
    // The block is flat memory here, so crossing a 64 KB boundary needs no segment arithmetic.
    for (dwLeft = dwSize; dwLeft > 0; dwLeft--)
        *lpDst++ = *lpSrc++;
    GlobalUnlock(hbm);
    GlobalUnlock(hNew);
    return hNew;
}

HBITMAP DibToBitmap(HDIB hbm) {
    DibLock dib(hbm);
    LPBITMAPINFO lpbi = (LPBITMAPINFO)dib.get();
    LPSTR lpBits;
    HDC hdc;
    HBITMAP hBitmap;

    if (!lpbi) return 0;
    lpBits = DIBitmapBits(lpbi);
    if (!lpBits) return 0;
    hdc = GetDC(MainWindow);
    if (!hdc) return 0;
    hBitmap = CreateDIBitmap(hdc, &lpbi->bmiHeader, CBM_INIT, lpBits, lpbi, DIB_RGB_COLORS);
    ReleaseDC(MainWindow, hdc);
    return hBitmap;
}

HDIB BitmapToDIB(HBITMAP hbm, short mode) {
    BITMAP bm;
    WORD bitsPerPixel;
    DWORD hdrSize, bitSize, dwBlockSize;
    HLOCAL hHeader;
    BYTE* lpHeader;
    HDC hdc;
    HDIB hDib;
    BYTE* lpDib;
    int nLines;

    std::memset(&bm, 0, sizeof bm);
    if (!GetObject(hbm, sizeof(BITMAP), &bm)) return 0;
    bitsPerPixel = bm.bmPlanes == 1 ? bm.bmBitsPixel : bm.bmPlanes;
    if (bitsPerPixel == 3) bitsPerPixel = 4; // three planes (red, green, blue) as 16 colours

    if (mode == 2) {
        hdrSize = CORE_HEADER_SIZE + (DWORD)ColorsOfBitCount(bitsPerPixel) * CORE_ENTRY_SIZE;
    } else {
        hdrSize = INFO_HEADER_SIZE + (DWORD)ColorsOfBitCount(bitsPerPixel) * INFO_ENTRY_SIZE;
    }

    hHeader = LocalAlloc(LHND, (UINT)hdrSize);
    if (!hHeader) return 0;
    lpHeader = (BYTE*)LocalLock(hHeader);
    if (!lpHeader) {
        LocalFree(hHeader);
        return 0;
    }
    if (mode == 2) {
        LPBITMAPCOREHEADER lpbc = (LPBITMAPCOREHEADER)lpHeader;
        lpbc->bcSize = CORE_HEADER_SIZE;
        lpbc->bcWidth = (WORD)bm.bmWidth;
        lpbc->bcHeight = (WORD)bm.bmHeight;
        lpbc->bcPlanes = 1;
        lpbc->bcBitCount = bitsPerPixel;
    } else {
        LPBITMAPINFOHEADER lpbih = (LPBITMAPINFOHEADER)lpHeader;
        lpbih->biSize = INFO_HEADER_SIZE;
        lpbih->biWidth = bm.bmWidth;
        lpbih->biHeight = bm.bmHeight;
        lpbih->biPlanes = 1;
        lpbih->biBitCount = bitsPerPixel;
        if (mode != 0 && bitsPerPixel == 8)
            lpbih->biCompression = BI_RLE8;
        else if (mode != 0 && bitsPerPixel == 4)
            lpbih->biCompression = BI_RLE4;
        else
            lpbih->biCompression = BI_RGB;
        // biSizeImage, the resolutions and the colour counts stay 0.
    }

    hdc = GetDC(MainWindow);
    if (!hdc) {
        ErrorBox("BitmapToDIB(): Unable to get DC from main window");
        LocalUnlock(hHeader);
        LocalFree(hHeader);
        return 0;
    }

    if (mode == 2) {
        bitSize = WIDTHBYTES(bm.bmWidth, bitsPerPixel);
        dwBlockSize = hdrSize + bitSize * (DWORD)bm.bmHeight;
    } else {
        // The platform tells the size of the bits, compressed or not.
        if (!GetDIBits(hdc, hbm, 0, (UINT)bm.bmHeight, NULL, (LPBITMAPINFO)lpHeader, DIB_RGB_COLORS)) {
            ReleaseDC(MainWindow, hdc);
            LocalUnlock(hHeader);
            LocalFree(hHeader);
            return 0;
        }
        dwBlockSize = hdrSize + ((LPBITMAPINFOHEADER)lpHeader)->biSizeImage;
    }

    hDib = GlobalAlloc(GHND, dwBlockSize);
    lpDib = hDib ? (BYTE*)GlobalLock(hDib) : NULL;
    if (hDib && !lpDib) {
        GlobalFree(hDib);
        hDib = 0;
        ErrorBox("BitmapToDIB(): Unable to lock DIB memory");
    }
    if (lpDib) {
        std::memcpy(lpDib, lpHeader, hdrSize);
        nLines =
            GetDIBits(hdc, hbm, 0, (UINT)bm.bmHeight, lpDib + hdrSize, (LPBITMAPINFO)lpDib, DIB_RGB_COLORS);
        GlobalUnlock(hDib);
        if (!nLines) {
            GlobalFree(hDib);
            hDib = 0;
        }
    }

    ReleaseDC(MainWindow, hdc);
    LocalUnlock(hHeader);
    LocalFree(hHeader);
    return hDib;
}

BOOL DibIsOs2(HDIB hbm) {
    DibLock dib(hbm);
    if (!dib.get()) return FALSE;
    return IsCoreHeader(dib.get(), dib.extent());
}

BOOL DibIsCompressed(HDIB hbm) {
    DibLock dib(hbm);
    if (!dib.get()) return FALSE;
    if (IsCoreHeader(dib.get(), dib.extent())) return FALSE;
    return DibField32(dib.get(), dib.extent(), kInfoCompression) != 0;
}
