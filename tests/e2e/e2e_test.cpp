// Tilvara as it ships: the program the build puts in bin/, on its SDL backend, on an X server of
// the test's own, driven with real X input (xdotool) and read off the X screen (XGetImage) and
// the X clipboard. The automation driver only tells where windows are and when the program has
// taken the input in; nothing is clicked or typed through it.
#include "resources/ids.h"
#include "command.h"
#include "kernel/resource_registry.h"
#include "support/picture.h"
#include "support/app.h"
#include "vegetables/ref_records.h"
#include "vegetables/ref_tables.h"
#include "win16.h"
#include "x_screen.h"
#include "x_server.h"
#include "xdotool.h"
#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace {

using namespace tilvara_test;
using namespace shipped_test;
using namespace std::chrono_literals;

// The Planting Zones dialog's hidden controls 102 to 107 mark where the swatches of zones 1 to 6
// are painted; each one's top-left corner is its swatch's.
constexpr int kFirstSwatchAnchor = IDC_SWATCH1;

constexpr int kXWidth = 1024;
constexpr int kXHeight = 768;
// Input through the X server reaches the program a moment later; under the sanitizers a step can
// take seconds.
constexpr auto kPatience = 30s;

const char* const kDataFiles[] = { "usa.bmp",      "about.bmp",    "tvhlp.hlp", "planta_e.txt",
                                   "plantg_p.txt", "plantp_w.txt", "pests.txt", "diseases.txt" };

std::string data_file(const std::string& name) { return std::string(TILVARA_BIN_DIR) + "/" + name; }

Rect intersect(const Rect& a, const Rect& b) {
    Rect r { std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
             std::min(a.bottom, b.bottom) };
    if (r.right < r.left) r.right = r.left;
    if (r.bottom < r.top) r.bottom = r.top;
    return r;
}

Rect moved(const Rect& a, int dx, int dy) {
    return Rect { a.left + dx, a.top + dy, a.right + dx, a.bottom + dy };
}

int index_of(const std::vector<std::string>& items, const std::string& item) {
    auto it = std::find(items.begin(), items.end(), item);
    if (it == items.end()) throw AppError("no \"" + item + "\" in the list");
    return static_cast<int>(it - items.begin());
}

// Each screen pixel as a zoom x zoom block.
Picture zoomed(const Picture& p, int zoom) {
    Picture z;
    z.width = p.width * zoom;
    z.height = p.height * zoom;
    z.pixels.reserve(static_cast<size_t>(z.width) * z.height);
    for (int y = 0; y < z.height; ++y)
        for (int x = 0; x < z.width; ++x)
            z.pixels.push_back(p.at(x / zoom, y / zoom));
    return z;
}

class OnTheXScreen : public testing::Test {
  protected:
    // The program's zoom, and the X screen it runs on.
    virtual int zoom() const { return 1; }
    virtual std::pair<int, int> x_screen_size() const { return { kXWidth, kXHeight }; }

    void SetUp() override {
        m_server = std::make_unique<XServer>(x_screen_size().first, x_screen_size().second);
        std::vector<std::string> files;
        for (const char* name : kDataFiles)
            files.push_back(data_file(name));
        app.start(TILVARA_EXE, files,
                  { { "TILVARA_DISPLAY", "sdl" },
                    { "DISPLAY", m_server->display() },
                    { "TILVARA_SCALE", std::to_string(zoom()) } });
        m_screen = std::make_unique<XScreen>(m_server->display());
        m_xdo = std::make_unique<Xdotool>(m_server->display());

        std::vector<unsigned long> found;
        eventually([&] { return !(found = m_xdo->search_title("^Tilvara$")).empty(); },
                   "a window titled Tilvara on the X screen");
        ASSERT_EQ(found.size(), 1u);
        XWindowGeometry g = m_xdo->geometry(found[0]);
        // The 640 x 480 screen at the zoom.
        ASSERT_EQ(g.width, app.state().width * zoom());
        ASSERT_EQ(g.height, app.state().height * zoom());
        m_origin_x = g.x;
        m_origin_y = g.y;
        m_window = found[0];
        m_xdo->focus(found[0]);
    }

