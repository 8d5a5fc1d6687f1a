// The modeless Find and Replace dialogs behind FindText and ReplaceText. Each keeps the
// caller's FINDREPLACE record, which must outlive it, and reports to the record's owner with
// the registered message FINDMSGSTRING, lParam the record.
#pragma once
#include "win16/commdlg.h"

namespace platform::commdlg {

class FindDialog {
  public:
    enum class Kind { Find, Replace };
    FindDialog(FINDREPLACE& fr, Kind kind);

    // Creates the dialog (shown, not modal); 0 when it cannot be made. The dialog owns this
    // object from then on and deletes it when it is destroyed.
    static HWND open(FINDREPLACE* fr, Kind kind);

    static BOOL CALLBACK procedure(HWND dlg, UINT msg, WPARAM wp, LPARAM lp);

  private:
    BOOL handle(UINT msg, WPARAM wp, LPARAM lp);
    void init();
    void report(DWORD what);
    void update_buttons();

    FINDREPLACE& m_fr;
    Kind m_kind;
    HWND m_dlg { 0 };
    UINT m_message { 0 };
};

} // namespace platform::commdlg
