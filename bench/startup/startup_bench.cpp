// Whole-process start: from launching a program headless to its first idle moment, when the
// automation driver answers the first request.
#include "support/app.h"
#include <benchmark/benchmark.h>

namespace {

void start_to_first_idle(benchmark::State& state, const char* executable) {
    for (auto _ : state) {
        tilvara_test::App app;
        app.start(executable);
        state.PauseTiming();
        app.expect_exit();
        app.post(app.find_window(tilvara_test::by_class("DemoWindow").with_text("A")).hwnd, "WM_CLOSE");
        app.post(app.find_window(tilvara_test::by_class("DemoWindow").with_text("B")).hwnd, "WM_CLOSE");
        app.wait_for_exit();
        state.ResumeTiming();
    }
}

BENCHMARK_CAPTURE(start_to_first_idle, platform_demo, TILVARA_PLATFORM_DEMO)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
