// The layouts of the common dialogs, in dialog units of their 8-point "Helv" font, after the
// dialogs a Windows 3.1 user knows.
#include "commdlg/templates.h"
#include "commdlg/dialog_ids.h"
#include "commdlg/font_sample.h"
#include "kernel/resource_registry.h"
#include "win16.h"

namespace platform::commdlg {

namespace {

// DS_SETFONT makes the template's font count. WS_VISIBLE is left out because a modal dialog is
// shown by the call that runs it.
constexpr DWORD kDialog = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
// A label takes no focus: its mnemonic passes on to the next control that can, so each label with
// a mnemonic must stand before its field in the table.
constexpr DWORD kLabel = SS_LEFT | WS_VISIBLE;
constexpr DWORD kEdit = ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE;
// LBS_NOTIFY makes the list report LBN_SELCHANGE, which the Print dialog waits for. LBS_SORT is
// left out, so rows keep the order of insertion and a row number can serve as an index.
constexpr DWORD kList = LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE;
// The height given to such a control includes its dropped list, which is why it may reach below
// the dialog's edge.
constexpr DWORD kDropList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kDefault = BS_DEFPUSHBUTTON | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kPush = BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE;
// The automatic style toggles the mark on a click; the dialog's code needs only to set it at first
// and read it at the end.
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE;
// No WS_TABSTOP here: Tab should stop once per group, so the first button of a group adds it in
// the tables and the arrow keys do the rest.
constexpr DWORD kRadio = BS_AUTORADIOBUTTON | WS_VISIBLE;
constexpr DWORD kGroup = BS_GROUPBOX | WS_VISIBLE;

// Taking the table as an array reference lets the compiler deduce N, so the item count cannot
// drift from the table. The result keeps a pointer to the items, which must therefore live as long
// as the template.
template <size_t N>
constexpr DLGTEMPLATEDEF make(DWORD style, int cx, int cy, const char* caption,
                              const DLGITEMDEF (&items)[N]) {
    return { style, 0, 0, cx, cy, caption, nullptr, nullptr, 8, "Helv", items, static_cast<int>(N) };
}

using namespace file_ids;
// The order of the rows is the Tab order, and WS_GROUP starts a new group for the arrow keys; this
// holds for the tables below too. The current folder has SS_NOPREFIX, so that an "&" in a path is
// shown as it is.
const DLGITEMDEF kOpenItems[] = {
    { "Static", "File &Name:", kNameLabel, 6, 6, 76, 9, kLabel },
    { "Edit", "", kName, 6, 16, 90, 12, kEdit | WS_GROUP },
    { "ListBox", "", kFiles, 6, 32, 90, 68, kList },
    { "Static", "&Directories:", kFoldersLabel, 110, 6, 92, 9, kLabel | WS_GROUP },
    { "Static", "", kFolder, 110, 18, 92, 9, SS_LEFTNOWORDWRAP | SS_NOPREFIX | WS_VISIBLE },
    { "ListBox", "", kFolders, 110, 32, 92, 68, kList },
    { "Static", "List Files of &Type:", kTypesLabel, 6, 104, 90, 9, kLabel | WS_GROUP },
    { "ComboBox", "", kTypes, 6, 114, 90, 60, kDropList },
    { "Button", "OK", IDOK, 208, 6, 50, 14, kDefault | WS_GROUP },
    { "Button", "Cancel", IDCANCEL, 208, 24, 50, 14, kPush },
    { "Button", "&Read Only", kReadOnly, 208, 68, 50, 12, kCheck },
};
const DLGTEMPLATEDEF kOpen = make(kDialog, 264, 134, "Open", kOpenItems);

using namespace find_ids;
// Up starts the radio group and the WS_GROUP on Find Next ends it, so Up and Down exclude each
// other and nothing else.
const DLGITEMDEF kFindItems[] = {
    { "Static", "Fi&nd What:", kFindLabel, 4, 8, 42, 9, kLabel },
    { "Edit", "", kFindWhat, 47, 7, 128, 12, kEdit | WS_GROUP },
    { "Button", "Match &Whole Word Only", kWholeWord, 4, 26, 100, 12, kCheck | WS_GROUP },
    { "Button", "Match &Case", kMatchCase, 4, 42, 64, 12, kCheck },
    { "Button", "Direction", kDirection, 107, 26, 68, 28, kGroup | WS_GROUP },
    { "Button", "&Up", kUp, 111, 38, 25, 12, kRadio | WS_GROUP | WS_TABSTOP },
    { "Button", "&Down", kDown, 138, 38, 35, 12, kRadio },
    { "Button", "&Find Next", IDOK, 182, 5, 50, 14, kDefault | WS_GROUP },
    { "Button", "Cancel", IDCANCEL, 182, 23, 50, 14, kPush },
};
// Find and Replace are modeless in Windows, and a dialog merely created is not shown unless its
// template says WS_VISIBLE.
const DLGTEMPLATEDEF kFind = make(kDialog | WS_VISIBLE, 236, 62, "Find", kFindItems);

// Uses the same ids as Find for the search text and the two check boxes, but has no direction
// buttons, so code shared by both must not count on kUp or kDown.
const DLGITEMDEF kReplaceItems[] = {
    { "Static", "Fi&nd What:", kFindLabel, 4, 9, 54, 9, kLabel },
    { "Edit", "", kFindWhat, 60, 7, 108, 12, kEdit | WS_GROUP },
    { "Static", "Re&place With:", kReplaceLabel, 4, 26, 54, 9, kLabel | WS_GROUP },
    { "Edit", "", kReplaceWith, 60, 24, 108, 12, kEdit | WS_GROUP },
    { "Button", "Match &Whole Word Only", kWholeWord, 5, 46, 104, 12, kCheck | WS_GROUP },
    { "Button", "Match &Case", kMatchCase, 5, 62, 59, 12, kCheck },
    { "Button", "&Find Next", IDOK, 174, 4, 50, 14, kDefault | WS_GROUP },
    { "Button", "&Replace", kReplace, 174, 21, 50, 14, kPush },
    { "Button", "Replace &All", kReplaceAll, 174, 38, 50, 14, kPush },
    { "Button", "Cancel", IDCANCEL, 174, 55, 50, 14, kPush },
};
const DLGTEMPLATEDEF kReplaceBox = make(kDialog | WS_VISIBLE, 230, 78, "Replace", kReplaceItems);

using namespace font_ids;
// Each list begins where its edit field ends, at 13 + 12 = 25, so the pair looks like one control.
// The sample is a window class of our own, which must be registered before this dialog is created.
const DLGITEMDEF kFontItems[] = {
    { "Static", "&Font:", kFaceLabel, 6, 3, 40, 9, kLabel },
    { "Edit", "", kFace, 6, 13, 94, 12, kEdit | WS_GROUP },
    { "ListBox", "", kFaces, 6, 25, 94, 56, kList },
    { "Static", "Font St&yle:", kStyleLabel, 108, 3, 44, 9, kLabel | WS_GROUP },
    { "Edit", "", kStyle, 108, 13, 64, 12, kEdit | WS_GROUP },
    { "ListBox", "", kStyles, 108, 25, 64, 56, kList },
    { "Static", "&Size:", kSizeLabel, 179, 3, 30, 9, kLabel | WS_GROUP },
    { "Edit", "", kSize, 179, 13, 32, 12, kEdit | WS_GROUP },
    { "ListBox", "", kSizes, 179, 25, 32, 56, kList },
    { "Button", "OK", IDOK, 218, 6, 40, 14, kDefault | WS_GROUP },
    { "Button", "Cancel", IDCANCEL, 218, 23, 40, 14, kPush },
    { "Button", "Effects", kEffects, 6, 86, 84, 58, kGroup | WS_GROUP },
    { "Button", "Stri&keout", kStrikeout, 10, 96, 60, 10, kCheck | WS_GROUP },
    { "Button", "&Underline", kUnderline, 10, 108, 60, 10, kCheck },
    { "Static", "&Color:", kColorLabel, 10, 120, 30, 9, kLabel | WS_GROUP },
    { "ComboBox", "", kColor, 10, 130, 74, 100, kDropList },
    { "Button", "Sample", kSampleGroup, 98, 86, 160, 58, kGroup | WS_GROUP },
    { kFontSampleClass, "", kSample, 104, 98, 148, 40, WS_VISIBLE },
};
const DLGTEMPLATEDEF kFont = make(kDialog, 264, 150, "Font", kFontItems);

using namespace print_ids;
// Selection, Pages and the From and To fields are disabled, in step with PrintDialog::finish,
// which clears PD_SELECTION and PD_PAGENUMS. Enabling one here means changing finish as well.
const DLGITEMDEF kPrintItems[] = {
    { "Static", "Printer:", kPrinterLabel, 6, 6, 32, 9, kLabel },
    { "Static", "", kPrinter, 40, 6, 118, 9, SS_LEFTNOWORDWRAP | SS_NOPREFIX | WS_VISIBLE },
    { "Static", "P&rinters:", kPrintersLabel, 6, 20, 60, 9, kLabel },
    { "ListBox", "", kPrinters, 6, 30, 152, 38, kList | WS_GROUP },
    { "Button", "Print Range", kRange, 6, 72, 128, 56, kGroup | WS_GROUP },
    { "Button", "&All", kAll, 12, 83, 60, 10, kRadio | WS_GROUP | WS_TABSTOP },
    { "Button", "S&election", kSelection, 12, 95, 60, 10, kRadio | WS_DISABLED },
    { "Button", "&Pages", kPages, 12, 107, 36, 10, kRadio | WS_DISABLED },
    { "Static", "&From:", kFromLabel, 50, 108, 22, 9, kLabel | WS_DISABLED | WS_GROUP },
    { "Edit", "", kFrom, 72, 106, 20, 12, kEdit | WS_DISABLED },
    { "Static", "&To:", kToLabel, 96, 108, 14, 9, kLabel | WS_DISABLED },
    { "Edit", "", kTo, 110, 106, 20, 12, kEdit | WS_DISABLED },
    { "Static", "&Copies:", kCopiesLabel, 142, 78, 30, 9, kLabel | WS_GROUP },
    { "Edit", "", kCopies, 174, 76, 24, 12, kEdit | WS_GROUP },
    { "Button", "Collate Cop&ies", kCollate, 142, 94, 72, 12, kCheck | WS_GROUP },
    { "Button", "OK", IDOK, 166, 6, 44, 14, kDefault | WS_GROUP },
    { "Button", "Cancel", IDCANCEL, 166, 24, 44, 14, kPush },
};
const DLGTEMPLATEDEF kPrint = make(kDialog, 216, 134, "Print", kPrintItems);

} // namespace

// Must run before the first common dialog opens: without its template, PrintDialog::run returns
// FALSE. The registry is handed addresses of constants at namespace scope, which stay valid until
// the program ends.
void register_commdlg() {
    auto& registry = ResourceRegistry::the();
    registry.add_dialog(kOpenTemplate, &kOpen);
    registry.add_dialog(kFindTemplate, &kFind);
    registry.add_dialog(kReplaceTemplate, &kReplaceBox);
    registry.add_dialog(kFontTemplate, &kFont);
    registry.add_dialog(kPrintTemplate, &kPrint);
    register_font_sample_class();
}

} // namespace platform::commdlg
