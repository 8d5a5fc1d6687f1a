/*
 * Lays the pictures out in a grid on a white canvas and saves it as a PNG. A first pass over the
 * entries measures the cells, because the canvas size must be known before anything is drawn; a
 * second pass draws each picture, its frame, the veil over the part not shown, and the label. The
 * images are only pointed to, so they must outlive the call.
 */
#include "contact_sheet.h"
#include "canvas.h"
#include <algorithm>
#include <vector>

namespace artwork {

bool write_contact_sheet(const std::filesystem::path& path, const std::vector<SheetEntry>& entries,
                         int columns, int scale) {
    if (entries.empty()) return false;
    // Fewer entries than columns narrow the sheet instead of leaving blank cells.
    columns = std::min(columns, static_cast<int>(entries.size()));
    const int pad = 12, label_h = 34;
    // Rounds up: 13 entries in 6 columns need 18 / 6 = 3 rows.
    const int rows = (static_cast<int>(entries.size()) + columns - 1) / columns;
    // Every column as wide as the widest picture; every row as tall as its tallest.
    int cell_w = 0;
    // Slot r + 1 first collects the height of row r; the running sum below turns heights into
    // tops. Heights 100 and 120 become 0, 100, 220, the last being the sheet's height.
    std::vector<int> row_top(static_cast<size_t>(rows) + 1, 0);
    for (size_t i = 0; i < entries.size(); ++i) {
        const IndexedImage& img = *entries[i].image;
        cell_w = std::max(cell_w, img.width * scale + 2 * pad);
        const size_t row = i / static_cast<size_t>(columns);
        row_top[row + 1] = std::max(row_top[row + 1], img.height * scale + pad + label_h);
    }
    for (size_t r = 1; r < row_top.size(); ++r)
        row_top[r] += row_top[r - 1];
    Canvas sheet(columns * cell_w, row_top.back(), 0xFFFFFF);
    cairo_t* cr = sheet.cr();
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 12);
    for (size_t i = 0; i < entries.size(); ++i) {
        const IndexedImage& img = *entries[i].image;
        const int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        const int x0 = col * cell_w + (cell_w - img.width * scale) / 2;
        const int y0 = row_top[static_cast<size_t>(row)] + pad;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) {
                // One filled square per pixel on whole coordinates, so cairo has no partly covered
                // edges to smooth.
                cairo_rectangle(cr, x0 + x * scale, y0 + y * scale, scale, scale);
                set_colour(cr, img.colour_at(x, y));
                cairo_fill(cr);
            }
        // A line of width 1 centred half a pixel out covers exactly the pixels around the picture,
        // not the picture itself.
        cairo_rectangle(cr, x0 - 0.5, y0 - 0.5, img.width * scale + 1, img.height * scale + 1);
        stroke(cr, 0xB0B0B0, 1.0);
        if (entries[i].shown_width < img.width || entries[i].shown_height < img.height) {
            // The part the picture field shows: a red frame, and the rest veiled.
            const int sw = std::min(entries[i].shown_width, img.width) * scale;
            const int sh = std::min(entries[i].shown_height, img.height) * scale;
            cairo_rectangle(cr, x0, y0, img.width * scale, img.height * scale);
            cairo_rectangle(cr, x0, y0, sw, sh);
            // The shown part lies inside both rectangles, so even-odd leaves it unpainted and only
            // the rest is veiled. The rule stays in the context, so it is set back afterwards.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            set_colour(cr, 0x808080, 0.35);
            cairo_fill(cr);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            // Moved half a pixel inwards, so the red line stays within the shown part.
            cairo_rectangle(cr, x0 + 0.5, y0 + 0.5, sw - 1, sh - 1);
            stroke(cr, 0xD02020, 1.0);
        }
        const std::string& label = entries[i].label;
        // Only the first line break splits the label; without one the second line is empty.
        const size_t newline = label.find('\n');
        const std::string lines[] = { label.substr(0, newline), newline == std::string::npos
                                                                    ? std::string()
                                                                    : label.substr(newline + 1) };
        for (int l = 0; l < 2; ++l) {
            cairo_text_extents_t ext;
            cairo_text_extents(cr, lines[l].c_str(), &ext);
            cairo_move_to(cr, col * cell_w + (cell_w - ext.x_advance) / 2.0,
                          y0 + img.height * scale + 15 + l * 14);
            set_colour(cr, l == 0 ? 0x202020 : 0x707070);
            cairo_show_text(cr, lines[l].c_str());
        }
    }
    // The surface still belongs to the canvas, so it is not destroyed here.
    cairo_surface_t* surface = cairo_get_target(cr);
    cairo_surface_flush(surface);
    return cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

} // namespace artwork
