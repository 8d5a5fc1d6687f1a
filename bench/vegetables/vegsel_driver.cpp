// vegsel_driver EXECUTABLE MODE COUNT: starts EXECUTABLE (Tilvara, or a script that starts it
// under a tool) headless, opens Vegetable Selection for Zone 3, selects the first of two
// vegetables, then does COUNT times
//   select   a click on the other vegetable of list 70 (the two alternate),
//   nothing  a click on the dialog's bare background,
//   ping     a `state` request,
// and ends the program with Cancel and File > Exit, so that a tool around it writes its
// results. Run it with COUNT 0 and COUNT n: the difference is the cost of n of them.
//
// MODE session (COUNT ignored) is a short session instead: select Tomatoes and its first pest,
// press Pest Details, and print the program's peak resident set once the text window shows the
// entry. TILVARA_DISPLAY, when set, is handed to the program (sdl: the real window).
#include "session.h"
#include "vegetables/ref_tables.h"
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <string>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: vegsel_driver EXECUTABLE select|nothing|ping COUNT\n");
        return 2;
    }
    std::string mode = argv[2];
    int count = std::atoi(argv[3]);
    if ((mode != "select" && mode != "nothing" && mode != "ping" && mode != "session") || count < 0) {
        std::fprintf(stderr, "vegsel_driver: unknown mode %s or bad count %s\n", argv[2], argv[3]);
        return 2;
    }
    try {
        std::map<std::string, std::string> env;
        if (const char* display = std::getenv("TILVARA_DISPLAY")) env["TILVARA_DISPLAY"] = display;
        tlv_bench::Session s(argv[1], env);
        if (mode == "session") {
            s.select(tlv_bench::kVegetableList, 51);
            s.select(tlv_bench::kPestList, 0);
            std::string pest = s.app.list(s.control(tlv_bench::kPestList).hwnd).items.at(0);
            s.app.click_window(tilvara_test::by_class("Button").with_text("Pest Details").in(s.dialog.hwnd));
            s.app.find_window(tilvara_test::by_class("MdiTlvtxtChild"));
            std::printf("session (%s, %s): peak RSS %.1f MiB\n", szVegName[51], pest.c_str(),
                        double(s.program_peak_rss_kib()) / 1024);
            s.exit();
            return 0;
        }
        auto [a, b] = tlv_bench::two_busy_vegetables(s.visible_rows(tlv_bench::kVegetableList));
        s.select(tlv_bench::kVegetableList, a);
        auto bare = s.bare_point();
        if (!bare) throw tilvara_test::AppError("no bare point in the dialog");
        // Found before, so that the clicks are all the driver is asked to do.
        const std::pair<int, int> rows[2] = {s.row_point(tlv_bench::kVegetableList, b),
                                             s.row_point(tlv_bench::kVegetableList, a)};
        for (int i = 0; i < count; ++i) {
            if (mode == "select")
                s.app.click(rows[i % 2].first, rows[i % 2].second);
            else if (mode == "nothing")
                s.app.click(bare->first, bare->second);
            else
                s.app.state();
        }
        int expected = mode == "select" && count % 2 ? b : a;
        int got = s.app.list(s.control(tlv_bench::kVegetableList).hwnd).selection;
        if (got != expected) throw tilvara_test::AppError("list 70 ended on the wrong vegetable");
        s.exit();
        std::printf("%s %d: %s / %s\n", mode.c_str(), count, szVegName[a], szVegName[b]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vegsel_driver: %s\n", e.what());
        return 1;
    }
    return 0;
}
