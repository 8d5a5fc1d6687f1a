/*
 * Runs the font dialog from the caller's record and back to it. ChooseFont checks the record, run
 * gathers the faces, and init fills the lists and seeds m_choice. From then on typing and list
 * picks both end in edit_changed, which updates m_choice and repaints the sample; the sample
 * fetches m_choice through kSampleChoiceMessage. m_syncing keeps the dialog's own writes to the
 * edit fields from counting as typing. on_ok reads the fields afresh and writes to the record only
 * after all of them pass.
 */
#include "commdlg/font_dialog.h"
#include "commdlg/dialog_object.h"
#include "commdlg/dialog_ids.h"
#include "commdlg/extended_error.h"
#include "commdlg/font_families.h"
#include "commdlg/font_sample.h"
#include "commdlg/placement.h"
#include "kernel/ansi_case.h"
#include "win16.h"
#include "wm/wm.h"
#include <algorithm>
#include <cstring>
#include <map>

namespace platform::commdlg {

using namespace font_ids;

namespace {

// The face, style and size fields pass the keys that move through a list to the list below
// them, as the simple combo boxes of the old dialog did.
std::map<HWND, WNDPROC>& subclassed_edits() {
    // Maps each subclassed edit to its original procedure, from subclass_edit until the edit's
    // WM_NCDESTROY.
    static std::map<HWND, WNDPROC> edits;
    return edits;
}

// Each list's id must be one above its edit's; list_changed relies on the same rule when it
// subtracts one.
int list_below(int edit_id) { return edit_id + 1; }

LRESULT CALLBACK LISTEDITPROC(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    auto& edits = subclassed_edits();
    auto it = edits.find(hwnd);
    if (it == edits.end()) return DefWindowProc(hwnd, msg, wp, lp);
    // Copied out because the entry is erased under WM_NCDESTROY before the original procedure gets
    // that message.
    WNDPROC original = it->second;
    if (msg == WM_KEYDOWN && (wp == VK_UP || wp == VK_DOWN || wp == VK_PRIOR || wp == VK_NEXT)) {
        HWND dlg = GetParent(hwnd);
        int id = GetDlgCtrlID(hwnd);
        HWND list = GetDlgItem(dlg, list_below(id));
        int count = static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0));
        if (count > 0) {
            int sel = static_cast<int>(SendMessage(list, LB_GETCURSEL, 0, 0));
            int step = (wp == VK_PRIOR || wp == VK_NEXT) ? 8 : 1;
            // With nothing selected, any of the four keys starts at the first entry. Otherwise the
            // step is clamped to the list: among 16 sizes, Page Down from index 12 aims at 20 and
            // lands on 15.
            int next = sel < 0 ? 0 : sel + ((wp == VK_UP || wp == VK_PRIOR) ? -step : step);
            next = std::max(0, std::min(next, count - 1));
            // LB_SETCURSEL does not notify the parent, so the selection message has to be sent by
            // hand for the edit and the sample to follow.
            SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(next), 0);
            // As if the user had picked it in the list.
            SendMessage(dlg, WM_COMMAND, static_cast<WPARAM>(list_below(id)),
                        MAKELPARAM(list, LBN_SELCHANGE));
        }
        // The key is used up even when the list is empty, so it never moves the caret in the edit.
        return 0;
    }
    if (msg == WM_NCDESTROY) {
        edits.erase(it);
        return CallWindowProc(original, hwnd, msg, wp, lp);
    }
    return CallWindowProc(original, hwnd, msg, wp, lp);
}

void subclass_edit(HWND edit) {
    if (!edit) return;
    auto original = reinterpret_cast<WNDPROC>(GetWindowLongPtr(edit, GWL_WNDPROC));
    if (!original) return;
    // The original must be in the map before the new procedure is installed, since LISTEDITPROC
    // gives windows it can't find only default handling.
    subclassed_edits()[edit] = original;
    SetWindowLongPtr(edit, GWL_WNDPROC, reinterpret_cast<intptr_t>(LISTEDITPROC));
}

std::string trimmed(std::string s) {
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    size_t start = s.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : s.substr(start);
}

// The character height of a font whose LOGFONT gives a cell height.
int measured_char_height(const LOGFONT& lf) {
    // Selects the font into a screen DC and takes the internal leading off its cell height: a cell
    // of 16 with a leading of 3 gives 13, which is 10 points. When no font can be made, the 0
    // returned becomes 10 points in choice_from_logfont.
    HFONT font = CreateFontIndirect(&lf);
    if (!font) return 0;
    HDC hdc = GetDC(0);
    HGDIOBJ old = SelectObject(hdc, font);
    TEXTMETRIC tm {};
    GetTextMetrics(hdc, &tm);
    // A font must not be deleted while it is selected into a DC.
    SelectObject(hdc, old);
    ReleaseDC(0, hdc);
    DeleteObject(font);
    return tm.tmHeight - tm.tmInternalLeading;
}

