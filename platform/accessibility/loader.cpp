/*
 * Loads the bridge module in the background and connects it to the window system's message hooks
 * once the module reports a possible listener. start_from_env installs on_idle as a temporary hook
 * and starts a thread running check, which opens the module, asks it, publishes the answer in the
 * atomic stage and wakes the UI thread. The next idle call starts the bridge there and replaces
 * the temporary hook with the bridge's own callbacks. stop empties the hooks before it calls the
 * bridge's stop.
 */
#include "accessibility/loader.h"
#include "accessibility/host.h"
#include "wm/message_hooks.h"
#include "wm/wm.h"
#include <atomic>
#include <cstdlib>
#include <dlfcn.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace platform::accessibility {

namespace {

enum class Stage { Idle, Checking, Wanted, NotWanted, Running };

struct Loader {
    std::atomic<Stage> stage { Stage::Idle };
    // Written by check before it stores stage and read by on_idle after it has seen Wanted, so the
    // atomic orders the two threads without a lock.
    void* module { nullptr };
    const Bridge* bridge { nullptr };
};

Loader& loader() {
    static Loader l;
    return l;
}

const Host& host() {
    // Built once and kept in static storage, because start receives its address and may hold on to
    // it.
    static const Host h = [] {
        Host x;
        x.send_message = ::SendMessage;
        x.post_message = ::PostMessage;
        x.get_window = ::GetWindow;
        x.get_parent = ::GetParent;
        x.get_desktop_window = ::GetDesktopWindow;
        x.is_window = ::IsWindow;
        x.get_class_name = ::GetClassName;
        x.get_window_text = ::GetWindowText;
        x.get_window_long = ::GetWindowLong;
        x.get_window_word = ::GetWindowWord;
        x.get_window_rect = ::GetWindowRect;
        x.get_client_rect = ::GetClientRect;
        x.client_to_screen = ::ClientToScreen;
        x.is_window_visible = ::IsWindowVisible;
        x.is_window_enabled = ::IsWindowEnabled;
        x.is_iconic = ::IsIconic;
        x.is_zoomed = ::IsZoomed;
        x.get_focus = ::GetFocus;
        x.set_focus = ::SetFocus;
        x.get_active_window = ::GetActiveWindow;
        x.get_menu = ::GetMenu;
        x.get_menu_item_count = ::GetMenuItemCount;
        x.get_menu_item_id = ::GetMenuItemID;
        x.get_menu_state = ::GetMenuState;
        x.get_menu_string = ::GetMenuString;
        x.get_sub_menu = ::GetSubMenu;
        x.get_scroll_pos = ::GetScrollPos;
        x.get_scroll_range = ::GetScrollRange;
        x.register_window_message = ::RegisterWindowMessage;
        x.wake = wm::wake;
        return x;
    }();
    return h;
}

// A variable that is set but empty counts as not set.
bool set(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

// A bus a screen reader could be on: named outright, or the session bus a desktop starts.
bool bus_named() {
    if (set("AT_SPI_BUS_ADDRESS") || set("DBUS_SESSION_BUS_ADDRESS")) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return false;
    struct stat st {};
    return stat((std::string(runtime) + "/bus").c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
}

// The module lives beside the executable.
std::string module_path() {
    char buffer[4096];
    // readlink adds no terminator, so the string is built from the returned length.
    ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return {};
    std::string exe(buffer, static_cast<size_t>(n));
    auto slash = exe.rfind('/');
    // "/opt/app/prog" gives "/opt/app/tilvara-accessibility.so": the slash itself is kept.
    return exe.substr(0, slash + 1) + "tilvara-accessibility.so";
}

void check() {
    auto& l = loader();
    Stage outcome = Stage::NotWanted;
    std::string path = module_path();
    // RTLD_NOW resolves symbols here, so a missing library fails on this thread and leaves
    // NotWanted.
    if (void* so = path.empty() ? nullptr : dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
        auto wanted = reinterpret_cast<WantedFunction>(dlsym(so, "tlv_accessibility_wanted"));
        l.module = so;
        if (wanted && wanted()) outcome = Stage::Wanted;
    }
    // Stored after module is set; the wake follows because the UI thread may be blocked waiting
    // for input and would not look at stage.
    l.stage = outcome;
    if (outcome == Stage::Wanted) wm::wake();
}

void on_idle() {
    auto& l = loader();
    if (l.stage != Stage::Wanted) return;
    // Leaving Wanted first means the start below is tried once at most.
    l.stage = Stage::Running;
    auto start = reinterpret_cast<StartFunction>(dlsym(l.module, "tlv_accessibility_start"));
    l.bridge = start ? start(&host()) : nullptr;
    auto& hooks = wm::message_hooks();
    if (!l.bridge) {
        hooks = {};
        return;
    }
    hooks.after_message = l.bridge->after_message;
    hooks.on_idle = l.bridge->on_idle;
    // This idle pass was spent on starting, so the bridge gets its first call now.
    if (hooks.on_idle) hooks.on_idle();
}

} // namespace

void start_from_env() {
    auto& l = loader();
    if (l.stage != Stage::Idle) return;
    const char* opt_out = std::getenv("NO_AT_BRIDGE");
    if (opt_out && std::string(opt_out) == "1") return;
    if (!bus_named()) return;
    l.stage = Stage::Checking;
    wm::message_hooks().on_idle = on_idle;
    // Asking the session bus may take a while; the program goes on meanwhile. The thread is not
    // joined: a program that exits first simply never starts the bridge.
    std::thread(check).detach();
}

void stop() {
    auto& l = loader();
    wm::message_hooks() = {};
    if (l.stage == Stage::Running && l.bridge && l.bridge->stop) l.bridge->stop();
    l.bridge = nullptr;
}

} // namespace platform::accessibility
