// Menus and accelerators with the mouse and the keyboard.
#include "mdi_fixture.h"

namespace mdi_test {
namespace {

using Menus = MdiDemo;

// An open menu runs a nested message loop, visible as a loop depth above 0. The command must not
// arrive while the popup is up, and must arrive exactly once after the choice.
TEST_F(Menus, ClickingABarItemOpensItsPopupAndAChoiceArrivesAfterItCloses) {
    clear_log();
    click_bar(frame().client.left + 12); // "File"
    ASSERT_EQ(popups().size(), 1u);
    EXPECT_GT(app.state().loop_depth, 0);
    EXPECT_TRUE(logged("initpopup:0:0"));
    EXPECT_TRUE(commands().empty());

    click_popup_item(popup_items("File"), 0); // New
    EXPECT_TRUE(popups().empty());
    EXPECT_EQ(app.state().loop_depth, 0);
    // The entry ends with the source: 0 for a menu choice, 1 for an accelerator.
    EXPECT_EQ(commands(), std::vector<std::string> { "cmd:1001:0" });
    EXPECT_TRUE(child("Child 3").active);
}

TEST_F(Menus, APopupWhoseTextStartsWithBackspaceSitsAtTheRightEndOfTheBar) {
    auto f = frame();
    clear_log();
    click_bar(f.client.right - 12);
    ASSERT_EQ(popups().size(), 1u);
    // Position 4 is the fifth popup, Help; the 0 says that it is not a system menu.
    EXPECT_TRUE(logged("initpopup:4:0"));
    // Its popup opens under the right end, not after "Options".
    EXPECT_GT(popups().front().rect.left, f.client.left + f.client.width() / 2);
    // The gap between Options and Help is no item: a click there closes the menu.
    click_bar(f.client.left + f.client.width() * 3 / 4);
    // No Escape is needed: the one click closes the popup and leaves the menu loop as well.
    EXPECT_TRUE(popups().empty());
    EXPECT_EQ(app.state().loop_depth, 0);
}

// One row is a sequence of keys, played in order, with the popup that has to open on the way and
// the single command that has to come out.
struct KeyboardCase {
    const char* what;
    std::vector<std::pair<std::string, unsigned>> keys;
    const char* popup_opened; // the WM_INITMENUPOPUP it must log
    const char* command;
};
std::ostream& operator<<(std::ostream& out, const KeyboardCase& c) { return out << c.what; }

class MenuKeyboard : public MdiDemo, public ::testing::WithParamInterface<KeyboardCase> {};

TEST_P(MenuKeyboard, ChoosesTheCommand) {
    const auto& c = GetParam();
    clear_log();
    for (auto& [k, mods] : c.keys)
        app.key(k, mods);
    EXPECT_TRUE(logged(c.popup_opened));
    // Comparing the whole list also rejects a second command or a repeated one.
    EXPECT_EQ(commands(), std::vector<std::string> { c.command });
    EXPECT_TRUE(popups().empty());
    EXPECT_EQ(app.state().loop_depth, 0);
}

// Alt or F10 alone selects File without opening it. Right then reaches Window at position 1, while
// Left wraps to Help at 4 and on to Options at 3. Enter or Down opens the popup with its first
// item selected, so a further Enter takes that item and a further Down moves to the second, as
// from 1001 to 1002 in File.
INSTANTIATE_TEST_SUITE_P(
    Keys, MenuKeyboard,
    ::testing::Values(KeyboardCase { "Alt+F then a mnemonic",
                                     { { "F", Alt }, { "N", NoModifiers } },
                                     "initpopup:0:0",
                                     "cmd:1001:0" },
                      KeyboardCase { "Alt, Right, Enter opens Window; Enter takes Tile",
                                     { { "Alt", NoModifiers },
                                       { "Right", NoModifiers },
                                       { "Enter", NoModifiers },
                                       { "Enter", NoModifiers } },
                                     "initpopup:1:0",
                                     "cmd:1010:0" },
                      KeyboardCase { "Alt, Down opens File; Down goes to Close",
                                     { { "Alt", NoModifiers },
                                       { "Down", NoModifiers },
                                       { "Down", NoModifiers },
                                       { "Enter", NoModifiers } },
                                     "initpopup:0:0",
                                     "cmd:1002:0" },
                      KeyboardCase { "F10, Left wraps round to Help, then Options",
                                     { { "F10", NoModifiers },
                                       { "Left", NoModifiers },
                                       { "Left", NoModifiers },
                                       { "Down", NoModifiers },
                                       { "Enter", NoModifiers } },
                                     "initpopup:3:0",
                                     "cmd:1040:0" },
                      KeyboardCase { "Right moves from open popup to open popup",
                                     { { "W", Alt }, { "Right", NoModifiers }, { "L", NoModifiers } },
                                     "initpopup:2:0",
                                     "cmd:1021:0" }));

TEST_F(Menus, DownSkipsTheSeparator) {
    app.key("F", Alt);
    // The popup opens with New selected, so this Down reaches Close.
    app.key("Down");
    app.key("Down"); // past the separator to Exit
    // The exit is announced before the key that causes it.
    app.expect_exit();
    app.key("Enter");
    EXPECT_EQ(app.wait_for_exit(), 0);
}

TEST_F(Menus, EscapeClosesThePopupThenLeavesTheBar) {
    clear_log();
    app.key("F", Alt);
    ASSERT_EQ(popups().size(), 1u);
    app.key("Escape");
    EXPECT_TRUE(popups().empty());
    // Closing the popup is only the first level: the menu loop goes on until the second Escape.
    EXPECT_GT(app.state().loop_depth, 0); // the bar is still selected
    app.key("Escape");
    EXPECT_EQ(app.state().loop_depth, 0);
    EXPECT_TRUE(commands().empty());
    // Keys go to the document window again, not to the menu.
    app.key("N", Ctrl);
    // Source 1 shows that Ctrl+N was translated as an accelerator, which happens only once the
    // menu has let go of the keyboard.
    EXPECT_EQ(commands(), std::vector<std::string> { "cmd:1001:1" });
}

TEST_F(Menus, AGrayedItemIsNotChosenByMouseMnemonicOrAccelerator) {
    auto items = popup_items("Options");
    ASSERT_GE(items.size(), 2u);
    // Guards the test itself: if the item were enabled, the attempts below would prove nothing.
    ASSERT_TRUE(items[1].grayed);
    clear_log();
    app.key("O", Alt);
    // The click and the mnemonic are tried on the same open popup, and the log is checked once at
    // the end for all three attempts.
    click_popup_item(items, 1);
    app.key("G");
    app.key("Escape");
    app.key("Escape");
    // The accelerator has to be tried outside the menu loop, or the menu would take the key and
    // the attempt would not count.
    ASSERT_EQ(app.state().loop_depth, 0);
    app.key("G", Ctrl | Shift);
    EXPECT_TRUE(commands().empty());
}

TEST_F(Menus, ACheckedItemShowsItsMarkAndTheProgramTogglesIt) {
    ASSERT_TRUE(popup_items("Options")[0].checked);
    // The menu is read again after each choice because popup_items() returns a copy. Toggling
    // twice shows that the mark can be set as well as removed.
    menu("O", "C");
    EXPECT_FALSE(popup_items("Options")[0].checked);
    menu("O", "C");
    EXPECT_TRUE(popup_items("Options")[0].checked);
}

TEST_F(Menus, TheSystemMenuOpensWithAltSpaceAndItsCloseEndsTheProgram) {
    clear_log();
    app.key("Space", Alt);
    ASSERT_EQ(popups().size(), 1u);
    // The flag 1 marks a system menu; the File popup would log "initpopup:0:0".
    EXPECT_TRUE(logged("initpopup:0:1"));
    // It opens under the frame's system-menu box.
    auto f = frame();
    EXPECT_LT(popups().front().rect.left - f.rect.left, 10);
    app.expect_exit();
    app.key("C");
    EXPECT_EQ(app.wait_for_exit(), 0);
}

TEST_F(Menus, AcceleratorsSendCommandsWithTheirModifiersOnly) {
    struct Case {
        const char* key;
        unsigned mods;
        const char* command; // nullptr: none
    };
    // Modifiers must match exactly: Ctrl+N is a command but Ctrl+Shift+N is not, and F5 needs its
    // Shift. F1 has to stay last, because it opens a message box that would take the keys of any
    // row after it.
    const Case cases[] = {
        { "N", Ctrl, "cmd:1001:1" }, { "F4", Shift, "cmd:1010:1" },       { "F5", Shift, "cmd:1011:1" },
        { "F2", Alt, "cmd:1043:1" }, { "N", Ctrl | Shift, nullptr },      { "F5", NoModifiers, nullptr },
        { "F2", Ctrl, nullptr },     { "F1", NoModifiers, "cmd:1050:1" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " mods " + std::to_string(c.mods));
        // All rows share one program, so the log is emptied for each; otherwise the commands of
        // earlier rows would break the exact comparison.
        clear_log();
        app.key(c.key, c.mods);
        if (c.command)
            EXPECT_EQ(commands(), std::vector<std::string> { c.command });
        else
            EXPECT_TRUE(commands().empty());
    }
    // F1 opened the help box.
    auto box = app.message_box();
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->icon, "asterisk");
}

} // namespace
} // namespace mdi_test
