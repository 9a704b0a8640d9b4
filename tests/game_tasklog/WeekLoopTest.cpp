// The weekly loop over the HUD: the ring window with its star window and
// reward list, quick completion and star refresh by the VIP and item rules,
// and the equipment hand-in popup.
#include <memory>
#include <string>
#include <vector>

#include "TaskTexts.h"
#include "common/UIWindow/UIWindowManager.h"
#include "data/BaseGoods.h"
#include "data/GoodsData.h"
#include "data/task/TaskPacket.h"
#include "data/vip/VipData.h"
#include "game_quest/QuestFixture.h"
#include "game_ui/UiFixture.h"
#include "manager/ui/uimain/Action/UIItemAction.h"
#include "manager/ui/uimain/Tips/UITips2.h"
#include "manager/ui/uimain/task/UITaskWeekLoop01.h"
#include "manager/ui/uimain/task/UITaskWeekLoopNewLogic.h"
#include "manager/ui/uimain/task/UITaskWeekLoopSubmitEquip.h"
#include "support/LayoutSource.h"
#include "support/RaisedEvents.h"
#include "support/TipsLayouts.h"
#include "support/WireBytes.h"

namespace {

using testsupport::GameServerPeer;
using testsupport::WireBytes;

const char* const kLayouts[] = {
    "task/UITaskWeekLoop01",         "task/UITaskWeekLoop02",          "task/UITaskWeekLoopItem",
    "task/UIScrollTaskWeekLoopItem", "task/UITaskWeekLoopSubmitEquip", "Action/UIItemActionClick",
    "Action/UIItemAction1"};

// Reward rows 1 and 3 of the list hold items; row 2 holds none.
const char kRows[] = R"sql(
INSERT INTO t_rewards (f_id, f_key, f_value) VALUES (1, 'loop.1', '10_2002*1,2003*2_55'),
  (2, 'loop.2', '5'), (3, 'loop.3', '0_2004*3_66');
INSERT INTO t_goodmodel (f_id, f_name, f_name_i18n) VALUES (41103, 'Star stone', 'Star stone'),
  (9280, 'Ring token', 'Ring token');
INSERT INTO t_language_flash (id, keyid, f_text) VALUES (100329, 'k100329', 'Use a token?'),
  (100335, 'k100335', 'Pay %d?');
)sql";

constexpr int kRing = 109;   // type 5, ten rings
constexpr int kHandIn = 105; // asks for three of item 2002
constexpr int kMarker = 999; // a cancel sent last, to know every earlier frame arrived

// Drives the loop from outside: events go in through raise(), buttons through press(), and the
// results are read from the windows or from the frames a loopback server received.
class WeekLoopTest : public UiTest {
protected:
    // Layouts and database rows are written before the scene starts, so that windows built from
    // then on find them. The assert on the HUD ends the setup before the pointer is used.
    void SetUp() override {
        UiTest::SetUp();
        testsupport::resetGameNetwork();
        for (const char* name : kLayouts)
            testsupport::writeLayoutSource(temp, std::string("package/20130603/Files/") + name + ".ccbi",
                                           testsupport::standinLayoutSource(name));
        testsupport::writeTipsLayouts(temp);
        packageDb(kQuestRows + taskTextRows() + kRows);
        hud = runGameScene();
        ASSERT_NE(hud, nullptr);
        hud->getUIMainLogic()->initInterfaceState();
        hud->getUIMainLogic()->initOthers();
    }
    // The peer is a member and outlives this call, so the client's network is reset while its
    // server still exists.
    void TearDown() override {
        testsupport::resetGameNetwork();
        UiTest::TearDown();
    }

