/*
 * Tests device contexts for the screen, for memory bitmaps and for the printer. The screen tests
 * draw through a clipped context, then read pixels and damage from the one shared Screen object;
 * their fixture resets it before each test. The mapping and clip tests draw on a Canvas. The
 * printer tests run a document through Escape calls, from STARTDOC over NEWFRAME to ENDDOC, and
 * check the resulting file or the report given to a callback.
 */
#include "canvas.h"
#include "display/screen.h"
#include "gdi/printer_dc.h"
#include "gdi/screen_dc.h"
#include <filesystem>
#include <fstream>
#include <sstream>

using gditest::Canvas;
using namespace platform;

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);

class ScreenDC : public testing::Test {
  protected:
    void SetUp() override {
        // The Screen outlives each test, so damage left by an earlier test or by the resize is
        // taken here and dropped.
        display::Screen::the().resize(64, 48);
        (void)display::Screen::the().take_damage();
    }
    static uint32_t screen(int x, int y) { return display::Screen::the().pixel(x, y); }
};

TEST_F(ScreenDC, DrawsAtTheWindowOriginInsideTheClipAndReportsDamage) {
    // Clip regions are in screen coordinates with right and bottom exclusive: pixel 29 is inside,
    // 30 is not.
    Region visible(Rect { 10, 10, 30, 30 });
    visible.subtract(Rect { 20, 10, 30, 20 }); // a window above covers a corner
    HDC dc = gdi::create_screen_dc({ 8, 6 }, visible);
    ASSERT_TRUE(gdi::is_screen_dc(dc));
    HBRUSH red = CreateSolidBrush(kRed);
    // Much larger than the clip on every side, so only the clip decides which pixels change.
    RECT all { -100, -100, 100, 100 };
    FillRect(dc, &all, red);
    EXPECT_EQ(screen(10, 10), 0xFF0000u);
    EXPECT_EQ(screen(29, 29), 0xFF0000u);
    EXPECT_EQ(screen(25, 15), 0u) << "covered";
    EXPECT_EQ(screen(9, 10), 0u);
    EXPECT_EQ(screen(30, 29), 0u);
    // Damage is a single rectangle, here the bounds of the L-shaped clip, so it includes the
    // covered corner although nothing was drawn there. Taking it also resets it for the next
    // check.
    Rect damage = display::Screen::the().take_damage();
    EXPECT_EQ(damage, (Rect { 10, 10, 30, 30 }));

    // Logical (0, 0) is the origin; a small change damages no more than the clip allows.
    SetPixel(dc, 4, 5, RGB(0, 0, 255));
    // The origin (8, 6) plus logical (4, 5) gives screen (12, 11).
    EXPECT_EQ(screen(12, 11), 0x0000FFu);
    damage = display::Screen::the().take_damage();
    EXPECT_TRUE(damage.contains({ 12, 11 }));
    EXPECT_LE(damage.width() * damage.height(), 20 * 20);

    // The window manager narrows the clip, e.g. to an update region.
    gdi::set_screen_dc_clip(dc, { 8, 6 }, Region(Rect { 10, 10, 12, 12 }));
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    EXPECT_EQ(screen(11, 11), 0xFFFFFFu);
    // Just outside the new clip, so it still has the red of the first fill.
    EXPECT_EQ(screen(12, 12), 0xFF0000u);
    RECT box {};
    // The box comes back in logical coordinates, with the origin (8, 6) subtracted: screen left 10
    // becomes 2, top 10 becomes 4 and right 12 becomes 4.
    EXPECT_EQ(GetClipBox(dc, &box), SIMPLEREGION);
    EXPECT_EQ(box.left, 2);
    EXPECT_EQ(box.top, 4);
    EXPECT_EQ(box.right, 4);
    EXPECT_FALSE(DeleteDC(dc)) << "window DCs go back through the window manager";
    gdi::destroy_screen_dc(dc);
    EXPECT_FALSE(gdi::is_screen_dc(dc));
    DeleteObject(red);
}

TEST_F(ScreenDC, BlitsAndTextToTheScreenReportDamage) {
    HDC dc = gdi::create_screen_dc({ 0, 0 }, Region(Rect { 0, 0, 64, 48 }));
    Canvas picture(4, 4, kRed);
    BitBlt(dc, 30, 20, 4, 4, picture.dc(), 0, 0, SRCCOPY);
    EXPECT_EQ(screen(33, 23), 0xFF0000u);
    Rect damage = display::Screen::the().take_damage();
    // The first and last pixel of the 4 x 4 blit, which covers 30 to 33 across and 20 to 23 down.
    EXPECT_TRUE(damage.contains({ 30, 20 }) && damage.contains({ 33, 23 }));
    TextOut(dc, 2, 2, "Ab", 2);
    damage = display::Screen::the().take_damage();
    EXPECT_TRUE(damage.contains({ 2, 2 }) && damage.contains({ 10, 12 }));
    gdi::destroy_screen_dc(dc);
}

