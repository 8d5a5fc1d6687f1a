// OPENBM: reading bitmap files into packed DIBs and writing them back, and the toolkit's current
// picture.
#include "bitmaps/bmfile.h"
#include "bitmaps/tvbmmnp.h"
#include "shell/tilvara.h"

short FileImage = 0;
char FileName[256];
HDIB DIBitmapHandle = 0;
HPALETTE DibPalette = 0;
HBITMAP BitmapHandle = 0;
HICON IconHandle = 0;
short FileSaveMode = 0;
const char AppName[] = "Bitmaps";
HWND MainWindow = 0;

namespace {

constexpr WORD kBitmapType = 0x4D42; // "BM"
constexpr UINT kPieceSize = 0x4000;  // files are read and written 16 KB at a time
constexpr UINT kFilterListId = 21;   // the save dialog's filter list

} // namespace

HDIB ReadBitmapFile(LPSTR filename) {
    OFSTRUCT of;
    HFILE hFile;
    BITMAPFILEHEADER bmfh;
    DWORD dwFileLength, dwDibSize, dwLeft;
    HDIB hDib;
    BYTE* lpDib;
    UINT nPiece;
    BOOL bComplete;

    if (FileImage == 1)
        lstrcpy(filename, "usa.bmp");
    else if (FileImage == 2)
        lstrcpy(filename, "about.bmp");

    hFile = OpenFile(filename, &of, OF_READ | OF_SHARE_DENY_WRITE);
    if (hFile == HFILE_ERROR) {
        ErrorBox("ReadBitmapFile(): Unable to open bitmap file");
        return 0;
    }

    if (_lread(hFile, &bmfh, sizeof(BITMAPFILEHEADER)) != sizeof(BITMAPFILEHEADER) ||
        bmfh.bfType != kBitmapType) {
        ErrorBox("ReadBitmapFile(): Error reading BITMAPFILEHEADER");
        _lclose(hFile);
        return 0;
    }

    // bfSize is not trusted: the file's own length decides how much is read.
    dwFileLength = (DWORD)_llseek(hFile, 0L, 2);
    _llseek(hFile, (LONG)sizeof(BITMAPFILEHEADER), 0);
    if (bmfh.bfSize != dwFileLength) bmfh.bfSize = dwFileLength;
    dwDibSize = bmfh.bfSize - sizeof(BITMAPFILEHEADER);

    hDib = GlobalAlloc(GMEM_MOVEABLE, dwDibSize);
    if (!hDib) {
        ErrorBox("ReadBitmapFile(): Unable to allocate memory for packed DIB");
        _lclose(hFile);
        return 0;
    }
    lpDib = (BYTE*)GlobalLock(hDib);
    if (!lpDib) {
        ErrorBox("ReadBitmapFile(): Error locking packed DIB memory");
        GlobalFree(hDib);
        _lclose(hFile);
        return 0;
    }

    // The block is flat memory here, so the destination simply advances past 64 KB boundaries.
    bComplete = TRUE;
    for (dwLeft = dwDibSize; dwLeft > 0; dwLeft -= nPiece) {
        nPiece = dwLeft > kPieceSize ? kPieceSize : (UINT)dwLeft;
        if (_lread(hFile, lpDib, nPiece) != nPiece) {
            ErrorBox("ReadBitmapFile(): Error reading BMP file");
            bComplete = FALSE;
            break;
        }
        lpDib += nPiece;
    }

    GlobalUnlock(hDib);
    if (!bComplete) {
        GlobalFree(hDib);
        hDib = 0;
    }
    _lclose(hFile);
    return hDib;
}

