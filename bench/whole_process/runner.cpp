// whole_process_runner: runs each of several programs N times, in rounds (every program once
// per round, each round starting one program further on, so that a slow spell of the machine
// falls on all of them alike), and reports for each the minimum, median and maximum of
//   wall time   from just before fork() to the return of wait4() for the child,
//   CPU time    user + system, from wait4()'s rusage,
//   peak memory the child's maximum resident set size, from the same rusage,
// with the ratio of each median to the baseline program's median from the same run.
//
//   whole_process_runner [--runs N] [--warmup N] [--baseline LABEL] [--tsv FILE]
//                        LABEL=COMMAND [LABEL=COMMAND ...]
//
// COMMAND is split at spaces (no quoting) and found on PATH as execvp() does. Every program must
// end by itself with status 0; the child's output goes to /dev/null unless --keep-output.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

struct Program {
    std::string label;
    std::vector<std::string> argv;
    std::vector<double> wall_ms, cpu_ms, rss_mib;
};

struct Summary {
    double min, median, max;
};

Summary summarize(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    size_t n = values.size();
    double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return { values.front(), median, values.back() };
}

double now_ms() {
    timespec ts {};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

double ms(const timeval& tv) { return double(tv.tv_sec) * 1e3 + double(tv.tv_usec) / 1e3; }

[[noreturn]] void usage(const char* why) {
    std::fprintf(stderr,
                 "whole_process_runner: %s\n"
                 "usage: whole_process_runner [--runs N] [--warmup N] [--baseline LABEL] [--tsv FILE]\n"
                 "                            [--keep-output] LABEL=COMMAND [LABEL=COMMAND ...]\n",
                 why);
    std::exit(2);
}

// One run of the program; false (with a message) when it could not start or did not end well.
bool run_once(Program& p, bool keep_output) {
    std::vector<char*> argv;
    for (auto& a : p.argv)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    double start = now_ms();
    pid_t pid = fork();
    if (pid < 0) {
        std::perror("whole_process_runner: fork");
        return false;
    }
    if (pid == 0) {
        if (!keep_output) {
            int null = open("/dev/null", O_WRONLY);
            if (null >= 0) {
                dup2(null, STDOUT_FILENO);
                dup2(null, STDERR_FILENO);
            }
        }
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage {};
    pid_t got;
    do
        got = wait4(pid, &status, 0, &usage);
    while (got < 0 && errno == EINTR);
    double end = now_ms();
    if (got != pid) {
        std::perror("whole_process_runner: wait4");
        return false;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        if (WIFSIGNALED(status))
            std::fprintf(stderr, "whole_process_runner: %s died of signal %d\n", p.label.c_str(),
                         WTERMSIG(status));
        else
            std::fprintf(stderr, "whole_process_runner: %s exited with status %d%s\n", p.label.c_str(),
                         WEXITSTATUS(status), WEXITSTATUS(status) == 127 ? " (could it be started?)" : "");
        return false;
    }
    p.wall_ms.push_back(end - start);
    p.cpu_ms.push_back(ms(usage.ru_utime) + ms(usage.ru_stime));
    p.rss_mib.push_back(double(usage.ru_maxrss) / 1024.0); // ru_maxrss is in KiB
    return true;
}

} // namespace

int main(int argc, char** argv) {
    int runs = 20, warmup = 3;
    bool keep_output = false;
    std::string baseline, tsv;
    std::vector<Program> programs;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&] {
            if (++i >= argc) usage(("no value after " + arg).c_str());
            return std::string(argv[i]);
        };
        if (arg == "--runs") {
            runs = std::atoi(value().c_str());
        } else if (arg == "--warmup") {
            warmup = std::atoi(value().c_str());
        } else if (arg == "--baseline") {
            baseline = value();
        } else if (arg == "--tsv") {
            tsv = value();
        } else if (arg == "--keep-output") {
            keep_output = true;
        } else {
            size_t eq = arg.find('=');
            if (eq == 0 || eq == std::string::npos) usage(("not LABEL=COMMAND: " + arg).c_str());
            Program p;
            p.label = arg.substr(0, eq);
            std::istringstream words(arg.substr(eq + 1));
            for (std::string w; words >> w;)
                p.argv.push_back(w);
            if (p.argv.empty()) usage(("no command for " + p.label).c_str());
            programs.push_back(std::move(p));
        }
    }
    if (programs.empty()) usage("no programs");
    if (runs < 1 || warmup < 0) usage("--runs must be at least 1 and --warmup at least 0");
    const Program* base = nullptr;
    for (auto& p : programs)
        if (p.label == baseline) base = &p;
    if (!baseline.empty() && !base) usage(("no program labelled " + baseline).c_str());

    size_t n = programs.size();
    for (int round = 0; round < warmup + runs; ++round) {
        for (size_t k = 0; k < n; ++k) {
            Program& p = programs[(size_t(round) + k) % n];
            if (!run_once(p, keep_output)) return 1;
        }
        // The warm-up rounds bring the files into the page cache and are not counted.
        if (round + 1 == warmup)
            for (auto& p : programs)
                p.wall_ms.clear(), p.cpu_ms.clear(), p.rss_mib.clear();
    }

    double base_wall = base ? summarize(base->wall_ms).median : 0;
    double base_rss = base ? summarize(base->rss_mib).median : 0;
    std::printf("%d runs of each program after %d warm-up rounds; min / median / max%s\n\n", runs, warmup,
                base ? (", ratios of medians to " + baseline).c_str() : "");
    int width = 10;
    for (auto& p : programs)
        width = std::max(width, int(p.label.size()));
    std::printf("%-*s %26s %8s %24s %8s %24s\n", width, "program", "wall ms", "ratio", "peak RSS MiB",
                "ratio", "CPU ms");
    FILE* out = tsv.empty() ? nullptr : std::fopen(tsv.c_str(), "w");
    if (!tsv.empty() && !out) std::perror(("whole_process_runner: " + tsv).c_str());
    if (out)
        std::fprintf(
            out,
            "program\twall_min_ms\twall_median_ms\twall_max_ms\twall_ratio\trss_min_mib\trss_median_mib\t"
            "rss_max_mib\trss_ratio\tcpu_median_ms\n");
    for (auto& p : programs) {
        Summary w = summarize(p.wall_ms), r = summarize(p.rss_mib), c = summarize(p.cpu_ms);
        double wr = base ? w.median / base_wall : 0, rr = base ? r.median / base_rss : 0;
        std::printf("%-*s %8.1f / %6.1f / %6.1f %8.2f %8.1f / %5.1f / %5.1f %8.2f %8.1f / %5.1f / %5.1f\n",
                    width, p.label.c_str(), w.min, w.median, w.max, wr, r.min, r.median, r.max, rr, c.min,
                    c.median, c.max);
        if (out)
            std::fprintf(out, "%s\t%.2f\t%.2f\t%.2f\t%.3f\t%.2f\t%.2f\t%.2f\t%.3f\t%.2f\n", p.label.c_str(),
                         w.min, w.median, w.max, wr, r.min, r.median, r.max, rr, c.median);
    }
    if (out) std::fclose(out);
    return 0;
}
