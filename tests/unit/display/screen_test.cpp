// The screen drawing into pixels a backend lends it, and giving them back: the contents move
// pixel for pixel both ways, nothing drawn afterwards reaches the memory it left, and device
// contexts made before the move draw into the new memory.
#include "display/screen.h"
#include "gdi/screen_dc.h"
#include "win16/gdi.h"
#include "win16/user.h"
#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <unistd.h>
#include <vector>

using namespace platform;
using platform::display::Screen;

namespace {

constexpr int kWidth = 64, kHeight = 48;
constexpr uint32_t kUntouched = 0xA5A5A5A5u;

// Memory as a backend lends it: larger than the screen, rows padded beyond the width.
struct Lent {
    int width { kWidth + 6 };
    int height { kHeight + 2 };
    int stride_pixels { kWidth + 10 };
    std::vector<uint32_t> pixels = std::vector<uint32_t>(size_t(stride_pixels) * size_t(height), kUntouched);

    unsigned char* data() { return reinterpret_cast<unsigned char*>(pixels.data()); }
    int stride() const { return stride_pixels * 4; }
    uint32_t at(int x, int y) const { return pixels[size_t(y) * size_t(stride_pixels) + size_t(x)]; }
    bool lend() { return Screen::the().adopt_pixels(data(), width, height, stride()); }
};

std::vector<uint32_t> screen_pixels() {
    std::vector<uint32_t> out;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            out.push_back(Screen::the().pixel(x, y));
    return out;
}

void fill(HDC dc, int l, int t, int r, int b, COLORREF color) {
    HBRUSH brush = CreateSolidBrush(color);
    RECT rc { l, t, r, b };
    FillRect(dc, &rc, brush);
    DeleteObject(brush);
}

// Draws into the screen as a window would, and paints with a cairo context made on the screen's
// surface now (as a device context keeps one): what it later draws must reach no memory.
class LentScreen : public testing::Test {
  protected:
    void SetUp() override {
        Screen::the().resize(kWidth, kHeight);
        dc = gdi::create_screen_dc({ 0, 0 }, Region(Rect { 0, 0, kWidth, kHeight }));
        fill(dc, 0, 0, kWidth, kHeight, RGB(255, 255, 255));
        fill(dc, 3, 4, 30, 20, RGB(200, 10, 30));
        for (int i = 0; i < kHeight; ++i)
            SetPixel(dc, i, i, RGB(i * 5, 255 - i * 5, 7));
        TextOut(dc, 20, 26, "Okra", 4);
    }
    void TearDown() override {
        if (stale) cairo_destroy(stale);
        gdi::destroy_screen_dc(dc);
        Screen::the().return_pixels();
    }
    void keep_a_context() { stale = cairo_create(Screen::the().surface()); }
    // Paints the whole of what the kept context draws into; its status after.
    cairo_status_t paint_through_the_kept_context() {
        cairo_set_source_rgb(stale, 0, 0, 1);
        cairo_paint(stale);
        return cairo_status(stale);
    }

    Lent lent; // outlives TearDown, which takes the screen's contents back from it
    HDC dc {};
    cairo_t* stale {};
};

TEST_F(LentScreen, MovesItsContentsIntoTheLentPixelsAndDrawsThere) {
    std::vector<uint32_t> before = screen_pixels();
    ASSERT_NE(before[size_t(10) * kWidth + 10], before[0]) << "the fixture drew a picture";
    keep_a_context();
    ASSERT_TRUE(lent.lend());
    EXPECT_EQ(Screen::the().lent_pixels(), lent.data());

    for (int y = 0; y < lent.height; ++y)
        for (int x = 0; x < lent.width; ++x) {
            if (x < kWidth && y < kHeight) {
                ASSERT_EQ(lent.at(x, y) & 0xFFFFFF, before[size_t(y) * kWidth + size_t(x)]) << x << "," << y;
            } else {
                ASSERT_EQ(lent.at(x, y), kUntouched) << "beyond the screen: " << x << "," << y;
            }
        }
    EXPECT_EQ(screen_pixels(), before);

    // The context on the old surface draws nowhere; the device context made before the move
    // draws into the lent pixels, and the screen reads them.
    EXPECT_EQ(paint_through_the_kept_context(), CAIRO_STATUS_SURFACE_FINISHED);
    EXPECT_EQ(screen_pixels(), before);
    fill(dc, 40, 5, 44, 9, RGB(0, 128, 0));
    EXPECT_EQ(lent.at(41, 6) & 0xFFFFFF, 0x008000u);
    EXPECT_EQ(Screen::the().pixel(41, 6), 0x008000u);
    EXPECT_EQ(lent.at(kWidth, 6), kUntouched);

    // The screenshot is of the same pixels.
    char path[] = "/tmp/screen_test_XXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(Screen::the().write_png(fd));
    close(fd);
    cairo_surface_t* png = cairo_image_surface_create_from_png(path);
    unlink(path);
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(png) +
                                                  6 * cairo_image_surface_get_stride(png));
    EXPECT_EQ(row[41] & 0xFFFFFF, 0x008000u);
    EXPECT_EQ(row[10] & 0xFFFFFF, lent.at(10, 6) & 0xFFFFFF);
    cairo_surface_destroy(png);
}

