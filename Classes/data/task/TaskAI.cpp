/*
 * Holds the followed task, its next target and the target id of the last walk, and turns events
 * into new walks. onEvent() filters bag changes, picks the task with chooseTask(), stores its
 * target through updateFirstTarget(), shows it on the HUD and walks if the pause flag and
 * isExecute() allow it. execFirstTarget() hands the place to the link router and records the
 * target id that isExecute() compares next time. onAutoOnceTaskAI() uses none of this state; it
 * only names a guide task to TaskTeleportAI.
 */
#include "data/task/TaskAI.h"

#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"
#include "common/custom/ui/CustomLabelLinkManage.h"
#include "data/task/TaskData.h"
#include "data/task/TaskSingleton.h"
#include "data/task/TaskTeleportAI.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kSource = "Classes/data/task/TaskAI";

using Singleton = TaskSingleton<TaskAI>;

constexpr int kRegisteredEvents[] = {
    Events::CE_TASKAI_RUN,        Events::CE_TASKAI_STOP,
    Events::CE_ENTERSCENE,        Events::CE_UI_PACKAGE_UPDATEITEMNUMBYID,
    Events::CE_UI_TASKLOG_UPDATE, Events::CE_UI_TASKLOG_UPDATETRACKTASKID,
};

// The guide tasks taken up when their target map is entered, in this order.
constexpr int kAutoOnceTasks[] = {131, 908};

// A task of monster targets only.
constexpr int kMonsterOnlyTask = 1;

// The tracked task as the task log answers it, else the task the event
// service would follow first; -1 when neither answers.
int chooseTask() {
    // Slot 0 starts at -1, so a handler that runs without naming a task still reads as no task and
    // the second query gets its turn.
    Events::EVENTPARAM tracked;
    tracked.nParam1[0] = -1;
    if (Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_TASKLOG_GETTRACKTASKID, &tracked) > 0 &&
        tracked.nParam1[0] != -1)
        return tracked.nParam1[0];
    Events::EVENTPARAM first;
    first.nParam1[0] = -1;
    if (Events::EventInterface::ExecuteCallbackEvent(Events::CE_TASK_FIRSTTARGET, &first) > 0)
        return first.nParam1[0];
    return -1;
}

// Whether an accepted task still asks for the item (false only when the
// event service answers that none does).
bool anyTaskNeeds(int itemId) {
    Events::EVENTPARAM need;
    need.nParam1[0] = itemId;
    // A return of 0 counts as needed, so an unanswered query lets the bag change through, the
    // opposite of the default in NPCTaskStateManager.cpp.
    return Events::EventInterface::ExecuteCallbackEvent(Events::CE_TASK_ISNEEDITEMID, &need) == 0 ||
           need.nParam1[1] != 0;
}

bool handInPending() {
    return Events::EventInterface::GetCallbackEventCount(Events::CE_UI_TASK_CGSUBMIT) > 0;
}

} // namespace

TaskAI* TaskAI::getInstance() {
    return Singleton::get();
}

void TaskAI::destroyInstance() {
    Singleton::destroy();
}

bool TaskAI::hasInstance() {
    return Singleton::exists();
}

void TaskAI::OnReset() {
    m_nCurrentTaskID = -1;
    m_nCurrentKind = -1;
    m_currentTarget = TASKTARGET();
    m_nLastTargetID = -1;
    m_bPaused = false;
}

void TaskAI::registerEvent() {
    for (int id : kRegisteredEvents)
        Events::EventInterface::PushCallbackEvent(id, this, static_cast<Events::EVENT_EXE>(&TaskAI::onEvent));
}

