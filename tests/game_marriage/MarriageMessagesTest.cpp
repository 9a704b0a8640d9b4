// The marriage messages on the receive path: sizes that depend on values,
// the tips the handlers leave, the shop answer and the answers that change
// nothing; and the flower gift as the server receives it.
#include <string>
#include <vector>

#include "MarriageFixture.h"
#include "Packets/Marriage/MarriageRequests.h"
#include "common/Packet/SocketIOStream.h"
#include "game_map/WorldFixture.h"
#include "manager/ui/uimain/marriage/UICouples.h"
#include "manager/ui/uimain/marriage/UICouplesDivorce.h"
#include "manager/ui/uimain/marriage/UIJadeShopLogic.h"

using namespace marriage_test;

namespace {

// The couple window's data with that many trailing skill ids.
std::string coupleData(int skills) {
    // The ids appended below are 100, 101 and so on. Nothing in the fixed part changes with their
    // number, so a wrong number of ids shows only in the length of the body.
    std::string body = int32(0) + text("Me") + int32(7) + text("Ann") + int32(3001) + int32(1) + int32(2) +
                       int32(3) + int32(4) + int8(2) + int32(5) + int32(6) + int32(0);
    for (int i = 0; i < skills; ++i)
        body += int32(100 + i);
    return body;
}

// One row takes 25 bytes: the goods id, one byte, the price 500 and four numbers. Those four come
// back as m_arrShown, so m_arrShown[3] is 4.
std::string shopRow(int goods) {
    return int32(goods) + int8(1) + int32(500) + int32(1) + int32(2) + int32(3) + int32(4);
}

} // namespace

class MarriageMessagesTest : public MarriageTest {};

TEST_F(MarriageMessagesTest, AProposalCarriesItsRecordExactlyWhenItsItemIsOffered) {
    struct Case {
        const char* what;
        int goods;
        bool record;
        int tips;
    };
    // The goods id alone decides whether a record has to follow: 0 means the message ends without
    // one, 3001 means it must carry one. Both mismatched cases expect no tip at all, not a tip
    // with the record left out.
    const Case cases[] = {
        {"no item, no record", 0, false, 1},
        {"a record without an item", 0, true, 0},
        {"an item without its record", 3001, false, 0},
        {"an item with its record", 3001, true, 1},
    };
    for (const Case& c : cases) {
        // Tips pile up from one message to the next, so the list is emptied first and the count
        // speaks for this case alone.
        DataManager::getInstance()->getTipIconItemList()->removeAllObjects();
        receive(kProposal, proposal(9, c.goods, c.record));
        EXPECT_EQ(tipCount(20000), c.tips) << c.what;
    }
    // The last one's record is copied into the stored tip.
    auto* tip = dynamic_cast<MarriageTipItem*>(DataManager::getInstance()->getTipIconItem(20000, 0));
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getPropID(), 3001);
    EXPECT_EQ(tip->getSkillID_1(), 11);
    EXPECT_EQ(tip->getSkillID_2(), 12);
    EXPECT_EQ(tip->getPropID_1(), 13);
    EXPECT_EQ(tip->getPropID_2(), 14);

    // Emptied again so that index 0 is the new proposal and not the one with item 3001 checked
    // above.
    DataManager::getInstance()->getTipIconItemList()->removeAllObjects();
    receive(kProposal, proposal(9, 0, false));
    tip = dynamic_cast<MarriageTipItem*>(DataManager::getInstance()->getTipIconItem(20000, 0));
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getPlayerID(), 9);
    EXPECT_EQ(tip->getPlayerName(), "Bo");
    EXPECT_EQ(tip->getLevel(), 37);
    EXPECT_EQ(tip->getBHName(), "Oaks");
    EXPECT_EQ(tip->getMenPai(), 1);
    EXPECT_EQ(tip->getIcon(), 4);
    // Without an item these five fields stay 0, where the tip before held 3001, 11, 12, 13 and 14.
    EXPECT_EQ(tip->getPropID() + tip->getSkillID_1() + tip->getSkillID_2() + tip->getPropID_1() +
                  tip->getPropID_2(),
              0);
}

TEST_F(MarriageMessagesTest, TheCoupleDataEndsWithExactlyThreeSkillIds) {
    // Two ids are one too few and the four below are one too many; neither may open the couple
    // window. The controller may not exist yet at this point, so it is tested before it is asked
    // for the window.
    receive(52312, coupleData(2));
    EXPECT_EQ(marriage() ? marriage()->getUICouples() : nullptr, nullptr);
    receive(52312, coupleData(4));
    EXPECT_EQ(marriage() ? marriage()->getUICouples() : nullptr, nullptr);
    receive(52312, coupleData(3));
    tick();
    ASSERT_NE(marriage(), nullptr);
    ASSERT_NE(marriage()->getUICouples(), nullptr);
    // The divorce window comes with it, over it and hidden.
    ASSERT_NE(marriage()->getUICouplesDivorce(), nullptr);
    EXPECT_EQ(marriage()->getUICouplesDivorce()->getParent(), marriage()->getUICouples());
    EXPECT_FALSE(marriage()->getUICouplesDivorce()->isVisible());
}

