/*
 * Builds the whole stock set once, on the first request for any part of it, and hands out the same
 * handles from then on. make fills the table through brush, pen and font, which set up an object
 * and pass it to add; add marks it as stock before add_gdi_object takes it over. stock_object and
 * default_bitmap read that one table, so asking for either creates everything.
 */
#include "gdi/stock_objects.h"
#include "gdi/bitmap.h"
#include "gdi/brush.h"
#include "gdi/dib_encoder.h"
#include "gdi/font_library.h"
#include "gdi/font_object.h"
#include "gdi/palette.h"
#include "gdi/pen.h"
#include <array>
#include <cstring>

namespace platform::gdi {

namespace {

struct Stock {
    // Starts as zeros, so an index that make leaves unfilled, such as 9, yields 0 from
    // stock_object.
    std::array<HGDIOBJ, SYSTEM_FIXED_FONT + 1> objects {};
    HBITMAP bitmap { 0 };
};

template <class T> HGDIOBJ add(HandleKind kind, std::unique_ptr<T> object) {
    // Must come before the move below, which leaves object empty.
    object->make_stock();
    return add_gdi_object(kind, std::move(object));
}

HGDIOBJ brush(UINT style, COLORREF c) {
    auto b = std::make_unique<Brush>();
    b->style = style;
    b->color = c;
    return add(HandleKind::Brush, std::move(b));
}

HGDIOBJ pen(UINT style, COLORREF c) {
    auto p = std::make_unique<Pen>();
    p->style = style;
    p->color = c;
    return add(HandleKind::Pen, std::move(p));
}

HGDIOBJ font(const char* face, int height, int weight, BYTE pitch) {
    auto f = std::make_unique<FontObject>();
    f->logfont.lfHeight = SHORT(height);
    f->logfont.lfWeight = SHORT(weight);
    f->logfont.lfPitchAndFamily = pitch;
    std::strncpy(f->logfont.lfFaceName, face, LF_FACESIZE - 1);
    return add(HandleKind::Font, std::move(f));
}

Stock make() {
    Stock s;
    s.objects[WHITE_BRUSH] = brush(BS_SOLID, RGB(255, 255, 255));
    s.objects[LTGRAY_BRUSH] = brush(BS_SOLID, RGB(192, 192, 192));
    s.objects[GRAY_BRUSH] = brush(BS_SOLID, RGB(128, 128, 128));
    s.objects[DKGRAY_BRUSH] = brush(BS_SOLID, RGB(64, 64, 64));
    s.objects[BLACK_BRUSH] = brush(BS_SOLID, RGB(0, 0, 0));
    s.objects[NULL_BRUSH] = brush(BS_NULL, 0);
    s.objects[WHITE_PEN] = pen(PS_SOLID, RGB(255, 255, 255));
    s.objects[BLACK_PEN] = pen(PS_SOLID, RGB(0, 0, 0));
    s.objects[NULL_PEN] = pen(PS_NULL, 0);
    LOGFONT sys = FontLibrary::system_logfont();
    s.objects[SYSTEM_FONT] = font(sys.lfFaceName, sys.lfHeight, sys.lfWeight, sys.lfPitchAndFamily);
    s.objects[DEVICE_DEFAULT_FONT] = font(sys.lfFaceName, sys.lfHeight, sys.lfWeight, sys.lfPitchAndFamily);
    s.objects[ANSI_VAR_FONT] = font("Helv", -11, FW_NORMAL, VARIABLE_PITCH | FF_SWISS);
    s.objects[ANSI_FIXED_FONT] = font("Courier", -13, FW_NORMAL, FIXED_PITCH | FF_MODERN);
    s.objects[OEM_FIXED_FONT] = font("Terminal", 12, FW_NORMAL, FIXED_PITCH | FF_MODERN);
    s.objects[SYSTEM_FIXED_FONT] = font("Fixedsys", 16, FW_NORMAL, FIXED_PITCH | FF_MODERN);
    auto pal = std::make_unique<Palette>();
    // The 20 static colours: the first and last ten of the default 8-bit palette.
    std::vector<uint32_t> all = standard_palette(8);
    for (size_t i = 0; i < all.size(); ++i) {
        // With 256 colours this keeps indices 0 to 9 and 246 to 255, in order, as entries 0 to 19.
        if (i >= 10 && i < 246) continue;
        uint32_t c = all[i];
        // The colour is read as 0xRRGGBB: 0xC08040 becomes red 192, green 128, blue 64, with no
        // flags.
        pal->entries.push_back({ BYTE(c >> 16), BYTE(c >> 8), BYTE(c), 0 });
    }
    s.objects[DEFAULT_PALETTE] = add(HandleKind::Palette, std::move(pal));
    s.bitmap = add(HandleKind::Bitmap, Bitmap::create(1, 1, 1, 1));
    return s;
}

Stock& stock() {
    // A function-local static: make runs once, on the first call, even if threads race for it.
    static Stock s = make();
    return s;
}

} // namespace

HGDIOBJ stock_object(int index) {
    if (index < 0 || index > SYSTEM_FIXED_FONT) return 0;
    return stock().objects[size_t(index)];
}

HBITMAP default_bitmap() { return stock().bitmap; }

} // namespace platform::gdi