TEST(Mapping, OriginsAndMetricModesConvertBothWays) {
    Canvas c(20, 20);
    SetViewportOrg(c.dc(), 5, 5);
    SetWindowOrg(c.dc(), 2, 0);
    // Device = logical - window origin + viewport origin: x is 2 - 2 + 5 = 5 and y is 0 - 0 + 5 =
    // 5.
    SetPixel(c.dc(), 2, 0, kRed);
    POINT p { 5, 5 };
    DPtoLP(c.dc(), &p, 1);
    EXPECT_EQ(p.x, 2);
    EXPECT_EQ(p.y, 0);
    // Canvas::at reads through the same mapping, so both origins must be zero again before (5, 5)
    // means device (5, 5).
    SetViewportOrg(c.dc(), 0, 0);
    SetWindowOrg(c.dc(), 0, 0);
    EXPECT_EQ(c.at(5, 5), kRed) << "logical (2, 0) was device (5, 5)";

    SetMapMode(c.dc(), MM_LOENGLISH); // 0.01 inch, y up
    // 100 units of 0.01 inch are one inch, 96 pixels at 96 dots an inch; y changes sign because it
    // points up in this mode.
    POINT q[] = { { 100, -100 }, { 0, 0 } };
    LPtoDP(c.dc(), q, 2);
    EXPECT_EQ(q[0].x, 96);
    EXPECT_EQ(q[0].y, 96);
    DPtoLP(c.dc(), q, 1);
    EXPECT_EQ(q[0].x, 100);
    EXPECT_EQ(q[0].y, -100);
    EXPECT_EQ(GetMapMode(c.dc()), MM_LOENGLISH);
}

TEST(Clip, IntersectExcludeSaveAndRestore) {
    Canvas c(8, 4);
    // Saved before the clip, brush and text colour change, so RestoreDC has to bring back all
    // three.
    int saved = SaveDC(c.dc());
    EXPECT_EQ(IntersectClipRect(c.dc(), 1, 0, 7, 4), SIMPLEREGION);
    // Cuts columns 3 and 4 out of rows 1 and 2. The hole means the clip is no longer a single
    // rectangle.
    EXPECT_EQ(ExcludeClipRect(c.dc(), 3, 1, 5, 3), COMPLEXREGION);
    HBRUSH red = CreateSolidBrush(kRed);
    HGDIOBJ old = SelectObject(c.dc(), red);
    SetTextColor(c.dc(), RGB(1, 2, 3));
    PatBlt(c.dc(), 0, 0, 8, 4, PATCOPY);
    EXPECT_EQ(c.picture(kRed), ".######.\n.##..##.\n.##..##.\n.######.\n");
    RECT box {};
    GetClipBox(c.dc(), &box);
    EXPECT_EQ(box.left, 1);
    EXPECT_EQ(box.right, 7);
    EXPECT_TRUE(RestoreDC(c.dc(), saved));
    EXPECT_EQ(GetTextColor(c.dc()), RGB(0, 0, 0));
    // SelectObject returns the object it replaces, so getting old back shows that RestoreDC had
    // already reselected it.
    EXPECT_EQ(SelectObject(c.dc(), old), old) << "the brush selected before SaveDC is back";
    PatBlt(c.dc(), 0, 0, 8, 4, WHITENESS);
    EXPECT_EQ(c.count(RGB(255, 255, 255)), 32) << "no clip after RestoreDC";
    EXPECT_FALSE(RestoreDC(c.dc(), saved)) << "that level is gone";
    // An empty rectangle leaves nothing to draw on, and GetPixel answers CLR_INVALID for a point
    // outside the clip.
    IntersectClipRect(c.dc(), 0, 0, 0, 0);
    EXPECT_EQ(GetClipBox(c.dc(), &box), NULLREGION);
    EXPECT_EQ(GetPixel(c.dc(), 0, 0), CLR_INVALID);
    DeleteObject(red);
}