    // Looks the logic up in its HUD slot on each call, so no test holds on to a pointer of its
    // own.
    UITaskWeekLoopNewLogic& loop() const {
        auto* found = dynamic_cast<UITaskWeekLoopNewLogic*>(
            hud->getUIMainLogic()->getUILogic(UITaskWeekLoopNewLogic::UILOGIC_SLOT));
        EXPECT_NE(found, nullptr);
        return *found;
    }
    UITaskWeekLoopSubmitEquipLogic& submit() const {
        auto* found = dynamic_cast<UITaskWeekLoopSubmitEquipLogic*>(
            hud->getUIMainLogic()->getUILogic(UITaskWeekLoopSubmitEquipLogic::UILOGIC_SLOT));
        EXPECT_NE(found, nullptr);
        return *found;
    }
    // These three dereference windows that exist only after the loop was opened, so a test calls
    // showRing() before it uses them.
    UITaskWeekLoop01& main() const { return *loop().getUITaskWeekLoop01(); }
    UITaskWeekLoop02& stars() const { return *loop().getUITaskWeekLoop02(); }
    UITaskWeekLoopItem& rewards() const { return *loop().getUITaskWeekLoopItem(); }

    static int raise(int id, Events::EVENTPARAM* param = nullptr) {
        return Events::EventInterface::ExecuteCallbackEvent(id, param);
    }
    // The loop information as the server's message raises it: 155, then 157.
    void showRing(int star, std::string starTexts = "", const std::string& items = "", int copper = 0,
                  int experience = 0, int zhenqi = 0) {
        // The null check has to come first because main() dereferences the window. A window that
        // is already visible is not opened again, so a second showRing() tests an update in place.
        if (!loop().getUITaskWeekLoop01() || !main().isVisible())
            raise(Events::CE_UI_TASKWEEKLOOP_OPEN);
        CTaskInfo info;
        info.m_nTaskID = kRing;
        CTaskReward reward;
        reward.m_nStar = star;
        reward.m_nCopper = copper;
        reward.m_nExperience = experience;
        reward.m_nZhenqi = zhenqi;
        reward.m_strItem = items;
        // The ring number 3 and the done count 4 are fixed, and come back as "3 / 10" and "4" in
        // the labels. The three pointers lead to locals of this function, so they are valid only
        // until raise() returns.
        Events::EVENTPARAM param;
        param.nParam1[0] = kRing;
        param.nParam1[1] = 3;
        param.nParam1[2] = 4;
        param.nParam1[6] = 0;
        param.pParam[3] = &starTexts;
        param.pParam[4] = &info;
        param.pParam[5] = &reward;
        raise(Events::CE_UI_TASKWEEKLOOP_UPDATE, &param);
    }

    // Resolves the selector the way a layout does and calls the handler with no sender. The assert
    // leaves only this helper, so a selector that does not resolve fails the test without ending
    // it.
    template <class View> static void press(View& view, const std::string& selector) {
        engine::SelControlHandler handler = view.onResolveCCBCCControlSelector(&view, selector);
        ASSERT_TRUE(handler) << selector;
        (view.*handler)(nullptr, 0);
    }
    template <class View> static int shownStars(const View& view) {
        int shown = 0;
        for (int i = 0; i < 5; ++i)
            shown += view.getStar(i)->isVisible() ? 1 : 0;
        return shown;
    }

    // The stored code is 1300 plus the level, so level 6 is kept as 1306.
    static void vip(int level) { DataManager::getInstance()->getVipData()->m_nVipLevelCode = 1300 + level; }
    static GoodsData& goods() { return *DataManager::getInstance()->getGoodsData(); }
    // Puts one record into a bag cell. The cell number matters beyond its order, since the hand-in
    // request names the item by it.
    static void put(int cell, int id, int count, int quality = 0) {
        PackageGoods* record = PackageGoods::createGoods();
        record->setId(id);
        record->setIndex(static_cast<int16_t>(cell));
        record->setCount(count);
        record->setQuality(static_cast<int8_t>(quality));
        goods().addGoodsToDict(record, GOODS_TYPE_PACKAGE);
    }

