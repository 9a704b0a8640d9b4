/*
 * Drives the task log window: it answers the open, close, update and tracking events, reads the
 * tasks and pushes the results into the window's parts. Tab presses and update events lead to
 * updateUI, which remembers the shown type and list for the next refresh. A bar press sets
 * m_nSelectTaskID, which the track, cancel and teleport actions then read. The tracked task is
 * kept apart from the selected one. Window and logic point at each other, so whichever goes first
 * detaches itself from the other.
 */
#include "manager/ui/uimain/task/UITaskLogLogic.h"

#include <map>
#include <memory>
#include <vector>

#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"
#include "common/utils/MyAssert.h"
#include "data/DataManager.h"
#include "data/player/NetPlayerData.h"
#include "data/task/TaskData.h"
#include "data/task/TaskLogic.h"
#include "data/task/TaskPacket.h"
#include "db/DBManager.h"
#include "engine/base/Log.h"
#include "manager/ui/uimain/task/UITaskDesc.h"
#include "manager/ui/uimain/task/UITaskList.h"
#include "manager/ui/uimain/task/UITaskListBar.h"
#include "manager/ui/uimain/task/UITaskLog.h"
#include "manager/ui/uimain/task/UITaskLogDetail.h"
#include "manager/ui/uimain/task/UITaskTypeList.h"

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/task/UITaskLogLogic";
constexpr int kTeleportEvent = 168;

int raise(int id, Events::EVENTPARAM* param = nullptr) {
    return Events::EventInterface::ExecuteCallbackEvent(id, param);
}

// Registering, counting and removing all use this one value, so that listenToBag finds the entry
// it pushed.
Events::EVENT_EXE handler() {
    return static_cast<Events::EVENT_EXE>(&UITaskLogLogic::onEvent);
}

// The attribute reward lines in the order the popup shows them.
const std::string TASKATTRREWARD::DESC::*const kRewardLineOrder[] = {
    &TASKATTRREWARD::DESC::gold, &TASKATTRREWARD::DESC::copper, &TASKATTRREWARD::DESC::experience,
    &TASKATTRREWARD::DESC::zhenqi};

// Without player data the job is 0, and fillRewards then shows only the rewards whose own job is
// 0.
int ownJob() {
    const NetPlayerData* player = DataManager::getInstance()->m_pNetPlayerData.get();
    return player ? player->m_nJob : 0;
}

} // namespace

UITaskLogLogic* UITaskLogLogic::create() {
    auto* logic = new UITaskLogLogic();
    logic->init();
    return logic;
}

UITaskLogLogic::~UITaskLogLogic() {
    // Clears the pointers in the window and its parts, so that later presses do not reach a
    // destroyed logic.
    if (m_pUITaskLog)
        m_pUITaskLog->detachLogic();
}

bool UITaskLogLogic::init() {
    // CE_UI_PACKAGE_UPDATE is left out here: listenToBag adds it only while the window is shown.
    for (const Events::CallbackEventID id :
         {Events::CE_UI_TASKLOG_OPEN, Events::CE_UI_TASKLOG_CLOSE, Events::CE_UI_TASKLOG_UPDATE,
          Events::CE_UI_TASKLOG_GETTRACKTASKID, Events::CE_UI_TASKLOG_SETTRACKTASKID})
        Events::EventInterface::PushCallbackEvent(id, this, handler());
    return true;
}

void UITaskLogLogic::OnReset() {
    // A count of 0 sends the next showUI through firstOpenUI again, and TASKTYPE_NONE keeps
    // updateUI idle until a type is chosen.
    m_nOpenCount = 0;
    m_nCurTaskType = TASKTYPE_NONE;
    m_bIsAccept = false;
    m_nSelectTaskID = -1;
    m_bTrackTaskIsAccept = false;
    m_nTrackTaskID = -1;
}

