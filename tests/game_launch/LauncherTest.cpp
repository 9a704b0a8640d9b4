/*
 * Runs the built client as a separate process and judges it from outside, by its exit status, its
 * log text, the pictures and files it leaves and the connections it makes. A test calls spawn,
 * which sends both output streams to one file in a temporary folder, then waits for a log line or
 * for the exit and searches that file. Input reaches the client either as a prepared text file or
 * through a pipe that the test types into while the client runs. Both have to be chosen before
 * spawn, because the child's standard input is fixed when it starts. Several runs in one test
 * share the device folder, while the output file starts afresh with each.
 */
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/graphics/Image.h"
#include "support/GameServerPeer.h"
#include "support/ProcessWatch.h"
#include "support/TempDir.h"
#include "support/VirtualDisplay.h"
#include "tools/standin/StandInWeb.h"
#include "tools/standin/StandInWorld.h"

// POSIX leaves it to the program to declare this variable; spawn reads it to hand the test's own
// environment on.
extern char** environ;

namespace {

// The desktop run of this build, as the README's run command starts it.
class Launcher : public ::testing::Test {
protected:
    // Starts the run client with these arguments (and environment entries
    // "NAME=value" added to this process's); its output goes to a file.
    void spawn(const std::vector<std::string>& arguments,
               const std::vector<std::string>& extraEnvironment = {}) {
        // The first entry is both the program's path and its argv[0]. The root lies inside the
        // test's temporary folder, so a second spawn in the same test finds the device folder that
        // the first one left.
        std::vector<std::string> texts = {GAME_RUN_CLIENT, "--root", m_dir.file("device")};
        texts.insert(texts.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        // The pointers lead into the strings of texts, so texts must not grow or change from here
        // until posix_spawn has returned.
        for (std::string& text : texts)
            argv.push_back(&text[0]);
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        const std::string output = m_dir.file("output.txt");
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // File actions run in the order they were added. Standard output is already the file here,
        // so standard error joins it at the same offset and the two streams do not overwrite each
        // other.
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        int pipeEnds[2] = {-1, -1};
        if (m_typed) {
            // A failed assertion leaves only spawn, not the test that called it, and needs a
            // function returning void.
            ASSERT_EQ(pipe(pipeEnds), 0);
            posix_spawn_file_actions_adddup2(&actions, pipeEnds[0], STDIN_FILENO);
            // Without this the child would hold a write end of its own input pipe and would not
            // see the end of input when the test closes its side.
            posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
        }
        // This action comes after the pipe's, so a test that set both m_typed and m_input would
        // have the client read the file.
        if (!m_input.empty()) {
            const std::string input = m_dir.file("input.txt");
            // The temporary stream is destroyed at the end of this statement, so the text is
            // flushed and the file closed before the child opens it.
            std::ofstream(input) << m_input;
            posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input.c_str(), O_RDONLY, 0);
        }
        // The extra entries go ahead of the inherited ones: a lookup from the front, as getenv
        // does it, then meets a test's DISPLAY before one that this process already had.
        std::vector<std::string> environment = extraEnvironment;
        std::vector<char*> envp;
        for (std::string& entry : environment)
            envp.push_back(&entry[0]);
        for (char** entry = environ; *entry; ++entry)
            envp.push_back(*entry);
        envp.push_back(nullptr);
        // posix_spawn does not search PATH, so argv[0] has to be a usable path. It returns an
        // error number rather than setting errno, hence the comparison with 0.
        ASSERT_EQ(posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), envp.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
        if (m_typed) {
            ::close(pipeEnds[0]);
            // Drops the pipe of an earlier run in the same test before m_typing takes the new
            // write end; otherwise that descriptor would leak.
            closeTyping();
            m_typing = pipeEnds[1];
        }
    }
    // Each spawn truncates the file, so this is the text of the latest run so far, and it can be
    // read while the client is still writing.
    std::string output() const { return testsupport::fileText(m_dir.file("output.txt")); }
    // True once the client has ended (it is not reaped here).
    bool hasEnded() const { return testsupport::processEnded(m_pid); }
    // Waits for a line of the output; false after the time-out or when the client ended without it.
    bool waitFor(const std::string& fragment, std::chrono::seconds limit) const {
        return testsupport::waitForOutput(m_pid, m_dir.file("output.txt"), fragment, limit);
    }
    // The exit status, or -1 when it did not end in time (it is then killed).
    int waitForExit(std::chrono::seconds limit) { return testsupport::waitForExit(m_pid, limit); }
    void TearDown() override {
        closeTyping();
        // A fatal assertion can leave a test while its client still runs. The zero limit ends such
        // a client at once; a pid of -1 means that none was started.
        if (m_pid > 0)
            waitForExit(std::chrono::seconds(0));
    }
    // With m_typed set, standard input is a pipe that this writes a line into.
    void type(const std::string& line) {
        const std::string text = line + "\n";
        // A short write counts as a failure, since the client would otherwise read a cut-off
        // command. With no pipe open the descriptor is -1 and the write fails too.
        ASSERT_EQ(::write(m_typing, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }
    // Resetting to -1 lets spawn and TearDown both call this freely: a number closed twice could
    // by then belong to another open file.
    void closeTyping() {
        if (m_typing != -1)
            ::close(m_typing);
        m_typing = -1;
    }

    // The text standard input reads, when not empty.
    std::string m_input;
    // Set before spawn, which creates the pipe only when this is true.
    bool m_typed = false;
    // The write end of the client's input pipe, owned by the fixture; -1 while there is none.
    int m_typing = -1;
    // One folder per test, holding the device folder, the output, the input text and the pictures.
    testsupport::TempDir m_dir;
    // The latest client only. A test that spawns again must first wait for the one before, or
    // nothing refers to it any more.
    pid_t m_pid = -1;
};

// The address logged after `label` ("web service ", "game server "), up to the next comma or line end.
std::string addressAfter(const std::string& text, const std::string& label) {
    // The first occurrence counts, and a missing label gives an empty string, which the callers'
    // comparisons then reject.
    const std::size_t at = text.find(label);
    if (at == std::string::npos)
        return {};
    const std::size_t start = at + label.size();
    return text.substr(start, text.find_first_of(",\n", start) - start);
}

// Only the port of the address is used; the connection goes to loopback whatever host is written
// before the colon.
bool acceptsConnections(const std::string& address) {
    const int port = std::atoi(address.substr(address.find(':') + 1).c_str());
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    to.sin_port = htons(static_cast<uint16_t>(port));
    // On loopback a port without a listener refuses at once, so a stopped service shows up as
    // false without a long wait.
    const bool accepted = ::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0;
    ::close(fd);
    return accepted;
}

using testsupport::fileText;

// A saved picture of the logo scene at the frame's size: drawn in more than a few colours, not an empty
// buffer.
void expectLogoDrawn(const std::string& shot) {
    const std::string bytes = fileText(shot);
    engine::Image image;
    std::string error;
    // A failure here returns from this helper only; the calling test carries on, already marked as
    // failed.
    ASSERT_TRUE(engine::decodeImage(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                                    &image, &error))
        << shot << ": " << error;
    ASSERT_EQ(image.width, 1280);
    std::vector<uint32_t> colours;
    // Looks at every 97th pixel of four bytes. 97 shares no factor with 1280, so the samples move
    // across the columns from row to row: pixel 1261 is in row 0, pixel 1358 is column 78 of row
    // 1. The bound keeps the four-byte read inside the buffer, and eight different colours are
    // enough to stop.
    for (std::size_t i = 0; i + 3 < image.pixels.size() && colours.size() < 8; i += 4 * 97) {
        uint32_t colour = 0;
        // Copying avoids reading the byte buffer through a pointer of another type; the value
        // serves only for comparison, so its byte order does not matter.
        std::memcpy(&colour, &image.pixels[i], 4);
        if (std::find(colours.begin(), colours.end(), colour) == colours.end())
            colours.push_back(colour);
    }
    // A buffer filled with one colour yields a count of 1, and an empty one yields 0.
    EXPECT_GE(colours.size(), 4u) << "the logo scene is drawn in more than a few colours";
}

TEST_F(Launcher, RunsTheLaunchAndStopsWhenTheTimeIsUp) {
    // The launch's own steps are debug lines, which an optimised build prints only when asked.
    spawn({"--verbose", "--seconds", "0.5"});
    // Running out of its own time is an ordinary end with status 0. The 60 seconds are only an
    // upper bound for a slow machine.
    EXPECT_EQ(waitForExit(std::chrono::seconds(60)), 0) << output();
    const std::string text = output();
    EXPECT_NE(text.find("Utils::getScardSize:"), std::string::npos) << text;
    EXPECT_NE(text.find("hd-game"), std::string::npos) << text;
    EXPECT_NE(text.find("launcher: stopped (time is up"), std::string::npos) << text;
}

TEST_F(Launcher, APackageWithoutItsStartPackSaysSoOnScreenAndExitsWithAFailure) {
    // A package folder with nothing in it: no high/logo.db.
    const std::string empty = m_dir.file("empty-package");
    ::mkdir(empty.c_str(), 0755);
    // The 30 seconds lie below the 60 waited for, so a client that wrongly kept running would end
    // by itself and fail on its status and text.
    spawn({"--headless", "--assets", empty, "--seconds", "30"});
    // Status 4 stands for a failed start-up, apart from 2 for refused options and 1 for a picture
    // that was not saved.
    EXPECT_EQ(waitForExit(std::chrono::seconds(60)), 4) << output();
    const std::string text = output();
    EXPECT_NE(text.find("start-up failed: the start pack high/logo.db is missing or cannot be read"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("launcher: stopped (the start-up failed"), std::string::npos) << text;
}

TEST_F(Launcher, AFullStorageSaysSoOnScreenAndExitsWithAFailure) {
    // The device's storage on a 16 KiB file system (smaller than the start
    // pack), or a folder nothing may write to where no mount is allowed.
    const std::string storage = m_dir.file("device/sdcard");
    // The folder is made before the client runs, inside the root that spawn passes, so that there
    // is something to mount over or to write-protect.
    std::filesystem::create_directories(storage);
    const bool mounted = ::mount("tmpfs", storage.c_str(), "tmpfs", 0, "size=16k") == 0;
    if (!mounted) {
        // Permission bits do not hold root back, so the read-only folder would prove nothing and
        // the test is skipped.
        if (::geteuid() == 0)
            GTEST_SKIP() << "no tmpfs can be mounted here and a read-only folder does not stop root";
        ::chmod(storage.c_str(), 0555);
    }
    spawn({"--headless", "--seconds", "30"});
    const int status = waitForExit(std::chrono::seconds(60));
    const std::string text = output();
    // Undone before the checks, so that the temporary folder can be removed whatever they find.
    // MNT_DETACH takes the mount out of the tree even if something still uses it.
    if (mounted)
        ::umount2(storage.c_str(), MNT_DETACH);
    else
        ::chmod(storage.c_str(), 0755);
    EXPECT_EQ(status, 4) << text;
    EXPECT_NE(text.find("start-up failed: the save folder cannot be written"), std::string::npos) << text;
    // Only the small file system runs out of space; the write-protected folder fails for a
    // different reason, so its system message is not checked.
    if (mounted) {
        EXPECT_NE(text.find("No space left on device"), std::string::npos) << text;
    }
}

TEST_F(Launcher, StopsCleanlyOnSigterm) {
    spawn({});
    // The signal has to wait for this line: one that arrived before the client handles it would
    // kill the process by default, with no exit status of 0.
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
    for (const char* option : {"usage: scripts/run", "--seconds", "--root", "--assets", "--verbose", "--help",
                               "--headless", "--screenshot", "--at", "--every", "--draw-every",
                               "--stage-shots", "--no-script", "--server-list", "--game-server"})
        EXPECT_NE(text.find(option), std::string::npos) << option << "\n" << text;
    // The help text must not show names from inside the program, such as its library file, class
    // or package names.
    for (const char* internal : {"--library", ".so", "com.", "DesktopLauncher", "Exception"})
        EXPECT_EQ(text.find(internal), std::string::npos) << internal << "\n" << text;
    EXPECT_EQ(text.find("launcher: starting"), std::string::npos) << "nothing runs";
}

TEST_F(Launcher, RefusesRunLengthsThatAreNoPlainNumberOfSeconds) {
    // General number parsers accept many of these forms: exponents, signs, hexadecimal, and names
    // for infinity and not-a-number. Each must be turned down, not read as some length.
    for (const char* seconds : {"1e3", "1e10", "Infinity", "-1", "abc", "NaN", "0x10"}) {
        spawn({"--seconds", seconds});
        EXPECT_EQ(waitForExit(std::chrono::seconds(60)), 2) << seconds << "\n" << output();
        const std::string text = output();
        // The message has to quote the value as typed, so that the user sees which argument was
        // meant.
        EXPECT_NE(
            text.find(std::string("--seconds takes a decimal number of seconds from 0 to 31536000, not ") +
                      seconds),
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
    // In turn: a time without a picture, an interval of zero, a single time together with an
    // interval, and a drawing step that is zero or not whole.
    const std::vector<std::vector<std::string>> cases = {
        {"--at", "1"},
        {"--screenshot", "shots", "--every", "0"},
        {"--screenshot", "shot.png", "--at", "1", "--every", "1"},
        {"--draw-every", "0"},
        {"--draw-every", "1.5"},
    };
    for (const auto& arguments : cases) {
        // Reads the first two arguments, so each case needs at least two.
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
    EXPECT_NE(text.find("launcher: drawing: offscreen"), std::string::npos) << text;
    EXPECT_NE(text.find("launcher: stopped (the screenshot is saved"), std::string::npos) << text;
    std::ifstream in(shot, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Guards the reads below: the last one, word(20), touches bytes 20 to 23.
    ASSERT_GT(bytes.size(), 24u) << text;
    // The PNG header's width and height.
    auto word = [&](std::size_t at) {
        // Puts four bytes together with the highest first: 00 00 05 00 is 5 * 256 = 1280, and 00
        // 00 02 D0 is 2 * 256 + 208 = 720. The cast to uint8_t comes first because D0 in a signed
        // char is negative and would spill into the upper bits.
        return (unsigned(uint8_t(bytes[at])) << 24) | (unsigned(uint8_t(bytes[at + 1])) << 16) |
               (unsigned(uint8_t(bytes[at + 2])) << 8) | unsigned(uint8_t(bytes[at + 3]));
    };
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    // The width follows the 8 signature bytes and the first chunk's 4-byte length and 4-byte type;
    // the height comes 4 bytes later.
    EXPECT_EQ(word(16), 1280u);
    EXPECT_EQ(word(20), 720u);
}

// Offscreen most frames are not drawn: a typed shot still saves a frame drawn
// after it came due, not the empty surface.
TEST_F(Launcher, ATypedShotSavesAFrameDrawnForIt) {
    const std::string shot = m_dir.file("typed.png");
    m_input = "wait 1\nshot " + shot + "\nquit\n";
    spawn({"--headless", "--no-script", "--seconds", "60"});
    // Longer than the client's own 60 seconds, so a run whose typed quit went unheard still ends
    // by its own limit and leaves its log.
    EXPECT_EQ(waitForExit(std::chrono::seconds(90)), 0) << output();
    EXPECT_NE(output().find("launcher: picture " + shot), std::string::npos) << output();
    expectLogoDrawn(shot);
}

TEST_F(Launcher, SavesAShotEverySoOftenIntoAFolder) {
    const std::string folder = m_dir.file("shots");
    // The test does not create the folder, so the client has to. Three seconds leave room for
    // about 30 pictures, but only the first two are required, since a slow machine may manage
    // fewer.
    spawn({"--headless", "--screenshot", folder, "--every", "0.1", "--seconds", "3"});
    EXPECT_EQ(waitForExit(std::chrono::seconds(60)), 0) << output();
    EXPECT_TRUE(std::ifstream(folder + "/shot-0001.png").good()) << output();
    EXPECT_TRUE(std::ifstream(folder + "/shot-0002.png").good()) << output();
}

TEST_F(Launcher, DrawsInAWindowWhenADisplayExists) {
    // Declared before the client starts and alive until the test returns, so the window keeps its
    // display for the whole run.
    testsupport::VirtualDisplay display;
    ASSERT_TRUE(display.started()) << "Xvfb (scripts/install-deps installs it) could not be started";
    const std::string shot = m_dir.file("window.png");
    spawn({"--screenshot", shot, "--at", "0.3", "--seconds", "3"}, {"DISPLAY=" + display.name()});
    EXPECT_EQ(waitForExit(std::chrono::seconds(60)), 0) << output();
    const std::string text = output();
    EXPECT_NE(text.find("launcher: drawing: window"), std::string::npos) << text;
    // Unlike the headless run with only --at, this one was given a length, and it goes on to that
    // end after the picture at 0.3 seconds.
    EXPECT_NE(text.find("launcher: stopped (time is up"), std::string::npos) << text;
    // The window's picture is the logo scene drawn, not an empty buffer.
    expectLogoDrawn(shot);
}

TEST_F(Launcher, WithoutOpenGlItSaysSoOnceAndRunsOn) {
    // No EGL vendor library can be found, as on a machine without any GL: offscreen, and in a window whose
    // display gives no GL context.
    testsupport::VirtualDisplay display;
    ASSERT_TRUE(display.started()) << "Xvfb (scripts/install-deps installs it) could not be started";
    for (const bool window : {false, true}) {
        SCOPED_TRACE(window ? "window" : "offscreen");
        const std::string shot = m_dir.file(window ? "window.png" : "shot.png");
        std::vector<std::string> arguments = {"--screenshot", shot, "--at", "0.1", "--seconds", "2"};
        // The variable tells the GL dispatch library which vendor files to load; naming only a
        // file that does not exist leaves it with none.
        std::vector<std::string> environment = {"__EGL_VENDOR_LIBRARY_FILENAMES=/nonexistent/vendor.json"};
        if (window)
            environment.push_back("DISPLAY=" + display.name());
        else
            arguments.insert(arguments.begin(), "--headless");
        spawn(arguments, environment);
        // The run goes on to its end; the picture asked for was not saved, and the exit code says so.
        EXPECT_EQ(waitForExit(std::chrono::seconds(60)), 1) << output();
        const std::string text = output();
        // The launcher's own line, which every build prints: no window is claimed that nothing draws into.
        const std::size_t first = text.find("launcher: drawing: none");
        EXPECT_NE(first, std::string::npos) << text;
        // Starting one character past the first match finds only a second such line. If there was
        // no first one, npos + 1 wraps to 0 and the whole text is searched.
        EXPECT_EQ(text.find("launcher: drawing:", first + 1), std::string::npos) << text;
        EXPECT_NE(text.find("screenshot: nothing drawn to save"), std::string::npos) << text;
        EXPECT_NE(text.find("launcher: stopped (time is up"), std::string::npos) << text;
        EXPECT_FALSE(std::ifstream(shot).good());
    }
}

TEST_F(Launcher, DefaultRunStartsTheStandInServicesAndTakesCommandsFromStandardInput) {
    // The unknown word stands in the middle on purpose: back and quit must still be obeyed after
    // it.
    m_input = "tap 100 200\nwave\nback\nquit\n";
    spawn({"--no-script"});
    EXPECT_EQ(waitForExit(std::chrono::seconds(60)), 0) << output();
    const std::string text = output();
    for (const char* line : {"launcher: tap at 100 200", "launcher: unknown command \"wave\"",
                             "launcher: back key", "launcher: stopped (quit typed"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    const std::string web = addressAfter(text, "web service ");
    const std::string world = addressAfter(text, "game server ");
    // rfind with position 0 can match only at the very start, so this asks whether the address
    // begins with loopback and a colon. It is fatal because the checks below use the address.
    ASSERT_EQ(web.rfind("127.0.0.1:", 0), 0u) << text;
    ASSERT_EQ(world.rfind("127.0.0.1:", 0), 0u) << text;
    // Every service of the package's file is the stand-in's, on loopback, and no update key is set.
    const std::string services = fileText(m_dir.file("device/package/config/services.plist"));
    // All three keys must carry the one web address that the log announced, which ties the written
    // file to the running service.
    for (const char* key : {"update-service", "web-service", "payment"})
        EXPECT_NE(services.find(std::string("<key>") + key + "</key><string>" + web + "</string>"),
                  std::string::npos)
            << key << "\n"
            << services;
    EXPECT_NE(services.find("<key>update-public-key</key><string></string>"), std::string::npos) << services;
    // The services stopped with the launcher.
    EXPECT_FALSE(acceptsConnections(web)) << web;
    // The client has already been waited for, so a connection accepted here would mean that
    // something outlived it and kept the port.
    EXPECT_FALSE(acceptsConnections(world)) << world;
}

TEST_F(Launcher, NamesTheServicesTheUserGives) {
    m_input = "quit\n";
    spawn({"--no-script", "--game-server", "127.0.0.1:4000"});
    EXPECT_EQ(waitForExit(std::chrono::seconds(60)), 0) << output();
    // Nothing in this test listens on that port; only the announced address is checked, not a
    // connection.
    EXPECT_EQ(addressAfter(output(), "game server "), "127.0.0.1:4000") << output();

    // A second run over the same device folder: the address looked for in services.plist can only
    // be there if this run wrote the file again.
    spawn({"--no-script", "--server-list", "localhost:9999"});
    EXPECT_EQ(waitForExit(std::chrono::seconds(60)), 0) << output();
    EXPECT_EQ(output().find("stand-in services"), std::string::npos) << output();
    EXPECT_NE(fileText(m_dir.file("device/package/config/services.plist"))
                  .find("<key>web-service</key><string>localhost:9999</string>"),
              std::string::npos);
}

TEST_F(Launcher, RefusesServiceAddressesThatAreNoHostAndPort) {
    // A missing port, port zero, a space in the host, and both options at once. The first entry
    // spells out its type because the loop cannot deduce one from bare nested braces.
    for (std::vector<std::string> arguments :
         {std::vector<std::string>{"--server-list", "localhost"},
          {"--game-server", "127.0.0.1:0"},
          {"--game-server", "a b:80"},
          {"--server-list", "127.0.0.1:1", "--game-server", "127.0.0.1:2"}}) {
        spawn(arguments);
        EXPECT_EQ(waitForExit(std::chrono::seconds(60)), 2) << arguments[1];
        EXPECT_NE(output().find("usage:"), std::string::npos) << output();
        EXPECT_EQ(output().find("launcher: starting"), std::string::npos) << output();
    }
}

TEST_F(Launcher, ConnectsToTheGameServerItIsGivenAndAsksTheWebServiceItIsGiven) {
    // Taps typed once each screen is up: the login button, then the server page's enter button.
    m_typed = true;
    // Each tap waits for the log line that shows its screen is ready; typed earlier, it could land
    // on the screen before. A failed wait leaves only this lambda, not the test.
    auto logInAndEnter = [&] {
        ASSERT_TRUE(waitFor("onEnterTransitionDidFinish", std::chrono::seconds(60))) << output();
        type("tap 640 560");
        ASSERT_TRUE(waitFor("onHttpRequestCompleted status:200", std::chrono::seconds(60))) << output();
        type("tap 640 600");
    };
    // Runs inside the test process and is created before the client, because its address is one of
    // the client's arguments.
    standin::StandInWorld other;
    spawn({"--headless", "--no-script", "--verbose", "--game-server", other.address()});
    logInAndEnter();
    EXPECT_TRUE(other.peer().waitForFrames(1, 30000)) << output();
    // Compares the first four bytes of the first frame with the encoded number. If no frame came,
    // at() throws and the test fails there, since the check above does not stop it.
    EXPECT_EQ(other.peer().frames().at(0).substr(0, 4), testsupport::GameServerPeer::int32(10011))
        << output();
    type("quit");
    EXPECT_EQ(waitForExit(std::chrono::seconds(60)), 0) << output();

    standin::StandInWorld world;
    // Built from the game server's address, so world has to exist first. The client is told only
    // of the web service, so a frame reaching world shows that it learned the address there.
    standin::StandInWeb web(world.address());
    spawn({"--headless", "--no-script", "--verbose", "--server-list", web.address()});
    logInAndEnter();
    EXPECT_TRUE(world.peer().waitForFrames(1, 30000)) << output();
    type("quit");
    EXPECT_EQ(waitForExit(std::chrono::seconds(60)), 0) << output();
    std::vector<std::string> paths;
    for (const testsupport::HttpPeerRequest& request : web.peer().requests())
        paths.push_back(request.path);
    // Only the presence of both paths is checked, so their order, repeats and other requests do
    // not matter.
    for (const char* path : {standin::StandInWeb::kUpdatePath, standin::StandInWeb::kServerListPath})
        EXPECT_NE(std::find(paths.begin(), paths.end(), path), paths.end()) << path;
}

} // namespace
