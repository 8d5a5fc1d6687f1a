// The help engine.
#pragma once
#include "types.h"

#define HELP_CONTEXT 0x0001
#define HELP_QUIT 0x0002
#define HELP_INDEX 0x0003
#define HELP_CONTENTS 0x0003
#define HELP_HELPONHELP 0x0004
#define HELP_SETINDEX 0x0005
#define HELP_KEY 0x0101

// Opens the help viewer on a help file (a text format of our own, documented in docs/).
BOOL WinHelp(HWND owner, LPCSTR file, UINT command, DWORD data);
