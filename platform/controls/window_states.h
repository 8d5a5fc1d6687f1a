// The per-window state of one control class, found by window handle. The state lives from
// WM_NCCREATE to WM_NCDESTROY; a window procedure holds a shared reference while it runs, so a
// control destroyed by its parent in the middle of a notification leaves nothing dangling.
#pragma once
#include "win16/types.h"
#include <memory>
#include <unordered_map>

namespace platform::controls {

template <class T> class WindowStates {
  public:
    std::shared_ptr<T> create(HWND hwnd) {
        auto state = std::make_shared<T>();
        m_states[hwnd] = state;
        return state;
    }
    std::shared_ptr<T> find(HWND hwnd) const {
        auto it = m_states.find(hwnd);
        return it == m_states.end() ? nullptr : it->second;
    }
    void destroy(HWND hwnd) { m_states.erase(hwnd); }

  private:
    std::unordered_map<HWND, std::shared_ptr<T>> m_states;
};

} // namespace platform::controls
