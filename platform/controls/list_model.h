// The contents and the selection of a single-selection list, without a window: the items in
// display order, the selected item, the caret (the item with the focus rectangle) and the first
// visible item. The list box and the combo box's drop-down list keep one each.
#pragma once
#include "win16/types.h"
#include <string>
#include <string_view>
#include <vector>

namespace platform::controls {

class ListModel {
  public:
    // Indices are 16-bit in the program's eyes.
    static constexpr int kMaxItems = 0x7FFF;

    struct Item {
        std::string text;
        DWORD data { 0 };
    };

    int count() const { return static_cast<int>(m_items.size()); }
    bool valid(int index) const { return index >= 0 && index < count(); }
    const std::string& text(int index) const { return m_items[static_cast<size_t>(index)].text; }
    DWORD data(int index) const { return m_items[static_cast<size_t>(index)].data; }
    void set_data(int index, DWORD data) { m_items[static_cast<size_t>(index)].data = data; }

    // Where a new text goes in a list sorted without regard to case: after every item that
    // compares equal, so equal texts keep the order they were added in.
    size_t sorted_position(std::string_view text) const;
    // Adds in sorted place, or at the end; the index, or -1 when the list is full.
    int add(std::string_view text, bool sorted);
    // Inserts before index; -1 appends. The index, or -1 when index is past the end or the list
    // is full.
    int insert(int index, std::string_view text);
    // The number of items left, or -1 for a bad index.
    int remove(int index);
    void clear();

    // The first item after start (start -1: from the top), wrapping round to start itself, whose
    // text begins with prefix (or equals text, for find_exact), without regard to case; -1 when
    // none does.
    int find_prefix(int start, std::string_view prefix) const;
    int find_exact(int start, std::string_view text) const;
    // Type-ahead: the next item after start whose first character is c, without regard to case,
    // wrapping; -1 when none.
    int find_first_char(int start, char c) const;

    int selection() const { return m_selection; }
    // -1 clears. Returns whether the selection changed; a bad index changes nothing.
    bool select(int index);
    int caret() const { return m_caret; }
    void set_caret(int index);

    // The first visible item, kept within [0, max_top(page)] for page visible items.
    int top() const { return m_top; }
    int max_top(int page) const;
    // Returns whether the top changed.
    bool set_top(int index, int page);
    // Scrolls as little as needed to show index fully.
    bool ensure_visible(int index, int page);

  private:
    std::vector<Item> m_items;
    int m_selection { -1 };
    int m_caret { 0 };
    int m_top { 0 };
};

} // namespace platform::controls
