// Which window a test means, said the way a person would: by its text, class or identifier,
// optionally inside another window. by_class("Button").with_text("OK").in(dialog.hwnd)
#pragma once
#include "support/snapshots.h"
#include <optional>
#include <string>
#include <vector>

namespace tilvara_test {

struct WindowQuery {
    std::optional<std::string> cls;  // any case
    std::optional<std::string> text; // also matches the text with its '&' mnemonic marks removed
    std::optional<int> id;
    int inside { 0 }; // only descendants of this window; 0: anywhere
    bool visible_only { false };

    WindowQuery& with_class(std::string c) {
        cls = std::move(c);
        return *this;
    }
    WindowQuery& with_text(std::string t) {
        text = std::move(t);
        return *this;
    }
    WindowQuery& with_id(int i) {
        id = i;
        return *this;
    }
    WindowQuery& in(int hwnd) {
        inside = hwnd;
        return *this;
    }
    WindowQuery& visible() {
        visible_only = true;
        return *this;
    }

    // all is the whole list the driver reported, for walking up to the ancestors.
    bool matches(const WindowInfo& w, const std::vector<WindowInfo>& all) const;
    std::string describe() const;
};

inline WindowQuery by_text(std::string text) { return WindowQuery {}.with_text(std::move(text)); }
inline WindowQuery by_class(std::string cls) { return WindowQuery {}.with_class(std::move(cls)); }
inline WindowQuery by_id(int id) { return WindowQuery {}.with_id(id); }

// "&Open" as a person reads it: "Open" ("&&" stays one "&").
std::string without_mnemonics(const std::string& text);

} // namespace tilvara_test
