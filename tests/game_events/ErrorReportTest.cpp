/*
 * Drives the error reporting calls and checks where a report ends up: message box, captured log,
 * assert log file and client-log web request. The fixture's fixed clock and temporary storage root
 * make the file contents exactly predictable. Other tests push the limits: repeated reports,
 * overlong messages, an unwritable folder and records held in memory until enough have gathered.
 * Tests that look at client logs must call useWebService first, as the list of types stays empty
 * without a web service.
 */
#include <algorithm>
#include <chrono>
#include <string>

#include "LoopbackNet.h"
#include "common/utils/MyAssert.h"
#include "engine/base/ReportThrottle.h"

namespace {

using ErrorReportTest = LoopbackTest;

// The text as the message box shows it. The assert log holds the same report on a single line,
// with underscores in place of the line breaks and spaces.
const std::string kReport = "FILE:[Classes/db/DBManager]\nLINE:[12]\nFUNC:[Init]\nC:[FALSE]E:[]\n"
                            "GameVersion:[v3.1.0]GameResource:[3.1.0]";

// One write to a log file: a heading line with the time, then the record followed by a tab and the
// time again.
std::string block(const std::string& record) {
    return std::string("=====\t") + GameCoreTest::kNowText + "\n" + record + "\t" + GameCoreTest::kNowText +
           "\n";
}

} // namespace

TEST_F(ErrorReportTest, OneReportReachesEveryChannelOnce) {
    useWebService();
    MyAssert("Classes/db/DBManager", 12, "Init", "FALSE", "");

    ASSERT_EQ(engine::messageBoxes().size(), 1u);
    EXPECT_EQ(engine::messageBoxes()[0].title, "MyError");
    EXPECT_EQ(engine::messageBoxes()[0].text, kReport);

    EXPECT_EQ(capture.count("MyError:" + kReport), 1u);
    EXPECT_EQ(clientLogTypes(), std::vector<std::string>{"3"});

    EXPECT_EQ(assertLog(), block("FILE:[Classes/db/DBManager]_LINE:[12]_FUNC:[Init]_C:[FALSE]E:[]_"
                                 "GameVersion:[v3.1.0]GameResource:[3.1.0]"));
}

TEST_F(ErrorReportTest, MessagesAreFormattedOnceAndThenKeptLiterally) {
    // The second argument contains a format mark itself. It has to come out as plain text, which
    // fails if any later stage formats the finished message again.
    MyAssert("Classes/x/Y", 3, "onEvent", "pGoodsData", "not found nID:%d %s", 42, "100%d done");
    const std::string expected =
        "FILE:[Classes/x/Y]\nLINE:[3]\nFUNC:[onEvent]\nC:[pGoodsData]E:[not found nID:42 "
        "100%d done]\nGameVersion:[v3.1.0]GameResource:[3.1.0]";
    ASSERT_EQ(engine::messageBoxes().size(), 1u);
    EXPECT_EQ(engine::messageBoxes()[0].text, expected);
    EXPECT_NE(assertLog().find("E:[not_found_nID:42_100%d_done]"), std::string::npos);
}

TEST_F(ErrorReportTest, EachReportAppendsItsOwnBlock) {
    useWebService();
    MyAssert("Classes/db/DBManager", 12, "Init", "FALSE", "");
    MyError("Classes/a/B", 7, "Reads", "FALSE", "two words");
    const std::string log = assertLog();
    std::size_t blocks = 0;
    // Searching on from at + 1 steps past the heading just found; starting at the same position
    // would loop forever.
    for (std::size_t at = log.find("=====\t"); at != std::string::npos; at = log.find("=====\t", at + 1))
        ++blocks;
    EXPECT_EQ(blocks, 2u);
    EXPECT_NE(log.find("E:[two_words]"), std::string::npos);
    EXPECT_EQ(clientLogTypes(), (std::vector<std::string>{"3", "3"}));
}

