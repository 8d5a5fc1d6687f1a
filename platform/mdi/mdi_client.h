// The MDI client and what the frame and document windows' default procedures tell it.
#pragma once
#include "win16/types.h"

namespace platform::mdi {

// The MDI client holding a document window, or 0.
HWND client_of(HWND child);

// A document window changed state; the client updates its list, the frame's menu bar and
// caption, the icon title and its scroll bars.
void child_minimized(HWND child);
void child_restored(HWND child);
void child_maximized(HWND child);
void child_unmaximized(HWND child);
void child_text_changed(HWND child);
void child_moved(HWND child);
// The frame's own caption changed: a maximised child's title is shown after it.
void frame_title_set(HWND client, const char* text);
// Places an icon's title window under it.
void icon_title_follow(HWND icon, HWND title);

void register_mdi();

} // namespace platform::mdi
