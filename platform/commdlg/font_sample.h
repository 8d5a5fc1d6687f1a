// The font dialog's sample: a control that draws "AaBbYyZz" in the font being chosen. It asks
// its parent for the choice with kSampleChoiceMessage: lParam points at a const FontChoice*
// that the parent sets (left null: nothing is drawn). A dialog procedure cannot answer with a
// pointer, so the answer goes through lParam.
#pragma once
#include "win16/user.h"

namespace platform::commdlg {

inline constexpr UINT kSampleChoiceMessage = WM_USER + 0x70;

void register_font_sample_class();

} // namespace platform::commdlg
