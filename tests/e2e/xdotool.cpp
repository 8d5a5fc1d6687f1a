/*
 * Turns each action into one run of the xdotool program, with DISPLAY set to the display given at
 * construction. Most methods go through Xdotool::run, which throws on failure; search_title calls
 * the free function run itself, since finding no window is an ordinary answer there. No state is
 * kept between calls but the display name.
 */
#include "xdotool.h"
#include "command.h"
#include <sstream>
#include <stdexcept>

namespace shipped_test {

// Takes args by value because it puts the program's name in front. The call below is qualified, as
// this member hides the free function of the same name.
std::string Xdotool::run(std::vector<std::string> args) {
    args.insert(args.begin(), "xdotool");
    CommandResult r = shipped_test::run(args, { { "DISPLAY", m_display } }, std::chrono::seconds(30));
    if (!r.ok())
        throw std::runtime_error(command_line(args) + " failed (" + std::to_string(r.exit_code) +
                                 "): " + r.output);
    return r.output;
}

std::vector<unsigned long> Xdotool::search_title(const std::string& pattern) {
    // xdotool exits 1 when nothing matches: not an error here.
    CommandResult r = shipped_test::run({ "xdotool", "search", "--onlyvisible", "--name", pattern },
                                        { { "DISPLAY", m_display } }, std::chrono::seconds(30));
    std::vector<unsigned long> windows;
    std::istringstream in(r.output);
    // Stops at the first word that is not a number, so empty output gives an empty list.
    for (unsigned long id; in >> id;)
        windows.push_back(id);
    return windows;
}

// Reads lines of the form NAME=number, so "WIDTH=800" sets width to 800. Lines without "=" are
// skipped, and a field that is not reported stays 0. Other names are parsed and dropped, but
// std::stoi throws if their value is not a number.
XWindowGeometry Xdotool::geometry(unsigned long window) {
    std::istringstream in(run({ "getwindowgeometry", "--shell", std::to_string(window) }));
    XWindowGeometry g;
    for (std::string line; std::getline(in, line);) {
        auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        std::string name = line.substr(0, eq);
        int value = std::stoi(line.substr(eq + 1));
        if (name == "X") g.x = value;
        if (name == "Y") g.y = value;
        if (name == "WIDTH") g.width = value;
        if (name == "HEIGHT") g.height = value;
    }
    return g;
}

void Xdotool::focus(unsigned long window) { run({ "windowfocus", "--sync", std::to_string(window) }); }

void Xdotool::click(int x, int y) {
    // Move and click share one command, and --sync holds the click back until the pointer has
    // moved.
    run({ "mousemove", "--sync", std::to_string(x), std::to_string(y), "click", "1" });
}

void Xdotool::move(int x, int y) { run({ "mousemove", "--sync", std::to_string(x), std::to_string(y) }); }

void Xdotool::wheel(int x, int y, int clicks) {
    // The sign picks the button and the size the repeats: -3 presses button 5 three times, 2
    // presses button 4 twice.
    run({ "mousemove", "--sync", std::to_string(x), std::to_string(y), "click", "--repeat",
          std::to_string(clicks < 0 ? -clicks : clicks), clicks > 0 ? "4" : "5" });
}

void Xdotool::resize(unsigned long window, int width, int height) {
    // There is no --sync here, so the window may still have its old size when this returns.
    run({ "windowsize", std::to_string(window), std::to_string(width), std::to_string(height) });
}

void Xdotool::unmap(unsigned long window) { run({ "windowunmap", "--sync", std::to_string(window) }); }

void Xdotool::map(unsigned long window) { run({ "windowmap", "--sync", std::to_string(window) }); }

void Xdotool::keys(const std::vector<std::string>& names) {
    // All names go into a single command, pressed in the order given.
    std::vector<std::string> args { "key" };
    args.insert(args.end(), names.begin(), names.end());
    run(args);
}

} // namespace shipped_test
