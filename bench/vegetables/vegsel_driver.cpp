// vegsel_driver EXECUTABLE MODE COUNT: starts EXECUTABLE (Tilvara, or a script that starts it
// under a tool) headless, opens Vegetable Selection for Zone 3, selects the first of two
// vegetables, then does COUNT times
//   select   a click on the other vegetable of list 70 (the two alternate),
//   nothing  a click on the dialog's bare background,
//   ping     a `state` request,
// and ends the program with Cancel and File > Exit, so that a tool around it writes its
// results. Run it with COUNT 0 and COUNT n: the difference is the cost of n of them.
//
//   tomatoes a click on Tomatoes (19 pests, 11 diseases) and one on the vegetable above it in
//            list 70, alternately: COUNT clicks in all,
//   scroll   with the text window of Tomatoes' first pest open, a line scrolled down in it
//            (WM_VSCROLL SB_LINEDOWN to its edit control),
//
// MODE session (COUNT ignored) is a short session instead: select Tomatoes and its first pest,
// press Pest Details, and print the program's peak resident set once the text window shows the
// entry. MODE writeups (COUNT ignored) opens all five write-ups the same way (Plant Details for
// Beans, lima, Lettuce,leaf and Tomatoes, Pest and Disease Details for Tomatoes) and prints the
// peak resident set once the last text window is up. TILVARA_DISPLAY and TILVARA_SCALE, when set, are handed
// to the program (sdl: the real window; 2: at zoom 2).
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
    if ((mode != "select" && mode != "nothing" && mode != "ping" && mode != "session" && mode != "tomatoes" &&
         mode != "scroll" && mode != "writeups") ||
        count < 0) {
        std::fprintf(stderr, "vegsel_driver: unknown mode %s or bad count %s\n", argv[2], argv[3]);
        return 2;
    }
    try {
        std::map<std::string, std::string> env;
        if (const char* display = std::getenv("TILVARA_DISPLAY")) env["TILVARA_DISPLAY"] = display;
        if (const char* scale = std::getenv("TILVARA_SCALE")) env["TILVARA_SCALE"] = scale;
        tlv_bench::Session s(argv[1], env);
        const int tomatoes = 51;
        if (mode == "writeups") {
            std::string opened;
            auto press = [&](const char* button, const char* file) {
                s.app.click_window(tilvara_test::by_class("Button").with_text(button).in(s.dialog.hwnd));
                bool shown = false;
                for (const auto& w : s.app.find_windows(tilvara_test::by_class("MdiTlvtxtChild")))
                    shown = shown || w.text.find(file) != std::string::npos;
                if (!shown) throw tilvara_test::AppError(std::string("no text window shows ") + file);
                opened += std::string(opened.empty() ? "" : ", ") + file;
            };
            auto dialog_up = [&] {
                if (!s.app.try_find_window(
                        tilvara_test::by_class("Dialog").with_text("Vegetable Selection").visible())) {
                    // The zone map active again (its lower right corner, clear of the text
                    // windows), then Vegetable > Vegetable Selection.
                    auto map = s.app.find_window(tilvara_test::by_class("MdiYardoChild"));
                    s.app.click(map.client.right - 20, map.client.bottom - 20);
                    s.reopen_dialog();
                }
            };
            const std::pair<int, const char*> plants[] = { { 1, "planta_e.txt" },
                                                           { 24, "plantg_p.txt" },
                                                           { tomatoes, "plantp_w.txt" } };
            for (auto [vegetable, file] : plants) {
                dialog_up();
                s.select(tlv_bench::kVegetableList, vegetable);
                press("Plant Details", file);
            }
            dialog_up();
            s.select(tlv_bench::kVegetableList, tomatoes);
            s.select(tlv_bench::kPestList, 0);
            press("Pest Details", "pests.txt");
            dialog_up();
            s.select(tlv_bench::kVegetableList, tomatoes);
            s.select(82, 0); // the disease list
            press("Disease Details", "diseases.txt");
            std::printf("writeups (%s): peak RSS %.1f MiB\n", opened.c_str(),
                        double(s.program_peak_rss_kib()) / 1024);
            s.exit();
            return 0;
        }
        if (mode == "tomatoes") {
            s.select(tlv_bench::kVegetableList, tomatoes);
            int top = s.app.list(s.control(tlv_bench::kVegetableList).hwnd).top;
            if (tomatoes - 1 < top)
                throw tilvara_test::AppError("the vegetable above Tomatoes is not in view");
            const std::pair<int, int> rows[2] = { s.row_point(tlv_bench::kVegetableList, tomatoes - 1 - top),
                                                  s.row_point(tlv_bench::kVegetableList, tomatoes - top) };
            for (int i = 0; i < count; ++i)
                s.app.click(rows[i % 2].first, rows[i % 2].second);
            int got = s.app.list(s.control(tlv_bench::kVegetableList).hwnd).selection;
            if (got != (count % 2 ? tomatoes - 1 : tomatoes))
                throw tilvara_test::AppError("list 70 ended wrong");
            s.exit();
            std::printf("tomatoes %d: %s / %s\n", count, szVegName[tomatoes], szVegName[tomatoes - 1]);
            return 0;
        }
        if (mode == "scroll") {
            s.select(tlv_bench::kVegetableList, tomatoes);
            s.select(tlv_bench::kPestList, 0);
            s.app.click_window(tilvara_test::by_class("Button").with_text("Pest Details").in(s.dialog.hwnd));
            auto text = s.app.find_window(tilvara_test::by_class("MdiTlvtxtChild"));
            auto edit = s.app.find_window(tilvara_test::by_class("Edit").with_id(1).in(text.hwnd));
            int first = s.app.edit(edit.hwnd).first_line;
            for (int i = 0; i < count; ++i)
                s.app.post(edit.hwnd, "WM_VSCROLL", 1 /* SB_LINEDOWN */);
            int now = s.app.edit(edit.hwnd).first_line;
            if (now != first + count)
                throw tilvara_test::AppError("the text window did not scroll line by line");
            std::printf("scroll %d: lines %d to %d\n", count, first, now);
            s.exit();
            return 0;
        }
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
        const std::pair<int, int> rows[2] = { s.row_point(tlv_bench::kVegetableList, b),
                                              s.row_point(tlv_bench::kVegetableList, a) };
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
