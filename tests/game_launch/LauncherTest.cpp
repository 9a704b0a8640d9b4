#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/TempDir.h"

extern char** environ;

namespace {

// The desktop run of this build, as the README's run command starts it.
class Launcher : public ::testing::Test {
protected:
    // Starts the run client with these arguments; its output goes to a file.
    void spawn(const std::vector<std::string>& arguments) {
        std::vector<std::string> texts = {GAME_RUN_CLIENT, "--root", m_dir.file("device")};
        texts.insert(texts.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& text : texts)
            argv.push_back(&text[0]);
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        const std::string output = m_dir.file("output.txt");
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        ASSERT_EQ(posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
    }
    std::string output() const {
        std::ifstream in(m_dir.file("output.txt"));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // True once the client has ended (it is not reaped here).
    bool hasEnded() const {
        siginfo_t info;
        std::memset(&info, 0, sizeof info);
        return waitid(P_PID, static_cast<id_t>(m_pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
               info.si_pid == m_pid;
    }
    // Waits for a line of the output; false after the time-out or when the client ended without it.
    bool waitFor(const std::string& fragment, std::chrono::seconds limit) const {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < until) {
            const bool ended = hasEnded();
            if (output().find(fragment) != std::string::npos)
                return true;
            if (ended)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    // The exit status, or -1 when it did not end in time (it is then killed).
    int waitForExit(std::chrono::seconds limit) {
        const auto until = std::chrono::steady_clock::now() + limit;
        int status = 0;
        while (std::chrono::steady_clock::now() < until) {
            if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_pid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        kill(m_pid, SIGKILL);
        waitpid(m_pid, &status, 0);
        m_pid = -1;
        return -1;
    }
    void TearDown() override {
        if (m_pid > 0)
            waitForExit(std::chrono::seconds(0));
    }

    testsupport::TempDir m_dir;
    pid_t m_pid = -1;
};

TEST_F(Launcher, RunsTheLaunchAndStopsWhenTheTimeIsUp) {
    spawn({"--seconds", "0.5"});
    EXPECT_EQ(waitForExit(std::chrono::seconds(60)), 0) << output();
    const std::string text = output();
    EXPECT_NE(text.find("Utils::getScardSize:"), std::string::npos) << text;
    EXPECT_NE(text.find("hd-game"), std::string::npos) << text;
    EXPECT_NE(text.find("launcher: stopped (time is up"), std::string::npos) << text;
}

TEST_F(Launcher, StopsCleanlyOnSigterm) {
    spawn({});
    ASSERT_TRUE(waitFor("launcher: running", std::chrono::seconds(60))) << output();
    kill(m_pid, SIGTERM);
    EXPECT_EQ(waitForExit(std::chrono::seconds(60)), 0) << output();
    EXPECT_NE(output().find("launcher: stopped (stop requested"), std::string::npos) << output();
}

TEST_F(Launcher, RefusesUnknownOptions) {
    spawn({"--frobnicate", "1"});
    EXPECT_EQ(waitForExit(std::chrono::seconds(60)), 2);
    EXPECT_NE(output().find("usage:"), std::string::npos) << output();
    EXPECT_NE(output().find("unknown option --frobnicate"), std::string::npos) << output();
}

TEST_F(Launcher, HelpDescribesTheOptionsAUserTypes) {
    spawn({"--help"});
    EXPECT_EQ(waitForExit(std::chrono::seconds(60)), 0) << output();
    const std::string text = output();
    for (const char* option :
         {"usage: scripts/run", "--seconds", "--root", "--assets", "--verbose", "--help"})
        EXPECT_NE(text.find(option), std::string::npos) << option << "\n" << text;
    for (const char* internal : {"--library", ".so", "com.", "DesktopLauncher", "Exception"})
        EXPECT_EQ(text.find(internal), std::string::npos) << internal << "\n" << text;
    EXPECT_EQ(text.find("launcher: starting"), std::string::npos) << "nothing runs";
}

TEST_F(Launcher, RefusesRunLengthsThatAreNoPlainNumberOfSeconds) {
    for (const char* seconds : {"1e10", "Infinity", "-1", "abc", "NaN", "0x10"}) {
        spawn({"--seconds", seconds});
        EXPECT_EQ(waitForExit(std::chrono::seconds(60)), 2) << seconds << "\n" << output();
        const std::string text = output();
        EXPECT_NE(
            text.find(std::string("--seconds takes a number of seconds from 0 to 31536000, not ") + seconds),
            std::string::npos)
            << text;
        EXPECT_EQ(text.find("launcher: starting"), std::string::npos) << text;
    }
}

TEST_F(Launcher, VerboseShowsTheDebugLog) {
    spawn({"--verbose", "--seconds", "0.2"});
    EXPECT_EQ(waitForExit(std::chrono::seconds(60)), 0) << output();
    EXPECT_NE(output().find("Utils::getScardSize:"), std::string::npos) << output();
}

} // namespace
