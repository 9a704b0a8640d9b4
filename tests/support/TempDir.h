#pragma once
// A fresh temporary folder per test, removed with everything in it at the end.
#include <string>

namespace testsupport {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    // Always ends in '/'.
    const std::string& path() const { return m_path; }
    std::string file(const std::string& relative) const { return m_path + relative; }
    // Writes `content` to `relative`, creating folders on the way.
    std::string write(const std::string& relative, const std::string& content) const;
    std::string read(const std::string& relative) const;

private:
    std::string m_path;
};

} // namespace testsupport
