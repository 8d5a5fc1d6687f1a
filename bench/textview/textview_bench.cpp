// Finding an entry in a write-up: TlvFindSearch, the search the text window runs over its edit
// control's text, against glibc's memmem over the same 32 000 bytes, for the same names, in the
// same run. The text is pests.txt (31 751 bytes) made up to 32 000 bytes with its own opening
// lines, so it reads like a write-up throughout. After the table the program prints, for each
// name, the ratio of the two times (medians when run with --benchmark_repetitions).
#include "textview/tvfind.h"
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr size_t kTextSize = 32000;

const std::string& write_up() {
    static const std::string text = [] {
        std::ifstream in(TILVARA_DATA_DIR "/pests.txt", std::ios::binary);
        std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (file.empty()) {
            std::fprintf(stderr, "textview_bench: cannot read %s\n", TILVARA_DATA_DIR "/pests.txt");
            std::exit(1);
        }
        std::string t = file;
        while (t.size() < kTextSize)
            t.append(file, 0, kTextSize - t.size());
        t.resize(kTextSize);
        return t;
    }();
    return text;
}

// Where the name is in the text by the plain standard search: what both searches must find.
long expected_position(const char* name) {
    size_t at = write_up().find(name);
    return at == std::string::npos ? -1 : long(at);
}

void search_tlvfind(benchmark::State& state, const char* name) {
    const std::string& text = write_up();
    long expected = expected_position(name);
    for (auto _ : state) {
        int at = TlvFindSearch(text.data(), int(text.size()), 0, name);
        benchmark::DoNotOptimize(at);
        if (at != expected) {
            state.SkipWithError("TlvFindSearch found another position");
            break;
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * (expected < 0 ? long(text.size()) : expected));
}

void search_memmem(benchmark::State& state, const char* name) {
    const std::string& text = write_up();
    long expected = expected_position(name);
    size_t length = std::strlen(name);
    for (auto _ : state) {
        const void* at = memmem(text.data(), text.size(), name, length);
        benchmark::DoNotOptimize(at);
        long pos = at ? static_cast<const char*>(at) - text.data() : -1;
        if (pos != expected) {
            state.SkipWithError("memmem found another position");
            break;
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * (expected < 0 ? long(text.size()) : expected));
}

// The first entry, the last (the text window searches from the start, so this one costs most
// among those it finds), one in the middle, and a name the file does not hold (a disease), which
// reads all 32 000 bytes.
#define TLV_SEARCH_CASE(label, name)                                                                         \
    BENCHMARK_CAPTURE(search_tlvfind, label, name)->Unit(benchmark::kMicrosecond);                           \
    BENCHMARK_CAPTURE(search_memmem, label, name)->Unit(benchmark::kMicrosecond)
TLV_SEARCH_CASE(first_entry, "Aphids");
TLV_SEARCH_CASE(middle_entry, "Cabbage loopers");
TLV_SEARCH_CASE(last_entry, "Wireworms");
TLV_SEARCH_CASE(absent, "Powdery mildew");

// The console table, then the ratio TlvFindSearch / memmem for every name, from the medians of
// the repetitions when there are several, else from the single runs.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    // Colours only on a terminal.
    RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Aggregate && !median) continue;
            std::string name = run.run_name.function_name;
            if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
            if (!m_times.count(name)) m_order.push_back(name);
            auto& slot = m_times[name];
            // A median, once there is one, wins over the single repetitions.
            if (median || !slot.second) slot = { run.GetAdjustedRealTime(), median };
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::ostringstream out;
        out << "\nTlvFindSearch / memmem over the same " << kTextSize << " bytes (time per search):\n";
        for (const std::string& name : m_order) {
            if (name.rfind("search_tlvfind/", 0) != 0) continue;
            auto time = m_times[name];
            std::string label = name.substr(std::strlen("search_tlvfind/"));
            auto other = m_times.find("search_memmem/" + label);
            if (other == m_times.end() || other->second.first <= 0) continue;
            char line[160];
            std::snprintf(line, sizeof line, "  %-14s %9.3f us / %9.3f us = %5.2f\n", label.c_str(),
                          time.first, other->second.first, time.first / other->second.first);
            out << line;
        }
        GetOutputStream() << out.str();
    }

  private:
    std::map<std::string, std::pair<double, bool>> m_times; // time in the run's unit, from a median
    std::vector<std::string> m_order;                       // names as they first ran
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
