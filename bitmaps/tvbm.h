// TVBM: what every module of the bitmap toolkit shares: the packed-DIB handle type and the
// toolkit's window and caption.
#pragma once
#include "win16.h"

// A packed DIB (information header, colour table and pixel bits, in that order and without
// gaps) in one moveable block of global memory; 0 is none.
typedef HGLOBAL HDIB;

// The toolkit's window: the owner of its message boxes and the window whose device context the
// conversions use. It stays 0, so they use a device context for the whole screen.
extern HWND MainWindow;

// "Bitmaps": the caption of the toolkit's message boxes.
extern const char AppName[];
