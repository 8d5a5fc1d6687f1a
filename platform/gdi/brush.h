// A logical brush: solid, hollow, hatched, or an 8 x 8 pattern taken from a bitmap.
#pragma once
#include "gdi/gdi_object.h"
#include "win16/gdi.h"
#include <array>

namespace platform::gdi {

class Brush : public GdiObject {
  public:
    UINT style { BS_SOLID };
    COLORREF color { 0 };
    int hatch { 0 };
    // BS_PATTERN: the 8 x 8 cells as 0x00RRGGBB, row by row. A pattern from a monochrome
    // bitmap keeps only its bits (0 black, 1 white): it is drawn in the text and background
    // colours of the device context, as the system does.
    std::array<uint32_t, 64> cells {};
    bool mono_pattern { false };
};

} // namespace platform::gdi