int TaskAI::onEvent(Events::EventInfo& info) {
    const int id = info.eventID;
    switch (id) {
    case Events::CE_TASKAI_STOP:
        // Only the flag changes: the task and target stay, and later events go on updating them
        // and the HUD.
        m_bPaused = true;
        return 1;
    case Events::CE_ENTERSCENE:
        return 1;
    case Events::CE_TASKAI_RUN:
        m_bPaused = false;
        break;
    case Events::CE_UI_PACKAGE_UPDATEITEMNUMBYID:
    case Events::CE_UI_TASKLOG_UPDATE:
    case Events::CE_UI_TASKLOG_UPDATETRACKTASKID:
        break;
    default:
        engine::checkLine(kSource, "onEvent", __LINE__);
        return 1;
    }

    const bool bagChange = id == Events::CE_UI_PACKAGE_UPDATEITEMNUMBYID;
    // Bag changes during a hand-in are the hand-in's own.
    if (bagChange && handInPending())
        return 1;
    int itemId = 0;
    if (bagChange) {
        if (!info.executeParam) {
            engine::checkLine(kSource, "onEvent", __LINE__);
            return 1;
        }
        // Slot 0 carries the id of the item whose number changed; it is read for bag changes only,
        // so the other events may come without parameters.
        itemId = info.executeParam->nParam1[0];
    }
    const int taskId = chooseTask();
    // Leaving here, before anything is stored, keeps the target and the HUD as they were for an
    // item no task needs.
    if (bagChange && !anyTaskNeeds(itemId))
        return 1;

    updateFirstTarget(taskId, id);
    Events::EVENTPARAM shown;
    shown.nParam1[0] = m_nCurrentTaskID;
    shown.nParam1[1] = m_nCurrentKind;
    shown.nParam1[2] = m_currentTarget.targetId;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_MIAN_UPDATETASKTARGET, &shown);

    // The target is stored and shown by now, so a pause holds back the walk alone.
    if (taskId == -1 || m_bPaused)
        return 1;
    if (bagChange) {
        // The item may be needed by another accepted task; only one that the followed task itself
        // targets may start a walk.
        const std::unique_ptr<TaskLogic> task(TaskLogicManager::createLogic(taskId));
        if (!task || !task->isHaveTargetItemID(itemId))
            return 1;
    }
    // A change of the tracked task walks even to the target walked to last; every other event that
    // gets here must pass isExecute().
    if (id == Events::CE_UI_TASKLOG_UPDATETRACKTASKID || isExecute())
        execFirstTarget();
    return 1;
}

void TaskAI::updateFirstTarget(int taskId, int eventId) {
    int kind = TASKTARGET_NONE;
    TASKTARGET target;
    // With no task, no logic or finished kills, the empty kind and target are still stored below,
    // which clears the previous target.
    if (taskId != -1) {
        const std::unique_ptr<TaskLogic> task =
            TaskLogicManager::createLogicOrReport(taskId, kSource, __LINE__, "updateFirstTarget");
        if (task) {
            const bool killsDone = eventId == Events::CE_UI_TASKLOG_UPDATE &&
                                   task->getFuncType() == kMonsterOnlyTask && task->isCanSubmit();
            if (!killsDone)
                task->getFirstTargetInfo(kind, target);
        }
    }
    setCurrentTarget(taskId, kind, target);
}

bool TaskAI::isExecute() const {
    // After a walk to monster target 42, further kills leave the target at 42 and start no walk,
    // so the player is not pulled away from the fight; target 43 does start one. Ids are compared
    // without their kind.
    switch (m_nCurrentKind) {
    case TASKTARGET_MONSTER:
        return m_currentTarget.targetId != m_nLastTargetID;
    case TASKTARGET_ITEM:
        return m_currentTarget.targetId != m_nLastTargetID || m_currentTarget.npcId > 0;
    default:
        return true;
    }
}

void TaskAI::setCurrentTarget(int taskId, int kind, const TASKTARGET& target) {
    m_nCurrentTaskID = taskId;
    m_nCurrentKind = kind;
    m_currentTarget = target;
}

int TaskAI::getCurrentNPCID() const {
    return TaskTool::getTargetNPCID(m_nCurrentKind, m_currentTarget);
}

bool TaskAI::execFirstTarget() {
    // Returning before the last target id is recorded means a target without a map does not count
    // as walked to.
    if (m_currentTarget.sceneId == 0)
        return false;
    CustomLabelLinkManage::getInstance()->linkHandler(m_currentTarget.x, m_currentTarget.y,
                                                      m_currentTarget.sceneId, getCurrentNPCID());
    // Recorded for every kind, so a walk to an NPC in between makes the earlier monster group
    // count as new again.
    m_nLastTargetID = m_currentTarget.targetId;
    return true;
}

void onAutoOnceTaskAI(int sceneId) {
    TaskData* store = TaskLogic::getTaskData();
    if (!store)
        return;
    for (int taskId : kAutoOnceTasks) {
        // Only accepted tasks are looked up: the package need not carry both.
        if (!store->isAccept(taskId))
            continue;
        int kind = TASKTARGET_NONE;
        TASKTARGET target;
        TaskLogicManager::getFirstTargetInfo(taskId, kind, target, kSource, "onAutoOnceTaskAI");
        // Scene 0 means the task has no target place, so it must not match even when sceneId is 0.
        if (target.sceneId != 0 && target.sceneId == sceneId) {
            TaskTeleportAI::getInstance()->setTaskID(taskId);
            // The first match ends the search: with both tasks accepted and aimed at this scene,
            // 131 wins over 908.
            return;
        }
    }
}
