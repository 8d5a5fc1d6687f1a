// Three lists of the 54 vegetables in Tk: a 640 x 480 window with three listboxes side by side,
// as `wish` would make them, in a program of its own so that it can end the way the other peers
// do. With --exit-after-first-frame it ends as soon as all three lists have been drawn and the
// X server has taken them.
#include "vegetables/ref_tables.h"
#include <cstdio>
#include <cstring>
#include <tk.h>
#include <unistd.h>

namespace {

const char kScript[] = R"tcl(
wm title . Vegetables
wm geometry . 640x480
. configure -padx 5 -pady 10
foreach i {1 2 3} {
    listbox .list$i -listvariable vegetables -exportselection 0
    pack .list$i -side left -fill both -expand 1 -padx 5
}
if {$exitAfterFirstFrame} {
    # A listbox draws itself when idle after its first Expose; once all three have had theirs,
    # their drawing is the next idle work.
    set exposed {}
    foreach i {1 2 3} {
        bind .list$i <Expose> [list apply {{w} {
            global exposed
            if {$w in $exposed} return
            lappend exposed $w
            if {[llength $exposed] == 3} { after idle {update idletasks; presented} }
        }} %W]
    }
}
)tcl";

// Waits for the X server to have taken everything drawn, and ends the process there.
int presented(ClientData, Tcl_Interp* interp, int, Tcl_Obj* const*) {
    XSync(Tk_Display(Tk_MainWindow(interp)), False);
    _exit(0);
}

} // namespace

int main(int argc, char** argv) {
    bool exit_after_first_frame = argc > 1 && std::strcmp(argv[1], "--exit-after-first-frame") == 0;
    Tcl_FindExecutable(argv[0]);
    Tcl_Interp* interp = Tcl_CreateInterp();
    if (Tcl_Init(interp) != TCL_OK || Tk_Init(interp) != TCL_OK) {
        std::fprintf(stderr, "peer_tk: %s\n", Tcl_GetStringResult(interp));
        return 1;
    }
    Tcl_Obj* names = Tcl_NewListObj(0, nullptr);
    for (int i = 0; i < cVegName; ++i)
        Tcl_ListObjAppendElement(interp, names, Tcl_NewStringObj(szVegName[i], -1));
    Tcl_SetVar2Ex(interp, "vegetables", nullptr, names, TCL_GLOBAL_ONLY);
    Tcl_SetVar2Ex(interp, "exitAfterFirstFrame", nullptr, Tcl_NewBooleanObj(exit_after_first_frame),
                  TCL_GLOBAL_ONLY);
    Tcl_CreateObjCommand(interp, "presented", presented, nullptr, nullptr);
    if (Tcl_Eval(interp, kScript) != TCL_OK) {
        std::fprintf(stderr, "peer_tk: %s\n", Tcl_GetStringResult(interp));
        return 1;
    }
    Tk_MainLoop();
    return 0;
}