    // Waits until done() holds; fails the test, saying what was awaited, when it never does.
    template <class Done> void eventually(Done done, const std::string& what) {
        auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) throw AppError("waited in vain for " + what);
            std::this_thread::sleep_for(25ms);
        }
    }

    // Real input at a point of the program's screen.
    void click_at(int x, int y) { m_xdo->click(m_origin_x + x * zoom(), m_origin_y + y * zoom()); }
    void click(const WindowInfo& w) {
        click_at((w.rect.left + w.rect.right) / 2, (w.rect.top + w.rect.bottom) / 2);
    }
    void keys(const std::vector<std::string>& names) { m_xdo->keys(names); }

    std::optional<WindowInfo> visible_dialog(const std::string& caption) {
        return app.try_find_window(by_class("Dialog").with_text(caption).visible());
    }
    WindowInfo await_dialog(const std::string& caption) {
        eventually([&] { return visible_dialog(caption).has_value(); }, "the dialog \"" + caption + "\"");
        return *visible_dialog(caption);
    }
    WindowInfo control(const WindowInfo& dlg, int id) { return app.find_window(by_id(id).in(dlg.hwnd)); }

    // The program's screen as the X screen shows it, also saved as x-<step>.png in its folder.
    Picture shown(const std::string& step) {
        Picture whole = m_screen->grab();
        write_png(whole, app.folder() + "/x-" + step + ".png");
        ScreenState s = app.state();
        return whole.crop(
            Rect { m_origin_x, m_origin_y, m_origin_x + s.width * zoom(), m_origin_y + s.height * zoom() });
    }
    // What the program drew into its own screen.
    Picture framebuffer() {
        std::string path = app.folder() + "/framebuffer.png";
        app.screenshot(path);
        return picture_from_png_file(path);
    }
    // The window on the X screen shows exactly what the program drew (a frame may take a moment).
    void expect_presented(const std::string& step) {
        auto deadline = std::chrono::steady_clock::now() + 10s;
        Picture on_x = shown(step), drawn = zoomed(framebuffer(), zoom());
        while (on_x.pixels != drawn.pixels && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(50ms);
            on_x = shown(step);
            drawn = zoomed(framebuffer(), zoom());
        }
        EXPECT_TRUE(SamePicture(on_x, drawn, app.folder() + "/presented-" + step)) << "at " << step;
    }

    // The opening sequence up to the Planting Zones dialog: the About box closed with its OK button.
    WindowInfo close_about_box() {
        WindowInfo about = await_dialog("");
        click(control(about, IDOK));
        return await_dialog("Planting Zones");
    }
    WindowInfo choose_zone(const WindowInfo& zones, int zone) {
        click(app.find_window(by_class("Button").with_text("Zone " + std::to_string(zone)).in(zones.hwnd)));
        return await_dialog("Vegetable Selection");
    }
    // Selects the item with the keyboard, from the end of the list (the list has the focus).
    void select_from_end(const WindowInfo& list, const std::string& item) {
        ListInfo before = app.list(list.hwnd);
        int index = index_of(before.items, item);
        std::vector<std::string> presses { "End" };
        for (int i = static_cast<int>(before.items.size()) - 1; i > index; --i)
            presses.push_back("Up");
        keys(presses);
        eventually([&] { return app.list(list.hwnd).selection == index; }, "\"" + item + "\" selected");
    }
    // Clicks the first pest, which gives the list the focus, and goes on with the keyboard.
    void select_pest(const WindowInfo& veg, const std::string& pest) {
        WindowInfo pests = control(veg, IDC_PESTLIST);
        click_at(pests.client.left + 8, pests.client.top + 4);
        eventually([&] { return app.list(pests.hwnd).selection == 0; }, "the first pest selected");
        select_from_end(pests, pest);
    }
    // Tomatoes in zone 3 with the tomato hornworm selected in its pest list.
    WindowInfo tomatoes_with_hornworms(const WindowInfo& zones) {
        WindowInfo veg = choose_zone(zones, 3);
        select_from_end(control(veg, IDC_VEGLIST), szVegName[kTomatoes]);
        select_pest(veg, kHornworms);
        return veg;
    }
    // Pest Details: the text window opens at the pest's entry, which its edit control selects.
    WindowInfo open_pest_details(const WindowInfo& veg) {
        click(app.find_window(by_class("Button").with_text("Pest Details").in(veg.hwnd)));
        std::optional<WindowInfo> edit;
        eventually(
            [&] {
                auto text = app.try_find_window(by_class("MdiTlvtxtChild").with_text("Tilvara - pests.txt"));
                if (text) edit = app.try_find_window(by_class("Edit").in(text->hwnd));
                return edit && edit->focused;
            },
            "the text window of pests.txt with the focus in its text");
        return *edit;
    }
    static std::string selected_text(const EditInfo& e) {
        return e.text.substr(static_cast<size_t>(e.selection_start),
                             static_cast<size_t>(e.selection_end - e.selection_start));
    }

    static constexpr int kTomatoes = 51;
    static constexpr const char* kHornworms = "Tomato hornworms";

    std::unique_ptr<XServer> m_server; // outlives the program and the connection to it
    App app;
    std::unique_ptr<XScreen> m_screen;
    std::unique_ptr<Xdotool> m_xdo;
    int m_origin_x { 0 };
    int m_origin_y { 0 };
    unsigned long m_window { 0 };
};

