// A logical font behind an HFONT: the LOGFONT as the program gave it. It is realised (matched
// to a face and a pixel size) by FontLibrary when a device context uses it.
#pragma once
#include "gdi/gdi_object.h"
#include "win16/gdi.h"

namespace platform::gdi {

class FontObject : public GdiObject {
  public:
    LOGFONT logfont {};
};

} // namespace platform::gdi
