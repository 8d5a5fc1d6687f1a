// Every line of the five detail files must fit a text window of the default size without
// horizontal scrolling. The lines are measured as the text window shows them: an edit control
// given the font that the text window gives its own edit control, measured with GetTextExtent on
// a screen DC, inside the platform (headless).
#include "textview/tvfont.h"
#include "win16.h"
#include "entry/platform_init.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// The width of the edit control's text area in a text window of the default size.
constexpr int kMaxLineWidth = 450;

constexpr std::array<const char*, 5> kFiles = { "planta_e.txt", "plantg_p.txt", "plantp_w.txt", "pests.txt",
                                                "diseases.txt" };

std::string read_file(const std::string& name) {
    std::ifstream in(std::string(TILVARA_DATA_DIR) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class LineWidth : public ::testing::Test {
  protected:
    void SetUp() override {
        m_edit =
            CreateWindow("edit", NULL, WS_POPUP | ES_MULTILINE | ES_READONLY, 0, 0, 200, 100, 0, 0, 0, NULL);
        ASSERT_NE(m_edit, 0);
        TlvFontInitialize(m_edit, &m_font);
        HFONT font = HFONT(SendMessage(m_edit, WM_GETFONT, 0, 0L));
        ASSERT_NE(font, 0) << "the text window gave its edit control no font";
        m_dc = GetDC(0);
        ASSERT_NE(m_dc, 0);
        m_old = SelectObject(m_dc, font);
    }
    void TearDown() override {
        if (m_dc) {
            SelectObject(m_dc, m_old);
            ReleaseDC(0, m_dc);
        }
        if (m_edit) DestroyWindow(m_edit);
        TlvFontDeinitialize(&m_font);
    }
    int width(const std::string& s) const { return LOWORD(GetTextExtent(m_dc, s.data(), int(s.size()))); }

    HWND m_edit { 0 };
    TLVFONT m_font {};
    HDC m_dc { 0 };
    HGDIOBJ m_old { 0 };
};

// The measure itself: the font is the proportional System font, and a line's width grows with
// its text, so that a long line of the files cannot pass for a short one.
TEST_F(LineWidth, MeasuresLinesInTheSystemFont) {
    EXPECT_GT(width("WWWW"), width("iiii")) << "not a proportional font";
    EXPECT_EQ(width("Tomato hornworms"), width("Tomato ") + width("hornworms"));
    EXPECT_GT(width(std::string(80, 'e')), kMaxLineWidth);
}

TEST_F(LineWidth, EveryLineOfTheDetailFilesFitsTheDefaultTextWindow) {
    for (const char* file : kFiles) {
        const std::string text = read_file(file);
        ASSERT_FALSE(text.empty()) << file << " missing or empty";
        size_t start = 0;
        for (int line = 1; start < text.size(); ++line) {
            size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            std::string s = text.substr(start, end - start);
            if (!s.empty() && s.back() == '\r') s.pop_back();
            EXPECT_LE(width(s), kMaxLineWidth) << file << " line " << line << " is too wide: \"" << s << "\"";
            start = end + 1;
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    setenv("TILVARA_DISPLAY", "headless", 1);
    unsetenv("TILVARA_AUTOMATION");
    return platform::run_program(argc, argv, [](HINSTANCE, LPSTR, int) { return RUN_ALL_TESTS(); });
}
