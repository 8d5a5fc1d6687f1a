// The steps a gardener takes with Tilvara's shell, and what they read off the screen: start it in
// a fresh folder (with a zone map of known colours, or none), close the About box, choose menu
// items from the keyboard, find the frame, the zone map and the dialogs.
#pragma once
#include "support/app.h"
#include <optional>
#include <string>
#include <vector>

namespace shell_test {

using namespace tilvara_test;

// The test's zone map: a picture of kMapWidth by kMapHeight, its top-left pixel in kCorner and
// the rest in kMapFill, so that where it lands and whether it is stretched both show.
inline constexpr int kMapWidth = 200;
inline constexpr int kMapHeight = 120;
inline constexpr Rgb kCorner{255, 0, 0};
inline constexpr Rgb kMapFill{0, 0, 255};
inline constexpr Rgb kOtherMapFill{255, 255, 0};
// The zone-map window's own background.
inline constexpr Rgb kLightGray{192, 192, 192};

// Writes an 8-bit bitmap file of width by height: the top-left pixel corner, the rest fill.
void write_picture(const std::string& path, int width, int height, Rgb corner, Rgb fill);

struct Start {
    std::string screen = "640x480";
    bool map = true;         // usa.bmp: the test's zone map; false: none
    bool help = true;        // tvhlp.hlp: the program's own; false: none
    std::string help_text{}; // when set, tvhlp.hlp holds this instead
};

class Tilvara {
  public:
    // Starts the program with the files beside it; its first idle moment is inside the opening
    // sequence's first dialog.
    void start(const Start& how = {});
    // The About box, while it is open.
    std::optional<WindowInfo> about_box();
    // Closes the About box with Enter when it is open.
    void close_about_box();
    // A visible dialog (class Dialog) with this caption.
    std::optional<WindowInfo> dialog(const std::string& caption);
    WindowInfo planting_zones();
    WindowInfo frame();
    WindowInfo mdi_client();
    std::vector<WindowInfo> zone_maps();
    // Clicks the zone map near its client area's bottom-right corner, clear of the help viewer
    // and of a text window at its default place.
    void click_zone_map();
    // Opens the popup with Alt and its letter and moves down item times (separators are
    // skipped) to the item to choose.
    void choose(const std::string& letter, int item);
    // The screen pixel at x, y of a window's client area.
    Rgb pixel_in(const WindowInfo& window, int x, int y);
    // The screen's pixels in a rectangle, rows from the top, from one screenshot.
    std::vector<Rgb> pixels(const Rect& rect);
    // The frame's menu bar as lines: "&File: New &Tilvara (12) | - | E&xit (14)".
    std::vector<std::string> menu_bar();
    std::string file(const std::string& name) const { return app.folder() + "/" + name; }

    App app;

  private:
    TempFolder m_staging{"tilvara-shell"}; // the test's own files, copied in at start
};

} // namespace shell_test
