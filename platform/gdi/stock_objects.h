// The stock objects (GetStockObject), created on first use and never deleted.
#pragma once
#include "win16/gdi.h"

namespace platform::gdi {

// 0 for an index that names no stock object.
HGDIOBJ stock_object(int index);
// The 1 x 1 monochrome bitmap a new memory device context starts with.
HBITMAP default_bitmap();

} // namespace platform::gdi
