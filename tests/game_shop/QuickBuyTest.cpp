// The quick-buy dialog on its packaged layout: the count's limits, the total
// and the money test in the goods' currency, and the purchase it sends.
#include <cstdint>
#include <string>

#include "ShopFixture.h"
#include "data/StaticVariable.h"
#include "game_map/WorldFixture.h"
#include "manager/ui/uimain/shopBuy/UIBuying.h"

using items_test::int16;
using items_test::int32;

namespace {

// Each case opens the dialog through the HUD, changes the count with the same callbacks the
// controls use, and reads back labels, buttons or the sent message. The player's money and the
// recharge switch live outside the dialog, so a case sets them before it opens the dialog or
// refreshes it with an event.
class QuickBuyTest : public shop_test::ShopTest {
protected:
    void TearDown() override {
        // The switch is static and outlives the case; the recharge case starts by expecting a
        // disabled button and needs it false.
        StaticVariable::s_bChongZhi = false;
        ShopTest::TearDown();
    }
    // As a mall row opens it: largest count 0 (the default), count 1.
    UIBuying* fromMall(int price, bool yuanbao = true) {
        // 21 is the shop item id that the purchase message carries back. The default behind a
        // largest count of 0 is 2000.
        hud()->showBuying(21, shop_test::kGoods, price, 0, 0, 1, yuanbao);
        return dialog();
    }
    // Gives null when no such window is hosted or it has another type, so a case that dereferences
    // the result relies on the dialog having opened.
    static UIBuying* dialog() { return dynamic_cast<UIBuying*>(hud()->getHostedWindow("UIBuying")); }
    // Filling the box and then calling editBoxReturn by hand plays a player finishing the entry;
    // the count is read after that callback.
    static void type(UIBuying* buying, const std::string& text) {
        buying->getCountBox()->setText(text);
        buying->editBoxReturn(buying->getCountBox());
    }
    static void right(UIBuying* buying, int times) {
        for (int i = 0; i < times; ++i)
            buying->onClickButtonCallBack_BuyingItemScrollRightBtn(nullptr,
                                                                   engine::kControlEventTouchUpInside);
    }
    // Yuanbao goods are paid from m_nYuanBao and m_nYuanYu together, the others from m_nLiJin
    // alone.
    static void setMoney(int yuanbao, int yuanyu, int lijin) {
        attributes().m_nYuanBao = yuanbao;
        attributes().m_nYuanYu = yuanyu;
        attributes().m_nLiJin = lijin;
    }
};

} // namespace

