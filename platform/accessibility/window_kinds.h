// What a window is to a screen reader: its kind, role, name and description, read from its class,
// style and text as the window system keeps them.
#pragma once
#include "accessibility/host.h"
#include <string>

namespace platform::accessibility {

enum class Kind {
    Application,
    Frame,  // an overlapped top-level window
    Dialog, // a dialog made from a template, the help viewer's own dialogs
    Alert,  // a message box
    MdiClient,
    MdiChild,
    Panel, // any other window
    PushButton,
    CheckBox,
    RadioButton,
    GroupBox,
    Label,
    Picture, // a static the program paints a picture into, or a frame line
    List,
    ListItem,
    ComboBox,
    Text, // an edit control
    ScrollBar,
    Document, // the help viewer's topic pane
    MenuBar,
    Menu,
    MenuItem,
    Image, // the picture a window paints over its whole client area (the zone map)
};

const Host& host();
void set_host(const Host* h);

std::string class_of(HWND hwnd);
bool class_is(HWND hwnd, const char* name);
// The window's text as the window holds it (Windows-1252), and in UTF-8.
std::string raw_text_of(HWND hwnd);
std::string text_of(HWND hwnd);
// What a screen reader reads as the window's text (Windows-1252): the help topic's words for the
// help viewer's pane, the window text for everything else.
std::string content_of(HWND hwnd);
// The help pane's links: how many, where link i lies in its text, and following it.
int help_link_count(HWND pane);
std::pair<int, int> help_link_range(HWND pane, int i);
void follow_help_link(HWND pane, int i);
// Item i of a list box, in UTF-8.
std::string list_item_text(HWND list, int i);
Kind kind_of(HWND hwnd);
// The text of a button, label or menu item without its mnemonic '&'; "&&" stays one '&'.
std::string without_mnemonic(const std::string& text);
// The mnemonic character ('\0' if none).
char mnemonic_of(const std::string& text);
// The name a screen reader speaks for the window.
std::string name_of(HWND hwnd);
std::string description_of(HWND hwnd);
// The label that names a control without its own text: the static text before it in its dialog's
// order, or else the one just above it or to its left. 0 if none.
HWND label_for(HWND control);
// The control a label names, 0 if none.
HWND labelled_by(HWND label);
// Whether the window paints one picture over its whole client area (an image child stands for it).
bool shows_picture(HWND hwnd);
std::string picture_name(HWND hwnd);
// What was remembered of a window that is going.
void forget_window(HWND hwnd);

} // namespace platform::accessibility
