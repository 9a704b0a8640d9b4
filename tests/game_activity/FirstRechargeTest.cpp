// The first-recharge gifts: the state message and its store, the gift window
// by state (titles, strokes, the claim and the reward flight), the tiered
// window's buttons, tiers and claim, and the recharge offer.
#include <vector>

#include "ActivityFixture.h"
#include "common/utils/Language.h"
#include "data/DataManager.h"
#include "data/activity/ActivityUIFirstRechargeData.h"
#include "data/player/PlayerBaseAttribute.h"
#include "manager/effect/CNodeStroke.h"
#include "manager/ui/uimain/Activity/UIFirstRecharge.h"
#include "manager/ui/uimain/Activity/UIFirstRechargeLogic.h"
#include "manager/ui/uimain/Activity/UIFirstRechargeNew.h"
#include "manager/ui/uimain/Activity/UIFirstRechargeNewLogic.h"
#include "manager/ui/uimain/Activity/UIRechargeSix.h"
#include "support/RaisedEvents.h"

using namespace activity_test;

namespace {

// These are message ids. The tests feed kState and kTiers in through receive, and look for kClaim,
// kTierClaim and kTierAsk among the sent messages.
constexpr int kState = 57006;
constexpr int kClaim = 57005;
constexpr int kTiers = 57102;
constexpr int kTierClaim = 57103;
constexpr int kTierAsk = 57101;

class FirstRechargeTest : public ActivityTest {
protected:
    void SetUp() override {
        ActivityTest::SetUp();
        for (const char* layout :
             {"Activity/UIFirstRecharge", "Activity/UIFirstRechargeNew", "Activity/UIRechargeSix"})
            testsupport::writeStandinLayout(temp, layout);
    }
    // Builds the state message: a state byte, a count byte, then five bytes a gift, which are a
    // 32-bit id and a byte fixed at 2. The count travels in one byte, so a list must stay below
    // 256 entries.
    static std::string gifts(int state, const std::vector<int>& ids) {
        WireBytes body;
        body.u8(state).u8(static_cast<int>(ids.size()));
        for (int id : ids)
            body.i32(id).u8(2);
        return body;
    }
    static ActivityUIFirstRechargeData& record() {
        return *DataManager::getInstance()->getActivityUIFirstRechargeData();
    }
    // Creates the window and looks it up again by its name, so the result can be null and callers
    // assert on it before use.
    UIFirstRecharge* open() {
        hud()->createUIFirstRecharge();
        return gift();
    }
    // Null means that no window is hosted under that name or that it has another type, which lets
    // the tests use it as the check that the window has gone.
    UIFirstRecharge* gift() const {
        return dynamic_cast<UIFirstRecharge*>(hud()->getHostedWindow("UIFirstRecharge"));
    }
    // Counts direct children only, so a stroke has to hang on the window itself, not inside a cell
    // or a button, to be seen here.
    static int strokes(engine::Node* window) {
        int count = 0;
        for (engine::Ref* child : window->getChildren()->data())
            count += dynamic_cast<CNodeStroke*>(child) ? 1 : 0;
        return count;
    }
    // A button without a title reads as an empty string, so a missing title shows up as a failed
    // comparison and not as a null access.
    static std::string title(engine::ControlButton* button) {
        engine::String* text = button->getTitleForState(engine::kControlStateNormal);
        return text ? text->getCString() : std::string();
    }
};

} // namespace

