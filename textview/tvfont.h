// TVFONT: the font of a text window's edit control. Each text window owns one TLVFONT: its
// edit control starts with a copy of the system font, the Font dialog can change it, and the
// font is deleted with the window.
#pragma once
#include "win16.h"

struct TLVFONT {
    LOGFONT logfont; // the current font; the Font dialog opens on it
    HFONT hFont;     // made from logfont and given to the edit control
};

// Makes the system font's copy and gives it to hwndEdit.
void TlvFontInitialize(HWND hwndEdit, TLVFONT* ptf);
// Shows the Font dialog owned by hwnd, opening on ptf->logfont. TRUE when the user confirmed a
// font, which ptf->logfont then describes; on Cancel (or a failed dialog) ptf is unchanged.
BOOL TlvFontChooseFont(HWND hwnd, TLVFONT* ptf);
// Gives hwndEdit a font made from ptf->logfont, then deletes the one it replaces.
void TlvFontSetFont(HWND hwndEdit, TLVFONT* ptf);
// Deletes the font.
void TlvFontDeinitialize(TLVFONT* ptf);