    // Connects to a loopback game server; sent() then answers what arrived since.
    void connect() {
        peer = std::make_unique<GameServerPeer>();
        testsupport::selectGameServer(*peer);
        NetManager::getInstance()->startConnServerThread();
        // Waits for the first frame of the new connection and counts what has arrived as seen, so
        // that sent() does not report it.
        ASSERT_TRUE(testsupport::pollSocketUntil([&] { return !peer->frames().empty(); }));
        seen = peer->frames().size();
    }
    // Sends a cancel for task 999 and waits until it is the newest frame. One connection keeps its
    // order, so whatever was requested earlier has arrived by then, and an empty result proves
    // that nothing was sent. With 1 frame seen, a submit and the marker make 3: the submit is
    // returned and 3 becomes the new start.
    std::vector<std::string> sent() {
        TaskPacket::requestTaskCancel(kMarker);
        const std::string marker = GameServerPeer::payload(10265, WireBytes().i32(kMarker));
        EXPECT_TRUE(testsupport::pollSocketUntil([&] {
            const auto frames = peer->frames();
            // Without the size check the marker of the previous call, still the last frame, would
            // end the wait at once.
            return frames.size() > seen && frames.back() == marker;
        }));
        const auto frames = peer->frames();
        // Leaves out the marker at the end; the new value of seen includes it.
        std::vector<std::string> out(frames.begin() + static_cast<long>(seen), frames.end() - 1);
        seen = frames.size();
        return out;
    }
    static std::string loopSubmit() { return GameServerPeer::payload(10269, WireBytes().i32(kRing)); }
    // The expected hand-in frame: task, bag cell as 16 bits, then a zero. Tests compare whole
    // frames, so a wrong width shows up as well as a wrong value.
    static std::string handIn(int cell) {
        return GameServerPeer::payload(10263, WireBytes().i32(kHandIn).i16(cell).i32(0));
    }

    UIMain_0316* hud = nullptr;
    // Created by connect(); sent() uses it without a check, so a test must connect first.
    std::unique_ptr<GameServerPeer> peer;
    // The number of frames already reported or skipped; sent() starts from here.
    std::size_t seen = 0;
};

} // namespace

TEST_F(WeekLoopTest, TheRingShowsItsStarsTextsRewardsAndCounts) {
    EXPECT_EQ(UIWindowManager::getInstance()->getUI(UITaskWeekLoopNewLogic::kWindowID), nullptr);
    showRing(5, "one,two", "2002#1#0,x,2003#2#0,2004#3#0,2002#4#0", 0, 500, 20);
    ASSERT_NE(loop().getUITaskWeekLoop01(), nullptr) << "built by the registry on 155";
    EXPECT_TRUE(main().isVisible());
    EXPECT_EQ(shownStars(main()), 5);
    EXPECT_EQ(shownStars(stars()), 5);
    // Five stars are the most a ring can have, so both refresh buttons are disabled and the star
    // item's needed number is 0. The ring without stars further down needs 1.
    EXPECT_FALSE(main().getRefreshStarBtn()->isEnabled());
    EXPECT_FALSE(stars().getRefreshStarBtn()->isEnabled());
    EXPECT_EQ(stars().getItemNum()->getString(), "0");
    EXPECT_EQ(stars().getItemName()->getString(), "Star stone");
    EXPECT_EQ(stars().getStarText(0)->getString(), "one");
    EXPECT_EQ(stars().getStarText(1)->getString(), "two");
    // Only two texts were given for five lines; the others must be empty.
    for (int i = 2; i < 5; ++i)
        EXPECT_EQ(stars().getStarText(i)->getString(), "") << i;
    // Copper was 0 and gets no line, and the remaining two are joined by a line break with none at
    // the end.
    EXPECT_EQ(main().getRewardAttribute()->getString(), "#2980:500\n#2912:20");
    EXPECT_EQ(main().getLoopNum()->getString(), "3 / 10");
    EXPECT_EQ(main().getDoneNum()->getString(), "4");
    // The unparsable entry is skipped; the fourth reward has no slot.
    const int counts[] = {1, 2, 3};
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(main().getRewardSlot(k)->isVisible()) << k;
        EXPECT_EQ(main().getRewardSlot(k)->m_nItemNum, counts[k]) << k;
    }
    // The reward list: rows without items leave their cells hidden.
    const auto& cells = rewards().getCells();
    // The list has 20 cells for only three reward rows. Cell 1 gets its place, y 1980, although
    // its row has no items and it stays hidden.
    ASSERT_EQ(cells.size(), 20u);
    EXPECT_EQ(cells[1]->getPosition(), engine::Point(0, 2200 - 220));
    EXPECT_TRUE(cells[0]->isVisible());
    // Row 1 is "10_2002*1,2003*2_55": the last part, 55, is the cell's number, and slot 1 holds
    // the second item with its count of 2.
    EXPECT_EQ(cells[0]->getNum()->getString(), "55");
    EXPECT_EQ(cells[0]->getSlot(1)->m_nItemNum, 2);
    EXPECT_FALSE(cells[1]->isVisible());
    EXPECT_TRUE(cells[2]->isVisible());
    EXPECT_EQ(cells[2]->getNum()->getString(), "66");
    EXPECT_FALSE(cells[3]->isVisible());

    // A ring without stars and with one reward.
    showRing(0, "", "2004#7#0");
    EXPECT_EQ(shownStars(main()), 0);
    EXPECT_EQ(shownStars(stars()), 0);
    EXPECT_TRUE(main().getRefreshStarBtn()->isEnabled());
    EXPECT_EQ(stars().getItemNum()->getString(), "1");
    EXPECT_EQ(main().getRewardAttribute()->getString(), "");
    EXPECT_TRUE(main().getRewardSlot(0)->isVisible());
    EXPECT_FALSE(main().getRewardSlot(1)->isVisible());
    EXPECT_FALSE(main().getRewardSlot(2)->isVisible());

    // The ring's texts come from the record held here, and only for the ring.
    EXPECT_EQ(loop().getTaskInfo(kRing)->m_nTaskID, kRing);
    EXPECT_EQ(loop().getTaskInfo(kRing + 1), nullptr);
}

