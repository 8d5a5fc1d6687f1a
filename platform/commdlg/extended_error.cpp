/*
 * Holds one error code for the whole process: dialogs overwrite it, and CommDlgExtendedError reads
 * it without clearing it.
 */
#include "commdlg/extended_error.h"
#include "win16/commdlg.h"

namespace platform::commdlg {

namespace {
DWORD g_error { 0 };
}

void set_extended_error(DWORD code) { g_error = code; }

} // namespace platform::commdlg

DWORD CommDlgExtendedError() { return platform::commdlg::g_error; }
