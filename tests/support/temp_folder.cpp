/*
 * The constructor makes the folder with mkdtemp or throws, and the destructor deletes the tree
 * unless it is to be kept.
 */
#include "support/temp_folder.h"
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace tilvara_test {

TempFolder::TempFolder(const std::string& prefix) {
    std::string base = "/tmp";
    // The folder holds the driver's socket, whose path must stay short.
    if (const char* tmp = std::getenv("TMPDIR"); tmp && *tmp && std::string(tmp).size() < 60) base = tmp;
    std::string pattern = base + "/" + prefix + "-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    // mkdtemp replaces the X's in place, so it needs a writable buffer ending in NUL.
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) throw std::runtime_error("cannot make a temporary folder like " + pattern);
    m_path = buffer.data();
}

TempFolder::~TempFolder() {
    if (m_keep) return;
    // With an error code remove_all reports failures there instead of throwing out of the
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

} // namespace tilvara_test
