// The Font dialog behind ChooseFont: face, style and size each an edit field over its list (a
// size may be typed), the effects, and a sample drawn in the font being chosen.
#pragma once
#include "commdlg/font_choice.h"
#include "win16/commdlg.h"
#include <string>
#include <vector>

namespace platform::commdlg {

class FontDialog {
  public:
    explicit FontDialog(CHOOSEFONT& cf);

    // Runs the modal dialog; TRUE when the user pressed OK (and the record and its LOGFONT hold
    // the choice). Cancel leaves both as they were.
    BOOL run();

    template <class T> friend BOOL CALLBACK object_dialog_procedure(HWND, UINT, WPARAM, LPARAM);

  private:
    BOOL handle(UINT msg, WPARAM wp, LPARAM lp);
    void init();
    void initial_choice();
    void on_command(int id, int code);
    void on_ok();
    void list_changed(int list_id);
    void edit_changed(int edit_id);
    void set_edit(int edit_id, const std::string& text);
    std::string text_of(int id) const;
    void refresh_sample();
    bool refuse(int edit_id, const std::string& text);

    CHOOSEFONT& m_cf;
    HWND m_dlg { 0 };
    FontChoice m_choice;
    std::vector<std::string> m_faces;
    bool m_syncing { false }; // the dialog itself is setting an edit field
};

} // namespace platform::commdlg
