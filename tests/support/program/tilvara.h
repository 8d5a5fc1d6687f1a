// The steps a gardener takes with Tilvara, and what they read off the screen: start it in a fresh
// folder (with its own zone map, one of known colours, or none), close the About box, choose a
// zone or leave the Planting Zones dialog, work Vegetable Selection and Companion Planting, ask
// for a plant's or a pest's write-up and read, search, change, save and close the text window
// that opens, choose from the menus and answer message boxes. Every step waits for the program
// to be idle again; a window that is not there throws, listing the windows.
#pragma once
#include "resources/ids.h"
#include "support/app.h"
#include "support/picture.h"
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tilvara_test {

// A zone map of the test's own: a picture of kMapWidth by kMapHeight, its top-left pixel in
// kCorner and the rest in kMapFill, so that where it lands and whether it is stretched both show.
inline constexpr int kMapWidth = 200;
inline constexpr int kMapHeight = 120;
inline constexpr Rgb kCorner { 255, 0, 0 };
inline constexpr Rgb kMapFill { 0, 0, 255 };
inline constexpr Rgb kOtherMapFill { 255, 255, 0 };
// The zone-map window's own background.
inline constexpr Rgb kLightGray { 192, 192, 192 };

// Writes an 8-bit bitmap file of width by height: the top-left pixel corner, the rest fill.
void write_picture(const std::string& path, int width, int height, Rgb corner, Rgb fill);

// The text window's commands.
enum Command {
    Open = IDM_OPEN,
    Clear = IDM_NEW,
    Save = IDM_SAVE,
    SaveUnderName = IDM_SAVEFILE,
    Undo = IDM_UNDO,
    Cut = IDM_CUT,
    Delete = IDM_CLEAR,
    SelectAll = IDM_SELECTALL,
    FindDlg = IDM_FIND,
    FindNext = IDM_FINDNEXT,
    ReplaceDlg = IDM_REPLACE,
    ChooseFont = IDM_FONT,
};

enum class ZoneMap {
    Shipped, // the program's usa.bmp
    Test,    // the test's own, of kMapWidth by kMapHeight (see above)
    None,
};

struct Start {
    std::string screen = "640x480";
    ZoneMap map = ZoneMap::Shipped;
    bool help = true;         // tvhlp.hlp: the program's own; false: none
    std::string help_text {}; // when set, tvhlp.hlp holds this instead
};

class Tilvara {
  public:
    // Starts the program with its files beside it; its first idle moment is inside the opening
    // sequence's first dialog, the About box.
    void start(const Start& how = {});
    // The About box, while it is open.
    std::optional<WindowInfo> about_box();
    // Presses the About box's OK when it is open; the Planting Zones dialog follows it.
    void close_about_box();
    // Presses "Zone n" in the Planting Zones dialog and returns the Vegetable Selection dialog
    // that opens.
    WindowInfo choose_zone(int zone);
    // Starts, closes the About box and chooses the zone: Vegetable Selection is up.
    WindowInfo start_in_zone(int zone, const Start& how = {});
    // Leaves the Planting Zones dialog with Escape.
    void leave_planting_zones();
    // Starts, closes the About box and leaves the Planting Zones dialog: the zone map is left
    // in the main loop.
    void start_at_zone_map(const Start& how = {});

    // A visible dialog (class Dialog) with this caption.
    std::optional<WindowInfo> dialog(const std::string& caption);
    WindowInfo planting_zones();
    // Vegetable Selection, opened from the zone map's menu when it is not up.
    WindowInfo vegetable_selection();
    // Vegetable > Companion Planting from the zone map, and the dialog that opens.
    WindowInfo open_companion_planting();
    WindowInfo frame();
    WindowInfo mdi_client();
    std::vector<WindowInfo> zone_maps();

    // Chooses from the frame's menu bar by the texts a person reads: "File/Exit".
    void choose_menu(const std::string& path) { app.choose_menu(frame(), path); }
    // The frame's menu bar as lines: "&File: New &Tilvara (12) | - | E&xit (14)".
    std::vector<std::string> menu_bar();

    // The help viewer, while it is open, and its topic pane, which carries the topic's title.
    std::optional<WindowInfo> help_viewer() { return app.try_find_window(by_class("HelpViewer").visible()); }
    WindowInfo help_topic() { return app.find_window(by_class("HelpTopic")); }

    // A dialog's control and what it shows.
    WindowInfo control(const WindowInfo& dlg, int id);
    std::string text(const WindowInfo& dlg, int id) { return control(dlg, id).text; }
    ListInfo list(const WindowInfo& dlg, int id) { return app.list(control(dlg, id).hwnd); }
    // Selects item index of list id with a click on it (see App::select_item).
    void select(const WindowInfo& dlg, int id, int index);
    // Selects the item of list id as the list shows it.
    void select_named(const WindowInfo& dlg, int id, const std::string& name);
    void press(const WindowInfo& dlg, const std::string& button);
    bool is_open(const WindowInfo& dlg);

    // In Vegetable Selection: selects the vegetable as the list shows it and presses Plant
    // Details.
    void plant_details(const std::string& vegetable);
    // Selects the vegetable, then the pest, and presses Pest Details.
    void pest_details(const std::string& vegetable, const std::string& pest);

    WindowInfo text_window();
    std::optional<WindowInfo> try_text_window();
    EditInfo text(const WindowInfo& window);
    // Sends the window a command the way the frame passes one on.
    void command(const WindowInfo& window, int id) { app.post(window.hwnd, "WM_COMMAND", id); }
    // Ctrl+F6: the next document window comes to the front.
    void next_window() { app.key("F6", Ctrl); }
    // The text window's popup menu, opened with a right click in the text or with Shift+F10
    // (which goes to the control that has the focus).
    enum class PopupBy { RightClick, ShiftF10 };
    WindowInfo popup_menu(const WindowInfo& window, PopupBy by = PopupBy::RightClick);
    std::vector<MenuItem> popup_items(const WindowInfo& popup);
    // Opens the Replace dialog of the window, fills in both fields, presses Replace All and
    // closes the dialog.
    void replace_all(const WindowInfo& window, const std::string& find, const std::string& with);
    // The dialog's n-th edit field (from 0, in the dialog's order) gets text.
    void set_field(const WindowInfo& dlg, size_t n, const std::string& text);

    // Clicks the zone map where no text window covers it, as near its client area's bottom-right
    // corner on the screen as it can (clear of the help viewer and the dialogs' places).
    void click_zone_map();
    // Clicks the window where no dialog covers it.
    void click_clear_of_dialogs(const WindowInfo& window);

    // The open message box; throws when there is none.
    MessageBoxInfo box();
    void answer(const std::string& button);

    // The screen pixel at x, y of a window's client area.
    Rgb pixel_in(const WindowInfo& window, int x, int y);
    // The screen's pixels in a rectangle, rows from the top, from one screenshot.
    std::vector<Rgb> pixels(const Rect& rect);
    // What the window's edit control's client area shows.
    Picture edit_picture(const WindowInfo& window);

    // The program's folder: a file's path there; writing, removing and reading a file.
    std::string path(const std::string& name) const { return app.folder() + "/" + name; }
    void put_file(const std::string& name, const std::string& bytes);
    void remove_file(const std::string& name);
    std::optional<std::string> read_file(const std::string& name);

    App app;

  private:
    void click_clear_of(const WindowInfo& window, const std::vector<WindowInfo>& covers);

    TempFolder m_staging { "tilvara-steps" }; // the test's own files, copied in at start
};

} // namespace tilvara_test
