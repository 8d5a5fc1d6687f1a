// Dialogs and message boxes with the keyboard and the mouse.
#include "mdi_fixture.h"

namespace mdi_test {
namespace {

// Drives the demonstration program's dialogs and message boxes with simulated keys and clicks,
// then checks focus, enabled state and the program's own log. The fixture starts a fresh program
// for each test; a test opens a box through menu mnemonics and reads the outcome from entries such
// as "dialog:1" or "box:6". The log accumulates, so where an earlier entry could satisfy a check
// it is cleared first. A WindowInfo is a snapshot, so the state of a window is fetched again after
// an action.
class Dialogs : public MdiDemo {
  protected:
    WindowInfo open_modal() {
        menu("D", "M");
        return app.find_window(by_class("Dialog").with_text("Modal Dialog").visible());
    }
    // Gives the control id, which is fixed by the template, instead of a window handle. With no
    // focus at all it returns 0 without looking up window 0.
    int focused_id() {
        int f = app.state().focus;
        return f ? app.window(f).id : 0;
    }
};

TEST_F(Dialogs, TabAndShiftTabFollowTheTabStopsInTemplateOrder) {
    open_modal();
    // The edit is the first tab stop; only the first radio button of its group is one.
    const int order[] = { 201, 203, 204, 206, 1, 2, 201 };
    // The table ends with 201 again, so the six Tabs also prove the wrap from the last control to
    // the first.
    EXPECT_EQ(focused_id(), order[0]);
    for (size_t i = 1; i < std::size(order); ++i) {
        app.key("Tab");
        EXPECT_EQ(focused_id(), order[i]) << "after " << i << " Tab";
    }
    // Counts down without taking the unsigned index below zero: i starts at 6 and the test
    // decrements it, so the body sees 5 to 0. The first Shift+Tab therefore wraps from 201 back to
    // 2.
    for (size_t i = std::size(order) - 1; i-- > 0;) {
        app.key("Tab", Shift);
        EXPECT_EQ(focused_id(), order[i]) << "Shift+Tab back to " << i;
    }
}

TEST_F(Dialogs, ArrowsMoveWithinAGroupOfRadioButtonsAndWrap) {
    open_modal();
    // From the edit, 201, three Tabs pass 203 and 204 and stop on 206, the first radio button.
    for (int i = 0; i < 3; ++i)
        app.key("Tab");
    ASSERT_EQ(focused_id(), 206);
    // The steps are cumulative, each starting where the last one ended. Down from 208 wraps to 206
    // and Up from 206 wraps to 208; Right and Left then behave as Down and Up do, across the same
    // two ends.
    const std::pair<const char*, int> steps[] = { { "Down", 207 }, { "Down", 208 },  { "Down", 206 },
                                                  { "Up", 208 },   { "Right", 206 }, { "Left", 208 } };
    for (auto& [k, id] : steps) {
        app.key(k);
        EXPECT_EQ(focused_id(), id) << k;
    }
}

TEST_F(Dialogs, AltAndALabelsMnemonicFocusTheControlAfterIt) {
    open_modal();
    // Moves the focus off the edit first. It starts there, so without this step Alt+N could do
    // nothing and the check would still pass.
    app.key("Tab");
    ASSERT_EQ(focused_id(), 203);
    app.key("N", Alt);
    EXPECT_EQ(focused_id(), 201);
    app.type("abc");
    // Typing shows that the edit really receives characters, and the exact match that Alt+N left
    // no letter of its own in it.
    EXPECT_EQ(app.edit(app.find_window(by_id(201).visible()).hwnd).text, "abc");
}

TEST_F(Dialogs, KeysAndTheSystemMenuEndTheDialog) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, unsigned>> keys;
        int result;
    };
    // The results are the standard ids, 1 for OK and 2 for Cancel. The second case moves to a
    // control that is not a push button, where Enter must still find the default one.
    const Case cases[] = {
        { "Enter goes to the default button", { { "Enter", NoModifiers } }, 1 },
        { "Enter from a check box still goes to the default",
          { { "Tab", NoModifiers }, { "Enter", NoModifiers } },
          1 },
        { "Escape cancels", { { "Escape", NoModifiers } }, 2 },
        { "the system menu's Close cancels", { { "Space", Alt }, { "C", NoModifiers } }, 2 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases run in one program. Without this, the "dialog:1" of the first case would
        // satisfy the second.
        clear_log();
        open_modal();
        for (auto& [k, mods] : c.keys)
            app.key(k, mods);
        EXPECT_TRUE(logged("dialog:" + std::to_string(c.result)));
        EXPECT_FALSE(app.try_find_window(by_class("Dialog").visible()).has_value());
    }
}

TEST_F(Dialogs, AModalDialogDisablesItsOwnerAndGivesItBackActive) {
    auto dlg = open_modal();
    EXPECT_EQ(dlg.owner, frame().hwnd);
    EXPECT_FALSE(frame().enabled);
    EXPECT_TRUE(dlg.active);
    // A click on the disabled frame does nothing.
    clear_log();
    // The same spot opens the File popup when the frame is enabled, so an empty popup list shows
    // that the click was swallowed.
    click_bar(frame().client.left + 12);
    EXPECT_TRUE(popups().empty());
    app.click_window(app.find_window(by_class("Button").with_text("OK").in(dlg.hwnd)));
    EXPECT_TRUE(logged("dialog:1"));
    auto f = frame();
    EXPECT_TRUE(f.enabled);
    EXPECT_TRUE(f.active);
    // The modal dialog runs its own message loop; depth 0 shows that it has unwound and that no
    // menu loop is left either.
    EXPECT_EQ(app.state().loop_depth, 0);
}

TEST_F(Dialogs, AMissingTemplateGivesMinusOne) {
    menu("D", "T");
    EXPECT_TRUE(logged("dialog:-1"));
    // A dialog that could not be created must not leave its owner disabled, or the program could
    // no longer be used.
    EXPECT_TRUE(frame().enabled);
}

TEST_F(Dialogs, AModelessDialogTakesItsKeysWhileTheFrameStaysEnabled) {
    menu("D", "L");
    auto dlg = app.find_window(by_class("Dialog").with_text("Modeless Dialog").visible());
    EXPECT_TRUE(frame().enabled);
    // Unlike a modal dialog, this one is open with no nested loop, so the Tab and Escape below
    // have to be handled from the program's main loop.
    EXPECT_EQ(app.state().loop_depth, 0);
    EXPECT_EQ(app.window(app.state().focus).id, 301);
    app.key("Tab");
    EXPECT_EQ(app.window(app.state().focus).id, 2);
    app.key("Escape");
    // A modeless dialog ends by being destroyed and returns no result, so the log is searched for
    // its destruction and not for a "dialog:" entry.
    EXPECT_TRUE(logged("destroy:modeless"));
    EXPECT_FALSE(app.try_find_window(by_class("Dialog").visible()).has_value());
    (void)dlg;
}

struct BoxCase {
    const char* item; // mnemonic in the Dialog menu
    const char* icon;
    std::vector<std::string> buttons;
    std::string press; // a button's text, or a key
    int result;        // 0: the box stays open
};
// GoogleTest prints the parameter through this operator. The item alone would not tell rows apart:
// "O" is answered once by its button and once by Enter.
std::ostream& operator<<(std::ostream& out, const BoxCase& c) { return out << c.item << " " << c.press; }

class MessageBoxes : public MdiDemo, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(MessageBoxes, AnswerPerButtonAndKey) {
    const auto& c = GetParam();
    menu("D", c.item);
    auto box = app.message_box();
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->icon, c.icon);
    EXPECT_EQ(box->buttons, c.buttons);
    EXPECT_EQ(box->owner, frame().hwnd);
    EXPECT_FALSE(frame().enabled);
    // Cleared while the box is already open, so whatever is logged afterwards comes from the
    // answer. The message is posted straight to the frame, which being disabled does not prevent.
    clear_log();
    // A press that matches a button's text is clicked; other values, here "Enter" and "Escape",
    // are sent as keys.
    if (std::find(c.buttons.begin(), c.buttons.end(), c.press) != c.buttons.end())
        app.click_window(app.find_window(by_class("Button").with_text(c.press).in(box->hwnd)));
    else
        app.key(c.press);
    // A box with Yes and No but no Cancel has no answer for Escape: it must stay open and log
    // nothing.
    if (c.result == 0) {
        EXPECT_TRUE(app.message_box().has_value());
        EXPECT_TRUE(log().empty());
        return;
    }
    EXPECT_FALSE(app.message_box().has_value());
    EXPECT_TRUE(logged("box:" + std::to_string(c.result)));
    EXPECT_TRUE(frame().enabled);
    EXPECT_TRUE(frame().active);
}

