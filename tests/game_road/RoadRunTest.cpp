// The road as a person runs it: this build's desktop client on the stand-in
// services, headless, as separate processes. The same road twice (once with
// the debug log and every frame drawn) gives the same frames; a world that goes away, a game server
// that refuses and a web service that answers nonsense each say so; a package
// it cannot start from is said once; the default log holds only its kinds of
// line; the screenshot options and the run command's options behave as the README says.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ClientRun.h"
#include "support/HttpPeer.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using roadtest::ClientRun;
using std::chrono::seconds;

// Long enough for the scripted road to reach the fight and the kill (at about 17.5 s) in frames of 1/60 s,
// and no longer: two runs at once must end within the test's time on a busy machine.
constexpr const char* kRoadSeconds = "19";

std::string fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string sourceText(const std::string& relative) {
    return fileBytes(fs::path(GAME_SOURCE_DIR) / relative);
}

// A loopback port where nothing listens.
int closedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

bool startsWith(const std::string& text, const std::string& start) {
    return text.compare(0, start.size(), start) == 0;
}

// The message a line of the stand-in world's for each message received names: "stand-in world: connection 1
// received CGWalk (11 bytes)" gives "CGWalk"; empty for any other line.
std::string receivedName(const std::string& line) {
    static const std::string kReceived = " received ";
    const std::size_t at = line.find(kReceived);
    if (!startsWith(line, "stand-in world: connection ") || at == std::string::npos)
        return "";
    const std::size_t from = at + kReceived.size();
    return line.substr(from, line.find(' ', from) - from);
}

// What kind of line of the default run's log a line is, or null for none of them: the launcher's own lines
// (its taps and warnings among them), the stages and the stand-in world's story. The world's line for each
// message it receives shows only with --verbose.
const char* kindOf(const std::string& line) {
    static const struct {
        const char* start;
        const char* kind;
    } kKinds[] = {
        {"launcher: script: tap ", "tap"},
        {"launcher: warning: ", "warning"},
        {"launcher: ", "launcher"},
        {"stage: ", "stage"},
        {"stand-in world: ", "stand-in story"},
    };
    if (!receivedName(line).empty())
        return nullptr;
    for (const auto& row : kKinds)
        if (startsWith(line, row.start))
            return row.kind;
    return nullptr;
}

std::vector<std::string> filesUnder(const fs::path& folder) {
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        files.push_back(entry.path().string());
    return files;
}

class RoadRun : public ::testing::Test {
protected:
    std::unique_ptr<ClientRun> client(const std::string& name, std::vector<std::string> arguments,
                                      std::vector<std::string> environment = {},
                                      const std::string& input = "/dev/null") {
        arguments.insert(arguments.begin(), {"--root", m_dir.file(name)});
        return std::make_unique<ClientRun>(GAME_RUN_CLIENT, arguments, m_dir.file(name + ".log"),
                                           std::move(environment), input);
    }
    // What the checks that wait for another piece of the package still lack, for the skip at the end.
    void waitsFor(const std::string& what) { m_waiting += "\n  " + what; }
    void TearDown() override {
        if (!m_waiting.empty() && !HasFailure())
            GTEST_SKIP() << "these checks wait for what the package lacks:" << m_waiting;
    }

    testsupport::TempDir m_dir;
    std::string m_waiting;
};

// The tree has the stand-in art tool, and the HUD layout binds the attack button.
bool artLanded() {
    return fs::exists(fs::path(GAME_SOURCE_DIR) / "tools/art");
}
bool hudLanded() {
    return sourceText("standin-assets/layouts/package/20130603/Files/Main/UIMain_0316.layout")
               .find("KillFuctionmain") != std::string::npos;
}

