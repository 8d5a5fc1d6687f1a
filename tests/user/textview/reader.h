// A gardener reading the write-ups: start Tilvara, choose a zone, ask Vegetable Selection for a
// plant's or a pest's details, and read, search, change, save and close the text window that
// opens. The detail files may be replaced by a test's own text before the request.
#pragma once
#include "resources/ids.h"
#include "support/app.h"
#include <cstdint>
#include <optional>
#include <string>

namespace textview_test {

using namespace tilvara_test;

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

class Reader {
  public:
    // Starts the program with the files beside it, closes the About box and chooses zone 3, which
    // opens Vegetable Selection.
    void start();
    // Writes bytes into the program's folder as the file name, replacing the one there.
    void put_file(const std::string& name, const std::string& bytes);
    void remove_file(const std::string& name);
    std::optional<std::string> file(const std::string& name);

    // In Vegetable Selection (opened from the menu when it is not up): selects the vegetable as
    // the list shows it and presses Plant Details.
    void plant_details(const std::string& vegetable);
    // Selects the vegetable, then the pest, and presses Pest Details.
    void pest_details(const std::string& vegetable, const std::string& pest);

    WindowInfo text_window();
    std::optional<WindowInfo> try_text_window();
    EditInfo text(const WindowInfo& window);
    // Sends the window a command the way the frame passes one on.
    void command(const WindowInfo& window, int id) { app.post(window.hwnd, "WM_COMMAND", id); }
    // Clicks the zone map where no text window covers it.
    void click_map();
    // Clicks the window where no dialog covers it.
    void click_clear_of_dialogs(const WindowInfo& window);
    // Ctrl+F6: the next document window comes to the front.
    void next_window() { app.key("F6", Ctrl); }
    // File > Close and File > Exit in the frame's menu.
    void menu_close();
    void menu_exit();

    // The text window's popup menu, opened with a right click in the text or with Shift+F10
    // (which goes to the control that has the focus).
    enum class PopupBy { RightClick, ShiftF10 };
    WindowInfo popup_menu(const WindowInfo& window, PopupBy by = PopupBy::RightClick);
    std::vector<MenuItem> popup_items(const WindowInfo& popup);
    // Clicks the item of the open popup whose text, without its '&' and key, is label.
    void choose(const WindowInfo& popup, const std::string& label);

    // The pixels of the window's edit control's client area, from a screenshot.
    std::vector<uint32_t> edit_pixels(const WindowInfo& window);
    // The pixels of a screen rectangle, row by row, as 0xRRGGBB.
    std::vector<uint32_t> screen_pixels(const Rect& rect);

    // The open message box; fails the test when there is none.
    MessageBoxInfo box();
    void answer(const std::string& button);

    // Opens the Replace dialog of the window, fills in both fields, presses Replace All and
    // closes the dialog.
    void replace_all(const WindowInfo& window, const std::string& find, const std::string& with);

    // The dialog's n-th edit field (from 0, in the dialog's order) gets text.
    void set_field(const WindowInfo& dlg, size_t n, const std::string& text);

    App app;

  private:
    void click_clear_of(const WindowInfo& window, const std::vector<WindowInfo>& covers);
    WindowInfo vegetable_selection();
    void select(const WindowInfo& dlg, int list, const std::string& item);
};

} // namespace textview_test
