// A logical pen.
#pragma once
#include "gdi/gdi_object.h"
#include "win16/gdi.h"

namespace platform::gdi {

class Pen : public GdiObject {
  public:
    UINT style { PS_SOLID };
    int width { 1 };
    COLORREF color { 0 };
};

} // namespace platform::gdi
