/*
 * Starts a program with its output sent to a file, then watches it through that file and its
 * process id. The constructor does the whole start; m_pid holds the id, or -1 when the start
 * failed, and the later calls go by it. Waiting and reading the file are left to the testsupport
 * helpers.
 */
#include "ClientRun.h"

#include "support/ProcessWatch.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

extern char** environ;

namespace roadtest {

ClientRun::ClientRun(const std::string& program, const std::vector<std::string>& arguments,
                     std::string output, std::vector<std::string> environment, const std::string& input)
    : m_output(std::move(output)) {
    std::vector<std::string> texts = {program};
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    // The pointers lead into the strings of texts, so texts must not change from here until the
    // spawn.
    std::vector<char*> argv;
    for (std::string& text : texts)
        argv.push_back(&text[0]);
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, m_output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // Comes after the opening of standard output, because it copies that descriptor; both streams
    // then share one file and one write position.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // Standard input stays open (empty unless a file is given), so a run is not stopped by its end.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input.c_str(), O_RDONLY, 0);
    // A name given is left out of this process's entries: not every reader takes the first of two.
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(&entry[0]);
    for (char** entry = environ; *entry; ++entry) {
        // The comparison includes the equals sign, so a given "PATHS=x" does not push out this
        // process's PATH.
        const std::string name(*entry, std::strcspn(*entry, "="));
        const bool given = std::any_of(environment.begin(), environment.end(), [&](const std::string& mine) {
            return mine.compare(0, name.size() + 1, name + "=") == 0;
        });
        if (!given)
            envp.push_back(*entry);
    }
    envp.push_back(nullptr);
    if (posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
        m_pid = -1;
    posix_spawn_file_actions_destroy(&actions);
}

ClientRun::~ClientRun() {
    // A limit of zero gives a run still going no more time.
    if (m_pid > 0)
        waitForExit(std::chrono::seconds(0));
}

std::string ClientRun::output() const {
    return testsupport::fileText(m_output);
}

bool ClientRun::waitFor(const std::string& fragment, std::chrono::seconds limit) const {
    return testsupport::waitForOutput(m_pid, m_output, fragment, limit);
}

int ClientRun::waitForExit(std::chrono::seconds limit) {
    return testsupport::waitForExit(m_pid, limit);
}

void ClientRun::terminate() const {
    signal(SIGTERM);
}

void ClientRun::signal(int number) const {
    // The check matters: kill with -1 would signal every process this one may signal.
    if (m_pid > 0)
        kill(m_pid, number);
}

long numberAfter(const std::string& text, const std::string& label) {
    const std::size_t at = text.find(label);
    if (at == std::string::npos)
        return -1;
    // With the label "process ", the text "process 123" gives 123; a label followed by no number
    // gives 0, not -1.
    return std::strtol(text.c_str() + at + label.size(), nullptr, 10);
}

} // namespace roadtest