TEST_F(ErrorReportTest, RepeatsOfOneKindAreHeldBackAndClientLogsCapped) {
    useWebService();
    // A thousand reports of one position (their messages differ), then four
    // other positions: ten published reports per kind, at most three counts.
    for (int i = 0; i < 1000; ++i)
        MyAssert("Classes/net/socket/SocketClient", 300, "decodePackage", "false", "m_nPackageSize:%d", i);
    for (int line = 1; line <= 4; ++line)
        MyAssert("Classes/a/B", line, "F", "FALSE", "");
    // Ten of the thousand repeats plus the four other positions make 14 boxes. The first kind
    // alone uses up the three client logs.
    EXPECT_EQ(engine::messageBoxes().size(), 14u);
    EXPECT_EQ(capture.count("MyError:FILE:[Classes/net/socket/SocketClient]"), 10u);
    EXPECT_EQ(clientLogTypes(), (std::vector<std::string>{"3", "3", "3"}));

    // Past the window the next report of the kind passes with the count.
    const auto later = engine::ReportThrottle::Clock::now() + std::chrono::seconds(6);
    engine::ReportThrottle& reports = engine::ReportThrottle::named("MyError", 5, 10);
    // The key stops before the message text, the part that differs between the thousand reports,
    // so they all fall under one kind. Of these, 1000 - 10 = 990 were held back.
    const auto verdict = reports.admit(
        "FILE:[Classes/net/socket/SocketClient]\nLINE:[300]\nFUNC:[decodePackage]\nC:[false", later);
    EXPECT_TRUE(verdict.pass);
    EXPECT_EQ(verdict.held, 990u);
}

TEST_F(ErrorReportTest, OverlongMessagesAreCutAt8191Characters) {
    const std::string longMessage(10000, 'm');
    MyAssert("Classes/a/B", 1, "F", "FALSE", "%s", longMessage.c_str());
    ASSERT_EQ(engine::messageBoxes().size(), 1u);
    EXPECT_EQ(engine::messageBoxes()[0].text.size(), 8191u);
    const std::string log = assertLog();
    const std::size_t recordStart = log.find('\n') + 1;
    // Everything after the heading is measured, so the limit covers the whole line and not just
    // the message.
    EXPECT_EQ(log.size() - recordStart - 1, 8191u) << "the record line, without its line break";
}

TEST_F(ErrorReportTest, UnwritableLogLosesTheBlockButNothingElse) {
    LogSystem::SetExternalStorageRoot(temp.path() + "missing/folder");
    // The root has no closing slash here, and the path gets one added.
    EXPECT_EQ(LogSystem::AssertLogPath(), temp.path() + "missing/folder/telvarlog_assert.txt");
    MyAssert("Classes/a/B", 1, "F", "FALSE", "");
    EXPECT_EQ(engine::messageBoxes().size(), 1u);
    // The record is dropped when the file can't be opened, not kept for a later attempt.
    EXPECT_TRUE(LogSystem::GetMe()->GetRecords(LOGTYPE_ASSERT).empty());
    EXPECT_EQ(LogSystem::GetMe()->GetOutputFileName(LOGTYPE_ASSERT), LogSystem::AssertLogPath());
}

TEST_F(ErrorReportTest, InvalidPacketRecordsWaitForThirtyOrTeardown) {
    LogSystem* logs = LogSystem::GetMe();
    EXPECT_EQ(logs->GetOutputFileName(LOGTYPE_INVALIDPACKET), "invalidpacket.txt");
    const std::string file = temp.file("invalidpacket.txt");
    logs->SetOutputFileName(LOGTYPE_INVALIDPACKET, file);

    for (int i = 0; i < 29; ++i)
        logs->Write(LOGTYPE_INVALIDPACKET, "packet %d", i);
    EXPECT_EQ(temp.read("invalidpacket.txt"), "");
    EXPECT_EQ(logs->GetRecords(LOGTYPE_INVALIDPACKET).size(), 29u);
    logs->Write(LOGTYPE_INVALIDPACKET, "packet %d", 29);
    std::string written = temp.read("invalidpacket.txt");
    EXPECT_EQ(written.rfind(std::string("=====\t") + kNowText + "\n", 0), 0u);
    // Thirty records and one heading make 31 lines.
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 31);
    EXPECT_NE(written.find(std::string("packet 29\t") + kNowText + "\n"), std::string::npos);

    // PushRecord stores its text as it is, so the format mark survives. The two calls after it use
    // types that are ignored without an error.
    logs->PushRecord(LOGTYPE_INVALIDPACKET, "left %d over");
    logs->PushRecord(2, "ignored");
    logs->SetOutputFileName(5, "ignored.txt");
    LogSystem::Release();
    written = temp.read("invalidpacket.txt");
    // Release writes the one waiting record under a heading of its own: 31 + 2 = 33 lines.
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 33);
    EXPECT_NE(written.find(std::string("left %d over\t") + kNowText), std::string::npos);
    EXPECT_EQ(assertLog(), "") << "an empty list writes no block";
}
