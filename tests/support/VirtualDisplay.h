#pragma once
// A virtual X display (Xvfb, which scripts/install-deps installs) of the
// test's own, on a display number Xvfb finds free, stopped with the object.
#include <sys/types.h>

#include <string>

namespace testsupport {

class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool started() const { return m_pid > 0; }
    // ":N", for DISPLAY.
    const std::string& name() const { return m_name; }

private:
    pid_t m_pid = -1;
    std::string m_name;
};

} // namespace testsupport
