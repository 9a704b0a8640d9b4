/*
 * Covers logging, assertions, message boxes and the throttle that holds back repeated reports.
 * Output is read through a LogCapture or from the captured standard streams. The log level, the
 * recorded message boxes and the assertion throttle are shared by the whole process, so tests that
 * change them clear or restore them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/ReportThrottle.h"

using namespace engine;

TEST(Log, AssertionLogsMessageAndCheckLineThenGoesOn) {
    LogCapture cap;
    bool ok = engineAssert(1 == 2, "CNetIO..no implement!");
    EXPECT_FALSE(ok);
    // A failed assertion writes two lines, the message and then the position of the check, and
    // returns false so the caller can go on.
    ASSERT_EQ(cap.lines().size(), 2u);
    EXPECT_EQ(cap.lines()[0].text, "Assert failed: CNetIO..no implement!");
    EXPECT_TRUE(cap.lines()[1].errorLog);
    // TestBody is the function gtest generates around a test, so the line names the caller's
    // position.
    EXPECT_NE(cap.lines()[1].text.find("LogTest.cpp function:TestBody line:"), std::string::npos);
    EXPECT_TRUE(engineAssert(true, "never"));
    EXPECT_EQ(cap.lines().size(), 2u);
}

TEST(Log, MessageBoxIsRecordedNotBlocking) {
    LogCapture cap;
    clearMessageBoxes();
    messageBox("text", "MyError");
    ASSERT_EQ(messageBoxes().size(), 1u);
    EXPECT_EQ(messageBoxes()[0].title, "MyError");
    EXPECT_TRUE(cap.contains("text"));
    clearMessageBoxes();
}

TEST(Log, EngineLinesAreDebugLinesWarningsAndErrorsAlwaysPrint) {
    // Saved because the level is global; the last line puts it back.
    const LogLevel before = logLevel();
    setLogLevel(LogLevel::Warning); // as a release run starts
    EXPECT_FALSE(logEnabled());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    log("=============server Proto = %d=================%d", 10012, 0);
    logAt(LogLevel::Warning, "a warning");
    errorLog("an error");
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    // Of the three lines the debug one is dropped, the warning goes to standard output and the
    // error to standard error.
    EXPECT_EQ(out, "a warning\n");
    EXPECT_EQ(err, "an error\n");

    // Debug on, as under the launcher's --verbose; a capture sees the lines
    // whatever the level.
    setLogLevel(LogLevel::Debug);
    EXPECT_TRUE(logEnabled());
    testing::internal::CaptureStdout();
    log("line %d", 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "line 1\n");
    setLogLevel(LogLevel::Warning);
    {
        LogCapture cap;
        log("kept %d", 2);
        ASSERT_EQ(cap.lines().size(), 1u);
        EXPECT_EQ(cap.lines()[0].level, LogLevel::Debug);
    }
    setLogLevel(before);
}

TEST(Log, AssertionsOfOnePositionAreThrottledAndTheBurstEndsWithItsCount) {
    ReportThrottle::resetAll();
    LogCapture cap;
    for (int i = 0; i < 1000; ++i)
        engineAssert(false, "NetData..read past the end!");
    EXPECT_EQ(cap.count("Assert failed: NetData..read past the end!"), ReportThrottle::kReportsPerKind);
    // Twice the limit, because each report let through writes two lines.
    EXPECT_EQ(cap.lines().size(), 2 * ReportThrottle::kReportsPerKind);
    // The frame the burst was still going: nothing yet; the frame after: its count.
    ReportThrottle::writeEndedBursts();
    EXPECT_EQ(cap.lines().size(), 2 * ReportThrottle::kReportsPerKind);
    ReportThrottle::writeEndedBursts();
    ASSERT_EQ(cap.lines().size(), 2 * ReportThrottle::kReportsPerKind + 1);
    EXPECT_NE(cap.lines().back().text.find("function:TestBody line:"), std::string::npos);
    // Of 1000 failures 10 were written, which leaves 990.
    EXPECT_NE(cap.lines().back().text.find(": 990 more held back"), std::string::npos)
        << cap.lines().back().text;
    ReportThrottle::writeEndedBursts();
    EXPECT_EQ(cap.lines().size(), 2 * ReportThrottle::kReportsPerKind + 1) << "written once";
    ReportThrottle::resetAll();
}

TEST(Log, AThrottleWritesItsHeldCountsWhenABurstEndsOrAtExitAndPassesTheRestWithTheCount) {
    std::vector<std::pair<std::string, std::size_t>> written;
    // The second argument lets two reports of a kind through; the rest are counted as held.
    ReportThrottle throttle(5, 2);
    throttle.setHeldWriter(
        [&](const std::string& kind, std::size_t held) { written.emplace_back(kind, held); });
    // One fixed time is passed to admit, so the test needs no waiting.
    const auto t0 = ReportThrottle::Clock::now();
    for (int i = 0; i < 5; ++i)
        throttle.admit("a", t0);
    throttle.admit("b", t0);
    throttle.admit("b", t0);
    throttle.admit("b", t0);
    throttle.writeHeld(false);
    EXPECT_TRUE(written.empty()) << "both bursts may still be going";
    throttle.admit("b", t0);
    // b was reported again since the previous call and counts as still going. a was not, so its
    // burst has ended with 5 - 2 = 3 held.
    throttle.writeHeld(false);
    EXPECT_EQ(written, (std::vector<std::pair<std::string, std::size_t>>{{"a", 3}}));
    // With true, running bursts are written as well: b had 4 reports, 2 of them held.
    throttle.writeHeld(true);
    EXPECT_EQ(written.back(), (std::pair<std::string, std::size_t>{"b", 2}));
    // A count written is not carried by the next report that passes.
    const ReportThrottle::Verdict next = throttle.admit("a", t0 + std::chrono::seconds(6));
    EXPECT_TRUE(next.pass);
    EXPECT_EQ(next.held, 0u);
}
