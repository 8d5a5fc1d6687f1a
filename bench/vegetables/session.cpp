/*
 * Drives the program through its own windows to the Vegetable Selection dialog and measures it
 * from outside through /proc. The constructor starts the process, finds its pid and clicks through
 * to the dialog; the list helpers then work inside whatever window `dialog` holds, looking
 * controls up afresh by id. CPU time and peak memory are read by pid, so both need the process
 * still running, and both give 0 when no pid was found.
 */
#include "session.h"
#include "vegetables/ref_records.h"
#include "vegetables/ref_tables.h"
#include "win16.h"
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace tlv_bench {

using namespace tilvara_test;

namespace {

const char* const kDataFiles[] = { "usa.bmp",      "about.bmp",    "tvhlp.hlp", "planta_e.txt",
                                   "plantg_p.txt", "plantp_w.txt", "pests.txt", "diseases.txt" };

constexpr int kCommandVegetableSelection = 25;
constexpr int kCommandExit = 14;

// The child process of this one that runs in folder: the program App started.
int child_in(const std::string& folder) {
    std::string me = std::to_string(getpid());
    DIR* proc = opendir("/proc");
    if (!proc) return 0;
    int found = 0;
    while (dirent* e = readdir(proc)) {
        std::string pid = e->d_name;
        if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
        // A process may end during the scan; its status then cannot be read, ppid stays empty and
        // the entry is passed over.
        std::ifstream status("/proc/" + pid + "/status");
        std::string line, ppid;
        while (std::getline(status, line))
            if (line.rfind("PPid:", 0) == 0) ppid = line.substr(line.find_first_not_of(" \t", 5));
        if (ppid != me) continue;
        char cwd[4096];
        ssize_t n = readlink(("/proc/" + pid + "/cwd").c_str(), cwd, sizeof cwd - 1);
        // readlink adds no terminating zero, so the length comes from n. The kernel gives the
        // resolved absolute path, and folder must be spelled the same way to match.
        if (n > 0 && std::string(cwd, size_t(n)) == folder) {
            found = std::stoi(pid);
            break;
        }
    }
    closedir(proc);
    return found;
}

} // namespace

Session::Session(const std::string& executable, const std::map<std::string, std::string>& env) {
    std::vector<std::string> files;
    for (const char* name : kDataFiles)
        files.push_back(std::string(TILVARA_BIN_DIR) + "/" + name);
    // Under a tool the program starts many times slower.
    app.set_reply_timeout(std::chrono::minutes(5));
    app.start(executable, files, env);
    m_pid = child_in(app.folder());
    WindowInfo first = app.find_window(by_class("Dialog").visible());
    // When another dialog comes up first, its OK button is pressed to get to Planting Zones.
    if (first.text != "Planting Zones") app.click_window(by_id(IDOK).in(first.hwnd));
    WindowInfo zones = app.find_window(by_class("Dialog").with_text("Planting Zones").visible());
    app.click_window(by_class("Button").with_text("Zone 3").in(zones.hwnd));
    dialog = app.find_window(by_class("Dialog").with_text("Vegetable Selection").visible());
}

// The new dialog has its own window handle, so `dialog` must be replaced before any control is
// looked up again.
void Session::reopen_dialog() {
    WindowInfo frame = app.find_window(by_class("MdiFrame"));
    app.post(frame.hwnd, "WM_COMMAND", kCommandVegetableSelection);
    dialog = app.find_window(by_class("Dialog").with_text("Vegetable Selection").visible());
}

WindowInfo Session::control(int id) { return app.find_window(by_id(id).in(dialog.hwnd)); }

// The Cancel button is 14 dialog units high, so it tells the height of the dialog font's
// characters, which is the height of a list item.
int Session::item_height() {
    WindowInfo cancel = app.find_window(by_id(IDCANCEL).in(dialog.hwnd));
    // Adding 13 rounds the division up, which undoes a button height that was cut to whole pixels:
    // characters 13 high make 22.75, cut to 22, and (176 + 13) / 14 gives 13 again.
    return (cancel.rect.height() * 8 + 13) / 14;
}

int Session::visible_rows(int id) { return control(id).client.height() / item_height(); }

// The row counts from the first one showing, not from the start of the list. With items 13 high,
// row 2 is clicked 26 + 6 = 32 pixels below the client top.
std::pair<int, int> Session::row_point(int id, int row) {
    WindowInfo box = control(id);
    int h = item_height();
    return { box.client.left + box.client.width() / 2, box.client.top + row * h + h / 2 };
}

void Session::click_row(int id, int row) {
    auto [x, y] = row_point(id, row);
    app.click(x, y);
}

void Session::select(int id, int index) {
    WindowInfo box = control(id);
    ListInfo list = app.list(box.hwnd);
    int rows = visible_rows(id);
    if (index >= list.top && index < list.top + rows) {
        click_row(id, index - list.top);
    } else {
        int count = int(list.items.size());
        // This click puts the focus on the list, so that the keys below go to it.
        click_row(id, 0);
        // Starts from the nearer end to save key presses: for index 50 of 54, End lands on 53 and
        // three Ups follow.
        bool from_end = index > count / 2;
        app.key(from_end ? "End" : "Home");
        for (int at = from_end ? count - 1 : 0; at != index; at += from_end ? -1 : 1)
            app.key(from_end ? "Up" : "Down");
    }
    int got = app.list(box.hwnd).selection;
    if (got != index)
        throw AppError("list " + std::to_string(id) + " selected " + std::to_string(got) + " instead of " +
                       std::to_string(index));
}

double Session::program_cpu_us() {
    if (!m_pid) return 0;
    std::string base = "/proc/" + std::to_string(m_pid) + "/task";
    DIR* tasks = opendir(base.c_str());
    if (!tasks) return 0;
    double ns = 0;
    while (dirent* e = readdir(tasks)) {
        if (e->d_name[0] == '.') continue;
        std::ifstream in(base + "/" + e->d_name + "/schedstat");
        double on_cpu = 0;
        // The first field of schedstat is the thread's time on a CPU in nanoseconds. Threads that
        // have ended are no longer listed, so their time is not in the sum.
        if (in >> on_cpu) ns += on_cpu;
    }
    closedir(tasks);
    return ns / 1000;
}

// Tries a grid of points 4 pixels apart, from the bottom row upwards, and takes the first that
// lies in no direct child of the dialog.
std::optional<std::pair<int, int>> Session::bare_point() {
    auto all = app.windows();
    const Rect& c = dialog.client;
    for (int y = c.bottom - 3; y > c.top; y -= 4)
        for (int x = c.left + 3; x < c.right; x += 4) {
            bool covered = false;
            for (auto& w : all)
                if (w.parent == dialog.hwnd && x >= w.rect.left && x < w.rect.right && y >= w.rect.top &&
                    y < w.rect.bottom)
                    covered = true;
            if (!covered) return std::pair { x, y };
        }
    return std::nullopt;
}

std::pair<int, int> two_busy_vegetables(int rows) {
    auto weight = [](int v) {
        const VEGRECORD* rec = TlvVegGetRecord(v);
        int n = rec->add;
        for (int i = 1; i <= cPestSlots; ++i)
            n += TlvVegPest(rec, i) > 0;
        for (int i = 1; i <= cDiseaseSlots; ++i)
            n += TlvVegDisease(rec, i) > 0;
        return n;
    };
    // Strict comparisons keep the earlier vegetable on a tie. Weights 3, 5, 5, 7 start as best 1,
    // second 0; vegetable 2 becomes second, then vegetable 3 becomes best and pushes 1 down to
    // second.
    int best = 0, second = 1;
    if (weight(second) > weight(best)) std::swap(best, second);
    for (int v = 2; v < rows && v < cVegName; ++v) {
        if (weight(v) > weight(best)) {
            second = best;
            best = v;
        } else if (weight(v) > weight(second)) {
            second = v;
        }
    }
    return { best, second };
}

long Session::program_peak_rss_kib() {
    std::ifstream status("/proc/" + std::to_string(m_pid) + "/status");
    std::string line;
    while (m_pid && std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

void Session::exit() {
    if (auto open = app.try_find_window(by_class("Dialog").with_text("Vegetable Selection").visible()))
        app.click_window(by_id(IDCANCEL).in(open->hwnd));
    WindowInfo frame = app.find_window(by_class("MdiFrame"));
    app.expect_exit();
    app.post(frame.hwnd, "WM_COMMAND", kCommandExit);
    if (app.wait_for_exit(std::chrono::minutes(5)) != 0) throw AppError("the program did not end well");
}

} // namespace tlv_bench
