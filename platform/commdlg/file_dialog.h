// The Open and Save As dialogs behind GetOpenFileName and GetSaveFileName: one dialog run for
// one OPENFILENAME record.
#pragma once
#include "commdlg/file_filter.h"
#include "win16/commdlg.h"
#include <string>
#include <vector>

namespace platform::commdlg {

class FileDialog {
  public:
    enum class Kind { Open, Save };
    FileDialog(OPENFILENAME& ofn, Kind kind);

    // Runs the modal dialog; TRUE when the user chose a name (and the record holds it).
    BOOL run();

    template <class T> friend BOOL CALLBACK object_dialog_procedure(HWND, UINT, WPARAM, LPARAM);

  private:
    BOOL handle(UINT msg, WPARAM wp, LPARAM lp);
    void init();
    void on_command(int id, int code);
    void on_ok();
    void accept(const std::string& path);
    void filter_changed();
    void move_to(const std::string& folder);
    void enter_selected_folder();
    void refill();
    void show_folder();
    std::string name_text() const;
    void set_name_text(const std::string& text);
    std::string pattern_text() const;
    bool name_is_pattern() const;
    int ask(const std::string& text, UINT type);

    OPENFILENAME& m_ofn;
    Kind m_kind;
    HWND m_dlg { 0 };
    std::vector<FileFilter> m_filters;
    int m_filter { 0 };
    std::vector<std::string> m_patterns { "*.*" };
    std::string m_folder;
    std::string m_home;
    std::string m_caption;
};

} // namespace platform::commdlg
