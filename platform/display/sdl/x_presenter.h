// Showing the screen zoomed on an X display without a window-sized buffer in the program: the
// screen's pixels live in a shared-memory image (MIT-SHM) that the screen draws into, each
// present copies the damaged part into a pixmap on the server, and the server zooms it onto the
// window (RENDER, nearest-neighbour). At zoom 2 SDL's window surface would be a 1280 x 960 buffer
// of 4.7 MiB beside the screen's own 1.2 MiB; here the program holds only the 1.2 MiB, which the
// X server reads directly. Made only where the display has both extensions on a local connection
// and the window's visual is laid out as the screen's pixels; otherwise the backend keeps SDL's
// window surface.
#pragma once
#include "common/geometry.h"
#include <memory>

struct SDL_Window;

namespace platform::display {

class XPresenter {
  public:
    // Null when the window is not on an X display that can take it.
    static std::unique_ptr<XPresenter> create(SDL_Window* window, int scale);
    ~XPresenter();
    XPresenter(const XPresenter&) = delete;
    XPresenter& operator=(const XPresenter&) = delete;

    // Lends the screen a shared image of its size (made anew when the size changed). False when
    // no image could be made: the screen then keeps its own memory and nothing can be shown.
    bool lend_to_screen();
    // Shows area of the screen, zoomed, on the window; with everything, the whole screen and the
    // window's margins right of and below it in black. Returns once the server has taken it.
    void present(const Rect& area, bool everything);

    struct X;

  private:
    explicit XPresenter(std::unique_ptr<X> x);
    void drop_image();

    std::unique_ptr<X> m_x;
};

} // namespace platform::display
