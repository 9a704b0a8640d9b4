// The realm page: the panel by realm level, the item count, the check boxes,
// the raise checks in their order, the raise and breakthrough requests with
// their answers, and the automatic purchase of the realm item.
#include <string>
#include <vector>

#include "GrowthFixture.h"
#include "data/player/PlayerBaseAttribute.h"
#include "data/vip/VipData.h"

using namespace charwin_test;
using items_test::int16;
using items_test::int32;
using items_test::int8;

namespace {

class RealmTest : public GrowthTest {
protected:
    void SetUp() override {
        GrowthTest::SetUp();
        attributes().m_nCopper = 1000;
        attributes().m_nZhenQi = 1000;
    }
    // The server's count of the realm item (event 266 with a GCPiGoodsNum).
    static void countReply(int count) {
        receive(10072, int32(100) + int32(1) + int32(kRealmItem) + int32(count) + int32(0) + int32(0));
    }
    static std::string buyReply(int result) {
        return int32(0) + int8(result) + (result == 0 ? int32(0) + int8(0) : std::string());
    }
    void pressRaise() { press(realm()->m_pRealmPopupBtn4.get()); }
    std::string title() const {
        engine::String* text = realm()->m_pRealmBtn->getTitleForState(engine::kControlStateNormal);
        return text ? text->getCString() : "";
    }
    int shownBars() const {
        int n = 0;
        for (const auto& bar : realm()->m_pRealmBar)
            n += bar->isVisible() ? 1 : 0;
        return n;
    }
};

TEST_F(RealmTest, ThePanelFollowsTheRealmLevel) {
    struct Case {
        int level;
        int bars;
        const char* title;
        const char* name;
        const char* realmName;
        const char* firstLine;
        const char* fifthLine;
    };
    const Case cases[] = {
        {110, 9, "Break", "Tier10 L109", "Tier10", "30/30", "10/10"},
        {111, 0, "Raise", "Tier11", "Tier11", "33/60", "11/20"},
        {105, 4, "Raise", "Tier10 L104", "Tier10", "15/30", "5/10"},
    };
    for (const Case& c : cases) {
        record().m_nRealmID = c.level;
        openRealm();
        EXPECT_EQ(shownBars(), c.bars) << c.level;
        EXPECT_EQ(title(), c.title) << c.level;
        EXPECT_EQ(realm()->m_pRealmName->getString(), c.name) << c.level;
        EXPECT_EQ(record().m_strRealmName, c.realmName) << c.level;
        // The first line shows the third bonus, the fifth the first.
        EXPECT_EQ(realm()->m_pRealmNum[0]->getString(), c.firstLine) << c.level;
        EXPECT_EQ(realm()->m_pRealmNum[4]->getString(), c.fifthLine) << c.level;
        raise(268);
    }
    // The raise button follows the record's flag; the figure meditates in its place.
    record().m_bRealmAdvance = false;
    openRealm();
    EXPECT_FALSE(realm()->m_pRealmBtn->isEnabled());
    ASSERT_NE(logic()->getRealmFigure(), nullptr);
    EXPECT_EQ(logic()->getRealmFigure()->getParent(), realm()->m_pRealmAvatar.get());
    EXPECT_EQ(realm()->m_pUIRealmXHNumber->getString(), "0");
}

TEST_F(RealmTest, TheCountReplyFillsTheRaiseSectionAndTheItemRaisesTheRate) {
    WalkServer server;
    openRealm();
    EXPECT_EQ(server.bodies(10071), std::vector<std::string>{int32(100) + int32(1) + int32(kRealmItem)});
    // Another query's answer is not the realm's.
    receive(10072, int32(7) + int32(1) + int32(kRealmItem) + int32(9) + int32(0) + int32(0));
    EXPECT_EQ(logic()->getRealmItemCount(), 0);
    countReply(2);
    EXPECT_EQ(logic()->getRealmItemCount(), 2);
    EXPECT_EQ(realm()->m_pRealmPopupLabel7->getString(), "2");
    EXPECT_EQ(realm()->m_pRealmPopupLabel4->getString(), "500");
    EXPECT_EQ(realm()->m_pRealmPopupLabel5->getString(), "300");
    EXPECT_EQ(logic()->getRealmItemID(), kRealmItem);
    EXPECT_EQ(logic()->getRealmSuccessRate(), 2500);
    press(realm()->m_pRealmPopupBtn1.get());
    EXPECT_TRUE(logic()->getUseItem());
    EXPECT_EQ(realm()->m_pUIRealmXHNumber->getString(), "1");
    EXPECT_EQ(logic()->getRealmSuccessRate(), 5500);
    // The VIP bonus, and 100 more with the extra byte.
    DataManager::getInstance()->getVipData()->m_nVip4 = 50;
    record().m_bCorvaneMember = true;
    logic()->refreshUIRealmPopup();
    EXPECT_EQ(logic()->getRealmSuccessRate(), 5650);
    // True qi below the need shows red.
    attributes().m_nZhenQi = 10;
    logic()->refreshUIRealmPopup();
    EXPECT_EQ(realm()->m_pRealmPopupLabel2->getColor(), (engine::Colour3B{255, 0, 0}));
    EXPECT_EQ(realm()->m_pRealmPopupLabel2->getString(), "10");
}

TEST_F(RealmTest, TheRaiseChecksItsCostsInOrderAndSendsNothingWhenShort) {
    WalkServer server;
    openRealm();
    countReply(1);
    press(realm()->m_pRealmPopupBtn1.get()); // the item wanted, none in the bag
    ASSERT_TRUE(logic()->getUseItem());
    attributes().m_nCopper = 10;
    attributes().m_nZhenQi = 10;
    pressRaise();
    attributes().m_nCopper = 1000;
    pressRaise();
    attributes().m_nZhenQi = 1000;
    pressRaise();
    EXPECT_EQ(shown(), (std::vector<std::string>{"stones short", "qi short", "need pill"}));
    EXPECT_TRUE(server.bodies(54209).empty());
    EXPECT_TRUE(server.bodies(54205).empty());
    EXPECT_TRUE(server.bodies(12103).empty());
    // Holding the item, the breakthrough goes out with the item flag.
    put(GOODS_TYPE_PACKAGE, 100, kRealmItem);
    pressRaise();
    EXPECT_EQ(server.bodies(54209), std::vector<std::string>{int8(1)});
}

TEST_F(RealmTest, AnOrdinaryRaiseWaitsForItsAnswerWhichRefreshesThePanel) {
    WalkServer server;
    record().m_nRealmID = 111;
    openRealm();
    pressRaise();
    EXPECT_EQ(server.bodies(54205), std::vector<std::string>{int8(0)});
    // The own raise: stored, the task action raised, the panel refreshed to 112.
    items_test::Heard heard({216});
    receive(54206, int32(items_test::kOwnId) + int32(112) + int8(1) + int32(0) + int8(0) + int8(0));
    EXPECT_EQ(record().m_nRealmID, 112);
    EXPECT_EQ(shownBars(), 1);
    ASSERT_EQ(heard.raises.size(), 1u);
    EXPECT_EQ(heard.raises[0].a, 15);
    // The listener went with the answer: a closed window hears nothing more.
    raise(268);
    receive(54206, int32(items_test::kOwnId) + int32(113) + int8(1) + int32(0) + int8(0) + int8(0));
    EXPECT_EQ(window(), nullptr);
}

TEST_F(RealmTest, ABreakthroughStepsAsideWhileItPlaysAndComesBackWithItsAnswer) {
    WalkServer server;
    openRealm();
    pressRaise();
    EXPECT_EQ(server.bodies(54209), std::vector<std::string>{int8(0)});
    Player* own = FightManager::getInstance()->getCurrentPlayer();
    EXPECT_TRUE(own->getAutoRealm());
    receive(54212, int32(0) + int32(0) + int8(0));
    ASSERT_NE(window(), nullptr);
    EXPECT_FALSE(window()->isVisible());
    receive(54210, int32(items_test::kOwnId) + int32(111) + int8(1) + int32(0) + int8(0));
    EXPECT_EQ(record().m_nRealmID, 111);
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(window()->isVisible());
    EXPECT_FALSE(own->getAutoRealm());
    EXPECT_EQ(shownBars(), 0);
    EXPECT_EQ(title(), "Raise");
    // Both waits ended: another answer after closing changes nothing.
    raise(268);
    receive(54210, int32(items_test::kOwnId) + int32(112) + int8(1) + int32(0) + int8(0));
    EXPECT_EQ(window(), nullptr);
}

TEST_F(RealmTest, TheAutomaticPurchaseRaisesOnlyAfterAPurchaseMade) {
    WalkServer server;
    openRealm();
    countReply(0);
    press(realm()->m_pRealmPopupBtn1.get());
    EXPECT_FALSE(logic()->getUseItem()); // none and no automatic purchase
    press(realm()->m_pRealmPopupBtn2.get());
    press(realm()->m_pRealmPopupBtn1.get());
    ASSERT_TRUE(logic()->getAutoBuy());
    ASSERT_TRUE(logic()->getUseItem());
    pressRaise();
    const std::string buy = int32(kRealmShopEntry) + int16(1);
    EXPECT_EQ(server.bodies(12103), std::vector<std::string>{buy});
    receive(12104, buyReply(0));
    EXPECT_TRUE(server.bodies(54209).empty());
    pressRaise();
    receive(12104, buyReply(1));
    EXPECT_EQ(server.bodies(12103), (std::vector<std::string>{buy, buy}));
    EXPECT_EQ(server.bodies(54209), std::vector<std::string>{int8(1)});
    // One purchase answer, one raise: a later answer starts nothing.
    receive(12104, buyReply(1));
    EXPECT_EQ(server.bodies(54209).size(), 1u);
}

} // namespace
