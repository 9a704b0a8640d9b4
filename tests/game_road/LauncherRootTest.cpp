// The launcher as a separate process against what a run meets besides the
// road: a second launcher on the same run root, a lock left behind, a run root
// it cannot write or that fills up during the game scene, and a web service
// that never answers while a stop is asked for.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ClientRun.h"
#include "support/HttpPeer.h"
#include "support/TempDir.h"

namespace {

using roadtest::ClientRun;
using std::chrono::seconds;

namespace fs = std::filesystem;

std::size_t occurrences(const std::string& text, const std::string& fragment) {
    std::size_t n = 0;
    for (std::size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1))
        ++n;
    return n;
}

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The id of a process that has ended (and been waited for), or -1.
pid_t endedProcess() {
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    if (child > 0)
        ::waitpid(child, nullptr, 0);
    return child;
}

// The lines of a run that say something went wrong: its warnings, and every line that is none of the
// launcher's account of its own steps, the stages and the stand-in world's story.
std::vector<std::string> faultLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const bool told = line.rfind("launcher: ", 0) == 0 || line.rfind("stage: ", 0) == 0 ||
                          line.rfind("stand-in world: ", 0) == 0;
        if (!told || line.rfind("launcher: warning: ", 0) == 0)
            lines.push_back(line);
    }
    return lines;
}

// The run root's disk, made to fill up on cue: a small file system of its own where the machine lets this
// process mount one, else the file layer preloaded into the run, which answers every write under the root as
// a full disk does once its trigger file exists.
class FillableDisk {
public:
    explicit FillableDisk(const testsupport::TempDir& dir)
        : m_disk(dir.file("disk")), m_trigger(dir.file("disk-is-full")) {
        fs::create_directories(m_disk);
        // 48 MB: the package's copy and the saves fit, with room to spare until the fill. GAME_TEST_NO_MOUNT
        // tries the layer where a mount would be allowed.
        m_mounted = !std::getenv("GAME_TEST_NO_MOUNT") &&
                    ::mount("tmpfs", m_disk.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=48m") == 0;
        const std::string why =
            std::getenv("GAME_TEST_NO_MOUNT") ? "GAME_TEST_NO_MOUNT" : std::strerror(errno);
        m_how = m_mounted ? "a tmpfs of 48 MB" : "the preloaded file layer (no mount: " + why + ")";
        m_noMount = why;
    }
    ~FillableDisk() {
        if (m_mounted)
            ::umount2(m_disk.c_str(), MNT_DETACH);
    }
    FillableDisk(const FillableDisk&) = delete;
    FillableDisk& operator=(const FillableDisk&) = delete;

    std::string root() const { return m_disk + "/root"; }
    const std::string& how() const { return m_how; }
    bool mounted() const { return m_mounted; }
    // Why no file system of its own could be mounted.
    const std::string& noMount() const { return m_noMount; }
    // The run's environment: the layer's variables when no file system of its own could be mounted.
    std::vector<std::string> environment() const {
        if (m_mounted)
            return {};
        return {std::string("LD_PRELOAD=") + GAME_FILE_FAULT_LAYER, "FAULT_FULL_ROOT=" + m_disk,
                "FAULT_FULL_TRIGGER=" + m_trigger};
    }
    // Fills the disk: a file written until the file system has no byte left, or the layer's trigger.
    bool fill() const {
        if (!m_mounted)
            return static_cast<bool>(std::ofstream(m_trigger) << "full");
        std::FILE* out = std::fopen((m_disk + "/filler").c_str(), "wb");
        if (!out)
            return false;
        static const std::vector<char> block(1 << 20, 'x');
        while (std::fwrite(block.data(), 1, block.size(), out) == block.size()) {
        }
        const bool full = errno == ENOSPC;
        std::fclose(out);
        return full;
    }

private:
    std::string m_disk;
    std::string m_trigger;
    bool m_mounted = false;
    std::string m_how;
    std::string m_noMount;
};

} // namespace

