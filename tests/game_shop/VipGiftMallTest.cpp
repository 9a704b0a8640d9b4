// The VIP gift mall and its gift tip on their packaged layouts: panels and
// arrows by level, the bar and its texts, the gift slots, paging and the
// tip's claim.
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "data/activity/ActivityGoodsList.h"
#include "game_map/WorldFixture.h"
#include "manager/ui/uimain/mall/UIMallXJFY.h"
#include "manager/ui/uimain/mall/UIMallXJFYLogin.h"
#include "manager/ui/uimain/mall/UIMallXJFYTips.h"

using items_test::int8;

namespace {

// Drives the mall and the gift tip by raising their events and calling their button handlers
// directly, then reads panels, arrows, bar and texts back from the window the HUD hosts. The mall
// is opened by one event and filled by a second, and inform raises them in that order. Numbers
// travel in nParam1 and pointers to gift lists in pParam, at places that differ from event to
// event. Requests that a button sends are collected by WalkServer.
class VipGiftMallTest : public shop_test::ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        // Written after the base set-up, which is early enough because the tests open these
        // windows later.
        for (const char* layout : {"Mall/UIMallXJFY", "Mall/UIMallXJFYNode", "Mall/UIMallXJFYScroll",
                                   "Mall/UIMallXJFYTips", "Action/UIItemActionClick", "Action/UIItemAction1"})
            shop_test::usePackagedLayout(temp, layout);
    }
    // Called inside ShopTest::SetUp and appended to its SQL before the scene runs, so it has to be
    // whole statements. $1 and $2 mark where values go: 90 and 4 turn text 100052 into "Missing 90
    // to VIP 4".
    std::string moreRows() const override {
        return "INSERT INTO t_language_flash (id, f_text) VALUES (100051, 'VIP $1'), "
               "(100052, 'Missing $1 to VIP $2'), (100053, 'Level $1'), (100075, 'VIP $1 reached'), "
               "(6285, 'Gift of VIP '), (2965, '!');";
    }

    static CXJFYEGoodsList gifts(int count) {
        CXJFYEGoodsList list;
        for (int i = 0; i < count; ++i)
            list.m_vecGoods.push_back({shop_test::kGoods, i + 1});
        // Count and vector have to agree; the count is one byte, so at most 255 goods fit.
        list.m_nCount = static_cast<uint8_t>(count);
        return list;
    }
    // Opens the mall (event 305) and answers with the VIP information.
    static UIMallXJFY* inform(int level, int current, int needed, int firstGifts = 2, int secondGifts = 7) {
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_XJFY_OPEN);
        // The payload carries plain pointers to these locals, which end with this call, so a
        // handler may use them during the event and must copy what it keeps.
        CXJFYEGoodsList first = gifts(firstGifts), second = gifts(secondGifts);
        Events::EVENTPARAM param;
        param.nParam1[0] = level;
        param.nParam1[1] = current;
        param.nParam1[2] = needed;
        param.pParam[3] = &first;
        param.pParam[4] = &second;
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_XJFY_INFORMATION, &param);
        return dynamic_cast<UIMallXJFY*>(hud()->getHostedWindow("UIMallXJFY"));
    }
    static int visibleSlots(UIMallXJFYNode* panel) {
        int shown = 0;
        for (int k = 1; k <= UIMallXJFYNode::kSlots; ++k)
            shown += panel->getSlot(k)->isVisible() ? 1 : 0;
        return shown;
    }
    static constexpr engine::ControlEvent kUp = engine::kControlEventTouchUpInside;
};

} // namespace

