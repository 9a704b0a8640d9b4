// The recharge window through the HUD: the tiers it shows by page, the tier a
// press orders (read off the payment-order request), the VIP line and gift,
// and the monthly card and gift-pack windows.
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "common/utils/SDK_Tlatform.h"
#include "data/StaticVariable.h"
#include "data/player/PlayerBaseAttribute.h"
#include "engine/graphics/LabelTTF.h"
#include "manager/ui/uimain/mall/UIMonthPay.h"
#include "manager/ui/uimain/mall/UIRecharge.h"
#include "manager/ui/uimain/mall/UIRecharge2.h"
#include "net/NetManager.h"
#include "support/HttpPeer.h"

using items_test::int32;
using items_test::int8;
using items_test::text;

namespace {

constexpr const char* kPaymentPath = "/fahuo/YeePayOrderRequest.yp";

// openWith raises the recharge event and then sends the tiers; the cases press buttons by calling
// their handlers. A tier's price is 10 + t, so the money parameter of the request at the HTTP peer
// tells which tier was ordered. The channel id decides whether arrows appear and whether an order
// is made at all, so it must be set before the window opens.
class RechargeWindowTest : public shop_test::ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        for (const char* path :
             {"Mall/UIRecharge", "Mall/UIRecharge2", "Mall/UIMonthPay", "Action/UIItemActionClick"})
            shop_test::usePackagedLayout(temp, path);
        // The cases here need the request and not its outcome, so the answer carries a result but
        // no order id.
        http.answer("GET", kPaymentPath, 200, R"({"ret":3})", "application/json");
        NetManager::getInstance()->setPaymentHost("127.0.0.1:" + std::to_string(http.port()));
        StaticVariable::s_bChongZhi = true;
    }
    // Supplies the texts and goods the windows look up. $1 and $2 are filled in at run time, and
    // the units start with a space because they follow a number directly, as in "10 yuan". The
    // pack of gift 5005 reads as two of goods 7101 and one of 7102, which gives two visible
    // contents.
    std::string moreRows() const override {
        return "INSERT INTO t_language_flash (id, f_text) VALUES (100299, ' yuan'), (100051, 'VIP $1'), "
               "(100052, 'Need $1 for VIP $2'), (100075, 'Top VIP $1'), (100310, 'Unlocks at VIP $1'), "
               "(100334, 'No card'), (6004, ' coins'), (2374, ' days');"
               "INSERT INTO t_goodmodel (f_id, f_name, f_name_i18n, f_kind, f_position, f_ico, f_big_ico) "
               "VALUES "
               "(5005, 'g', 'VIP gift', 1, 0, 11, 11), (1026, 'c', 'Month card', 1, 0, 11, 11), "
               "(7101, 'p', 'Potion', 1, 0, 11, 11), (7102, 'r', 'Ring', 1, 0, 12, 12);"
               "INSERT INTO t_gift_packs (f_id, good_id, f_goods) VALUES (1, 5005, '7101*2;7102*1');";
    }
    void TearDown() override {
        NetManager::getInstance()->setPaymentHost("");
        StaticVariable::s_bChongZhi = StaticVariable::s_bGonghui = false;
        // The channel id sits in the shared platform object and would otherwise carry over to the
        // next case.
        SDK_Tlatform::getTlatform()->m_nChannelId = 0;
        ShopTest::TearDown();
    }

    static void setChannel(int channel) { SDK_Tlatform::getTlatform()->m_nChannelId = channel; }
    static void raise(int id) { Events::EventInterface::ExecuteCallbackEvent(id); }

    // Opens the window on the recharge event and sends it `count` tiers: tier
    // t has yuanbao 100 + t, price 10 + t and a bonus of t (none for tier 0).
    UIRecharge* openWith(int count) {
        // Must come before the list: the event creates the window that the list fills. With the
        // recharge switch clear no window opens, and openWith can then return null.
        raise(338);
        std::string body = int8(count);
        for (int t = 0; t < count; ++t)
            body += int32(100 + t) + int32(10 + t) + int32(t);
        // 5005 is the gift to show, and the closing 1 is the state in which its get button is
        // visible.
        receive(90010, body + text("Pick a tier") + int32(5005) + int8(1));
        return dynamic_cast<UIRecharge*>(hud()->getHostedWindow("UIRecharge"));
    }

    // The money of every order request so far.
    std::vector<std::string> orderedPrices() {
        // Requests travel over HTTP; reading before they are answered could miss the latest press.
        EXPECT_TRUE(testsupport::waitForHttpAnswers(10));
        std::vector<std::string> prices;
        // The peer keeps every request of the case, so the result grows with each ordering press
        // and a caller must expect the earlier prices too.
        for (const auto& request : http.requests())
            if (request.path == kPaymentPath)
                prices.push_back(request.params.at("money"));
        return prices;
    }

    testsupport::HttpPeer http;
};

