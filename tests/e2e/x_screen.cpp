/*
 * Lets a test read back what an X server holds: the root window's pixels, the serial of the
 * pointer's cursor and the clipboard's text. The constructor opens one display connection and
 * makes one window on it, and the three readers share both through m_x. Only the clipboard needs
 * that window, because a selection is delivered as a property on a window of the asker. A server
 * that cannot answer makes the readers throw, while a clipboard with no usable text gives nullopt.
 */
#include "x_screen.h"
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>
#include <memory>
#include <stdexcept>
#include <thread>

namespace shipped_test {

struct XScreen::Connection {
    Display* display { nullptr };
    Window window { 0 }; // an unmapped window of our own, to receive the selection on
};

namespace {

// Counts the zero bits below the mask's lowest set bit: 0xFF0000 gives 16, 0xFF gives 0. The test
// for a zero mask ends a loop that would otherwise never find a set bit.
int shift_of(unsigned long mask) {
    int shift = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

struct ImageDeleter {
    // XDestroyImage frees the pixel data along with the structure.
    void operator()(XImage* image) const { XDestroyImage(image); }
};

} // namespace

XScreen::XScreen(const std::string& display) : m_x(std::make_unique<Connection>()) {
    m_x->display = XOpenDisplay(display.c_str());
    // A throw here skips the destructor, so XCloseDisplay never sees the null display.
    if (!m_x->display) {
        throw std::runtime_error("cannot connect to the X display " + display);
    }
    Window root = DefaultRootWindow(m_x->display);
    m_x->window = XCreateSimpleWindow(m_x->display, root, 0, 0, 1, 1, 0, 0, 0);
}

XScreen::~XScreen() {
    XDestroyWindow(m_x->display, m_x->window);
    XCloseDisplay(m_x->display);
}

Picture XScreen::grab() {
    Display* d = m_x->display;
    Window root = DefaultRootWindow(d);
    XWindowAttributes attributes;
    XGetWindowAttributes(d, root, &attributes);
    std::unique_ptr<XImage, ImageDeleter> image(
        XGetImage(d, root, 0, 0, static_cast<unsigned>(attributes.width),
                  static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap));
    if (!image) throw std::runtime_error("XGetImage gave nothing");
    // The masks say where the server keeps each channel, so the order of the channels in a pixel
    // is not assumed.
    int rs = shift_of(image->red_mask), gs = shift_of(image->green_mask), bs = shift_of(image->blue_mask);
    // 8 bits a channel on the 24-bit screen the tests start.
    if (image->red_mask >> rs != 0xFF || image->green_mask >> gs != 0xFF || image->blue_mask >> bs != 0xFF)
        throw std::runtime_error("the X screen does not have 8 bits a colour channel");
    Picture p;
    p.width = image->width;
    p.height = image->height;
    p.pixels.reserve(static_cast<size_t>(p.width) * p.height);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            // Takes each channel down to bits 0-7, then up to its place in 0xRRGGBB. With a red
            // mask of 0xFF and a blue mask of 0xFF0000, the pixel 0x563412 becomes 0x123456.
            unsigned long v = XGetPixel(image.get(), x, y);
            p.pixels.push_back(static_cast<std::uint32_t>((v & image->red_mask) >> rs << 16 |
                                                          (v & image->green_mask) >> gs << 8 |
                                                          (v & image->blue_mask) >> bs));
        }
    return p;
}

unsigned long XScreen::pointer_cursor() {
    XFixesCursorImage* image = XFixesGetCursorImage(m_x->display);
    if (!image) throw std::runtime_error("the X server has no cursor image to give (XFixes)");
    // Copied out first, as XFree releases the image that holds it.
    unsigned long serial = image->cursor_serial;
    XFree(image);
    return serial;
}

std::optional<std::string> XScreen::clipboard_text(std::chrono::milliseconds timeout) {
    Display* d = m_x->display;
    Atom clipboard = XInternAtom(d, "CLIPBOARD", False);
    Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    Atom incr = XInternAtom(d, "INCR", False);
    Atom property = XInternAtom(d, "TILVARA_TEST_SELECTION", False);
    // Clears what an earlier request may have left, so that the data read below belongs to this
    // one.
    XDeleteProperty(d, m_x->window, property);
    XConvertSelection(d, clipboard, utf8, property, m_x->window, CurrentTime);
    XFlush(d);

    auto deadline = std::chrono::steady_clock::now() + timeout;
    XEvent event;
    // The check returns at once when no event is queued, which lets the loop watch the deadline;
    // the owner answers in its own time.
    while (!XCheckTypedWindowEvent(d, m_x->window, SelectionNotify, &event)) {
        if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // A property of None is the protocol's way of saying that the conversion failed or nobody owns
    // the selection.
    if (event.xselection.property == None) return std::nullopt;

    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // The length counts 32-bit units, so 1 << 20 asks for up to 4 MiB. True deletes the property
    // once it has been read to its end.
    if (XGetWindowProperty(d, m_x->window, property, 0, 1 << 20, True, AnyPropertyType, &type, &format,
                           &count, &after, &data) != Success)
        return std::nullopt;
    // Frees the data on every way out below, the throw included.
    std::unique_ptr<unsigned char, int (*)(void*)> owned(data, XFree);
    if (type == incr)
        throw std::runtime_error("the clipboard sent its text in pieces (INCR): more than a test copies");
    if (type != utf8 || format != 8 || !data) return std::nullopt;
    // With format 8 an item is one byte, so count is the length in bytes, and zero bytes inside
    // the text are kept.
    return std::string(reinterpret_cast<const char*>(data), count);
}

} // namespace shipped_test
