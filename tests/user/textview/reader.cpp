/*
 * Drives the program under test through clicks and keystrokes, and reads back its windows, lists,
 * texts, menus and pixels for the tests to compare. The methods share the one `app`, so start()
 * has to run first; it goes through the opening dialogs and ends with Vegetable Selection open. A
 * detail request then finds or reopens that dialog, picks list entries and presses a button, after
 * which the text window can be read. File helpers work in the app's own folder, so a write-up has
 * to be replaced or removed before the request that opens it. Helpers that return nothing report
 * trouble through gtest's ASSERT or FAIL, while several that return a value throw AppError.
 */
#include "resources/ids.h"
#include "reader.h"
#include <algorithm>
#include <cairo.h>
#include <memory>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace textview_test {

namespace {

const char* const kDataFiles[] = {"usa.bmp",      "about.bmp",    "tvhlp.hlp", "planta_e.txt",
                                  "plantg_p.txt", "plantp_w.txt", "pests.txt", "diseases.txt"};

// Left and top edges count as inside, right and bottom do not: with left 10 and right 20, x = 19
// is inside and x = 20 is outside.
bool inside(const Rect& r, int x, int y) {
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

} // namespace

void Reader::start() {
    std::vector<std::string> files;
    for (const char* name : kDataFiles)
        files.push_back(std::string(TILVARA_BIN_DIR) + "/" + name);
    app.start(TILVARA_EXE, files);
    // The About box comes first, then Planting Zones.
    WindowInfo about = app.find_window(by_class("Dialog").visible());
    // The first visible dialog may already be Planting Zones, and then there is no OK to press.
    if (about.text != "Planting Zones") app.click_window(by_id(1).in(about.hwnd)); // OK
    WindowInfo zones = app.find_window(by_class("Dialog").with_text("Planting Zones").visible());
    app.click_window(by_class("Button").with_text("Zone 3").in(zones.hwnd));
    vegetable_selection();
}

// Replaces the whole file. Binary mode keeps "\r\n" and zero bytes exactly as the test gave them.
void Reader::put_file(const std::string& name, const std::string& bytes) {
    std::ofstream(app.folder() + "/" + name, std::ios::binary | std::ios::trunc) << bytes;
}

void Reader::remove_file(const std::string& name) {
    // Removing a file that does not exist is no error here; the call just returns false.
    std::filesystem::remove(app.folder() + "/" + name);
}

// A file that cannot be opened gives nullopt, so a test can tell it from an empty file, which
// gives "".
std::optional<std::string> Reader::file(const std::string& name) {
    std::ifstream in(app.folder() + "/" + name, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Reuses the dialog if it is already open. Otherwise the zone map is clicked first, because the
// Alt+V menu has to be the map's.
WindowInfo Reader::vegetable_selection() {
    if (auto dlg = app.try_find_window(by_class("Dialog").with_text("Vegetable Selection").visible()))
        return *dlg;
    // Vegetable > Vegetable Selection, the popup's first item, from the zone map.
    click_map();
    app.key("V", Alt);
    app.key("Enter");
    return app.find_window(by_class("Dialog").with_text("Vegetable Selection").visible());
}

// Picks an item by keyboard from the nearer end of the list. With 10 items, index 3 takes Home and
// three Downs, index 8 takes End and one Up.
void Reader::select(const WindowInfo& dlg, int list, const std::string& item) {
    WindowInfo box = app.find_window(by_id(list).in(dlg.hwnd));
    std::vector<std::string> items = app.list(box.hwnd).items;
    auto it = std::find(items.begin(), items.end(), item);
    ASSERT_NE(it, items.end()) << item << " is not in list " << list;
    int index = int(it - items.begin());
    // The click gives the list the focus; whichever row it lands on does not matter, since Home or
    // End follows.
    app.click_window(box);
    if (index < int(items.size()) / 2) {
        app.key("Home");
        for (int i = 0; i < index; ++i)
            app.key("Down");
    } else {
        app.key("End");
        for (int i = int(items.size()) - 1; i > index; --i)
            app.key("Up");
    }
    // Read back from the program, so a lost keystroke fails here and not later in the wrong
    // write-up.
    ASSERT_EQ(app.list(box.hwnd).selection, index);
}

void Reader::plant_details(const std::string& vegetable) {
    WindowInfo dlg = vegetable_selection();
    select(dlg, 70, vegetable);
    app.click_window(by_class("Button").with_text("Plant Details").in(dlg.hwnd));
}

void Reader::pest_details(const std::string& vegetable, const std::string& pest) {
    WindowInfo dlg = vegetable_selection();
    select(dlg, 70, vegetable);
    // The items of list 81 are read only now, after the vegetable has been picked.
    select(dlg, 81, pest);
    app.click_window(by_class("Button").with_text("Pest Details").in(dlg.hwnd));
}

WindowInfo Reader::text_window() {
    return app.find_window(by_class("MdiTlvtxtChild").visible());
}

std::optional<WindowInfo> Reader::try_text_window() {
    return app.try_find_window(by_class("MdiTlvtxtChild").visible());
}

EditInfo Reader::text(const WindowInfo& window) {
    return app.edit(app.find_window(by_class("Edit").with_id(IDC_EDIT).in(window.hwnd)).hwnd);
}

void Reader::click_map() {
    click_clear_of(app.find_window(by_class("MdiYardoChild").visible()),
                   app.find_windows(by_class("MdiTlvtxtChild").visible()));
}

void Reader::click_clear_of_dialogs(const WindowInfo& window) {
    click_clear_of(window, app.find_windows(by_class("Dialog").visible()));
}

// Tries points from the bottom right corner, 20 pixels apart, right to left and then upwards, and
// clicks the first that no cover contains. Points come from the client area, which keeps the click
// off the caption and frame, while covers count with their whole rectangle. For a client area from
// top 100 to bottom 200 the rows are 190, 170, 150, 130 and 110.
void Reader::click_clear_of(const WindowInfo& window, const std::vector<WindowInfo>& covers) {
    for (int y = window.client.bottom - 10; y > window.client.top; y -= 20)
        for (int x = window.client.right - 10; x > window.client.left; x -= 20) {
            bool covered = false;
            for (const auto& c : covers)
                covered = covered || inside(c.rect, x, y);
            if (!covered) {
                app.click(x, y);
                return;
            }
        }
    FAIL() << "window " << window.hwnd << " is covered all over";
}

// The menus are worked with the arrow keys: Close is the first item of the text window's File
// popup, Exit the last of every File popup.
void Reader::menu_close() {
    app.key("F", Alt);
    app.key("Enter");
}

void Reader::menu_exit() {
    app.key("F", Alt);
    // Up from the top of the popup wraps round to its last item, so the number of items does not
    // matter.
    app.key("Up");
    app.key("Enter");
}

WindowInfo Reader::popup_menu(const WindowInfo& window, PopupBy by) {
    WindowInfo edit = app.find_window(by_class("Edit").with_id(IDC_EDIT).in(window.hwnd));
    if (by == PopupBy::RightClick) {
        app.click(edit.client.left + 40, edit.client.top + 40, Button::Right);
    } else {
        // The key goes to whatever has the focus, so the text of this window must have it already;
        // the right click aims for itself.
        app.key("F10", Shift);
    }
    return app.find_window(by_class("MenuPopup").visible());
}

std::vector<MenuItem> Reader::popup_items(const WindowInfo& popup) {
    std::vector<MenuPopup> menu = app.menu(popup.hwnd);
    if (menu.size() != 1) throw AppError("a popup menu reads as one popup");
    return menu[0].items;
}

// The label of an item as the user reads it: no '&', nothing from the tab or \a on.
static std::string label_of(const std::string& text) {
    // "Select &All\aCtrl+A" becomes "Select All". Without a tab or \a the whole text is kept.
    std::string label;
    for (char c : text.substr(0, text.find_first_of("\t\a")))
        if (c != '&') label += c;
    return label;
}

void Reader::choose(const WindowInfo& popup, const std::string& label) {
    // The popup's height is a pixel of frame above and below, 8 for a separator and the same
    // height for each item: where an item lies follows from the popup itself.
    std::vector<MenuItem> items = popup_items(popup);
    int separators = int(std::count_if(items.begin(), items.end(), [](const MenuItem& i) { return i.separator; }));
    int commands = int(items.size()) - separators;
    // Guards the division below against a popup of separators only.
    ASSERT_GT(commands, 0);
    // With 8 commands, 2 separators and a height of 178, this is (178 - 2 - 16) / 8 = 20. The
    // fifth item, behind three commands and a separator, then starts 69 pixels below the popup's
    // top and is clicked at 79.
    int item_height = (popup.rect.bottom - popup.rect.top - 2 - 8 * separators) / commands;
    int y = popup.rect.top + 1;
    for (const auto& item : items) {
        int height = item.separator ? 8 : item_height;
        if (!item.separator && label_of(item.text) == label) {
            app.click((popup.rect.left + popup.rect.right) / 2, y + height / 2);
            return;
        }
        y += height;
    }
    FAIL() << "the popup has no item " << label;
}

std::vector<uint32_t> Reader::screen_pixels(const Rect& rect) {
    std::string png = app.folder() + "/screen.png";
    app.screenshot(png);
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> s(cairo_image_surface_create_from_png(png.c_str()),
                                                                    cairo_surface_destroy);
    // Cairo reports a failed load through the surface's status, not through a null pointer.
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) throw AppError("the screenshot cannot be read");
    const unsigned char* data = cairo_image_surface_get_data(s.get());
    int stride = cairo_image_surface_get_stride(s.get());
    std::vector<uint32_t> pixels;
    // Rows are stride bytes apart, which may be more than 4 per pixel. The mask drops the top
    // byte, so black is exactly 0 and pictures compare by colour alone.
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            pixels.push_back(*reinterpret_cast<const uint32_t*>(data + y * stride + x * 4) & 0xFFFFFF);
    return pixels;
}

std::vector<uint32_t> Reader::edit_pixels(const WindowInfo& window) {
    return screen_pixels(app.find_window(by_class("Edit").with_id(IDC_EDIT).in(window.hwnd)).client);
}

MessageBoxInfo Reader::box() {
    auto b = app.message_box();
    if (!b) throw AppError("no message box is open");
    return *b;
}

void Reader::answer(const std::string& button) {
    app.click_window(by_class("Button").with_text(button).in(box().hwnd));
}

// n counts the dialog's visible edit fields from 0, in the order find_windows lists them.
void Reader::set_field(const WindowInfo& dlg, size_t n, const std::string& text) {
    std::vector<WindowInfo> fields = app.find_windows(by_class("Edit").in(dlg.hwnd).visible());
    ASSERT_LT(n, fields.size());
    app.click_window(fields[n]);
    // Home and Shift+End select the old content, so typing replaces it. Typing an empty text would
    // leave it there, hence Delete.
    app.key("Home");
    app.key("End", Shift);
    if (text.empty())
        app.key("Delete");
    else
        app.type(text);
}

void Reader::replace_all(const WindowInfo& window, const std::string& find, const std::string& with) {
    command(window, ReplaceDlg);
    WindowInfo dlg = app.find_window(by_class("Dialog").with_text("Replace").visible());
    set_field(dlg, 0, find);
    set_field(dlg, 1, with);
    app.click_window(by_class("Button").with_text("Replace All").in(dlg.hwnd));
    // Closes the dialog only; the replaced text stays in the window, and nothing here saves it.
    app.click_window(by_class("Button").with_text("Cancel").in(dlg.hwnd));
}

} // namespace textview_test