int style_from_text(const std::string& text) {
    // Returns the index in style_names, or -1 when the text is not a whole style name; case is
    // ignored.
    auto names = style_names();
    for (size_t i = 0; i < names.size(); ++i)
        if (ansi::equal_nocase(text, names[i])) return static_cast<int>(i);
    return -1;
}

} // namespace

FontDialog::FontDialog(CHOOSEFONT& cf) : m_cf(cf) {}

BOOL FontDialog::run() {
    if (!template_registered(kFontTemplate)) return FALSE;
    bool fixed = (m_cf.Flags & CF_FIXEDPITCHONLY) != 0;
    m_faces = merge_face_names(installed_families(fixed), mapped_faces(fixed));
    // The caller must ask for screen or printer fonts; asking for neither is answered as if no
    // font existed. Stopping on an empty list also lets initial_choice take the first face without
    // a check.
    if (!(m_cf.Flags & (CF_SCREENFONTS | CF_PRINTERFONTS)) || m_faces.empty()) {
        set_extended_error(CFERR_NOFONTS);
        return FALSE;
    }
    return run_modal(*this, kFontTemplate, m_cf.hwndOwner) == IDOK ? TRUE : FALSE;
}

BOOL FontDialog::handle(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_INITDIALOG: init(); return TRUE;
    // WM_COMMAND comes packed the 16-bit way: the control's id in wp and the notification code in
    // the high word of lp.
    case WM_COMMAND: on_command(static_cast<int>(wp), HIWORD(lp)); return TRUE;
    case kSampleChoiceMessage:
        // The sample gets a pointer to m_choice itself, so it sees the current choice at each
        // paint.
        if (lp) *reinterpret_cast<const FontChoice**>(lp) = &m_choice;
        return TRUE;
    default: return FALSE;
    }
}

