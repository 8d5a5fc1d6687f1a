// One edit control: its window's state around an EditModel — the local memory block the text is
// mirrored into, the font and its widths, the formatting rectangle, scrolling, focus, caret and
// mouse selection — and the handling of every message the window procedure passes on.
#pragma once
#include "controls/edit_model.h"
#include "win16/controls.h"
#include "win16/user.h"
#include <string_view>

namespace platform::controls {

class EditControl {
  public:
    explicit EditControl(HWND hwnd);
    EditControl(const EditControl&) = delete;
    EditControl& operator=(const EditControl&) = delete;

    LRESULT handle(UINT msg, WPARAM wp, LPARAM lp);
    // WM_NCDESTROY: the window is going; the text block goes with it.
    void destroyed();

  private:
    enum class Source { User, Program };

    LRESULT create(LPARAM lp);
    LRESULT set_text(const char* text);
    LRESULT get_text(WPARAM size, char* buffer) const;
    void set_handle(HLOCAL block);
    void set_font(HFONT font, bool redraw);
    void size_changed();

    // Editing. Each returns false when the control was destroyed by a notification.
    bool replace(std::string_view text, EditModel::Step step, Source source);
    bool delete_char(bool forward);
    bool undo();
    bool cut();
    void copy();
    bool paste();
    bool after_change(int first_changed_line);
    bool refuse_user_edit();

    // Keyboard and mouse.
    bool key_down(WPARAM vk);
    bool char_typed(unsigned char ch);
    bool mouse_down(int x, int y);
    void mouse_move(int x, int y);
    void double_click(int x, int y);
    void move_caret(size_t pos, bool extend);

    // Scrolling and showing.
    void vscroll(int code, int pos);
    void hscroll(int code, int pos);
    void scroll_to(int first_line, int x_offset);
    // Sets the first line and the offset, moving what is on the screen with them.
    void move_view(int first_line, int x_offset);
    void scroll_caret_into_view();
    int visible_lines() const;
    int max_first_line() const;
    int max_x_offset() const;
    void update_scroll_bars();
    void place_caret();
    void invalidate_lines(int from, int to); // inclusive, model lines
    void invalidate_selection();             // where it is shown or hidden with the focus
    void invalidate_selection_change(size_t old_start, size_t old_end);
    void paint();
    void draw_line(HDC hdc, int index, int y, bool show_selection, COLORREF text_color);

    void measure();
    void compute_format_rect();
    void apply_wrap();
    size_t position_from_point(int x, int y, bool nearest) const;

    bool reserve_block(size_t bytes);
    void sync_block();
    bool notify(WORD code);

    bool has_style(DWORD bit) const { return (m_style & bit) != 0; }
    bool multiline() const { return has_style(ES_MULTILINE); }
    bool read_only() const { return has_style(ES_READONLY); }

    HWND m_hwnd { 0 };
    DWORD m_style { 0 };
    EditModel m_model;
    HLOCAL m_block { 0 };
    HFONT m_font { 0 }; // 0: the system font
    int m_line_height { 16 };
    int m_average_width { 8 };
    RECT m_format {};
    bool m_custom_format { false };
    int m_first_line { 0 };
    int m_x_offset { 0 }; // pixels scrolled to the left
    int m_goal_x { -1 };  // the column Up and Down keep to, -1 when none
    bool m_focused { false };
    bool m_dragging { false };
    bool m_alive { true };
    bool m_updating_bars { false };
    char m_password_char { 0 };
};

} // namespace platform::controls