TEST_F(VipGiftMallTest, PanelsAndArrowsFollowTheLevel) {
    // The page is the level held between 1 and 11, and the right panel shows the level after it:
    // level 0 shows 1 and 2, level 12 shows 11 and 12. An arrow is disabled at its end of that
    // range.
    const struct {
        int level;
        int page;
        int left;
        bool leftArrow;
        bool rightArrow;
    } cases[] = {
        {0, 1, 1, false, true}, {5, 5, 5, true, true}, {11, 11, 11, true, false}, {12, 11, 11, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        UIMallXJFY* mall = inform(c.level, 1, 2);
        ASSERT_NE(mall, nullptr);
        EXPECT_TRUE(mall->isVisible());
        EXPECT_EQ(mall->getLogic()->getPage(), c.page);
        EXPECT_EQ(mall->getLeftPanel()->getLevel(), c.left);
        EXPECT_EQ(mall->getRightPanel()->getLevel(), c.left + 1);
        EXPECT_EQ(mall->getLeftPanel()->getTitle()->getString(), "Level " + std::to_string(c.left));
        EXPECT_EQ(mall->getLeftArrow()->isEnabled(), c.leftArrow);
        EXPECT_EQ(mall->getRightArrow()->isEnabled(), c.rightArrow);
    }
    // 2 gifts fill slots 1 and 2; 7 fill all five.
    UIMallXJFY* mall = inform(5, 1, 2);
    EXPECT_EQ(visibleSlots(mall->getLeftPanel()), 2);
    EXPECT_TRUE(mall->getLeftPanel()->getSlot(2)->isVisible());
    EXPECT_EQ(visibleSlots(mall->getRightPanel()), 5);

    // Paging asks for the page; its answer refills both panels.
    WalkServer server;
    // From page 5 the left arrow asks for page 4, sent as one byte.
    mall->onClickButtonCallBack_UIMallXJFYLeftarrow(nullptr, kUp);
    EXPECT_EQ(server.bodies(58031), std::vector<std::string>{int8(4)});
    CXJFYEGoodsList page = gifts(1), next = gifts(3);
    Events::EVENTPARAM answer;
    // The answer carries two lists and no page, so the mall has to know by itself that it went
    // from 5 to 4.
    answer.pParam[1] = &page;
    answer.pParam[2] = &next;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_XJFY_GOOD_INFORMATION, &answer);
    EXPECT_EQ(mall->getLeftPanel()->getLevel(), 4);
    EXPECT_EQ(visibleSlots(mall->getLeftPanel()), 1);
    EXPECT_EQ(visibleSlots(mall->getRightPanel()), 3);
}

TEST_F(VipGiftMallTest, TheBarAndItsTextsShowTheWayToTheNextLevel) {
    // 30 of 120 fills 25 percent, and 120 - 30 = 90 is missing to level 3 + 1 = 4.
    UIMallXJFY* mall = inform(3, 30, 120);
    ASSERT_NE(mall, nullptr);
    EXPECT_EQ(mall->getBar()->getPercentage(), 25);
    EXPECT_EQ(mall->getNumText()->getString(), "30/120");
    EXPECT_EQ(mall->getLevelText()->getString(), "VIP 3");
    EXPECT_EQ(mall->getMissingText()->getString(), "Missing 90 to VIP 4");

    inform(3, 120, 120);
    EXPECT_EQ(mall->getMissingText()->getString(), "VIP 3 reached");
    EXPECT_EQ(mall->getBar()->getPercentage(), 100);
    // Nothing needed: reached, and the bar full rather than a division by zero.
    inform(12, 0, 0);
    EXPECT_EQ(mall->getBar()->getPercentage(), 100);
    EXPECT_EQ(mall->getMissingText()->getString(), "VIP 12 reached");

    // Close drops the window; the next opening builds it anew.
    mall->onClickButtonCallBack_UIMallXJFYCloseBtn(nullptr, kUp);
    EXPECT_EQ(hud()->getHostedWindow("UIMallXJFY"), nullptr);
}

TEST_F(VipGiftMallTest, TheTipShowsFiveGoodsAndClosesOnAGrantedClaim) {
    WalkServer server;
    CXJFYEGoodsList goods = gifts(7);
    Events::EVENTPARAM prompt;
    // The level sits in the second number and the list in the third pointer; texts 6285 and 2965
    // frame the level in the title.
    prompt.nParam1[1] = 4;
    prompt.pParam[2] = &goods;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_XJFY_GIFT_PROMPT, &prompt);
    auto* tips = dynamic_cast<UIMallXJFYTips*>(hud()->getHostedWindow("UIMallXJFYTips"));
    ASSERT_NE(tips, nullptr);
    EXPECT_TRUE(tips->isVisible());
    EXPECT_EQ(tips->getTitle()->getString(), "Gift of VIP 4!");

    // Two clicks send two claims but leave one listener for the result; a second one would handle
    // the same answer twice.
    tips->onClickButtonCallBack_UIMallXJFYTipsBtn01(nullptr, kUp);
    tips->onClickButtonCallBack_UIMallXJFYTipsBtn01(nullptr, kUp);
    EXPECT_EQ(Events::EventInterface::GetCallbackEventCount(Events::CE_UI_XJFY_GIFT_GET_RESULT), 1);
    EXPECT_EQ(server.bodies(58005), (std::vector<std::string>{int8(1), int8(1)}));
    // The refusal comes first: 0 has to leave the tip open, and then 1 closes it. The closed tip
    // must still be a live object here, as isVisible is asked of it.
    for (const auto& result : {std::make_pair(0, true), std::make_pair(1, false)}) {
        Events::EVENTPARAM answer;
        answer.nParam1[1] = result.first;
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_XJFY_GIFT_GET_RESULT, &answer);
        EXPECT_EQ(tips->isVisible(), result.second) << result.first;
    }
}
