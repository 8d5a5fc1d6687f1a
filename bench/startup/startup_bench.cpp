// Whole-process start: from launching a program headless to its first idle moment, when the
// automation driver answers the first request.
#include "support/app.h"
#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <vector>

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

BENCHMARK_CAPTURE(start_to_first_idle, platform_demo, TILVARA_PLATFORM_DEMO)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

#ifdef TILVARA_EXE
// Tilvara's first idle moment comes with the About box open over the frame and the zone map,
// its picture drawn. The files beside the program are copied into the fresh folder first, and
// that copy is timed too (well under a millisecond); the program is killed afterwards.
void tilvara_start_to_first_idle(benchmark::State& state) {
    std::vector<std::string> files;
    for (const char* name : { "usa.bmp", "about.bmp", "tvhlp.hlp", "planta_e.txt", "plantg_p.txt",
                              "plantp_w.txt", "pests.txt", "diseases.txt" })
        files.push_back(std::string(TILVARA_BIN_DIR) + "/" + name);
    for (auto _ : state) {
        auto app = std::make_unique<tilvara_test::App>();
        app->start(TILVARA_EXE, files);
        state.PauseTiming();
        if (!app->try_find_window(tilvara_test::by_class("Dialog").visible())) {
            state.SkipWithError("no dialog open at the first idle moment");
            break;
        }
        app.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(tilvara_start_to_first_idle)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

} // namespace

BENCHMARK_MAIN();