TEST_F(FirstRechargeTest, TheMessageStoresStateAndGiftsAndRaisesItsEvents) {
    // One recorder spans both messages, so its counts add up: 453 is raised for state 1 and again
    // for state 2, while 455 is raised only for state 2.
    Raised raised({453, 455});
    receive(kState, gifts(1, {7101, 7102}));
    EXPECT_EQ(record().getFirstRechargeType(), 1);
    ASSERT_EQ(record().getFirstRechargeGiftData().m_vecGoods.size(), 2u);
    EXPECT_EQ(record().getFirstRechargeGiftData().m_vecGoods[1].m_nGoodsID, 7102);
    EXPECT_EQ(raised.counts[453], 1);
    EXPECT_EQ(raised.counts[455], 0);

    // Claimed with no window open: stored and told, nothing flies.
    receive(kState, gifts(2, {7101}));
    EXPECT_EQ(record().getFirstRechargeType(), 2);
    EXPECT_EQ(raised.counts[453], 2);
    EXPECT_EQ(raised.counts[455], 1);
    EXPECT_EQ(gift(), nullptr);

    // Ten gifts are the largest body (52 bytes); a list running past the body is refused.
    const std::string ten = gifts(0, std::vector<int>(10, 7101));
    EXPECT_EQ(ten.size(), 52u);
    receive(kState, ten);
    EXPECT_EQ(record().getFirstRechargeGiftData().m_vecGoods.size(), 10u);
    // The count byte promises three gifts, 17 bytes in all, but only one follows, 7 bytes. The
    // type stays at the 0 of the ten-gift message, which shows that the refused body's state byte
    // was not stored either.
    receive(kState, WireBytes().u8(1).u8(3).i32(7101).u8(1));
    EXPECT_EQ(record().getFirstRechargeType(), 0);
}

TEST_F(FirstRechargeTest, NotRechargedShowsTheGiftAndLeadsToTheRechargeWindow) {
    receive(kState, gifts(0, {7101, 7102, 7103}));
    UIFirstRecharge* window = open();
    ASSERT_NE(window, nullptr);
    for (int i = 0; i < UIFirstRecharge::kCells; ++i)
        EXPECT_EQ(window->getItem(i)->isVisible(), i < 3) << i;
    // Only the equipment kind gets its quality frame; every filled cell its running light.
    EXPECT_EQ(window->getItem(0)->getEquipColorFrame(), nullptr);
    // Cell 2 holds gift 7103, the third id sent, and cell 0 holds 7101, so the ids alone decide
    // which of the two gets a frame.
    EXPECT_NE(window->getItem(2)->getEquipColorFrame(), nullptr);
    // Three filled cells give three strokes. The button has none in state 0, unlike in the
    // claimable state, where the total is one higher.
    EXPECT_EQ(strokes(window), 3);
    EXPECT_EQ(title(window->getMainBtn()), Language::GetText(100277));

    Raised raised({338});
    press(window->getMainBtn());
    EXPECT_EQ(raised.counts[338], 1);
    EXPECT_EQ(gift(), nullptr);
}

TEST_F(FirstRechargeTest, ClaimableSendsTheClaimAndGrantsNothingItself) {
    connect();
    receive(kState, gifts(1, {7101, 7102, 7103}));
    UIFirstRecharge* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(title(window->getMainBtn()), Language::GetText(100030));
    EXPECT_EQ(strokes(window), 4); // the cells' and the button's
    press(window->getMainBtn());
    EXPECT_EQ(gift(), nullptr);
    // The whole list is compared, so exactly one claim may go out, and its body is the single byte
    // 3.
    EXPECT_EQ(sent(kClaim), std::vector<std::string>{std::string(1, '\x03')});
    // The press leaves the stored state at 1. Only a later state message moves it to 2, so the
    // client never marks the gift as claimed by itself.
    EXPECT_EQ(record().getFirstRechargeType(), 1);
}

TEST_F(FirstRechargeTest, AClaimedMessageFliesTheVisibleCellsAndClears) {
    receive(kState, gifts(1, {7101, 7102}));
    UIFirstRecharge* window = open();
    ASSERT_NE(window, nullptr);
    // The claimed message takes the window away, so the test holds its own reference to the logic.
    // The window pointer must not be used after that message.
    engine::RefPtr<UIFirstRechargeLogic> logic(window->getLogic());
    receive(kState, gifts(2, {7101, 7102}));
    EXPECT_EQ(gift(), nullptr);
    // The two visible cells give one flying sprite each.
    ASSERT_EQ(logic->getFlyingSprites()->count(), 2u);
    // A second reference keeps the first sprite alive once the array has dropped it, so its parent
    // can still be asked for after the flight.
    engine::RefPtr<engine::Node> flying(
        dynamic_cast<engine::Node*>(logic->getFlyingSprites()->objectAtIndex(0)));
    EXPECT_NE(flying->getParent(), nullptr);
    // A single step of 0.35 seconds ends the flight, which must both empty the array and detach
    // the sprites from their parent.
    frames.step(0.35f);
    EXPECT_EQ(logic->getFlyingSprites()->count(), 0u);
    EXPECT_EQ(flying->getParent(), nullptr);
}