// The quiet run draws only the frames it saves; the verbose one draws every frame, so a saved frame drawn
// after eleven that were not must come out as it does when every frame is drawn.
// The quiet run is also a default run under a home of its own, where a desktop keeps its caches too: it
// leaves that home as it found it.
TEST_F(RoadRun, ReachesTheFightTheSameWayWithShotsEveryFifthOfASecondWithTheDebugLogAndEveryFrameDrawn) {
    const std::string home = m_dir.file("home");
    fs::create_directories(home);
    auto quiet = client("quiet",
                        {"--headless", "--screenshot", m_dir.file("quiet-shots"), "--every", "0.2",
                         "--seconds", kRoadSeconds},
                        {"HOME=" + home, "XDG_CACHE_HOME=" + home + "/.cache"});
    auto verbose =
        client("verbose", {"--headless", "--verbose", "--draw-every", "1", "--screenshot",
                           m_dir.file("verbose-shots"), "--every", "0.2", "--seconds", kRoadSeconds});
    ASSERT_EQ(quiet->waitForExit(seconds(270)), 0) << quiet->output();
    ASSERT_EQ(verbose->waitForExit(seconds(270)), 0) << verbose->output().substr(0, 4000);
    for (const ClientRun* run : {quiet.get(), verbose.get()}) {
        const std::string text = run->output();
        for (const char* line : {"stage: game scene", "stand-in world: 2 players and 5 monsters in view",
                                 "launcher: script: tap monster 2001", "stage: fight"})
            EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text.substr(text.size() - 3000);
        EXPECT_EQ(text.find("the road stalled"), std::string::npos);
    }
    EXPECT_NE(verbose->output().find("stand-in world: connection 1 received CGWalk"), std::string::npos);
    EXPECT_EQ(filesUnder(home), std::vector<std::string>{}) << "the run wrote into the home folder";

    // The default run's log holds its kinds of line and nothing else; the verbose one names every message.
    for (const std::string& line : linesOf(quiet->output()))
        EXPECT_NE(kindOf(line), nullptr) << "a line of no kind of the default log: " << line;
    for (const std::string& line : linesOf(verbose->output())) {
        const std::string name = receivedName(line);
        EXPECT_TRUE(name.empty() || name.find_first_not_of("0123456789") != std::string::npos)
            << "a message by number only: " << line;
    }

    // Frame for frame the same pictures, the debug log or not, every frame drawn or only those saved.
    int shots = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(m_dir.file("quiet-shots"))) {
        const fs::path twin = fs::path(m_dir.file("verbose-shots")) / entry.path().filename();
        ASSERT_TRUE(fs::exists(twin)) << twin;
        EXPECT_TRUE(fileBytes(entry.path()) == fileBytes(twin)) << entry.path().filename() << " differs";
        ++shots;
    }
    EXPECT_GE(shots, 5 * std::atoi(kRoadSeconds) - 1);

    // A default run asks for no file the package lacks.
    const std::string text = quiet->output();
    if (artLanded() && hudLanded())
        EXPECT_EQ(text.find("file missing"), std::string::npos) << text.substr(0, 6000);
    else
        waitsFor("no missing-file warning (the stand-in art and the HUD's layout)");
    // The fight ends in the kill, the debug log or not.
    for (const ClientRun* run : {quiet.get(), verbose.get()})
        for (const char* line :
             {"stand-in world: attack on monster 2001", "stand-in world: monster 2001 died",
              "launcher: script: monster 2001 is gone after"})
            EXPECT_NE(run->output().find(line), std::string::npos) << line;
}

