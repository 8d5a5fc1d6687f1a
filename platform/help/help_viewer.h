// The help viewer behind WinHelp: one top-level window that shows the topics of a help file
// (docs/help-format.md), with Contents and Back buttons, links to follow by mouse or keyboard,
// and a vertical scroll bar. See docs/help-viewer.md.
#pragma once

namespace platform::help {

// Registers the viewer's window classes ("HelpViewer" and its topic pane "HelpTopic").
void register_help();

} // namespace platform::help
