// The common dialogs' templates and classes, registered once at start-up.
#pragma once

namespace platform::commdlg {

// Registers the dialog templates (names in dialog_ids.h) in the resource registry and the font
// sample's window class.
void register_commdlg();

} // namespace platform::commdlg
