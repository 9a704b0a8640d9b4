// The item mall on its packaged layouts, opened through the HUD: the tabs'
// requests, the kept lists, the row layout and the currencies.
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "data/StaticVariable.h"
#include "data/equip/EquipDynamicInfo.h"
#include "game_map/WorldFixture.h"
#include "manager/fight/FightManager.h"
#include "manager/sprite/player/Player.h"
#include "manager/ui/uimain/mall/UIMall.h"
#include "manager/ui/uimain/mall/UIMallBar.h"
#include "manager/ui/uimain/mall/UIMallLogic.h"
#include "manager/ui/uimain/mall/UIScrollMall.h"
#include "manager/ui/uimain/shopBuy/UIBuying.h"

using items_test::int16;
using items_test::int32;
using items_test::int8;

namespace {

// Plays both ends of the mall: event 298 toggles the window through the HUD, answer() delivers
// message 12102 as the server's list, and WalkServer keeps the bodies of the 12101 requests. List
// types and view numbers differ: type 2 fills view 3, type 5 view 7 and type 7 view 5, while type
// 1 fills view 1. The window must be open before container() or rows() is used, as both go through
// mall() without a null check.
constexpr int kOwnId = 77;

class MallTest : public shop_test::ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        for (const char* path : {"Mall/UIMall", "Mall/UIScrollMall", "Mall/UIMallBar"})
            shop_test::usePackagedLayout(temp, path);
    }
    void TearDown() override {
        // Reset here because teardown runs even when an assertion ends the test early; the flag is
        // static and would reach the next test.
        StaticVariable::s_bChongZhi = false;
        ShopTest::TearDown();
    }
    // The HUD's mall button.
    static void toggle() { Events::EventInterface::ExecuteCallbackEvent(298); }
    // Looked up again on each call, so it gives null once the close button has dropped the window
    // and the new window after a reopening.
    static UIMall* mall() { return dynamic_cast<UIMall*>(hud()->getUIMall()); }
    // A list of n goods rows, row i priced 10 + i, row 1 marked 1 and row 2 marked 2.
    static void answer(int type, int goods, int first = 100, int second = 7, int model = shop_test::kGoods) {
        // The header is type, two balances and a one-byte count; each row is id, model, price, a
        // zero, the mark and a zero. With seven goods that is 10 + 7 * 18 = 136 bytes. The tests
        // later read the balances back from the YB and YY labels.
        std::string body = int8(type) + int32(first) + int32(second) + int8(goods);
        for (int i = 0; i < goods; ++i)
            body += int32(500 + i) + int32(model) + int32(10 + i) + int32(0) + int8(i) + int8(0);
        receive(12102, body);
    }
    static UIScrollMall* container(int view) {
        return dynamic_cast<UIScrollMall*>(mall()->getItemShow(view)->getContainer());
    }
    static std::vector<UIMallBar*> rows(int view) {
        std::vector<UIMallBar*> bars;
        engine::Array* children = container(view)->getChildren();
        // Visibility is not considered, so a hidden bar would be counted too. The tests call this
        // only after a list with at least one item.
        for (unsigned int i = 0; i < children->count(); ++i)
            if (auto* bar = dynamic_cast<UIMallBar*>(children->objectAtIndex(i)))
                bars.push_back(bar);
        return bars;
    }
};

} // namespace