TEST_F(OnTheXScreen, AZoneAVegetableAndAPestAsTheScreenShowsThem) {
    ASSERT_EQ(std::string(szVegName[kTomatoes]), "Tomatoes");

    // The About box with its picture at 5, 0 of its client area.
    WindowInfo about = await_dialog("");
    Picture about_bmp = picture_from_bmp_file(data_file("about.bmp"));
    Rect picture = { about.client.left + 5, about.client.top, about.client.left + 5 + about_bmp.width,
                     about.client.top + about_bmp.height };
    EXPECT_TRUE(SamePicture(shown("about").crop(picture), about_bmp, app.folder() + "/about"));
    expect_presented("about");

    // OK: the zone map at the client's corner, above the Planting Zones dialog, and the six
    // swatches, each from its anchor to the next one's, above its zone button.
    WindowInfo zones = close_about_box();
    WindowInfo map = app.find_window(by_class("MdiYardoChild"));
    Picture usa = picture_from_bmp_file(data_file("usa.bmp"));
    Picture screen = shown("zones");
    Rect map_shown = intersect(
        Rect { map.client.left, map.client.top, map.client.left + usa.width, map.client.top + usa.height },
        Rect { 0, 0, screen.width, zones.rect.top });
    ASSERT_GT(map_shown.height(), 100);
    EXPECT_TRUE(SamePicture(screen.crop(map_shown),
                            usa.crop(moved(map_shown, -map.client.left, -map.client.top)),
                            app.folder() + "/map"));
    for (int zone = 1; zone <= 6; ++zone) {
        SCOPED_TRACE("zone " + std::to_string(zone));
        Picture swatch = resource_picture("ZONE" + std::to_string(zone) + "BMP");
        WindowInfo anchor = control(zones, kFirstSwatchAnchor + zone - 1);
        int right = zone < 6 ? control(zones, kFirstSwatchAnchor + zone).rect.left : zones.client.right;
        WindowInfo button =
            app.find_window(by_class("Button").with_text("Zone " + std::to_string(zone)).in(zones.hwnd));
        Rect part = intersect(Rect { anchor.rect.left, anchor.rect.top, right, button.rect.top },
                              Rect { anchor.rect.left, anchor.rect.top, anchor.rect.left + swatch.width,
                                     anchor.rect.top + swatch.height });
        ASSERT_GT(part.width() * part.height(), 400);
        EXPECT_TRUE(SamePicture(screen.crop(part),
                                swatch.crop(moved(part, -anchor.rect.left, -anchor.rect.top)),
                                app.folder() + "/swatch" + std::to_string(zone)));
    }
    expect_presented("zones");

    // Zone 3: Vegetable Selection, its planting period still blank; Tomatoes fills it in.
    WindowInfo veg = choose_zone(zones, 3);
    WindowInfo period = control(veg, IDC_PERIOD);
    Rect period_text = period.rect;
    period_text.top = std::max(period_text.top, control(veg, IDC_PERIODLABEL).rect.bottom);
    Picture blank = shown("vegetables").crop(period_text);
    EXPECT_EQ(marks_on(blank, blank.at(0, 0)).width(), 0) << "the planting period shows something already";

    select_from_end(control(veg, IDC_VEGLIST), szVegName[kTomatoes]);
    const VEGRECORD* tomatoes = TlvVegGetRecord(kTomatoes);
    EXPECT_EQ(control(veg, IDC_PERIOD).text, szPlantDate[TlvVegZonePeriod(tomatoes, 3)]);
    Picture filled = shown("tomatoes").crop(period_text);
    Rect marks = marks_on(filled, blank.at(0, 0));
    EXPECT_GT(marks.width(), 40) << "the planting period's text is not on the X screen";
    EXPECT_GT(marks.height(), 6);
    expect_presented("tomatoes");

    // The tomato hornworm: its picture at the picture field's top-left, cut off where the
    // dialog ends.
    select_pest(veg, kHornworms);
    int16_t bbm = 0, bt = 0;
    ASSERT_TRUE(TlvVegPestMap(tomatoes, app.list(control(veg, IDC_PESTLIST).hwnd).selection, &bbm, &bt));
    Picture bug = resource_picture(szBugbmp[bbm]);
    WindowInfo field = control(veg, IDC_PICTURE);
    Rect bug_shown = intersect(Rect { field.client.left, field.client.top, field.client.left + bug.width,
                                      field.client.top + bug.height },
                               veg.client);
    ASSERT_GT(bug_shown.width() * bug_shown.height(), 1000);
    EXPECT_TRUE(SamePicture(shown("hornworm").crop(bug_shown),
                            bug.crop(moved(bug_shown, -field.client.left, -field.client.top)),
                            app.folder() + "/" + szBugbmp[bbm]));
    expect_presented("hornworm");

    // Pest Details: the write-up at the hornworm's entry.
    WindowInfo edit = open_pest_details(veg);
    EXPECT_EQ(selected_text(app.edit(edit.hwnd)), szPests[bt]);
    EXPECT_FALSE(visible_dialog("Vegetable Selection"));
    expect_presented("details");
}

