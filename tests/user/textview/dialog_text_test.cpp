// Every text of the program's dialogs and message boxes fits its control in the font it is drawn
// in: measured as the controls lay it out, with a screenshot of each dialog kept beside the
// program's log for a person to look at.
#include "support/program/tilvara.h"
#include "win16.h"
#include <gtest/gtest.h>
#include <memory>

namespace textview_test {
using namespace tilvara_test;
namespace {

// A memory device context with a font selected, measuring as DrawText lays text out.
class Measure {
  public:
    explicit Measure(bool dialog_font) {
        m_dc = CreateCompatibleDC(0);
        // The dialogs' 8-point bold "Helv", or the System font of the rest.
        m_font = dialog_font ? CreateFont(-(8 * 96 + 36) / 72, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0,
                                          0, 0, "Helv")
                             : static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
        m_old = SelectObject(m_dc, m_font);
    }
    ~Measure() {
        SelectObject(m_dc, m_old);
        DeleteDC(m_dc);
    }
    // The text on one line: its width.
    int line(const std::string& s, UINT prefix) const {
        RECT rc { 0, 0, 10000, 1000 };
        DrawText(m_dc, s.c_str(), int(s.size()), &rc, DT_CALCRECT | DT_SINGLELINE | prefix);
        return rc.right;
    }
    // The text wrapped at width: the height it takes and its widest line.
    RECT wrapped(const std::string& s, int width, UINT prefix) const {
        RECT rc { 0, 0, width, 10000 };
        DrawText(m_dc, s.c_str(), int(s.size()), &rc, DT_CALCRECT | DT_WORDBREAK | prefix);
        return rc;
    }

  private:
    HDC m_dc { 0 };
    HFONT m_font { 0 };
    HGDIOBJ m_old { 0 };
};

// Fails for each static text or button of the window whose text does not fit where its control
// draws it.
void expect_texts_fit(App& app, const WindowInfo& dlg, bool dialog_font, const std::string& name) {
    SCOPED_TRACE(name);
    app.screenshot("dialog-" + name + ".png");
    Measure m(dialog_font);
    int checked = 0;
    for (const WindowInfo& c : app.find_windows(WindowQuery {}.in(dlg.hwnd).visible())) {
        if (c.text.empty() || c.parent != dlg.hwnd) continue;
        SCOPED_TRACE("control " + std::to_string(c.id) + " \"" + c.text + "\"");
        int width = c.client.width(), height = c.client.height();
        long kind = c.style & 0xF;
        if (c.cls == "Static") {
            UINT prefix = (c.style & 0x80) ? DT_NOPREFIX : 0; // SS_NOPREFIX
            if (kind == 0xB || kind == 0xC) {                 // SS_SIMPLE, SS_LEFTNOWORDWRAP
                EXPECT_LE(m.line(c.text, prefix), width);
            } else if (kind <= 2) { // left, centred, right: word-wrapped
                RECT r = m.wrapped(c.text, width, prefix);
                EXPECT_LE(r.right, width) << "a word is wider than the control";
                EXPECT_LE(r.bottom, height)
                    << "the last line is cut off (one line is " << m.line(c.text, prefix)
                    << " wide, the control " << width << ")";
            } else {
                continue; // icons, frames
            }
        } else if (c.cls == "Button") {
            if (kind == 7) // a group box: its caption within the frame's corners
                EXPECT_LE(m.line(c.text, 0), width - 8);
            else if (kind <= 1 || kind == 0xB) // push buttons: inside the border
                EXPECT_LE(m.line(c.text, 0), width - 4);
            else // check boxes and radio buttons: beside the box
                EXPECT_LE(m.line(c.text, 0), width - 16);
        } else {
            continue;
        }
        ++checked;
    }
    EXPECT_GT(checked, 0) << "no text to check";
}

WindowInfo dialog(Tilvara& r, const std::string& caption) {
    return r.app.find_window(by_class("Dialog").with_text(caption).visible());
}

TEST(DialogTexts, FitTheirControlsInEveryDialogAndMessageBox) {
    Tilvara r;
    r.start_in_zone(3);
    expect_texts_fit(r.app, dialog(r, "Vegetable Selection"), true, "vegetable-selection");
    WindowInfo veg = dialog(r, "Vegetable Selection");
    r.app.click_window(by_class("Button").with_text("Pest Details").in(veg.hwnd));
    MessageBoxInfo box = r.box();
    expect_texts_fit(r.app, r.app.window(box.hwnd), false, "message-box");
    r.answer("Cancel");

    r.plant_details("Tomatoes");
    WindowInfo text = r.text_window();
    struct Case {
        int command;
        const char* caption;
    };
    // ChooseFont is also the common dialog's function: the commands by their namespace.
    const Case cases[] = { { tilvara_test::Open, "Open" },
                           { tilvara_test::FindDlg, "Find" },
                           { tilvara_test::ReplaceDlg, "Replace" },
                           { tilvara_test::ChooseFont, "Font" },
                           { IDM_PRINT, "Print" } };
    for (const Case& c : cases) {
        r.command(text, c.command);
        WindowInfo dlg = dialog(r, c.caption);
        expect_texts_fit(r.app, dlg, true, c.caption);
        r.app.click_window(by_class("Button").with_text("Cancel").in(dlg.hwnd));
        ASSERT_FALSE(r.app.try_find_window(by_class("Dialog").with_text(c.caption).visible()));
    }
    r.click_zone_map(); // the text window closes

    // From the zone map's menus: Config > Planting Zones, Vegetable > Companion Planting,
    // Help > About.
    struct MenuCase {
        const char* letter;
        int down;
        const char* caption;
        bool dialog_font;
        const char* name;
    };
    const MenuCase menus[] = { { "C", 0, "Planting Zones", true, "planting-zones" },
                               { "V", 1, "Companion Planting", true, "companion-planting" },
                               { "H", 1, "", false, "about" } };
    for (const MenuCase& c : menus) {
        r.app.key(c.letter, Alt);
        for (int i = 0; i < c.down; ++i)
            r.app.key("Down");
        r.app.key("Enter");
        WindowInfo dlg = dialog(r, c.caption);
        expect_texts_fit(r.app, dlg, c.dialog_font, c.name);
        r.app.key("Escape");
        ASSERT_FALSE(r.app.try_find_window(by_class("Dialog").visible())) << c.name << " stays open";
    }
}

} // namespace
} // namespace textview_test