TEST_F(WeekLoopTest, QuickCompletionFollowsTheVipRuleAndTheRefreshAsksWithoutItsItem) {
    connect();
    showRing(2);
    // Below VIP 5 the request goes out at once, without a question and without looking for the
    // item.
    vip(4);
    press(main(), "onClickTaskWeekLoopCompleteBtn:");
    EXPECT_EQ(sent(), std::vector<std::string>{loopSubmit()});
    EXPECT_TRUE(main().isVisible()) << "below VIP 5 the window stays";

    vip(6);
    press(main(), "onClickTaskWeekLoopCompleteBtn:");
    EXPECT_TRUE(sent().empty()) << "asks first without item 9280";
    ASSERT_NE(UITips2::getShared(), nullptr);
    EXPECT_TRUE(UITips2::getShared()->isVisible());
    EXPECT_EQ(UITips2::getShared()->getLabel()->getString(), "Use a token?");
    // The first button of the tip is the consent. Only then is the request sent and the window
    // closed.
    press(*UITips2::getShared(), "onClickTips2Btn1:");
    EXPECT_EQ(sent(), std::vector<std::string>{loopSubmit()});
    EXPECT_FALSE(main().isVisible());

    // The window was closed by the step before, so this opens it again. VIP 6 is still set, which
    // leaves the item as the only difference.
    showRing(2);
    put(4, UITaskWeekLoopNewLogic::kQuickCompleteItem, 1);
    press(main(), "onClickTaskWeekLoopCompleteBtn:");
    EXPECT_EQ(sent(), std::vector<std::string>{loopSubmit()});
    EXPECT_FALSE(main().isVisible()) << "with the item it sends and closes";

    // An accepted ring cannot be completed at once.
    showRing(2);
    // From here on the ring is accepted, and the same button sends nothing.
    DataManager::getInstance()->getTaskData()->addAccept(kRing, 1);
    press(main(), "onClickTaskWeekLoopCompleteBtn:");
    EXPECT_TRUE(sent().empty());

    // The star refresh without item 41103 asks with the price, then sends.
    UITips2::getShared()->setVisible(false);
    press(stars(), "onClickTaskWeekLoopRefreshStarBtn:");
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(UITips2::getShared()->isVisible());
    EXPECT_EQ(UITips2::getShared()->getLabel()->getString(), "Pay 5?");
    press(*UITips2::getShared(), "onClickTips2Btn1:");
    EXPECT_EQ(sent(), std::vector<std::string>{GameServerPeer::payload(20007, WireBytes().i32(kRing))});
}

