// The Vegetable Selection dialog through the real program, headless, driven as a person would:
//   selection_to_idle     a click on a vegetable in list 70 until the program is idle again: the
//                         dialog reads the record, sets the four fields and refills the pest
//                         and disease lists, and everything repaints;
//   click_on_nothing      a click on the dialog's bare background, to idle: the cost of a click
//                         and its reply with no work behind it;
//   driver_round_trip     a `state` request: the driver's round trip alone;
//   pest_details_to_idle  a click on Pest Details until idle: a text window opens, reads the
//                         32 KB pests.txt, finds the pest's entry and selects it.
// Time is the wall time of the request as the benchmark sees it; program_cpu_us is the CPU the
// program itself spent per iteration (all its threads, from /proc), driver work included.
#include "session.h"
#include "vegetables/ref_records.h"
#include "vegetables/ref_tables.h"
#include <benchmark/benchmark.h>
#include <memory>
#include <optional>
#include <string>

namespace {

using namespace tlv_bench;
using namespace tilvara_test;

template <typename Work> void with_program_cpu(benchmark::State& state, Session& s, Work work) {
    double cpu_before = s.program_cpu_us();
    for (auto _ : state)
        work();
    state.counters["program_cpu_us"] =
        benchmark::Counter(s.program_cpu_us() - cpu_before, benchmark::Counter::kAvgIterations);
}

void selection_to_idle(benchmark::State& state) {
    Session s(TILVARA_EXE);
    auto [a, b] = two_busy_vegetables(s.visible_rows(kVegetableList));
    s.select(kVegetableList, a);
    // Found before, so that the clicks are all the driver is asked to do.
    const std::pair<int, int> rows[2] = { s.row_point(kVegetableList, b), s.row_point(kVegetableList, a) };
    int at = 0;
    with_program_cpu(state, s, [&] {
        auto [x, y] = rows[at++ % 2];
        s.app.click(x, y);
    });
    int expected = (at % 2) ? b : a;
    if (s.app.list(s.control(kVegetableList).hwnd).selection != expected)
        state.SkipWithError("the clicks did not select the vegetables");
    state.SetLabel(std::string(szVegName[a]) + " / " + szVegName[b]);
}

void click_on_nothing(benchmark::State& state) {
    Session s(TILVARA_EXE);
    auto bare = s.bare_point();
    if (!bare) {
        state.SkipWithError("no bare point in the dialog");
        return;
    }
    with_program_cpu(state, s, [&] { s.app.click(bare->first, bare->second); });
}

void driver_round_trip(benchmark::State& state) {
    Session s(TILVARA_EXE);
    with_program_cpu(state, s, [&] { s.app.state(); });
}

// The first vegetable whose pest list holds the pest, and the pest's position in it.
std::optional<std::pair<int, int>> vegetable_with_pest(const char* pest) {
    for (int v = 0; v < cVegName; ++v)
        for (int pos = 0; pos < cPestSlots; ++pos) {
            int16_t bbm = 0, bt = 0;
            if (TlvVegPestMap(TlvVegGetRecord(v), pos, &bbm, &bt) && bt > 0 && bt < cPests &&
                std::string(szPests[bt]) == pest)
                return std::pair { v, pos };
        }
    return std::nullopt;
}

// Each text window opens one step further down and right than the one before; from the sixth
// on the step would leave the screen, and the zone map is then pushed up, the Vegetable
// Selection dialog with it, so far that the dialog's top leaves the screen. A fresh program after
// every five requests keeps the dialog in view.
constexpr int kRequestsPerProgram = 5;

void pest_details_to_idle(benchmark::State& state, const char* pest) {
    auto where = vegetable_with_pest(pest);
    if (!where) {
        state.SkipWithError("no vegetable has this pest");
        return;
    }
    std::unique_ptr<Session> s;
    const std::string name = pest;
    double cpu = 0;
    int requests = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (requests++ % kRequestsPerProgram == 0) {
            s.reset();
            s = std::make_unique<Session>(TILVARA_EXE);
        } else {
            s->app.post(s->app.find_window(by_class("MdiTlvtxtChild")).hwnd, "WM_CLOSE");
            s->reopen_dialog();
        }
        s->select(kVegetableList, where->first);
        s->select(kPestList, where->second);
        WindowInfo button =
            s->app.find_window(by_class("Button").with_text("Pest Details").in(s->dialog.hwnd));
        double before = s->program_cpu_us();
        state.ResumeTiming();

        s->app.click_window(button);

        state.PauseTiming();
        cpu += s->program_cpu_us() - before;
        WindowInfo text = s->app.find_window(by_class("MdiTlvtxtChild"));
        EditInfo shown = s->app.edit(s->app.find_window(by_class("Edit").in(text.hwnd)).hwnd);
        if (shown.text.compare(size_t(shown.selection_start), name.size(), name) != 0 ||
            shown.selection_end - shown.selection_start != int(name.size())) {
            state.SkipWithError("the text window did not select the entry");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["program_cpu_us"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
    state.SetLabel(std::string(szVegName[where->first]) + ", " + pest);
}

BENCHMARK(selection_to_idle)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(click_on_nothing)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(driver_round_trip)->Unit(benchmark::kMicrosecond)->UseRealTime();
// The first entry of pests.txt and the last, which the search reaches after reading the rest.
BENCHMARK_CAPTURE(pest_details_to_idle, first_entry, "Aphids")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(100);
BENCHMARK_CAPTURE(pest_details_to_idle, last_entry, "Wireworms")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(100);

} // namespace

BENCHMARK_MAIN();
