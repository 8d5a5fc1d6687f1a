// The help viewer: a top-level window with a button bar (Contents, Back) above a topic pane. The
// pane lays a topic out as words wrapped to its width and scrolls it by pixels; links are
// followed by a click, or by Tab and Enter. There is one viewer per process.
#include "help/help_viewer.h"
#include "help/help_file.h"
#include "kernel/ansi_case.h"
#include "kernel/file_table.h"
#include "wm/window.h"
#include "win16.h"
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform::help {

namespace {

constexpr const char* kViewerClass = "HelpViewer";
constexpr const char* kPaneClass = "HelpTopic";
constexpr int kContentsId = 0x101;
constexpr int kBackId = 0x102;
constexpr int kMargin = 8;
constexpr COLORREF kLinkColor = RGB(0, 128, 0);

enum class FontKind : uint8_t { Heading, Body, Link };

// One piece of laid-out text: a run of words on one line in one font.
struct Box {
    RECT rect {};
    std::string text;
    FontKind font { FontKind::Body };
    int link { -1 }; // the link's position among the topic's links, -1 for plain text
};

struct Link {
    int target { 0 }; // topic index
    std::vector<size_t> boxes;
};

struct Layout {
    std::vector<Box> boxes;
    std::vector<Link> links;
    int height { 0 };
};

struct Visit {
    int topic { 0 };
    int scroll { 0 };
};

struct Viewer {
    std::string file_name;
    HelpFile file;
    HWND window { 0 };
    HWND pane { 0 };
    HWND contents_button { 0 };
    HWND back_button { 0 };
    HFONT fonts[3] { 0, 0, 0 };
    int topic { 0 };
    int scroll { 0 };
    int focus_link { -1 };
    int line_height { 16 };
    Layout layout;           // the topic shown, laid out to the pane's width
    int layout_topic { -1 }; // the topic that layout is of
    int layout_width { -1 }; // and the width it was laid out to
    // Topics laid out before, by topic and width, at the two widths used last (the pane's width
    // changes by the scroll bar's as a long topic follows a short one): following a link or
    // going back lays a topic out only the first time.
    std::map<std::pair<int, int>, Layout> laid_out;
    std::vector<int> recent_widths; // the last first
    std::vector<Visit> history;

    ~Viewer() {
        for (HFONT f : fonts)
            if (f) DeleteObject(f);
    }
};

std::unique_ptr<Viewer>& viewer() {
    static std::unique_ptr<Viewer> v;
    return v;
}

// The whole file, or nothing with why it cannot be read as one, as the message box says it.
std::optional<std::vector<uint8_t>> read_file(const std::string& name, const char*& why) {
    why = "cannot be opened. It should be in the folder the program was started in.";
    struct stat st {};
    if (stat(name.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) {
            why = "is not a file.";
            return std::nullopt;
        }
        if (static_cast<uint64_t>(st.st_size) > kMaxHelpFileSize) {
            why = "is larger than 4 MiB.";
            return std::nullopt;
        }
    }
    // Opened as a regular file only, so that what took its place since cannot make us wait.
    int fd = FileTable::open_regular(name.c_str(), O_RDONLY);
    if (fd < 0) {
        if (errno == EACCES && stat(name.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) why = "is not a file.";
        return std::nullopt;
    }
    std::vector<uint8_t> bytes;
    uint8_t buf[16384];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        bytes.insert(bytes.end(), buf, buf + n);
        if (bytes.size() > kMaxHelpFileSize) {
            ::close(fd);
            why = "is larger than 4 MiB.";
            return std::nullopt;
        }
    }
    ::close(fd);
    return bytes;
}

HFONT make_font(FontKind kind) {
    int height = kind == FontKind::Heading ? -17 : -13;
    int weight = kind == FontKind::Heading ? FW_BOLD : FW_NORMAL;
    BYTE underline = kind == FontKind::Link ? 1 : 0;
    return CreateFont(height, 0, 0, 0, weight, 0, underline, 0, ANSI_CHARSET, 0, 0, 0,
                      VARIABLE_PITCH | FF_SWISS, "Helv");
}

int text_width(HDC hdc, std::string_view text) {
    return LOWORD(GetTextExtent(hdc, text.data(), static_cast<int>(text.size())));
}

int font_line_height(HDC hdc, HFONT font) {
    HGDIOBJ old = SelectObject(hdc, font);
    TEXTMETRIC tm {};
    GetTextMetrics(hdc, &tm);
    SelectObject(hdc, old);
    return std::max(tm.tmHeight + tm.tmExternalLeading, 1);
}

// Words of a paragraph: the text between spaces, each made of the pieces of the runs it spans,
// so that a link followed by a full stop stays on one line with it.
struct Piece {
    std::string text;
    size_t run { 0 };
};
using Word = std::vector<Piece>;

std::vector<Word> words_of(const Paragraph& p) {
    std::vector<Word> words;
    Word current;
    for (size_t r = 0; r < p.runs.size(); ++r) {
        for (char c : p.runs[r].text) {
            if (c == ' ') {
                if (!current.empty()) words.push_back(std::move(current));
                current.clear();
                continue;
            }
            if (current.empty() || current.back().run != r) current.push_back({ {}, r });
            current.back().text.push_back(c);
        }
    }
    if (!current.empty()) words.push_back(std::move(current));
    return words;
}

// Places words from left to right, starting a new line where the next word does not fit.
class LineBreaker {
  public:
    LineBreaker(HDC hdc, Viewer& v, Layout& layout, int left, int right, int y)
        : m_hdc(hdc), m_viewer(v), m_layout(layout), m_left(left), m_right(right), m_x(left), m_y(y) {}

    // links: for each run of the paragraph, its link position, or -1.
    void place(const std::vector<Word>& words, const std::vector<FontKind>& fonts,
               const std::vector<int>& links, int line_height) {
        m_line_height = line_height;
        for (const Word& w : words) {
            int width = 0;
            for (const Piece& p : w)
                width += measure(fonts[p.run], p.text);
            int space = measure(fonts[w.front().run], " ");
            bool first_on_line = m_x == m_left;
            if (!first_on_line && m_x + space + width > m_right) {
                new_line();
                first_on_line = true;
            }
            bool spaced = !first_on_line;
            for (const Piece& p : w) {
                add(p.text, fonts[p.run], links[p.run], spaced ? space : 0);
                spaced = false;
            }
        }
    }

    int end() {
        if (m_x > m_left) new_line();
        return m_y;
    }

  private:
    int measure(FontKind kind, std::string_view text) {
        HGDIOBJ old = SelectObject(m_hdc, m_viewer.fonts[static_cast<int>(kind)]);
        int w = text_width(m_hdc, text);
        SelectObject(m_hdc, old);
        return w;
    }

    void add(const std::string& text, FontKind font, int link, int space_before) {
        int w = measure(font, text);
        int x = m_x + space_before;
        Box* last = m_layout.boxes.empty() ? nullptr : &m_layout.boxes.back();
        // Words of one run on one line make one box, so a link's underline runs under its spaces.
        if (last && m_line_open && last->link == link && last->font == font && last->rect.top == m_y) {
            last->text.append(space_before ? " " : "").append(text);
            last->rect.right = x + w;
        } else {
            Box b;
            b.rect = { x, m_y, x + w, m_y + m_line_height };
            b.text = text;
            b.font = font;
            b.link = link;
            if (link >= 0) m_layout.links[static_cast<size_t>(link)].boxes.push_back(m_layout.boxes.size());
            m_layout.boxes.push_back(std::move(b));
        }
        m_line_open = true;
        m_x = x + w;
    }

    void new_line() {
        m_y += m_line_height;
        m_x = m_left;
        m_line_open = false;
    }

    HDC m_hdc;
    Viewer& m_viewer;
    Layout& m_layout;
    int m_left;
    int m_right;
    int m_x;
    int m_y;
    int m_line_height { 16 };
    bool m_line_open { false };
};

int pane_width(const Viewer& v) {
    RECT rc;
    GetClientRect(v.pane, &rc);
    return rc.right;
}

void lay_out(Viewer& v) {
    v.layout = {};
    int left = kMargin, right = std::max(pane_width(v) - kMargin, left + 1);
    if (v.topic < 0 || v.topic >= static_cast<int>(v.file.topics.size())) return;
    const Topic& t = v.file.topics[static_cast<size_t>(v.topic)];

    HDC hdc = GetDC(v.pane);
    int heading_height = font_line_height(hdc, v.fonts[0]);
    int body_height = font_line_height(hdc, v.fonts[1]);
    v.line_height = body_height;

    int y = kMargin;
    {
        Paragraph title { { { t.title, -1 } } };
        LineBreaker lb(hdc, v, v.layout, left, right, y);
        lb.place(words_of(title), { FontKind::Heading }, { -1 }, heading_height);
        y = lb.end() + body_height / 2;
    }
    for (const Paragraph& p : t.paragraphs) {
        std::vector<FontKind> fonts;
        std::vector<int> links;
        for (const Run& r : p.runs) {
            if (r.is_link()) {
                links.push_back(static_cast<int>(v.layout.links.size()));
                v.layout.links.push_back({ r.target, {} });
                fonts.push_back(FontKind::Link);
            } else {
                links.push_back(-1);
                fonts.push_back(FontKind::Body);
            }
        }
        LineBreaker lb(hdc, v, v.layout, left, right, y);
        lb.place(words_of(p), fonts, links, body_height);
        y = lb.end() + body_height / 2;
    }
    ReleaseDC(v.pane, hdc);
    v.layout.height = y + kMargin;
}

// Makes v.layout the current topic's at the pane's width, laying it out only when no layout of
// it at that width is kept. A layout depends on the width alone, not on the height or the focus.
void use_layout(Viewer& v) {
    int width = pane_width(v);
    if (v.layout_topic == v.topic && v.layout_width == width) return;
    if (v.layout_topic >= 0) v.laid_out[{ v.layout_topic, v.layout_width }] = std::move(v.layout);
    auto& widths = v.recent_widths;
    widths.erase(std::remove(widths.begin(), widths.end(), width), widths.end());
    widths.insert(widths.begin(), width);
    if (widths.size() > 2) {
        widths.resize(2);
        std::erase_if(v.laid_out, [&](const auto& kept) {
            return std::find(widths.begin(), widths.end(), kept.first.second) == widths.end();
        });
    }
    auto kept = v.laid_out.find({ v.topic, width });
    if (kept != v.laid_out.end()) {
        v.layout = std::move(kept->second);
        v.laid_out.erase(kept);
    } else {
        lay_out(v);
    }
    v.layout_topic = v.topic;
    v.layout_width = width;
}

int client_height(HWND hwnd) {
    RECT rc;
    GetClientRect(hwnd, &rc);
    return rc.bottom - rc.top;
}

int max_scroll(const Viewer& v) { return std::max(0, v.layout.height - client_height(v.pane)); }

void update_scroll_bar(Viewer& v) {
    v.scroll = std::clamp(v.scroll, 0, max_scroll(v));
    SetScrollRange(v.pane, SB_VERT, 0, max_scroll(v), FALSE);
    SetScrollPos(v.pane, SB_VERT, v.scroll, TRUE);
}

void scroll_to(Viewer& v, int pos) {
    pos = std::clamp(pos, 0, max_scroll(v));
    if (pos == v.scroll) return;
    int moved = v.scroll - pos;
    v.scroll = pos;
    SetScrollPos(v.pane, SB_VERT, v.scroll, TRUE);
    // The text on the screen moves; only what it uncovers is drawn. A page or more draws all.
    if (std::abs(moved) >= client_height(v.pane))
        InvalidateRect(v.pane, nullptr, TRUE);
    else
        ScrollWindowEx(v.pane, 0, moved, nullptr, nullptr, 0, nullptr, SW_INVALIDATE | SW_ERASE);
}

// Scrolls as little as needed to show the focused link whole.
void reveal_focus(Viewer& v) {
    if (v.focus_link < 0) return;
    const Link& l = v.layout.links[static_cast<size_t>(v.focus_link)];
    if (l.boxes.empty()) return;
    int top = v.layout.boxes[l.boxes.front()].rect.top - kMargin / 2;
    int bottom = v.layout.boxes[l.boxes.back()].rect.bottom + kMargin / 2;
    int h = client_height(v.pane);
    if (top < v.scroll)
        scroll_to(v, top);
    else if (bottom > v.scroll + h)
        scroll_to(v, bottom - h);
}

void update_buttons(Viewer& v) { EnableWindow(v.back_button, v.history.empty() ? FALSE : TRUE); }

void show_topic(Viewer& v, int topic, int scroll, bool remember) {
    if (topic < 0 || topic >= static_cast<int>(v.file.topics.size())) return;
    if (remember) v.history.push_back({ v.topic, v.scroll });
    v.topic = topic;
    v.focus_link = -1;
    use_layout(v);
    v.scroll = scroll;
    update_scroll_bar(v);
    // The pane's text names the topic shown.
    SetWindowText(v.pane, v.file.topics[static_cast<size_t>(topic)].title.c_str());
    update_buttons(v);
    InvalidateRect(v.pane, nullptr, TRUE);
}

void go_back(Viewer& v) {
    if (v.history.empty()) return;
    Visit last = v.history.back();
    v.history.pop_back();
    show_topic(v, last.topic, last.scroll, false);
}

void go_contents(Viewer& v) {
    if (v.topic != 0 || v.scroll != 0) show_topic(v, 0, 0, true);
}

void follow(Viewer& v, int link) {
    if (link < 0 || link >= static_cast<int>(v.layout.links.size())) return;
    show_topic(v, v.layout.links[static_cast<size_t>(link)].target, 0, true);
}

void move_focus(Viewer& v, bool backwards) {
    int n = static_cast<int>(v.layout.links.size());
    if (n == 0) return;
    if (v.focus_link < 0)
        v.focus_link = backwards ? n - 1 : 0;
    else
        v.focus_link = (v.focus_link + (backwards ? n - 1 : 1)) % n;
    reveal_focus(v);
    InvalidateRect(v.pane, nullptr, TRUE);
}

void paint_pane(Viewer& v, HWND hwnd) {
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    SetBkMode(hdc, TRANSPARENT);
    HGDIOBJ old = SelectObject(hdc, v.fonts[1]);
    bool focused = GetFocus() == hwnd;
    for (const Box& b : v.layout.boxes) {
        RECT r = b.rect;
        OffsetRect(&r, 0, -v.scroll);
        if (r.bottom < ps.rcPaint.top || r.top > ps.rcPaint.bottom) continue;
        SelectObject(hdc, v.fonts[static_cast<int>(b.font)]);
        SetTextColor(hdc, b.link >= 0 ? kLinkColor : GetSysColor(COLOR_WINDOWTEXT));
        TextOut(hdc, r.left, r.top, b.text.c_str(), static_cast<int>(b.text.size()));
        if (focused && b.link >= 0 && b.link == v.focus_link) {
            RECT f = r;
            InflateRect(&f, 2, 0);
            DrawFocusRect(hdc, &f);
        }
    }
    SelectObject(hdc, old);
    EndPaint(hwnd, &ps);
}

int link_at_point(const Viewer& v, int x, int y) {
    POINT pt { x, y + v.scroll };
    for (const Box& b : v.layout.boxes)
        if (b.link >= 0 && PtInRect(&b.rect, pt)) return b.link;
    return -1;
}

void on_vscroll(Viewer& v, WPARAM code, int thumb) {
    int page = std::max(client_height(v.pane) - v.line_height, v.line_height);
    switch (code) {
    case SB_LINEUP: scroll_to(v, v.scroll - v.line_height); break;
    case SB_LINEDOWN: scroll_to(v, v.scroll + v.line_height); break;
    case SB_PAGEUP: scroll_to(v, v.scroll - page); break;
    case SB_PAGEDOWN: scroll_to(v, v.scroll + page); break;
    case SB_TOP: scroll_to(v, 0); break;
    case SB_BOTTOM: scroll_to(v, max_scroll(v)); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: scroll_to(v, thumb); break;
    default: break;
    }
}

// The topic as plain text, for a screen reader: the boxes in order, a line break between lines,
// a space between boxes of one line; with each link's place in it.
std::string topic_text(const Viewer& v, std::vector<std::pair<int, int>>* link_ranges) {
    std::string text;
    std::vector<std::pair<int, int>> ranges(v.layout.links.size(), { -1, -1 });
    for (size_t i = 0; i < v.layout.boxes.size(); ++i) {
        const Box& b = v.layout.boxes[i];
        if (i > 0) text += b.rect.top != v.layout.boxes[i - 1].rect.top ? '\n' : ' ';
        int start = static_cast<int>(text.size());
        text += b.text;
        if (b.link >= 0) {
            auto& r = ranges[static_cast<size_t>(b.link)];
            if (r.first < 0) r.first = start;
            r.second = static_cast<int>(text.size());
        }
    }
    if (link_ranges) *link_ranges = std::move(ranges);
    return text;
}

// The accessibility bridge's questions, as registered messages: the topic's text (wParam the
// buffer's size, lParam the buffer or 0; returns the length), a link's place (wParam its index,
// lParam two ints or 0; returns the number of links), and following a link (wParam its index).
LRESULT answer_reader(Viewer& v, UINT msg, WPARAM wp, LPARAM lp) {
    static const UINT text_msg = RegisterWindowMessage("TilvaraHelpTopicText");
    static const UINT link_msg = RegisterWindowMessage("TilvaraHelpTopicLink");
    static const UINT follow_msg = RegisterWindowMessage("TilvaraHelpTopicFollow");
    if (msg == text_msg) {
        std::string text = topic_text(v, nullptr);
        if (lp && wp > 0) {
            size_t n = std::min(text.size(), static_cast<size_t>(wp) - 1);
            std::memcpy(reinterpret_cast<char*>(lp), text.data(), n);
            reinterpret_cast<char*>(lp)[n] = '\0';
        }
        return static_cast<LRESULT>(text.size());
    }
    if (msg == link_msg) {
        std::vector<std::pair<int, int>> ranges;
        topic_text(v, &ranges);
        if (lp && wp < ranges.size()) {
            auto* out = reinterpret_cast<int*>(lp);
            out[0] = ranges[wp].first;
            out[1] = ranges[wp].second;
        }
        return static_cast<LRESULT>(ranges.size());
    }
    if (msg == follow_msg) {
        follow(v, static_cast<int>(wp));
        return 0;
    }
    return -1;
}

LRESULT CALLBACK pane_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    Viewer* v = viewer().get();
    if (!v || v->pane != hwnd) return DefWindowProc(hwnd, msg, wp, lp);
    if (msg >= 0xC000) {
        if (LRESULT r = answer_reader(*v, msg, wp, lp); r != -1) return r;
    }
    switch (msg) {
    case WM_PAINT: paint_pane(*v, hwnd); return 0;
    case WM_SIZE: {
        int keep = v->scroll;
        use_layout(*v);
        v->scroll = keep;
        update_scroll_bar(*v);
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS: InvalidateRect(hwnd, nullptr, TRUE); return 0;
    case WM_LBUTTONDOWN: {
        SetFocus(hwnd);
        int link = link_at_point(*v, static_cast<SHORT>(LOWORD(lp)), static_cast<SHORT>(HIWORD(lp)));
        if (link >= 0) follow(*v, link);
        return 0;
    }
    case WM_VSCROLL: on_vscroll(*v, wp, static_cast<SHORT>(LOWORD(lp))); return 0;
    case WM_KEYDOWN:
        switch (wp) {
        case VK_TAB: move_focus(*v, (GetKeyState(VK_SHIFT) & 0x8000) != 0); return 0;
        case VK_RETURN: follow(*v, v->focus_link); return 0;
        case VK_BACK: go_back(*v); return 0;
        case VK_UP: on_vscroll(*v, SB_LINEUP, 0); return 0;
        case VK_DOWN: on_vscroll(*v, SB_LINEDOWN, 0); return 0;
        case VK_PRIOR: on_vscroll(*v, SB_PAGEUP, 0); return 0;
        case VK_NEXT: on_vscroll(*v, SB_PAGEDOWN, 0); return 0;
        case VK_HOME: on_vscroll(*v, SB_TOP, 0); return 0;
        case VK_END: on_vscroll(*v, SB_BOTTOM, 0); return 0;
        default: break;
        }
        break;
    case WM_SYSCHAR:
        // Alt and the buttons' underlined letters.
        if (wp == 'c' || wp == 'C') {
            go_contents(*v);
            return 0;
        }
        if (wp == 'b' || wp == 'B') {
            go_back(*v);
            return 0;
        }
        break;
    default: break;
    }
    return DefWindowProc(hwnd, msg, wp, lp);
}

void place_children(Viewer& v) {
    RECT rc;
    GetClientRect(v.window, &rc);
    DWORD bu = GetDialogBaseUnits();
    int bw = LOWORD(bu) * 10, bh = HIWORD(bu) * 3 / 2 + 2;
    int bar = bh + 8;
    MoveWindow(v.contents_button, 4, 4, bw, bh, TRUE);
    MoveWindow(v.back_button, 8 + bw, 4, bw, bh, TRUE);
    MoveWindow(v.pane, 0, bar, rc.right, std::max(static_cast<int>(rc.bottom) - bar, 0), TRUE);
}

LRESULT CALLBACK viewer_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    Viewer* v = viewer().get();
    if (!v || v->window != hwnd) return DefWindowProc(hwnd, msg, wp, lp);
    switch (msg) {
    case WM_SIZE: place_children(*v); return 0;
    case WM_SETFOCUS: SetFocus(v->pane); return 0;
    case WM_COMMAND:
        if (wp == kContentsId) go_contents(*v);
        if (wp == kBackId) go_back(*v);
        // The keyboard belongs to the topic, not to the button just pressed.
        SetFocus(v->pane);
        return 0;
    case WM_SYSCHAR: return SendMessage(v->pane, msg, wp, lp);
    case WM_DESTROY: viewer().reset(); return 0;
    default: break;
    }
    return DefWindowProc(hwnd, msg, wp, lp);
}

bool create_viewer(Viewer& v, HWND owner) {
    int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
    int w = std::clamp(sw * 5 / 8, std::min(320, sw), sw);
    int h = std::clamp(sh * 3 / 4, std::min(240, sh), sh);
    int x = std::max(sw - w - 8, 0), y = std::min(8, sh - h);
    const std::string& caption = v.file.topics.front().title;
    // Owned by the program's main window, so it stays in front of it.
    HWND top = owner;
    while (top && (GetWindowLong(top, GWL_STYLE) & WS_CHILD))
        top = GetParent(top);
    v.window = CreateWindow(kViewerClass, caption.c_str(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, x, y, w, h,
                            top, 0, 0, nullptr);
    if (!v.window) return false;
    v.contents_button = CreateWindow("Button", "&Contents", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 0, 0, 0, 0,
                                     v.window, static_cast<HMENU>(kContentsId), 0, nullptr);
    v.back_button = CreateWindow("Button", "&Back", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 0, 0, 0, 0,
                                 v.window, static_cast<HMENU>(kBackId), 0, nullptr);
    v.pane = CreateWindow(kPaneClass, "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_BORDER, 0, 0, 0, 0,
                          v.window, 0, 0, nullptr);
    if (!v.pane) return false;
    for (int k = 0; k < 3; ++k)
        v.fonts[k] = make_font(static_cast<FontKind>(k));
    place_children(v);
    return true;
}

void report(HWND owner, const std::string& name, const char* why) {
    std::string text = "The help file " + name + " " + why;
    MessageBox(owner, text.c_str(), "Help", MB_OK | MB_ICONEXCLAMATION);
}

BOOL open_contents(HWND owner, const std::string& name) {
    auto& current = viewer();
    if (current && ansi::equal_nocase(current->file_name, name)) {
        show_topic(*current, 0, 0, current->topic != 0 || current->scroll != 0);
        ShowWindow(current->window, SW_SHOWNORMAL);
        BringWindowToTop(current->window);
        SetActiveWindow(current->window);
        return TRUE;
    }
    const char* why = nullptr;
    auto bytes = read_file(name, why);
    if (!bytes) {
        report(owner, name, why);
        return FALSE;
    }
    HelpFile file = parse_help_file(*bytes);
    if (file.topics.empty()) {
        report(owner, name, "cannot be read: it holds no help topics.");
        return FALSE;
    }
    if (current) DestroyWindow(current->window); // another file: a new viewer for it
    auto v = std::make_unique<Viewer>();
    v->file_name = name;
    v->file = std::move(file);
    Viewer& ref = *v;
    current = std::move(v);
    if (!create_viewer(ref, owner)) {
        if (ref.window) DestroyWindow(ref.window);
        current.reset();
        return FALSE;
    }
    show_topic(ref, 0, 0, false);
    ShowWindow(ref.window, SW_SHOWNORMAL);
    SetFocus(ref.pane);
    return TRUE;
}

} // namespace

void register_help() {
    WNDCLASS wc {};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = viewer_proc;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kViewerClass;
    wm::register_system_class(wc);
    wc.lpfnWndProc = pane_proc;
    wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = kPaneClass;
    wm::register_system_class(wc);
}

} // namespace platform::help

using namespace platform::help;

BOOL WinHelp(HWND owner, LPCSTR file, UINT command, DWORD data) {
    (void)data;
    if (command == HELP_QUIT) {
        if (auto& v = viewer()) DestroyWindow(v->window);
        return TRUE;
    }
    if (!file || !*file) return FALSE;
    // Every other request opens the file at its contents.
    return open_contents(owner, file);
}
