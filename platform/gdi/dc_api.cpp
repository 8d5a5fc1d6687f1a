// The public calls that make, save and configure device contexts.
#include "display/screen.h"
#include "gdi/device_context.h"
#include "gdi/printer_dc.h"
#include "gdi/region_object.h"
#include "kernel/ansi_case.h"
#include <algorithm>
#include <utility>

using namespace platform;
using namespace platform::gdi;

namespace {

// x goes into the low word and y into the high word, each cut to 16 bits: (-1, 2) becomes
// 0x0002FFFF.
DWORD pack(Point p) { return DWORD(MAKELONG(p.x, p.y)); }

// The corners are sorted after mapping, since a mode whose y axis points up swaps top and bottom:
// in MM_LOENGLISH at 96 dots per inch, with both origins zero, y 0 and 100 become 0 and -96.
Rect device_rect(const DeviceContext& dc, int l, int t, int r, int b) {
    Point a = dc.to_device({ l, t }), c = dc.to_device({ r, b });
    return { std::min(a.x, c.x), std::min(a.y, c.y), std::max(a.x, c.x), std::max(a.y, c.y) };
}

int screen_caps(int index) {
    auto& screen = display::Screen::the();
    int w = screen.width() ? screen.width() : 640;
    int h = screen.height() ? screen.height() : 480;
    switch (index) {
    case DRIVERVERSION: return 0x030A;
    case TECHNOLOGY: return DT_RASDISPLAY;
    // Integer division truncates: 640 pixels give 169.
    case HORZSIZE: return w * 254 / 960; // millimetres at 96 dots per inch
    case VERTSIZE: return h * 254 / 960;
    case HORZRES: return w;
    case VERTRES: return h;
    // The figures describe a 256-colour palette device and belong together: 8 bits on one plane,
    // 256 palette entries with 20 of them reserved, and RC_PALETTE. A program may read just one of
    // them to decide whether to use a palette.
    case BITSPIXEL: return 8;
    case PLANES: return 1;
    case NUMBRUSHES: return -1;
    case NUMPENS: return -1;
    case NUMFONTS: return 0;
    case NUMCOLORS: return 20;
    case RASTERCAPS:
        return RC_BITBLT | RC_BITMAP64 | RC_DI_BITMAP | RC_DIBTODEV | RC_STRETCHBLT | RC_STRETCHDIB |
               RC_PALETTE;
    case LOGPIXELSX:
    case LOGPIXELSY: return 96;
    case SIZEPALETTE: return 256;
    case NUMRESERVED: return 20;
    case COLORRES: return 24;
    default: return 0;
    }
}

int printer_caps(const PrintJob& job, int index) {
    int dpi = job.setup().dpi;
    switch (index) {
    case DRIVERVERSION: return 0x030A;
    case TECHNOLOGY: return DT_RASPRINTER;
    // Page sizes are in points, 72 to the inch, and the result is truncated: 612 points are 215.9
    // mm, reported as 215.
    case HORZSIZE: return int(job.setup().page_width_pt * 25.4 / 72);
    case VERTSIZE: return int(job.setup().page_height_pt * 25.4 / 72);
    case HORZRES: return job.width_dots();
    case VERTRES: return job.height_dots();
    case BITSPIXEL: return 24;
    case PLANES: return 1;
    case NUMBRUSHES: return -1;
    case NUMPENS: return -1;
    case NUMFONTS: return 0;
    case NUMCOLORS: return -1;
    case RASTERCAPS:
        // RC_PALETTE is left out, in step with the palette size of 0 below.
        return RC_BITBLT | RC_BITMAP64 | RC_DI_BITMAP | RC_DIBTODEV | RC_STRETCHBLT | RC_STRETCHDIB;
    case LOGPIXELSX:
    case LOGPIXELSY: return dpi;
    case SIZEPALETTE: return 0;
    case NUMRESERVED: return 0;
    case COLORRES: return 24;
    default: return 0;
    }
}

} // namespace

// A null hdc is accepted, but any other value must name a live DC. The argument is only checked:
// the new DC inherits nothing from it and starts with the default objects add_dc selects.
HDC CreateCompatibleDC(HDC hdc) {
    if (hdc && !dc_of(hdc)) return 0;
    return add_dc(std::make_unique<DeviceContext>(DeviceKind::Memory));
}