void FontDialog::init() {
    HWND faces = GetDlgItem(m_dlg, kFaces);
    // Redrawing is off while the list fills, so it is not painted again for each face.
    SendMessage(faces, WM_SETREDRAW, FALSE, 0);
    for (const auto& f : m_faces)
        SendMessage(faces, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(f.c_str()));
    SendMessage(faces, WM_SETREDRAW, TRUE, 0);
    for (const char* s : style_names())
        SendDlgItemMessage(m_dlg, kStyles, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
    bool limit = (m_cf.Flags & CF_LIMITSIZE) != 0;
    for (int pt : standard_point_sizes()) {
        // The limits are whole points, both ends included: 10 to 20 leaves 10, 11, 12, 14, 16, 18
        // and 20.
        if (limit && (pt < m_cf.nSizeMin || pt > m_cf.nSizeMax)) continue;
        std::string s = std::to_string(pt);
        SendDlgItemMessage(m_dlg, kSizes, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s.c_str()));
    }
    for (const auto& c : standard_colors())
        SendDlgItemMessage(m_dlg, kColor, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(c.name));
    // The controls are only hidden. Strikeout and underline from the caller's LOGFONT stay in
    // m_choice and go back with it.
    if (!(m_cf.Flags & CF_EFFECTS))
        for (int id : { kEffects, kStrikeout, kUnderline, kColorLabel, kColor })
            ShowWindow(GetDlgItem(m_dlg, id), SW_HIDE);
    for (int id : { kFace, kStyle, kSize }) {
        // The face limit leaves room for the terminating zero in the LOGFONT's field.
        SendDlgItemMessage(m_dlg, id, EM_LIMITTEXT, id == kFace ? LF_FACESIZE - 1 : 16, 0);
        subclass_edit(GetDlgItem(m_dlg, id));
    }

    initial_choice();
    // Setting the fields below raises EN_CHANGE; without the flag edit_changed would run on a
    // half-filled dialog.
    m_syncing = true;
    int face = static_cast<int>(SendMessage(faces, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                            reinterpret_cast<LPARAM>(m_choice.face.c_str())));
    // A face that is not listed gives -1, which clears the selection while the edit still shows
    // the name.
    SendMessage(faces, LB_SETCURSEL, static_cast<WPARAM>(face), 0);
    // The search ignores case, so the list's spelling replaces the caller's.
    if (face >= 0) m_choice.face = wm::list_text(faces, face);
    SetDlgItemText(m_dlg, kFace, m_choice.face.c_str());
    int style = style_index(m_choice.bold, m_choice.italic);
    SendDlgItemMessage(m_dlg, kStyles, LB_SETCURSEL, static_cast<WPARAM>(style), 0);
    SetDlgItemText(m_dlg, kStyle, style_names()[static_cast<size_t>(style)]);
    std::string size = format_point_size(m_choice.point10);
    // A size such as 13 is not among the standard ones; the list then has no selection and the
    // edit alone shows it.
    int size_index = static_cast<int>(SendDlgItemMessage(
        m_dlg, kSizes, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(size.c_str())));
    SendDlgItemMessage(m_dlg, kSizes, LB_SETCURSEL, static_cast<WPARAM>(size_index), 0);
    SetDlgItemText(m_dlg, kSize, size.c_str());
    CheckDlgButton(m_dlg, kStrikeout, m_choice.strikeout ? 1 : 0);
    CheckDlgButton(m_dlg, kUnderline, m_choice.underline ? 1 : 0);
    int color = nearest_standard_color(m_choice.color);
    // The list can show only standard colours, so the choice snaps to the one selected.
    m_choice.color = standard_colors()[static_cast<size_t>(color)].rgb;
    SendDlgItemMessage(m_dlg, kColor, CB_SETCURSEL, static_cast<WPARAM>(color), 0);
    m_syncing = false;
    // The face field gets the focus when the dialog shows: typing replaces what it holds.
    SendDlgItemMessage(m_dlg, kFace, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
    center_over_owner(m_dlg);
}

void FontDialog::initial_choice() {
    if ((m_cf.Flags & CF_INITTOLOGFONTSTRUCT) && m_cf.lpLogFont) {
        const LOGFONT& lf = *m_cf.lpLogFont;
        // Only a positive height is a cell height and needs measuring. A negative one already
        // holds the character height.
        m_choice = choice_from_logfont(lf, lf.lfHeight > 0 ? measured_char_height(lf) : 0);
    } else {
        m_choice = FontChoice {};
        // The default is the first face in Regular at 10 points.
        m_choice.face = m_faces.front();
    }
    // Set last, because both branches replace m_choice and neither takes over the caller's colour.
    m_choice.color = m_cf.rgbColors;
}

void FontDialog::on_command(int id, int code) {
    switch (id) {
    case kFaces:
    case kStyles:
    case kSizes:
        if (code == LBN_SELCHANGE) list_changed(id);
        return;
    case kFace:
    case kStyle:
    case kSize:
        // The dialog's own writes are skipped here; list_changed calls edit_changed itself.
        if (code == EN_CHANGE && !m_syncing) edit_changed(id);
        return;
    case kStrikeout:
    case kUnderline:
        m_choice.strikeout = IsDlgButtonChecked(m_dlg, kStrikeout) != 0;
        m_choice.underline = IsDlgButtonChecked(m_dlg, kUnderline) != 0;
        refresh_sample();
        return;
    case kColor:
        if (code == CBN_SELCHANGE) {
            int sel = static_cast<int>(SendDlgItemMessage(m_dlg, kColor, CB_GETCURSEL, 0, 0));
            if (sel >= 0 && sel < static_cast<int>(standard_colors().size()))
                m_choice.color = standard_colors()[static_cast<size_t>(sel)].rgb;
            refresh_sample();
        }
        return;
    case IDOK: on_ok(); return;
    case IDCANCEL: EndDialog(m_dlg, IDCANCEL); return;
    default: return;
    }
}

void FontDialog::list_changed(int list_id) {
    HWND list = GetDlgItem(m_dlg, list_id);
    int sel = static_cast<int>(SendMessage(list, LB_GETCURSEL, 0, 0));
    if (sel < 0) return;
    std::string text = wm::list_text(list, sel);
    // set_edit silences the edit's notification, so the explicit call after it handles the pick
    // just once.
    set_edit(list_id - 1, text);
    edit_changed(list_id - 1);
}

void FontDialog::edit_changed(int edit_id) {
    std::string text = trimmed(text_of(edit_id));
    HWND list = GetDlgItem(m_dlg, list_below(edit_id));
    // Typing shows the first entry that begins with what was typed, without taking it over.
    int match = text.empty() ? -1
                             : static_cast<int>(SendMessage(list, LB_FINDSTRING, static_cast<WPARAM>(-1),
                                                            reinterpret_cast<LPARAM>(text.c_str())));
    // A match that is already selected is left alone, so the list does not scroll under the user.
    // In the full size list, typing "1" selects 10 while m_choice takes 1 point.
    if (match >= 0 && static_cast<int>(SendMessage(list, LB_GETCURSEL, 0, 0)) != match) {
        SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(match), 0);
        SendMessage(list, LB_SETTOPINDEX, static_cast<WPARAM>(match), 0);
    }
    switch (edit_id) {
    case kFace:
        // Text that can't be used leaves the last good value in m_choice, so the sample keeps
        // drawing while the user types. A face counts as usable even when it is not listed.
        if (!text.empty()) m_choice.face = text;
        break;
    case kStyle:
        if (int s = style_from_text(text); s >= 0) {
            m_choice.bold = s >= 2;
            m_choice.italic = (s % 2) == 1;
        }
        break;
    case kSize:
        if (auto p = parse_point_size(text)) m_choice.point10 = *p;
        break;
    default: break;
    }
    refresh_sample();
}

