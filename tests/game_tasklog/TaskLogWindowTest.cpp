// The task log over the HUD: built on its first event, filled for a type and
// list, the detail popup, and the tracked task it keeps for the whole client.
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "TaskTexts.h"
#include "common/UIWindow/UIWindowManager.h"
#include "common/custom/ui/CustomLabelTTFLink.h"
#include "data/player/NetPlayerData.h"
#include "game_quest/QuestFixture.h"
#include "game_ui/UiFixture.h"
#include "manager/ui/uimain/task/UITaskDesc.h"
#include "manager/ui/uimain/task/UITaskList.h"
#include "manager/ui/uimain/task/UITaskListBar.h"
#include "manager/ui/uimain/task/UITaskLog.h"
#include "manager/ui/uimain/task/UITaskLogDetail.h"
#include "manager/ui/uimain/task/UITaskLogLogic.h"
#include "manager/ui/uimain/task/UITaskTypeList.h"
#include "support/LayoutSource.h"
#include "support/RaisedEvents.h"

namespace {

using testsupport::standinLayoutSource;

const char* const kLayouts[] = {"task/UITaskLog",      "task/UITaskTypeList",  "task/UITaskList",
                                "task/UITaskListBar",  "task/UITaskLogDetail", "task/UITaskDesc",
                                "Action/UIItemAction1"};

// Rows of t_task: id, type, name, cancel flag, item rewards and attribute rewards.
std::string taskRow(int id, int type, const std::string& name, int cancel = 0, const std::string& goods = "",
                    int exp = 0) {
    // The id serves as both row id and task id, and the NPCs are always 500 and 501. Name and
    // goods go into the statement as they are, so they must not contain a single quote.
    return "INSERT INTO t_task (f_id, f_task_id, f_type, f_beginNpc, f_endNpc, f_islost, f_goods, "
           "f_experience, "
           "f_name_i18n) VALUES (" +
           std::to_string(id) + ", " + std::to_string(id) + ", " + std::to_string(type) + ", 500, 501, " +
           std::to_string(cancel) + ", '" + goods + "', " + std::to_string(exp) + ", '" + name + "');\n";
}

// The text a label was given; a rich-text label keeps it apart from what it draws.
std::string textOf(const engine::LabelTTF* label) {
    // A plain label fails the cast and returns its own string. The label itself must not be null.
    auto* links = dynamic_cast<const CustomLabelTTFLink*>(label);
    return links ? links->getText() : label->getString();
}

// Opens the task log on a real HUD over a prepared task table. Tests change the task store
// directly, raise events or press buttons by selector name, and then read the views back through
// the accessors below.
class TaskLogTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Network state is shared by the whole process, so it is reset before and after each test.
        testsupport::resetGameNetwork();
        for (const char* name : kLayouts)
            testsupport::writeLayoutSource(temp, std::string("package/20130603/Files/") + name + ".ccbi",
                                           standinLayoutSource(name));
        std::string rows = kQuestRows + taskTextRows();
        // Branch tasks after the fixture's one ("Again", 104), enough to fill the list and more.
        for (int i = 1; i <= 35; ++i)
            rows += taskRow(2000 + i, 2, "B" + std::to_string(i));
        // Ten item rewards, one for another job.
        rows += taskRow(
            3001, 10, "Rewards", 1,
            "2002#1#0,2003#2#3,2004#3#0,2002#4#2,2002#5#0,2002#6#0,2002#7#0,2002#8#0,2002#9#0,2002#10#0",
            500);
        packageDb(rows);
        // With job 2 the reward "2003#2#3" is filtered out, while "2002#4#2" stays.
        DataManager::getInstance()->m_pNetPlayerData->m_nJob = 2;
        // This count is static and would otherwise carry over from the test before.
        UITaskLog::resetTopAllCount();
        hudLayer = runGameScene();
        ASSERT_NE(hudLayer, nullptr);
        hudLayer->getUIMainLogic()->initInterfaceState();
        hudLayer->getUIMainLogic()->initOthers();
    }
    void TearDown() override {
        testsupport::resetGameNetwork();
        UiTest::TearDown();
    }

    // Looked up again on each call, so tests need not hold a pointer across resetUILogics().
    UITaskLogLogic& logic() const {
        auto* found = dynamic_cast<UITaskLogLogic*>(
            hudLayer->getUIMainLogic()->getUILogic(UITaskLogLogic::UILOGIC_SLOT));
        EXPECT_NE(found, nullptr);
        return *found;
    }
    static int raise(int id, Events::EVENTPARAM* param = nullptr) {
        return Events::EventInterface::ExecuteCallbackEvent(id, param);
    }
    static int raiseWith(int id, int first) {
        Events::EVENTPARAM param;
        param.nParam1[0] = first;
        return raise(id, &param);
    }
    // What 153 answers: the tracked task and whether it was accepted.
    static std::pair<int, int> tracked() {
        Events::EVENTPARAM param;
        // A value no test tracks: if nothing answered the event, 99 would come back instead of a
        // task id or -1.
        param.nParam1[0] = 99;
        raise(Events::CE_UI_TASKLOG_GETTRACKTASKID, &param);
        return {param.nParam1[0], param.nParam1[1]};
    }
    static TaskData& store() { return *DataManager::getInstance()->getTaskData(); }
    // Null until an event has made the logic build the window.
    static UIWindow* window() { return UIWindowManager::getInstance()->getUI(UITaskLogLogic::kWindowID); }

    UITaskLog& log() const { return *logic().getUITaskLog(); }
    UITaskList& bars() const { return *logic().getUITaskList(); }
    UITaskTypeList& tabs() const { return *logic().getUITaskTypeList(); }
    UITaskDesc& desc() const { return *logic().getUITaskDesc(); }
    // Goes by visibility in bar order, so ids kept by hidden bars do not count.
    std::vector<int> shownBars() const {
        std::vector<int> ids;
        for (std::size_t i = 0; i < UITaskList::kBarCount; ++i)
            if (bars().getBar(i)->isVisible())
                ids.push_back(bars().getBar(i)->getTaskID());
        return ids;
    }
    std::string tabTitle(std::size_t index) const {
        engine::String* title = tabs().getTab(index)->getTitleForState(engine::kControlStateNormal);
        return title ? title->getCString() : std::string();
    }

    // A press of the selector on the view, sent by the node.
    template <class View>
    static void press(View& view, const std::string& selector, engine::Ref* sender = nullptr) {
        // Resolves the handler by the selector's name, as the layout loader does, so a button
        // whose selector is not bound fails the test.
        engine::SelControlHandler handler = view.onResolveCCBCCControlSelector(&view, selector);
        ASSERT_TRUE(handler) << selector;
        (view.*handler)(sender, 0);
    }
    // The handler finds its task through the button that sent the press, so the bar's own button
    // must be the sender.
    void pressBar(std::size_t index, const std::string& selector) {
        UITaskListBar& bar = *bars().getBar(index);
        press(bar, selector, bar.getTaskBarBtn());
    }

    // Looks through the message boxes raised so far for a failed check on this expression. Boxes
    // from earlier steps count too, so clear them first.
    static bool reported(const std::string& expression) {
        for (const auto& box : engine::messageBoxes())
            if (box.text.find("C:[" + expression + "]") != std::string::npos)
                return true;
        return false;
    }

    UIMain_0316* hudLayer = nullptr;
};

} // namespace

