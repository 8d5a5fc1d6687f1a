// LoadBitmap: bitmap resources are BMP files embedded in the program.
#include "gdi/bitmap.h"
#include "gdi/dib_decoder.h"
#include "kernel/resource_registry.h"

using namespace platform;
using namespace platform::gdi;

HBITMAP LoadBitmap(HINSTANCE, LPCSTR name) {
    auto file = resources::find_bitmap(name);
    // The 14-byte file header, "BM" first; the packed DIB follows.
    if (file.size() < 14 || file[0] != 'B' || file[1] != 'M') return 0;
    auto dib = decode_dib(file.subspan(14));
    if (!dib) return 0;
    auto b = Bitmap::create(dib->width(), dib->rows, 1, 8);
    if (!b) return 0;
    PixelView px = b->pixels();
    for (int y = 0; y < dib->rows; ++y)
        std::copy_n(dib->pixels.data() + size_t(y) * size_t(dib->width()), dib->width(), px.row(y));
    b->mark_dirty({ 0, 0, b->width(), b->height() });
    b->palette = dib->color_table;
    return add_gdi_object(HandleKind::Bitmap, std::move(b));
}
