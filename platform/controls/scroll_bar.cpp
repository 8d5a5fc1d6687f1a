/*
 * Paints and tracks scroll bars, both the bars in a window's frame and the stand-alone control,
 * through one set of helpers that take a window and a bar code. Painting takes a snapshot of the
 * bar's look, draws it and remembers it, so that a later change of position can redraw just the
 * thumb's surroundings. A mouse press runs a nested message loop that sends scroll messages; the
 * receiver is expected to answer by setting the position. One global record holds the current
 * press, and painting reads it to show pressed arrows and a dragged thumb.
 */
#include "controls/scroll_bar.h"
#include "controls/draw_helpers.h"
#include "controls/scroll_geometry.h"
#include "controls/window_states.h"
#include "wm/nonclient.h"
#include "wm/wm.h"
#include "win16.h"
#include <algorithm>
#include <unordered_map>

namespace platform::controls {

namespace {

struct ScrollBarState {
    wm::ScrollInfo info;
    bool focus { false };
};

// The table is built on first use. A control has an entry from WM_NCCREATE to WM_NCDESTROY, and a
// lookup outside that time finds nothing.
WindowStates<ScrollBarState>& states() {
    static WindowStates<ScrollBarState> s;
    return s;
}

// The timer that repeats a held arrow or page press: the first tick comes after the longer delay,
// the following ones at the shorter. The tracking loop picks its ticks out by this number, so
// another timer of the same window must not share it.
constexpr UINT kRepeatTimer = 0xFFF0;
constexpr UINT kFirstRepeatMs = 400;
constexpr UINT kRepeatMs = 50;

// The one press being tracked, so that painting shows it.
struct Tracking {
    // Non-zero while a press is being tracked, which also bars a second one from starting.
    HWND hwnd { 0 };
    int bar { SB_CTL };
    ScrollPart part { ScrollPart::None };
    // Goes false while the mouse is off the part that was pressed, which lifts the arrow and
    // pauses the repeats.
    bool pressed { false };
    // In pixels along the bar; -1 when no thumb is being dragged.
    int drag_start { -1 }; // the thumb's start while it is dragged
};
Tracking g_track;

bool is_scroll_bar_control(HWND hwnd) {
    wm::Window* w = wm::window(hwnd);
    return w && w->proc == scroll_bar_proc;
}

// The scroll information behind a bar: a window's own, or a control's.
wm::ScrollInfo* info_of(HWND hwnd, int bar) {
    // Only a control has an entry in states(), so SB_CTL with any other window gives null. The
    // pointers returned lead into the window's or the control's own record and must not be kept
    // once that window may have been destroyed.
    if (bar == SB_CTL) {
        auto s = states().find(hwnd);
        return s ? &s->info : nullptr;
    }
    wm::Window* w = wm::window(hwnd);
    if (!w) return nullptr;
    if (bar == SB_VERT) return &w->vscroll;
    if (bar == SB_HORZ) return &w->hscroll;
    return nullptr;
}

bool is_vertical(HWND hwnd, int bar) {
    if (bar == SB_CTL) return (GetWindowLong(hwnd, GWL_STYLE) & SBS_VERT) != 0;
    return bar == SB_VERT;
}

// The bar's rectangle: window-relative for a window's bars, client for a control.
Rect bar_rect(HWND hwnd, int bar) {
    if (bar == SB_CTL) return client_rect(hwnd);
    wm::Window* w = wm::window(hwnd);
    if (!w) return {};
    wm::NcLayout l = wm::nc_layout(*w);
    return bar == SB_VERT ? l.vscroll : l.hscroll;
}

// The same in screen coordinates.
Rect bar_rect_screen(HWND hwnd, int bar) {
    // The two kinds of rectangle have different origins: a control's is moved by its client
    // origin, a window bar's by the window's outer corner.
    Rect r = bar_rect(hwnd, bar);
    if (bar == SB_CTL) {
        POINT o { 0, 0 };
        ClientToScreen(hwnd, &o);
        return r.translated(o.x, o.y);
    }
    RECT wr;
    GetWindowRect(hwnd, &wr);
    return r.translated(wr.left, wr.top);
}

// Window bars kept on screen with an empty range (LBS_DISABLENOSCROLL): their arrows are grey.
// Bits: 1 << SB_HORZ, 1 << SB_VERT.
std::unordered_map<HWND, int> g_greyed_bars;

bool greyed(HWND hwnd, int bar) {
    auto it = g_greyed_bars.find(hwnd);
    return it != g_greyed_bars.end() && (it->second & (1 << bar));
}

void set_greyed(HWND hwnd, int bar, bool on) {
    // The lookup creates an entry when there is none, so one left without bits is erased again and
    // the map holds just the windows with a grey bar.
    int& bits = g_greyed_bars[hwnd];
    bits = on ? (bits | (1 << bar)) : (bits & ~(1 << bar));
    if (!bits) g_greyed_bars.erase(hwnd);
}

// A snapshot of what decides a bar's appearance. Painting works from this copy and not from the
// window, which lets two paintings be compared.
struct BarLook {
    Rect rect;
    bool vertical { true };
    wm::ScrollInfo info;
    bool arrows_enabled { true };
    bool thumb_allowed { true };
    bool framed { false };
    bool focus { false };
    HBRUSH track { 0 };
    ScrollPart pressed { ScrollPart::None };
    int drag_start { -1 }; // the thumb's start while it is dragged
};

void apply_tracking(BarLook& b, HWND hwnd, int bar) {
    // A press shows on the very bar it began on, not on the other bar of the same window. The drag
    // position is taken over even when no part is shown as pressed.
    if (g_track.hwnd != hwnd || g_track.bar != bar) return;
    if (g_track.pressed) b.pressed = g_track.part;
    b.drag_start = g_track.drag_start;
}

void paint_arrow_box(HDC hdc, const Rect& box, ArrowDirection dir, bool pressed, bool enabled) {
    if (box.empty()) return;
    if (pressed)
        draw_pressed(hdc, box);
    else
        draw_raised(hdc, box, std::min(box.width(), box.height()) >= 12 ? 2 : 1);
    draw_arrow(hdc, pressed ? box.translated(1, 1) : box, dir, true,
               enabled ? COLOR_BTNTEXT : COLOR_BTNSHADOW);
}

// Where a bar's parts lie: a runs along the bar, c across it.
struct BarAxes {
    // The members are initialised in the order they are declared, so length and thick must stay
    // ahead of g, which is built from them. The look is held by reference and has to outlive this
    // object.
    explicit BarAxes(const BarLook& look)
        : b(look), length(look.vertical ? look.rect.height() : look.rect.width()),
          thick(look.vertical ? look.rect.width() : look.rect.height()), g(length, thick),
          // A window's bar has a black line on its client side; the window's border closes the other.
          c1(look.framed ? thick - 1 : thick) {}
    // Turns bar coordinates into a rectangle with exclusive ends. For a vertical bar at left 200,
    // top 10, seg(0, 15, 1, 16) is 201, 10 to 216, 25; for a horizontal one the two pairs change
    // places.
    Rect seg(int a0, int a1, int cc0, int cc1) const {
        const Rect& r = b.rect;
        return b.vertical ? Rect { r.left + cc0, r.top + a0, r.left + cc1, r.top + a1 }
                          : Rect { r.left + a0, r.top + cc0, r.left + a1, r.top + cc1 };
    }
    Rect seg(int a0, int a1) const { return seg(a0, a1, c0, c1); }

