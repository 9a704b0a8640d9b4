// The assistant and rise-order messages: their sizes, what their handlers
// store, the windows they rebuild, and bodies that do not fit.
#include <gtest/gtest.h>

#include "Packets/Handler/Helper/HelperHandlers.h"
#include "Packets/Helper/CGHelperNeedReq.h"
#include "Packets/Helper/CGHelperProfitReq.h"
#include "Packets/Helper/CGHelperRiseOrderAwardReq.h"
#include "Packets/Helper/CGHelperRiseOrderReq.h"
#include "Packets/Helper/GCHelperNeedResp.h"
#include "Packets/Helper/GCHelperProfitResp.h"
#include "Packets/Helper/GCHelperReachResp.h"
#include "Packets/Helper/GCHelperRiseOrderAwardResp.h"
#include "Packets/Helper/GCHelperRiseOrderResp.h"
#include "RiseOrderFixture.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/Assistant/UIAssistant.h"
#include "manager/ui/uimain/Assistant/UIAssistantLogic.h"
#include "manager/ui/uimain/badges/Badges.h"

using namespace riseorder_test;

namespace {

// One need row without the count byte, which callers put in front. Only the id and the title vary.
std::string needRow(int id, const std::string& title) {
    return WireBytes().i32(id).i32(7).text(title).text("d").u8(1).u8(0).i32(2).i16(3).i16(4).i32(-1).u8(0).u8(
        0);
}

using HelperMessageTest = RiseOrderTest;

} // namespace

// Sizes count the body alone. A string costs two bytes plus its characters, so the expected sums
// separate the fixed part from the text.
TEST(HelperMessageSizes, EachLayoutHasItsSize) {
    Packets::CGHelperProfitReq profitAsk;
    Packets::CGHelperNeedReq needAsk;
    Packets::CGHelperRiseOrderReq chapterAsk;
    Packets::CGHelperRiseOrderAwardReq awardAsk;
    Packets::GCHelperProfitResp emptyProfit;
    Packets::GCHelperProfitResp profit;
    profit.m_listA.m_list.resize(1);
    profit.m_listA.m_list[0].m_strName = "ab";
    profit.m_listB.m_list.resize(2);
    profit.m_listC.m_list.resize(1);
    Packets::GCHelperNeedResp need;
    need.m_list.m_list.resize(1);
    need.m_list.m_list[0].m_strTitle = "abc";
    need.m_list.m_list[0].m_strDesc = "d";
    Packets::GCHelperRiseOrderResp rise;
    rise.m_list.m_list.resize(1);
    rise.m_list.m_list[0].m_strTitle = "12345";
    Packets::GCHelperRiseOrderAwardResp award;
    Packets::GCHelperReachResp reach;
    // The three 3s and 1s in front are list counts of one byte each. The profit rows add 22 for
    // block A (20 and the name "ab"), 14 for two unnamed block B rows of 7, and 7 for block C. The
    // need row is 28 plus the four characters of "abc" and "d".
    const std::pair<Packets::Packet*, int> cases[] = {
        {&profitAsk, 0},     {&needAsk, 0},       {&chapterAsk, 1},
        {&awardAsk, 4},      {&emptyProfit, 3},   {&profit, 3 + 22 + 14 + 7},
        {&need, 1 + 28 + 4}, {&rise, 1 + 45 + 5}, {&award, 5},
        {&reach, 6},
    };
    for (const auto& [packet, size] : cases)
        EXPECT_EQ(packet->GetPacketSize(), size) << packet->GetPacketID();
}

TEST_F(HelperMessageTest, AProfitReplyStoresItsTablesAndRebuildsTheAssistantEvenWhenEmpty) {
    // Three zero bytes are three empty lists, the shortest complete body. It must still open the
    // window.
    receive(40032, std::string(3, '\0'));
    UIAssistantLogic* assistant = hud().getUIAssistantLogic();
    ASSERT_NE(assistant, nullptr);
    ASSERT_NE(assistant->getAssistant(), nullptr);
    EXPECT_TRUE(assistant->getAssistant()->isVisible());

    // Each table gets a row with a different id, 4, 5 and 6, so a row stored in the wrong table
    // would leave its lookup null.
    receive(40032, WireBytes()
                       .u8(1)
                       .u8(4)
                       .text("Hunt")
                       .i16(1)
                       .i16(3)
                       .u8(0)
                       .i32(9)
                       .i16(0)
                       .i16(0)
                       .i32(-1)
                       .u8(1)
                       .u8(5)
                       .text("Pray")
                       .i16(2)
                       .i16(2)
                       .u8(1)
                       .u8(6)
                       .text("Gold")
                       .i32(77));
    ASSERT_NE(assistant->getAssistant(), nullptr);
    EXPECT_EQ(assistant->getAssistant()->getTitle()->getString(), "Gains");
    DataManager* state = DataManager::getInstance();
    ASSERT_NE(state->getHelperProAData(4), nullptr);
    EXPECT_EQ(state->getHelperProAData(4)->m_strName, "Hunt");
    ASSERT_NE(state->getHelperProBData(5), nullptr);
    EXPECT_EQ(state->getHelperProBData(5)->m_nTotalCount, 2);
    ASSERT_NE(state->getHelperProCData(6), nullptr);
    EXPECT_EQ(state->getHelperProCData(6)->m_nValue, 77);
}

