// The face names the font dialog offers: the families fontconfig knows, and the names the
// platform maps to installed fonts.
#pragma once
#include <string>
#include <vector>

namespace platform::commdlg {

// Every family name of the installed fonts (fixed-pitch ones only when asked). Names that do
// not fit a LOGFONT's face field, or that are not plain ASCII, are left out: the program's
// text is 8-bit and the field 32 bytes.
std::vector<std::string> installed_families(bool fixed_pitch_only);

// Those of the faces "Courier", "Helv", "System" and "Tms Rmn" that gdi maps to installed fonts.
std::vector<std::string> mapped_faces(bool fixed_pitch_only);

// The union of both lists, each name once (without regard to case), sorted without regard to
// case.
std::vector<std::string> merge_face_names(std::vector<std::string> a, const std::vector<std::string>& b);

} // namespace platform::commdlg
