// What the window manager needs from GDI to give windows device contexts on the screen.
#pragma once
#include "common/geometry.h"
#include "win16/types.h"

namespace platform::gdi {

// A device context that draws into the screen framebuffer with its logical origin at origin
// (screen coordinates) and every drawing clipped to clip (screen coordinates). Drawing reports
// damage to display::Screen. The DC starts with the default objects (black pen, white brush,
// the system font, black text on a white opaque background).
HDC create_screen_dc(Point origin, const Region& clip);
// Replaces the clip of a screen DC (the window moved, or painting narrows it to an update region).
void set_screen_dc_clip(HDC hdc, Point origin, const Region& clip);
// Destroys a DC made by create_screen_dc (ReleaseDC and EndPaint call this).
void destroy_screen_dc(HDC hdc);

// The screen DC of a window, when a window procedure asked for one: used so that DCs outlive
// nothing they point at.
bool is_screen_dc(HDC hdc);

} // namespace platform::gdi

namespace platform::gdi {

// Moves the pixels of area (logical coordinates of hdc) by (dx, dy), wherever both where they
// come from and where they go lie in the DC's clip. Returns the part of area inside the clip
// that no longer shows what it should (uncovered, or brought from outside the clip), in logical
// coordinates: what the caller must draw again.
Region scroll_dc_pixels(HDC hdc, const Rect& area, int dx, int dy);

} // namespace platform::gdi