TEST_F(TaskLogTest, TheFirstOpeningLandsOnTheTaskToFollowAndLaterOnesOnTheLastList) {
    // The task has to be accepted before the first opening, because that opening picks its type
    // and list from it.
    store().addAccept(101, 0);
    EXPECT_EQ(window(), nullptr) << "built on its first event only";
    // The HUD's quest button raises the opening event.
    hudLayer->getUIMainLogic()->onClickButtonCallBack_quickbutton5(nullptr, 0);
    ASSERT_NE(window(), nullptr);
    ASSERT_EQ(logic().getUITaskLog(), window());
    EXPECT_TRUE(log().isVisible());
    EXPECT_EQ(logic().getCurTaskType(), 1);
    EXPECT_TRUE(logic().getIsAccept()) << "163 answered the accepted main task";
    EXPECT_EQ(shownBars(), std::vector<int>{101});
    EXPECT_EQ(bars().getBar(0)->getTaskBarLabel1()->getString(), "[30]Wolves(#3101)");
    EXPECT_EQ(textOf(bars().getBar(0)->getTaskBarLabel2()),
              "#2204{link#scene:20101,x:30,y:40,dis:3,npc:0}Wolf{/link}(0/5)");
    // The number in brackets is the count of tasks of that type in the list shown, here task 101
    // alone.
    EXPECT_EQ(tabTitle(0), "#2078(1)");
    EXPECT_EQ(tabTitle(1), "#2679(0)") << "a type without tasks shows its count 0";
    EXPECT_TRUE(tabs().getTab(0)->isHighlighted());
    EXPECT_FALSE(tabs().getTab(1)->isHighlighted());
    EXPECT_TRUE(log().getTaskAcceptBtn()->isHighlighted());
    EXPECT_FALSE(log().getTaskCanAcceptBtn()->isHighlighted());

    // Another type and list, then 149 closes and 149 reopens on them.
    press(tabs(), "onClickTaskLeftBtn6:");
    press(log(), "onClickTaskCanAcceptBtn:");
    EXPECT_EQ(logic().getCurTaskType(), 10);
    EXPECT_TRUE(shownBars().empty()) << "no task of the type can be accepted";
    EXPECT_EQ(tabTitle(5), "#2457(0)");
    // The opening event works as a switch: raised while the log is visible, it closes it.
    raise(Events::CE_UI_TASKLOG_OPEN);
    EXPECT_FALSE(log().isVisible());
    // With task 101 gone there is nothing left to follow, and the reopened log still returns to
    // type 10 and its can-accept list.
    store().delAccept(101);
    raise(Events::CE_UI_TASKLOG_OPEN);
    EXPECT_TRUE(log().isVisible());
    EXPECT_EQ(logic().getCurTaskType(), 10);
    EXPECT_FALSE(logic().getIsAccept());
    // Three opening events were raised, but the one that closed the window does not count.
    EXPECT_EQ(logic().getOpenCount(), 2);
    EXPECT_TRUE(log().getTaskCanAcceptBtn()->isHighlighted());
    press(log(), "onClickTaskCloseBtn:");
    EXPECT_FALSE(log().isVisible());
}