TEST_F(MallTest, ATabAsksOnceWhileTheWindowLivesAndAgainAfterTheClose) {
    WalkServer server;
    toggle();
    ASSERT_NE(mall(), nullptr);
    EXPECT_TRUE(mall()->isVisible());
    answer(1, 2);
    UIMallLogic* logic = mall()->getLogic();
    logic->onClickButtonCallBack_MallBSBtn(mall()->getTabButton(5), engine::kControlEventTouchUpInside);
    answer(7, 1);
    EXPECT_FALSE(mall()->getItemShow(1)->isVisible());
    // The CY list has already arrived, so going back only switches views; the request list below
    // shows no second 1.
    logic->onClickButtonCallBack_MallCYBtn(mall()->getTabButton(0), engine::kControlEventTouchUpInside);
    EXPECT_TRUE(mall()->getItemShow(1)->isVisible());
    EXPECT_FALSE(mall()->getItemShow(5)->isVisible());
    // The button of the shown tab is disabled and the one just left is enabled again.
    EXPECT_FALSE(mall()->getTabButton(0)->isEnabled());
    EXPECT_TRUE(mall()->getTabButton(5)->isEnabled());
    // The XQ and SZ tabs switch like the others.
    logic->onClickButtonCallBack_MallXQBtn(nullptr, engine::kControlEventTouchUpInside);
    logic->onClickButtonCallBack_MallSZBtn(nullptr, engine::kControlEventTouchUpInside);
    // In order: 1 from opening, 7 from BS, nothing for the return to CY, then 9 from XQ and 13
    // from SZ.
    EXPECT_EQ(server.bodies(12101), (std::vector<std::string>{int8(1), int8(7), int8(9), int8(13)}));

    // Hidden by the HUD and shown again: the CY tab, kept.
    toggle();
    EXPECT_FALSE(mall()->isVisible());
    toggle();
    EXPECT_TRUE(mall()->isVisible());
    // SZ was the last tab pressed, yet showing the window again starts at type 1.
    EXPECT_EQ(mall()->getLogic()->getMallType(), 1);
    // Still four requests, because hiding keeps the window and the lists in it.
    EXPECT_EQ(server.bodies(12101).size(), 4u);

    mall()->onClickButtonCallBack_MallCloseBtn(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(mall(), nullptr);
    toggle();
    ASSERT_NE(mall(), nullptr);
    // Closing dropped the window together with its lists, so the new one has to ask for type 1
    // again.
    EXPECT_EQ(server.bodies(12101).size(), 5u);
}

TEST_F(MallTest, GoodsFillThreeToARowFromTheTemplate) {
    toggle();
    answer(1, 0);
    // An empty list hides the layout's own bar and gives no pages, but still counts as loaded,
    // unlike a list that has not come.
    EXPECT_FALSE(container(1)->getMallBar1()->isVisible());
    EXPECT_EQ(mall()->getItemShow(1)->getPageNum(), 0);
    EXPECT_TRUE(container(1)->isLoaded());

    mall()->getLogic()->onClickButtonCallBack_MallZQBtn(nullptr, engine::kControlEventTouchUpInside);
    answer(2, 7);
    const std::vector<UIMallBar*> bars = rows(3);
    ASSERT_EQ(bars.size(), 7u);
    const engine::Point origin = bars[0]->getPosition();
    const engine::Size cell = bars[0]->getContentSize();
    // Column and row of each bar, i % 3 and i / 3: bar 4 stands at column 1, row 1. Rows go
    // downwards, so the height is subtracted from the first bar's y.
    const int places[7][2] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(bars[i]->getPosition().x, origin.x + places[i][0] * cell.width);
        EXPECT_FLOAT_EQ(bars[i]->getPosition().y, origin.y - places[i][1] * cell.height);
        EXPECT_EQ(bars[i]->getItem().m_nShopItemID, 500 + i);
        EXPECT_EQ(bars[i]->getPrice()->getString(), std::to_string(10 + i));
    }
    // The mark of row i is i, so these three lines cover the marks 0, 1 and 2; only 1 shows the
    // sign.
    EXPECT_FALSE(bars[0]->getMark()->isVisible());
    EXPECT_TRUE(bars[1]->getMark()->isVisible());
    EXPECT_FALSE(bars[2]->getMark()->isVisible()) << "mark flag 2";
    // Seven goods at three to a row need three rows, the last one holding a single bar.
    EXPECT_EQ(mall()->getItemShow(3)->getPageNum(), 3);
    answer(2, 7);
    EXPECT_EQ(rows(3).size(), 7u) << "a second answer adds no rows";
    EXPECT_EQ(mall()->getYBNum()->getString(), "100");
    EXPECT_EQ(mall()->getYYNum()->getString(), "7");
}

TEST_F(MallTest, TheLijinTabShowsLijinAloneAndItsRowsBuyForLijin) {
    attributes().m_nLiJin = 55;
    // Set before the window opens; the recharge button is expected to be enabled under this flag.
    StaticVariable::s_bChongZhi = true;
    toggle();
    answer(1, 1);
    EXPECT_TRUE(mall()->getRechargeBtn()->isEnabled());
    mall()->getLogic()->onClickButtonCallBack_MallLJBtn(nullptr, engine::kControlEventTouchUpInside);
    answer(5, 1);
    EXPECT_TRUE(mall()->getYBFlag1()->isVisible());
    EXPECT_FALSE(mall()->getYBFlag()->isVisible());
    EXPECT_FALSE(mall()->getYYFlag()->isVisible());
    EXPECT_FALSE(mall()->getYYNum()->isVisible());
    Events::EventInterface::ExecuteCallbackEvent(238);
    // The label shows the 55 of m_nLiJin and not the 100 that the list carried.
    EXPECT_EQ(mall()->getYBNum()->getString(), "55");

    // at() throws when the list made no row, which fails the test instead of reading past the end.
    UIMallBar* bar = rows(7).at(0);
    EXPECT_FALSE(bar->isYuanbao());
    bar->onClickButtonCallBack_MallItemBuyBtn1(nullptr, engine::kControlEventTouchUpInside);
    auto* buying = dynamic_cast<UIBuying*>(hud()->getHostedWindow("UIBuying"));
    ASSERT_NE(buying, nullptr);
    EXPECT_FALSE(buying->isYuanbao());
    // The limit does not follow the balance: 55 lijin at a price of 10 would pay for five only.
    EXPECT_EQ(buying->getMaxCount(), 2000);
    EXPECT_EQ(buying->getOwnMoneyLabel()->getString(), "55");
}