int UITaskLogLogic::onEvent(Events::EventInfo& info) {
    switch (info.eventID) {
    case Events::CE_UI_TASKLOG_OPEN:
        showUI();
        break;
    case Events::CE_UI_TASKLOG_CLOSE:
        hideUI();
        break;
    case Events::CE_UI_PACKAGE_UPDATE:
    case Events::CE_UI_TASKLOG_UPDATE:
        // A bag change and a task update both refresh a visible window. The popup is closed
        // because updateUI has just emptied its description.
        if (isVisible()) {
            updateUI(m_nCurTaskType, m_bIsAccept);
            showDetail(false);
        }
        if (info.eventID == Events::CE_UI_TASKLOG_UPDATE)
            updateTaskTrack();
        break;
    case Events::CE_UI_TASKLOG_GETTRACKTASKID:
        if (!info.executeParam) {
            MyAssert(kSource, __LINE__, "onEvent", "pParam", "%s", "");
            break;
        }
        // The answer goes back in the caller's own parameter: the id, -1 for no tracked task, then
        // 1 if it was accepted.
        info.executeParam->nParam1[0] = m_nTrackTaskID;
        info.executeParam->nParam1[1] = m_bTrackTaskIsAccept ? 1 : 0;
        break;
    case Events::CE_UI_TASKLOG_SETTRACKTASKID: {
        if (!info.executeParam) {
            MyAssert(kSource, __LINE__, "onEvent", "pParam", "%s", "");
            break;
        }
        const int taskId = info.executeParam->nParam1[0];
        // An id of -1 is ignored, so this event cannot be used to clear the tracking.
        if (taskId == -1)
            break;
        TaskData* store = TaskLogic::getTaskData();
        // Without a task store the task counts as not accepted, but it is still tracked.
        setTaskTrack(taskId, store && store->isAccept(taskId));
        break;
    }
    default:
        engine::checkLine(kSource, "onEvent", __LINE__);
        break;
    }
    return 1;
}

// ---- the window ----

void UITaskLogLogic::setUI(UITaskLog* window) {
    // The parts are cached together with the window and become null together with it.
    m_pUITaskLog = window;
    m_pUITaskTypeList = window ? window->getTypeList() : nullptr;
    m_pUITaskList = window ? window->getTaskList() : nullptr;
    m_pUITaskDesc = window ? window->getDesc() : nullptr;
    m_pUITaskLogDetail = window ? window->getDetail() : nullptr;
}

void UITaskLogLogic::forgetUI(UITaskLog* window) {
    // A window that is no longer the current one must not wipe the pointers to its successor.
    if (m_pUITaskLog != window)
        return;
    listenToBag(false);
    setUI(nullptr);
}

bool UITaskLogLogic::isVisible() const {
    return m_pUITaskLog && m_pUITaskLog->isVisible();
}

bool UITaskLogLogic::isDetailVisible() const {
    return m_pUITaskLogDetail && m_pUITaskLogDetail->isVisible();
}

void UITaskLogLogic::listenToBag(bool listen) {
    // The present registration is looked up first, so repeated calls neither push the handler
    // twice nor remove a missing one.
    const bool listening = Events::EventInterface::GetCallbackEventCountByMemberFunc(
                               Events::CE_UI_PACKAGE_UPDATE, this, handler()) > 0;
    if (listen && !listening)
        Events::EventInterface::PushCallbackEvent(Events::CE_UI_PACKAGE_UPDATE, this, handler());
    else if (!listen && listening)
        Events::EventInterface::DelCallbackEventByMemberFunc(Events::CE_UI_PACKAGE_UPDATE, this, handler());
}

void UITaskLogLogic::showDetail(bool shown) {
    // Acts only on a real change, since callers hide the popup without knowing whether it is open.
    if (m_pUITaskLogDetail && m_pUITaskLogDetail->isVisible() != shown)
        m_pUITaskLogDetail->setIsClickAndVisible(shown, true);
}

void UITaskLogLogic::showUI() {
    if (!m_pUITaskLog) {
        engine::checkLine(kSource, "showUI", __LINE__);
        return;
    }
    m_pUITaskLog->changeVisibleState();
    // The state is read back because changeVisibleState can hide the window as well as show it.
    const bool shown = m_pUITaskLog->isVisible();
    listenToBag(shown);
    if (!shown)
        return;
    showDetail(false);
    // The first opening lets firstOpenUI choose type and list; later ones return to what was last
    // shown.
    if (m_nOpenCount++ == 0)
        firstOpenUI();
    else
        updateUI(m_nCurTaskType, m_bIsAccept);
}

void UITaskLogLogic::hideUI() {
    // The same changeVisibleState call also opens the window, so a hidden one has to stop here.
    if (!isVisible())
        return;
    // The detail page goes with the book: hidden with it but left stacked, it would keep the back key and
    // stand on the stack over whatever opens next.
    showDetail(false);
    m_pUITaskLog->changeVisibleState();
    listenToBag(false);
}