TEST_F(OnTheXScreen, CopyFromTheTextWindowReachesTheXClipboard) {
    WindowInfo edit = open_pest_details(tomatoes_with_hornworms(close_about_box()));
    ASSERT_EQ(selected_text(app.edit(edit.hwnd)), kHornworms);
    EXPECT_FALSE(m_screen->clipboard_text(1s)) << "the X clipboard holds text before anything was copied";
    keys({ "ctrl+c" });
    std::optional<std::string> copied;
    eventually([&] { return (copied = m_screen->clipboard_text()) == kHornworms; },
               "\"Tomato hornworms\" on the X clipboard");

    // The first line, selected with the keyboard.
    std::ifstream in(data_file("pests.txt"), std::ios::binary);
    std::string first_line;
    std::getline(in, first_line);
    if (!first_line.empty() && first_line.back() == '\r') first_line.pop_back();
    keys({ "ctrl+Home", "shift+End" });
    eventually([&] { return selected_text(app.edit(edit.hwnd)) == first_line; }, "the first line selected");
    keys({ "ctrl+c" });
    eventually([&] { return (copied = m_screen->clipboard_text()) == first_line; },
               "\"" + first_line + "\" on the X clipboard (it holds \"" + copied.value_or("nothing") + "\")");

    // File > Exit from the keyboard ends the program cleanly (under the sanitizers, with no leak).
    app.expect_exit();
    keys({ "alt+f", "x" });
    EXPECT_EQ(app.wait_for_exit(kPatience), 0) << app.log();
}

TEST_F(OnTheXScreen, TheWheelScrollsTheTextWindowWhichKeepsTheFocusAndStaysOpen) {
    WindowInfo edit = open_pest_details(tomatoes_with_hornworms(close_about_box()));
    int first = app.edit(edit.hwnd).first_line;
    int x = (edit.client.left + edit.client.right) / 2, y = (edit.client.top + edit.client.bottom) / 2;
    m_xdo->wheel(m_origin_x + x, m_origin_y + y, -1);
    eventually([&] { return app.edit(edit.hwnd).first_line == first + 3; },
               "the text three lines further down");
    m_xdo->wheel(m_origin_x + x, m_origin_y + y + 1, 1); // xdotool waits for the pointer to move
    eventually([&] { return app.edit(edit.hwnd).first_line == first; }, "the text back where it was");
    EXPECT_TRUE(app.try_find_window(by_class("MdiTlvtxtChild").with_text("Tilvara - pests.txt")));
    EXPECT_TRUE(app.window(edit.hwnd).focused);
}