TEST(LauncherRoot, ASecondLauncherOnTheSameRootSaysSoAndExitsWhileTheFirstPlaysOn) {
    testsupport::TempDir dir;
    const std::string root = dir.file("shared");
    ClientRun first(GAME_RUN_CLIENT, {"--root", root, "--headless", "--seconds", "120"},
                    dir.file("first.log"));
    ASSERT_TRUE(first.waitFor("launcher: running", seconds(100))) << first.output();
    ClientRun second(GAME_RUN_CLIENT, {"--root", root, "--headless", "--seconds", "120"},
                     dir.file("second.log"));
    EXPECT_EQ(second.waitForExit(seconds(60)), 5) << second.output();
    const std::string refused = second.output();
    EXPECT_EQ(
        occurrences(refused, "is in use by another launcher (process " + std::to_string(first.pid()) + ")"),
        1u)
        << refused;
    EXPECT_EQ(refused.find("launcher: running"), std::string::npos) << refused;

    // The first goes on to the login and stops cleanly on request.
    EXPECT_TRUE(first.waitFor("stage: login scene", seconds(100))) << first.output();
    first.terminate();
    EXPECT_EQ(first.waitForExit(seconds(30)), 0) << first.output();
    EXPECT_NE(first.output().find("launcher: stopped (stop requested"), std::string::npos);

    // The lock of a launcher that is gone is taken over.
    ClientRun third(GAME_RUN_CLIENT, {"--root", root, "--headless", "--seconds", "1"}, dir.file("third.log"));
    EXPECT_EQ(third.waitForExit(seconds(100)), 0) << third.output();
}

TEST(LauncherRoot, ASilentWebServiceHoldsNoFrameAndAStopEndsTheRunAtOnce) {
    testsupport::TempDir dir;
    testsupport::HttpPeer silent;
    silent.hang("GET", "/portalgate/cgi-bin/resourcesUrl.qz");
    ClientRun run(GAME_RUN_CLIENT,
                  {"--root", dir.file("root"), "--headless", "--server-list",
                   "127.0.0.1:" + std::to_string(silent.port()), "--seconds", "120"},
                  dir.file("run.log"));
    ASSERT_TRUE(run.waitFor("launcher: running", seconds(100))) << run.output();
    const auto asked = std::chrono::steady_clock::now() + seconds(60);
    while (silent.requests().empty() && std::chrono::steady_clock::now() < asked)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_FALSE(silent.requests().empty()) << run.output();
    // Three seconds with the query unanswered; the frames go on meanwhile.
    std::this_thread::sleep_for(seconds(3));
    const auto stop = std::chrono::steady_clock::now();
    run.terminate();
    EXPECT_EQ(run.waitForExit(seconds(30)), 0) << run.output();
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - stop).count();
    EXPECT_LT(took, 3.0) << "the stop waited";
    const std::string text = run.output();
    ASSERT_NE(text.find("launcher: stopped (stop requested after "), std::string::npos) << text;
    // At least a frame every tenth of a second of the three, however slow the build draws.
    EXPECT_GE(roadtest::numberAfter(text, "stop requested after "), 30) << text;
}