// A missing label gives a text that fails the comparison instead of a null dereference.
std::string textOf(engine::LabelTTF* label) {
    return label ? label->getString() : "(none)";
}

} // namespace

TEST_F(RechargeWindowTest, WithTheSwitchClearTheRechargeEventOpensNothing) {
    StaticVariable::s_bChongZhi = false;
    raise(338);
    EXPECT_EQ(hud()->getHostedWindow("UIRecharge"), nullptr);
}

TEST_F(RechargeWindowTest, PagesOnlyOnTheirChannelAndOrderTheShownTier) {
    // This channel shows the paging arrows; 1005 further down does not.
    setChannel(1038);
    UIRecharge* window = openWith(16);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    // On the first page there is nothing to go back to, so just the right arrow shows.
    EXPECT_FALSE(window->getLeftArrow()->isVisible());
    EXPECT_TRUE(window->getRightArrow()->isVisible());
    EXPECT_EQ(textOf(window->slot(0).price), "10 yuan");
    EXPECT_FALSE(window->slot(0).bonus->isVisible()) << "tier 0 has no bonus";
    EXPECT_EQ(textOf(window->slot(1).bonus), "1");

    window->onClickButtonCallBack_UIRechargeRightarrow(nullptr, 0);
    // A page has eight slots, so slot 0 of the second page is tier 8 with yuanbao 108, and its
    // button orders the price 18.
    EXPECT_EQ(textOf(window->slot(0).yuanbao), "108");
    window->onClickButtonCallBack_UIRechargeBtn1(nullptr, 0);
    EXPECT_FALSE(window->isVisible()) << "every press closes the window";

    // Goes forward and back again, so the first slot is tier 0 once more. Its second button must
    // order the same tier as the first button would, at price 10.
    window = openWith(16);
    window->onClickButtonCallBack_UIRechargeRightarrow(nullptr, 0);
    window->onClickButtonCallBack_UIRechargeLeftarrow(nullptr, 0);
    window->onClickButtonCallBack_UIRechargeBtn1b(nullptr, 0);

    // Twelve tiers: the arrows swap, the slots keep the first page.
    window = openWith(12);
    window->onClickButtonCallBack_UIRechargeRightarrow(nullptr, 0);
    EXPECT_TRUE(window->getLeftArrow()->isVisible());
    EXPECT_EQ(textOf(window->slot(0).yuanbao), "100");
    // The press must follow what the slot shows: tier 0 at price 10, although the arrows already
    // stand as on a second page.
    window->onClickButtonCallBack_UIRechargeBtn1(nullptr, 0);
    // One price per press so far: 18 from the second page, 10 after returning, and 10 from the
    // list of twelve.
    EXPECT_EQ(orderedPrices(), (std::vector<std::string>{"18", "10", "10"}));

    // Another channel shows no arrow; a slot without a tier orders nothing.
    setChannel(1005);
    window = openWith(3);
    EXPECT_FALSE(window->getLeftArrow()->isVisible());
    EXPECT_FALSE(window->getRightArrow()->isVisible());
    // Three tiers fill the first three slots, so button 5 has none; the window closes all the
    // same.
    window->onClickButtonCallBack_UIRechargeBtn5(nullptr, 0);
    EXPECT_FALSE(window->isVisible());
    window = openWith(3);
    window->onClickButtonCallBack_UIRechargeBtn3(nullptr, 0);
    // Three earlier orders plus the one from button 3 make four, which also proves that button 5
    // sent nothing. Button 3 is tier 2, hence the price 12.
    EXPECT_EQ(orderedPrices().size(), 4u);
    EXPECT_EQ(orderedPrices().back(), "12");
}

