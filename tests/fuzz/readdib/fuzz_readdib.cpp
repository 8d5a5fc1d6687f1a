// Feeds arbitrary bytes to ReadDib as a bitmap file and, when a picture comes back, draws it as
// the zone map does, at its own size and stretched. The block must hold the file less its
// header, up to the size its header gives; and a picture ReadDib accepts must draw: the map
// either shows or is refused with a message, never left blank without a word.
#include "zones/readdib.h"
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

const std::string& scratch() {
    static const std::string path = [] {
        char pattern[] = "/tmp/tlv-fuzz-readdib-XXXXXX";
        const char* made = mkdtemp(pattern);
        if (!made) std::abort();
        return std::string(made) + "/map.bmp";
    }();
    return path;
}

void check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "fuzz_readdib: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FILE* f = std::fopen(scratch().c_str(), "wb");
    if (!f) std::abort();
    if (size && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);

    LPBYTE lpDib = ReadDib(scratch().c_str());
    if (!lpDib) return 0;
    check(size >= 14, "a picture from a file shorter than its header");
    uint32_t total = uint32_t(data[2] | data[3] << 8 | data[4] << 16 | uint32_t(data[5]) << 24);
    check(std::memcmp(lpDib, data + 14, total - 14) == 0, "the block is not the file less its header");

    HDC hdc = CreateCompatibleDC(0);
    HBITMAP hbm = CreateBitmap(24, 24, 1, 8, nullptr);
    HGDIOBJ hOld = SelectObject(hdc, hbm);
    int cxDib = GetDibWidth(lpDib), cyDib = GetDibHeight(lpDib);
    LPBYTE lpBits = GetDibBitsAddr(lpDib);
    SetStretchBltMode(hdc, COLORONCOLOR);
    int own = SetDIBitsToDevice(hdc, 0, 0, cxDib, cyDib, 0, 0, 0, cyDib, lpBits, (LPBITMAPINFO)lpDib,
                                DIB_RGB_COLORS);
    int stretched = StretchDIBits(hdc, 0, 0, 24, 24, 0, 0, cxDib, cyDib, lpBits, (LPBITMAPINFO)lpDib,
                                  DIB_RGB_COLORS, SRCCOPY);
    SelectObject(hdc, hOld);
    DeleteObject(hbm);
    DeleteDC(hdc);
    check(own > 0, "an accepted picture does not draw at its own size");
    check(stretched > 0, "an accepted picture does not draw stretched");

    HGLOBAL hDib = LOWORD(GlobalHandle(lpDib));
    GlobalUnlock(hDib);
    GlobalFree(hDib);
    return 0;
}
