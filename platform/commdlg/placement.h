// Where a common dialog opens: centred over its owner, kept on the screen.
#pragma once
#include "win16/types.h"

namespace platform::commdlg {

void center_over_owner(HWND dlg);

} // namespace platform::commdlg
