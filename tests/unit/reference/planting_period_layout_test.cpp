// Vegetable Selection's planting-time field (63 dialog units wide, centred, word-wrapped, in the
// dialog's 8-point bold "Helv") shows a two-period entry as two lines, one period on each: the
// layout the dialog was made for.
#include "vegetables/ref_records.h"
#include "vegetables/ref_tables.h"
#include "win16.h"
#include <gtest/gtest.h>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

namespace {

constexpr int kFieldWidthUnits = 63;

class DialogFont {
  public:
    DialogFont() {
        m_dc = CreateCompatibleDC(0);
        // As a dialog makes its font: 8 points at 96 dots per inch, bold.
        m_font = CreateFont(-(8 * 96 + 36) / 72, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Helv");
        m_old = SelectObject(m_dc, m_font);
        TEXTMETRIC tm {};
        GetTextMetrics(m_dc, &tm);
        m_line = tm.tmHeight;
        m_average = tm.tmAveCharWidth;
        m_field = kFieldWidthUnits * tm.tmAveCharWidth / 4;
    }
    ~DialogFont() {
        SelectObject(m_dc, m_old);
        DeleteObject(m_font);
        DeleteDC(m_dc);
    }
    int field_width() const { return m_field; }
    int line_height() const { return m_line; }
    int average_width() const { return m_average; }
    int width(const std::string& s) const {
        RECT rc { 0, 0, 10000, 100 };
        DrawText(m_dc, s.c_str(), int(s.size()), &rc, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
        return rc.right - rc.left;
    }
    // The lines the field shows the text in.
    int wrapped_lines(const std::string& s) const {
        RECT rc { 0, 0, m_field, 1000 };
        int h = DrawText(m_dc, s.c_str(), int(s.size()), &rc,
                         DT_CALCRECT | DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
        return h / m_line;
    }

  private:
    HDC m_dc { 0 };
    HFONT m_font { 0 };
    HGDIOBJ m_old { 0 };
    int m_line { 1 };
    int m_average { 1 };
    int m_field { 1 };
};

// The periods of an entry, "Mon d - Mon d" each, with where each starts in it.
struct Period {
    std::string text;
    size_t at;
};

std::vector<Period> periods_of(const std::string& text) {
    static const std::regex period("[A-Z][a-z]{2} ?[0-9]+ - [A-Z][a-z]{2} ?[0-9]+");
    std::vector<Period> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), period); it != std::sregex_iterator(); ++it)
        out.push_back({ it->str(), size_t(it->position()) });
    return out;
}

// The dialogs are laid out in units of the 8-point dialog font of the period: 6 by 13 pixels.
TEST(PlantingPeriodField, TheDialogFontKeepsTheUnitsTheLayoutsWereMadeIn) {
    DialogFont font;
    EXPECT_EQ(font.average_width(), 6);
    EXPECT_EQ(font.line_height(), 13);
    EXPECT_EQ(font.field_width(), 94);
}

TEST(PlantingPeriodField, EveryVegetableInEveryZoneShowsEachPeriodWholeOnItsOwnLine) {
    DialogFont font;
    int two_period_entries = 0;
    for (int veg = 0; veg < cVegName; ++veg) {
        for (int zone = 1; zone <= 6; ++zone) {
            std::string text = szPlantDate[TlvVegZonePeriod(TlvVegGetRecord(veg), zone)];
            SCOPED_TRACE(std::string(szVegName[veg]) + " in zone " + std::to_string(zone) + ": \"" + text +
                         "\"");
            std::vector<Period> periods = periods_of(text);
            if (periods.empty()) continue; // "not recommended": no period
            ASSERT_LE(periods.size(), 2u);
            EXPECT_EQ(font.wrapped_lines(text), int(periods.size()));
            for (const Period& p : periods)
                EXPECT_LE(font.width(p.text), font.field_width())
                    << "\"" << p.text << "\" does not fit one line";
            if (periods.size() == 2) {
                ++two_period_entries;
                // The line breaks before the second period: its first word does not fit beside
                // the first period.
                std::string first_line = text.substr(0, periods[1].at + 3);
                EXPECT_GT(font.width(first_line), font.field_width())
                    << "the first line would read \"" << first_line << "\"";
            }
        }
    }
    EXPECT_GT(two_period_entries, 0);
}

} // namespace
