/*
 * Keeps the selected index, the caret and the first visible index in step with the items as they
 * come and go. Adding finds a place and hands over to the insertion, which shifts the indices;
 * removal shifts them back. The searches go round the list. Scrolling ends in one clamp that needs
 * the page size, which callers pass in because it is not stored.
 */
#include "controls/list_model.h"
#include "kernel/ansi_case.h"
#include <algorithm>

namespace platform::controls {

size_t ListModel::sorted_position(std::string_view text) const {
    auto it =
        std::upper_bound(m_items.begin(), m_items.end(), text, [](std::string_view t, const Item& item) {
            // The search stops at the first item greater than text, so "b" put into a, B, c gets
            // index 2. It relies on m_items already being in this order.
            return ansi::compare_nocase(t, item.text) < 0;
        });
    return static_cast<size_t>(it - m_items.begin());
}

int ListModel::add(std::string_view text, bool sorted) {
    if (count() >= kMaxItems) return -1;
    int index = sorted ? static_cast<int>(sorted_position(text)) : count();
    return insert(index, text);
}

int ListModel::insert(int index, std::string_view text) {
    if (count() >= kMaxItems) return -1;
    if (index == -1) index = count();
    if (index < 0 || index > count()) return -1;
    m_items.insert(m_items.begin() + index, Item { std::string(text), 0 });
    // The selection and the caret stay on the items they were on.
    if (m_selection >= index) ++m_selection;
    // count() already includes the new item, so the first item put into an empty list leaves the
    // caret at 0.
    if (m_caret >= index && count() > 1) ++m_caret;
    return index;
}

int ListModel::remove(int index) {
    if (!valid(index)) return -1;
    m_items.erase(m_items.begin() + index);
    if (m_selection == index)
        m_selection = -1;
    else if (m_selection > index)
        --m_selection;
    // A caret on the removed item passes to its successor, or to the new last item: with three
    // items, removing index 2 under the caret gives 1.
    if (m_caret > index || m_caret >= count()) m_caret = std::max(0, m_caret - 1);
    m_top = std::clamp(m_top, 0, std::max(0, count() - 1));
    return count();
}

void ListModel::clear() {
    m_items.clear();
    m_selection = -1;
    m_caret = 0;
    m_top = 0;
}

int ListModel::find_prefix(int start, std::string_view prefix) const {
    int n = count();
    if (n == 0) return -1;
    if (start < -1 || start >= n) start = -1;
    // Beginning at k = 1 leaves start for last: with n = 3 and start 1 the order is 2, 0, 1.
    for (int k = 1; k <= n; ++k) {
        int i = (start + k) % n;
        const std::string& t = text(i);
        if (t.size() >= prefix.size() &&
            ansi::equal_nocase(std::string_view(t).substr(0, prefix.size()), prefix))
            return i;
    }
    return -1;
}

int ListModel::find_exact(int start, std::string_view s) const {
    int n = count();
    if (n == 0) return -1;
    if (start < -1 || start >= n) start = -1;
    for (int k = 1; k <= n; ++k) {
        int i = (start + k) % n;
        if (ansi::equal_nocase(text(i), s)) return i;
    }
    return -1;
}

int ListModel::find_first_char(int start, char c) const {
    if (c == 0) return -1;
    return find_prefix(start, std::string_view(&c, 1));
}

bool ListModel::select(int index) {
    if (index != -1 && !valid(index)) return false;
    if (index == m_selection) return false;
    m_selection = index;
    if (index >= 0) m_caret = index;
    return true;
}

void ListModel::set_caret(int index) {
    if (valid(index)) m_caret = index;
}

int ListModel::max_top(int page) const { return std::max(0, count() - std::max(page, 1)); }

bool ListModel::set_top(int index, int page) {
    int t = std::clamp(index, 0, max_top(page));
    if (t == m_top) return false;
    m_top = t;
    return true;
}

bool ListModel::ensure_visible(int index, int page) {
    if (!valid(index)) return false;
    page = std::max(page, 1);
    if (index < m_top) return set_top(index, page);
    if (index >= m_top + page) return set_top(index - page + 1, page);
    // Even a visible item may need a scroll once the page has grown: 10 items, page 4 and top 8
    // give top 6.
    return set_top(m_top, page);
}

} // namespace platform::controls
