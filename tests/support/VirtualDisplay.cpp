/*
 * Starts an Xvfb child, reads the display number it reports through a pipe and keeps it as the
 * display's name. If no number arrives, the child is stopped and the object stays in its
 * not-started state, which callers can test with started().
 */
#include "support/VirtualDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <vector>

extern char** environ;

namespace testsupport {

VirtualDisplay::VirtualDisplay() {
    // Xvfb picks a free display number itself and writes it to the pipe once it
    // accepts connections, so tests running side by side never share one.
    int fds[2];
    if (pipe(fds) != 0)
        return;
    std::vector<std::string> texts = {"/usr/bin/Xvfb", "-displayfd", std::to_string(fds[1]),
                                      "-screen",       "0",          "1280x720x24",
                                      "-nolisten",     "tcp"};
    // argv points into the strings of `texts`, so that vector must stay unchanged until the spawn
    // is done.
    std::vector<char*> argv;
    for (std::string& text : texts)
        argv.push_back(&text[0]);
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    if (posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        m_pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    // The parent drops its copy of the write end; otherwise the pipe would stay open after the
    // child died and the read below would not see its end.
    close(fds[1]);
    std::string number;
    pollfd ready{fds[0], POLLIN, 0};
    char c = 0;
    // Each byte may take up to 10 seconds. Reading "99" and a newline gives the name ":99".
    while (m_pid > 0 && poll(&ready, 1, 10000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    if (number.empty()) {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
        m_pid = -1;
        return;
    }
    m_name = ":" + number;
}

VirtualDisplay::~VirtualDisplay() {
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
}

} // namespace testsupport