TEST_F(RechargeWindowTest, ChannelsWithoutAnOrderOnlyClose) {
    for (int channel : {9999, 3000, 1000}) {
        SCOPED_TRACE(channel);
        setChannel(channel);
        UIRecharge* window = openWith(8);
        ASSERT_NE(window, nullptr);
        window->onClickButtonCallBack_UIRechargeBtn2(nullptr, 0);
        EXPECT_FALSE(window->isVisible());
        EXPECT_FALSE(NetManager::getInstance()->hasPendingOrder());
    }
    // Stands after the loop because the requests add up; one check covers all three channels.
    EXPECT_TRUE(orderedPrices().empty());
}

TEST_F(RechargeWindowTest, TheVipLineAndTheGift) {
    setChannel(1005);
    // Progress 300 of 500 leaves 200 to go and fills 300 / 500 = 0.6 of the bar. Level 12 is the
    // top and shows a full bar even with a target of 0. Below the top, a target of 0 must give an
    // empty bar and not a division by zero.
    struct Case {
        int level, progress, target;
        const char* line;
        float bar;
    } cases[] = {
        {12, 900, 900, "Top VIP 12", 1.0f},
        {11, 300, 500, "Need 200 for VIP 12", 0.6f},
        {12, 0, 0, "Top VIP 12", 1.0f},
        {3, 0, 0, "Need 0 for VIP 4", 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The level and progress are set before the window opens, so the line and the bar are
        // built from them.
        attributes().m_uVipLevel = static_cast<uint8_t>(c.level);
        attributes().m_nRoleValue10 = c.progress;
        attributes().m_nRoleValue11 = c.target;
        UIRecharge* window = openWith(2);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(textOf(window->getNextLevelLabel()), c.line);
        EXPECT_FLOAT_EQ(window->getBar01()->getScaleX(), c.bar);
    }
    UIRecharge* window = dynamic_cast<UIRecharge*>(hud()->getHostedWindow("UIRecharge"));
    EXPECT_EQ(textOf(window->getGiftName()), "VIP gift");
    EXPECT_TRUE(window->getGiftGetBtn()->isVisible());
    EXPECT_FALSE(window->getGiftTip()->isVisible());
    EXPECT_FALSE(window->getGiftDone()->isVisible());
    // The gift has two goods, so the first two of the six content slots are shown and the other
    // four, with their labels, stay hidden.
    for (int j = 0; j < 6; ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(window->getContent(j)->isVisible(), j < 2);
        EXPECT_EQ(window->getContentLabel(j)->isVisible(), j < 2);
    }
    // Index 1 is the second entry of the pack, goods 7102, so the order of the pack text is kept.
    EXPECT_EQ(textOf(window->getContentLabel(1)), "Ring");
    EXPECT_FALSE(window->getGiftPackBtn()->isVisible()) << "the gift-pack switch is clear";
}

TEST_F(RechargeWindowTest, TheMonthlyCardShowsWhatTheServerSays) {
    struct Case {
        bool owned;
        int days;
        bool claimed;
        bool renewEnabled;
    } cases[] = {{true, 4, false, false}, {true, 3, false, true}, {true, -1, true, true}};
    // Renewal opens at 3 days left and is still closed at 4; -1 counts as open too. Claiming
    // depends on the claimed flag alone and not on the days.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.days);
        // No event is raised by hand here: the card message itself brings up the window.
        receive(50532, int8(c.owned) + int32(30) + int32(c.days) + int8(c.claimed) + int32(5));
        auto* card = dynamic_cast<UIMonthPay*>(hud()->getHostedWindow("UIMonthPay"));
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(card->isVisible());
        EXPECT_FALSE(card->getBuyBtn()->isVisible());
        EXPECT_TRUE(card->getRenewBtn()->isVisible());
        EXPECT_EQ(card->getRenewBtn()->isEnabled(), c.renewEnabled);
        EXPECT_EQ(card->getClaimBtn()->isEnabled(), !c.claimed);
        EXPECT_EQ(textOf(card->getMoney()), "30 coins");
    }
    // Without a card the buy button takes the place of claiming, and the money and day labels say
    // so. The tips still show the message's 30 and 5.
    receive(50532, int8(0) + int32(30) + int32(0) + int8(0) + int32(5));
    auto* card = dynamic_cast<UIMonthPay*>(hud()->getHostedWindow("UIMonthPay"));
    EXPECT_TRUE(card->getBuyBtn()->isVisible());
    EXPECT_FALSE(card->getClaimBtn()->isVisible());
    EXPECT_EQ(textOf(card->getMoney()), "No card");
    EXPECT_EQ(textOf(card->getDay()), "No card");
    EXPECT_EQ(textOf(card->getTips1()), "30");
    EXPECT_EQ(textOf(card->getTips3()), "5");

    // Closing drops the window; the next card state builds a new one.
    card->onClickButtonCallBack_MonthPayCloseBtn(nullptr, 0);
    EXPECT_EQ(hud()->getHostedWindow("UIMonthPay"), nullptr);
}

