#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/TempDir.h"
#include "support/VirtualDisplay.h"

extern char** environ;

namespace {

// The desktop run of this build, as the README's run command starts it.
class Launcher : public ::testing::Test {
protected:
    // Starts the run client with these arguments (and environment entries
    // "NAME=value" added to this process's); its output goes to a file.
    void spawn(const std::vector<std::string>& arguments,
               const std::vector<std::string>& extraEnvironment = {}) {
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
        std::vector<std::string> environment = extraEnvironment;
        std::vector<char*> envp;
        for (std::string& entry : environment)
            envp.push_back(&entry[0]);
        for (char** entry = environ; *entry; ++entry)
            envp.push_back(*entry);
        envp.push_back(nullptr);
        ASSERT_EQ(posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), envp.data()), 0);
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

TEST_F(Launcher, RefusesInconsistentScreenshotOptions) {
    const std::vector<std::vector<std::string>> cases = {
        {"--at", "1"},
        {"--screenshot", "shots", "--every", "0"},
        {"--screenshot", "shot.png", "--at", "1", "--every", "1"},
    };
    for (const auto& arguments : cases) {
        SCOPED_TRACE(arguments[0] + " " + arguments[1]);
        spawn(arguments);
        EXPECT_EQ(waitForExit(std::chrono::seconds(60)), 2);
        EXPECT_NE(output().find("usage:"), std::string::npos) << output();
    }
}

TEST_F(Launcher, SavesAScreenshotOffscreenAndStops) {
    const std::string shot = m_dir.file("shot.png");
    spawn({"--headless", "--screenshot", shot, "--at", "0.5"});
    EXPECT_EQ(waitForExit(std::chrono::seconds(60)), 0) << output();
    const std::string text = output();
    EXPECT_NE(text.find("display: offscreen 1280x720"), std::string::npos) << text;
    EXPECT_NE(text.find("launcher: stopped (the screenshot is saved"), std::string::npos) << text;
    std::ifstream in(shot, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 24u) << text;
    // The PNG header's width and height.
    auto word = [&](std::size_t at) {
        return (unsigned(uint8_t(bytes[at])) << 24) | (unsigned(uint8_t(bytes[at + 1])) << 16) |
               (unsigned(uint8_t(bytes[at + 2])) << 8) | unsigned(uint8_t(bytes[at + 3]));
    };
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    EXPECT_EQ(word(16), 1280u);
    EXPECT_EQ(word(20), 720u);
}

TEST_F(Launcher, SavesAShotEverySoOftenIntoAFolder) {
    const std::string folder = m_dir.file("shots");
    spawn({"--headless", "--screenshot", folder, "--every", "0.1", "--seconds", "3"});
    EXPECT_EQ(waitForExit(std::chrono::seconds(60)), 0) << output();
    EXPECT_TRUE(std::ifstream(folder + "/shot-0001.png").good()) << output();
    EXPECT_TRUE(std::ifstream(folder + "/shot-0002.png").good()) << output();
}

TEST_F(Launcher, DrawsInAWindowWhenADisplayExists) {
    testsupport::VirtualDisplay display;
    ASSERT_TRUE(display.started()) << "Xvfb (scripts/install-deps installs it) could not be started";
    const std::string shot = m_dir.file("window.png");
    spawn({"--screenshot", shot, "--at", "0.3", "--seconds", "3"}, {"DISPLAY=" + display.name()});
    EXPECT_EQ(waitForExit(std::chrono::seconds(60)), 0) << output();
    const std::string text = output();
    EXPECT_NE(text.find("display: window 1280x720"), std::string::npos) << text;
    EXPECT_NE(text.find("launcher: stopped (time is up"), std::string::npos) << text;
    EXPECT_TRUE(std::ifstream(shot).good()) << text;
}

TEST_F(Launcher, WithoutOpenGlItSaysSoOnceAndRunsOn) {
    // No EGL vendor library can be found, as on a machine without any GL.
    const std::string shot = m_dir.file("shot.png");
    spawn({"--headless", "--screenshot", shot, "--at", "0.1", "--seconds", "2"},
          {"__EGL_VENDOR_LIBRARY_FILENAMES=/nonexistent/vendor.json"});
    EXPECT_EQ(waitForExit(std::chrono::seconds(60)), 0) << output();
    const std::string text = output();
    const std::size_t first = text.find("display: no OpenGL ES");
    EXPECT_NE(first, std::string::npos) << text;
    EXPECT_EQ(text.find("display: no OpenGL ES", first + 1), std::string::npos) << text;
    EXPECT_NE(text.find("screenshot: nothing drawn to save"), std::string::npos) << text;
    EXPECT_NE(text.find("launcher: stopped (time is up"), std::string::npos) << text;
    EXPECT_FALSE(std::ifstream(shot).good());
}

} // namespace
