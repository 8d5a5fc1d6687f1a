/*
 * Centres a dialog over its owner, or over the screen when the owner is missing, hidden or
 * minimized, and keeps it on the screen.
 */
#include "commdlg/placement.h"
#include "win16.h"
#include <algorithm>

namespace platform::commdlg {

void center_over_owner(HWND dlg) {
    RECT rc;
    GetWindowRect(dlg, &rc);
    int w = rc.right - rc.left, h = rc.bottom - rc.top;
    int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
    RECT over { 0, 0, sw, sh };
    HWND owner = GetWindow(dlg, GW_OWNER);
    if (owner && IsWindowVisible(owner) && !IsIconic(owner)) GetWindowRect(owner, &over);
    int x = over.left + ((over.right - over.left) - w) / 2;
    int y = over.top + ((over.bottom - over.top) - h) / 2;
    // The lower bound is applied last, so a dialog wider than the screen starts at 0.
    x = std::max(0, std::min(x, sw - w));
    y = std::max(0, std::min(y, sh - h));
    SetWindowPos(dlg, 0, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace platform::commdlg
