// The couples jade shop over its stand-in layouts: the rows the shop answer
// fills, the confirmation before a purchase, and the look-ups of its items
// and skills.
#include <string>
#include <vector>

#include "MarriageFixture.h"
#include "game_map/WorldFixture.h"
#include "manager/fight/FightManager.h"
#include "manager/sprite/player/Player.h"
#include "manager/ui/uimain/Tips/UITips2.h"
#include "manager/ui/uimain/marriage/UICouplesJadeShop.h"
#include "manager/ui/uimain/marriage/UIJadeShopLogic.h"

using namespace marriage_test;

namespace {

constexpr int kShopAnswer = 52218;
constexpr int kOwnId = 70;
constexpr engine::ControlEvent kUp = engine::kControlEventTouchUpInside;

// An offer: jade, currency, price 500, skills 11 and 12, items 4004 and 5001.
std::string offer(int jade, int currency) {
    // The currency is a single byte between the jade and its price: 0 makes the question ask for
    // yuanbao and 1 for lijin.
    return int32(jade) + int8(currency) + int32(500) + int32(11) + int32(12) + int32(4004) + int32(5001);
}

class JadeShopTest : public MarriageTest {
protected:
    void SetUp() override {
        // The base class goes first and already runs the game scene. The two shop layouts can
        // still be written afterwards, because the window is loaded only when a shop answer
        // arrives.
        MarriageTest::SetUp();
        for (const char* name : {"UICouplesJadeShop", "UICouplesJade01"})
            testsupport::writeStandinLayout(temp, std::string("Couples/") + name);
    }
    // Null until the first shop answer and again after the window's close, so it also tells
    // whether the shop is open.
    UICouplesJadeShop* window() const {
        UIJadeShopLogic* shop = hud->getExistingUIJadeShopLogic();
        return shop ? shop->getWindow() : nullptr;
    }
    static void pressSlot(UICouplesJade01* row, int k) {
        ASSERT_NE(row->getSlot(k), nullptr);
        row->getSlot(k)->onClickButtonCallBack_UIClickBtn01(nullptr, kUp);
    }
};

} // namespace

TEST_F(JadeShopTest, TheAnswerFillsItsRowsAndLeavesTheOthersAsLaidOut) {
    // The first byte tells how many offers follow.
    receive(kShopAnswer, int8(3) + offer(4001, 0) + offer(4002, 1) + offer(4003, 0));
    UICouplesJadeShop* shop = window();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->isVisible());
    EXPECT_EQ(shop->getParent(), hudLayer);
    const char* names[] = {"Jade one", "Jade three", "Jade four"};
    for (int i = 0; i < UICouplesJadeShop::kRows; ++i) {
        UICouplesJade01* row = shop->getRow(i);
        ASSERT_NE(row, nullptr) << i;
        // Rows past the third keep the layout's own text "Jade" and have no offer.
        EXPECT_EQ(row->getNameLabel()->getString(), i < 3 ? names[i] : "Jade") << i;
        EXPECT_EQ(row->getOffer() != nullptr, i < 3) << i;
    }
    EXPECT_EQ(shop->getRow(0)->getPriceLabel()->getString(), "500");

    // Close releases the window; the next answer builds it anew.
    shop->onClickButtonCallBack_UICouplesJadeShopCloseButton(nullptr, kUp);
    EXPECT_EQ(window(), nullptr);
    receive(kShopAnswer, int8(1) + offer(4001, 0));
    EXPECT_NE(window(), nullptr);
}

TEST_F(JadeShopTest, BuyingAsksFirstInTheOffersCurrencyAndSendsOnlyOnConfirm) {
    WalkServer server;
    receive(kShopAnswer, int8(2) + offer(4001, 0) + offer(4002, 1));
    UICouplesJadeShop* shop = window();
    ASSERT_NE(shop, nullptr);
    // Row 1 holds the offer with currency 1, so its question uses the lijin text and the name of
    // jade 4002.
    shop->getRow(1)->onClickButtonCallBack_UICouplesJade01Button(nullptr, kUp);
    UITips2* box = UITips2::getShared();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getLabel()->getString(), "Pay 500 lijin for Jade three?");
    // The second button cancels. The box is shared, so the same pointer serves for the next
    // question.
    box->onClickButtonCallBack_Tips2Btn2(nullptr, kUp);

    shop->getRow(0)->onClickButtonCallBack_UICouplesJade01Button(nullptr, kUp);
    EXPECT_EQ(box->getLabel()->getString(), "Pay 500 yuanbao for Jade one?");
    box->onClickButtonCallBack_Tips2Btn1(nullptr, kUp);
    // One body in the list proves both halves: the confirm sent jade 4001, and the cancelled 4002
    // never went out.
    EXPECT_EQ(server.bodies(52219), std::vector<std::string>{int32(4001)}) << "the cancel sent nothing";
}

TEST_F(JadeShopTest, SlotsLookUpEquipmentAndSkillsOnly) {
    Player* me = Player::createPlayer();
    me->setID(kOwnId);
    // The look-up of the worn jade names its owner by the player's id, so the player must be set
    // before a slot is pressed.
    FightManager::getInstance()->setPlayer(me);
    put(GOODS_TYPE_BODY, 15, 4001);
    WalkServer server;
    items_test::Heard heard({198, 199, 200});
    receive(kShopAnswer, int8(1) + offer(4002, 0));
    UICouplesJade01* row = window()->getRow(0);
    ASSERT_NE(row, nullptr);

    // The jade is worn equipment whose details are missing: both requests, own first.
    pressSlot(row, 1);
    pressSlot(row, 1);
    EXPECT_EQ(server.bodies(50101).at(0), int32(kOwnId) + int16(16) + int32(0));
    // Two presses send two requests for jade 4002, yet the single raise of event 30 below brings
    // one description only.
    EXPECT_EQ(server.bodies(50131),
              (std::vector<std::string>{int32(4002) + int16(0), int32(4002) + int16(0)}));
    Events::EVENTPARAM looked;
    Events::EventInterface::ExecuteCallbackEvent(30, &looked);
    ASSERT_EQ(heard.raises.size(), 1u) << "one description however often pressed";
    EXPECT_EQ(heard.raises[0].id, 199);

    // A plain item shows nothing; a skill raises its description.
    pressSlot(row, 5);
    // The count is still that of the two jade presses, so slot 5 asked for nothing.
    EXPECT_EQ(server.bodies(50131).size(), 2u);
    pressSlot(row, 2);
    ASSERT_EQ(heard.raises.size(), 2u);
    EXPECT_EQ(heard.raises[1], (items_test::Raise{200, 1, 11, -1}));
    // This fixture has no TearDown of its own, so the test takes the player out of the fight
    // manager itself.
    FightManager::getInstance()->setPlayer(nullptr);
}
