// vegsel_driver EXECUTABLE MODE COUNT: starts EXECUTABLE (Tilvara, or a script that starts it
// under a tool) headless, opens Vegetable Selection for Zone 3, selects the first of two
// vegetables, then does COUNT times
//   select   a click on the other vegetable of list 70 (the two alternate),
//   nothing  a click on the dialog's bare background,
//   ping     a `state` request,
// and ends the program with Cancel and File > Exit, so that a tool around it writes its
// results. Run it with COUNT 0 and COUNT n: the difference is the cost of n of them.
#include "session.h"
#include "vegetables/ref_tables.h"
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: vegsel_driver EXECUTABLE select|nothing|ping COUNT\n");
        return 2;
    }
    std::string mode = argv[2];
    int count = std::atoi(argv[3]);
    if ((mode != "select" && mode != "nothing" && mode != "ping") || count < 0) {
        std::fprintf(stderr, "vegsel_driver: unknown mode %s or bad count %s\n", argv[2], argv[3]);
        return 2;
    }
    try {
        tlv_bench::Session s(argv[1]);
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
