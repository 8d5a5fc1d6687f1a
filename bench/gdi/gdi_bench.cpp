// Drawing costs on the headless screen's framebuffer: a full repaint of a 640 x 480 screen,
// and the two ways the zone map puts its 8-bit 640 x 441 picture on the screen.
#include "display/screen.h"
#include "gdi/screen_dc.h"
#include "win16/gdi.h"
#include "win16/user.h"
#include <benchmark/benchmark.h>
#include <cstring>
#include <vector>

using namespace platform;

namespace {

constexpr int kWidth = 640, kHeight = 480;

// An 8-bit 640 x 441 DIB like the zone map: a 256-colour table and bands of colour.
std::vector<uint8_t> zone_map_dib() {
    const int w = 640, h = 441;
    std::vector<uint8_t> dib(sizeof(BITMAPINFOHEADER) + 256 * 4 + size_t(w) * h);
    auto* hdr = reinterpret_cast<BITMAPINFOHEADER*>(dib.data());
    *hdr = { 40, w, h, 1, 8, BI_RGB, DWORD(w * h), 0, 0, 256, 0 };
    auto* table = reinterpret_cast<RGBQUAD*>(dib.data() + 40);
    for (int i = 0; i < 256; ++i)
        table[i] = { BYTE(i), BYTE(255 - i), BYTE(i * 7), 0 };
    uint8_t* bits = dib.data() + 40 + 1024;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            bits[size_t(y) * w + x] = uint8_t((x / 40 + y / 30) * 17);
    return dib;
}

HDC full_screen_dc() {
    display::Screen::the().resize(kWidth, kHeight);
    return gdi::create_screen_dc({ 0, 0 }, Region(Rect { 0, 0, kWidth, kHeight }));
}

// The full-repaint proxy: a screen-sized bitmap in a memory DC, filled edge to edge.
void BM_FullRepaintMemoryDC(benchmark::State& state) {
    HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    HDC mem = CreateCompatibleDC(screen);
    HBITMAP bmp = CreateCompatibleBitmap(screen, kWidth, kHeight);
    HGDIOBJ old = SelectObject(mem, bmp);
    RECT all { 0, 0, kWidth, kHeight };
    int color = COLOR_APPWORKSPACE;
    for (auto _ : state) {
        FillRect(mem, &all, HBRUSH(color + 1));
        color = color == COLOR_APPWORKSPACE ? COLOR_BTNFACE : COLOR_APPWORKSPACE;
        benchmark::ClobberMemory();
    }
    SelectObject(mem, old);
    DeleteObject(bmp);
    DeleteDC(mem);
    DeleteDC(screen);
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_FullRepaintMemoryDC);

// The same fill straight into the screen framebuffer through a window DC, damage included.
void BM_FullRepaintScreenDC(benchmark::State& state) {
    HDC dc = full_screen_dc();
    RECT all { 0, 0, kWidth, kHeight };
    int color = COLOR_APPWORKSPACE;
    for (auto _ : state) {
        FillRect(dc, &all, HBRUSH(color + 1));
        color = color == COLOR_APPWORKSPACE ? COLOR_BTNFACE : COLOR_APPWORKSPACE;
        benchmark::DoNotOptimize(display::Screen::the().take_damage());
    }
    gdi::destroy_screen_dc(dc);
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_FullRepaintScreenDC);

// A frame-and-caption sized repaint: fill, a border, a caption bar and its text.
void BM_WindowChromeAndText(benchmark::State& state) {
    HDC dc = full_screen_dc();
    RECT all { 0, 0, kWidth, kHeight };
    RECT caption { 4, 4, kWidth - 4, 22 };
    for (auto _ : state) {
        FillRect(dc, &all, HBRUSH(COLOR_WINDOW + 1));
        FrameRect(dc, &all, HBRUSH(COLOR_WINDOWFRAME + 1));
        FillRect(dc, &caption, HBRUSH(COLOR_ACTIVECAPTION + 1));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(COLOR_CAPTIONTEXT));
        DrawText(dc, "Tilvara - Planting Zones", -1, &caption, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        benchmark::DoNotOptimize(display::Screen::the().take_damage());
    }
    gdi::destroy_screen_dc(dc);
}
BENCHMARK(BM_WindowChromeAndText);

void BM_SetDIBitsToDevice_8bit_640x441(benchmark::State& state) {
    auto dib = zone_map_dib();
    auto* info = reinterpret_cast<const BITMAPINFO*>(dib.data());
    const uint8_t* bits = dib.data() + 40 + 1024;
    HDC dc = full_screen_dc();
    for (auto _ : state) {
        int lines = SetDIBitsToDevice(dc, 0, 0, 640, 441, 0, 0, 0, 441, bits, info, DIB_RGB_COLORS);
        benchmark::DoNotOptimize(lines);
    }
    gdi::destroy_screen_dc(dc);
    state.SetItemsProcessed(state.iterations() * 640 * 441);
}
BENCHMARK(BM_SetDIBitsToDevice_8bit_640x441);

// Stretched onto a client area of a given size, as the zone map does when not at its own size.
void BM_StretchDIBits_8bit_640x441(benchmark::State& state) {
    auto dib = zone_map_dib();
    auto* info = reinterpret_cast<const BITMAPINFO*>(dib.data());
    const uint8_t* bits = dib.data() + 40 + 1024;
    HDC dc = full_screen_dc();
    SetStretchBltMode(dc, COLORONCOLOR);
    int w = int(state.range(0)), h = int(state.range(1));
    for (auto _ : state) {
        int lines = StretchDIBits(dc, 0, 0, w, h, 0, 0, 640, 441, bits, info, DIB_RGB_COLORS, SRCCOPY);
        benchmark::DoNotOptimize(lines);
    }
    gdi::destroy_screen_dc(dc);
    state.SetItemsProcessed(state.iterations() * w * h);
}
BENCHMARK(BM_StretchDIBits_8bit_640x441)->Args({ 640, 441 })->Args({ 636, 433 })->Args({ 320, 220 });

} // namespace

BENCHMARK_MAIN();
