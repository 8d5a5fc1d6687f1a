/*
 * Deals with modal windows from the idle hook: each run of on_idle looks through the desktop's
 * child windows, handles at most one and returns. Message boxes are noted in g_boxes until
 * take_boxes empties it, dialogs use up g_actions in the order they were queued, and g_handled
 * keeps a window that is still open from being handled twice.
 */
#include "modal_helper.h"
#include "wm/idle_hooks.h"
#include <deque>
#include <set>

namespace bmtest {

namespace {

std::vector<SeenBox> g_boxes;
std::deque<std::function<void(HWND)>> g_actions;
std::set<HWND> g_handled;

std::string class_of(HWND h) {
    char name[64] = "";
    GetClassName(h, name, sizeof name);
    return name;
}

std::string text_of(HWND h) {
    std::string s(size_t(GetWindowTextLength(h)) + 1, '\0');
    s.resize(size_t(GetWindowText(h, s.data(), int(s.size()))));
    return s;
}

void on_idle() {
    // Destroyed windows are forgotten first, since a new window may get an old handle value and
    // would then be passed over.
    for (auto it = g_handled.begin(); it != g_handled.end();)
        it = IsWindow(*it) ? std::next(it) : g_handled.erase(it);
    for (HWND h = GetWindow(GetDesktopWindow(), GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
        if (!IsWindowVisible(h) || g_handled.count(h)) continue;
        std::string cls = class_of(h);
        if (cls == "MessageBox") {
            SeenBox box { text_of(h), "" };
            for (HWND c = GetWindow(h, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
                if (class_of(c) == "Static" && !text_of(c).empty()) {
                    box.text = text_of(c);
                    break;
                }
            g_boxes.push_back(box);
            g_handled.insert(h);
            PostMessage(h, WM_COMMAND, IDOK, 0);
            return;
        }
        if (cls == "Dialog" && !g_actions.empty()) {
            auto action = std::move(g_actions.front());
            g_actions.pop_front();
            // Marked before the action runs, because the action may open a modal window of its own
            // and so bring on_idle in again.
            g_handled.insert(h);
            action(h);
            return;
        }
    }
}

} // namespace

void install_modal_helper() { platform::wm::idle_hooks().on_idle = on_idle; }

std::vector<SeenBox> take_boxes() {
    std::vector<SeenBox> out;
    out.swap(g_boxes);
    return out;
}

void on_next_dialog(std::function<void(HWND)> action) { g_actions.push_back(std::move(action)); }

bool dialog_action_pending() { return !g_actions.empty(); }

} // namespace bmtest