TEST(DeviceCaps, ScreenIsAPaletteDeviceOfEightBitsAtNinetySixDots) {
    display::Screen::the().resize(640, 480);
    HDC dc = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 640);
    EXPECT_EQ(GetDeviceCaps(dc, VERTRES), 480);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 96);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 96);
    // The depth is the product of the two, however a device divides it between planes and bits.
    EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL) * GetDeviceCaps(dc, PLANES), 8);
    int caps = GetDeviceCaps(dc, RASTERCAPS);
    for (int bit : { RC_BITBLT, RC_STRETCHBLT, RC_DI_BITMAP, RC_DIBTODEV, RC_STRETCHDIB, RC_PALETTE })
        EXPECT_TRUE(caps & bit) << bit;
    EXPECT_EQ(GetDeviceCaps(dc, SIZEPALETTE), 256);
    DeleteDC(dc);
}

class Printer : public testing::Test {
  protected:
    void SetUp() override {
        // The test name is part of the path, so the tests of this fixture don't share a directory
        // that TearDown deletes.
        m_dir = std::filesystem::temp_directory_path() /
                ("gdi-print-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }
    // Counts page objects by searching the raw file text. The page tree node "/Type /Pages" also
    // contains the key, so a match followed by 's' is not counted.
    static int pages(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        std::string pdf = ss.str();
        int n = 0;
        const std::string key = "/Type /Page";
        for (size_t at = pdf.find(key); at != std::string::npos; at = pdf.find(key, at + 1))
            n += at + key.size() < pdf.size() && pdf[at + key.size()] != 's';
        return n;
    }
    std::filesystem::path m_dir;
};

TEST_F(Printer, OnePdfPagePerNewFrame) {
    gdi::PrinterSetup setup;
    setup.output_path = (m_dir / "out.pdf").string();
    std::string finished;
    // Starts as true, so the later check passes only if the callback really reported false.
    bool aborted = true;
    // Holds references to locals of the test, so the context must not report after they are gone.
    setup.on_finished = [&](const std::string& path, bool a) { finished = path, aborted = a; };
    HDC dc = gdi::create_printer_dc(setup);
    // Letter paper at 300 dots an inch: 8.5 x 300 = 2550 and 11 x 300 = 3300.
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 2550);
    EXPECT_EQ(GetDeviceCaps(dc, VERTRES), 3300);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 300);
    EXPECT_FALSE(GetDeviceCaps(dc, RASTERCAPS) & RC_PALETTE);
    // QUERYESCSUPPORT reads the number of the escape in question from a 16-bit integer.
    int16_t query = NEWFRAME;
    EXPECT_EQ(Escape(dc, QUERYESCSUPPORT, sizeof query, reinterpret_cast<LPCSTR>(&query), nullptr), 1);
    EXPECT_GT(Escape(dc, STARTDOC, 8, "Tomatoes", nullptr), 0);
    TEXTMETRIC tm {};
    GetTextMetrics(dc, &tm);
    for (int page = 0; page < 3; ++page) {
        TextOut(dc, 300, 300, "Tomatoes", 8);
        Rectangle(dc, 100, 100, 2000, 400);
        EXPECT_GT(Escape(dc, NEWFRAME, 0, nullptr, nullptr), 0);
    }
    EXPECT_GT(Escape(dc, ENDDOC, 0, nullptr, nullptr), 0);
    // Checked before DeleteDC: it is ENDDOC that must finish the file and report it.
    EXPECT_EQ(finished, setup.output_path);
    EXPECT_FALSE(aborted);
    EXPECT_EQ(pages(setup.output_path), 3);
    DeleteDC(dc);
}

// An abort procedure returns FALSE to cancel the print job.
BOOL CALLBACK refuse(HDC, int) { return FALSE; }

TEST_F(Printer, AnAbortProcedureThatReturnsFalseAbandonsTheDocument) {
    gdi::PrinterSetup setup;
    setup.output_path = (m_dir / "abort.pdf").string();
    bool aborted = false;
    int calls = 0;
    setup.on_finished = [&](const std::string&, bool a) { aborted = a, ++calls; };
    HDC dc = gdi::create_printer_dc(setup);
    Escape(dc, SETABORTPROC, 0, reinterpret_cast<LPCSTR>(&refuse), nullptr);
    Escape(dc, STARTDOC, 5, "Peas", nullptr);
    EXPECT_EQ(Escape(dc, NEWFRAME, 0, nullptr, nullptr), SP_APPABORT);
    EXPECT_TRUE(aborted);
    // NEWFRAME has already abandoned the document, so there is none left to end.
    EXPECT_LT(Escape(dc, ENDDOC, 0, nullptr, nullptr), 0);
    DeleteDC(dc);
    // Counted after DeleteDC, so neither the failed ENDDOC nor the deletion may report the
    // document a second time.
    EXPECT_EQ(calls, 1);
}

} // namespace
