// The modeless Find and Replace dialogs: what they tell their owner, and which controls the
// flags hide or disable. The demo's loop gives them their keyboard through IsDialogMessage.
#include "commdlg/dialog_ids.h"
#include "commdlg_app.h"
#include "win16/commdlg.h"

using namespace commdlg_test;
using namespace tilvara_test;
namespace ids = platform::commdlg::find_ids;

namespace {

// The flags that say what happened. Masking with all four and comparing with one proves that the
// expected flag is set and the other three are clear.
constexpr DWORD kActions = FR_FINDNEXT | FR_REPLACE | FR_REPLACEALL | FR_DIALOGTERM;

DWORD flags_of(const Entry& e) { return static_cast<DWORD>(std::stoul(e["flags"], nullptr, 16)); }

class FindDialogTest : public DialogsDemo {
  protected:
    void SetUp() override { start(); }
};

TEST_F(FindDialogTest, EachButtonSendsTheRegisteredMessageWithItsFlag) {
    command(kReplace, FR_DOWN);
    auto dlg = dialog("Replace");
    app.type("bean");
    // "bean" went to the field that has the focus when the dialog opens; Alt+P moves to the
    // replacement field before "pea" is typed.
    app.key("P", Alt);
    app.type("pea");
    struct Case {
        const char* name;
        int button;
        DWORD action;
        bool match_case;
    };
    // All cases share one dialog, so their order matters: Match Case stays on once it is clicked,
    // and Cancel comes last because it closes the dialog.
    const Case cases[] = {
        { "Find Next", IDOK, FR_FINDNEXT, false },
        { "Replace, with Match Case", ids::kReplace, FR_REPLACE, true },
        { "Replace All", ids::kReplaceAll, FR_REPLACEALL, true },
        { "Cancel", IDCANCEL, FR_DIALOGTERM, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is read only when the case wants Match Case, so the first case does not look for
        // an "fr" entry before one exists. The second case finds the flag clear and clicks; the
        // third and fourth find it set and must not click, since that would turn it off again.
        if (c.match_case && !(flags_of(last("fr")) & FR_MATCHCASE)) click(dlg, ids::kMatchCase);
        click(dlg, c.button);
        Entry e = last("fr");
        DWORD flags = flags_of(e);
        EXPECT_EQ(flags & kActions, c.action);
        EXPECT_EQ((flags & FR_MATCHCASE) != 0, c.match_case);
        EXPECT_EQ(flags & FR_WHOLEWORD, 0u);
        EXPECT_NE(flags & FR_DOWN, 0u); // the Replace dialog keeps the record's direction
        EXPECT_EQ(e["what"], "bean");
        EXPECT_EQ(e["with"], "pea");
    }
    EXPECT_FALSE(dialog_open("Replace"));
}

TEST_F(FindDialogTest, TheKeyboardFindsAndEscapeEndsTheDialogAfterTellingTheOwner) {
    command(kFind, FR_DOWN);
    app.type("cat");
    app.key("Enter");
    Entry find = last("fr");
    // Adding FR_DOWN to the mask checks the direction and the action in one comparison.
    EXPECT_EQ(flags_of(find) & (kActions | FR_DOWN), static_cast<DWORD>(FR_FINDNEXT | FR_DOWN));
    EXPECT_EQ(find["what"], "cat");

    app.key("U", Alt); // &Up
    app.key("Enter");
    EXPECT_EQ(flags_of(last("fr")) & FR_DOWN, 0u);

    app.key("Escape");
    // The closing message is logged like the others, so the owner learns of the end even though no
    // button was clicked.
    EXPECT_EQ(flags_of(last("fr")) & kActions, static_cast<DWORD>(FR_DIALOGTERM));
    EXPECT_FALSE(dialog_open("Find"));

    // The record's buffer kept the text: the next dialog shows it.
    command(kFind);
    EXPECT_EQ(text(dialog("Find"), ids::kFindWhat), "cat");
}

TEST_F(FindDialogTest, FlagsHideOrDisableTheOptions) {
    struct Case {
        const char* name;
        DWORD flags;
        bool visible;
        bool enabled;
    };
    const Case cases[] = {
        { "no flags", 0, true, true },
        { "FR_HIDEUPDOWN, FR_HIDEMATCHCASE, FR_HIDEWHOLEWORD",
          FR_HIDEUPDOWN | FR_HIDEMATCHCASE | FR_HIDEWHOLEWORD, false, true },
        { "FR_NOUPDOWN, FR_NOMATCHCASE, FR_NOWHOLEWORD", FR_NOUPDOWN | FR_NOMATCHCASE | FR_NOWHOLEWORD, true,
          false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        command(kFind, c.flags);
        auto dlg = dialog("Find");
        for (int id : { ids::kDirection, ids::kUp, ids::kDown, ids::kMatchCase, ids::kWholeWord }) {
            SCOPED_TRACE(id);
            auto w = control(dlg, id);
            EXPECT_EQ(w.visible, c.visible);
            // A hidden control's enabled state is not compared, and kDirection is checked for
            // visibility only.
            if (c.visible && id != ids::kDirection) {
                EXPECT_EQ(w.enabled, c.enabled);
            }
        }
        EXPECT_TRUE(control(dlg, ids::kFindWhat).visible);
        app.key("Escape");
        // Each case opens a dialog with the same caption, so the old one must be gone or the next
        // lookup could find it.
        ASSERT_FALSE(dialog_open("Find"));
    }
}

TEST_F(FindDialogTest, FindNextIsDisabledWhileTheFieldIsEmpty) {
    command(kReplace);
    auto dlg = dialog("Replace");
    auto enabled = [&](int id) { return control(dlg, id).enabled; };
    for (int id : { IDOK, ids::kReplace, ids::kReplaceAll })
        EXPECT_FALSE(enabled(id)) << id;
    app.key("Enter"); // the default button is disabled: nothing is sent
    // The log of a newly started program may be empty, and back() on an empty vector is undefined,
    // so empty() is tested first.
    EXPECT_TRUE(log().empty() || log().back().kind != "fr");

    app.type("x");
    for (int id : { IDOK, ids::kReplace, ids::kReplaceAll })
        EXPECT_TRUE(enabled(id)) << id;
    // Removes the only character, so the button must follow the field in both directions, not just
    // switch on once.
    app.key("Backspace");
    EXPECT_FALSE(enabled(IDOK));
    EXPECT_TRUE(enabled(IDCANCEL));
}

} // namespace
