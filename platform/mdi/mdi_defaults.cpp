// The default procedures of MDI frames and document windows, and the MDI keyboard.
#include "mdi/mdi_client.h"
#include "win16.h"

using namespace platform;
using namespace platform::mdi;

// Cases that break go on to DefWindowProc; those that return replace it. Focus and size messages
// are used up even when client is 0.
LRESULT DefFrameProc(HWND frame, HWND client, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_COMMAND: {
        if (!client) break;
        // Window-list entries activate their document window.
        for (HWND c = GetWindow(client, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
            // client_of passes over children of the client that are not document windows. A
            // command matching no document's id goes on to DefWindowProc.
            if (client_of(c) && GetWindowWord(c, GWW_ID) == wp) {
                // An iconic document is restored before it is activated, so choosing it from the
                // list also opens it.
                if (IsIconic(c)) SendMessage(client, WM_MDIRESTORE, c, 0);
                SendMessage(client, WM_MDIACTIVATE, c, 0);
                return 0;
            }
        }
        break;
    }
    case WM_SETFOCUS:
        if (client) SetFocus(client);
        return 0;
    case WM_SIZE:
        if (client) {
            RECT rc;
            GetClientRect(frame, &rc);
            MoveWindow(client, 0, 0, rc.right, rc.bottom, TRUE);
        }
        return 0;
    case WM_SETTEXT:
        if (client) {
            frame_title_set(client, reinterpret_cast<const char*>(lp));
            return TRUE;
        }
        break;
    case WM_NCACTIVATE:
        if (client) {
            // The low word of the answer is the active document. It gets the same wp as the frame,
            // so both captions change together; the frame's own is then left to DefWindowProc.
            LRESULT active = SendMessage(client, WM_MDIGETACTIVE, 0, 0);
            if (HWND child = LOWORD(active)) SendMessage(child, WM_NCACTIVATE, wp, 0);
        }
        break;
    default: break;
    }
    return DefWindowProc(frame, msg, wp, lp);
}

LRESULT DefMDIChildProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    HWND client = client_of(hwnd);
    switch (msg) {
    case WM_MOUSEACTIVATE:
    case WM_CHILDACTIVATE:
        // Activation is asked for only when another document is active, so a click or focus change
        // in the active one sends nothing further.
        if (client && LOWORD(SendMessage(client, WM_MDIGETACTIVE, 0, 0)) != hwnd)
            SendMessage(client, WM_MDIACTIVATE, hwnd, 0);
        // The default procedure must still answer this message, since its result tells the system
        // what to do with the click.
        if (msg == WM_MOUSEACTIVATE) return DefWindowProc(hwnd, msg, wp, lp);
        return 0;
    case WM_SETFOCUS:
        if (client && LOWORD(SendMessage(client, WM_MDIGETACTIVE, 0, 0)) != hwnd)
            SendMessage(client, WM_MDIACTIVATE, hwnd, 0);
        return 0;
    case WM_CLOSE:
        // Closing goes through the client, which destroys the document itself; without a client
        // the message has no effect.
        if (client) SendMessage(client, WM_MDIDESTROY, hwnd, 0);
        return 0;
    case WM_SYSCOMMAND:
        // The system uses the low four bits of a system command, so they are masked off before
        // comparing: 0xF032 is handled as 0xF030.
        switch (wp & 0xFFF0) {
        case SC_NEXTWINDOW:
            if (client) SendMessage(client, WM_MDINEXT, hwnd, 0);
            return 0;
        case SC_PREVWINDOW:
            if (client) SendMessage(client, WM_MDINEXT, hwnd, 1);
            return 0;
        case SC_MAXIMIZE:
            if (client) SendMessage(client, WM_MDIMAXIMIZE, hwnd, 0);
            return 0;
        case SC_RESTORE:
            // Only a maximised document is restored through the client. An iconic one breaks out
            // to DefWindowProc.
            if (client && IsZoomed(hwnd)) {
                SendMessage(client, WM_MDIRESTORE, hwnd, 0);
                return 0;
            }
            break;
        default: break;
        }
        break;
    case WM_SIZE:
        if (wp == SIZE_MINIMIZED)
            child_minimized(hwnd);
        else if (wp == SIZE_MAXIMIZED)
            child_maximized(hwnd);
        else {
            // Plain resizing also ends up here, so both calls are made for documents that were
            // neither maximised nor iconic before.
            child_unmaximized(hwnd);
            child_restored(hwnd);
        }
        break;
    case WM_MOVE: child_moved(hwnd); break;
    case WM_SETTEXT: {
        // The default procedure runs first so that the new text is stored by the time the client
        // is told of it.
        LRESULT r = DefWindowProc(hwnd, msg, wp, lp);
        child_text_changed(hwnd);
        return r;
    }
    case WM_SYSCHAR:
        // Alt+- opens the document window's own system menu.
        if (wp == '-') {
            SendMessage(hwnd, WM_SYSCOMMAND, SC_KEYMENU, '-');
            return 0;
        }
        break;
    case WM_NCDESTROY:
        if (HWND title = GetProp(hwnd, "IconTitle")) {
            // The property goes before the title window does, so nothing can find a dying handle
            // through it. The title may already be gone, hence the IsWindow test.
            RemoveProp(hwnd, "IconTitle");
            if (IsWindow(title)) DestroyWindow(title);
        }
        break;
    default: break;
    }
    return DefWindowProc(hwnd, msg, wp, lp);
}

BOOL TranslateMDISysAccel(HWND client, MSG* msg) {
    if (!msg || !client || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
    // Only keys meant for the frame and its windows: not a dialog's, not another top-level's.
    HWND frame = GetParent(client);
    if (msg->hwnd != frame && !IsChild(frame, msg->hwnd)) return FALSE;
    bool ctrl = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
    bool alt = (GetKeyState(VK_MENU) & 0x8000) != 0;
    // Ctrl must be down and Alt up, which leaves Alt+F4 to the frame.
    if (!ctrl || alt) return FALSE;
    HWND active = LOWORD(SendMessage(client, WM_MDIGETACTIVE, 0, 0));
    if (!active) return FALSE;
    if (msg->wParam == VK_F4) {
        // Posted, not sent, so the document closes from the message loop and not inside this call.
        PostMessage(active, WM_SYSCOMMAND, SC_CLOSE, 0);
        return TRUE;
    }
    if (msg->wParam == VK_F6) {
        bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
        // DefMDIChildProc turns these into WM_MDINEXT, with 0 for next and 1 for previous.
        PostMessage(active, WM_SYSCOMMAND, shift ? SC_PREVWINDOW : SC_NEXTWINDOW, 0);
        return TRUE;
    }
    return FALSE;
}

void ArrangeIconicWindows(HWND parent) { SendMessage(parent, WM_MDIICONARRANGE, 0, 0); }
