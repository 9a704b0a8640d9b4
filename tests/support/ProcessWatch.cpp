/*
 * Polls a child process and its output file every 50 ms until something happens or a steady-clock
 * deadline passes. Looking at the process leaves it waitable, so waitForExit can still collect its
 * status afterwards.
 */
#include "support/ProcessWatch.h"

#include <signal.h>
#include <sys/wait.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

namespace testsupport {

bool processEnded(pid_t pid) {
    siginfo_t info;
    std::memset(&info, 0, sizeof info);
    // With WNOHANG, waitid also returns 0 when nothing has ended; the zeroed si_pid tells the
    // cases apart.
    return pid <= 0 || (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
                        info.si_pid == pid);
}

bool waitForOutput(pid_t pid, const std::string& outputFile, const std::string& fragment,
                   std::chrono::seconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
        // Sampled before the file is read, so text written just before the exit is still found.
        const bool ended = processEnded(pid);
        if (fileText(outputFile).find(fragment) != std::string::npos)
            return true;
        if (ended)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

int waitForExit(pid_t& pid, std::chrono::seconds limit) {
    if (pid <= 0)
        return -1;
    const auto until = std::chrono::steady_clock::now() + limit;
    int status = 0;
    do {
        if (waitpid(pid, &status, WNOHANG) == pid) {
            pid = -1;
            // An exit code of 3 gives 3; death by signal 9 gives 128 + 9 = 137.
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } while (std::chrono::steady_clock::now() < until);
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    pid = -1;
    return -1;
}

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace testsupport
