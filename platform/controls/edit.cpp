// The edit window procedure: one EditControl per window, made at WM_NCCREATE and dropped at
// WM_NCDESTROY.
#include "controls/edit.h"
#include "controls/edit_control.h"
#include "wm/window.h"
#include "win16.h"
#include <map>
#include <memory>

namespace platform::controls {

namespace {

std::map<HWND, std::shared_ptr<EditControl>>& controls() {
    static std::map<HWND, std::shared_ptr<EditControl>> all;
    return all;
}

LRESULT CALLBACK EDITWNDPROC(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    auto& all = controls();
    if (msg == WM_NCCREATE) {
        all[hwnd] = std::make_shared<EditControl>(hwnd);
        return DefWindowProc(hwnd, msg, wp, lp);
    }
    auto it = all.find(hwnd);
    if (it == all.end()) return DefWindowProc(hwnd, msg, wp, lp);
    // A notification can destroy the window while its control is still at work: the control
    // lives until the message that reached it returns.
    std::shared_ptr<EditControl> control = it->second;
    if (msg == WM_NCDESTROY) {
        control->destroyed();
        all.erase(it);
        return DefWindowProc(hwnd, msg, wp, lp);
    }
    return control->handle(msg, wp, lp);
}

} // namespace

void register_edit() {
    WNDCLASS wc {};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = EDITWNDPROC;
    wc.hCursor = LoadCursor(0, IDC_IBEAM);
    wc.lpszClassName = "Edit";
    wm::register_system_class(wc);
}

} // namespace platform::controls
