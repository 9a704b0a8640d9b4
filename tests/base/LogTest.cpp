#include <gtest/gtest.h>

#include "engine/base/Log.h"

using namespace engine;

TEST(Log, AssertionLogsMessageAndCheckLineThenGoesOn) {
    LogCapture cap;
    bool ok = engineAssert(1 == 2, "CNetIO..no implement!");
    EXPECT_FALSE(ok);
    ASSERT_EQ(cap.lines().size(), 2u);
    EXPECT_EQ(cap.lines()[0].text, "Assert failed: CNetIO..no implement!");
    EXPECT_TRUE(cap.lines()[1].errorLog);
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
