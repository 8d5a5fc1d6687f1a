#include "display/sdl/x_presenter.h"
#include "display/screen.h"
#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/Xrender.h>
#include <sys/ipc.h>
#include <sys/shm.h>

namespace platform::display {

struct XPresenter::X {
    Display* display { nullptr };
    ::Window window { 0 };
    Visual* visual { nullptr };
    int scale { 1 };
    Picture window_picture { 0 };
    // The screen's image, shared with the server, and its copy on the server.
    XShmSegmentInfo shm {};
    XImage* image { nullptr };
    Pixmap pixmap { 0 };
    Picture pixmap_picture { 0 };
    GC gc { nullptr };
    int width { 0 };
    int height { 0 };
};

namespace {

// Errors of the one request being tried (an attach the server refuses), instead of Xlib's
// default of ending the program.
bool request_failed = false;
int note_failure(Display*, XErrorEvent*) {
    request_failed = true;
    return 0;
}

} // namespace

std::unique_ptr<XPresenter> XPresenter::create(SDL_Window* window, int scale) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
    auto x = std::make_unique<X>();
    x->display = info.info.x11.display;
    x->window = info.info.x11.window;
    x->scale = scale;
    int event_base = 0, error_base = 0;
    if (!XShmQueryExtension(x->display) || !XRenderQueryExtension(x->display, &event_base, &error_base))
        return nullptr;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(x->display, x->window, &attributes)) return nullptr;
    Visual* v = attributes.visual;
    // The screen's pixels as they are: 0x..RRGGBB in 32 bits (SDL gives a DirectColor visual the
    // identity ramp, so it shows them as TrueColor would).
    if (attributes.depth != 24 || (v->c_class != TrueColor && v->c_class != DirectColor) ||
        v->red_mask != 0xFF0000 || v->green_mask != 0xFF00 || v->blue_mask != 0xFF)
        return nullptr;
    x->visual = v;
    XRenderPictFormat* format = XRenderFindVisualFormat(x->display, v);
    if (!format) return nullptr;
    x->window_picture = XRenderCreatePicture(x->display, x->window, format, 0, nullptr);
    return std::unique_ptr<XPresenter>(new XPresenter(std::move(x)));
}

XPresenter::XPresenter(std::unique_ptr<X> x) : m_x(std::move(x)) {}

XPresenter::~XPresenter() {
    drop_image();
    if (m_x->window_picture) XRenderFreePicture(m_x->display, m_x->window_picture);
    XSync(m_x->display, False);
}

void XPresenter::drop_image() {
    X& x = *m_x;
    if (!x.image) return;
    // Nothing may draw into the segment once it is gone.
    Screen::the().return_pixels();
    XRenderFreePicture(x.display, x.pixmap_picture);
    XFreePixmap(x.display, x.pixmap);
    XFreeGC(x.display, x.gc);
    XShmDetach(x.display, &x.shm);
    XSync(x.display, False);
    shmdt(x.shm.shmaddr);
    x.image->data = nullptr;
    XDestroyImage(x.image);
    x.image = nullptr;
    x.width = x.height = 0;
}

