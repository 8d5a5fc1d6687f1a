// The About box as a gardener meets it: first thing at every start, with the garden picture from
// "about.bmp" in its top-left corner; Escape closes it; it reads the picture again whenever it is
// uncovered; a missing picture is reported once.
#include "resources/ids.h"
#include "support/app.h"
#include "support/picture.h"
#include "win16.h"
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>

namespace {

using namespace tilvara_test;
namespace fs = std::filesystem;

const char* const kDataFiles[] = { "usa.bmp",      "tvhlp.hlp", "planta_e.txt", "plantg_p.txt",
                                   "plantp_w.txt", "pests.txt", "diseases.txt" };

// The picture's place in the box: 5 pixels from the left of its client area, at the top.
constexpr int kPictureX = 5;
constexpr int kPictureY = 0;

// The box shows picture with its top-left corner at the picture's place in its client area, and
// its own background in the column left of it and the row below it. Where one of the box's
// controls lies over the picture, the control is what shows.
::testing::AssertionResult ShowsPicture(App& app, const WindowInfo& box, const Picture& picture) {
    std::vector<Rect> controls;
    for (const WindowInfo& w : app.windows())
        if (w.parent == box.hwnd && w.visible) controls.push_back(w.rect);
    auto under_a_control = [&](int x, int y) {
        for (const Rect& r : controls)
            if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
        return false;
    };
    Picture shown = screen_picture(app);
    const int left = box.client.left + kPictureX, top = box.client.top + kPictureY;
    const std::uint32_t background = shown.at(box.client.left + 1, box.client.bottom - 2);
    int wrong = 0;
    std::string first;
    auto compare = [&](int x, int y, std::uint32_t want) {
        if (x < 0 || y < 0 || x >= shown.width || y >= shown.height || under_a_control(x, y)) return;
        if (shown.at(x, y) == want) return;
        if (wrong++ == 0)
            first =
                "first at " + std::to_string(x - box.client.left) + "," + std::to_string(y - box.client.top);
    };
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            compare(left + x, top + y, picture.at(x, y));
    for (int y = 0; y < picture.height; ++y)
        compare(left - 1, top + y, background);
    for (int x = 0; x < picture.width; ++x)
        compare(left + x, top + picture.height, background);
    if (wrong == 0) return ::testing::AssertionSuccess();
    app.keep_folder();
    return ::testing::AssertionFailure()
           << wrong << " pixels differ from the picture at " << kPictureX << "," << kPictureY
           << " of the box's client area (" << first << "); the screenshots are in " << app.folder();
}

// Writes a 24-bit bitmap file of one colour.
void write_solid_bmp(const std::string& path, int width, int height, Rgb color) {
    const int stride = (width * 3 + 3) / 4 * 4;
    std::vector<uint8_t> b(54 + size_t(stride) * size_t(height), 0);
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b[at + size_t(i)] = uint8_t(v >> (8 * i));
    };
    b[0] = 'B', b[1] = 'M';
    put32(2, uint32_t(b.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, uint32_t(width));
    put32(22, uint32_t(height));
    b[26] = 1, b[28] = 24;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = &b[54 + size_t(y) * size_t(stride) + size_t(x) * 3];
            p[0] = uint8_t(color.b), p[1] = uint8_t(color.g), p[2] = uint8_t(color.r);
        }
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
}

class AboutBox : public ::testing::Test {
  protected:
    // Starts Tilvara with the files beside it; with_picture false leaves "about.bmp" out, and
    // runs a copy of the program from the folder so that it finds none beside itself either.
    void start(bool with_picture = true) {
        std::vector<std::string> files;
        for (const char* name : kDataFiles)
            files.push_back(std::string(TILVARA_BIN_DIR) + "/" + name);
        if (with_picture) {
            files.push_back(std::string(TILVARA_BIN_DIR) + "/about.bmp");
            app.start(TILVARA_EXE, files);
        } else {
            files.push_back(TILVARA_EXE);
            app.start(app.folder() + "/" + fs::path(TILVARA_EXE).filename().string(), files);
        }
    }
    // The box: a dialog without a caption that holds the product name and OK.
    std::optional<WindowInfo> about_box() {
        for (const WindowInfo& w : app.find_windows(by_class("Static").with_text("Tilvara").visible())) {
            WindowInfo parent = app.window(w.parent);
            if (parent.cls == "Dialog") return parent;
        }
        return std::nullopt;
    }
    std::optional<WindowInfo> dialog(const std::string& caption) {
        return app.try_find_window(by_class("Dialog").with_text(caption).visible());
    }
    // The frame's command 15 opens a second About box over the first (the frame is disabled
    // while the first is open, but the command reaches it).
    void open_another_about_box() {
        WindowInfo frame = app.find_window(by_class("MdiFrame"));
        app.post(frame.hwnd, "WM_COMMAND", IDM_ABOUT);
    }