TEST_F(TaskLogTest, TheCanAcceptListShowsTheFirstThirtyAndTheCountTheEventAnswered) {
    raise(Events::CE_UI_TASKLOG_OPEN);
    ASSERT_NE(window(), nullptr);
    press(tabs(), "onClickTaskLeftBtn2:");
    press(log(), "onClickTaskCanAcceptBtn:");
    // Task 104 and the 29 ids from 2001 to 2029 fill the thirty bars; 2030 to 2035 find no room.
    std::vector<int> expected = {104};
    for (int i = 1; i <= 29; ++i)
        expected.push_back(2000 + i);
    EXPECT_EQ(shownBars(), expected) << "table order, stopped at thirty bars";
    EXPECT_TRUE(bars().isFull());
    EXPECT_EQ(tabTitle(1), "#2679(30)") << "event 166 stops counting at thirty";
    EXPECT_EQ(bars().getBar(1)->getTaskBarLabel1()->getString(), "[0]B1(#6625)");
    EXPECT_TRUE(bars().getBar(1)->getTaskBarTrackBtn()->isVisible());
    EXPECT_TRUE(bars().getBar(1)->getTaskBarTeleportBtn()->isVisible());

    // A bag change while open refills the list and closes the detail.
    pressBar(0, "onClickTaskBarBtn:");
    EXPECT_TRUE(logic().isDetailVisible());
    // Once accepted, 104 leaves the can-accept list, so 2001 moves to the front when the list is
    // refilled.
    store().addAccept(104, 0);
    raise(Events::CE_UI_PACKAGE_UPDATE);
    EXPECT_FALSE(logic().isDetailVisible());
    EXPECT_EQ(shownBars().front(), 2001);
    // Hidden, the bag no longer reaches the window.
    raise(Events::CE_UI_TASKLOG_CLOSE);
    // Now 104 could be accepted again and a refill would put it first. That 2001 stays in front
    // shows that the hidden window ignored the bag event.
    store().delAccept(104);
    raise(Events::CE_UI_PACKAGE_UPDATE);
    EXPECT_EQ(shownBars().front(), 2001);
}