TEST_F(MarriageMessagesTest, TheShopAnswerReachesTheShopEvenWithoutRows) {
    receive(52218, int8(2) + shopRow(3001) + shopRow(3002));
    UIJadeShopLogic* shop = hud->getExistingUIJadeShopLogic();
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->getRows().size(), 2u);
    EXPECT_EQ(shop->getRows()[1].m_nGoodsID, 3002);
    EXPECT_EQ(shop->getRows()[1].m_nPrice, 500);
    EXPECT_EQ(shop->getRows()[1].m_arrShown[3], 4);
    // A count of 0 is a valid answer: the same shop object stays, and its two old rows are
    // dropped.
    receive(52218, int8(0));
    EXPECT_EQ(hud->getExistingUIJadeShopLogic(), shop);
    EXPECT_TRUE(shop->getRows().empty());
    // More rows than the shop holds do not fit the answer.
    std::string eleven = int8(11);
    for (int i = 0; i < 11; ++i)
        eleven += shopRow(3000 + i);
    // The shop is already empty here, so rows taken from this answer would show. It is refused
    // whole, not cut down to the rows that fit.
    receive(52218, eleven);
    EXPECT_TRUE(shop->getRows().empty());
}

TEST_F(MarriageMessagesTest, KissBuyAndAnUnknownPurposeChangeNothing) {
    // Opening the flower window raises event 4 and sending a gift raises event 5, so hearing
    // neither shows that no flower step ran.
    items_test::Heard heard({4, 5});
    const int bagListeners = Events::EventInterface::GetCallbackEventCount(Events::CE_CLICKPACKITEM);
    receive(52372, "");
    receive(52220, "");
    // Purpose 0 opens the flower window and purpose 1 the proposal; 2 stands for neither.
    receive(kTargetInfo, targetInfo(5, 2));
    EXPECT_TRUE(heard.raises.empty());
    EXPECT_EQ(DataManager::getInstance()->getTipIconItemList()->count(), 0u);
    if (UIMarriageLogic* logic = marriage()) {
        EXPECT_EQ(logic->getUICouplesFlower(), nullptr);
        EXPECT_EQ(logic->getUICouplesPropose(), nullptr);
    }
    // The flower window listens to the bag while it is open, so an unchanged count shows that no
    // listener was left behind.
    EXPECT_EQ(Events::EventInterface::GetCallbackEventCount(Events::CE_CLICKPACKITEM), bagListeners);
}

TEST_F(MarriageMessagesTest, FlowerNoticesAndTheDivorceRequestLeaveTips) {
    // The last byte picks the form of the notice: 0 leaves a tip, while the 1 sent further down
    // shows a text at once.
    receive(10378, int32(5) + int8(0) + text("Ann") + int16(3) + int32(9) + int8(0));
    receive(10380, int32(6) + text("Cy") + int32(0) + int16(2) + int32(6));
    receive(52308, "");
    EXPECT_EQ(tipCount(20040), 2);
    EXPECT_EQ(tipCount(20020), 1);
    // Tips of one type keep their order of arrival, so index 1 is Cy's and index 0 Ann's.
    auto* second = dynamic_cast<FlowerTipItem*>(DataManager::getInstance()->getTipIconItem(20040, 1));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getPlayerName(), "Cy");
    EXPECT_EQ(second->getCount(), 2);
    EXPECT_EQ(second->getFavor(), 6);
    // Pressing a flower tip shows who gave what.
    testsupport::writeLayoutSource(temp, "package/20130603/Files/SpecialTips/SendFlowerTips.ccbi",
                                   "node CCLayer\n  size contentSize 100 50\n");
    hud->updateTipIcon();
    engine::Node* icon = hud->getTipIcon(20040);
    ASSERT_NE(icon, nullptr);
    // The press takes the oldest tip, Ann's, and uses it up. Cy's remains, which is the single tip
    // counted at the end.
    hud->onClickTipIcon(icon->getChildByTag(0), engine::kControlEventTouchDown);
    EXPECT_EQ(boxText(), "Ann gave 3 for 9");
    // Hiding the box clears its text, so the next boxText can come only from the message that
    // follows.
    UITips1::setShow(false);
    // The giver's own confirmation is a text, not a tip.
    receive(10378, int32(5) + int8(0) + text("Ann") + int16(3) + int32(9) + int8(1));
    EXPECT_EQ(tipCount(20040), 1);
    EXPECT_EQ(boxText(), "Gave 3 for 9");
}

TEST(MarriageRequests, AFlowerGiftWritesAtMostFiveCells) {
    struct Case {
        int count;
        std::size_t size;
    };
    // Four bytes of target id and one of count make 5, and each cell adds two: 2 cells give 9 and
    // 5 give 15. A count of 6 still gives 15, because the size stops growing at five cells.
    for (const Case& c : {Case{0, 5}, Case{2, 9}, Case{5, 15}, Case{6, 15}}) {
        Packets::CGSFlowerReq gift;
        gift.m_nTargetID = 7;
        gift.m_nCount = static_cast<uint8_t>(c.count);
        EXPECT_EQ(static_cast<std::size_t>(gift.GetPacketSize()), c.size) << c.count;
    }
}

TEST_F(MarriageMessagesTest, HandlersRefuseANullMessageAndSucceedWithoutTheHud) {
    // A return of 1 marks a refused message and 0 a handled one.
    EXPECT_EQ(Packets::GCMarriageAskHandler::ExecuteHandler(nullptr), 1);
    EXPECT_EQ(Packets::GCMarriageKissHandler::ExecuteHandler(nullptr), 1);
    EXPECT_EQ(Packets::GCMarriageFlowerHandler::ExecuteHandler(nullptr), 1);
    // On the login scene there is no HUD to show anything. The handlers still return 0, and the
    // proposal leaves no tip for later.
    runLoginScene();
    Packets::GCMarriageAskResp answer;
    answer.m_nOutcome = 1;
    EXPECT_EQ(Packets::GCMarriageAskHandler::ExecuteHandler(&answer), 0);
    Packets::GCMarriageProposeResp proposed;
    EXPECT_EQ(Packets::GCMarriageProposeHandler::ExecuteHandler(&proposed), 0);
    EXPECT_EQ(tipCount(20000), 0);
}
