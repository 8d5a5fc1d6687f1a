// A logical palette. The screen is true colour: the entries are kept and reported, and colours
// come from the DIBs themselves.
#pragma once
#include "gdi/gdi_object.h"
#include "win16/gdi.h"
#include <vector>

namespace platform::gdi {

class Palette : public GdiObject {
  public:
    std::vector<PALETTEENTRY> entries;
};

} // namespace platform::gdi