TEST_F(TaskLogTest, TheTrackedTaskIsKeptSetAndDroppedThroughItsEvents) {
    Raised heard({Events::CE_UI_TASKLOG_UPDATETRACKTASKID});
    store().addAccept(101, 0);
    raiseWith(Events::CE_UI_TASKLOG_SETTRACKTASKID, -1);
    EXPECT_EQ(heard.counts[Events::CE_UI_TASKLOG_UPDATETRACKTASKID], 0);
    EXPECT_EQ(tracked(), std::make_pair(-1, 0)) << "-1 changes nothing";
    raiseWith(Events::CE_UI_TASKLOG_SETTRACKTASKID, 101);
    EXPECT_EQ(heard.counts[Events::CE_UI_TASKLOG_UPDATETRACKTASKID], 1);
    EXPECT_EQ(tracked(), std::make_pair(101, 1)) << "154 stores the task's accepted state";

    // Still accepted: the next update keeps it; handed in, it is dropped silently.
    raise(Events::CE_UI_TASKLOG_UPDATE);
    EXPECT_EQ(tracked(), std::make_pair(101, 1));
    // Handing in a task takes both steps: it leaves the accepted list and is recorded as complete.
    store().delAccept(101);
    store().addComplete(101, 1);
    raise(Events::CE_UI_TASKLOG_UPDATE);
    EXPECT_EQ(tracked(), std::make_pair(-1, 0));
    EXPECT_EQ(heard.counts[Events::CE_UI_TASKLOG_UPDATETRACKTASKID], 1) << "no 152 for the drop";

    // Without a payload both are reported and ignored.
    for (int id : {Events::CE_UI_TASKLOG_GETTRACKTASKID, Events::CE_UI_TASKLOG_SETTRACKTASKID}) {
        // Cleared in each round, so the report for the first event cannot pass for the second
        // one's.
        engine::clearMessageBoxes();
        raise(id);
        EXPECT_TRUE(reported("pParam")) << id;
    }

    // From the can-accept list the flag is false, even for an accepted task.
    store().addAccept(103, 0);
    raise(Events::CE_UI_TASKLOG_OPEN);
    press(tabs(), "onClickTaskLeftBtn1:");
    press(log(), "onClickTaskCanAcceptBtn:");
    pressBar(0, "onClickTaskBarTrackBtn:");
    const int first = bars().getBar(0)->getTaskID();
    EXPECT_EQ(tracked(), std::make_pair(first, 0));
    // Selects 103 by id while the can-accept list stays current. The track button takes its flag
    // from that list, hence 0 for a task that is accepted.
    logic().updateTaskDesc(103);
    press(*logic().getUITaskLogDetail(), "onClickTaskDescTrackBtn:");
    EXPECT_EQ(tracked(), std::make_pair(103, 0));
    // The event asks the task store instead of the list, so the same task is now tracked with flag
    // 1.
    raiseWith(Events::CE_UI_TASKLOG_SETTRACKTASKID, 103);
    EXPECT_EQ(tracked(), std::make_pair(103, 1));

    // The track outlives the window and goes with the HUD's reset.
    hudLayer->getUIMainLogic()->resetUILogics();
    EXPECT_EQ(tracked(), std::make_pair(-1, 0));
    EXPECT_EQ(logic().getOpenCount(), 0);
}

