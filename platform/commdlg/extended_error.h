// The code CommDlgExtendedError reports: set by each common-dialog call, 0 unless it failed.
#pragma once
#include "win16/types.h"

namespace platform::commdlg {

void set_extended_error(DWORD code);

} // namespace platform::commdlg
