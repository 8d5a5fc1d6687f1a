// Writing a text window's text to its file.
#pragma once
#include "win16.h"

// Writes the text of hwndEdit to lpstrFileName: afterwards the file holds exactly the text, as
// it stands in the control (no conversion, no closing zero). TRUE when all of it was written.
BOOL TlvFileWrite(HWND hwndEdit, LPCSTR lpstrFileName);

// The same for wLength bytes at lpText. The text goes to a new file beside the target, which
// replaces the target only once all of it is on the disk and which takes over the target's
// permissions; a symbolic link is followed to the file it names. On any failure the target is
// left as it was and FALSE returned. An empty name, a target that is not a plain file, or an
// existing file that is read-only or held open exclusively by someone else is refused.
BOOL TlvFileWriteText(LPCSTR lpstrFileName, LPCSTR lpText, UINT wLength);