TEST_F(FirstRechargeTest, TheTieredWindowOffersButtonsByStateAndClaimsTheSelectedTier) {
    connect();
    // Tier 1: one item; tier 2: four.
    const std::string tiers = WireBytes()
                                  .u8(0)
                                  .u8(2)
                                  .u8(1)
                                  .i32(7101)
                                  .u8(1)
                                  .u8(4)
                                  .i32(7101)
                                  .u8(1)
                                  .i32(7102)
                                  .u8(1)
                                  .i32(7103)
                                  .u8(1)
                                  .i32(7101)
                                  .u8(2);
    // The three flags are the expected visibility of buttons 4, 5 and 6.
    struct Case {
        int state;
        bool four, five, six;
    };
    // State 0 offers buttons 5 and 6, state 1 button 4 alone.
    for (const Case& c : {Case{0, false, true, true}, Case{1, true, false, false}}) {
        SCOPED_TRACE(c.state);
        // The pay type is read from DataManager and is not part of the tier message, so it has to
        // be set before the message arrives.
        DataManager::getInstance()->setFristPayType(c.state);
        receive(kTiers, tiers);
        auto* window = dynamic_cast<UIFirstRechargeNew*>(hud()->getHostedWindow("UIFirstRechargeNew"));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->getButton(4)->isVisible(), c.four);
        EXPECT_EQ(window->getButton(5)->isVisible(), c.five);
        EXPECT_EQ(window->getButton(6)->isVisible(), c.six);
    }
    auto* window = dynamic_cast<UIFirstRechargeNew*>(hud()->getHostedWindow("UIFirstRechargeNew"));
    // Button 2 selects the second tier, whose four items fill icons 1 to 4 and leave 5 and 6
    // hidden.
    press(window->getButton(2));
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(window->getIcon(n)->isVisible(), n <= 4) << n;
    // The selected tier's own button is disabled while the other two stay enabled, including
    // button 3, although the message holds only two tiers.
    EXPECT_TRUE(window->getButton(1)->isEnabled());
    EXPECT_FALSE(window->getButton(2)->isEnabled());
    EXPECT_TRUE(window->getButton(3)->isEnabled());
    press(window->getButton(5));
    // The claim carries the number of the selected tier, here 2. Unlike the single gift's window,
    // this one stays open after its claim.
    EXPECT_EQ(sent(kTierClaim), std::vector<std::string>{std::string(1, '\x02')});
    EXPECT_EQ(hud()->getHostedWindow("UIFirstRechargeNew"), window);

    // Once claimed, the tip icon's event opens the recharge window instead of asking.
    DataManager::getInstance()->setFristPayType(2);
    Raised raised({338});
    Events::EventInterface::ExecuteCallbackEvent(454);
    EXPECT_EQ(raised.counts[338], 1);
    EXPECT_TRUE(sent(kTierAsk).empty());
}

TEST_F(FirstRechargeTest, TheOfferSendsOnlyNonVipPlayersToRecharge) {
    for (int vip : {0, 3}) {
        SCOPED_TRACE(vip);
        DataManager::getInstance()->getPlayerBaseAttribute()->m_uVipLevel = static_cast<uint8_t>(vip);
        auto* offer = dynamic_cast<UIRechargeSix*>(hud()->initHostedWindow("UIRechargeSix"));
        ASSERT_NE(offer, nullptr);
        // The recorder is made inside the loop, so each VIP level starts from a count of zero.
        Raised raised({338});
        press(offer->getRechargeBtn());
        EXPECT_EQ(raised.counts[338], vip == 0 ? 1 : 0);
        // The press closes the offer for both levels. Only the recharge event depends on VIP:
        // level 0 raises 338 once, level 3 not at all.
        EXPECT_EQ(hud()->getHostedWindow("UIRechargeSix"), nullptr);
    }
}
