/*
 * Runs one program from start to finish. The backend gives the screen its size and then passes to
 * wm, the desktop and window classes follow, then automation and accessibility, and last the
 * program's own main function. While an automation driver exists, two idle hooks connect it to wm.
 */
#include "entry/platform_init.h"
#include "accessibility/loader.h"
#include "automation/driver.h"
#include "display/screen.h"
#include "entry/backend_choice.h"
#include "entry/system_classes.h"
#include "kernel/handle_table.h"
#include "wm/idle_hooks.h"
#include "wm/wm.h"
#include "win16.h"
#include <cstdio>
#include <string>

namespace platform {

namespace {

class InstanceObject : public HandleObject {};

void automation_idle() {
    if (auto* d = automation::Driver::the()) d->on_idle();
}

bool automation_has_work() {
    auto* d = automation::Driver::the();
    return d && d->has_work();
}

} // namespace

int run_program(int argc, char** argv, const ProgramMain& main) {
    std::string error;
    auto backend = create_backend(error);
    if (!backend) {
        fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    Point size = backend->initial_size();
    display::Screen::the().resize(size.x, size.y);
    backend->screen_resized();
    wm::set_backend(std::move(backend));
    wm::create_desktop();
    register_system_classes();

    if (!automation::Driver::start_from_env(error)) {
        fprintf(stderr, "automation: %s\n", error.c_str());
        return 1;
    }
    // start_from_env can succeed without making a driver, and then the hooks stay unset.
    if (automation::Driver::the()) {
        wm::idle_hooks().on_idle = automation_idle;
        wm::idle_hooks().has_work = automation_has_work;
    }
    accessibility::start_from_env();

    std::string cmdline;
    // Starts at 1 to leave out the program's own name.
    for (int i = 1; i < argc; ++i) {
        if (i > 1) cmdline += ' ';
        cmdline += argv[i];
    }
    HINSTANCE inst = HandleTable::the().add(HandleKind::Instance, std::make_unique<InstanceObject>());
    int code = main(inst, cmdline.data(), SW_SHOWNORMAL);

    // The hooks go before the driver they call, and the backend goes last, after the windows are
    // destroyed.
    accessibility::stop();
    wm::destroy_all_windows();
    wm::idle_hooks() = {};
    automation::Driver::stop();
    wm::set_backend(nullptr);
    return code;
}

} // namespace platform