void UITaskLogLogic::firstOpenUI() {
    Events::EVENTPARAM first;
    // Set to -1 beforehand, so that a listener that fills in no task can be told from one that
    // does. In the answer, the first number is the task id and the second is nonzero for the
    // accepted list.
    first.nParam1[0] = -1;
    if (raise(Events::CE_TASK_FIRSTTARGET, &first) <= 0 || first.nParam1[0] == -1)
        return;
    const AutoTaskLogic task(TaskLogicManager::createLogic(first.nParam1[0]));
    if (task)
        updateUI(task->getType(), first.nParam1[1] != 0);
}

// ---- the lists ----

void UITaskLogLogic::updateUI(int type, bool accepted) {
    // Covers refreshes and list tab presses made before any type was chosen.
    if (type == TASKTYPE_NONE)
        return;
    m_nCurTaskType = type;
    m_bIsAccept = accepted;
    if (m_pUITaskLog)
        m_pUITaskLog->topAll();
    // The listener fills this local map through the pointer during the call, so the pointer is of
    // no use after updateUI ends.
    std::map<int, int> counts;
    Events::EVENTPARAM query;
    query.nParam1[0] = accepted ? 1 : 0;
    query.pParam[1] = &counts;
    if (raise(Events::CE_TASK_TASKNUMOFTYPELIST, &query) > 0 && m_pUITaskTypeList) {
        m_pUITaskTypeList->clearTaskNum();
        // Goes through the tabs rather than the map, so a type missing from the counts gets 0
        // instead of being left out.
        for (int tab = 0; tab < static_cast<int>(UITaskTypeList::kTabCount); ++tab) {
            const int tabType = UITaskTypeList::typeOfTab(tab);
            const auto found = counts.find(tabType);
            m_pUITaskTypeList->setTaskNumOfTaskType(tabType, found == counts.end() ? 0 : found->second);
        }
    }
    if (m_pUITaskLog)
        m_pUITaskLog->setSelectAccept(accepted);
    if (m_pUITaskTypeList)
        m_pUITaskTypeList->setSelect(type);
    // insertTask only shows bars and isFull counts the visible ones, so the old bars have to be
    // hidden before either fill.
    if (m_pUITaskList)
        m_pUITaskList->hideAllTask();
    if (m_pUITaskDesc)
        m_pUITaskDesc->resetUI();
    if (accepted)
        fillAcceptList(type);
    else
        fillCanAcceptList(type);
}

TASKLISTBAR UITaskLogLogic::barOfTask(const TaskLogic& task, bool canCancel) {
    TASKLISTBAR bar;
    bar.taskId = task.getTaskID();
    // Level 12 and the text "Hunt" give "[12]Hunt".
    bar.name = "[" + std::to_string(task.getAcceptLevel()) + "]" + task.getShowNameAndStatus();
    bar.target = task.getFirstShowTarget();
    bar.showTrack = true;
    bar.canCancel = canCancel;
    bar.showTeleport = true;
    return bar;
}

void UITaskLogLogic::fillAcceptList(int type) {
    // The index moves on only for tasks of the wanted type, so the bars fill without gaps. Tasks
    // past the 30th are dropped by insertTask.
    int index = 0;
    TaskLogicManager::forEachAccepted(
        [&](TaskLogic& task) {
            if (task.getType() == type && m_pUITaskList)
                m_pUITaskList->insertTask(barOfTask(task, task.getCancelFlag()), index++);
            return true;
        },
        kSource, "updateUI");
}

void UITaskLogLogic::fillCanAcceptList(int type) {
    int index = 0;
    TaskLogicManager::forEachInTable([&](TaskLogic& task) {
        if (task.getType() == type && task.isCanAccept() && m_pUITaskList)
            m_pUITaskList->insertTask(barOfTask(task, false), index++);
        // Turns false once the 30 bars are shown, as further tasks would have no bar to go to.
        return !(m_pUITaskList && m_pUITaskList->isFull());
    });
}

// ---- the detail ----