HDC CreateDC(LPCSTR driver, LPCSTR device, LPCSTR, const void*) {
    // The name matches in any letter case. Any other driver, null included, leads to a printer DC,
    // and a null or empty device leaves the setup's own default in place.
    if (driver && ansi::equal_nocase(driver, "DISPLAY"))
        return add_dc(std::make_unique<DeviceContext>(DeviceKind::Display));
    PrinterSetup setup;
    if (device && *device) setup.device = device;
    return create_printer_dc(setup);
}

BOOL DeleteDC(HDC hdc) {
    DeviceContext* dc = dc_of(hdc);
    // Window DCs go back with ReleaseDC or EndPaint.
    if (!dc || dc->kind() == DeviceKind::Screen) return FALSE;
    return delete_dc(hdc);
}

int SaveDC(HDC hdc) {
    DeviceContext* dc = dc_of(hdc);
    return dc ? dc->save() : 0;
}

BOOL RestoreDC(HDC hdc, int saved) {
    DeviceContext* dc = dc_of(hdc);
    return dc && dc->restore(saved);
}

int GetDeviceCaps(HDC hdc, int index) {
    DeviceContext* dc = dc_of(hdc);
    if (!dc) return 0;
    // The print job decides, not the DC's kind, so a memory DC reports the screen's figures even
    // when it was created from a printer DC.
    if (PrintJob* job = dc->print_job()) return printer_caps(*job, index);
    return screen_caps(index);
}

// The value is stored as passed and only turned into a device colour by DeviceContext::color, so a
// palette index follows whichever palette is selected at that time.
COLORREF SetTextColor(HDC hdc, COLORREF c) {
    DeviceContext* dc = dc_of(hdc);
    if (!dc) return CLR_INVALID;
    return std::exchange(dc->state().text_color, c);
}

COLORREF GetTextColor(HDC hdc) {
    DeviceContext* dc = dc_of(hdc);
    return dc ? dc->state().text_color : 0;
}

COLORREF SetBkColor(HDC hdc, COLORREF c) {
    DeviceContext* dc = dc_of(hdc);
    if (!dc) return CLR_INVALID;
    return std::exchange(dc->state().bk_color, c);
}

COLORREF GetBkColor(HDC hdc) {
    DeviceContext* dc = dc_of(hdc);
    return dc ? dc->state().bk_color : 0;
}

