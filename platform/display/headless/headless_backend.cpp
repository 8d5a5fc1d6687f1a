/*
 * Waits on a condition variable guarded by m_mutex, with m_woken remembering a wake() until one
 * wait_event consumes it.
 */
#include "display/headless/headless_backend.h"
#include <chrono>

namespace platform::display {

bool HeadlessBackend::wait_event(InputEvent&, int timeout_ms) {
    std::unique_lock lock(m_mutex);
    auto woken = [this] { return m_woken; };
    if (timeout_ms < 0)
        m_woken_cv.wait(lock, woken);
    else
        m_woken_cv.wait_for(lock, std::chrono::milliseconds(timeout_ms), woken);
    // Cleared under the lock; several wakes before this count as one.
    m_woken = false;
    return false;
}

void HeadlessBackend::wake() {
    {
        std::lock_guard lock(m_mutex);
        m_woken = true;
    }
    m_woken_cv.notify_one();
}

} // namespace platform::display
