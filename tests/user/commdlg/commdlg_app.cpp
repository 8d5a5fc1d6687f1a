/*
 * Drives the demonstration program from outside, the way a user would. start() builds a file tree
 * and launches the program; command() then makes it open a dialog, and the lookup helpers find
 * that dialog and its controls. Keys and clicks go through app, and what the dialog call returned
 * is read back from the text of the program's log window. Nothing is cached between calls except
 * the program's folder, so every lookup shows the state at that moment. start() must come first,
 * since the others need a running program.
 */
#include "commdlg_app.h"
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace tilvara_test;

namespace commdlg_test {

namespace {
namespace fs = std::filesystem;
}

std::string Entry::operator[](const std::string& key) const {
    auto it = fields.find(key);
    return it == fields.end() ? std::string("<none>") : it->second;
}

void DialogsDemo::start(const std::vector<std::string>& files, const std::vector<std::string>& folders,
                        const std::map<std::string, std::string>& env) {
    // The files are made in a staging folder and copied in by App, which starts the program in
    // a folder of its own.
    TempFolder staging("commdlg-stage");
    // Only first path components are collected, each once: "sub/inner.txt" and
    // "sub/deeper/deep.txt" both give "sub", which is handed over a single time with its whole
    // tree.
    std::vector<std::string> top;
    for (const auto& d : folders) {
        fs::create_directories(fs::path(staging.path()) / d);
        std::string first = d.substr(0, d.find('/'));
        if (std::find(top.begin(), top.end(), first) == top.end()) top.push_back(first);
    }
    for (const auto& f : files) {
        fs::path p = fs::path(staging.path()) / f;
        fs::create_directories(p.parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // anything is copied.
        std::ofstream(p) << f;
        std::string first = f.substr(0, f.find('/'));
        if (std::find(top.begin(), top.end(), first) == top.end()) top.push_back(first);
    }
    std::vector<std::string> copies;
    for (const auto& t : top)
        copies.push_back(staging.file(t));
    app.start(TILVARA_COMMDLG_DEMO, copies, env);
    // The program's folder as the program sees it: the driver's paths are the same.
    m_folder = fs::canonical(app.folder()).string();
}

// The command is posted, so the test goes on while a modal dialog is still open; a sent message
// would return only after the dialog had closed.
void DialogsDemo::command(Command c, long flags) {
    auto main = app.find_window(by_class("CommDlgDemo"));
    app.post(main.hwnd, "WM_COMMAND", c, flags);
}

// Entries end at ';' and parts at ':', so neither character may occur in a logged value. A value
// may hold '=', because only the first one splits. An entry whose second part is already a field,
// such as "fr:flags=0x1", keeps an empty result.
std::vector<Entry> DialogsDemo::log() {
    auto w = app.find_window(by_class("DemoLog"));
    std::vector<Entry> out;
    std::stringstream in(w.text);
    std::string e;
    while (std::getline(in, e, ';')) {
        if (e.empty()) continue;
        Entry entry;
        std::stringstream parts(e);
        std::string part;
        int n = 0;
        while (std::getline(parts, part, ':')) {
            if (n == 0)
                entry.kind = part;
            else if (n == 1 && part.find('=') == std::string::npos)
                entry.result = part;
            else if (auto eq = part.find('='); eq != std::string::npos)
                entry.fields[part.substr(0, eq)] = part.substr(eq + 1);
            else
                entry.result = part;
            ++n;
        }
        out.push_back(std::move(entry));
    }
    return out;
}

Entry DialogsDemo::last(const std::string& kind) {
    auto entries = log();
    // The log holds earlier entries of the same kind too, so the search runs from the newest back.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (it->kind == kind) return *it;
    ADD_FAILURE() << "no '" << kind << "' entry in the log";
    return {};
}

WindowInfo DialogsDemo::dialog(const std::string& caption) {
    return app.find_window(by_class("Dialog").with_text(caption).visible());
}

bool DialogsDemo::dialog_open(const std::string& caption) {
    return app.try_find_window(by_class("Dialog").with_text(caption).visible()).has_value();
}

// Searches again on each call, so text, visibility and enabled state are current even when dlg was
// fetched earlier.
WindowInfo DialogsDemo::control(const WindowInfo& dlg, int id) {
    return app.find_window(by_id(id).in(dlg.hwnd));
}

std::vector<std::string> DialogsDemo::items(const WindowInfo& dlg, int id) {
    return app.list(control(dlg, id).hwnd).items;
}

std::string DialogsDemo::text(const WindowInfo& dlg, int id) { return control(dlg, id).text; }

void DialogsDemo::click(const WindowInfo& dlg, int id) { app.click_window(control(dlg, id)); }

// A failed assertion here leaves only this function, not the calling test, which runs on.
void DialogsDemo::answer(const std::string& button) {
    auto box = app.message_box();
    ASSERT_TRUE(box.has_value()) << "no message box to answer " << button;
    app.click_window(by_class("Button").with_text(button).in(box->hwnd));
}

} // namespace commdlg_test