TEST_F(WeekLoopTest, TheSideWindowsOpenBesideTheMainWindowOneAtATime) {
    RecordingBag bag;
    // Set before the ring is shown, because the owned count is read then and afterwards changes
    // only through the bag event.
    bag.counts[UITaskWeekLoopNewLogic::getRefreshStarItemID()] = 3;
    showRing(1);
    EXPECT_EQ(stars().getHaveNum()->getString(), "3");
    // Kept to check that closing the side window puts the main window back exactly where it was.
    const engine::Point centred = main().getPosition();
    press(main(), "onClickTaskWeekLookBtn:");
    EXPECT_TRUE(rewards().isVisible());
    EXPECT_LT(main().getPosition().x, centred.x) << "moved left";
    EXPECT_GT(rewards().getPosition().x, 0) << "to the right";
    // The same button works as a switch: a second press hides the list again.
    press(main(), "onClickTaskWeekLookBtn:");
    EXPECT_FALSE(rewards().isVisible());
    EXPECT_EQ(main().getPosition(), centred);

    // Both windows answer to this selector, but differently: here it opens the star window, while
    // in the star window it asks for the refresh itself.
    press(main(), "onClickTaskWeekLoopRefreshStarBtn:");
    EXPECT_TRUE(stars().isVisible()) << "the main window's star button opens the star window";
    press(main(), "onClickTaskWeekLookBtn:");
    EXPECT_FALSE(stars().isVisible()) << "replaced by the reward list";
    EXPECT_TRUE(rewards().isVisible());

    // A bag change of another item leaves the owned count alone.
    bag.counts[UITaskWeekLoopNewLogic::getRefreshStarItemID()] = 7;
    // The bag already holds 7 at this point. The label must still read 3 after an event for item
    // 2002, and follow only when the event names the star item.
    Events::EVENTPARAM changed;
    changed.nParam1[0] = 2002;
    raise(Events::CE_UI_PACKAGE_UPDATEITEMNUMBYID, &changed);
    EXPECT_EQ(stars().getHaveNum()->getString(), "3");
    changed.nParam1[0] = UITaskWeekLoopNewLogic::getRefreshStarItemID();
    raise(Events::CE_UI_PACKAGE_UPDATEITEMNUMBYID, &changed);
    EXPECT_EQ(stars().getHaveNum()->getString(), "7");

    // Closing hides all three windows.
    press(main(), "onClickTaskWeekLoopCloseBtn:");
    EXPECT_FALSE(main().isVisible());
    EXPECT_FALSE(rewards().isVisible());
    // Closing also forgets the task; -1 stands for no ring.
    EXPECT_EQ(loop().getTaskID(), -1);
}

