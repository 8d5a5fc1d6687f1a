// Feeds arbitrary bytes to the toolkit as a bitmap file: reads it, and when a block comes back,
// finds its colours and bits, makes its palette, draws it plain and stretched, converts and
// copies it, and writes it out and reads it again. The block must hold the file less its
// header, and the file written must read back to the same block.
#include "bitmaps/bmfile.h"
#include "bitmaps/tvbmmnp.h"
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

// The main module's pieces the toolkit calls: here the messages are only counted.
HINSTANCE hInst;
static int nMessages;
void ErrorBox(LPCSTR) { ++nMessages; }

namespace {

std::string scratch(const char* what) {
    static const std::string dir = [] {
        char pattern[] = "/tmp/tlv-fuzz-bitmaps-XXXXXX";
        const char* made = mkdtemp(pattern);
        if (!made) std::abort();
        return std::string(made);
    }();
    return dir + "/" + what;
}

void write_all(const std::string& path, const uint8_t* data, size_t size) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    if (size && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
}

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz_bitmaps: %s\n", what);
        std::abort();
    }
}

size_t rounded(size_t n) { return (std::max<size_t>(n, 1) + 15) / 16 * 16; }

void draw(HDIB hDib) {
    HDC hdcMem = CreateCompatibleDC(0);
    HBITMAP hbm = CreateBitmap(24, 24, 1, 8, nullptr);
    HGDIOBJ hOld = SelectObject(hdcMem, hbm);
    HPALETTE hPal = CreateDibPalette(hDib);
    DrawDIBitmap(hdcMem, 2, 3, hDib, hPal);
    StretchDIBitmap(hdcMem, -5, 1, 0, 50, hDib, hPal);
    StretchDIBitmap(hdcMem, 0, 0, 20, -7, hDib, 0);
    SelectObject(hdcMem, hOld);
    DeleteObject(hbm);
    DeleteDC(hdcMem);
    if (hPal) DeleteObject(hPal);
    if (HBITMAP hConverted = DibToBitmap(hDib)) DeleteObject(hConverted);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string in = scratch("in.bmp"), out = scratch("out.bmp");
    write_all(in, data, size);
    char szName[256];
    std::snprintf(szName, sizeof szName, "%s", in.c_str());

    nMessages = 0;
    HDIB hDib = ReadBitmapFile(szName);
    bool bBitmapFile = size >= 14 && data[0] == 'B' && data[1] == 'M';
    check((hDib != 0) == bBitmapFile, "a bitmap file read, and nothing else");
    check(nMessages == (hDib ? 0 : 1), "one message for a refusal, none otherwise");
    if (!hDib) return 0;

    DWORD dwSize = GlobalSize(hDib);
    check(dwSize == rounded(size - 14), "the block is the file less its header");
    const BYTE* lpDib = (const BYTE*)GlobalLock(hDib);
    check(std::memcmp(lpDib, data + 14, size - 14) == 0, "the block holds the file's bytes");
    (void)DIBitmapColors((LPBITMAPINFO)lpDib);
    if (LPSTR lpBits = DIBitmapBits((LPBITMAPINFO)lpDib))
        check((const BYTE*)lpBits >= lpDib && (const BYTE*)lpBits < lpDib + dwSize,
              "the bits lie in the block");
    GlobalUnlock(hDib);

    (void)DibIsOs2(hDib);
    (void)DibIsCompressed(hDib);
    draw(hDib);

    HDIB hCopy = CopyDIBitmap(hDib);
    check(hCopy && GlobalSize(hCopy) == dwSize, "a copy of the same size");
    GlobalFree(hCopy);

    char szOut[256];
    std::snprintf(szOut, sizeof szOut, "%s", out.c_str());
    check(WriteBitmapFile(szOut, hDib) == 0, "the block is written");
    HDIB hAgain = ReadBitmapFile(szOut);
    check(hAgain && GlobalSize(hAgain) == dwSize, "the file written reads back");
    const BYTE* a = (const BYTE*)GlobalLock(hDib);
    const BYTE* b = (const BYTE*)GlobalLock(hAgain);
    check(std::memcmp(a, b, dwSize) == 0, "to the same bytes");
    GlobalUnlock(hAgain);
    GlobalUnlock(hDib);
    GlobalFree(hAgain);
    GlobalFree(hDib);
    return 0;
}
