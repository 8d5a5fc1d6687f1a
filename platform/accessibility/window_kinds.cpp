/*
 * Answers what a window is, what it is called and what describes it, asking the window system
 * through the Host given to set_host, which must run before any such question. kind_of sorts a
 * window by class and style, and name_of and description_of pick their source of text by that
 * kind. label_for ties a control to the text beside it, and labelled_by runs the same search
 * backwards. Comparisons use the raw code page bytes, while names and item texts are handed out as
 * UTF-8. The one memory kept between calls is the last name of each picture field.
 */
#include "accessibility/window_kinds.h"
#include "common/cp1252.h"
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <strings.h>

namespace platform::accessibility {

namespace {

// Borrowed, not owned: the object passed to set_host must stay alive for as long as windows are
// asked about.
const Host* g_host = nullptr;

// The program's windows that paint one picture, and the picture fields of its dialogs, named for
// a listener: the zone map by what it is, the pest picture by the pest last chosen in its list.
struct KnownPicture {
    const char* dialog; // caption of the dialog holding the field
    int field;          // identifier of the static painted into
    int named_by;       // identifier of the list whose chosen item names the picture
};
// By this row, a text-style static numbered 86 in that dialog is a Picture named by the chosen
// item of list 81. Captions are compared exactly, case included, so a changed caption makes the
// field a plain Label again.
constexpr KnownPicture kPictureFields[] = {
    { "Vegetable Selection", 86, 81 },
};
constexpr const char* kPictureWindowClass = "MdiYardoChild";
constexpr const char* kPictureWindowName = "Zone map";

// What the zone map's legend says of each zone, for the buttons that choose one.
struct ZoneLegend {
    const char* button;
    const char* description;
};
constexpr const char* kZoneDialog = "Planting Zones";
// Button texts are matched whole against the raw caption, so an ampersand there would have to
// appear here too. Descriptions go out unconverted and so must be valid UTF-8.
constexpr ZoneLegend kZoneLegend[] = {
    { "Zone 1", "last spring frost after May 20" }, { "Zone 2", "last spring frost May 1 - 20" },
    { "Zone 3", "last spring frost in April" },     { "Zone 4", "last spring frost in March" },
    { "Zone 5", "last spring frost in February" },  { "Zone 6", "last spring frost before February" },
};

// Looks at the immediate parent only; a control nested deeper, or one in a message box, gets 0.
HWND dialog_of(HWND hwnd) {
    HWND p = host().get_parent(hwnd);
    return p && class_is(p, "Dialog") ? p : 0;
}

int id_of(HWND hwnd) { return static_cast<int>(host().get_window_word(hwnd, GWW_ID)); }

HWND child_with_id(HWND parent, int id) {
    for (HWND c = host().get_window(parent, GW_CHILD); c; c = host().get_window(c, GW_HWNDNEXT))
        if (id_of(c) == id) return c;
    return 0;
}

// Tests the class directly instead of asking kind_of, which calls this function and would recurse
// without end.
const KnownPicture* known_picture(HWND hwnd) {
    HWND dlg = dialog_of(hwnd);
    if (!dlg || !class_is(hwnd, "Static")) return nullptr;
    std::string caption = raw_text_of(dlg);
    for (auto& k : kPictureFields)
        if (caption == k.dialog && id_of(hwnd) == k.field) return &k;
    return nullptr;
}

RECT rect_of(HWND hwnd) {
    RECT r {};
    host().get_window_rect(hwnd, &r);
    return r;
}

bool is_named_label(HWND hwnd) { return kind_of(hwnd) == Kind::Label && !raw_text_of(hwnd).empty(); }

} // namespace

const Host& host() { return *g_host; }
void set_host(const Host* h) { g_host = h; }

std::string class_of(HWND hwnd) {
    char buffer[64] {};
    host().get_class_name(hwnd, buffer, sizeof buffer);
    return buffer;
}

bool class_is(HWND hwnd, const char* name) { return strcasecmp(class_of(hwnd).c_str(), name) == 0; }

// Asks for the length, then fetches with room for the closing null: "Zone 1" gives n = 6, a 7-byte
// buffer and a 6-byte result. The clamp keeps an odd second answer from making the string longer
// than n or its size negative.
std::string raw_text_of(HWND hwnd) {
    int n = static_cast<int>(host().send_message(hwnd, WM_GETTEXTLENGTH, 0, 0));
    if (n <= 0) return {};
    std::string s(static_cast<size_t>(n) + 1, '\0');
    LRESULT got =
        host().send_message(hwnd, WM_GETTEXT, static_cast<WPARAM>(n + 1), reinterpret_cast<LPARAM>(s.data()));
    s.resize(static_cast<size_t>(std::clamp<LRESULT>(got, 0, n)));
    return s;
}

std::string text_of(HWND hwnd) { return cp1252::to_utf8(raw_text_of(hwnd)); }

namespace {

// The help viewer's pane answers these registered messages (help/help_viewer.cpp).
UINT help_message(const char* name) { return host().register_window_message(name); }

} // namespace

// For the help pane one message does both jobs: with zero arguments it returns the length, with a
// size and buffer it fills in the text. The bytes are returned unconverted.
std::string content_of(HWND hwnd) {
    if (!class_is(hwnd, "HelpTopic")) return raw_text_of(hwnd);
    UINT msg = help_message("TilvaraHelpTopicText");
    int n = static_cast<int>(host().send_message(hwnd, msg, 0, 0));
    if (n <= 0) return {};
    std::string s(static_cast<size_t>(n) + 1, '\0');
    host().send_message(hwnd, msg, static_cast<WPARAM>(n + 1), reinterpret_cast<LPARAM>(s.data()));
    s.resize(static_cast<size_t>(n));
    return s;
}

int help_link_count(HWND pane) {
    return static_cast<int>(host().send_message(pane, help_message("TilvaraHelpTopicLink"), 0, 0));
}

std::pair<int, int> help_link_range(HWND pane, int i) {
    // Stays -1, -1 if the pane does not fill in the range.
    int range[2] { -1, -1 };
    host().send_message(pane, help_message("TilvaraHelpTopicLink"), static_cast<WPARAM>(i),
                        reinterpret_cast<LPARAM>(range));
    return { range[0], range[1] };
}

void follow_help_link(HWND pane, int i) {
    // Posted, not sent, so the caller returns before the pane acts on the link.
    host().post_message(pane, help_message("TilvaraHelpTopicFollow"), static_cast<WPARAM>(i), 0);
}

std::string list_item_text(HWND list, int i) {
    int n = static_cast<int>(host().send_message(list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0));
    if (n <= 0) return {};
    std::string item(static_cast<size_t>(n) + 1, '\0');
    host().send_message(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(item.data()));
    // Cuts at the first null, so a reported length larger than the text leaves no stray nulls at
    // the end.
    item.resize(strlen(item.c_str()));
    return cp1252::to_utf8(item);
}

// The order of tests matters: the three classes checked first win whatever their style, then a
// window without WS_CHILD is a Frame even if its class is ListBox.
Kind kind_of(HWND hwnd) {
    std::string cls = class_of(hwnd);
    auto is = [&](const char* n) { return strcasecmp(cls.c_str(), n) == 0; };
    LONG style = host().get_window_long(hwnd, GWL_STYLE);
    if (is("MessageBox")) return Kind::Alert;
    if (is("Dialog")) return Kind::Dialog;
    if (is("MDICLIENT")) return Kind::MdiClient;
    if (!(style & WS_CHILD)) return Kind::Frame;
    HWND parent = host().get_parent(hwnd);
    // Whatever its class, a direct child of the MDI client is a document window, except the
    // caption of a minimised one, which falls through to Panel.
    if (parent && class_is(parent, "MDICLIENT") && !is("IconTitle")) return Kind::MdiChild;
    if (is("Button")) {
        switch (style & 0x0F) {
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_3STATE:
        case BS_AUTO3STATE: return Kind::CheckBox;
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON: return Kind::RadioButton;
        case BS_GROUPBOX: return Kind::GroupBox;
        default: return Kind::PushButton;
        }
    }
    if (is("Static")) {
        int type = static_cast<int>(style & 0x0F);
        if (type == SS_ICON) return Kind::Picture;
        if (type > SS_ICON && type <= SS_WHITEFRAME) return Kind::Panel; // rectangles and frames
        // By style alone these statics would be labels, so this must come before the Label answer.
        if (known_picture(hwnd)) return Kind::Picture;
        return Kind::Label;
    }
    if (is("ListBox") || is("ComboLBox")) return Kind::List;
    if (is("ComboBox")) return Kind::ComboBox;
    if (is("Edit")) return Kind::Text;
    if (is("ScrollBar")) return Kind::ScrollBar;
    if (is("HelpTopic")) return Kind::Document;
    return Kind::Panel;
}

// Drops single ampersands and halves double ones: "&Save && Close" becomes "Save & Close". Working
// on UTF-8 is fine, as the byte for & never occurs inside a longer character.
std::string without_mnemonic(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            if (i + 1 < text.size() && text[i + 1] == '&') out += '&', ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

// Skips doubled ampersands as pairs, so "Save && E&xit" gives x. A lone ampersand at the end marks
// nothing, and the result is then a null character.
char mnemonic_of(const std::string& text) {
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        return text[i + 1];
    }
    return '\0';
}

std::string name_of(HWND hwnd) {
    Kind k = kind_of(hwnd);
    switch (k) {
    case Kind::PushButton:
    case Kind::CheckBox:
    case Kind::RadioButton:
    case Kind::GroupBox: return without_mnemonic(text_of(hwnd));
    case Kind::Label: {
        LONG style = host().get_window_long(hwnd, GWL_STYLE);
        // With SS_NOPREFIX an ampersand is ordinary text and must stay in the name.
        return (style & SS_NOPREFIX) ? text_of(hwnd) : without_mnemonic(text_of(hwnd));
    }
    case Kind::Picture: return picture_name(hwnd);
    case Kind::List:
    case Kind::ComboBox:
    case Kind::Text:
    case Kind::ScrollBar: {
        if (HWND label = label_for(hwnd)) return name_of(label);
        // The one control of a document window (the text window's edit) goes by its caption.
        HWND parent = host().get_parent(hwnd);
        if (parent && kind_of(parent) == Kind::MdiChild) return text_of(parent);
        return {};
    }
    case Kind::MdiClient: return {};
    case Kind::Dialog: {
        // A dialog without a caption (the About box) is known by its first text.
        std::string caption = text_of(hwnd);
        if (!caption.empty()) return caption;
        for (HWND c = host().get_window(hwnd, GW_CHILD); c; c = host().get_window(c, GW_HWNDNEXT))
            if (kind_of(c) == Kind::Label && !raw_text_of(c).empty()) return name_of(c);
        return {};
    }
    // Alerts, frames, document windows, panels and the help pane use their own text, ampersands
    // included.
    default: return text_of(hwnd);
    }
}

std::string description_of(HWND hwnd) {
    Kind k = kind_of(hwnd);
    if (k == Kind::Alert) {
        // The message box's text: its static text that is not the icon.
        for (HWND c = host().get_window(hwnd, GW_CHILD); c; c = host().get_window(c, GW_HWNDNEXT))
            if (kind_of(c) == Kind::Label && !raw_text_of(c).empty()) return text_of(c);
        return {};
    }
    if (k == Kind::PushButton) {
        HWND dlg = dialog_of(hwnd);
        if (dlg && raw_text_of(dlg) == kZoneDialog) {
            std::string text = raw_text_of(hwnd);
            for (auto& z : kZoneLegend)
                if (text == z.button) return z.description;
        }
    }
    return {};
}

// A named label just before the control in sibling order wins at any distance, following the usual
// dialog layout. Otherwise the nearest named label above or to the left is taken, and 0 if there
// is none.
HWND label_for(HWND control) {
    HWND parent = host().get_parent(control);
    if (!parent) return 0;
    HWND before = host().get_window(control, GW_HWNDPREV);
    if (before && is_named_label(before)) return before;
    RECT c = rect_of(control);
    HWND best = 0;
    // The comparison below is strict, so a label 48 or more pixels away is never chosen, and of
    // two equally near the first found stays.
    long best_distance = 48;
    for (HWND s = host().get_window(parent, GW_CHILD); s; s = host().get_window(s, GW_HWNDNEXT)) {
        if (s == control || !is_named_label(s)) continue;
        RECT l = rect_of(s);
        // Starting at the current best means a label neither above nor to the left fails the
        // comparison and is passed over.
        long distance = best_distance;
        bool overlap_x = l.left < c.right && c.left < l.right;
        bool overlap_y = l.top < c.bottom && c.top < l.bottom;
        // Allows an overlap of 2 pixels: with the control's top at 100, a label ending at 102
        // still counts as above, and its distance of -2 is then raised to 0.
        if (overlap_x && l.bottom <= c.top + 2)
            distance = c.top - l.bottom;
        else if (overlap_y && l.right <= c.left + 2)
            distance = c.left - l.right;
        if (distance < 0) distance = 0;
        if (distance < best_distance) {
            best_distance = distance;
            best = s;
        }
    }
    return best;
}

// Asks label_for about each candidate, so the two directions agree. If several controls share a
// label, only the first in sibling order is returned.
HWND labelled_by(HWND label) {
    HWND parent = host().get_parent(label);
    if (!parent || kind_of(label) != Kind::Label) return 0;
    for (HWND s = host().get_window(parent, GW_CHILD); s; s = host().get_window(s, GW_HWNDNEXT)) {
        Kind k = kind_of(s);
        if ((k == Kind::List || k == Kind::ComboBox || k == Kind::Text || k == Kind::ScrollBar) &&
            label_for(s) == label)
            return s;
    }
    return 0;
}

// Asked separately because kind_of never calls a window of this class a Picture.
bool shows_picture(HWND hwnd) { return class_is(hwnd, kPictureWindowClass); }

std::map<HWND, std::string>& last_picture_names() {
    static std::map<HWND, std::string> last;
    return last;
}

// Needed when a window goes, since Windows reuses handles and a new window could otherwise inherit
// the old picture's name.
void forget_window(HWND hwnd) { last_picture_names().erase(hwnd); }

std::string picture_name(HWND hwnd) {
    if (shows_picture(hwnd)) return kPictureWindowName;
    auto& last = last_picture_names();
    const KnownPicture* k = known_picture(hwnd);
    if (!k) return {};
    if (HWND list = child_with_id(host().get_parent(hwnd), k->named_by)) {
        int sel = static_cast<int>(host().send_message(list, LB_GETCURSEL, 0, 0));
        // With nothing selected the list answers -1, and the name remembered from the last choice
        // is kept.
        if (sel >= 0) {
            std::string item = list_item_text(list, sel);
            if (!item.empty()) last[hwnd] = item;
        }
    }
    // Uses find rather than indexing, so a field that never had a name adds no empty entry to the
    // map.
    auto it = last.find(hwnd);
    return it == last.end() ? std::string {} : it->second;
}

} // namespace platform::accessibility