bool XPresenter::lend_to_screen() {
    X& x = *m_x;
    Screen& screen = Screen::the();
    if (x.image && x.width == screen.width() && x.height == screen.height()) {
        if (screen.lent_pixels() == reinterpret_cast<unsigned char*>(x.image->data)) return true;
        return screen.adopt_pixels(reinterpret_cast<unsigned char*>(x.image->data), x.width, x.height,
                                   x.image->bytes_per_line);
    }
    drop_image();
    int w = screen.width(), h = screen.height();
    if (w <= 0 || h <= 0) return false;
    XImage* image =
        XShmCreateImage(x.display, x.visual, 24, ZPixmap, nullptr, &x.shm, unsigned(w), unsigned(h));
    if (!image) return false;
    if (image->bits_per_pixel != 32) {
        XDestroyImage(image);
        return false;
    }
    x.shm.shmid = shmget(IPC_PRIVATE, size_t(image->bytes_per_line) * size_t(h), IPC_CREAT | 0600);
    if (x.shm.shmid < 0) {
        XDestroyImage(image);
        return false;
    }
    x.shm.shmaddr = image->data = static_cast<char*>(shmat(x.shm.shmid, nullptr, 0));
    // Gone from the system as soon as both sides have detached, whatever happens to the program.
    shmctl(x.shm.shmid, IPC_RMID, nullptr);
    if (x.shm.shmaddr == reinterpret_cast<char*>(-1)) {
        image->data = nullptr;
        XDestroyImage(image);
        return false;
    }
    x.shm.readOnly = True;
    XSync(x.display, False);
    request_failed = false;
    auto* previous = XSetErrorHandler(note_failure);
    Status attached = XShmAttach(x.display, &x.shm);
    XSync(x.display, False);
    XSetErrorHandler(previous);
    if (!attached || request_failed) {
        shmdt(x.shm.shmaddr);
        image->data = nullptr;
        XDestroyImage(image);
        return false;
    }
    x.image = image;
    x.width = w;
    x.height = h;
    x.pixmap = XCreatePixmap(x.display, x.window, unsigned(w), unsigned(h), 24);
    x.gc = XCreateGC(x.display, x.pixmap, 0, nullptr);
    x.pixmap_picture =
        XRenderCreatePicture(x.display, x.pixmap, XRenderFindVisualFormat(x.display, x.visual), 0, nullptr);
    // The window samples the pixmap at its pixels' centres divided by the zoom: each screen pixel
    // becomes a scale x scale block.
    XTransform zoom {};
    zoom.matrix[0][0] = XDoubleToFixed(1.0 / x.scale);
    zoom.matrix[1][1] = XDoubleToFixed(1.0 / x.scale);
    zoom.matrix[2][2] = XDoubleToFixed(1.0);
    XRenderSetPictureTransform(x.display, x.pixmap_picture, &zoom);
    XRenderSetPictureFilter(x.display, x.pixmap_picture, FilterNearest, nullptr, 0);
    return screen.adopt_pixels(reinterpret_cast<unsigned char*>(image->data), w, h, image->bytes_per_line);
}

void XPresenter::present(const Rect& area, bool everything) {
    X& x = *m_x;
    auto& screen = Screen::the();
    if (!x.image || screen.lent_pixels() != reinterpret_cast<unsigned char*>(x.image->data)) return;
    Rect shown = (everything ? screen.bounds() : area).intersected(screen.bounds());
    int k = x.scale;
    if (!shown.empty()) {
        cairo_surface_flush(screen.surface());
        XShmPutImage(x.display, x.pixmap, x.gc, x.image, shown.left, shown.top, shown.left, shown.top,
                     unsigned(shown.width()), unsigned(shown.height()), False);
        XRenderComposite(x.display, PictOpSrc, x.pixmap_picture, 0, x.window_picture, shown.left * k,
                         shown.top * k, 0, 0, shown.left * k, shown.top * k, unsigned(shown.width() * k),
                         unsigned(shown.height() * k));
    }
    if (everything) {
        // Black where the window reaches past the screen.
        XWindowAttributes attributes;
        if (XGetWindowAttributes(x.display, x.window, &attributes)) {
            XRenderColor black { 0, 0, 0, 0xFFFF };
            int right = screen.width() * k, bottom = screen.height() * k;
            if (attributes.width > right)
                XRenderFillRectangle(x.display, PictOpSrc, x.window_picture, &black, right, 0,
                                     unsigned(attributes.width - right), unsigned(attributes.height));
            if (attributes.height > bottom)
                XRenderFillRectangle(x.display, PictOpSrc, x.window_picture, &black, 0, bottom,
                                     unsigned(right), unsigned(attributes.height - bottom));
        }
    }
    // The server has read the image (and drawn the window) once it answers: the screen may then
    // draw into the image again.
    XSync(x.display, False);
}

} // namespace platform::display