// Zoomed, the window shows each screen pixel as a 2 x 2 block, however the window is resized or
// uncovered, and black where it reaches past the screen.
class OnTheXScreenAtZoom2 : public OnTheXScreen {
  protected:
    int zoom() const override { return 2; }
    std::pair<int, int> x_screen_size() const override { return { 1920, 1200 }; }
};

TEST_F(OnTheXScreenAtZoom2, TheWindowShowsTheScreenZoomedThroughResizesAndExposures) {
    expect_presented("zoom2-about");
    close_about_box();
    expect_presented("zoom2-zones");
    // Larger, by whole screen pixels: the screen grows to fill it.
    m_xdo->resize(m_window, 1440, 1040);
    eventually([&] { return app.state().width == 720 && app.state().height == 520; }, "a 720 x 520 screen");
    expect_presented("zoom2-larger");
    // An odd size: the last column and row of the window lie past the screen, in black.
    m_xdo->resize(m_window, 1301, 961);
    eventually([&] { return app.state().width == 650 && app.state().height == 480; }, "a 650 x 480 screen");
    expect_presented("zoom2-odd");
    eventually(
        [&] {
            Picture whole = m_screen->grab();
            return whole.at(m_origin_x + 1300, m_origin_y + 100) == 0 &&
                   whole.at(m_origin_x + 200, m_origin_y + 960) == 0;
        },
        "black past the screen");
    // Unmapped and mapped again, the window is drawn anew.
    m_xdo->unmap(m_window);
    m_xdo->map(m_window);
    expect_presented("zoom2-mapped");
}

// Once the first frame is shown the window has the program's own pointer: the arrow over the text
// window's caption, the text cursor over its text, and the arrow again.
TEST_F(OnTheXScreen, ThePointerShowsTheArrowAndTheTextCursorWhereTheyBelong) {
    m_xdo->move(1, 1); // on the bare X screen, outside the window
    unsigned long outside = m_screen->pointer_cursor();
    WindowInfo edit = open_pest_details(tomatoes_with_hornworms(close_about_box()));
    Rect frame = app.find_window(by_class("MdiTlvtxtChild").with_text("Tilvara - pests.txt")).rect;
    Rect caption { frame.left + 40, frame.top + 8, frame.left + 41, frame.top + 9 };
    auto over = [&](const Rect& r) {
        m_xdo->move(m_origin_x + (r.left + r.right) / 2, m_origin_y + (r.top + r.bottom) / 2);
        return m_screen->pointer_cursor();
    };
    unsigned long arrow = 0, text = 0;
    eventually([&] { return (arrow = over(caption)) != outside; }, "the program's arrow over the caption");
    eventually([&] { return (text = over(edit.client)) != arrow; }, "the text cursor over the text");
    EXPECT_NE(text, outside);
    eventually([&] { return over(caption) == arrow; }, "the arrow again over the caption");
}

// The Vegetables list keeps the focus until the first click on the Pests list's scroll bar; the
// pest then clicked is the one the user scrolled to.
TEST_F(OnTheXScreen, APestScrolledToWithTheScrollBarIsTheOneTheClickSelects) {
    WindowInfo veg = choose_zone(close_about_box(), 3);
    WindowInfo vegetables = control(veg, IDC_VEGLIST);
    select_from_end(vegetables, szVegName[kTomatoes]);
    ASSERT_TRUE(app.window(vegetables.hwnd).focused);
    WindowInfo pests = control(veg, IDC_PESTLIST);
    int index = index_of(app.list(pests.hwnd).items, kHornworms);
    // The list's item height is that of the dialog font: the Cancel button is 14 dialog units high.
    int height = (control(veg, IDCANCEL).rect.height() * 8 + 13) / 14;
    int rows = pests.client.height() / height;
    ASSERT_GE(index, rows);

    int arrow_x = pests.client.right + (pests.rect.right - pests.client.right) / 2;
    int arrow_y = pests.client.bottom - 4;
    for (int n = 0; n < 40 && app.list(pests.hwnd).top + rows <= index; ++n) {
        int top = app.list(pests.hwnd).top;
        click_at(arrow_x, arrow_y - n % 2); // xdotool waits for the pointer to move
        eventually([&] { return app.list(pests.hwnd).top == top + 1; }, "the list one line further down");
        EXPECT_TRUE(app.window(pests.hwnd).focused);
    }
    ListInfo scrolled = app.list(pests.hwnd);
    ASSERT_LT(index, scrolled.top + rows);
    click_at(pests.client.left + 8, pests.client.top + (index - scrolled.top) * height + height / 2);
    eventually([&] { return app.list(pests.hwnd).selection >= 0; }, "a pest selected");
    ListInfo after = app.list(pests.hwnd);
    EXPECT_EQ(after.selection, index);
    EXPECT_EQ(after.top, scrolled.top);
}