const std::vector<std::string> kOk { "OK" }, kOkCancel { "OK", "Cancel" }, kYesNo { "Yes", "No" },
    kYesNoCancel { "Yes", "No", "Cancel" };

// Results are the standard ids: 1 OK, 2 Cancel, 6 Yes, 7 No. "Y" and "S" show the same icon and
// buttons, but Enter gives 6 in one and 7 in the other, because the default button of "S" is the
// second.
INSTANTIATE_TEST_SUITE_P(
    Answers, MessageBoxes,
    ::testing::Values(
        BoxCase { "O", "asterisk", kOk, "OK", 1 }, BoxCase { "O", "asterisk", kOk, "Enter", 1 },
        BoxCase { "C", "exclamation", kOkCancel, "OK", 1 },
        BoxCase { "C", "exclamation", kOkCancel, "Cancel", 2 },
        BoxCase { "C", "exclamation", kOkCancel, "Escape", 2 },
        BoxCase { "C", "exclamation", kOkCancel, "Enter", 1 }, BoxCase { "Y", "question", kYesNo, "Yes", 6 },
        BoxCase { "Y", "question", kYesNo, "No", 7 }, BoxCase { "Y", "question", kYesNo, "Enter", 6 },
        BoxCase { "Y", "question", kYesNo, "Escape", 0 }, BoxCase { "A", "hand", kYesNoCancel, "Yes", 6 },
        BoxCase { "A", "hand", kYesNoCancel, "No", 7 }, BoxCase { "A", "hand", kYesNoCancel, "Cancel", 2 },
        BoxCase { "A", "hand", kYesNoCancel, "Escape", 2 }, BoxCase { "S", "question", kYesNo, "Enter", 7 }));

