// What the Print dialog reads from its fields and from the printer: the copy count and the
// page size.
#pragma once
#include <optional>
#include <string_view>

namespace platform::commdlg {

// "1" to "999", blanks around allowed; nothing otherwise.
std::optional<int> parse_copies(std::string_view text);

struct PageSize {
    double width_pt { 612 }; // US Letter
    double height_pt { 792 };
};
// A4 for a CUPS "media" value that names it ("iso_a4_210x297mm", "A4"), Letter otherwise.
PageSize page_size_for_media(std::string_view media);

} // namespace platform::commdlg
