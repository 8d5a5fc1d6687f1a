/*
 * Drives the program through its windows the way a user does, on top of App, which finds windows,
 * clicks and types. start gathers the data files and launches the program; the opening dialogs
 * must then be passed in order, About box first and Planting Zones second, before the zone map or
 * Vegetable Selection can be used. The steps look windows up afresh by class, caption or id, and
 * the WindowInfo one step returns is what later steps take to name their dialog or text window.
 * Files the test makes itself are staged in m_staging before the launch.
 */
#include "support/program/tilvara.h"
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tilvara_test {

namespace {

// Low byte first, as BMP files want it: 0x1234 is written as 34, 12. put32 keeps the same order by
// writing its low half first.
void put16(std::string& b, uint32_t v) {
    b.push_back(char(v & 0xFF));
    b.push_back(char(v >> 8 & 0xFF));
}

void put32(std::string& b, uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

// The picture of the About box and the write-ups; the zone map and the help file as Start says.
const char* const kDataFiles[] = { "about.bmp",    "planta_e.txt", "plantg_p.txt",
                                   "plantp_w.txt", "pests.txt",    "diseases.txt" };

// Right and bottom are exclusive, so two rectangles that share an edge never both hold a point.
bool inside(const Rect& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

constexpr int kIdOk = 1;

} // namespace

void write_picture(const std::string& path, int width, int height, Rgb corner, Rgb fill) {
    // BMP rows are padded to a multiple of four bytes: a width of 200 stays 200, while 201 becomes
    // 204.
    int stride = (width + 3) / 4 * 4;
    uint32_t bits = uint32_t(stride * height);
    std::string b;
    b += "BM";
    // File header, info header and 256 palette entries of four bytes take 1078 bytes, which is
    // also the offset of the pixels. A picture of 200 x 120 adds 24000, for a file of 25078.
    put32(b, 14 + 40 + 256 * 4 + bits);
    put32(b, 0);
    put32(b, 14 + 40 + 256 * 4);
    put32(b, 40);
    put32(b, uint32_t(width));
    put32(b, uint32_t(height));
    put16(b, 1);
    put16(b, 8);
    // Compression, image size, both resolutions and the two colour counts. Zero colours used means
    // the full palette of 256 for an 8-bit bitmap, so all 256 entries must follow.
    for (int i = 0; i < 6; ++i)
        put32(b, 0);
    // Index 0 is the corner colour and every other index the fill, so the pixels below need only 0
    // and 1. Palette entries are stored blue, green, red and an unused byte.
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
    // The temporary stream closes at the end of the statement, so the file is complete before
    // anyone reads it.
    std::ofstream(path, std::ios::binary) << b;
}

void Tilvara::start(const Start& how) {
    std::vector<std::string> files;
    for (const char* name : kDataFiles)
        files.push_back(std::string(TILVARA_BIN_DIR) + "/" + name);
    if (how.help && how.help_text.empty()) files.push_back(std::string(TILVARA_BIN_DIR) + "/tvhlp.hlp");
    // A given text wins over the help flag: with help false and a text set, the program still gets
    // a tvhlp.hlp, the staged one.
    if (!how.help_text.empty()) {
        std::ofstream(m_staging.file("tvhlp.hlp"), std::ios::binary) << how.help_text;
        files.push_back(m_staging.file("tvhlp.hlp"));
    }
    switch (how.map) {
    case ZoneMap::Shipped: files.push_back(std::string(TILVARA_BIN_DIR) + "/usa.bmp"); break;
    case ZoneMap::Test:
        write_picture(m_staging.file("usa.bmp"), kMapWidth, kMapHeight, kCorner, kMapFill);
        files.push_back(m_staging.file("usa.bmp"));
        break;
    case ZoneMap::None: break;
    }
    app.start(TILVARA_EXE, files, { { "TILVARA_SCREEN", how.screen } });
}

std::optional<WindowInfo> Tilvara::about_box() {
    // The dialog is told by a static text reading "Tilvara" inside it, not by its caption.
    for (const WindowInfo& d : app.find_windows(by_class("Dialog").visible()))
        if (app.try_find_window(by_class("Static").with_text("Tilvara").in(d.hwnd))) return d;
    return std::nullopt;
}

void Tilvara::close_about_box() {
    if (auto about = about_box()) app.click_window(by_id(kIdOk).in(about->hwnd));
}

WindowInfo Tilvara::choose_zone(int zone) {
    app.click_window(by_class("Button").with_text("Zone " + std::to_string(zone)).in(planting_zones().hwnd));
    return app.find_window(by_class("Dialog").with_text("Vegetable Selection").visible());
}

void Tilvara::leave_planting_zones() {
    // Called for its check alone: it throws when the dialog is not up, so Escape is not sent to
    // some other window.
    planting_zones();
    app.key("Escape");
}

WindowInfo Tilvara::start_in_zone(int zone, const Start& how) {
    start(how);
    close_about_box();
    return choose_zone(zone);
}

void Tilvara::start_at_zone_map(const Start& how) {
    start(how);
    close_about_box();
    leave_planting_zones();
}

std::optional<WindowInfo> Tilvara::dialog(const std::string& caption) {
    return app.try_find_window(by_class("Dialog").with_text(caption).visible());
}

WindowInfo Tilvara::planting_zones() {
    return app.find_window(by_class("Dialog").with_text("Planting Zones").visible());
}

WindowInfo Tilvara::vegetable_selection() {
    // A dialog already open is returned as it stands, with whatever is selected in it.
    if (auto dlg = dialog("Vegetable Selection")) return *dlg;
    // The zone map is clicked first because the menu entry chosen next belongs to it, and a text
    // window may be in front.
    click_zone_map();
    choose_menu("Vegetable/Vegetable Selection");
    return app.find_window(by_class("Dialog").with_text("Vegetable Selection").visible());
}

WindowInfo Tilvara::open_companion_planting() {
    choose_menu("Vegetable/Companion Planting");
    return app.find_window(by_class("Dialog").with_text("Companion Planting").visible());
}

WindowInfo Tilvara::frame() { return app.find_window(by_class("MdiFrame")); }

WindowInfo Tilvara::mdi_client() { return app.find_window(by_class("MDICLIENT")); }

std::vector<WindowInfo> Tilvara::zone_maps() { return app.find_windows(by_class("MdiYardoChild")); }

std::vector<std::string> Tilvara::menu_bar() {
    std::vector<std::string> lines;
    for (const MenuPopup& p : app.menu(frame().hwnd)) {
        std::string line = p.text + ":";
        // The first item follows a blank and the later ones a bar, so a popup without items gives
        // just its name and a colon.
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

WindowInfo Tilvara::control(const WindowInfo& dlg, int id) { return app.find_window(by_id(id).in(dlg.hwnd)); }

void Tilvara::select(const WindowInfo& dlg, int id, int index) {
    WindowInfo box = control(dlg, id);
    app.select_item_at(box, index);
    // Read back because a click can land on another item; without this the test would go on with
    // the wrong selection.
    ListInfo after = app.list(box.hwnd);
    if (after.selection != index)
        throw AppError("list " + std::to_string(id) + " selected " + std::to_string(after.selection) +
                       " instead of " + std::to_string(index));
}

void Tilvara::select_named(const WindowInfo& dlg, int id, const std::string& name) {
    app.select_item(control(dlg, id), name);
}

void Tilvara::press(const WindowInfo& dlg, const std::string& button) {
    app.click_window(by_class("Button").with_text(button).in(dlg.hwnd));
}

bool Tilvara::is_open(const WindowInfo& dlg) {
    // Looks the handle up among the current windows, so both a destroyed and a hidden dialog count
    // as closed.
    for (auto& w : app.windows())
        if (w.hwnd == dlg.hwnd) return w.visible;
    return false;
}

void Tilvara::plant_details(const std::string& vegetable) {
    WindowInfo dlg = vegetable_selection();
    select_named(dlg, IDC_VEGLIST, vegetable);
    press(dlg, "Plant Details");
}

void Tilvara::pest_details(const std::string& vegetable, const std::string& pest) {
    WindowInfo dlg = vegetable_selection();
    select_named(dlg, IDC_VEGLIST, vegetable);
    select_named(dlg, IDC_PESTLIST, pest);
    press(dlg, "Pest Details");
}

WindowInfo Tilvara::text_window() { return app.find_window(by_class("MdiTlvtxtChild").visible()); }

std::optional<WindowInfo> Tilvara::try_text_window() {
    return app.try_find_window(by_class("MdiTlvtxtChild").visible());
}

EditInfo Tilvara::text(const WindowInfo& window) {
    return app.edit(app.find_window(by_class("Edit").with_id(IDC_EDIT).in(window.hwnd)).hwnd);
}

WindowInfo Tilvara::popup_menu(const WindowInfo& window, PopupBy by) {
    WindowInfo edit = app.find_window(by_class("Edit").with_id(IDC_EDIT).in(window.hwnd));
    if (by == PopupBy::RightClick) {
        // Clicks take screen coordinates; 40 pixels in from the client corner lands within the
        // text area.
        app.click(edit.client.left + 40, edit.client.top + 40, Button::Right);
    } else {
        app.key("F10", Shift);
    }
    return app.find_window(by_class("MenuPopup").visible());
}

std::vector<MenuItem> Tilvara::popup_items(const WindowInfo& popup) {
    std::vector<MenuPopup> menu = app.menu(popup.hwnd);
    // A popup's window should read as a single popup, whose items are returned; any other number
    // throws.
    if (menu.size() != 1) throw AppError("a popup menu reads as one popup");
    return menu[0].items;
}

void Tilvara::set_field(const WindowInfo& dlg, size_t n, const std::string& text) {
    // Hidden edit fields are not counted, so n is a place among the visible ones. With two of
    // them, 0 and 1 are valid and 2 throws.
    std::vector<WindowInfo> fields = app.find_windows(by_class("Edit").in(dlg.hwnd).visible());
    if (n >= fields.size())
        throw AppError("the dialog " + dlg.text + " has " + std::to_string(fields.size()) +
                       " edit fields, not " + std::to_string(n + 1));
    app.click_window(fields[n]);
    // Home and then Shift+End select what the field holds, so typing replaces it. Typing an empty
    // text would leave the old one in place, hence the Delete.
    app.key("Home");
    app.key("End", Shift);
    if (text.empty())
        app.key("Delete");
    else
        app.type(text);
}

void Tilvara::replace_all(const WindowInfo& window, const std::string& find, const std::string& with) {
    command(window, ReplaceDlg);
    WindowInfo dlg = app.find_window(by_class("Dialog").with_text("Replace").visible());
    set_field(dlg, 0, find);
    set_field(dlg, 1, with);
    press(dlg, "Replace All");
    // The dialog is still open after Replace All, so it is closed here.
    press(dlg, "Cancel");
}

void Tilvara::click_zone_map() {
    // Only text windows count as covers here; dialogs are the concern of click_clear_of_dialogs.
    click_clear_of(app.find_window(by_class("MdiYardoChild").visible()),
                   app.find_windows(by_class("MdiTlvtxtChild").visible()));
}

void Tilvara::click_clear_of_dialogs(const WindowInfo& window) {
    click_clear_of(window, app.find_windows(by_class("Dialog").visible()));
}

void Tilvara::click_clear_of(const WindowInfo& window, const std::vector<WindowInfo>& covers) {
    ScreenState screen = app.state();
    // A window can reach past the screen, where a click would miss it, so the search is cut off at
    // the screen's edge.
    int right = std::min(window.client.right, screen.width),
        bottom = std::min(window.client.bottom, screen.height);
    // Tries points 20 pixels apart, from the bottom right leftwards and then upwards. With right
    // 640 and bottom 480 the first is 630, 470 and the next 610, 470. Covers are tested by their
    // whole rectangle, frame included, and the first free point is clicked.
    for (int y = bottom - 10; y > window.client.top; y -= 20)
        for (int x = right - 10; x > window.client.left; x -= 20) {
            bool covered = false;
            for (const auto& c : covers)
                covered = covered || inside(c.rect, x, y);
            if (!covered) {
                app.click(x, y);
                return;
            }
        }
    throw AppError("window " + std::to_string(window.hwnd) + " is covered all over");
}

MessageBoxInfo Tilvara::box() {
    auto b = app.message_box();
    if (!b) throw AppError("no message box is open");
    return *b;
}

void Tilvara::answer(const std::string& button) {
    // With no message box open, box throws before anything is clicked.
    app.click_window(by_class("Button").with_text(button).in(box().hwnd));
}

Rgb Tilvara::pixel_in(const WindowInfo& window, int x, int y) {
    return app.pixel(window.client.left + x, window.client.top + y);
}

std::vector<Rgb> Tilvara::pixels(const Rect& rect) {
    // Everything comes from one screenshot, so the pixels belong to the same moment; a rect that
    // leaves the screen throws.
    Picture shown = screen_picture(app, rect);
    std::vector<Rgb> out;
    for (std::uint32_t c : shown.pixels)
        out.push_back(Picture::rgb(c));
    return out;
}

Picture Tilvara::edit_picture(const WindowInfo& window) {
    // The edit control's client area must lie wholly on the screen, or the crop throws.
    return screen_picture(app, app.find_window(by_class("Edit").with_id(IDC_EDIT).in(window.hwnd)).client);
}

void Tilvara::put_file(const std::string& name, const std::string& bytes) {
    std::ofstream(path(name), std::ios::binary | std::ios::trunc) << bytes;
}

// Removing a file that is not there is no error.
void Tilvara::remove_file(const std::string& name) { std::filesystem::remove(path(name)); }

std::optional<std::string> Tilvara::read_file(const std::string& name) {
    std::ifstream in(path(name), std::ios::binary);
    // A file that cannot be opened gives nothing, while an empty one gives an empty string, so a
    // test can tell them apart.
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace tilvara_test
