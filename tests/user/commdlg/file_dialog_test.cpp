// The Open and Save As dialogs as a user meets them: typing a name, clicking in the lists,
// moving through folders, changing the filter, and the questions the flags ask for.
#include "commdlg/dialog_ids.h"
#include "commdlg_app.h"
#include "win16/commdlg.h"

using namespace commdlg_test;
using namespace tilvara_test;
using namespace platform::commdlg::file_ids;

namespace {

class FileDialogTest : public DialogsDemo {
  protected:
    void SetUp() override {
        // The names serve different tests: "Gamma.TXT" checks that case is ignored, "notes" has no
        // extension, and "sub" gives two levels to walk through. googletest builds a new fixture
        // for each test, so every test gets its own program and folder.
        start({ "alpha.txt", "beta.txt", "Gamma.TXT", "picture.bmp", "map.dib", "notes", "sub/inner.txt",
                "sub/deeper/deep.txt" });
    }
    // Focuses a field through its label's mnemonic, which selects its text, and types.
    void type_into_name(const std::string& text) {
        app.key("N", Alt);
        app.type(text);
    }
    // Works on the open dialog without the mouse, reading the selection back after each key. Both
    // loops are bounded, so a missing entry cannot hang the test; Enter is pressed regardless, and
    // the caller finds out from the lists that the folder did not change.
    void enter_folder_by_keyboard(const std::string& entry) {
        auto dlg = dialog("Open");
        app.key("D", Alt);
        auto folders = control(dlg, kFolders);
        for (int i = 0; i < 5 && app.list(folders.hwnd).selection < 0; ++i)
            app.key("Down");
        for (int i = 0; i < 10; ++i) {
            auto l = app.list(folders.hwnd);
            // The check for a negative selection must come first: -1 cast to size_t would index
            // far past the end of the items.
            if (l.selection >= 0 && l.items[static_cast<size_t>(l.selection)] == entry) break;
            app.key("Down");
        }
        app.key("Enter");
    }
    // A point inside the first row of a list box.
    void double_click_first_row(const WindowInfo& list) {
        // This hits the topmost visible row, which is the first item only while the list is not
        // scrolled.
        app.double_click(list.client.left + 10, list.client.top + 3);
    }
};

// What "*.txt" leaves of the files from SetUp. The order ignores case as well: by byte value
// "Gamma.TXT" would come first.
const std::vector<std::string> kTextFiles { "alpha.txt", "beta.txt", "Gamma.TXT" };

TEST_F(FileDialogTest, TypingANameAndEnterChoosesItInTheCurrentFolder) {
    command(kOpen, OFN_HIDEREADONLY);
    auto dlg = dialog("Open");
    EXPECT_EQ(items(dlg, kFiles), kTextFiles);
    EXPECT_EQ(items(dlg, kFolders), (std::vector<std::string> { "[..]", "[sub]" }));
    // The slash stays in base, so the label must end in the whole folder name and not just in the
    // same letters.
    std::string base = folder().substr(folder().rfind('/'));
    EXPECT_TRUE(text(dlg, kFolder).ends_with(base)) << text(dlg, kFolder);
    EXPECT_EQ(text(dlg, kName), "*.txt");
    EXPECT_FALSE(control(dlg, kReadOnly).visible);

    // No field is focused first: this relies on the dialog opening with the name field focused and
    // its "*.txt" selected, so that typing replaces it.
    app.type("beta.txt");
    app.key("Enter");
    EXPECT_FALSE(dialog_open("Open"));
    Entry e = last("open");
    EXPECT_EQ(e.result, "1");
    EXPECT_EQ(e["file"], folder() + "/beta.txt");
    EXPECT_EQ(e["title"], "beta.txt");
    // Both offsets count from zero in the full path. With a folder of "/tmp/x", 6 characters long,
    // the path is "/tmp/x/beta.txt": the name starts at 7 and the extension, after its dot, at 12.
    EXPECT_EQ(e["offset"], std::to_string(folder().size() + 1));
    EXPECT_EQ(e["ext"], std::to_string(folder().size() + 6));
    EXPECT_EQ(e["filter"], "1");
    EXPECT_EQ(e["guard"], "1");

    // A name without an extension gets the default one when no such file exists.
    command(kOpen, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST);
    // Only "alpha.txt" exists, so the extension has to be added before OFN_FILEMUSTEXIST is
    // applied; otherwise a "File not found." box would appear here.
    app.type("alpha");
    app.key("Enter");
    EXPECT_EQ(last("open")["file"], folder() + "/alpha.txt");
}

TEST_F(FileDialogTest, DoubleClickingAFileInTheListChoosesIt) {
    command(kOpen, OFN_HIDEREADONLY);
    double_click_first_row(control(dialog("Open"), kFiles));
    EXPECT_FALSE(dialog_open("Open"));
    EXPECT_EQ(last("open")["file"], folder() + "/alpha.txt");
}

TEST_F(FileDialogTest, MovingThroughFoldersAndTheCurrentDirectory) {
    struct Case {
        const char* name;
        DWORD flags;
        bool cwd_follows;
    };
    // OFN_NOCHANGEDIR first: the other case moves the current directory.
    const Case cases[] = { { "OFN_NOCHANGEDIR", OFN_NOCHANGEDIR, false },
                           { "the old system's way", 0, true } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        command(kOpen, c.flags | OFN_HIDEREADONLY);
        auto dlg = dialog("Open");
        enter_folder_by_keyboard("[sub]");
        EXPECT_EQ(items(dlg, kFiles), (std::vector<std::string> { "inner.txt" }));
        EXPECT_EQ(items(dlg, kFolders), (std::vector<std::string> { "[..]", "[deeper]" }));
        EXPECT_TRUE(text(dlg, kFolder).ends_with("/sub")) << text(dlg, kFolder);

        double_click_first_row(control(dlg, kFolders)); // [..]
        EXPECT_EQ(items(dlg, kFiles), kTextFiles);

        // A folder's name typed as a file name enters the folder instead of closing the dialog,
        // and the field then goes back to the filter's pattern.
        type_into_name("sub");
        app.key("Enter");
        EXPECT_EQ(items(dlg, kFiles), (std::vector<std::string> { "inner.txt" }));
        EXPECT_EQ(text(dlg, kName), "*.txt");
        type_into_name("inner.txt");
        app.key("Enter");
        // Fatal, because the next case would otherwise find this dialog still open under the same
        // caption.
        ASSERT_FALSE(dialog_open("Open"));
        Entry e = last("open");
        EXPECT_EQ(e["file"], folder() + "/sub/inner.txt");
        EXPECT_EQ(e["cwd"], c.cwd_follows ? folder() + "/sub" : folder());
    }
}

TEST_F(FileDialogTest, ChangingTheFilterRefiltersTheList) {
    command(kOpen, OFN_HIDEREADONLY);
    auto dlg = dialog("Open");
    app.key("T", Alt);
    app.key("Down");
    EXPECT_EQ(text(dlg, kTypes), "Pictures (*.bmp;*.dib)");
    EXPECT_EQ(items(dlg, kFiles), (std::vector<std::string> { "map.dib", "picture.bmp" }));
    EXPECT_EQ(text(dlg, kName), "*.bmp;*.dib");

    // A pattern typed into the name field filters too.
    type_into_name("*E*");
    app.key("Enter");
    ASSERT_TRUE(dialog_open("Open"));
    // The typed pattern replaces the filter's own and ignores case: these three names contain an
    // "e", whatever their extension, while alpha.txt, Gamma.TXT and map.dib do not.
    EXPECT_EQ(items(dlg, kFiles), (std::vector<std::string> { "beta.txt", "notes", "picture.bmp" }));
    type_into_name("notes"); // exists without an extension: taken as it is
    app.key("Enter");
    Entry e = last("open");
    EXPECT_EQ(e["file"], folder() + "/notes");
    // Filters count from 1, and the pattern typed by hand left the chosen one, Pictures, in place.
    EXPECT_EQ(e["filter"], "2");
}

TEST_F(FileDialogTest, CancelChangesNothing) {
    command(kOpenKeep);
    auto dlg = dialog("Open");
    EXPECT_EQ(text(dlg, kName), "keep.txt");
    EXPECT_TRUE(control(dlg, kReadOnly).visible);
    // Moving into "sub" first gives the later check of the current directory its meaning: the
    // command passes no OFN_NOCHANGEDIR, so it is the cancel that must leave the directory alone.
    type_into_name("sub");
    app.key("Enter");
    type_into_name("inner.txt");
    click(dlg, IDCANCEL);
    EXPECT_FALSE(dialog_open("Open"));
    Entry e = last("open");
    EXPECT_EQ(e.result, "0");
    // A zero error next to a zero result tells a cancel by the user from a call that failed.
    EXPECT_EQ(e["error"], "0x0");
    EXPECT_EQ(e["untouched"], "1");
    EXPECT_EQ(e["cwd"], folder());
}

TEST_F(FileDialogTest, AMissingFileIsQuestionedAsTheFlagsSay) {
    struct Case {
        const char* name;
        DWORD flags;
        const char* question; // nothing: no message box
        std::vector<std::string> buttons;
    };
    const Case cases[] = {
        { "OFN_CREATEPROMPT",
          OFN_CREATEPROMPT,
          "This file does not exist.\nCreate the file?",
          { "Yes", "No" } },
        { "OFN_FILEMUSTEXIST", OFN_FILEMUSTEXIST, "File not found.", { "OK" } },
        { "no flag", 0, nullptr, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        command(kOpen, c.flags | OFN_NOCHANGEDIR | OFN_HIDEREADONLY);
        app.type("missing.txt");
        app.key("Enter");
        if (c.question) {
            auto box = app.message_box();
            ASSERT_TRUE(box.has_value());
            EXPECT_NE(box->text.find(folder() + "/missing.txt"), std::string::npos) << box->text;
            EXPECT_NE(box->text.find(c.question), std::string::npos) << box->text;
            EXPECT_EQ(box->buttons, c.buttons);
            answer(c.buttons.back()); // No, or OK: the dialog stays
            ASSERT_TRUE(dialog_open("Open"));
            // A box with only OK offers no way to accept the name, so that case ends with Cancel.
            // For the Yes and No box, the name is still in the field: Enter asks the same question
            // again, and Yes then returns the path although no such file exists.
            if (c.buttons.size() == 1) {
                click(dialog("Open"), IDCANCEL);
                EXPECT_EQ(last("open").result, "0");
                continue;
            }
            app.key("Enter");
            answer("Yes");
        }
        ASSERT_FALSE(dialog_open("Open"));
        EXPECT_EQ(last("open")["file"], folder() + "/missing.txt");
    }
}

// The first name exists and would be accepted if it fitted; the other two would each raise a
// question of their own under their flags.
TEST_F(FileDialogTest, ANameTooLongForTheBufferIsRefusedNotCut) {
    // Refused first, before any question about a file that does not exist.
    struct Case {
        const char* typed;
        DWORD flags;
    } const cases[] = {
        { "alpha.txt", 0 },
        { "missing.txt", OFN_CREATEPROMPT },
        { "missing.txt", OFN_FILEMUSTEXIST },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        command(kOpenSmall, c.flags | OFN_HIDEREADONLY);
        app.type(c.typed);
        app.key("Enter");
        auto box = app.message_box();
        ASSERT_TRUE(box.has_value());
        EXPECT_NE(box->text.find("too long"), std::string::npos) << box->text;
        answer("OK");
        // One answer must be enough: a second box here would mean that the missing file was
        // questioned as well.
        EXPECT_FALSE(app.message_box());
        click(dialog("Open"), IDCANCEL);
        Entry e = last("open");
        EXPECT_EQ(e.result, "0");
        EXPECT_EQ(e["untouched"], "1"); // the buffer and the guard bytes behind it
    }
}

TEST_F(FileDialogTest, SaveAddsTheDefaultExtensionAndAsksBeforeReplacing) {
    struct Case {
        const char* typed;
        DWORD flags;
        const char* answer; // to the replace question; nothing: none is asked
        const char* chosen; // nothing: the user cancels
        bool extension_different;
    };
    // The default extension is added before the check for an existing file: "alpha" is no file
    // itself, but "alpha.txt" is, so the question appears. Only "picture.bmp" brings an extension
    // other than the default, so it alone expects OFN_EXTENSIONDIFFERENT.
    const Case cases[] = {
        { "garden", 0, nullptr, "garden.txt", false },
        { "alpha", OFN_OVERWRITEPROMPT, "Yes", "alpha.txt", false },
        { "beta", OFN_OVERWRITEPROMPT, "No", nullptr, false },
        { "picture.bmp", OFN_OVERWRITEPROMPT, "Yes", "picture.bmp", true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        command(kSave, c.flags | OFN_NOCHANGEDIR | OFN_HIDEREADONLY);
        auto dlg = dialog("Save As");
        app.type(c.typed);
        app.key("Enter");
        if (c.answer) {
            auto box = app.message_box();
            ASSERT_TRUE(box.has_value());
            EXPECT_NE(box->text.find("already exists"), std::string::npos) << box->text;
            answer(c.answer);
        }
        // Answering No returns the user to the dialog, which has to be cancelled before the next
        // case can open its own.
        if (!c.chosen) {
            ASSERT_TRUE(dialog_open("Save As"));
            click(dlg, IDCANCEL);
            EXPECT_EQ(last("save").result, "0");
            continue;
        }
        ASSERT_FALSE(dialog_open("Save As"));
        Entry e = last("save");
        std::string file = folder() + "/" + c.chosen;
        EXPECT_EQ(e["file"], file);
        // The offset points just past the last dot: in "/tmp/x/garden.txt" the dot is at 13, so 14
        // is expected.
        EXPECT_EQ(e["ext"], std::to_string(file.rfind('.') + 1));
        bool different = (std::stoul(e["flags"], nullptr, 16) & OFN_EXTENSIONDIFFERENT) != 0;
        EXPECT_EQ(different, c.extension_different);
    }
}

} // namespace
