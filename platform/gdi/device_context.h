// One device context type for every device: the screen (a window's part of the framebuffer),
// a memory bitmap, and a printer page (a cairo PDF surface). It owns the cairo_t it draws with,
// the attributes SaveDC saves, the selected objects and the clip.
//
// Three coordinate spaces: logical (what the program passes), device (pixels relative to the
// DC's origin: a window's client area, a bitmap's top-left, a page's top-left) and surface
// (pixels of the cairo surface: device + origin()). Everything below takes surface coordinates
// unless it says otherwise.
#pragma once
#include "common/geometry.h"
#include "gdi/cairo_ptr.h"
#include "gdi/raster.h"
#include "win16/gdi.h"
#include "kernel/handle_table.h"
#include <memory>
#include <optional>
#include <vector>

namespace platform::gdi {

class Bitmap;
class Brush;
class Pen;
class Font;
class Palette;
class PrintJob;

enum class DeviceKind : uint8_t {
    Screen,  // a window's DC from the window manager (create_screen_dc)
    Display, // CreateDC("DISPLAY"): the whole screen
    Memory,  // CreateCompatibleDC
    Printer, // create_printer_dc
};

// What SaveDC saves.
struct DcState {
    HPEN pen { 0 };
    HBRUSH brush { 0 };
    HFONT font { 0 };
    HBITMAP bitmap { 0 };
    HPALETTE palette { 0 };
    COLORREF text_color { 0 };
    COLORREF bk_color { 0xFFFFFF };
    int bk_mode { OPAQUE };
    int rop2 { R2_COPYPEN };
    int stretch_mode { BLACKONWHITE };
    int map_mode { MM_TEXT };
    Point viewport_org;
    Point window_org;
    std::optional<Region> clip; // device coordinates; none: the whole device
    Point position;             // MoveTo/LineTo, logical
};

class DeviceContext : public HandleObject {
  public:
    explicit DeviceContext(DeviceKind kind);
    ~DeviceContext() override;
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;

    DeviceKind kind() const { return m_kind; }
    bool on_screen() const { return m_kind == DeviceKind::Screen || m_kind == DeviceKind::Display; }
    HDC handle() const { return m_handle; }
    void set_handle(HDC h) { m_handle = h; }

    // The surface drawn on; null when there is none (a printer outside a document).
    cairo_surface_t* target() const;
    bool has_pixels() const;
    bool mono() const;
    // Pixels of the target (flushed); report what was written with pixels_changed.
    PixelView pixels();
    void pixels_changed(const Rect& r);
    // Tells the screen what changed (screen DCs only), clipped to the DC's clip.
    void damage(const Rect& r);

    Point origin() const { return m_origin; }
    // Screen DCs: the window's origin and visible part (surface coordinates).
    void set_screen_geometry(Point origin, const Region& clip);
    // The device's extent in device coordinates.
    Rect device_bounds() const;

    DcState& state() { return m_state; }
    const DcState& state() const { return m_state; }
    int save();
    bool restore(int level);

    // Selects a pen, brush, font, bitmap or region; returns the previous object (for a region,
    // the kind of the new clip). 0 when the object cannot be selected.
    HGDIOBJ select(HGDIOBJ object);
    HPALETTE select_palette(HPALETTE palette);
    Bitmap* bitmap() const;
    const Pen& pen() const;
    const Brush& brush() const;
    const Palette& palette() const;
    const Font& font();
    std::shared_ptr<const Font> font_ptr();

    // Coordinates.
    Point to_device(Point logical) const;
    Point to_logical(Point device) const;
    Point to_surface(Point logical) const {
        Point d = to_device(logical);
        return { d.x + m_origin.x, d.y + m_origin.y };
    }
    // A logical rectangle as surface pixels, normalised (right/bottom exclusive).
    Rect to_surface(int l, int t, int r, int b) const;
    int width_to_device(int logical) const;
    double vertical_scale() const;

    // The clip in surface coordinates, including the device's own bounds.
    const Region& clip();
    // NULLREGION, SIMPLEREGION or COMPLEXREGION for the clip.
    int clip_kind();
    void intersect_clip(const Rect& device_rect);
    void exclude_clip(const Rect& device_rect);
    void set_clip(const Region* device_region);

    // Drawing: the cairo context with the clip applied and one unit per device pixel.
    cairo_t* cr();
    // A colour as the device shows it (monochrome targets: black or white), 0x00RRGGBB.
    uint32_t color(COLORREF c) const;
    // What a brush paints on this device (hatches and monochrome patterns take the DC's
    // colours); none for a hollow brush.
    std::optional<PatternSource> pattern_of(const Brush& brush) const;
    std::optional<PatternSource> brush_pattern() const { return pattern_of(brush()); }
    // What the selected pen draws with its colour (none for a null pen).
    std::optional<PatternSource> pen_pattern() const;
    // cr's source becomes the pattern, aligned as on pixel devices.
    static void set_source(cairo_t* cr, const PatternSource& pattern);

    PrintJob* print_job() const { return m_print.get(); }
    void set_print_job(std::unique_ptr<PrintJob> job);

  private:
    void invalidate_clip() { m_clip_valid = false, m_cairo_clip_valid = false; }
    void retain(const DcState& s);
    void release(const DcState& s);

    DeviceKind m_kind;
    HDC m_handle { 0 };
    DcState m_state;
    std::vector<DcState> m_saved;
    Point m_origin;
    Region m_base_clip; // screen DCs: surface coordinates
    Region m_clip;
    bool m_clip_valid { false };
    CairoPtr m_cr;
    cairo_surface_t* m_cr_target { nullptr };
    bool m_cairo_clip_valid { false };
    std::shared_ptr<const Font> m_font;
    HFONT m_font_handle { 0 };
    double m_font_scale { 0 };
    std::unique_ptr<PrintJob> m_print;
};

// The device context behind a handle, or null.
DeviceContext* dc_of(HDC hdc);
// Puts a new device context behind a handle, with the default objects selected.
HDC add_dc(std::unique_ptr<DeviceContext> dc);
// Deselects everything and destroys the DC.
bool delete_dc(HDC hdc);

// The region of rectangles common to a and b.
Region intersect_regions(const Region& a, const Region& b);

} // namespace platform::gdi
