/*
 * Prepares the files Tilvara runs with, starts it, then drives it with keys and clicks and reads
 * back its windows, menus and pixels. start gathers paths from the build folder and from the
 * staging folder, where it first writes the bitmap and any help text, and hands them to app.start.
 * The other methods go through the same app member, so they need start to have run. Windows are
 * looked up afresh on each call, so a returned WindowInfo describes the moment it was taken.
 */
#include "steps.h"
#include <cairo.h>
#include <fstream>
#include <algorithm>
#include <map>

namespace shell_test {

namespace {

// Low byte first, as bitmap files need; bits above the lowest 16 are dropped.
void put16(std::string& b, uint32_t v) {
    b.push_back(char(v & 0xFF));
    b.push_back(char(v >> 8 & 0xFF));
}

void put32(std::string& b, uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

const char* const kDetailFiles[] = {"about.bmp",    "planta_e.txt", "plantg_p.txt",
                                    "plantp_w.txt", "pests.txt",    "diseases.txt"};

} // namespace

void write_picture(const std::string& path, int width, int height, Rgb corner, Rgb fill) {
    // Bitmap rows are padded to a multiple of 4 bytes: width 200 stays 200, while 201 becomes 204.
    int stride = (width + 3) / 4 * 4;
    uint32_t bits = uint32_t(stride * height);
    std::string b;
    b += "BM";
    put32(b, 14 + 40 + 256 * 4 + bits);
    put32(b, 0);
    // Pixels start after the file header, info header and 256 four-byte palette entries, at byte
    // 1078.
    put32(b, 14 + 40 + 256 * 4);
    put32(b, 40);
    put32(b, uint32_t(width));
    put32(b, uint32_t(height));
    put16(b, 1);
    put16(b, 8);
    // Zero means uncompressed in the first of these fields, and a full 256-colour palette in the
    // fifth.
    for (int i = 0; i < 6; ++i)
        put32(b, 0);
    for (int i = 0; i < 256; ++i) {
        Rgb c = i == 0 ? corner : fill;
        b += char(c.b);
        b += char(c.g);
        b += char(c.r);
        b += char(0);
    }
    // Rows bottom-up: the top row comes last.
    for (int row = 0; row < height; ++row)
        for (int x = 0; x < stride; ++x)
            b += char(row == height - 1 && x == 0 ? 0 : 1);
    // The temporary stream closes at the end of this statement, so the file is complete when the
    // function returns.
    std::ofstream(path, std::ios::binary) << b;
}

void Tilvara::start(const Start& how) {
    std::vector<std::string> files;
    for (const char* name : kDetailFiles)
        files.push_back(std::string(TILVARA_BIN_DIR) + "/" + name);
    if (how.help && how.help_text.empty()) files.push_back(std::string(TILVARA_BIN_DIR) + "/tvhlp.hlp");
    if (how.map) {
        write_picture(m_staging.file("usa.bmp"), kMapWidth, kMapHeight, kCorner, kMapFill);
        files.push_back(m_staging.file("usa.bmp"));
    }
    // A non-empty help_text wins even when help is false; the test above skips the program's own
    // file then, so tvhlp.hlp is listed only once.
    if (!how.help_text.empty()) {
        std::ofstream(m_staging.file("tvhlp.hlp"), std::ios::binary) << how.help_text;
        files.push_back(m_staging.file("tvhlp.hlp"));
    }
    app.start(TILVARA_EXE, files, {{"TILVARA_SCREEN", how.screen}});
}

std::optional<WindowInfo> Tilvara::about_box() {
    // The About box is told from other dialogs by a static control reading "Tilvara", not by its
    // caption.
    for (const WindowInfo& d : app.find_windows(by_class("Dialog").visible()))
        if (app.try_find_window(by_class("Static").with_text("Tilvara").in(d.hwnd))) return d;
    return std::nullopt;
}

void Tilvara::close_about_box() {
    if (about_box()) app.key("Enter");
}

std::optional<WindowInfo> Tilvara::dialog(const std::string& caption) {
    return app.try_find_window(by_class("Dialog").with_text(caption).visible());
}

WindowInfo Tilvara::planting_zones() {
    return app.find_window(by_class("Dialog").with_text("Planting Zones").visible());
}

WindowInfo Tilvara::frame() {
    return app.find_window(by_class("MdiFrame"));
}

WindowInfo Tilvara::mdi_client() {
    return app.find_window(by_class("MDICLIENT"));
}

std::vector<WindowInfo> Tilvara::zone_maps() {
    return app.find_windows(by_class("MdiYardoChild"));
}

void Tilvara::click_zone_map() {
    WindowInfo map = zone_maps().at(0);
    ScreenState screen = app.state();
    // The window may reach past the screen, so the nearer edge counts: a client right of 644 on a
    // 640-pixel screen gives x 630.
    app.click(std::min(map.client.right, screen.width) - 10, std::min(map.client.bottom, screen.height) - 10);
}

void Tilvara::choose(const std::string& letter, int item) {
    app.key(letter, Alt);
    for (int i = 0; i < item; ++i)
        app.key("Down");
    app.key("Enter");
}

Rgb Tilvara::pixel_in(const WindowInfo& window, int x, int y) {
    return app.pixel(window.client.left + x, window.client.top + y);
}

std::vector<Rgb> Tilvara::pixels(const Rect& rect) {
    // Shared by all Tilvara objects, so each screenshot in this process gets a new name.
    static int count = 0;
    std::string path = file("screen-" + std::to_string(++count) + ".png");
    app.screenshot(path);
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    std::vector<Rgb> out;
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        const unsigned char* data = cairo_image_surface_get_data(s);
        int stride = cairo_image_surface_get_stride(s);
        int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x) {
                if (x < 0 || y < 0 || x >= w || y >= h) continue;
                // Cairo keeps a pixel as a native-endian 32-bit word with red in bits 16 to 23, so
                // shifts work on either byte order.
                uint32_t c = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
                out.push_back(Rgb{int(c >> 16 & 0xFF), int(c >> 8 & 0xFF), int(c & 0xFF)});
            }
    }
    cairo_surface_destroy(s);
    // Off-screen pixels were skipped and a failed load left none, so a short count throws rather
    // than returning a misaligned picture.
    if (out.size() != size_t(rect.width()) * size_t(rect.height()))
        throw AppError("cannot read the screen at " + path);
    return out;
}

std::vector<std::string> Tilvara::menu_bar() {
    std::vector<std::string> lines;
    for (const MenuPopup& p : app.menu(frame().hwnd)) {
        std::string line = p.text + ":";
        const char* sep = " ";
        for (const MenuItem& it : p.items) {
            line += sep;
            line += it.separator ? "-" : it.text + " (" + std::to_string(it.id) + ")";
            if (it.checked) line += " checked";
            if (it.grayed) line += " grayed";
            sep = " | ";
        }
        lines.push_back(line);
    }
    return lines;
}

} // namespace shell_test