TEST_F(RoadRun, SaysWhenTheWorldGoesAwayInTheGameScene) {
    auto run = client("lost", {"--headless", "--seconds", "120"});
    ASSERT_TRUE(run->waitFor("stand-in world: 2 players and 5 monsters in view", seconds(100)))
        << run->output();
    const long world = roadtest::numberAfter(run->output(), ", process ");
    ASSERT_GT(world, 0) << run->output();
    // The stand-in program is this run's child, named by its process id.
    ASSERT_EQ(::kill(static_cast<pid_t>(world), SIGKILL), 0);
    // Closed or reset, depending on what the world had not read yet when it went.
    const std::string text = run->output();
    const std::size_t at = text.find("game server 127.0.0.1:");
    ASSERT_NE(at, std::string::npos) << text;
    const std::string address = text.substr(at + 12, text.find(',', at) - at - 12);
    ASSERT_TRUE(run->waitFor("game server " + address + ": the ", seconds(30))) << run->output();
    // Frames on after it, with the ticks the world no longer takes.
    std::this_thread::sleep_for(seconds(3));
    run->terminate();
    EXPECT_EQ(run->waitForExit(seconds(30)), 0) << run->output();
    // The world going is one line: the game's, naming its server. The launcher's account of its program is
    // a debug line.
    const std::string lost = run->output();
    EXPECT_EQ(lost.find("stand-in services: process " + std::to_string(world) + " ended"), std::string::npos)
        << lost;
    EXPECT_EQ(lost.find("Broken pipe"), std::string::npos) << lost;
    EXPECT_TRUE(lost.find(address + ": the server closed the connection") != std::string::npos ||
                lost.find(address + ": the connection broke") != std::string::npos)
        << lost;
    std::size_t said = 0;
    for (const std::string& line : linesOf(lost))
        if (line.find(address) != std::string::npos && !startsWith(line, "launcher: ") &&
            !startsWith(line, "stand-in world: "))
            ++said;
    EXPECT_EQ(said, 1u) << lost;
    EXPECT_EQ(lost.find("launcher: warning: "), std::string::npos) << lost;
}

TEST_F(RoadRun, NamesARefusedGameServerAndAWebServiceThatAnswersNonsense) {
    const std::string refused = "127.0.0.1:" + std::to_string(closedPort());
    auto run = client("refused", {"--headless", "--game-server", refused, "--seconds", "120"});
    EXPECT_TRUE(run->waitFor("game server " + refused + ": the connection was refused", seconds(100)))
        << run->output();
    run->terminate();
    EXPECT_EQ(run->waitForExit(seconds(30)), 0);
    EXPECT_EQ(run->output().find("did not answer"), std::string::npos) << "refused is no time-out";

    testsupport::HttpPeer nonsense;
    nonsense.answerWith("GET", "/portalgate/cgi-bin/resourcesUrl.qz",
                        [](const testsupport::HttpPeerRequest&) {
                            testsupport::HttpPeerAnswer answer;
                            answer.body = "<html>nonsense</html>";
                            return answer;
                        });
    auto asked = client("nonsense", {"--headless", "--server-list",
                                     "127.0.0.1:" + std::to_string(nonsense.port()), "--seconds", "120"});
    EXPECT_TRUE(asked->waitFor("update query: the update service's answer is not a reply the client reads",
                               seconds(100)))
        << asked->output();
    asked->terminate();
    EXPECT_EQ(asked->waitForExit(seconds(30)), 0);
}

// A package the client cannot start from is said in one line and fails the run, however long it was to last.
TEST_F(RoadRun, APackageWithoutItsStartPackFailsTheRunInOneLineWhateverTheTimeLimit) {
    fs::create_directories(m_dir.file("empty-package"));
    // The stand-in package without its main pack: the logos show, then the failure takes the check scene's
    // place.
    fs::copy(GAME_STANDIN_PACKAGE, m_dir.file("no-main-pack"), fs::copy_options::recursive);
    fs::remove(m_dir.file("no-main-pack/high/package.db"));
    const struct {
        const char* package;
        const char* fault;
        std::vector<const char*> limits;
    } kPackages[] = {
        {"no-such-folder", "the package folder ", {"2", "10"}},
        {"empty-package", "the start pack high/logo.db is missing", {"2", "10"}},
        {"no-main-pack", "the pack high/package.db is missing", {"10"}},
    };
    for (const auto& row : kPackages)
        for (const char* limit : row.limits) {
            const std::string name = std::string(row.package) + "-" + limit;
            auto run = client(name, {"--headless", "--assets", m_dir.file(row.package), "--seconds", limit});
            EXPECT_EQ(run->waitForExit(seconds(120)), 4) << name << "\n" << run->output();
            // Beside the launcher's account of its own steps and the stages, the one line that says what is
            // wrong.
            std::vector<std::string> said;
            for (const std::string& line : linesOf(run->output()))
                if ((!startsWith(line, "launcher: ") && !startsWith(line, "stage: ")) ||
                    startsWith(line, "launcher: warning: "))
                    said.push_back(line);
            ASSERT_EQ(said.size(), 1u) << name << "\n" << run->output();
            EXPECT_NE(said[0].find(row.fault), std::string::npos) << name << "\n" << said[0];
            // A package of one's own has no stand-in world behind it for the road's taps: said at the start.
            if (fs::is_directory(m_dir.file(row.package))) {
                EXPECT_NE(run->output().find("launcher: script: off with --assets"), std::string::npos)
                    << run->output();
            }
        }
    EXPECT_FALSE(fs::exists(m_dir.file("no-such-folder"))) << "a package folder given is not made";
}

