/*
 * Paints the sample control and registers its window class. Each paint fills and frames the area,
 * asks the parent for the current choice, and builds a font from it just for that paint, so the
 * control keeps no state.
 */
#include "commdlg/font_sample.h"
#include "commdlg/dialog_ids.h"
#include "commdlg/font_choice.h"
#include "wm/window.h"
#include "win16.h"

namespace platform::commdlg {

namespace {

constexpr const char* kSampleText = "AaBbYyZz";

void paint_sample(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    RECT rc;
    GetClientRect(hwnd, &rc);
    FillRect(hdc, &rc, static_cast<HBRUSH>(COLOR_WINDOW + 1));
    FrameRect(hdc, &rc, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    // Must start null: a parent that does not answer leaves it so, and only the empty frame is
    // drawn.
    const FontChoice* choice = nullptr;
    SendMessage(GetParent(hwnd), kSampleChoiceMessage, 0, reinterpret_cast<LPARAM>(&choice));
    if (choice && !choice->face.empty()) {
        LOGFONT lf = to_logfont(*choice, nullptr);
        HFONT font = CreateFontIndirect(&lf);
        HGDIOBJ old = SelectObject(hdc, font);
        SetBkMode(hdc, TRANSPARENT);
        SetTextColor(hdc, choice->color);
        InflateRect(&rc, -2, -2);
        // Keeps large text off the frame; 72 points alone make characters 96 pixels high.
        IntersectClipRect(hdc, rc.left, rc.top, rc.right, rc.bottom);
        DrawText(hdc, kSampleText, -1, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        // The font has to leave the DC before it can be deleted.
        SelectObject(hdc, old);
        DeleteObject(font);
    }
    EndPaint(hwnd, &ps);
}

LRESULT CALLBACK FONTSAMPLEPROC(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_PAINT: paint_sample(hwnd); return 0;
    case WM_ERASEBKGND: return 1; // the paint fills it all
    default: return DefWindowProc(hwnd, msg, wp, lp);
    }
}

} // namespace

void register_font_sample_class() {
    WNDCLASS wc {};
    wc.lpfnWndProc = FONTSAMPLEPROC;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.lpszClassName = kFontSampleClass;
    wm::register_system_class(wc);
}

} // namespace platform::commdlg