    App app;
};

TEST_F(AboutBox, OpensFirstWithThePictureInItsCorner) {
    start();
    auto box = about_box();
    ASSERT_TRUE(box);
    EXPECT_FALSE(dialog("Planting Zones"));
    EXPECT_FALSE(app.message_box());
    WindowInfo ok = app.find_window(by_id(IDOK).in(box->hwnd));
    EXPECT_TRUE(ok.focused);
    EXPECT_TRUE(ShowsPicture(app, *box, picture_from_bmp_file(app.folder() + "/about.bmp")));

    app.click_window(ok);
    EXPECT_FALSE(about_box());
    EXPECT_TRUE(dialog("Planting Zones"));
}

TEST_F(AboutBox, EscapeClosesIt) {
    start();
    ASSERT_TRUE(about_box());
    app.key("Escape");
    EXPECT_FALSE(about_box());
    EXPECT_TRUE(dialog("Planting Zones"));
}

TEST_F(AboutBox, UncoveredItReadsThePictureAgain) {
    start();
    auto box = about_box();
    ASSERT_TRUE(box);
    Picture garden = picture_from_bmp_file(app.folder() + "/about.bmp");
    ASSERT_TRUE(ShowsPicture(app, *box, garden));

    // A second box covers the first; while it is up the file gets another picture, and then the
    // second box goes away.
    open_another_about_box();
    auto second = about_box();
    ASSERT_TRUE(second);
    ASSERT_NE(second->hwnd, box->hwnd);
    EXPECT_EQ(second->client, box->client);
    const std::string path = app.folder() + "/about.bmp";
    write_solid_bmp(path, 40, 30, Rgb { 0, 160, 0 });
    app.key("Escape");
    ASSERT_EQ(about_box()->hwnd, box->hwnd);
    EXPECT_TRUE(ShowsPicture(app, *box, picture_from_bmp_file(path)));
    EXPECT_FALSE(app.message_box());
}

TEST_F(AboutBox, AMissingPictureIsReportedOncePerOpening) {
    start(false);
    auto report = app.message_box();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->caption, "Bitmaps");
    EXPECT_EQ(report->text, "ReadBitmapFile(): Unable to open bitmap file");
    EXPECT_EQ(report->icon, "hand");
    EXPECT_EQ(report->buttons, std::vector<std::string> { "OK" });
    app.click_window(by_class("Button").with_text("OK").in(report->hwnd));

    // Closing the report uncovers the box: it repaints without reading again, and shows nothing.
    EXPECT_FALSE(app.message_box());
    auto box = about_box();
    ASSERT_TRUE(box);
    Picture shown = screen_picture(app);
    std::uint32_t background = shown.at(box->client.left + 1, box->client.bottom - 2);
    for (int y = 0; y < 240; y += 7)
        for (int x = 0; x < 200; x += 7)
            ASSERT_EQ(shown.at(box->client.left + kPictureX + x, box->client.top + kPictureY + y), background)
                << "at " << x << "," << y;

    // A second opening reports again, once; uncovering the first does not.
    open_another_about_box();
    auto again = app.message_box();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->text, "ReadBitmapFile(): Unable to open bitmap file");
    app.click_window(by_class("Button").with_text("OK").in(again->hwnd));
    EXPECT_FALSE(app.message_box());
    app.key("Escape");
    EXPECT_FALSE(app.message_box());
    EXPECT_EQ(about_box()->hwnd, box->hwnd);

    app.key("Escape");
    EXPECT_FALSE(about_box());
    EXPECT_TRUE(dialog("Planting Zones"));
}

} // namespace