TEST_F(TaskLogTest, CancellingSendsTheRequestOnlyForAnAcceptedTask) {
    GameServerPeer peer;
    testsupport::selectGameServer(peer);
    NetManager::getInstance()->startConnServerThread();
    // Connecting already sends a frame. Waiting for it here keeps it out of the count taken next,
    // which the final comparison builds on.
    ASSERT_TRUE(testsupport::pollSocketUntil([&] { return !peer.frames().empty(); }));
    const std::size_t before = peer.frames().size();

    store().addAccept(101, 0);
    raise(Events::CE_UI_TASKLOG_OPEN);
    press(log(), "onClickTaskCanAcceptBtn:");
    ASSERT_FALSE(shownBars().empty());
    // Comes from the can-accept list, so a cancel for this task must not reach the server.
    const int notAccepted = bars().getBar(0)->getTaskID();
    pressBar(0, "onClickTaskBarCancelBtn:");
    EXPECT_EQ(logic().getSelectTaskID(), -1) << "the selection is cleared all the same";
    // The press above cleared the selection, so the task is selected again before the same cancel
    // is tried from the detail page.
    logic().updateTaskDesc(notAccepted);
    press(*logic().getUITaskLogDetail(), "onClickTaskDescCancelBtn:");
    // The cancel just before emptied the selection, so this press passes on -1 instead of the task
    // shown on the page.
    press(*logic().getUITaskLogDetail(), "onClickTaskDescTrackBtn:");
    EXPECT_EQ(tracked().first, -1) << "the track follows the cleared selection";
    EXPECT_FALSE(log().isVisible()) << "a new track starts the walk, which closes the log";

    // A bar press from a button outside a bar does nothing.
    raise(Events::CE_UI_TASKLOG_OPEN);
    press(log(), "onClickTaskAcceptBtn:");
    ASSERT_EQ(shownBars(), std::vector<int>{101});
    Raised heard({168});
    // Two senders that belong to no bar: a button from elsewhere in the log and no sender at all.
    for (engine::Ref* sender :
         {static_cast<engine::Ref*>(log().getTaskCloseBtn()), static_cast<engine::Ref*>(nullptr)})
        press(*bars().getBar(0), "onClickTaskBarTeleportBtn:", sender);
    EXPECT_EQ(heard.counts[168], 0);
    EXPECT_TRUE(log().isVisible());

    pressBar(0, "onClickTaskBarCancelBtn:");
    // Frames reach the peer some time after the press, so the test waits for the count to grow
    // instead of reading it at once.
    ASSERT_TRUE(testsupport::pollSocketUntil([&] { return peer.frames().size() > before; }));
    const auto frames = peer.frames();
    // If either refused cancel had been sent, it would show up here as an extra frame.
    EXPECT_EQ(frames.size(), before + 1) << "only the accepted task's cancel was sent";
    // The body is the task id alone as four bytes, highest byte first: 0, 0, 0, 101.
    EXPECT_EQ(frames.back(), GameServerPeer::payload(10265, bytes({0, 0, 0, 101})));
}

