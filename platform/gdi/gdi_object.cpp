#include "gdi/gdi_object.h"

namespace platform::gdi {

namespace {

// Holds a low handle so that no brush lands on a system-colour value; never deleted.
class ReservedHandle : public GdiObject {
  public:
    ReservedHandle() { make_stock(); }
};

bool is_gdi_kind(HandleKind k) {
    switch (k) {
    case HandleKind::Bitmap:
    case HandleKind::Brush:
    case HandleKind::Pen:
    case HandleKind::Font:
    case HandleKind::Palette:
    case HandleKind::Region: return true;
    default: return false;
    }
}

} // namespace

WORD add_gdi_object(HandleKind kind, std::unique_ptr<GdiObject> object) {
    auto& table = HandleTable::the();
    WORD h = table.add(kind, std::move(object));
    while (kind == HandleKind::Brush && h != 0 && h <= kMaxSysColorBrush) {
        // Take the brush back and keep a placeholder in the table, so that the next handle
        // handed out moves on.
        auto moved = table.release(h, kind);
        table.add(HandleKind::Region, std::make_unique<ReservedHandle>());
        h = table.add(kind, std::move(moved));
    }
    return h;
}

GdiObject* gdi_object(WORD handle, HandleKind* kind) {
    HandleKind k = HandleTable::the().kind_of(handle);
    if (kind) *kind = is_gdi_kind(k) ? k : HandleKind::Free;
    if (!is_gdi_kind(k)) return nullptr;
    return static_cast<GdiObject*>(HandleTable::the().get_object(handle, k));
}

} // namespace platform::gdi
