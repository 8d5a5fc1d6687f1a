/*
 * Drives the running program through its dialogs with clicks and keys, and compares pictures on
 * the screen with the program's bitmap resources. Starting leaves the Planting Zones dialog open,
 * and both choosing a zone and opening Companion Planting begin from there. The dialog they return
 * is then handed to the methods that select items, press buttons or read controls. For pictures, a
 * screenshot and a decoded resource are brought into the same Picture form and compared pixel by
 * pixel. Steps that cannot be carried out throw AppError, while a picture that differs comes back
 * as a failed assertion with image files to look at.
 */
#include "steps.h"
#include "gdi/dib_decoder.h"
#include "kernel/resource_registry.h"
#include "win16.h"
#include <algorithm>
#include <cairo.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>

namespace veg_test {

namespace {

// Bare names; start looks for each of them in TILVARA_BIN_DIR and hands the full paths to the app
// together with the program.
const char* const kDataFiles[] = {"usa.bmp",      "about.bmp",    "tvhlp.hlp", "planta_e.txt",
                                  "plantg_p.txt", "plantp_w.txt", "pests.txt", "diseases.txt"};

// Both dialogs' Cancel buttons are 14 dialog units high, so the button tells the height of the
// dialog font's characters, which is the height of a list item. (A list box itself may be
// shortened to a whole number of items.)
int item_height(App& app, const WindowInfo& dlg) {
    WindowInfo cancel = app.find_window(by_id(IDCANCEL).in(dlg.hwnd));
    // Characters are 8 dialog units high, so this is 8/14 of the button's height, rounded up to
    // make good a fraction lost in the button's own pixels. A button of 22 pixels gives (176 + 13)
    // / 14 = 13, where plain division would give 12.
    return (cancel.rect.height() * 8 + 13) / 14;
}

// Lets a unique_ptr own a cairo surface, so that it is released on every way out, also when
// AppError is thrown while pixels are being read.
struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

void write_png(const Picture& picture, const std::string& path) {
    // An empty picture still becomes an image of at least one pixel each way.
    Surface s(cairo_image_surface_create(CAIRO_FORMAT_RGB24, std::max(picture.width, 1),
                                         std::max(picture.height, 1)));
    auto* data = cairo_image_surface_get_data(s.get());
    // The stride is in bytes and may be larger than width * 4, so rows must be reached through it.
    int stride = cairo_image_surface_get_stride(s.get());
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            Rgb c = picture.at(x, y);
            *reinterpret_cast<uint32_t*>(data + y * stride + x * 4) =
                uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | uint32_t(c.b);
        }
    // cairo has to be told that the pixels were changed directly and not by its own drawing.
    cairo_surface_mark_dirty(s.get());
    cairo_surface_write_to_png(s.get(), path.c_str());
}

// Each channel is judged by itself: a difference of 8 in all three still passes, a difference of 9
// in one does not.
bool close_enough(Rgb a, Rgb b) {
    constexpr int kTolerance = 8; // per channel
    return std::abs(a.r - b.r) <= kTolerance && std::abs(a.g - b.g) <= kTolerance &&
           std::abs(a.b - b.b) <= kTolerance;
}

} // namespace

void Gardener::start() {
    std::vector<std::string> files;
    for (const char* name : kDataFiles)
        files.push_back(std::string(TILVARA_BIN_DIR) + "/" + name);
    app.start(TILVARA_EXE, files);
    // The About box opens first, over the frame; the Planting Zones dialog follows it.
    WindowInfo first = app.find_window(by_class("Dialog").visible());
    // When Planting Zones is already the dialog found, there is no About box to close and the
    // click is left out.
    if (first.text != "Planting Zones") app.click_window(by_id(IDOK).in(first.hwnd));
    app.find_window(by_class("Dialog").with_text("Planting Zones").visible());
}

// Needs the Planting Zones dialog open, as start leaves it; zone 3 presses the button "Zone 3".
WindowInfo Gardener::choose_zone(int zone) {
    WindowInfo zones = app.find_window(by_class("Dialog").with_text("Planting Zones").visible());
    app.click_window(by_class("Button").with_text("Zone " + std::to_string(zone)).in(zones.hwnd));
    return app.find_window(by_class("Dialog").with_text("Vegetable Selection").visible());
}

WindowInfo Gardener::open_companion_planting() {
    app.find_window(by_class("Dialog").with_text("Planting Zones").visible());
    // Leaves Planting Zones without choosing a zone before the menu keys are sent.
    app.key("Escape");
    open_menu_item_companion_planting();
    return app.find_window(by_class("Dialog").with_text("Companion Planting").visible());
}

void Gardener::open_menu_item_companion_planting() {
    // Vegetable opens on its first item, Vegetable Selection; Companion Planting is the next.
    app.key("V", Alt);
    // One Down goes from the first item to the second, so this depends on the order of the menu.
    app.key("Down");
    app.key("Enter");
}

WindowInfo Gardener::control(const WindowInfo& dlg, int id) {
    return app.find_window(by_id(id).in(dlg.hwnd));
}