    const BarLook& b;
    int length;
    int thick;
    ScrollGeometry g;
    int c0 { 1 };
    int c1;
};

// The thumb's extent along the bar as painted, or none.
struct ThumbSpan {
    int start { -1 };
    int end { -1 };
    bool shown() const { return start >= 0; }
    bool operator==(const ThumbSpan&) const = default;
};

// There is no thumb on a disabled bar, with an empty range, or where the geometry leaves no room
// for one. While a drag lasts, its pixel position overrides the stored one, so the thumb follows
// the mouse even if the program has not moved the position yet.
ThumbSpan thumb_span(const BarAxes& ax) {
    const BarLook& b = ax.b;
    if (!b.thumb_allowed || b.info.min == b.info.max || ax.g.thumb() <= 0) return {};
    int ts = b.drag_start >= 0 ? b.drag_start : ax.g.thumb_start(b.info.pos, b.info.min, b.info.max);
    return { ts, ts + ax.g.thumb() };
}

// The track between a0 and a1 (along the bar; the arrows' lines are left alone), and the thumb,
// which the caller's range holds (at the ends of its travel it covers the arrows' lines).
ThumbSpan paint_track(HDC hdc, const BarAxes& ax, int a0, int a1) {
    int arrow = ax.g.arrow();
    // The range is cut to the space between the arrows' lines, which lie at arrow - 1 and length -
    // arrow. Cutting it here lets callers pass the thumb's full extent.
    int t0 = std::max(a0, arrow), t1 = std::min(a1, ax.length - arrow);
    if (t0 < t1) fill(hdc, ax.seg(t0, t1), ax.b.track);
    ThumbSpan thumb = thumb_span(ax);
    if (thumb.shown()) {
        int ts = thumb.start, te = thumb.end;
        // The thumb goes on top of the freshly filled track: a dark line at each end and the
        // raised face between them.
        fill(hdc, ax.seg(ts, ts + 1), COLOR_WINDOWFRAME);
        fill(hdc, ax.seg(te - 1, te), COLOR_WINDOWFRAME);
        Rect face = ax.seg(ts + 1, te - 1);
        draw_raised(hdc, face, std::min(face.width(), face.height()) >= 12 ? 2 : 1);
        if (ax.b.focus) {
            RECT fr { face.left + 2, face.top + 2, face.right - 2, face.bottom - 2 };
            DrawFocusRect(hdc, &fr);
        }
    }
    return thumb;
}

// Returns where the thumb was painted.
ThumbSpan paint_bar(HDC hdc, const BarLook& b) {
    const Rect& r = b.rect;
    if (r.empty()) return {};
    BarAxes ax(b);
    int length = ax.length;
    fill(hdc, ax.seg(0, length, 0, 1), COLOR_WINDOWFRAME);
    int arrow = ax.g.arrow();
    if (arrow > 0) {
        auto up = b.vertical ? ArrowDirection::Up : ArrowDirection::Left;
        auto down = b.vertical ? ArrowDirection::Down : ArrowDirection::Right;
        // With length 100 and arrow 16, the first box covers 0 to 14 and its line is at 15, the
        // track runs from 16 to 83, and the second line is at 84 with its box from 85 to 99.
        paint_arrow_box(hdc, ax.seg(0, arrow - 1), up, b.pressed == ScrollPart::LineUp, b.arrows_enabled);
        fill(hdc, ax.seg(arrow - 1, arrow), COLOR_WINDOWFRAME);
        paint_arrow_box(hdc, ax.seg(length - arrow + 1, length), down, b.pressed == ScrollPart::LineDown,
                        b.arrows_enabled);
        fill(hdc, ax.seg(length - arrow, length - arrow + 1), COLOR_WINDOWFRAME);
    }
    ThumbSpan thumb = paint_track(hdc, ax, arrow, length - arrow);
    // Drawn last, because the arrow boxes reach the bar's two ends and would otherwise cover the
    // frame there.
    if (b.framed) frame(hdc, r, COLOR_WINDOWFRAME);
    return thumb;
}

// What a bar on the screen was last painted as, so that a new position repaints only the part
// of the track the thumb left and entered, and nothing when the thumb stays on its pixels.
struct PaintedBar {
    BarLook look; // its info and drag_start are not compared: the thumb stands for them
    ThumbSpan thumb;
    bool same_look(const BarLook& b) const {
        return look.rect == b.rect && look.vertical == b.vertical &&
               look.arrows_enabled == b.arrows_enabled && look.thumb_allowed == b.thumb_allowed &&
               look.framed == b.framed && look.focus == b.focus && look.track == b.track &&
               look.pressed == b.pressed;
    }
};
std::unordered_map<uint32_t, PaintedBar> g_painted;

// The low two bits hold the bar code, so the bars of one window get separate entries: window 0x12
// with SB_VERT (1) gives 0x49.
uint32_t painted_key(HWND hwnd, int bar) { return (uint32_t(hwnd) << 2) | uint32_t(bar & 3); }

ThumbSpan paint_and_note(HWND hwnd, int bar, HDC hdc, const BarLook& b) {
    ThumbSpan thumb = paint_bar(hdc, b);
    g_painted[painted_key(hwnd, bar)] = PaintedBar { b, thumb };
    return thumb;
}

// Without a remembered painting the next repaint draws the whole bar. Clearing it also keeps a new
// window that receives the same handle from being compared with the old one.
void forget_painted(HWND hwnd) {
    for (int bar : { SB_HORZ, SB_VERT, SB_CTL })
        g_painted.erase(painted_key(hwnd, bar));
}

BarLook window_bar_look(HWND hwnd, int bar, const Rect& r) {
    BarLook b;
    b.rect = r;
    b.vertical = bar == SB_VERT;
    if (wm::ScrollInfo* si = info_of(hwnd, bar)) b.info = *si;
    // Greying takes away the arrows alone, and an empty range already hides the thumb; disabling
    // the window takes away both.
    b.arrows_enabled = IsWindowEnabled(hwnd) && !greyed(hwnd, bar);
    b.thumb_allowed = IsWindowEnabled(hwnd) != FALSE;
    // A system colour number plus one stands for that colour's brush, as in a window class's
    // background.
    b.track = static_cast<HBRUSH>(COLOR_SCROLLBAR + 1);
    apply_tracking(b, hwnd, bar);
    return b;
}

// The device context is needed even before painting, because the track's brush is asked of the
// parent for that context.
BarLook control_bar_look(HWND hwnd, HDC hdc, const ScrollBarState& s) {
    DWORD style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
    Rect rc = client_rect(hwnd);
    BarLook b;
    b.rect = rc;
    b.vertical = (style & SBS_VERT) != 0;
    b.info = s.info;
    b.arrows_enabled = IsWindowEnabled(hwnd) != FALSE;
    b.thumb_allowed = b.arrows_enabled;
    b.framed = true;
    b.focus = s.focus;
    b.track = parent_control_color(hwnd, hdc, CTLCOLOR_SCROLLBAR);
    apply_tracking(b, hwnd, SB_CTL);
    return b;
}

void paint_control(HWND hwnd, HDC hdc, const ScrollBarState& s) {
    // A size box is a plain square without arrows or thumb. Any remembered bar is dropped, since
    // the pixels no longer match it.
    if (GetWindowLong(hwnd, GWL_STYLE) & SBS_SIZEBOX) {
        fill(hdc, client_rect(hwnd), COLOR_BTNFACE);
        forget_painted(hwnd);
        return;
    }
    paint_and_note(hwnd, SB_CTL, hdc, control_bar_look(hwnd, hdc, s));
}

// Paints b over a bar last painted as before (the same but for its thumb): only the track where
// the thumb was and where it is, nothing when it stays. Returns false where that cannot be done,
// and then nothing is painted.
bool move_thumb(HWND hwnd, int bar, HDC hdc, const BarLook& b, PaintedBar& before) {
    if (!before.same_look(b)) return false;
    BarAxes ax(b);
    if (ax.g.arrow() < 2) return false; // the thumb may reach the bar's own ends
    ThumbSpan now = thumb_span(ax);
    // The remembered position may now be out of date, which does no harm because comparisons use
    // the thumb's pixels.
    if (now == before.thumb) return true;
    // A thumb that appears or goes away is left to the full painting.
    if (!now.shown() || !before.thumb.shown()) return false;
    // The span covers the old and the new place: a thumb moving from 20-36 to 24-40 repaints
    // 20-40, which erases what it left behind.
    paint_track(hdc, ax, std::min(now.start, before.thumb.start), std::max(now.end, before.thumb.end));
    g_painted[painted_key(hwnd, bar)] = PaintedBar { b, now };
    return true;
}

// Draws the bar now, so that it follows a drag or a SetScrollPos at once; with thumb_only, only
// what a new position changed.
void repaint_bar(HWND hwnd, int bar, bool thumb_only = false) {
    wm::Window* w = wm::window(hwnd);
    if (!w || !IsWindowVisible(hwnd)) return;
    HDC hdc = 0;
    BarLook b;
    if (bar == SB_CTL) {
        auto s = states().find(hwnd);
        if (!s) return;
        hdc = GetDC(hwnd);
        if (!hdc) return;
        if (GetWindowLong(hwnd, GWL_STYLE) & SBS_SIZEBOX) {
            paint_control(hwnd, hdc, *s);
            ReleaseDC(hwnd, hdc);
            return;
        }
        b = control_bar_look(hwnd, hdc, *s);
    } else {
        // An empty rectangle means the frame has no room for the bar at present, so there is
        // nothing to draw.
        Rect r = bar_rect(hwnd, bar);
        if (r.empty()) return;
        hdc = GetWindowDC(hwnd);
        if (!hdc) return;
        b = window_bar_look(hwnd, bar, r);
    }
    auto before = g_painted.find(painted_key(hwnd, bar));
    // The order of the tests matters: move_thumb runs only if a previous painting is on record,
    // and its refusal falls through to the full painting.
    if (!thumb_only || before == g_painted.end() || !move_thumb(hwnd, bar, hdc, b, before->second))
        paint_and_note(hwnd, bar, hdc, b);
    ReleaseDC(hwnd, hdc);
}

// The frame changed: the client area moves and everything repaints.
void relayout(HWND hwnd) {
    wm::Window* w = wm::window(hwnd);
    if (!w) return;
    wm::invalidate_window_tree(*w);
    wm::send_size_and_move(*w);
}

void show_window_bar(HWND hwnd, int bar, bool show) {
    wm::Window* w = wm::window(hwnd);
    if (!w) return;
    DWORD bit = bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL;
    wm::ScrollInfo& si = bar == SB_VERT ? w->vscroll : w->hscroll;
    // The flag is recorded even if the style bit already agrees. The costly part, a new layout
    // with its size messages, is kept for a real change.
    si.shown = show;
    bool has = (w->style & bit) != 0;
    if (has == show) return;
    if (show)
        w->style |= bit;
    else
        w->style &= ~bit;
    relayout(hwnd);
}

int axis_pixel(HWND hwnd, int bar, Point screen) {
    Rect r = bar_rect_screen(hwnd, bar);
    return is_vertical(hwnd, bar) ? screen.y - r.top : screen.x - r.left;
}

ScrollGeometry geometry_of(HWND hwnd, int bar) {
    Rect r = bar_rect(hwnd, bar);
    bool v = is_vertical(hwnd, bar);
    return ScrollGeometry(v ? r.height() : r.width(), v ? r.width() : r.height());
}

// These are the conditions thumb_span paints by. The two must agree, or clicks would find a thumb
// that is not on the screen, or miss one that is.
bool thumb_shown(HWND hwnd, int bar, const wm::ScrollInfo& si) {
    return IsWindowEnabled(hwnd) && si.min != si.max && geometry_of(hwnd, bar).thumb() > 0;
}

ScrollPart part_at(HWND hwnd, int bar, Point screen) {
    wm::ScrollInfo* si = info_of(hwnd, bar);
    if (!si) return ScrollPart::None;
    ScrollGeometry g = geometry_of(hwnd, bar);
    bool thumb = thumb_shown(hwnd, bar, *si);
    // Uses the stored position, not a drag in progress; during a held page press this is what
    // shows that the thumb has reached the mouse.
    int ts = g.thumb_start(si->pos, si->min, si->max);
    return g.hit(axis_pixel(hwnd, bar, screen), ts, thumb);
}

int code_for(ScrollPart part) {
    switch (part) {
    case ScrollPart::LineUp: return SB_LINEUP;
    case ScrollPart::LineDown: return SB_LINEDOWN;
    case ScrollPart::PageUp: return SB_PAGEUP;
    case ScrollPart::PageDown: return SB_PAGEDOWN;
    // The thumb has codes of its own, which track sends directly, so it does not come through
    // here.
    default: return SB_ENDSCROLL;
    }
}

void send_scroll(HWND hwnd, int bar, int code, int pos) {
    // A control reports to its parent and puts its own handle in the high word; a window's bar
    // reports to the window itself with 0 there. The position travels in the low word and so keeps
    // just 16 bits.
    HWND target = bar == SB_CTL ? GetParent(hwnd) : hwnd;
    if (!target) return;
    UINT msg = is_vertical(hwnd, bar) ? WM_VSCROLL : WM_HSCROLL;
    HWND ctl = bar == SB_CTL ? hwnd : 0;
    SendMessage(target, msg, static_cast<WPARAM>(code), MAKELPARAM(pos, ctl));
}

int current_pos(HWND hwnd, int bar) {
    wm::ScrollInfo* si = info_of(hwnd, bar);
    return si ? si->pos : 0;
}

// A press on a bar, tracked in a loop of its own until the button comes up.
void track(HWND hwnd, int bar, Point screen) {
    // Messages dispatched by the loop below can bring another press here; it is ignored while the
    // first one lasts, because there is a single g_track.
    if (!IsWindowEnabled(hwnd) || g_track.hwnd) return;
    ScrollPart part = part_at(hwnd, bar, screen);
    if (part == ScrollPart::None) return;
    wm::ModalLoopScope scope;
    g_track = { hwnd, bar, part, true, -1 };
    // Capture brings in mouse moves from outside the bar, and losing it is one of the signals that
    // end the loop.
    SetCapture(hwnd);
    int grab = 0;
    int last_pos = current_pos(hwnd, bar);
    if (part == ScrollPart::Thumb) {
        wm::ScrollInfo* si = info_of(hwnd, bar);
        ScrollGeometry g = geometry_of(hwnd, bar);
        int ts = g.thumb_start(si->pos, si->min, si->max);
        // Where in the thumb the mouse took hold. With the thumb at 30 and a press at 35 this is
        // 5, so moving to 50 puts the thumb at 45 without a jump.
        grab = axis_pixel(hwnd, bar, screen) - ts;
        g_track.drag_start = ts;
        repaint_bar(hwnd, bar);
    } else {
        repaint_bar(hwnd, bar);
        // The arrow is painted pressed before the message goes out, so it shows while the receiver
        // works. The repeat delay starts after the receiver has returned.
        send_scroll(hwnd, bar, code_for(part), current_pos(hwnd, bar));
        SetTimer(hwnd, kRepeatTimer, kFirstRepeatMs, nullptr);
    }
    bool first_repeat = true;
    Point mouse = screen;
    MSG m;
    for (;;) {
        // Tested on every turn, since a scroll message or a dispatched one may have destroyed the
        // window or moved the capture.
        if (!IsWindow(hwnd) || GetCapture() != hwnd) break;
        if (!GetMessage(&m, 0, 0, 0)) {
            // A quit message taken by this inner loop is posted again, so that the program's own
            // loop sees it too.
            PostQuitMessage(static_cast<int>(m.wParam));
            break;
        }
        if (m.message == WM_LBUTTONUP || m.message == WM_NCLBUTTONUP) break;
        if (m.message == WM_MOUSEMOVE || m.message == WM_NCMOUSEMOVE) {
            mouse = { m.pt.x, m.pt.y };
            if (part == ScrollPart::Thumb) {
                wm::ScrollInfo* si = info_of(hwnd, bar);
                if (!si) break;
                ScrollGeometry g = geometry_of(hwnd, bar);
                // The thumb cannot leave its travel, however far the mouse goes past the ends.
                int start = std::clamp(axis_pixel(hwnd, bar, mouse) - grab, g.first_thumb_start(),
                                       g.first_thumb_start() + g.travel());
                if (start != g_track.drag_start) {
                    g_track.drag_start = start;
                    repaint_bar(hwnd, bar);
                    int pos = g.position_at(start, si->min, si->max);
                    // Several pixels can stand for one position. The thumb moves with each pixel,
                    // but the program hears only of a new position.
                    if (pos != last_pos) {
                        last_pos = pos;
                        send_scroll(hwnd, bar, SB_THUMBTRACK, pos);
                    }
                }
            } else {
                // Sliding off the pressed part releases it and coming back presses it again,
                // without ending the tracking.
                bool over = part_at(hwnd, bar, mouse) == part;
                if (over != g_track.pressed) {
                    g_track.pressed = over;
                    repaint_bar(hwnd, bar);
                }
            }
            continue;
        }
        if (m.message == WM_TIMER && m.hwnd == hwnd && m.wParam == kRepeatTimer) {
            if (first_repeat) {
                first_repeat = false;
                // Setting the same timer again replaces the long first delay with the short one.
                SetTimer(hwnd, kRepeatTimer, kRepeatMs, nullptr);
            }
            // Paging stops once the thumb has come under the mouse.
            if (g_track.pressed && part_at(hwnd, bar, mouse) == part)
                send_scroll(hwnd, bar, code_for(part), current_pos(hwnd, bar));
            continue;
        }
        // Other input waits until the press is over; everything else goes on.
        if ((m.message >= WM_MOUSEFIRST && m.message <= WM_MOUSELAST) ||
            (m.message >= WM_NCMOUSEMOVE && m.message <= WM_NCRBUTTONUP) ||
            (m.message >= WM_KEYFIRST && m.message <= WM_KEYLAST))
            continue;
        // Paint messages and other timers still reach their windows, so the program stays alive
        // during a long press.
        DispatchMessage(&m);
    }
    if (IsWindow(hwnd)) KillTimer(hwnd, kRepeatTimer);
    if (GetCapture() == hwnd) ReleaseCapture();
    bool was_thumb = part == ScrollPart::Thumb;
    // Cleared before the last messages, so the final repaint shows the stored position and a
    // receiver may start a new press.
    g_track = {};
    if (!IsWindow(hwnd)) return;
    // The final position comes before the end notice. Either receiver may destroy the window,
    // hence the test after each send.
    if (was_thumb) send_scroll(hwnd, bar, SB_THUMBPOSITION, last_pos);
    if (!IsWindow(hwnd)) return;
    send_scroll(hwnd, bar, SB_ENDSCROLL, current_pos(hwnd, bar));
    // If the program did not take over the dragged position, this puts the thumb back where the
    // stored position says.
    if (IsWindow(hwnd)) repaint_bar(hwnd, bar);
}

// Both pairs of arrow keys work whichever way the bar runs; -1 marks a key that does not scroll.
int key_code(WPARAM vk) {
    switch (vk) {
    case VK_UP:
    case VK_LEFT: return SB_LINEUP;
    case VK_DOWN:
    case VK_RIGHT: return SB_LINEDOWN;
    case VK_PRIOR: return SB_PAGEUP;
    case VK_NEXT: return SB_PAGEDOWN;
    case VK_HOME: return SB_TOP;
    case VK_END: return SB_BOTTOM;
    default: return -1;
    }
}

} // namespace

void paint_window_scroll_bar(HWND hwnd, HDC hdc, int bar, const Rect& r) {
    // Painting through the frame is remembered as well, so the next SetScrollPos can move the
    // thumb alone.
    paint_and_note(hwnd, bar, hdc, window_bar_look(hwnd, bar, r));
}

void forget_window_scroll_bars(HWND hwnd) {
    g_greyed_bars.erase(hwnd);
    forget_painted(hwnd);
}

void track_window_scroll_bar(HWND hwnd, int bar, Point screen) {
    if (bar != SB_VERT && bar != SB_HORZ) return;
    track(hwnd, bar, screen);
}

// Sets a range, swapping reversed ends and pulling the position inside: at position 8, a new range
// of 0 to 5 gives 5. An empty range hides the bar, or greys it with keep_visible.
void set_window_scroll_range(HWND hwnd, int bar, int min, int max, bool redraw, bool keep_visible) {
    if (bar != SB_VERT && bar != SB_HORZ) return;
    wm::ScrollInfo* si = info_of(hwnd, bar);
    if (!si) return;
    if (max < min) std::swap(min, max);
    bool changed = si->min != min || si->max != max;
    si->min = min;
    si->max = max;
    int pos = std::clamp(si->pos, min, max);
    changed = changed || pos != si->pos;
    si->pos = pos;
    wm::Window* w = wm::window(hwnd);
    DWORD bit = bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL;
    bool show = min != max || keep_visible;
    bool grey = min == max && keep_visible;
    if (grey != greyed(hwnd, bar)) {
        set_greyed(hwnd, bar, grey);
        changed = true;
    }
    if (((w->style & bit) != 0) != show) {
        // Showing or hiding the bar changes the frame, and the new layout repaints everything, so
        // this happens whatever redraw says.
        show_window_bar(hwnd, bar, show);
        return;
    }
    // A new range moves the thumb and may take it away; the rest of the bar stays unless the
    // arrows were greyed or ungreyed.
    if (redraw && changed) repaint_bar(hwnd, bar, true);
}

LRESULT CALLBACK scroll_bar_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    // The state has to exist before the lookup below, so that the creation message itself finds
    // it. Messages that arrive without a state get default handling.
    if (msg == WM_NCCREATE) states().create(hwnd);
    auto s = states().find(hwnd);
    if (!s) return DefWindowProc(hwnd, msg, wp, lp);
    switch (msg) {
    case WM_NCDESTROY:
        states().destroy(hwnd);
        forget_painted(hwnd);
        return DefWindowProc(hwnd, msg, wp, lp);
    // Claims the background as erased; WM_PAINT covers the whole control, and erasing first would
    // make it flicker.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hwnd, &ps);
        if (hdc) paint_control(hwnd, hdc, *s);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        if ((GetWindowLong(hwnd, GWL_STYLE) & WS_TABSTOP) && GetFocus() != hwnd) SetFocus(hwnd);
        // Changing the focus runs other window procedures, which may have destroyed this control.
        if (!IsWindow(hwnd)) return 0;
        // The casts keep the sign of coordinates that lie left of or above the client area.
        POINT p { static_cast<SHORT>(LOWORD(lp)), static_cast<SHORT>(HIWORD(lp)) };
        ClientToScreen(hwnd, &p);
        track(hwnd, SB_CTL, { p.x, p.y });
        return 0;
    }
    case WM_KEYDOWN: {
        int code = key_code(wp);
        if (code < 0) return DefWindowProc(hwnd, msg, wp, lp);
        // The control does not move its own position on a key; it reports the request and leaves
        // the change to its parent.
        send_scroll(hwnd, SB_CTL, code, s->info.pos);
        return 0;
    }
    // Releasing a scroll key ends the scroll, as letting go of the mouse button does.
    case WM_KEYUP:
        if (key_code(wp) < 0) return DefWindowProc(hwnd, msg, wp, lp);
        send_scroll(hwnd, SB_CTL, SB_ENDSCROLL, s->info.pos);
        return 0;
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_SETFOCUS:
        s->focus = true;
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case WM_KILLFOCUS:
        s->focus = false;
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case WM_ENABLE: InvalidateRect(hwnd, nullptr, FALSE); return 0;
    default: return DefWindowProc(hwnd, msg, wp, lp);
    }
}

