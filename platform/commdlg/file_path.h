// File names as the file dialogs handle them: folders joined with what the user typed, titles,
// the offsets the dialogs report, default extensions. Paths are byte strings with '/' between
// components; nothing here touches the file system.
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace platform::commdlg {

// A path with "." and ".." resolved and repeated or trailing '/' removed, without following
// links; ".." at the root stays at the root. A relative path stays relative.
std::string normalize_path(std::string_view path);

// What the user typed, made absolute against folder: an absolute name stands alone, "~" and
// "~/..." start at home; the result is normalised.
std::string join_path(std::string_view folder, std::string_view typed, std::string_view home);

// The folder part ("/a/b" for "/a/b/c.txt", "/" for "/c.txt", "" for "c.txt").
std::string folder_of(std::string_view path);
// The name without its folder ("c.txt").
std::string_view title_of(std::string_view path);

// A title has an extension when it holds a dot after its first character.
bool has_extension(std::string_view title);
// name with ".ext" added when its title has no extension and does not end in '.'; ext may be
// given with or without its leading dot.
std::string with_default_extension(std::string_view name, std::string_view ext);

// nFileOffset and nFileExtension for a full path: the offset of the title, and the offset of
// the extension after its dot; without an extension, the offset of the terminating zero; 0 when
// the name ends with a dot.
struct NameOffsets {
    unsigned file_offset { 0 };
    unsigned extension { 0 };
};
NameOffsets name_offsets(std::string_view path);

// A path short enough to show: the whole path when it fits, else its first component and as
// many of its last ones as fit, with "..." between ("/home/.../garden/notes").
std::string shorten_for_display(std::string_view path, const std::function<bool(std::string_view)>& fits);

} // namespace platform::commdlg