TEST_F(LentScreen, GivesThePixelsBackWithItsContentsAndNeverTouchesThemAgain) {
    ASSERT_TRUE(lent.lend());
    fill(dc, 50, 30, 60, 40, RGB(0, 0, 200)); // drawn into the lent pixels only
    std::vector<uint32_t> before = screen_pixels();
    keep_a_context();

    Screen::the().return_pixels();
    EXPECT_EQ(Screen::the().lent_pixels(), nullptr);
    // The owner reuses its memory at once.
    std::fill(lent.pixels.begin(), lent.pixels.end(), 0x00123456u);
    const std::vector<uint32_t> reused = lent.pixels;
    EXPECT_EQ(screen_pixels(), before);

    EXPECT_EQ(paint_through_the_kept_context(), CAIRO_STATUS_SURFACE_FINISHED);
    fill(dc, 0, 0, 8, 8, RGB(0, 128, 0));
    EXPECT_EQ(Screen::the().pixel(3, 3), 0x008000u);
    EXPECT_EQ(lent.pixels, reused);
    Screen::the().return_pixels(); // nothing lent: nothing happens
    EXPECT_EQ(Screen::the().pixel(3, 3), 0x008000u);
}

TEST_F(LentScreen, ResizingGivesTheLentPixelsBackAndClearsTheScreen) {
    ASSERT_TRUE(lent.lend());
    std::vector<uint32_t> kept = lent.pixels;
    (void)Screen::the().take_damage();
    Screen::the().resize(kWidth / 2, kHeight / 2);
    EXPECT_EQ(Screen::the().lent_pixels(), nullptr);
    EXPECT_EQ(Screen::the().take_damage(), (Rect { 0, 0, kWidth / 2, kHeight / 2 }));
    EXPECT_EQ(Screen::the().pixel(10, 10), 0u);
    HDC after = gdi::create_screen_dc({ 0, 0 }, Region(Rect { 0, 0, kWidth / 2, kHeight / 2 }));
    fill(after, 0, 0, kWidth / 2, kHeight / 2, RGB(0, 0, 200));
    fill(dc, 0, 0, kWidth, kHeight, RGB(0, 0, 200));
    gdi::destroy_screen_dc(after);
    EXPECT_EQ(Screen::the().pixel(10, 10), 0x0000C8u);
    EXPECT_EQ(lent.pixels, kept);
}

TEST_F(LentScreen, RefusesPixelsItCannotDrawInAndChangesNothing) {
    struct Case {
        const char* what;
        int width, height, stride;
    };
    const Case cases[] = {
        { "narrower than the screen", kWidth - 1, kHeight, (kWidth + 10) * 4 },
        { "shorter than the screen", kWidth + 6, kHeight - 1, (kWidth + 10) * 4 },
        { "rows shorter than the screen's", kWidth + 6, kHeight + 2, kWidth * 4 - 4 },
        { "rows not whole pixels", kWidth + 6, kHeight + 2, kWidth * 4 + 2 },
    };
    std::vector<uint32_t> before = screen_pixels();
    cairo_surface_t* surface = Screen::the().surface();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Lent lent;
        EXPECT_FALSE(Screen::the().adopt_pixels(lent.data(), c.width, c.height, c.stride));
        EXPECT_EQ(Screen::the().lent_pixels(), nullptr);
        EXPECT_EQ(Screen::the().surface(), surface);
        EXPECT_EQ(lent.pixels, std::vector<uint32_t>(lent.pixels.size(), kUntouched));
    }
    EXPECT_EQ(screen_pixels(), before);
}

} // namespace
