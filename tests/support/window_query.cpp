/*
 * Tests a reported window against each condition a query has set, and puts the query into words
 * for messages.
 */
#include "support/window_query.h"
#include <strings.h>

namespace tilvara_test {

std::string without_mnemonics(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            out += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == '&') {
            // The second mark is skipped, so "&Save && E&xit" becomes "Save & Exit".
            out += '&';
            ++i;
        }
    }
    return out;
}

bool WindowQuery::matches(const WindowInfo& w, const std::vector<WindowInfo>& all) const {
    if (cls && strcasecmp(cls->c_str(), w.cls.c_str()) != 0) return false;
    if (text && *text != w.text && *text != without_mnemonics(w.text)) return false;
    if (id && *id != w.id) return false;
    if (visible_only && !w.visible) return false;
    if (inside) {
        int parent = w.parent;
        // Starts at the parent, so a window is not inside itself. The step limit ends the walk if
        // parent links form a loop; a parent that is not in the list gives 0, which counts as not
        // inside.
        for (size_t steps = 0; parent && parent != inside && steps < all.size(); ++steps) {
            int next = 0;
            for (auto& a : all)
                if (a.hwnd == parent) next = a.parent;
            parent = next;
        }
        if (parent != inside) return false;
    }
    return true;
}

std::string WindowQuery::describe() const {
    std::string d = "a window";
    if (cls) d += " of class " + *cls;
    if (text) d += " with text \"" + *text + "\"";
    if (id) d += " with id " + std::to_string(*id);
    if (inside) d += " inside #" + std::to_string(inside);
    if (visible_only) d += ", visible";
    return d;
}

} // namespace tilvara_test
