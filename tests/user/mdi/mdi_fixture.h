// The MDI demonstration program as a person meets it: a frame "MDI Demo" with File, Window,
// Dialog, Options and Help menus, document windows "Child 1" and "Child 2", and a log of what
// the windows were told.
#pragma once
#include "support/app.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace mdi_test {

using namespace tilvara_test;

constexpr unsigned kMsgClearLog = 0x0400 + 103;

class MdiDemo : public ::testing::Test {
  protected:
    void SetUp() override { app.start(TILVARA_MDI_DEMO); }

    WindowInfo frame() { return app.find_window(by_class("MdiDemoFrame")); }
    WindowInfo client() { return app.find_window(by_class("MDICLIENT")); }
    WindowInfo child(const std::string& name) {
        return app.find_window(by_class("MdiDemoChild").with_text(name));
    }
    std::vector<WindowInfo> children() { return app.find_windows(by_class("MdiDemoChild").visible()); }
    std::vector<WindowInfo> popups() { return app.find_windows(by_class("MenuPopup").visible()); }

    std::vector<std::string> log() {
        std::vector<std::string> events;
        std::stringstream in(app.find_window(by_class("DemoLog")).text);
        std::string e;
        while (std::getline(in, e, ';'))
            if (!e.empty()) events.push_back(e);
        return events;
    }
    void clear_log() { app.post(frame().hwnd, kMsgClearLog); }
    bool logged(const std::string& e) {
        auto events = log();
        return std::find(events.begin(), events.end(), e) != events.end();
    }
    // Where e stands in the log; -1 when it is not there.
    long position(const std::vector<std::string>& events, const std::string& e) {
        auto it = std::find(events.begin(), events.end(), e);
        return it == events.end() ? -1 : it - events.begin();
    }
    // Commands that reached the frame, as "cmd:<id>:<source>".
    std::vector<std::string> commands() {
        std::vector<std::string> out;
        for (auto& e : log())
            if (e.rfind("cmd:", 0) == 0) out.push_back(e);
        return out;
    }

    // The menu bar lies between the caption and the client area.
    int bar_y() { return frame().client.top - 10; }
    void click_bar(int x) { app.click(x, bar_y()); }

    // Clicks item `index` of the open popup showing `items` (rows of one height, separators
    // thinner).
    void click_popup_item(const std::vector<MenuItem>& items, size_t index) {
        auto open = popups();
        ASSERT_FALSE(open.empty());
        const auto& p = open.front();
        int seps =
            static_cast<int>(std::count_if(items.begin(), items.end(), [](auto& i) { return i.separator; }));
        int rows = static_cast<int>(items.size()) - seps;
        int row = (p.client.height() - 2 - 8 * seps) / rows;
        int y = p.client.top + 1;
        for (size_t i = 0; i < index; ++i)
            y += items[i].separator ? 8 : row;
        app.click(p.client.left + p.client.width() / 2, y + row / 2);
    }
    std::vector<MenuItem> popup_items(const std::string& text) {
        for (auto& p : app.menu(frame().hwnd))
            if (without_mnemonics(p.text) == text) return p.items;
        ADD_FAILURE() << "no popup " << text;
        return {};
    }
    // The names of the window list under the Window menu's separator, "*" marking the checked one.
    std::vector<std::string> window_list() {
        std::vector<std::string> out;
        for (auto& i : popup_items("Window"))
            if (i.id >= 100 && i.id < 1000) out.push_back((i.checked ? "*" : "") + i.text);
        return out;
    }
    // Chooses a command from a bar popup by its mnemonic letters: menu("D", "M").
    void menu(const std::string& popup, const std::string& item) {
        app.key(popup, Alt);
        app.key(item);
    }

    App app;
};

} // namespace mdi_test