short WriteBitmapFile(LPSTR filename, HDIB hbm) {
    HFILE hFile;
    BITMAPFILEHEADER bmfh;
    DWORD dwSize, dwLeft;
    BYTE* lpDib;
    UINT nPiece;
    BOOL bComplete;

    // Through the kernel's replacing write: an existing file keeps its old contents until the new
    // ones are all written, and a failed write leaves it (or, for a new name, no file) behind.
    hFile = _lreplace(filename);
    if (hFile == HFILE_ERROR) {
        ErrorBox("WriteBitmapFile(): Error opening output file");
        return -1;
    }

    lpDib = hbm ? (BYTE*)GlobalLock(hbm) : NULL;
    if (!lpDib) {
        ErrorBox("WriteBitmapFile(): Error locking bitmap into memory");
        _ldiscard(hFile);
        return -1;
    }

    // The whole block goes out, with whatever the allocator rounded its size up by.
    dwSize = GlobalSize(hbm);
    bmfh.bfType = kBitmapType;
    bmfh.bfSize = dwSize + sizeof(BITMAPFILEHEADER);
    bmfh.bfReserved1 = 0;
    bmfh.bfReserved2 = 0;
    bmfh.bfOffBits = sizeof(BITMAPFILEHEADER) + DIBitmapBitsOffset((LPBITMAPINFO)lpDib);

    bComplete = TRUE;
    if (_lwrite(hFile, &bmfh, sizeof(BITMAPFILEHEADER)) != sizeof(BITMAPFILEHEADER)) {
        ErrorBox("WriteBitmapFile(): Error writing BITMAPFILEHEADER");
        bComplete = FALSE;
    } else {
        for (dwLeft = dwSize; dwLeft > 0; dwLeft -= nPiece) {
            nPiece = dwLeft > kPieceSize ? kPieceSize : (UINT)dwLeft;
            if (_lwrite(hFile, lpDib, nPiece) != nPiece) {
                ErrorBox("WriteBitmapFiile(): Error writing DIB");
                bComplete = FALSE;
                break;
            }
            lpDib += nPiece;
        }
    }

    GlobalUnlock(hbm);
    if (!bComplete) {
        _ldiscard(hFile);
        return -1;
    }
    // The new contents take the old file's place only here; a failure leaves the old file.
    return _lclose(hFile) == 0 ? 0 : -1;
}

void OpenImageFile(HWND hwnd) {
    HCURSOR hOldCursor;
    HDIB hDib;
    HPALETTE hPal;

    FileName[0] = '\0';
    hOldCursor = SetCursor(LoadCursor(0, IDC_WAIT));

    hDib = ReadBitmapFile(FileName);
    if (hDib) {
        ClearHandles();
        DIBitmapHandle = hDib;
        hPal = CreateDibPalette(hDib);
        if (hPal) DibPalette = hPal;
        // The About box asks for no window: it draws the picture in the same paint.
        if (hwnd) InvalidateRect(hwnd, NULL, TRUE);
    }

    SetCursor(hOldCursor);
}

void SaveImageFile(HWND hwnd) {
    OPENFILENAME ofn;
    char szFilter[256];
    char szFileTitle[256];
    HCURSOR hOldCursor;
    HDIB hDib;

    FileName[0] = '\0';
    szFileTitle[0] = '\0';
    LoadFileFilter(szFilter, sizeof szFilter, kFilterListId);

    ofn.lStructSize = sizeof(OPENFILENAME);
    ofn.hwndOwner = hwnd;
    ofn.hInstance = 0;
    ofn.lpstrFilter = szFilter;
    ofn.lpstrCustomFilter = NULL;
    ofn.nMaxCustFilter = 0;
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = FileName;
    ofn.nMaxFile = sizeof FileName;
    ofn.lpstrFileTitle = szFileTitle;
    ofn.nMaxFileTitle = sizeof szFileTitle;
    ofn.lpstrInitialDir = NULL;
    ofn.lpstrTitle = NULL;
    ofn.Flags = 0;
    ofn.nFileOffset = 0;
    ofn.nFileExtension = 0;
    ofn.lpstrDefExt = ".BMP";
    ofn.lCustData = 0;
    ofn.lpfnHook = NULL;
    ofn.lpTemplateName = NULL;
    if (!GetSaveFileName(&ofn)) return;

    if (ofn.nFilterIndex <= 3) FileSaveMode = (short)ofn.nFilterIndex;

    hOldCursor = SetCursor(LoadCursor(0, IDC_WAIT));
    if (DIBitmapHandle) {
        WriteBitmapFile(FileName, DIBitmapHandle);
    } else if (BitmapHandle) {
        hDib = BitmapToDIB(BitmapHandle, FileSaveMode);
        if (hDib) {
            WriteBitmapFile(FileName, hDib);
            GlobalFree(hDib);
        }
    }
    SetCursor(hOldCursor);
}

short LoadFileFilter(LPSTR buffer, short bufLen, short id) {
    short nLength, i;
    char chSeparator;

    if (bufLen <= 0) return 0;
    buffer[0] = '\0';
    nLength = (short)LoadString(hInst, (UINT)id, buffer, bufLen);
    if (nLength <= 0) return 0;
    chSeparator = buffer[nLength - 1];
    for (i = 0; i < nLength; i++)
        if (buffer[i] == chSeparator) buffer[i] = '\0';
    return nLength;
}

void ClearHandles() {
    if (DIBitmapHandle) {
        if (DibPalette) {
            DeleteObject(DibPalette);
            DibPalette = 0;
        }
        GlobalFree(DIBitmapHandle);
        DIBitmapHandle = 0;
    }
    if (BitmapHandle) {
        DeleteObject(BitmapHandle);
        BitmapHandle = 0;
    }
}
