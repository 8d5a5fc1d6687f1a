// What the file dialogs show of one folder: the files that match the patterns, and the folders
// to move through.
#pragma once
#include <string>
#include <vector>

namespace platform::commdlg {

struct FolderListing {
    std::vector<std::string> files;   // the matching files' names
    std::vector<std::string> folders; // "[..]" below the root, then "[name]" for each subfolder
    bool readable { true };           // false when the folder could not be read
};

// Both lists sorted without regard to case; names starting with '.' are left out, as the
// system hides them. Folders are listed whatever the patterns; a link counts as what it points
// to, and one that points nowhere is left out.
FolderListing list_folder(const std::string& folder, const std::vector<std::string>& patterns);

// "[name]" -> "name"; any other text -> "".
std::string folder_entry_name(const std::string& entry);

} // namespace platform::commdlg