TEST_F(Dialogs, ATaskModalBoxDisablesEveryTopLevelWindowUntilItCloses) {
    menu("D", "L");
    auto modeless = app.find_window(by_class("Dialog").with_text("Modeless Dialog").visible());
    // Back to the frame: a click on its caption.
    auto f = frame();
    // The menu keys need the frame to be active, and opening the modeless dialog took the
    // activation away. 60 pixels in is past the system-menu box at the left end of the caption.
    app.click(f.rect.left + 60, f.rect.top + 12);
    ASSERT_TRUE(frame().active);
    menu("D", "D");
    auto box = app.message_box();
    ASSERT_TRUE(box.has_value());
    for (auto& w : app.windows()) {
        // Leaves out child windows, hidden windows and the box itself, which must stay enabled to
        // be answered.
        if (w.parent != 0 || !w.visible || w.hwnd == box->hwnd) continue;
        EXPECT_FALSE(w.enabled) << w;
    }
    app.key("Enter");
    EXPECT_TRUE(logged("box:1"));
    EXPECT_TRUE(frame().enabled);
    // The modeless dialog is not the box's owner, yet it was disabled with the rest and has to be
    // enabled again as well.
    EXPECT_TRUE(app.window(modeless.hwnd).enabled);
}

} // namespace
} // namespace mdi_test
