// Answers the modal windows that open while a test runs: every message box is recorded and
// closed with OK; a dialog is handed to the action a test queued for it.
#pragma once
#include "win16.h"
#include <functional>
#include <string>
#include <vector>

namespace bmtest {

struct SeenBox {
    std::string caption;
    std::string text;
};

void install_modal_helper();
// The message boxes closed since the last call, oldest first.
std::vector<SeenBox> take_boxes();
// Runs action on the next dialog (not a message box) that is waiting for input.
void on_next_dialog(std::function<void(HWND)> action);
// Whether a queued dialog action is still waiting for its dialog.
bool dialog_action_pending();

} // namespace bmtest
