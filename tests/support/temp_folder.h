// A fresh temporary folder, removed with everything in it unless asked to keep it.
#pragma once
#include <string>

namespace tilvara_test {

class TempFolder {
  public:
    // Under $TMPDIR (or /tmp when that is unset or too long for a socket path inside it).
    explicit TempFolder(const std::string& prefix = "tilvara-test");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }
    void keep() { m_keep = true; }
    bool kept() const { return m_keep; }

  private:
    std::string m_path;
    bool m_keep { false };
};

} // namespace tilvara_test