TEST_F(RechargeWindowTest, EveryGiftPackButtonClosesTheWindow) {
    using Press = void (UIRecharge2::*)(engine::Ref*, engine::ControlEvent);
    // The handler for the third pack is named Btn23 while the layout's selector says 32; the check
    // at the end of the case ties the two together.
    const Press presses[] = {&UIRecharge2::onClickButtonCallBack_UIRechargeBtn12,
                             &UIRecharge2::onClickButtonCallBack_UIRechargeBtn22,
                             &UIRecharge2::onClickButtonCallBack_UIRechargeBtn23,
                             &UIRecharge2::onClickButtonCallBack_UIRechargeBtn42,
                             &UIRecharge2::onClickButtonCallBack_UIRechargeBtn52,
                             &UIRecharge2::onClickButtonCallBack_UIRechargeCloseBtn2};
    const int yuanbao = attributes().m_nYuanBao;
    for (Press press : presses) {
        // Each press removes the window, so every pass has to open it again.
        raise(344);
        auto* packs = dynamic_cast<UIRecharge2*>(hud()->getHostedWindow("UIRecharge2"));
        ASSERT_NE(packs, nullptr);
        EXPECT_TRUE(packs->isVisible());
        raise(344);
        EXPECT_EQ(hud()->getHostedWindow("UIRecharge2"), packs) << "opening twice shows the same window";
        (packs->*press)(nullptr, 0);
        EXPECT_EQ(hud()->getHostedWindow("UIRecharge2"), nullptr);
    }
    // The presses run through all the packs, and none may credit yuanbao on the client.
    EXPECT_EQ(attributes().m_nYuanBao, yuanbao);
    // The third pack's selector names 32 and hands the id ending in 03.
    raise(344);
    auto* packs = dynamic_cast<UIRecharge2*>(hud()->getHostedWindow("UIRecharge2"));
    ASSERT_NE(packs, nullptr);
    // The layout finds its handler by this string, so a change to either name has to keep the
    // pairing.
    EXPECT_EQ(packs->onResolveCCBCCControlSelector(packs, "onClickUIRechargeBtn32:"),
              engine::controlSelector(&UIRecharge2::onClickButtonCallBack_UIRechargeBtn23));
    // Compares the last two characters only, so the rest of the product id may change.
    EXPECT_EQ(
        std::string(UIRecharge2::kProducts[2]).substr(std::string(UIRecharge2::kProducts[2]).size() - 2),
        "03");
}
