// The floor: the least a program on SDL2 and cairo does to show three lists of vegetables. It
// opens a 640 x 480 window, draws the three boxes with the names that fit into them straight
// into the window's surface, and presents that one frame. With --exit-after-first-frame it ends
// right after the present; otherwise it stays until the window is closed. With --scale=2 the
// window is twice as wide and high (1280 x 960) and everything in it drawn twice as large, as
// Tilvara draws at zoom 2.
#include "vegetables/ref_tables.h"
#include <SDL2/SDL.h>
#include <cairo.h>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

void draw(cairo_t* cr) {
    cairo_set_source_rgb(cr, 0.75, 0.75, 0.75);
    cairo_paint(cr);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 12);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    const double margin = 10, gap = 10;
    const double box_w = (kWidth - 2 * margin - 2 * gap) / 3, box_h = kHeight - 2 * margin;
    for (int b = 0; b < 3; ++b) {
        double x = margin + b * (box_w + gap), y = margin;
        cairo_rectangle(cr, x + 0.5, y + 0.5, box_w - 1, box_h - 1);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_save(cr);
        cairo_rectangle(cr, x + 1, y + 1, box_w - 2, box_h - 2);
        cairo_clip(cr);
        for (int i = 0; i < cVegName; ++i) {
            double baseline = y + 2 + fe.ascent + i * fe.height;
            if (baseline - fe.ascent > y + box_h) break;
            cairo_move_to(cr, x + 4, baseline);
            cairo_show_text(cr, szVegName[i]);
        }
        cairo_restore(cr);
    }
}

} // namespace

int main(int argc, char** argv) {
    bool exit_after_first_frame = false;
    int scale = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--exit-after-first-frame") == 0)
            exit_after_first_frame = true;
        else if (std::strcmp(argv[i], "--scale=2") == 0)
            scale = 2;
    }
    // The window's own surface, with no renderer behind it (left to itself SDL may start a GL
    // stack for it); the same choice the platform's SDL backend makes.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "peer_floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Vegetables", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          kWidth * scale, kHeight * scale, 0);
    if (!window) {
        std::fprintf(stderr, "peer_floor: %s\n", SDL_GetError());
        return 1;
    }
    for (bool running = true; running;) {
        SDL_Surface* surface = SDL_GetWindowSurface(window);
        if (!surface || (surface->format->format != SDL_PIXELFORMAT_RGB888 &&
                         surface->format->format != SDL_PIXELFORMAT_ARGB8888)) {
            std::fprintf(stderr, "peer_floor: no 32-bit window surface\n");
            return 1;
        }
        SDL_LockSurface(surface);
        cairo_surface_t* target =
            cairo_image_surface_create_for_data(static_cast<unsigned char*>(surface->pixels),
                                                CAIRO_FORMAT_RGB24, surface->w, surface->h, surface->pitch);
        cairo_t* cr = cairo_create(target);
        cairo_scale(cr, scale, scale);
        draw(cr);
        cairo_destroy(cr);
        cairo_surface_flush(target);
        cairo_surface_destroy(target);
        SDL_UnlockSurface(surface);
        SDL_UpdateWindowSurface(window);
        // SDL has waited for the X server to take the frame.
        if (exit_after_first_frame) _exit(0);

        SDL_Event e;
        for (bool redraw = false; !redraw && running && SDL_WaitEvent(&e);) {
            if (e.type == SDL_QUIT) running = false;
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) redraw = true;
        }
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