TEST_F(WeekLoopTest, TheHandInShowsAndSendsTheFirstWantedBagItem) {
    connect();
    // Two stacks of the wanted item and one of another. The counts differ so that the slot tells
    // which stack it shows: 1 means cell 3, 2 would mean cell 5.
    put(3, 2002, 1, 4);
    put(5, 2002, 2, 1);
    put(6, 2003, 1);
    Events::EVENTPARAM open;
    open.nParam1[0] = kHandIn;
    raise(Events::CE_UI_TASKWEEKLOOPSUBMITEQUIP_OPEN, &open);
    ASSERT_NE(submit().getUI(), nullptr);
    UITaskWeekLoopSubmitEquip* popup = submit().getUI();
    EXPECT_TRUE(popup->isVisible());
    ASSERT_EQ(submit().getSubmitItems().size(), 2u);
    EXPECT_EQ(popup->getItemSlot()->m_nItemNum, 1);
    EXPECT_TRUE(popup->getItemSlot()->getNumLabel()->isVisible());
    press(*popup, "onClickTaskWeekLoopSubmitEquipConfirmBtn:");
    EXPECT_EQ(sent(), std::vector<std::string>{handIn(3)});
    // The popup is gone after the confirm, so the steps below ask submit() for it anew and do not
    // use the old pointer.
    EXPECT_EQ(submit().getUI(), nullptr) << "closed and out of the registry";
    EXPECT_EQ(UIWindowManager::getInstance()->getUI(UITaskWeekLoopSubmitEquipLogic::kWindowID), nullptr);

    // Reopened, the list starts empty; the shown item left its cell before the hand-in.
    raise(Events::CE_UI_TASKWEEKLOOPSUBMITEQUIP_OPEN, &open);
    ASSERT_NE(submit().getUI(), nullptr);
    // Two entries and not four: reopening rebuilds the list and does not add to it.
    EXPECT_EQ(submit().getSubmitItems().size(), 2u);
    // The list was built while cell 3 was still full. On confirm the first entry no longer has its
    // item, so the request must move on to the stack in cell 5.
    goods().removeGoodsForIndex(GOODS_TYPE_PACKAGE, 3);
    press(*submit().getUI(), "onClickTaskWeekLoopSubmitEquipConfirmBtn:");
    EXPECT_EQ(sent(), std::vector<std::string>{handIn(5)});
}

TEST_F(WeekLoopTest, WithoutAWantedItemTheHandInShowsAnEmptySlotAndOnlyCloses) {
    connect();
    put(6, 2003, 1);
    Events::EVENTPARAM open;
    open.nParam1[0] = kHandIn;
    raise(Events::CE_UI_TASKWEEKLOOPSUBMITEQUIP_OPEN, &open);
    ASSERT_NE(submit().getUI(), nullptr);
    EXPECT_TRUE(submit().getSubmitItems().empty());
    // Count 0 and icon 0 are how the slot looks when the bag has nothing to offer.
    EXPECT_EQ(submit().getUI()->getItemSlot()->m_nItemNum, 0);
    EXPECT_EQ(submit().getUI()->getItemSlot()->getIconID(), 0);
    // Confirm with an empty list closes the popup without a request; sent() would report one if it
    // had gone out.
    press(*submit().getUI(), "onClickTaskWeekLoopSubmitEquipConfirmBtn:");
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(submit().getUI(), nullptr);
    // A popup event without a popup does nothing.
    raise(Events::CE_UI_TASKWEEKLOOPSUBMITEQUIP_UPDATE);
    EXPECT_TRUE(submit().getSubmitItems().empty());
}

TEST_F(WeekLoopTest, ARewardOfTheListOpensThePlainItemTip) {
    showRing(5, "", "2002#1#0");
    const auto& cells = rewards().getCells();
    ASSERT_FALSE(cells.empty());
    // Slots count from 0, so this is the second item of the first reward row, "2003*2".
    UIItemActionClick* slot = cells[0]->getSlot(1);
    ASSERT_NE(slot, nullptr);
    // Listens to both view events from before the click, so that the comparison below also proves
    // that 199 was not raised.
    Raised raised({198, 199});
    slot->onClickButtonCallBack_UIClickBtn01(nullptr, 0);
    ASSERT_EQ(raised.order, std::vector<int>{198}) << "the item tip, not the equipment view";
    // The item id 2003 is taken from the reward row, and the last pointer is null.
    const Events::EVENTPARAM& tip = raised.payloads[0];
    EXPECT_EQ(tip.nParam1[0], 1);
    EXPECT_EQ(tip.nParam1[1], 2003);
    EXPECT_EQ(tip.nParam1[2], 0);
    EXPECT_EQ(tip.nParam1[4], 0);
    EXPECT_EQ(tip.nParam1[5], -1);
    EXPECT_EQ(tip.pParam[3], nullptr);
}
