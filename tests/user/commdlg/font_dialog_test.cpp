// The Font dialog: its lists, choosing a face, style, size and effects, and Cancel.
#include "commdlg/dialog_ids.h"
#include "commdlg_app.h"
#include "win16/commdlg.h"
#include <algorithm>

using namespace commdlg_test;
using namespace tilvara_test;
using namespace platform::commdlg::font_ids;

namespace {

// What the text window asks for.
constexpr long kTextWindowFlags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_EFFECTS;

class FontDialogTest : public DialogsDemo {
  protected:
    void SetUp() override { start(); }
};

TEST_F(FontDialogTest, ChoosingAFaceStyleSizeAndEffectsFillsTheLogfont) {
    command(kFont, kTextWindowFlags);
    auto dlg = dialog("Font");
    auto faces = items(dlg, kFaces);
    for (const char* f : { "Courier", "Helv", "Liberation Serif", "System", "Tms Rmn" })
        EXPECT_NE(std::find(faces.begin(), faces.end(), f), faces.end()) << f;
    // Only equal neighbours are found, so this relies on the list keeping equal names next to each
    // other, as a sorted list does.
    EXPECT_EQ(std::adjacent_find(faces.begin(), faces.end()), faces.end()) << "a face listed twice";
    EXPECT_EQ(items(dlg, kStyles), (std::vector<std::string> { "Regular", "Italic", "Bold", "Bold Italic" }));
    EXPECT_EQ(items(dlg, kSizes).front(), "8");
    EXPECT_EQ(items(dlg, kSizes).back(), "72");
    // It opens on the LOGFONT it was given: the system font.
    EXPECT_EQ(text(dlg, kFace), "System");
    EXPECT_EQ(text(dlg, kStyle), "Bold");

    // The list follows what is typed.
    auto faces_list = control(dlg, kFaces);
    // Fetches the list anew on each call. Without a selection it gives an empty string, so a
    // comparison fails cleanly instead of indexing with -1.
    auto selected = [&] {
        auto l = app.list(faces_list.hwnd);
        return l.selection < 0 ? std::string() : l.items[static_cast<size_t>(l.selection)];
    };
    // "liberation s" fits both Sans and Serif, and the first in the list is selected; four more
    // letters leave only Serif. The lower case typed here shows that matching ignores case.
    app.type("liberation s");
    EXPECT_EQ(selected(), "Liberation Sans");
    app.type("erif");
    EXPECT_EQ(selected(), "Liberation Serif");
    app.key("Y", Alt);
    app.type("Italic");
    app.key("S", Alt);
    app.type("14");
    app.key("U", Alt); // Underline
    app.key("C", Alt);
    app.key("Down"); // Black to Maroon
    app.key("Enter");

    EXPECT_FALSE(dialog_open("Font"));
    Entry e = last("font");
    EXPECT_EQ(e.result, "1");
    EXPECT_EQ(e["face"], "Liberation Serif"); // the list's spelling
    // 14 points at 96 dots per inch are 14 * 96 / 72 = 18.67 pixels, rounded to 19. In a LOGFONT a
    // negative height means the character height, without internal leading.
    EXPECT_EQ(e["height"], "-19");
    // The dialog opened on Bold, so 400, the normal weight, shows that choosing Italic replaced
    // the whole style.
    EXPECT_EQ(e["weight"], "400");
    EXPECT_EQ(e["italic"], "1");
    EXPECT_EQ(e["underline"], "1");
    EXPECT_EQ(e["strikeout"], "0");
    // The size is reported in tenths of a point, so 14 gives 140.
    EXPECT_EQ(e["points"], "140");
    // A COLORREF keeps red in its lowest byte, so Maroon, half-strength red, is 0x80.
    EXPECT_EQ(e["color"], "0x80");
}

TEST_F(FontDialogTest, ABadSizeIsRefusedAndCancelLeavesTheLogfont) {
    command(kFont, kTextWindowFlags);
    auto dlg = dialog("Font");
    // Choosing another face first means that Cancel has a real change to discard when "same" is
    // checked below.
    app.type("Courier");
    app.key("S", Alt);
    app.type("big");
    app.key("Enter");
    auto box = app.message_box();
    ASSERT_TRUE(box.has_value());
    EXPECT_NE(box->text.find("Size must be a number"), std::string::npos) << box->text;
    answer("OK");
    // The refusal must leave the dialog open, so that the size can be corrected or the dialog
    // cancelled.
    ASSERT_TRUE(dialog_open("Font"));
    click(dlg, IDCANCEL);
    Entry e = last("font");
    EXPECT_EQ(e.result, "0");
    EXPECT_EQ(e["same"], "1");
    EXPECT_EQ(e["error"], "0x0");
}

TEST_F(FontDialogTest, WithoutEffectsTheirControlsAreHidden) {
    // The same flags as the text window's, less CF_EFFECTS, so the hidden controls can be put down
    // to that one flag.
    command(kFont, CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT);
    auto dlg = dialog("Font");
    for (int id : { kStrikeout, kUnderline, kColor })
        EXPECT_FALSE(control(dlg, id).visible) << id;
    EXPECT_TRUE(control(dlg, kSample).visible);
    app.key("Escape");
    EXPECT_EQ(last("font").result, "0");
}

} // namespace