TEST_F(MallTest, AListOfNoTabFillsTheShownViewAndARepeatedListReplacesItsRows) {
    toggle();
    // Both places are read before any list arrives, because a long list moves the bars.
    const engine::Point place = container(1)->getMallBar1()->getPosition();
    const engine::Point containerPlace = container(1)->getPosition();
    answer(1, 2);
    ASSERT_EQ(rows(1).size(), 2u);
    // Type 4 has no view of its own. A list has been shown by now, so this one replaces the two
    // rows of view 1 with its three.
    answer(4, 3, 100, 7, shop_test::kGoods);
    std::vector<UIMallBar*> bars = rows(1);
    ASSERT_EQ(bars.size(), 3u) << "the list of type 4 goes to the view shown";
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(bars[i]->getItem().m_nShopItemID, 500 + i);
    EXPECT_TRUE(mall()->getItemShow(1)->isVisible());
    EXPECT_EQ(mall()->getItemShow(1)->getPageNum(), 1);

    answer(1, 3);
    EXPECT_EQ(rows(1).size(), 3u) << "a repeated list does not double the rows";
    // A long list raises the rows; a short one after it starts from the layout's places again.
    answer(1, 30);
    EXPECT_EQ(rows(1).size(), 30u);
    EXPECT_GT(container(1)->getMallBar1()->getPosition().y, place.y) << "ten rows are raised";
    answer(1, 1);
    // Fetched again, since the pointers taken earlier belong to a list that has been replaced.
    bars = rows(1);
    ASSERT_EQ(bars.size(), 1u);
    // Were the raise of the ten rows kept, the single bar would stand above the layout's place.
    EXPECT_FLOAT_EQ(bars[0]->getPosition().y, place.y);
    EXPECT_FLOAT_EQ(container(1)->getPosition().y, containerPlace.y);
    EXPECT_EQ(mall()->getItemShow(1)->getPageNum(), 1);
}

TEST_F(MallTest, AListOfNoTabBeforeAnyListIsDropped) {
    toggle();
    answer(4, 3);
    // Opening has asked for type 1 but no answer came, so there is no shown list for type 4 to
    // fall back on and all nine views stay unloaded.
    for (int view = 1; view <= 9; ++view)
        EXPECT_FALSE(container(view)->isLoaded()) << view;
}

TEST_F(MallTest, ALookUpAsksForTheWornPieceFirstAndShowsOneDescription) {
    Player* own = Player::createPlayer();
    own->setID(kOwnId);
    // Set before the look-up, whose request carries this player's id.
    FightManager::getInstance()->setPlayer(own);
    // The ring is worn at place 15, while the request checked below carries 16 for it.
    put(GOODS_TYPE_BODY, 15, 7002);
    WalkServer server;
    toggle();
    // View 1 gets the model that is worn, and view 3 then gets kGoods, which is not. Both lists
    // stay, so either row can be pressed later.
    answer(1, 1, 0, 0, 7002);
    mall()->getLogic()->onClickButtonCallBack_MallZQBtn(nullptr, engine::kControlEventTouchUpInside);
    answer(2, 1);
    // Listens only from here on, so nothing raised while the mall opened is counted.
    items_test::Heard heard({198, 199});

    UIMallBar* ring = rows(1).at(0);
    ring->onClickButtonCallBack_MallItemLookupBtn(nullptr, engine::kControlEventTouchUpInside);
    ring->onClickButtonCallBack_MallItemLookupBtn(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(server.bodies(50101).at(0), int32(kOwnId) + int16(16) + int32(0));
    EXPECT_EQ(server.bodies(50131).at(0), int32(7002) + int16(0));
    // The event parameter holds a bare pointer, so this reference has to outlive the event.
    const engine::RefPtr<EquipDynamicInfo> worn(EquipDynamicInfo::create());
    worn->position = 14;
    Events::EVENTPARAM mine;
    mine.pParam[0] = worn.get();
    // Another point's answer leaves the row waiting.
    Events::EventInterface::ExecuteCallbackEvent(31, &mine);
    Events::EVENTPARAM looked;
    Events::EventInterface::ExecuteCallbackEvent(30, &looked);
    // The second press came while the first look-up was still waiting and must not add a
    // description of its own.
    ASSERT_EQ(heard.raises.size(), 1u) << "one description for two presses";
    EXPECT_EQ(heard.raises[0], (items_test::Raise{199, 6, 0, 0}));

    rows(3).at(0)->onClickButtonCallBack_MallItemLookupBtn(nullptr, engine::kControlEventTouchUpInside);
    Events::EventInterface::ExecuteCallbackEvent(30, &looked);
    ASSERT_EQ(heard.raises.size(), 2u);
    // With nothing worn to compare, the description comes through 198 instead of 199. The list of
    // raises keeps growing, hence index 1.
    EXPECT_EQ(heard.raises[1], (items_test::Raise{198, 1, shop_test::kGoods, 0}));
    // The manager is shared by the whole process and must not go on pointing at this test's
    // player.
    FightManager::getInstance()->setPlayer(nullptr);
}
