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