TEST_F(QuickBuyTest, TheCountStaysBetweenOneAndTheLargest) {
    UIBuying* buying = fromMall(10);
    ASSERT_NE(buying, nullptr);
    EXPECT_TRUE(buying->isVisible());
    EXPECT_EQ(buying->getCount(), 1);
    EXPECT_EQ(buying->getMaxCount(), 2000);
    buying->onClickButtonCallBack_BuyingItemScrollLeftBtn(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(buying->getCount(), 1);
    // Starts one below the limit, so the first right press reaches 2000 and the next two must
    // change nothing.
    type(buying, "1999");
    right(buying, 3);
    EXPECT_EQ(buying->getCount(), 2000);
    // Out-of-range and non-numeric text is forced into 1 to 2000, and the box is rewritten to
    // match: "abc" becomes "1".
    const struct {
        const char* typed;
        int count;
    } typings[] = {{"9999", 2000}, {"0", 1}, {"-3", 1}, {"abc", 1}, {"12", 12}};
    for (const auto& typing : typings) {
        type(buying, typing.typed);
        EXPECT_EQ(buying->getCount(), typing.count) << typing.typed;
        EXPECT_EQ(buying->getCountBox()->getText(), std::to_string(typing.count));
    }

    // The offer's largest count holds.
    receive(12108, int32(21) + int32(shop_test::kGoods) + int32(10) + int32(5) + int32(0));
    // The offer puts the count back to 1 although 12 was typed before it. Ten presses then stop at
    // 5, and a typed 9 falls to 5.
    EXPECT_EQ(buying->getCount(), 1);
    right(buying, 10);
    EXPECT_EQ(buying->getCount(), 5);
    type(buying, "9");
    EXPECT_EQ(buying->getCount(), 5);
    // A larger offer still stops at 2000.
    receive(12108, int32(21) + int32(shop_test::kGoods) + int32(10) + int32(50000) + int32(0));
    type(buying, "1999");
    right(buying, 3);
    EXPECT_EQ(buying->getCount(), 2000);
}

TEST_F(QuickBuyTest, ConfirmNeedsTheMoneyOfTheGoodsCurrency) {
    // The rows sit on either side of the limit. 3 x 10 fails with 29 and passes with exactly 30;
    // 40 + 5 pays 45 but not 46, and 1000 lijin does not help. For lijin goods, 1000 of both other
    // currencies do not make up for 44 against 45.
    const struct {
        bool yuanbao;
        int count;
        int price;
        int yuanbaoMoney, yuanyu, lijin;
        bool payable;
        const char* total;
        const char* own;
    } cases[] = {
        {true, 3, 10, 29, 0, 100, false, "30", "29"},
        {true, 3, 10, 30, 0, 0, true, "30", "30"},
        {true, 1, 45, 40, 5, 0, true, "45", "45"},
        {true, 1, 46, 40, 5, 1000, false, "46", "45"},
        {false, 1, 45, 1000, 1000, 44, false, "45", "44"},
        {false, 1, 45, 0, 0, 45, true, "45", "45"},
        // 2000 at 2,000,000 is 4,000,000,000: beyond 32 bits, beyond the money.
        {true, 2000, 2000000, INT32_MAX, 0, 0, false, "4000000000", "2147483647"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " x " + std::to_string(c.price));
        setMoney(c.yuanbaoMoney, c.yuanyu, c.lijin);
        UIBuying* buying = fromMall(c.price, c.yuanbao);
        type(buying, std::to_string(c.count));
        EXPECT_EQ(buying->getConfirmBtn()->isEnabled(), c.payable);
        EXPECT_EQ(buying->getWarning()->isVisible(), !c.payable);
        EXPECT_EQ(buying->getTotalLabel()->getString(), c.total);
        EXPECT_EQ(buying->getOwnMoneyLabel()->getString(), c.own);
        EXPECT_EQ(buying->getCurrencyLabel()->getString(), c.yuanbao ? "Yuanbao" : "Lijin");
        // The wording is checked in payable rows too, where the warning is hidden, so it has to
        // follow the currency and not the shortage.
        EXPECT_EQ(buying->getWarning()->getString(), c.yuanbao ? "Short of Yuanbao" : "Short of Lijin");
    }
}

TEST_F(QuickBuyTest, TheRechargeButtonFollowsTheSwitchAndTheHudRefreshesTheDialog) {
    UIBuying* buying = fromMall(10);
    EXPECT_FALSE(buying->getRechargeBtn()->isEnabled());
    StaticVariable::s_bChongZhi = true;
    setMoney(7, 0, 0);
    // The dialog is already open when the switch and the money change; this event is what brings
    // both to the button and the label.
    Events::EventInterface::ExecuteCallbackEvent(333);
    EXPECT_TRUE(buying->getRechargeBtn()->isEnabled());
    EXPECT_EQ(buying->getOwnMoneyLabel()->getString(), "7");
}

TEST_F(QuickBuyTest, ConfirmHidesTheDialogAndSendsTheShopItemAndCount) {
    WalkServer server;
    // 1000 covers the 7 x 10 = 70, so the money test does not stand in the way of the purchase.
    setMoney(1000, 0, 0);
    UIBuying* buying = fromMall(10);
    type(buying, "7");
    buying->onClickButtonCallBack_BuyingItemConfirmBtn(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_FALSE(buying->isVisible());
    // Comparing the whole list also proves that one purchase was sent. Its body is the item id in
    // four bytes and the count in two, with no price or currency.
    EXPECT_EQ(server.bodies(12103), std::vector<std::string>{int32(21) + int16(7)});
}