TEST_F(OnTheXScreen, TheWindowShrunkBelowTheProgramsScreenKeepsTheScreenAndItsDialogs) {
    WindowInfo zones = close_about_box();
    // Narrower than the screen, then taller: once the second size is taken, so was the first.
    m_xdo->resize(m_window, 400, 300);
    m_xdo->resize(m_window, 400, 600);
    eventually([&] { return app.state().height == 600; }, "the screen 600 pixels high");
    EXPECT_EQ(app.state().width, 640);
    Rect placed = app.window(zones.hwnd).rect;
    EXPECT_LE(placed.right, app.state().width) << "the Planting Zones dialog is off the screen";
}

} // namespace

namespace {

TEST_F(OnTheXScreen, FindAndFindNextByTheirKeys) {
    WindowInfo edit = open_pest_details(tomatoes_with_hornworms(close_about_box()));
    EditInfo text = app.edit(edit.hwnd);
    ASSERT_EQ(selected_text(text), kHornworms);

    // Ctrl+F: the Find dialog on the entry name; Escape closes it and the text window stays.
    keys({ "ctrl+f" });
    WindowInfo find = await_dialog("Find");
    EXPECT_EQ(app.find_window(by_class("Edit").in(find.hwnd)).text, kHornworms);
    keys({ "Escape" });
    eventually([&] { return !visible_dialog("Find"); }, "the Find dialog closed");
    eventually([&] { return app.edit(edit.hwnd).text == text.text; }, "the text window still open");

    // F3: the next place the name occurs, its line at the top; or, when there is none, the
    // selection where it was.
    size_t next = text.text.find(kHornworms, static_cast<size_t>(text.selection_end));
    keys({ "F3" });
    int expected = next == std::string::npos ? text.selection_start : static_cast<int>(next);
    eventually([&] { return app.edit(edit.hwnd).selection_start == expected; },
               "Find Next found the name again");
    if (next != std::string::npos) {
        int line = static_cast<int>(
            std::count(text.text.begin(), text.text.begin() + static_cast<long>(next), '\n'));
        EXPECT_EQ(app.edit(edit.hwnd).first_line, line);
    }
    EXPECT_FALSE(app.message_box());
}

} // namespace

namespace {

// While the "Print to File" dialog asks where the PDF goes, the printing dialog behind it is
// painted and on the X screen like every other window.
TEST_F(OnTheXScreen, ThePrintingDialogBehindPrintToFileIsPainted) {
    open_pest_details(tomatoes_with_hornworms(close_about_box()));
    keys({ "ctrl+p" });
    // "PDF file", the last printer of the list, whatever printers this machine has.
    WindowInfo print = await_dialog("Print");
    click(control(print, 403));
    keys({ "End", "Return" });
    WindowInfo to_file = await_dialog("Print to File");
    WindowInfo printing = await_dialog("Tilvara");
    ASSERT_LT(printing.rect.left, to_file.rect.left) << "the printing dialog is all under Print to File";
    expect_presented("print-to-file");
    // Its uncovered strip is the dialog's: its white face, not the write-up's text under it.
    Picture strip = framebuffer().crop(Rect { printing.client.left + 2, printing.client.top + 2,
                                              to_file.rect.left, printing.client.bottom - 2 });
    EXPECT_EQ(marks_on(strip, strip.at(0, 0)).width(), 0) << "the printing dialog shows something else";
}

} // namespace