// A launcher refused the root names the holder's process, which writes its id into the lock file only after
// taking the lock: one refused in that moment waits for the id, and says the holder is starting when none
// comes. The lock here is this test's, as a launcher that has just taken it holds it.
TEST(LauncherRoot, ALauncherRefusedTheRootNamesTheHolderOrSaysItIsStarting) {
    testsupport::TempDir dir;
    const pid_t gone = endedProcess();
    ASSERT_GT(gone, 0);
    const struct {
        const char* name;
        std::string file; // what the lock file says while it is held
        std::string said;
    } kHeld[] = {
        {"no id yet", "", ", which is starting (its process id is not in launcher.lock yet)"},
        {"the id of the launcher before it, gone", std::to_string(gone) + "\n",
         ", which is starting (its process id is not in launcher.lock yet)"},
        {"its own id", std::to_string(::getpid()) + "\n", " (process " + std::to_string(::getpid()) + ")"},
    };
    for (const auto& row : kHeld) {
        SCOPED_TRACE(row.name);
        const std::string root = dir.file(std::string("root-") + std::to_string(&row - kHeld));
        fs::create_directories(root);
        std::ofstream(root + "/launcher.lock") << row.file;
        const int fd = ::open((root + "/launcher.lock").c_str(), O_RDWR | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        struct flock whole {};
        whole.l_type = F_WRLCK;
        whole.l_whence = SEEK_SET;
        ASSERT_EQ(::fcntl(fd, F_SETLK, &whole), 0);
        ClientRun refused(GAME_RUN_CLIENT, {"--root", root, "--headless", "--seconds", "1"},
                          dir.file("refused.log"));
        EXPECT_EQ(refused.waitForExit(seconds(60)), 5) << refused.output();
        ::close(fd);
        const std::string text = refused.output();
        EXPECT_EQ(occurrences(text, "is in use"), 1u) << text;
        EXPECT_NE(
            text.find("launcher: the run root " + root + " is in use by another launcher" + row.said + "\n"),
            std::string::npos)
            << text;
    }

    // Two launchers started together: the one refused names the other (the holder runs long enough to be
    // met however the two starts fall).
    const std::string root = dir.file("together");
    ClientRun a(GAME_RUN_CLIENT, {"--root", root, "--headless", "--seconds", "3"}, dir.file("a.log"));
    ClientRun b(GAME_RUN_CLIENT, {"--root", root, "--headless", "--seconds", "3"}, dir.file("b.log"));
    const pid_t pids[] = {a.pid(), b.pid()};
    const int codeA = a.waitForExit(seconds(100));
    const int codeB = b.waitForExit(seconds(100));
    ASSERT_EQ(std::min(codeA, codeB), 0) << a.output() << b.output();
    ASSERT_EQ(std::max(codeA, codeB), 5) << a.output() << b.output();
    const pid_t holder = pids[codeA == 0 ? 0 : 1];
    const std::string refused = (codeA == 0 ? b : a).output();
    EXPECT_TRUE(refused.find("another launcher (process " + std::to_string(holder) + ")") !=
                    std::string::npos ||
                refused.find("another launcher, which is starting") != std::string::npos)
        << refused;
}

// The run root's disk fills up once the game scene is there; the frame saved after it is the first drawn in
// the game scene, so it compiles shaders of its own. The launcher says it once, saves the picture (outside
// the root) and ends at its time, and nothing of the run, a crash report of the VM included, lands outside
// the root.
TEST(LauncherRoot, ADiskThatFillsDuringTheGameSceneIsSaidOnceAndTheRunGoesOnToItsTime) {
    testsupport::TempDir dir;
    FillableDisk disk(dir);
    // The file layer answers the run's calls as a full disk would, but a file mapped into memory (the GL
    // driver's cache index) meets a full disk only on a file system that really fills: without one, this test
    // could not see the crash it is here for.
    if (!disk.mounted())
        GTEST_SKIP() << "not run: no small file system can be mounted here (" << disk.noMount()
                     << "), and the file layer cannot fill a disk under a mapped file";
    const std::string shot = dir.file("shot.png");
    const fs::path started = fs::current_path();
    std::vector<std::string> before;
    for (const fs::directory_entry& entry : fs::directory_iterator(started))
        before.push_back(entry.path().filename().string());
    ClientRun run(
        GAME_RUN_CLIENT,
        {"--root", disk.root(), "--headless", "--seconds", "12", "--screenshot", shot, "--at", "11"},
        dir.file("run.log"), disk.environment());
    ASSERT_TRUE(run.waitFor("stage: game scene", seconds(200))) << disk.how() << "\n" << run.output();
    ASSERT_TRUE(disk.fill()) << disk.how();
    EXPECT_EQ(run.waitForExit(seconds(200)), 0) << disk.how() << "\n" << run.output();
    const std::string text = run.output();
    EXPECT_NE(text.find("launcher: stopped (time is up after 720 frames)"), std::string::npos) << text;
    EXPECT_EQ(fileText(shot).compare(1, 3, "PNG"), 0) << "the picture after the fill is saved";
    // One line for the full disk, naming the root.
    EXPECT_EQ(occurrences(text, "is full (No space left on device)"), 1u) << disk.how() << "\n" << text;
    EXPECT_NE(text.find("the disk of the run root " + disk.root() + " is full"), std::string::npos) << text;
    std::vector<std::string> after;
    for (const fs::directory_entry& entry : fs::directory_iterator(started))
        after.push_back(entry.path().filename().string());
    EXPECT_EQ(after, before) << "the run wrote into its working folder";
}

// Each fault of a run root's folders, and a game library that does not load, is one line naming the file it
// concerns. A launcher that stops before its run gives the root back: the lock names no process. A shader
// cache folder the driver cannot have only turns its cache off, said in one line (the driver's own would be a
// line for each sub-folder), and the run draws on.
TEST(LauncherRoot, EachFaultOfTheRootsFoldersIsOneLineNamingItsFileAndTheLockIsGivenBack) {
    testsupport::TempDir dir;
    const struct {
        const char* name;
        const char* inTheWay; // a file where the launcher makes a folder
        std::vector<std::string> arguments;
        int code;
        const char* said;
    } kFaults[] = {
        {"a folder it cannot create",
         "sdcard",
         {},
         4,
         "start-up failed: cannot create the folder {root}/sdcard: a file of that name is in the way"},
        {"a package folder it cannot create",
         "package",
         {},
         4,
         "start-up failed: cannot create the folder {root}/package: "},
        {"a game library that does not load",
         nullptr,
         {"--library", "{root}/no-such-library.so"},
         1,
         "launcher: warning: cannot load {root}/no-such-library.so"},
        {"a shader cache folder it cannot create",
         "cache",
         {"--screenshot", "{root}/shot.png", "--at", "0.2"},
         0,
         "launcher: warning: shader cache: off for this run (cannot create the folder {root}/cache: a file "
         "of "
         "that name is in the way)"},
    };
    for (const auto& row : kFaults) {
        SCOPED_TRACE(row.name);
        const std::string root = dir.file(std::string("root-") + std::to_string(&row - kFaults));
        const auto withRoot = [&](std::string text) {
            for (std::size_t at = text.find("{root}"); at != std::string::npos; at = text.find("{root}"))
                text.replace(at, 6, root);
            return text;
        };
        fs::create_directories(root);
        if (row.inTheWay)
            std::ofstream(root + "/" + row.inTheWay) << "in the way";
        std::vector<std::string> arguments = {"--root", root, "--headless", "--seconds", "1"};
        for (const std::string& argument : row.arguments)
            arguments.push_back(withRoot(argument));
        ClientRun run(GAME_RUN_CLIENT, arguments, dir.file("fault.log"));
        EXPECT_EQ(run.waitForExit(seconds(100)), row.code) << run.output();
        const std::vector<std::string> said = faultLines(run.output());
        ASSERT_EQ(said.size(), 1u) << run.output();
        EXPECT_NE(said[0].find(withRoot(row.said)), std::string::npos) << said[0];
        EXPECT_EQ(fileText(root + "/launcher.lock"), "") << "the lock still names a process";
    }
}

// A disk already full when the launcher starts stops it at the lock, the first file it writes.
TEST(LauncherRoot, ARootOnAFullDiskStopsTheStartInOneLineNamingTheLock) {
    testsupport::TempDir dir;
    FillableDisk disk(dir);
    fs::create_directories(disk.root());
    ASSERT_TRUE(disk.fill()) << disk.how();
    ClientRun run(GAME_RUN_CLIENT, {"--root", disk.root(), "--headless", "--seconds", "1"},
                  dir.file("run.log"), disk.environment());
    EXPECT_EQ(run.waitForExit(seconds(100)), 4) << disk.how() << "\n" << run.output();
    const std::vector<std::string> said = faultLines(run.output());
    ASSERT_EQ(said.size(), 1u) << run.output();
    EXPECT_NE(said[0].find("launcher: warning: start-up failed: cannot write " + disk.root() +
                           "/launcher.lock: No space left on device"),
              std::string::npos)
        << said[0];
}

// The lock of a launcher that did not stop cleanly is taken over; the line says whether the process it names
// is gone or its id now belongs to another process.
TEST(LauncherRoot, TakingOverALeftLockSaysWhatBecameOfItsProcess) {
    testsupport::TempDir dir;
    const pid_t gone = endedProcess();
    ASSERT_GT(gone, 0);
    const struct {
        const char* name;
        long pid;
        const char* said;
    } kLeft[] = {
        {"a process that is gone", gone, ", which is gone"},
        // This test's own process: alive, and holding no lock.
        {"a process id now another's", ::getpid(), ", which left it without stopping cleanly"},
    };
    for (const auto& row : kLeft) {
        SCOPED_TRACE(row.name);
        const std::string root = dir.file(std::string("root-") + std::to_string(&row - kLeft));
        fs::create_directories(root);
        std::ofstream(root + "/launcher.lock") << row.pid << "\n";
        ClientRun run(GAME_RUN_CLIENT, {"--root", root, "--headless", "--seconds", "0"},
                      dir.file("left.log"));
        EXPECT_EQ(run.waitForExit(seconds(100)), 0) << run.output();
        const std::string line =
            "launcher: run root: took over the lock of process " + std::to_string(row.pid);
        EXPECT_NE(run.output().find(line + row.said), std::string::npos) << run.output();
        EXPECT_EQ(occurrences(run.output(), line), 1u) << run.output();
        EXPECT_EQ(fileText(root + "/launcher.lock"), "");
    }
}

// The settings file the game saves at each scene entry, on a read-only mount: one line for the run, naming
// it, however often the game saves it again.
TEST(LauncherRoot, ASettingsFileThatCannotBeWrittenIsOneLineForTheWholeRun) {
    testsupport::TempDir dir;
    const std::string root = dir.file("root");
    const std::string settings = root + "/writable/res_config.plist";
    ClientRun run(GAME_RUN_CLIENT, {"--root", root, "--headless", "--seconds", "11"}, dir.file("run.log"),
                  {std::string("LD_PRELOAD=") + GAME_FILE_FAULT_LAYER, "FAULT_READ_ONLY=" + settings});
    EXPECT_EQ(run.waitForExit(seconds(200)), 0) << run.output();
    const std::string text = run.output();
    ASSERT_NE(text.find("stage: game scene"), std::string::npos)
        << "the run saves it at the game's entry too";
    const std::vector<std::string> said = faultLines(text);
    ASSERT_EQ(said.size(), 1u) << text;
    EXPECT_EQ(said[0], "cannot write " + settings + ": Read-only file system");
}

// A crash of the launcher's VM writes its report into the run root, not into the folder the run was started
// in.
TEST(LauncherRoot, TheVmsCrashReportGoesIntoTheRunRoot) {
    testsupport::TempDir dir;
    const std::string root = dir.file("root");
    const fs::path started = fs::current_path();
    std::vector<std::string> before;
    for (const fs::directory_entry& entry : fs::directory_iterator(started))
        before.push_back(entry.path().filename().string());
    ClientRun run(GAME_RUN_CLIENT, {"--root", root, "--headless", "--seconds", "120"}, dir.file("run.log"));
    ASSERT_TRUE(run.waitFor("launcher: running", seconds(100))) << run.output();
    run.signal(SIGSEGV);
    EXPECT_NE(run.waitForExit(seconds(60)), 0) << run.output();
    std::size_t reports = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(root))
        if (entry.path().filename().string().rfind("hs_err_pid", 0) == 0)
            ++reports;
    EXPECT_EQ(reports, 1u) << run.output();
    std::vector<std::string> after;
    for (const fs::directory_entry& entry : fs::directory_iterator(started))
        after.push_back(entry.path().filename().string());
    EXPECT_EQ(after, before) << "the crash wrote into the working folder";
}
