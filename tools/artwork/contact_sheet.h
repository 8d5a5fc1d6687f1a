// A PNG sheet that shows pictures side by side, enlarged without smoothing, each with a label.
#pragma once
#include "indexed_image.h"
#include <filesystem>
#include <string>
#include <vector>

namespace artwork {

struct SheetEntry {
    std::string label;
    const IndexedImage* image;
    // The part of the picture a window shows, from its top-left corner; the sheet veils the rest and
    // frames this part in red. Larger than the picture: all of it is shown.
    int shown_width = 1 << 30;
    int shown_height = 1 << 30;
};

bool write_contact_sheet(const std::filesystem::path& path, const std::vector<SheetEntry>& entries,
                         int columns, int scale);

} // namespace artwork