// Offscreen, --seconds N is N x 60 frames of the game, however many frames the platform login held the game
// for and whatever frame the teardown takes.
TEST_F(RoadRun, StopsAfterExactlyTheFramesOfItsSeconds) {
    const struct {
        const char* seconds;
        const char* frames;
    } kRuns[] = {{"0.5", "30"}, {"6", "360"}};
    std::vector<std::unique_ptr<ClientRun>> runs;
    for (const auto& row : kRuns)
        runs.push_back(
            client(std::string("seconds-") + row.seconds, {"--headless", "--seconds", row.seconds}));
    for (std::size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(kRuns[i].seconds);
        EXPECT_EQ(runs[i]->waitForExit(seconds(200)), 0) << runs[i]->output();
        const std::string text = runs[i]->output();
        EXPECT_NE(
            text.find(std::string("launcher: stopped (time is up after ") + kRuns[i].frames + " frames)"),
            std::string::npos)
            << text;
    }
    // The longer run's time holds the platform login's pause.
    EXPECT_NE(runs[1]->output().find("launcher: script: tap login"), std::string::npos) << runs[1]->output();
}

// Lines typed on standard input that cannot run are one line each, shown escaped and cut, and the lines after
// them still run; a line of a megabyte is not kept whole, however long it runs.
TEST_F(RoadRun, TypedLinesThatCannotRunAreOneLineEachAndTheLinesAfterThemGoOn) {
    std::string binary;
    for (int byte = 0; byte < 256; ++byte)
        if (byte != '\n')
            binary += static_cast<char>(byte);
    const std::string input = m_dir.file("typed.txt");
    std::ofstream(input, std::ios::binary) << "press\n"
                                           << std::string(1 << 20, 'x') << "\n"
                                           << "tap " << binary << "\n"
                                           << "tap 10 20\n"
                                           << "wait\n"
                                           << "drag 100 200 300 400\n"
                                           << "quit\n";
    auto run = client("typed", {"--headless", "--no-script", "--seconds", "60"}, {}, input);
    EXPECT_EQ(run->waitForExit(seconds(120)), 0) << run->output().substr(0, 4000);
    const std::string text = run->output();
    // In the order typed, each once.
    const char* const kSaid[] = {
        "launcher: script: \"press\" needs a target (such as \"press hud quickbutton1\"); the line is passed "
        "over",
        "launcher: a line of 1048576 bytes on standard input is passed over (the most is 8192): \"xxxx",
        "launcher: unknown command \"tap \\x00\\x01\\x02",
        "launcher: tap at 10 20",
        "launcher: script: \"wait\" needs a number of seconds",
        "launcher: drag from 100 200 to 300 400",
        "launcher: stopped (quit typed",
    };
    std::size_t at = 0;
    for (const char* said : kSaid) {
        const std::size_t found = text.find(said, at);
        ASSERT_NE(found, std::string::npos) << "not said, or not in its order: " << said << "\n"
                                            << text.substr(0, 4000);
        EXPECT_EQ(text.find(said, found + 1), std::string::npos) << "said twice: " << said;
        at = found;
    }
    // The launcher's lines hold printable text only, none of them long.
    for (const std::string& line : linesOf(text)) {
        if (!startsWith(line, "launcher: "))
            continue;
        EXPECT_LE(line.size(), 300u) << line.substr(0, 300);
        EXPECT_EQ(std::count_if(line.begin(), line.end(), [](char c) { return c < 0x20 || c > 0x7e; }), 0)
            << line.substr(0, 300);
    }
    EXPECT_NE(text.find("... (259 bytes)\" (tap X Y, drag"), std::string::npos) << "the binary line, cut";
}

