// The steps a gardener takes to reach the reference dialogs, and the reading of what they show:
// start Tilvara, close the About box, choose a zone (which opens Vegetable Selection) or skip it
// and open Companion Planting from the menu; select list items with the mouse or the keyboard.
#pragma once
#include "support/app.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace veg_test {

using namespace tilvara_test;

// Tilvara started in a fresh folder with the files beside it, and one of its dialogs.
class Gardener {
  public:
    // Starts the program and closes the About box; the Planting Zones dialog is then up.
    void start();
    // Presses "Zone n" and returns the Vegetable Selection dialog that opens.
    WindowInfo choose_zone(int zone);
    // Leaves the Planting Zones dialog with Escape and chooses Vegetable > Companion Planting.
    WindowInfo open_companion_planting();
    // From the zone map: Vegetable > Companion Planting, with the keyboard.
    void open_menu_item_companion_planting();

    WindowInfo control(const WindowInfo& dlg, int id);
    std::string text(const WindowInfo& dlg, int id) { return control(dlg, id).text; }
    ListInfo list(const WindowInfo& dlg, int id) { return app.list(control(dlg, id).hwnd); }
    // Selects item index of list id: clicks it when it is in view, else clicks the top item and
    // moves with the arrow keys. Fails the test unless the list then reports that selection.
    void select(const WindowInfo& dlg, int id, int index);
    // Selects the vegetable by its name as the list shows it.
    void select_named(const WindowInfo& dlg, int id, const std::string& name);
    void press(const WindowInfo& dlg, const std::string& button);
    // The height of one list item of the dialog's lists.
    int list_item_height(const WindowInfo& dlg);
    bool is_open(const WindowInfo& dlg);

    App app;
};

// A picture compared with what the screen shows in a rectangle.
struct Picture {
    int width{0};
    int height{0};
    std::vector<Rgb> pixels; // rows from the top
    Rgb at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

// The embedded bitmap resource name, decoded.
Picture resource_picture(const std::string& name);
// The screen in rect, from a screenshot the program writes into its folder.
Picture screen_picture(App& app, const Rect& rect);

// Checks that field shows picture at its top-left corner, unscaled (cut off where the field ends),
// and nothing but background elsewhere. On failure writes <name>-out.png, -ref.png and -diff.png
// into the program's folder, and says where.
::testing::AssertionResult ShowsPictureAtTopLeft(App& app, const Rect& field, const std::string& name);

} // namespace veg_test
