// Tilvara driven to its Vegetable Selection dialog for the benchmarks: started headless in a
// fresh folder with the files beside it, the About box closed, Zone 3 chosen.
#pragma once
#include "support/app.h"
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace tlv_bench {

using tilvara_test::WindowInfo;

class Session {
  public:
    // Starts executable (Tilvara itself, or a script that starts it under a tool) and opens the
    // dialog. env is added to the program's environment (TILVARA_DISPLAY=sdl, say).
    explicit Session(const std::string& executable, const std::map<std::string, std::string>& env = {});

    tilvara_test::App app;
    WindowInfo dialog; // Vegetable Selection

    // Opens Vegetable Selection again from the zone map (Vegetable > Vegetable Selection).
    void reopen_dialog();
    WindowInfo control(int id);
    // The centre of row `row` of the visible rows of list id, in screen pixels.
    std::pair<int, int> row_point(int id, int row);
    void click_row(int id, int row);
    // Selects item index of list id: by a click when it is in view, else by the arrow keys from
    // the nearer end. Throws unless the list then has that selection.
    void select(int id, int index);
    int visible_rows(int id);
    // The sum of the CPU time of every thread of the program so far, in microseconds.
    double program_cpu_us();
    // The program's peak resident set so far (VmHWM), in KiB; 0 when unknown.
    long program_peak_rss_kib();
    // A point of the dialog's client area that no control covers.
    std::optional<std::pair<int, int>> bare_point();
    // Ends the program as a person would: Cancel, then File > Exit on the frame.
    void exit();

  private:
    int item_height();
    int m_pid { 0 };
};

inline constexpr int kVegetableList = 70;
inline constexpr int kPestList = 81;

// Two vegetables among the first `rows` (those in view when the dialog opens) with the longest
// pest and disease lists: the costliest selections a click can make at once.
std::pair<int, int> two_busy_vegetables(int rows);

} // namespace tlv_bench