void UITaskLogLogic::updateTaskDesc(int taskId) {
    // A bar that was never filled has the id -1.
    if (taskId == -1)
        return;
    // Stored before the checks below, so track and cancel act on this task even if its details
    // cannot be read.
    m_nSelectTaskID = taskId;
    TaskData* store = TaskLogic::getTaskData();
    if (!store)
        return;
    showDetail(true);
    const std::unique_ptr<TaskLogic> task =
        TaskLogicManager::createLogicOrReport(taskId, kSource, __LINE__, "updateTaskDesc");
    if (!task)
        return;
    if (m_pUITaskDesc) {
        // Taken from the store and not from m_bIsAccept, so the texts fit the task's present state
        // even if the list on show is older.
        const bool accepted = store->isAccept(taskId);
        m_pUITaskDesc->setDescribe(accepted ? task->getAcceptDesc() : task->getNoAcceptDesc());
        m_pUITaskDesc->setTarget(accepted ? task->getAcceptTrack() : task->getNoAcceptTrack());
        fillRewards(*task);
    }
    if (m_pUITaskLogDetail)
        m_pUITaskLogDetail->setTaskTrackAndCancelState(true, task->getCancelFlag());
}

void UITaskLogLogic::fillRewards(const TaskLogic& task) {
    TASKATTRREWARD::DESC lines;
    if (task.getAttrRewardDesc(lines)) {
        for (std::size_t i = 0; i < UITaskDesc::kRewardLineCount; ++i)
            m_pUITaskDesc->setRewardLine(i, std::string());
        std::size_t next = 0;
        for (const auto line : kRewardLineOrder)
            if (!(lines.*line).empty())
                m_pUITaskDesc->setRewardLine(next++, lines.*line);
    }
    // Done before the early return, so that a task without item rewards does not show the slots of
    // the task before it.
    m_pUITaskDesc->hideRewardSlots();
    std::vector<TASKITEMREWARD> rewards;
    if (!task.getItemReward(rewards))
        return;
    const int job = ownJob();
    DBManager* db = DBManager::getInstance();
    std::size_t next = 0;
    for (const TASKITEMREWARD& reward : rewards) {
        // Job 0 marks a reward for everyone. For a player of job 2, rewards for jobs 0, 1 and 2
        // come down to the first and the third, in slots 0 and 1.
        if (reward.job != 0 && reward.job != job)
            continue;
        // Counts only rewards that passed the job test; a ninth one is not shown.
        if (next >= UITaskDesc::kRewardSlotCount)
            break;
        UIItemAction* slot = m_pUITaskDesc->getRewardSlot(next++);
        if (!slot)
            continue;
        slot->setItemIconID(db ? db->queryGoodBigIcon(reward.itemId) : 0);
        slot->setItemNum(reward.count);
        slot->setEffectEquipColorWithGoodID(reward.itemId);
        slot->setVisible(true);
    }
}

// ---- the track ----

void UITaskLogLogic::setTaskTrack(int taskId, bool accepted) {
    // Both values are stored before the event, which carries no parameter: a listener has to ask
    // for them with CE_UI_TASKLOG_GETTRACKTASKID.
    m_nTrackTaskID = taskId;
    m_bTrackTaskIsAccept = accepted;
    raise(Events::CE_UI_TASKLOG_UPDATETRACKTASKID);
}

void UITaskLogLogic::updateTaskTrack() {
    if (m_nTrackTaskID == -1)
        return;
    const std::unique_ptr<TaskLogic> task =
        TaskLogicManager::createLogicOrReport(m_nTrackTaskID, kSource, __LINE__, "updateTaskTrack");
    // Tracking lasts while the task is accepted or can be accepted. In other states, or if its
    // logic cannot be created, the fields are cleared directly, without an event.
    if (task && (task->isAccept() || task->isCanAccept()))
        return;
    m_nTrackTaskID = -1;
    m_bTrackTaskIsAccept = false;
}

void UITaskLogLogic::onTaskTrack() {
    // The track button of a bar also comes here, so an open popup switches to the newly selected
    // task.
    if (isDetailVisible())
        updateTaskDesc(m_nSelectTaskID);
    setTaskTrack(m_nSelectTaskID, m_bIsAccept);
}

void UITaskLogLogic::onTaskCancel() {
    const int taskId = m_nSelectTaskID;
    // Cleared before the checks, so a second cancel does nothing until a task is selected again.
    m_nSelectTaskID = -1;
    if (taskId == -1)
        return;
    const std::unique_ptr<TaskLogic> task =
        TaskLogicManager::createLogicOrReport(taskId, kSource, __LINE__, "onTaskCancel");
    // Only the request is sent here; the lists stay as they are until an update event arrives.
    if (task && task->isAccept())
        TaskPacket::requestTaskCancel(taskId);
}