TEST_F(RoadRun, ScreenshotsThatCannotBeWrittenAreReported) {
    std::ofstream(m_dir.file("a-file")) << "not a folder";
    auto every = client("every", {"--headless", "--screenshot", m_dir.file("a-file/shots"), "--every", "0.1",
                                  "--seconds", "1"});
    EXPECT_EQ(every->waitForExit(seconds(60)), 0) << every->output();
    EXPECT_NE(every->output().find("launcher: warning: screenshots: cannot write into"), std::string::npos)
        << every->output();
    EXPECT_NE(every->output().find("launcher: stopped (time is up"), std::string::npos) << "the run goes on";

    auto at = client("at", {"--headless", "--screenshot", m_dir.file("a-file/shot.png"), "--at", "0.2"});
    EXPECT_EQ(at->waitForExit(seconds(60)), 1) << at->output();
    EXPECT_NE(at->output().find("launcher: stopped (the screenshot could not be saved"), std::string::npos)
        << at->output();
    // One line says why, naming the file.
    std::vector<std::string> said;
    for (const std::string& line : linesOf(at->output()))
        if (line.find("shot.png") != std::string::npos && !startsWith(line, "launcher: stopped"))
            said.push_back(line);
    ASSERT_EQ(said.size(), 1u) << at->output();
    EXPECT_NE(said[0].find("cannot open '" + m_dir.file("a-file/shot.png") + "' for writing"),
              std::string::npos)
        << said[0];
}

// A test that crosses JNI and draws, through the JVM harness, under a home of its own: the GL driver keeps no
// cache there, nor does anything else of the test.
TEST_F(RoadRun, TheJvmHarnessTestsWriteNothingUnderTheHome) {
    const std::string home = m_dir.file("home");
    fs::create_directories(home);
    ClientRun drawing(GAME_LAUNCH_TESTS,
                      {"--gtest_filter=LaunchTest.SecondStartDrawsTheSameFrameOnANewSurface"},
                      m_dir.file("harness.log"),
                      {"HOME=" + home, "XDG_CACHE_HOME=" + home + "/.cache",
                       "ASAN_OPTIONS=handle_segv=0:allow_user_segv_handler=1:detect_leaks=0"});
    EXPECT_EQ(drawing.waitForExit(seconds(120)), 0) << drawing.output();
    EXPECT_NE(drawing.output().find("[  PASSED  ] 1 test"), std::string::npos) << drawing.output();
    EXPECT_EQ(filesUnder(home), std::vector<std::string>{}) << "the test wrote into the home folder";
}

TEST_F(RoadRun, TheRunCommandListsEveryOptionAndRefusesAMistypedOneBeforeBuilding) {
    const std::string script = std::string(GAME_SOURCE_DIR) + "/scripts/run";
    ClientRun help(script, {"--help"}, m_dir.file("help.txt"));
    EXPECT_EQ(help.waitForExit(seconds(30)), 0);
    for (const char* option :
         {"--seconds", "--root", "--assets", "--server-list", "--game-server", "--no-script", "--headless",
          "--screenshot", "--at", "--every", "--draw-every", "--verbose", "--help"})
        EXPECT_NE(help.output().find(option), std::string::npos) << option;
    EXPECT_EQ(help.output(), fileBytes(fs::path(GAME_SOURCE_DIR) / "host/usage.txt"))
        << "the launcher's text";

    ClientRun typo(script, {"--seconds", "3", "--headles"}, m_dir.file("typo.txt"));
    EXPECT_EQ(typo.waitForExit(seconds(30)), 2);
    EXPECT_NE(typo.output().find("run: unknown option --headles"), std::string::npos) << typo.output();
    EXPECT_EQ(typo.output().find("cmake"), std::string::npos) << "nothing is built";
}

} // namespace
