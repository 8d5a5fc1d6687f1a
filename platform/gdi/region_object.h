// A region behind an HRGN (rectangles only).
#pragma once
#include "common/geometry.h"
#include "gdi/gdi_object.h"

namespace platform::gdi {

class RegionObject : public GdiObject {
  public:
    Region region;
};

} // namespace platform::gdi