void UITaskLogLogic::onTaskTeleport() {
    Events::EVENTPARAM teleport;
    teleport.nParam1[0] = m_nSelectTaskID;
    raise(kTeleportEvent, &teleport);
}

// ---- presses ----

UITaskListBar* UITaskLogLogic::barOf(engine::Ref* sender, const char* function) const {
    // The bar must be the button's direct parent. A null sender or another parent gives null, and
    // callers then do nothing.
    auto* button = dynamic_cast<engine::Node*>(sender);
    auto* bar = button ? dynamic_cast<UITaskListBar*>(button->getParent()) : nullptr;
    if (!bar)
        engine::checkLine(kSource, function, __LINE__);
    return bar;
}

void UITaskLogLogic::onClickButtonCallBack_TaskAcceptBtn(engine::Ref*, engine::ControlEvent) {
    // Changes the list but keeps the type, while the type tabs below do the reverse.
    updateUI(m_nCurTaskType, true);
}

void UITaskLogLogic::onClickButtonCallBack_TaskCanAcceptBtn(engine::Ref*, engine::ControlEvent) {
    updateUI(m_nCurTaskType, false);
}

void UITaskLogLogic::onClickButtonCallBack_TaskCloseBtn(engine::Ref*, engine::ControlEvent) {
    hideUI();
}

// Button names count from 1 and tabs from 0: TaskLeftBtn1 asks for typeOfTab(0) and TaskLeftBtn6
// for typeOfTab(5).
#define TASKLOG_TAB_PRESS(N)                                                                                 \
    void UITaskLogLogic::onClickButtonCallBack_TaskLeftBtn##N(engine::Ref*, engine::ControlEvent) {          \
        updateUI(UITaskTypeList::typeOfTab(N - 1), m_bIsAccept);                                             \
    }
TASKLOG_TAB_PRESS(1)
TASKLOG_TAB_PRESS(2)
TASKLOG_TAB_PRESS(3)
TASKLOG_TAB_PRESS(4)
TASKLOG_TAB_PRESS(5)
TASKLOG_TAB_PRESS(6)
#undef TASKLOG_TAB_PRESS

void UITaskLogLogic::onClickButtonCallBack_TaskBarBtn(engine::Ref* sender, engine::ControlEvent) {
    if (UITaskListBar* bar = barOf(sender, "onClickButtonCallBack_TaskBarBtn"))
        updateTaskDesc(bar->getTaskID());
}

void UITaskLogLogic::onClickButtonCallBack_TaskBarTrackBtn(engine::Ref* sender, engine::ControlEvent) {
    if (UITaskListBar* bar = barOf(sender, "onClickButtonCallBack_TaskBarTrackBtn")) {
        // The selection has to be set first, because onTaskTrack takes its task from there.
        m_nSelectTaskID = bar->getTaskID();
        onTaskTrack();
    }
}

void UITaskLogLogic::onClickButtonCallBack_TaskBarCancelBtn(engine::Ref* sender, engine::ControlEvent) {
    if (UITaskListBar* bar = barOf(sender, "onClickButtonCallBack_TaskBarCancelBtn")) {
        m_nSelectTaskID = bar->getTaskID();
        onTaskCancel();
    }
}

void UITaskLogLogic::onClickButtonCallBack_TaskBarTeleportBtn(engine::Ref* sender, engine::ControlEvent) {
    if (UITaskListBar* bar = barOf(sender, "onClickButtonCallBack_TaskBarTeleportBtn")) {
        m_nSelectTaskID = bar->getTaskID();
        // Raised before the window closes; the window closes whatever the event returns.
        onTaskTeleport();
        hideUI();
    }
}

void UITaskLogLogic::onClickButtonCallBack_TaskDescTrackBtn(engine::Ref*, engine::ControlEvent) {
    // The popup's buttons belong to no bar, so they act on the task selected last.
    onTaskTrack();
}

void UITaskLogLogic::onClickButtonCallBack_TaskDescCancelBtn(engine::Ref*, engine::ControlEvent) {
    onTaskCancel();
}

void UITaskLogLogic::onClickButtonCallBack_TaskDescCloseBtn(engine::Ref*, engine::ControlEvent) {
    // Closes only the popup; the list and the selected task stay.
    showDetail(false);
}
