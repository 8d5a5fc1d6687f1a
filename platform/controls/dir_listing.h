// The directory listing behind LB_DIR and CB_DIR: the names that match a file pattern, as a
// file dialog shows them.
#pragma once
#include "win16/types.h"
#include <string>
#include <string_view>
#include <vector>

namespace platform::controls {

// A file pattern with '*' (any run) and '?' (any one character), without regard to case. As on
// the old system, "*.*" matches every name, with or without a dot, and a pattern ending in "."
// matches names without an extension.
bool wildcard_match(std::string_view pattern, std::string_view name);

// The entries for spec ("*.txt", "sub/*.bmp", several patterns separated by ';'; a spec that
// names a directory lists everything in it) under the DDL_ attributes, in no order:
// - the files that match, read-only ones included, unless DDL_EXCLUSIVE asks for the named
//   kinds only; DDL_READONLY with DDL_EXCLUSIVE lists the files this process cannot write;
// - with DDL_DIRECTORY, the subdirectories that match, as "[name]", and "[..]" below the root;
// - names that start with '.' only with DDL_HIDDEN.
// This system has no drive letters: DDL_DRIVES adds nothing.
std::vector<std::string> directory_entries(std::string_view spec, UINT attributes);

} // namespace platform::controls
