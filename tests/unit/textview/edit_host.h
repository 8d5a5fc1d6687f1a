// A multi-line, read-only edit control like the text window's, in a window of its own.
#pragma once
#include "win16.h"
#include <string>

// Owns both windows for its lifetime; copying is deleted because a second owner would destroy the
// same parent again.
class EditHost {
  public:
    EditHost() {
        m_parent = CreateWindow("static", "host", WS_POPUP, 0, 0, 400, 300, 0, 0, 0, NULL);
        m_edit = CreateWindow("edit", NULL,
                              WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE |
                                  ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_NOHIDESEL | ES_READONLY,
                              0, 0, 400, 300, m_parent, (HMENU)1, 0, NULL);
        SendMessage(m_edit, EM_LIMITTEXT, 32000, 0L);
    }
    // Destroying the parent destroys its child windows, so the edit control needs no call of its
    // own.
    ~EditHost() { DestroyWindow(m_parent); }
    EditHost(const EditHost&) = delete;
    EditHost& operator=(const EditHost&) = delete;

    HWND edit() const { return m_edit; }
    void set_text(const std::string& text) { SetWindowText(m_edit, text.c_str()); }
    std::string text() const {
        // One extra character holds the terminator GetWindowText writes; its return value excludes
        // it, so "Beans" needs 6 and is cut back to 5.
        std::string s(size_t(GetWindowTextLength(m_edit)) + 1, '\0');
        s.resize(size_t(GetWindowText(m_edit, s.data(), int(s.size()))));
        return s;
    }
    std::pair<int, int> selection() const {
        // The start comes in the low word and the end in the high word.
        DWORD sel = (DWORD)SendMessage(m_edit, EM_GETSEL, 0, 0L);
        return { LOWORD(sel), HIWORD(sel) };
    }

  private:
    HWND m_parent { 0 };
    HWND m_edit { 0 };
};
