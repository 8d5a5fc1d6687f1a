// The help reader's time against the size of its file, for each pattern that once cost it
// time quadratic in the length of a line: link starts whose link never closes ("[[a|]"), that
// break off after the bar ("[[a|") or before it ("[["), and well-formed links ("[[a|b]] ").
// Each file is one topic whose body is one line of the pattern, of 1 MiB and of 4 MiB.
//
//   parse/<pattern>/<MiB>   parse_help_file on the bytes
//   open/<pattern>/<MiB>    Help > Contents in Tilvara (headless) until it is idle again: the
//                           file read, parsed, laid out and drawn
//
// After the table the program prints, per pattern, how many times longer 4 MiB took than
// 1 MiB (the fastest run of each, the least disturbed by a busy machine): about 4 for a linear
// reader (16 for a quadratic one).
#include "help/help_file.h"
#include "support/app.h"
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

const char* const kPatterns[] = { "[[a|]", "[[a|", "[[", "[[a|b]] " };

std::string help_file(const std::string& pattern, size_t mib) {
    std::string text = "@topic contents Big\n";
    const std::string tail = "\n@topic a A\nBack to [[contents|Contents]].\n";
    size_t room = (mib << 20) - text.size() - tail.size() - 1;
    std::string line;
    line.reserve(room);
    while (line.size() + pattern.size() <= room)
        line += pattern;
    return text + line + tail;
}

std::map<std::string, double>& seconds_per_run() {
    static std::map<std::string, double> times;
    return times;
}

void record(const std::string& name, double seconds) { seconds_per_run()[name] = seconds; }

void parse(benchmark::State& state, const char* pattern, size_t mib) {
    const std::string text = help_file(pattern, mib);
    double fastest = 1e9;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        auto file =
            platform::help::parse_help_file({ reinterpret_cast<const uint8_t*>(text.data()), text.size() });
        benchmark::DoNotOptimize(file);
        fastest = std::min(fastest,
                           std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    record(std::string("parse/") + pattern + "/" + std::to_string(mib), fastest);
}

#ifdef TILVARA_EXE
void open(benchmark::State& state, const char* pattern, size_t mib) {
    const std::string text = help_file(pattern, mib);
    double fastest = 1e9;
    for (auto _ : state) {
        tilvara_test::TempFolder staging { "help-bench" };
        std::ofstream(staging.file("tvhlp.hlp"), std::ios::binary) << text;
        tilvara_test::App app;
        app.set_reply_timeout(std::chrono::minutes(10));
        app.start(TILVARA_EXE, { staging.file("tvhlp.hlp"), std::string(TILVARA_BIN_DIR) + "/about.bmp",
                                 std::string(TILVARA_BIN_DIR) + "/usa.bmp" });
        app.key("Enter");  // the About box
        app.key("Escape"); // Planting Zones
        int frame = app.find_window(tilvara_test::by_class("MdiFrame")).hwnd;
        auto start = std::chrono::steady_clock::now();
        app.post(frame, "WM_COMMAND", 17); // Help > Contents, to idle
        double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(took);
        fastest = std::min(fastest, took);
        if (!app.try_find_window(tilvara_test::by_class("HelpViewer").visible())) {
            state.SkipWithError("the help viewer did not open");
            break;
        }
    }
    if (state.iterations() > 0) record(std::string("open/") + pattern + "/" + std::to_string(mib), fastest);
}
#endif

void register_all() {
    for (const char* pattern : kPatterns) {
        for (size_t mib : { size_t(1), size_t(4) }) {
            std::string suffix = std::string(pattern) + "/" + std::to_string(mib);
            benchmark::RegisterBenchmark(("parse/" + suffix).c_str(), parse, pattern, mib)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(5);
#ifdef TILVARA_EXE
            benchmark::RegisterBenchmark(("open/" + suffix).c_str(), open, pattern, mib)
                ->Unit(benchmark::kMillisecond)
                ->UseManualTime()
                ->Iterations(3);
#endif
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    register_all();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\n4 MiB against 1 MiB (linear: about 4; at most 5 is the goal)\n");
    auto& times = seconds_per_run();
    for (const char* kind : { "parse", "open" }) {
        for (const char* pattern : kPatterns) {
            std::string base = std::string(kind) + "/" + pattern + "/";
            auto one = times.find(base + "1"), four = times.find(base + "4");
            if (one == times.end() || four == times.end() || one->second <= 0) continue;
            std::printf("  %-18s %8.1f ms %8.1f ms  x%.2f\n", (std::string(kind) + " " + pattern).c_str(),
                        one->second * 1e3, four->second * 1e3, four->second / one->second);
        }
    }
    return 0;
}
