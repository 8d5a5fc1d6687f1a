// The template names and control identifiers of the common dialogs. Tests and programs that
// look inside a dialog (by the automation driver's `windows` op) find the controls by these.
#pragma once

namespace platform::commdlg {

// Templates in the resource registry.
inline constexpr const char* kOpenTemplate = "CommDlgOpen"; // open and save
inline constexpr const char* kFindTemplate = "CommDlgFind";
inline constexpr const char* kReplaceTemplate = "CommDlgReplace";
inline constexpr const char* kFontTemplate = "CommDlgFont";
inline constexpr const char* kPrintTemplate = "CommDlgPrint";
// The class of the font dialog's sample.
inline constexpr const char* kFontSampleClass = "CommDlgFontSample";

// OK and Cancel are IDOK (1) and IDCANCEL (2) in every dialog; Find Next is IDOK.
namespace file_ids {
inline constexpr int kNameLabel = 100;
inline constexpr int kName = 101;  // Edit: "File Name:"
inline constexpr int kFiles = 102; // ListBox: the files that match
inline constexpr int kFoldersLabel = 103;
inline constexpr int kFolder = 104;  // Static: the current folder
inline constexpr int kFolders = 105; // ListBox: [..] and [subfolder] entries
inline constexpr int kTypesLabel = 106;
inline constexpr int kTypes = 107;    // ComboBox: "List Files of Type:"
inline constexpr int kReadOnly = 108; // Button: "Read Only" check box
} // namespace file_ids

namespace find_ids {
inline constexpr int kFindLabel = 200;
inline constexpr int kFindWhat = 201; // Edit
inline constexpr int kReplaceLabel = 202;
inline constexpr int kReplaceWith = 203; // Edit (Replace only)
inline constexpr int kWholeWord = 204;   // check box
inline constexpr int kMatchCase = 205;   // check box
inline constexpr int kDirection = 206;   // group box
inline constexpr int kUp = 207;          // radio button
inline constexpr int kDown = 208;        // radio button
inline constexpr int kReplace = 209;     // push button (Replace only)
inline constexpr int kReplaceAll = 210;  // push button (Replace only)
} // namespace find_ids

namespace font_ids {
inline constexpr int kFaceLabel = 300;
inline constexpr int kFace = 301;  // Edit over the face list
inline constexpr int kFaces = 302; // ListBox
inline constexpr int kStyleLabel = 303;
inline constexpr int kStyle = 304;  // Edit over the style list
inline constexpr int kStyles = 305; // ListBox
inline constexpr int kSizeLabel = 306;
inline constexpr int kSize = 307;      // Edit over the size list: a size may be typed
inline constexpr int kSizes = 308;     // ListBox
inline constexpr int kEffects = 309;   // group box
inline constexpr int kStrikeout = 310; // check box
inline constexpr int kUnderline = 311; // check box
inline constexpr int kColorLabel = 312;
inline constexpr int kColor = 313;       // ComboBox of the 16 standard colours
inline constexpr int kSampleGroup = 314; // group box
inline constexpr int kSample = 315;      // the sample, drawn in the chosen font
} // namespace font_ids

namespace print_ids {
inline constexpr int kPrinterLabel = 400;
inline constexpr int kPrinter = 401; // Static: the chosen printer
inline constexpr int kPrintersLabel = 402;
inline constexpr int kPrinters = 403;  // ListBox: the printers
inline constexpr int kRange = 404;     // group box "Print Range"
inline constexpr int kAll = 405;       // radio button
inline constexpr int kSelection = 406; // radio button, disabled
inline constexpr int kPages = 407;     // radio button, disabled
inline constexpr int kFromLabel = 408;
inline constexpr int kFrom = 409; // Edit, disabled
inline constexpr int kToLabel = 410;
inline constexpr int kTo = 411; // Edit, disabled
inline constexpr int kCopiesLabel = 412;
inline constexpr int kCopies = 413;  // Edit: 1 to 999
inline constexpr int kCollate = 414; // check box
} // namespace print_ids

} // namespace platform::commdlg
