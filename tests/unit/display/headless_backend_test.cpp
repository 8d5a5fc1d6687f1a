/*
 * Checks the blocking wait and the clipboard of the backend that has no window. The wait tests
 * measure elapsed time to tell a wait ended by wake() from one that ran out, because wait_event
 * returns false in both cases. Each test gets its own backend, so no pending wake-up passes from
 * one to the next.
 */
#include "display/headless/headless_backend.h"
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

using namespace platform;
using namespace platform::display;
using Clock = std::chrono::steady_clock;

namespace {

// Far longer than any wake-up takes; a wait that runs this long was not woken.
constexpr int long_wait_ms = 10'000;

// Rounds down to whole milliseconds, so a result of 50 means that at least 50 really passed.
int ms_since(Clock::time_point start) {
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

class HeadlessWait : public testing::Test {
  protected:
    HeadlessBackend backend { { 640, 480 } };
    InputEvent event;
};

TEST_F(HeadlessWait, AWakeFromAnotherThreadEndsAnEndlessWait) {
    for (int timeout : { -1, long_wait_ms }) {
        SCOPED_TRACE(timeout);
        auto start = Clock::now();
        // The pause lets the wait begin first. Should the wake still come earlier, it is kept for
        // the wait and the test passes all the same.
        std::thread driver([this] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            backend.wake();
        });
        EXPECT_FALSE(backend.wait_event(event, timeout));
        driver.join();
        EXPECT_LT(ms_since(start), long_wait_ms / 2);
    }
}

TEST_F(HeadlessWait, AWakeBeforeTheWaitIsKeptForItAndUsedOnce) {
    backend.wake();
    backend.wake();
    auto start = Clock::now();
    EXPECT_FALSE(backend.wait_event(event, long_wait_ms));
    EXPECT_LT(ms_since(start), long_wait_ms / 2);

    // Both wake-ups were spent on that one wait: the next one sleeps its full time.
    start = Clock::now();
    EXPECT_FALSE(backend.wait_event(event, 50));
    EXPECT_GE(ms_since(start), 50);
}

TEST(HeadlessBackend, KeepsTheClipboardInTheProcess) {
    HeadlessBackend backend { { 800, 600 } };
    EXPECT_EQ(backend.initial_size(), (Point { 800, 600 }));
    EXPECT_FALSE(backend.clipboard_text().has_value());
    // The text is bytes, not UTF-8: a lone 0xE9 and the CR LF must come back unchanged.
    backend.set_clipboard_text("Tomatoes\r\n\xE9t\xE9");
    EXPECT_EQ(backend.clipboard_text(), "Tomatoes\r\n\xE9t\xE9");
    // An empty text that was set differs from no text at all, which is nullopt.
    backend.set_clipboard_text("");
    EXPECT_EQ(backend.clipboard_text(), "");
}

} // namespace