TEST_F(TaskLogTest, TheDetailShowsTheTaskWithItsRewardsAndTheBarTeleports) {
    store().addAccept(101, 0);
    raise(Events::CE_UI_TASKLOG_OPEN);
    pressBar(0, "onClickTaskBarBtn:");
    ASSERT_TRUE(logic().isDetailVisible());
    EXPECT_EQ(logic().getSelectTaskID(), 101);
    EXPECT_EQ(textOf(desc().getTaskTarget()),
              "#2204{link#scene:20101,x:30,y:40,dis:3,npc:0}Wolf{/link}(0/5)");
    // Gold, copper, experience, true qi.
    const char* const lines[] = {"#2921:3", "#4970:20", "#2980:500", "#2912:7"};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(desc().getRewardLine(i)->getString(), lines[i]);
    EXPECT_TRUE(logic().getUITaskLogDetail()->getTaskDescTrackBtn()->isEnabled());
    // Task 101 is accepted and still cannot be cancelled, while 3001 below can without being
    // accepted: the button follows the cancel flag in the task's row, not its accepted state.
    EXPECT_FALSE(logic().getUITaskLogDetail()->getTaskDescCancelBtn()->isEnabled());
    press(*logic().getUITaskLogDetail(), "onClickTaskDescCloseBtn:");
    EXPECT_FALSE(logic().isDetailVisible());

    // Ten rewards, one for job 3: nine for this job, eight shown without a gap.
    logic().updateTaskDesc(3001);
    EXPECT_EQ(desc().getRewardLine(0)->getString(), "#2980:500");
    EXPECT_EQ(desc().getRewardLine(1)->getString(), "");
    // Count 2 is missing because that reward is for job 3, and the next ones close the gap. Count
    // 10 would be the ninth and finds no slot.
    const int counts[] = {1, 3, 4, 5, 6, 7, 8, 9};
    for (std::size_t i = 0; i < UITaskDesc::kRewardSlotCount; ++i) {
        EXPECT_TRUE(desc().getRewardSlot(i)->isVisible()) << i;
        EXPECT_EQ(desc().getRewardSlot(i)->m_nItemNum, counts[i]) << i;
    }
    EXPECT_TRUE(logic().getUITaskLogDetail()->getTaskDescCancelBtn()->isEnabled());
    EXPECT_EQ(desc().getTaskDescribe()->getString(), "") << "not accepted: the row's publish text";

    // Teleport from a bar: 168 with the task, and the window closes.
    Raised heard({168});
    // The detail page shows 3001, but the first bar still belongs to 101, and the bar's task is
    // the one sent with the event.
    pressBar(0, "onClickTaskBarTeleportBtn:");
    ASSERT_EQ(heard.counts[168], 1);
    EXPECT_EQ(heard.payloads[0].nParam1[0], 101);
    EXPECT_FALSE(log().isVisible());
}

// The book closed while its detail page shows (its close, a bar's teleport, the track's walk) takes the page
// off the UI stack with it.
TEST_F(TaskLogTest, ClosingTheBookTakesItsDetailPageOffTheStack) {
    store().addAccept(101, 0);
    // The second round opens the same window again, so it also shows that the page can return to
    // the stack after being taken off.
    for (const char* close : {"onClickTaskCloseBtn:", "onClickTaskBarTeleportBtn:"}) {
        SCOPED_TRACE(close);
        raise(Events::CE_UI_TASKLOG_OPEN);
        pressBar(0, "onClickTaskBarBtn:");
        // Both looks at the UI stack come after a tick, so they see it once a frame has passed.
        tick();
        ASSERT_TRUE(logic().isDetailVisible());
        ASSERT_TRUE(UIManager::getInstance()->getUIArray()->containsObject(logic().getUITaskLogDetail()));
        // The close button belongs to the log itself, whereas the teleport handler sits on a bar
        // and needs that bar's button as sender.
        if (std::string(close) == "onClickTaskCloseBtn:")
            press(log(), close);
        else
            pressBar(0, close);
        tick();
        EXPECT_FALSE(log().isVisible());
        EXPECT_FALSE(logic().isDetailVisible());
        // The page object itself lives on after closing; it has only left the stack.
        EXPECT_FALSE(UIManager::getInstance()->getUIArray()->containsObject(logic().getUITaskLogDetail()));
    }
}
