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
};

bool write_contact_sheet(const std::filesystem::path& path, const std::vector<SheetEntry>& entries,
                         int columns, int scale);

} // namespace artwork
