// The common dialogs' demonstration program under test: it opens a dialog when told to by a
// posted command and logs what the call gave back (tests/demo/commdlg/commdlg_demo.cpp).
#pragma once
#include "support/app.h"
#include "win16.h"
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace commdlg_test {

// The demo's commands; the dialog's flags go in lParam.
enum Command : int {
    kOpen = 100,
    kSave = 101,
    kOpenSmall = 102,
    kOpenKeep = 103,
    kFind = 110,
    kReplace = 111,
    kFont = 120,
    kPrint = 130,
    kPrintPage = 131,
};

// One log entry, "open:1:file=/x:title=x": its kind, its result and its fields.
struct Entry {
    std::string kind;
    std::string result;
    std::map<std::string, std::string> fields;
    std::string operator[](const std::string& key) const;
};

class DialogsDemo : public ::testing::Test {
  protected:
    // Starts the demo in a folder holding files (created with their names as their text) and
    // folders, with extra environment variables.
    void start(const std::vector<std::string>& files = {}, const std::vector<std::string>& folders = {},
               const std::map<std::string, std::string>& env = {});

    void command(Command c, long flags = 0);
    std::vector<Entry> log();
    // The last entry of a kind; fails the test when there is none.
    Entry last(const std::string& kind);

    // The visible dialog with this caption, and its controls by identifier.
    tilvara_test::WindowInfo dialog(const std::string& caption);
    bool dialog_open(const std::string& caption);
    tilvara_test::WindowInfo control(const tilvara_test::WindowInfo& dlg, int id);
    std::vector<std::string> items(const tilvara_test::WindowInfo& dlg, int id);
    std::string text(const tilvara_test::WindowInfo& dlg, int id);
    void click(const tilvara_test::WindowInfo& dlg, int id);
    // Presses the button of the open message box with this text.
    void answer(const std::string& button);

    std::string folder() const { return m_folder; }

    tilvara_test::App app;

  private:
    std::string m_folder;
};

} // namespace commdlg_test