int SetBkMode(HDC hdc, int mode) {
    DeviceContext* dc = dc_of(hdc);
    // An unknown mode leaves the state alone. The failure value 0 cannot be mistaken for a
    // previous mode, as TRANSPARENT is 1 and OPAQUE is 2.
    if (!dc || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
    return std::exchange(dc->state().bk_mode, mode);
}

int GetBkMode(HDC hdc) {
    DeviceContext* dc = dc_of(hdc);
    return dc ? dc->state().bk_mode : 0;
}

int SetROP2(HDC hdc, int rop2) {
    DeviceContext* dc = dc_of(hdc);
    if (!dc || rop2 < R2_BLACK || rop2 > R2_WHITE) return 0;
    return std::exchange(dc->state().rop2, rop2);
}

int GetROP2(HDC hdc) {
    DeviceContext* dc = dc_of(hdc);
    return dc ? dc->state().rop2 : 0;
}

int SetStretchBltMode(HDC hdc, int mode) {
    DeviceContext* dc = dc_of(hdc);
    if (!dc || mode < BLACKONWHITE || mode > 4) return 0;
    return std::exchange(dc->state().stretch_mode, mode);
}

int GetStretchBltMode(HDC hdc) {
    DeviceContext* dc = dc_of(hdc);
    return dc ? dc->state().stretch_mode : 0;
}

// Only the mode changes and both origins stay. Conversions read the mode on each call, so the next
// one uses it, while a clip already set stays put because it is held in device coordinates.
int SetMapMode(HDC hdc, int mode) {
    DeviceContext* dc = dc_of(hdc);
    if (!dc || mode < MM_TEXT || mode > MM_ANISOTROPIC) return 0;
    return std::exchange(dc->state().map_mode, mode);
}

int GetMapMode(HDC hdc) {
    DeviceContext* dc = dc_of(hdc);
    return dc ? dc->state().map_mode : 0;
}

DWORD SetViewportOrg(HDC hdc, int x, int y) {
    DeviceContext* dc = dc_of(hdc);
    if (!dc) return 0;
    return pack(std::exchange(dc->state().viewport_org, Point { x, y }));
}

DWORD SetWindowOrg(HDC hdc, int x, int y) {
    DeviceContext* dc = dc_of(hdc);
    if (!dc) return 0;
    return pack(std::exchange(dc->state().window_org, Point { x, y }));
}

DWORD GetViewportOrg(HDC hdc) {
    DeviceContext* dc = dc_of(hdc);
    return dc ? pack(dc->state().viewport_org) : 0;
}

DWORD GetWindowOrg(HDC hdc) {
    DeviceContext* dc = dc_of(hdc);
    return dc ? pack(dc->state().window_org) : 0;
}

BOOL DPtoLP(HDC hdc, POINT* pts, int count) {
    DeviceContext* dc = dc_of(hdc);
    // A null array is accepted when count is zero or less: there is nothing to convert, and the
    // call succeeds.
    if (!dc || (!pts && count > 0)) return FALSE;
    for (int i = 0; i < count; ++i) {
        Point p = dc->to_logical({ pts[i].x, pts[i].y });
        pts[i] = { p.x, p.y };
    }
    return TRUE;
}

BOOL LPtoDP(HDC hdc, POINT* pts, int count) {
    DeviceContext* dc = dc_of(hdc);
    if (!dc || (!pts && count > 0)) return FALSE;
    for (int i = 0; i < count; ++i) {
        Point p = dc->to_device({ pts[i].x, pts[i].y });
        pts[i] = { p.x, p.y };
    }
    return TRUE;
}

int IntersectClipRect(HDC hdc, int l, int t, int r, int b) {
    DeviceContext* dc = dc_of(hdc);
    if (!dc) return ERROR;
    // The rectangle is mapped now, so later changes of mode or origin do not move the clip. The
    // kind returned is that of the whole effective clip, device bounds included, and can be
    // NULLREGION for a rectangle that is not empty.
    dc->intersect_clip(device_rect(*dc, l, t, r, b));
    return dc->clip_kind();
}

int ExcludeClipRect(HDC hdc, int l, int t, int r, int b) {
    DeviceContext* dc = dc_of(hdc);
    if (!dc) return ERROR;
    dc->exclude_clip(device_rect(*dc, l, t, r, b));
    return dc->clip_kind();
}

int SelectClipRgn(HDC hdc, HRGN rgn) {
    DeviceContext* dc = dc_of(hdc);
    if (!dc) return ERROR;
    if (!rgn) {
        // This drops only the program's own clip; the device bounds, and a window's visible part,
        // still apply.
        dc->set_clip(nullptr);
        return dc->clip_kind();
    }
    auto* r = HandleTable::the().get<RegionObject>(rgn, HandleKind::Region);
    if (!r) return ERROR;
    // The region is copied and taken as device coordinates without mapping, so the program may
    // change or delete it afterwards.
    dc->set_clip(&r->region);
    return dc->clip_kind();
}

int GetClipBox(HDC hdc, RECT* rc) {
    DeviceContext* dc = dc_of(hdc);
    if (!dc || !rc) return ERROR;
    // clip() answers in surface coordinates; taking the origin off gives device coordinates, which
    // to_logical expects.
    Rect b = dc->clip().bounds().translated(-dc->origin().x, -dc->origin().y);
    int kind = dc->clip_kind();
    // An empty box is answered before mapping, since the origins could turn its zeros into other
    // numbers.
    if (b.empty()) {
        *rc = { 0, 0, 0, 0 };
        return kind;
    }
    Point a = dc->to_logical({ b.left, b.top }), c = dc->to_logical({ b.right, b.bottom });
    *rc = { std::min(a.x, c.x), std::min(a.y, c.y), std::max(a.x, c.x), std::max(a.y, c.y) };
    return kind;
}
