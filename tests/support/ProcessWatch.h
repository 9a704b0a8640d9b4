#pragma once
// Watching a program a test started as a process of its own, whose output
// goes to a file: whether it ended, a line of its output, its exit code.
#include <sys/types.h>

#include <chrono>
#include <string>

namespace testsupport {

// True once the process has ended (it is not reaped here).
bool processEnded(pid_t pid);
// Waits for a fragment of the output file; false after the time-out or when the process ended without it.
bool waitForOutput(pid_t pid, const std::string& outputFile, const std::string& fragment,
                   std::chrono::seconds limit);
// Reaps the process: its exit code (128 + the signal for a signal), or -1 when it did not end in time (it is
// then killed). `pid` becomes -1.
int waitForExit(pid_t& pid, std::chrono::seconds limit);
// The whole file as text, empty when it cannot be read.
std::string fileText(const std::string& path);

} // namespace testsupport
