#pragma once
// One run of this build's desktop client (build/<preset>/host/run-client) or
// of scripts/run as a separate process, its standard output and error going
// to a file the test reads while it runs.
#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace roadtest {

class ClientRun {
public:
    // Starts `program` with these arguments; `output` is the file its output goes to. Entries "NAME=value"
    // of `environment` replace (or add to) this process's. Standard input is the file `input`, or empty.
    ClientRun(const std::string& program, const std::vector<std::string>& arguments, std::string output,
              std::vector<std::string> environment = {}, const std::string& input = "/dev/null");
    // A run still going is killed.
    ~ClientRun();
    ClientRun(const ClientRun&) = delete;
    ClientRun& operator=(const ClientRun&) = delete;

    bool started() const { return m_pid > 0; }
    pid_t pid() const { return m_pid; }
    std::string output() const;
    // Waits for a fragment of the output; false after the time-out or when the run ended without it.
    bool waitFor(const std::string& fragment, std::chrono::seconds limit) const;
    // The exit code (128 + the signal for a signal), or -1 when it did not end in time (it is then killed).
    int waitForExit(std::chrono::seconds limit);
    // Asks the run to stop, as Ctrl-C does.
    void terminate() const;
    // Sends the run a signal of another kind.
    void signal(int number) const;

private:
    std::string m_output;
    pid_t m_pid = -1;
};

// The number after `label` in the output ("process 123" → 123), or -1.
long numberAfter(const std::string& text, const std::string& label);

} // namespace roadtest