void register_scroll_bar_class() {
    WNDCLASS wc {};
    wc.lpfnWndProc = scroll_bar_proc;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.lpszClassName = "ScrollBar";
    wm::register_system_class(wc);
    // The window manager reaches the painting and tracking of frame bars through these pointers,
    // so they must be set before such a bar is first drawn or pressed.
    wm::nc_hooks().paint_scroll_bar = paint_window_scroll_bar;
    wm::nc_hooks().track_scroll_bar = track_window_scroll_bar;
}

} // namespace platform::controls

using namespace platform;
using namespace platform::controls;

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw) {
    if (bar == SB_CTL && !is_scroll_bar_control(hwnd)) return 0;
    wm::ScrollInfo* si = info_of(hwnd, bar);
    if (!si) return 0;
    int old = si->pos;
    // A position outside the range is clamped, not refused: 12 in a range of 0 to 10 becomes 10.
    // The return value is the previous position, and an unchanged one costs no painting.
    si->pos = std::clamp(pos, std::min(si->min, si->max), std::max(si->min, si->max));
    if (redraw && si->pos != old) repaint_bar(hwnd, bar, true);
    return old;
}

int GetScrollPos(HWND hwnd, int bar) {
    if (bar == SB_CTL && !is_scroll_bar_control(hwnd)) return 0;
    wm::ScrollInfo* si = info_of(hwnd, bar);
    return si ? si->pos : 0;
}