TEST_F(HelperMessageTest, TwoNeedRepliesWithOneIdKeepTheSecondValuesInOneRow) {
    receive(40038, WireBytes().u8(1).raw(needRow(5, "first")));
    receive(40038, WireBytes().u8(1).raw(needRow(5, "second")));
    DataManager* state = DataManager::getInstance();
    ASSERT_NE(state->getHelperNeedData(5), nullptr);
    EXPECT_EQ(state->getHelperNeedData(5)->m_strTitle, "second");
    // The id is the key: the second reply overwrites the row, so the count stays at one.
    EXPECT_EQ(state->getHelperNeedDataCount(0), 1);
}

TEST_F(HelperMessageTest, TwoReachRepliesOfKindZeroLeaveTheSecondCountAndRefreshTheHudEachTime) {
    // A borrowed pointer; the HUD layer owns the button and has to outlive its use here.
    UIRiseOrderBtn* button = hudLayer->m_pUIRiseOrderBtn.get();
    receive(kReachReply, WireBytes().u8(0).u8(3).i32(4));
    ASSERT_NE(DataManager::getInstance()->getReachData(0), nullptr);
    EXPECT_EQ(button->getNum()->getString(), "4");
    receive(kReachReply, WireBytes().u8(0).u8(5).i32(6));
    const Reach_DB* reach = DataManager::getInstance()->getReachData(0);
    EXPECT_EQ(reach->m_nChapter, 5);
    EXPECT_EQ(reach->m_nCount, 6);
    // The second reply replaces the first. If counts were added up, the button would read 10.
    EXPECT_EQ(button->getNum()->getString(), "6");
}

TEST_F(HelperMessageTest, ARiseOrderReplyWithoutRowsAndAnAwardForAnUnknownRowChangeNothingAndFail) {
    Packets::GCHelperRiseOrderResp empty;
    // Called directly rather than through receive() to see the result: 1 reports a failure, 0 a
    // success.
    EXPECT_EQ(Packets::GCHelperRiseOrderHandler::ExecuteHandler(&empty), 1);
    EXPECT_FALSE(DataManager::getInstance()->IsRiseOrderDataChapter(1));

    receiveRows({{101, 1, 0}});
    Packets::GCHelperRiseOrderAwardResp unknown;
    unknown.m_nGoalID = 999;
    unknown.m_nState = 2;
    EXPECT_EQ(Packets::GCHelperRiseOrderAwardHandler::ExecuteHandler(&unknown), 1);
    // The unknown id carried state 2, so a handler that fell back to the one existing row would
    // show up here.
    EXPECT_EQ(DataManager::getInstance()->getRiseOrderData(101)->m_nState, 0);

    Packets::GCHelperRiseOrderAwardResp known;
    known.m_nGoalID = 101;
    known.m_nState = 1;
    EXPECT_EQ(Packets::GCHelperRiseOrderAwardHandler::ExecuteHandler(&known), 0);
    EXPECT_EQ(DataManager::getInstance()->getRiseOrderData(101)->m_nState, 1);
}

TEST_F(HelperMessageTest, BodiesThatDoNotFitAreDroppedWhole) {
    // A count of two with one row, and a row cut in its last field.
    const std::string oneRow = rowBytes({101, 1, 1});
    // The first row is complete, yet it must not be stored: the body counts as a whole, and the
    // second row it promises is not there.
    receive(kRiseOrderReply, std::string(1, '\x02') + oneRow);
    receive(kRiseOrderReply, std::string(1, '\x01') + oneRow.substr(0, oneRow.size() - 1));
    // Four bytes of the five an award needs: the id is there, the state is not.
    receive(kAwardReply, WireBytes().i32(101));
    receive(kReachReply, WireBytes().u8(0).u8(1));
    // Ten bytes end just after the title's length (4 + 4 + 2), so the one character it announces
    // is absent.
    receive(40038, WireBytes().u8(1).raw(needRow(5, "x").substr(0, 10)));
    DataManager* state = DataManager::getInstance();
    EXPECT_FALSE(state->IsRiseOrderDataChapter(1));
    EXPECT_EQ(state->getReachData(0), nullptr);
    EXPECT_EQ(state->getHelperNeedData(5), nullptr);
    EXPECT_EQ(logic().getMainPage()->isVisible(), false);
}