void FontDialog::set_edit(int edit_id, const std::string& text) {
    // The notification arrives inside SetDlgItemText, so the flag need only cover that call. It is
    // cleared, not restored: calling this from the guarded part of init would end the guard early.
    m_syncing = true;
    SetDlgItemText(m_dlg, edit_id, text.c_str());
    m_syncing = false;
}

std::string FontDialog::text_of(int id) const { return wm::text_of(GetDlgItem(m_dlg, id)); }

void FontDialog::refresh_sample() { InvalidateRect(GetDlgItem(m_dlg, kSample), nullptr, TRUE); }

// Shows the reason, then puts the focus in the field with its text selected, ready to be replaced.
// The dialog stays open, since only EndDialog closes it.
bool FontDialog::refuse(int edit_id, const std::string& text) {
    MessageBox(m_dlg, text.c_str(), "Font", MB_OK | MB_ICONEXCLAMATION);
    HWND edit = GetDlgItem(m_dlg, edit_id);
    SetFocus(edit);
    SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
    return false;
}

void FontDialog::on_ok() {
    // Works on a copy, so a refused OK leaves m_choice as it was.
    FontChoice chosen = m_choice;
    // The fields are read again because m_choice may hold an older value than an edit whose text
    // was not understood.
    std::string face = trimmed(text_of(kFace));
    if (face.empty()) {
        refuse(kFace, "Choose a font from the list of fonts.");
        return;
    }
    auto listed = std::find_if(m_faces.begin(), m_faces.end(),
                               [&](const std::string& f) { return ansi::equal_nocase(f, face); });
    // An unlisted name is accepted as typed unless the caller insists that the font exist.
    if (listed == m_faces.end() && (m_cf.Flags & CF_FORCEFONTEXIST)) {
        refuse(kFace, "There is no font with that name.\nChoose a font from the list of fonts.");
        return;
    }
    chosen.face = listed != m_faces.end() ? *listed : face;
    int style = style_from_text(trimmed(text_of(kStyle)));
    if (style < 0) {
        refuse(kStyle, "There is no style of that name.\nChoose a style from the list of styles.");
        return;
    }
    chosen.bold = style >= 2;
    chosen.italic = (style % 2) == 1;
    auto size = parse_point_size(text_of(kSize));
    if (!size) {
        refuse(kSize, "Size must be a number from 1 to 999.");
        return;
    }
    // The limits are scaled to tenths: with a maximum of 20, "20.5" gives 205 against 200 and is
    // refused.
    if ((m_cf.Flags & CF_LIMITSIZE) && (*size < m_cf.nSizeMin * 10 || *size > m_cf.nSizeMax * 10)) {
        refuse(kSize, "Size must be between " + std::to_string(m_cf.nSizeMin) + " and " +
                          std::to_string(m_cf.nSizeMax) + " points.");
        return;
    }
    chosen.point10 = *size;
    // Without the flag the caller's LOGFONT is output only, so its old contents are not carried
    // over and the other fields become zero.
    const LOGFONT* base = (m_cf.Flags & CF_INITTOLOGFONTSTRUCT) ? m_cf.lpLogFont : nullptr;
    LOGFONT lf = to_logfont(chosen, base);
    *m_cf.lpLogFont = lf;
    // The record takes the size in tenths too, so 10.5 points are stored as 105.
    m_cf.iPointSize = chosen.point10;
    if (m_cf.Flags & CF_EFFECTS) m_cf.rgbColors = chosen.color;
    m_cf.nFontType = SCREEN_FONTTYPE | (chosen.bold ? BOLD_FONTTYPE : REGULAR_FONTTYPE) |
                     (chosen.italic ? ITALIC_FONTTYPE : 0);
    EndDialog(m_dlg, IDOK);
}

} // namespace platform::commdlg

BOOL ChooseFont(CHOOSEFONT* cf) {
    using namespace platform::commdlg;
    // Cleared first, so after a FALSE the caller can tell a cancel, which leaves 0, from a
    // failure.
    set_extended_error(0);
    // on_ok writes through lpLogFont without checking it, so a record lacking one is refused here.
    if (!cf || !cf->lpLogFont) {
        set_extended_error(CDERR_INITIALIZATION);
        return FALSE;
    }
    FontDialog dialog(*cf);
    return dialog.run();
}