void SetScrollRange(HWND hwnd, int bar, int min, int max, BOOL redraw) {
    if (bar == SB_CTL) {
        if (!is_scroll_bar_control(hwnd)) return;
        wm::ScrollInfo* si = info_of(hwnd, bar);
        if (max < min) std::swap(min, max);
        si->min = min;
        si->max = max;
        si->pos = std::clamp(si->pos, min, max);
        if (redraw) repaint_bar(hwnd, bar, true);
        return;
    }
    // With keep_visible false, an empty range takes a window's bar off the screen; a control stays
    // and loses its thumb.
    set_window_scroll_range(hwnd, bar, min, max, redraw != FALSE, false);
}

void GetScrollRange(HWND hwnd, int bar, int* min, int* max) {
    // Either pointer may be null, and a bar that does not exist reports 0 for both ends.
    wm::ScrollInfo* si = (bar == SB_CTL && !is_scroll_bar_control(hwnd)) ? nullptr : info_of(hwnd, bar);
    if (min) *min = si ? si->min : 0;
    if (max) *max = si ? si->max : 0;
}

void ShowScrollBar(HWND hwnd, int bar, BOOL show) {
    if (bar == SB_CTL) {
        if (is_scroll_bar_control(hwnd)) ShowWindow(hwnd, show ? SW_SHOWNA : SW_HIDE);
        return;
    }
    // SB_BOTH handles the bars one after the other, so a window that changes both is laid out
    // twice.
    if (bar == SB_VERT || bar == SB_BOTH) show_window_bar(hwnd, SB_VERT, show != FALSE);
    if (bar == SB_HORZ || bar == SB_BOTH) show_window_bar(hwnd, SB_HORZ, show != FALSE);
}
