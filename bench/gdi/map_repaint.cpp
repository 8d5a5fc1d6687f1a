// map_repaint BMP COUNT: the zone map's whole repaint COUNT times on the headless screen's
// framebuffer, as the map window paints it: the 8-bit picture from a locked global block through
// SetDIBitsToDevice into a window-sized screen DC. Run under callgrind with COUNT 0 and COUNT n
// (bench/gdi/callgrind_map.sh): the difference over n is one repaint.
#include "display/screen.h"
#include "gdi/screen_dc.h"
#include "win16/gdi.h"
#include "win16/kernel.h"
#include "win16/user.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

using namespace platform;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: map_repaint BMP COUNT\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::vector<char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (file.size() < 14 + 40) {
        std::fprintf(stderr, "map_repaint: cannot read %s\n", argv[1]);
        return 1;
    }
    size_t size = file.size() - 14;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, DWORD(size));
    auto* dib = static_cast<uint8_t*>(GlobalLock(block));
    std::memcpy(dib, file.data() + 14, size);
    auto* info = reinterpret_cast<const BITMAPINFO*>(dib);
    const BITMAPINFOHEADER& h = info->bmiHeader;
    size_t colors = h.biClrUsed ? h.biClrUsed : (h.biBitCount <= 8 ? size_t(1) << h.biBitCount : 0);
    const uint8_t* bits = dib + h.biSize + colors * 4;

    display::Screen::the().resize(640, 480);
    // The map window's client area at its place in the frame.
    Rect client { 4, 42, 4 + 632, 42 + 433 };
    HDC dc = gdi::create_screen_dc({ client.left, client.top }, Region(client));
    int count = std::atoi(argv[2]);
    int lines = 0;
    for (int i = 0; i < count; ++i)
        lines += SetDIBitsToDevice(dc, 0, 0, h.biWidth, h.biHeight, 0, 0, 0, h.biHeight, bits, info,
                                   DIB_RGB_COLORS);
    gdi::destroy_screen_dc(dc);
    std::printf("map_repaint %d: %dx%d, %d lines\n", count, int(h.biWidth), int(h.biHeight), lines);
    return 0;
}
