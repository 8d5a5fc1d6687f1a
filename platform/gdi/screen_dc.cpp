/*
 * Makes, re-clips and destroys device contexts of kind Screen; the calls that take a handle look
 * it up afresh and leave a device context of another kind, or an unknown handle, alone.
 */
#include "gdi/screen_dc.h"
#include "gdi/device_context.h"

namespace platform::gdi {

HDC create_screen_dc(Point origin, const Region& clip) {
    auto dc = std::make_unique<DeviceContext>(DeviceKind::Screen);
    dc->set_screen_geometry(origin, clip);
    return add_dc(std::move(dc));
}

void set_screen_dc_clip(HDC hdc, Point origin, const Region& clip) {
    DeviceContext* dc = dc_of(hdc);
    if (dc && dc->kind() == DeviceKind::Screen) dc->set_screen_geometry(origin, clip);
}

void destroy_screen_dc(HDC hdc) {
    DeviceContext* dc = dc_of(hdc);
    if (dc && dc->kind() == DeviceKind::Screen) delete_dc(hdc);
}

bool is_screen_dc(HDC hdc) {
    DeviceContext* dc = dc_of(hdc);
    return dc && dc->kind() == DeviceKind::Screen;
}

} // namespace platform::gdi