// Selects the item at index, counted from 0, as a user would: a click when its row is in view,
// otherwise a click on the top row and arrow keys from there.
void Gardener::select(const WindowInfo& dlg, int id, int index) {
    WindowInfo box = control(dlg, id);
    ListInfo before = app.list(box.hwnd);
    int height = item_height(app, dlg);
    // Only whole rows count as in view. With items of 16 pixels in a client area of 100, rows is
    // 6; if top is 10, items 10 to 15 are clicked and item 16 is reached by keys.
    int rows = box.client.height() / height;
    auto click_row = [&](int row) {
        // Aims at the middle of the row, so a pixel or two of error does not hit its neighbour.
        app.click(box.client.left + box.client.width() / 2, box.client.top + row * height + height / 2);
    };
    if (index >= before.top && index < before.top + rows) {
        click_row(index - before.top);
    } else {
        click_row(0);
        // Reads back what the click selected and counts from there; at most one of the two loops
        // runs.
        int at = app.list(box.hwnd).selection;
        for (; at < index; ++at)
            app.key("Down");
        for (; at > index; --at)
            app.key("Up");
    }
    // An index past the end or an empty list shows up here, because the list's own selection is
    // compared with the one asked for.
    ListInfo after = app.list(box.hwnd);
    if (after.selection != index)
        throw AppError("list " + std::to_string(id) + " selected " + std::to_string(after.selection) +
                       " instead of " + std::to_string(index));
}

void Gardener::select_named(const WindowInfo& dlg, int id, const std::string& name) {
    ListInfo items = list(dlg, id);
    // The name must match exactly, spaces included; of equal names the first is taken.
    auto it = std::find(items.items.begin(), items.items.end(), name);
    if (it == items.items.end()) throw AppError("list " + std::to_string(id) + " holds no \"" + name + "\"");
    select(dlg, id, int(it - items.items.begin()));
}

int Gardener::list_item_height(const WindowInfo& dlg) {
    return item_height(app, dlg);
}

void Gardener::press(const WindowInfo& dlg, const std::string& button) {
    app.click_window(by_class("Button").with_text(button).in(dlg.hwnd));
}

bool Gardener::is_open(const WindowInfo& dlg) {
    // Looks for the handle among the present windows, since dlg only tells how things were when it
    // was found. A window that is gone and one that is hidden both count as closed.
    for (auto& w : app.windows())
        if (w.hwnd == dlg.hwnd) return w.visible;
    return false;
}

Picture resource_picture(const std::string& name) {
    std::span<const BYTE> file = platform::resources::find_bitmap(name.c_str());
    // The first 14 bytes are the bitmap file header, which the decoder is not given; a shorter
    // resource must be refused before they are cut off.
    if (file.size() < 14) throw AppError("no bitmap resource " + name);
    auto dib = platform::gdi::decode_dib(file.subspan(14));
    if (!dib) throw AppError("bitmap resource " + name + " does not decode");
    Picture p;
    p.width = dib->width();
    p.height = dib->rows;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            uint32_t c = dib->at(x, y);
            // Splits 0xRRGGBB into channels: 0x336699 becomes 0x33, 0x66 and 0x99.
            p.pixels.push_back(Rgb{int(c >> 16 & 0xFF), int(c >> 8 & 0xFF), int(c & 0xFF)});
        }
    return p;
}

Picture screen_picture(App& app, const Rect& rect) {
    // Shared by all calls in the process, so every screenshot gets a file name of its own.
    static int count = 0;
    std::string path = app.folder() + "/screen-" + std::to_string(++count) + ".png";
    app.screenshot(path);
    Surface s(cairo_image_surface_create_from_png(path.c_str()));
    // cairo reports an unreadable file through the surface's status, not with a null pointer.
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) throw AppError("cannot read " + path);
    const auto* data = cairo_image_surface_get_data(s.get());
    int stride = cairo_image_surface_get_stride(s.get());
    int sw = cairo_image_surface_get_width(s.get()), sh = cairo_image_surface_get_height(s.get());
    Picture p;
    p.width = rect.width();
    p.height = rect.height();
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x) {
            // Must come before the read below, which would otherwise leave the image's memory. The
            // rectangle's right and bottom edges are not part of it.
            if (x < 0 || y < 0 || x >= sw || y >= sh) throw AppError("the rectangle leaves the screen");
            uint32_t c = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
            p.pixels.push_back(Rgb{int(c >> 16 & 0xFF), int(c >> 8 & 0xFF), int(c & 0xFF)});
        }
    return p;
}

::testing::AssertionResult ShowsPictureAtTopLeft(App& app, const Rect& field, const std::string& name) {
    Picture shown = screen_picture(app, field);
    Picture bitmap = resource_picture(name);
    // The field is taller than every picture: its bottom-right pixel is background.
    Rgb background = shown.at(shown.width - 1, shown.height - 1);
    // Copied only for its size; every pixel is set below. With a bitmap of 100 by 80, pixel (99,
    // 79) comes from the bitmap and (100, 0) must be background, so stray drawing beside the
    // picture fails too.
    Picture expected = shown;
    for (int y = 0; y < expected.height; ++y)
        for (int x = 0; x < expected.width; ++x)
            expected.pixels[size_t(y) * size_t(expected.width) + size_t(x)] =
                x < bitmap.width && y < bitmap.height ? bitmap.at(x, y) : background;
    Picture diff = shown;
    int wrong = 0;
    for (size_t i = 0; i < shown.pixels.size(); ++i) {
        bool ok = close_enough(shown.pixels[i], expected.pixels[i]);
        if (!ok) ++wrong;
        // In the difference picture, red marks the pixels that are wrong and white the rest.
        diff.pixels[i] = ok ? Rgb{255, 255, 255} : Rgb{255, 0, 0};
    }
    if (wrong == 0) return ::testing::AssertionSuccess();
    std::string base = app.folder() + "/" + name;
    write_png(shown, base + "-out.png");
    write_png(expected, base + "-ref.png");
    write_png(diff, base + "-diff.png");
    // The message names files in this folder, so it has to outlast the test.
    app.keep_folder();
    return ::testing::AssertionFailure()
           << wrong << " of " << shown.pixels.size() << " pixels of the picture field differ from " << name
           << " at its top-left corner; see " << base << "-{out,ref,diff}.png";
}

} // namespace veg_test
