// The launcher as a separate process against what a run meets besides the
// road: a second launcher on the same run root, and a web service that never
// answers while a stop is asked for.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "ClientRun.h"
#include "support/HttpPeer.h"
#include "support/TempDir.h"

namespace {

using roadtest::ClientRun;
using std::chrono::seconds;

std::size_t occurrences(const std::string& text, const std::string& fragment) {
    std::size_t n = 0;
    for (std::size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1))
        ++n;
    return n;
}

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
    EXPECT_EQ(occurrences(refused, "is in use by another launcher (process "), 1u) << refused;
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
