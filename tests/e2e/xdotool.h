// Real X input, as a person gives it, through xdotool: the pointer moved and clicked at screen
// coordinates, keys pressed on the focused window. Each call waits for xdotool to finish and
// throws with its output when it fails.
#pragma once
#include <string>
#include <vector>

namespace shipped_test {

struct XWindowGeometry {
    int x { 0 };
    int y { 0 };
    int width { 0 };
    int height { 0 };
};

class Xdotool {
  public:
    explicit Xdotool(std::string display) : m_display(std::move(display)) {}

    // The visible windows whose title matches the regular expression.
    std::vector<unsigned long> search_title(const std::string& pattern);
    XWindowGeometry geometry(unsigned long window);
    void focus(unsigned long window);
    void click(int x, int y);
    // Moves the pointer to x, y (waiting until it is there, unless it already was).
    void move(int x, int y);
    // Turns the wheel at x, y: clicks notches, positive away from the user (X buttons 4 and 5).
    void wheel(int x, int y, int clicks);
    // Resizes the window as a window manager would let the user drag its frame.
    void resize(unsigned long window, int width, int height);
    // Takes the window off the screen and puts it back, as a desktop does when it hides it.
    void unmap(unsigned long window);
    void map(unsigned long window);
    // Key names as xdotool takes them: "End", "Up", "ctrl+c", "shift+End".
    void keys(const std::vector<std::string>& names);

  private:
    std::string run(std::vector<std::string> args);
    std::string m_display;
};

} // namespace shipped_test
