/*
 * Answers the event bus on task matters and keeps the tracked task current. registerEvent
 * subscribes one handler for the test event and for the rows of kEvents; onEvent then finds the
 * row by event id and hands it the payload. Handlers read their input from the payload's slots and
 * write answers back into the same payload, so the raiser reads them after the raise. Queries walk
 * the tasks with TaskLogicManager's visitors, where returning false ends the walk, while kills,
 * talks and actions go straight to the task store.
 */
#include "data/task/TaskEvent.h"

#include <algorithm>
#include <memory>

#include "Packets/analogyanimation/CGAnalogyAnimation.h"
#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "data/StaticVariable.h"
#include "data/task/TaskData.h"
#include "data/task/TaskLogic.h"
#include "data/task/TaskPacket.h"
#include "data/task/TaskSingleton.h"
#include "engine/base/Log.h"
#include "manager/map/GameMap.h"

namespace {

constexpr const char* kSource = "Classes/data/task/TaskEvent";

using Singleton = TaskSingleton<TaskEvent>;
using Param = Events::EVENTPARAM;

constexpr int kTestModeEvent = 206;
constexpr int kTeleportEvent = 168;

int raise(int id, Param* param = nullptr) {
    return Events::EventInterface::ExecuteCallbackEvent(id, param);
}

// What a hand-in starts: the scripted sequence asked of the server (0 for
// none) and the event that starts the next scene or guide step.
struct HandInRow {
    int task;
    int sequence;
    int event;
};
constexpr HandInRow kHandIns[] = {
    {TaskEvent::kAssistantTask, 4, 413},
    {TaskEvent::kSitTask, 2, 414},
    {183, 0, 275},
    {686, 0, 273},
    {140, 0, 274},
};

// A task without a row starts nothing. For kAssistantTask the packet with kind 4 goes out first,
// then event 413 is raised; 183 has sequence 0, so it only raises 275.
void startAfterHandIn(int taskId) {
    for (const HandInRow& row : kHandIns) {
        if (row.task != taskId)
            continue;
        if (row.sequence != 0) {
            Packets::CGAnalogyAnimation request;
            request.m_nKind = row.sequence;
            SocketOutputStream::SendPacket(&request);
        }
        raise(row.event);
    }
}

// Moves tracking along a chain of branch tasks: when a branch task was handed in, the first branch
// task in table order that it unlocks becomes the tracked one. Other task types leave the tracking
// alone.
void trackFollowUp(int taskId) {
    const std::unique_ptr<TaskLogic> task =
        TaskLogicManager::createLogicOrReport(taskId, kSource, __LINE__, "onEvent");
    if (!task || task->getType() != TASKTYPE_BRANCH)
        return;
    std::vector<int> followUps;
    // getFollowTaskIDList keeps only tasks acceptable now, so the hand-in must already be in the
    // store when this runs.
    TaskEvent::getFollowTaskIDList(followUps, taskId);
    for (int id : followUps) {
        const std::unique_ptr<TaskLogic> next(TaskLogicManager::createLogic(id));
        if (next && next->getType() == TASKTYPE_BRANCH) {
            Param tracked;
            tracked.nParam1[0] = id;
            raise(Events::CE_UI_TASKLOG_SETTRACKTASKID, &tracked);
            return;
        }
    }
}

// Slot 0 must be 1 and slot 1 holds the task id; any other payload is ignored.
void onHandIn(const Param& p) {
    const int taskId = p.nParam1[1];
    if (p.nParam1[0] != 1 || taskId == -1)
        return;
    startAfterHandIn(taskId);
    trackFollowUp(taskId);
}

void onFirstTarget(Param& p) {
    int taskId = -1;
    bool accepted = false;
    TaskEvent::getFirstTargetTask(taskId, accepted);
    p.nParam1[0] = taskId;
    p.nParam1[1] = accepted ? 1 : 0;
}

// Slot 0 carries the task id in and stays as it is; the seven target values go to slots 1 to 7, so
// the scene lands in slot 3 and the NPC in slot 7. Without a task the slots keep what the raiser
// put there, and the target's kind is not passed on.
void onFirstTargetOfTask(Param& p) {
    const int taskId = p.nParam1[0];
    if (taskId == -1)
        return;
    int kind = TASKTARGET_NONE;
    TASKTARGET target;
    if (!TaskLogicManager::getFirstTargetInfo(taskId, kind, target, kSource, "onEvent"))
        return;
    const int values[] = {target.targetId, target.count,    target.sceneId, target.x,
                          target.y,        target.distance, target.npcId};
    std::copy(std::begin(values), std::end(values), p.nParam1 + 1);
}

// Slot 0 chooses the count: 0 for acceptable tasks, any other value for accepted ones. The raiser
// owns the map, passed as the second pointer, and new counts are added to what it already holds.
void onTypeCounts(Param& p) {
    auto* counts = static_cast<std::map<int, int>*>(p.pParam[1]);
    if (!counts) {
        engine::checkLine(kSource, "onEvent", __LINE__);
        return;
    }
    if (p.nParam1[0] == 0)
        TaskEvent::getCanAcceptTaskNumOfTypeList(*counts);
    else
        TaskEvent::getAcceptTaskNumOfTypeList(*counts);
}

// The list comes as the first pointer here, unlike the map of onTypeCounts, which is the second.
void onAcceptedList(Param& p) {
    auto* list = static_cast<std::vector<int>*>(p.pParam[0]);
    if (!list) {
        engine::checkLine(kSource, "onEvent", __LINE__);
        return;
    }
    TaskEvent::getAcceptTaskIDList(*list);
}

void onTeleport(Param& p) {
    // The answer goes to slot 1. Walking and auto path are stopped whatever that answer is, even
    // for task -1.
    p.nParam1[1] = TaskEvent::onTeleport(p.nParam1[0]);
    if (GameMap* map = GameMap::getExistingInstance())
        map->stopPlayerMoveAndAutoPath();
}

// A newly accepted task becomes the tracked one, unless it already is.
void onAccepted(const Param& p) {
    const int taskId = p.nParam1[0];
    Param tracked;
    tracked.nParam1[0] = -1;
    // The -1 set above stands for no tracked task, and the answer counts only when the raise
    // returns more than 0. Skipping an equal id avoids setting the same task again.
    if (raise(Events::CE_UI_TASKLOG_GETTRACKTASKID, &tracked) > 0 && tracked.nParam1[0] == taskId)
        return;
    Param track;
    track.nParam1[0] = taskId;
    raise(Events::CE_UI_TASKLOG_SETTRACKTASKID, &track);
}

// Can be null, so the progress handlers below check it and drop the report without a store.
TaskData* store() {
    return TaskLogic::getTaskData();
}

void onKill(Param& p) {
    if (TaskData* tasks = store())
        tasks->trackTargetMonster(p.nParam1[0], p.nParam1[1]);
}

void onTalk(Param& p) {
    if (TaskData* tasks = store())
        tasks->trackTargetNPC(p.nParam1[0]);
}

void onAction(Param& p) {
    if (TaskData* tasks = store())
        tasks->trackTargetAction(static_cast<CHARACTER_TASKACTION>(p.nParam1[0]));
}

// The handler is a plain function pointer, so lambdas in the table must not capture. onAccepted
// and onHandIn take a const payload, which does not convert to this pointer type; hence their
// wrapping lambdas.
struct EventRow {
    int id;
    void (*handle)(Param& p);
};

// In the order of registration.
const EventRow kEvents[] = {
    {Events::CE_MONSTERKILLER, onKill},
    {Events::CE_NPCDIALOG, onTalk},
    {Events::CE_TASKACTION, onAction},
    {Events::CE_TASK_FIRSTTARGET, onFirstTarget},
    {Events::CE_TASK_FIRSTTARGETBYTASKID, onFirstTargetOfTask},
    {Events::CE_TASK_ISNEEDITEMID,
     [](Param& p) { p.nParam1[1] = TaskEvent::isNeedItemID(p.nParam1[0]) ? 1 : 0; }},
    {Events::CE_TASK_TASKNUMOFTYPELIST, onTypeCounts},
    {Events::CE_TASK_ACCEPTTASKIDLIST, onAcceptedList},
    {kTeleportEvent, onTeleport},
    {Events::CE_UI_TASK_ACCEPT, [](Param& p) { onAccepted(p); }},
    {Events::CE_TASK_SUBMITSUCESS, [](Param& p) { onHandIn(p); }},
};

void addCount(std::map<int, int>& counts, int type) {
    // A type not seen before starts at 0 through the map's operator[]. At 30 the next task gives
    // min(31, 30), so the count stays 30.
    int& count = counts[type];
    count = std::min(count + 1, TaskEvent::kTypeCountMax);
}

} // namespace

TaskEvent* TaskEvent::getInstance() {
    return Singleton::get();
}

void TaskEvent::destroyInstance() {
    Singleton::destroy();
}

void TaskEvent::registerEvent() {
    // All events share this one handler, so an id subscribed here needs a row in kEvents or its
    // own branch in onEvent.
    const auto handler = static_cast<Events::EVENT_EXE>(&TaskEvent::onEvent);
    Events::EventInterface::PushCallbackEvent(kTestModeEvent, this, handler);
    for (const EventRow& row : kEvents)
        Events::EventInterface::PushCallbackEvent(row.id, this, handler);
}

int TaskEvent::onEvent(Events::EventInfo& info) {
    if (info.eventID == kTestModeEvent) {
        ++StaticVariable::s_uTestModeLevel;
        return 1;
    }
    for (const EventRow& row : kEvents) {
        if (row.id != info.eventID)
            continue;
        // A raise without a payload carries nothing to answer into.
        if (info.executeParam)
            row.handle(*info.executeParam);
        return 1;
    }
    // Reached only by an id without a row; it is logged and still answered with 1.
    engine::checkLine(kSource, "onEvent", __LINE__);
    return 1;
}

int TaskEvent::getFirstAcceptTask(CHARACTER_TASKTYPE type) {
    int found = -1;
    TaskLogicManager::forEachAccepted(
        [&](TaskLogic& task) {
            // TASKTYPE_NONE acts as the wildcard. Returning true moves on to the next task; the
            // false below stops at the first match.
            if (type != TASKTYPE_NONE && task.getType() != type)
                return true;
            found = task.getTaskID();
            return false;
        },
        kSource, "getFirstAcceptTask");
    return found;
}

int TaskEvent::getFirstCanAcceptTask(CHARACTER_TASKTYPE type) {
    int found = -1;
    TaskLogicManager::forEachInTable([&](TaskLogic& task) {
        // The cheap type test comes first, so the accept conditions are run only for tasks of the
        // wanted type.
        if ((type != TASKTYPE_NONE && task.getType() != type) || !task.isCanAccept())
            return true;
        found = task.getTaskID();
        return false;
    });
    return found;
}

void TaskEvent::getFirstTargetTask(int& taskId, bool& accepted) {
    struct Rule {
        CHARACTER_TASKTYPE type;
        bool accepted;
    };
    // The order is the priority. With an accepted branch task 12 and an acceptable main task 30,
    // the first rule finds nothing and the second gives 30 with accepted false; task 12 would only
    // come third.
    constexpr Rule kRules[] = {
        {TASKTYPE_MAIN, true}, {TASKTYPE_MAIN, false}, {TASKTYPE_NONE, true}, {TASKTYPE_NONE, false}};
    for (const Rule& rule : kRules) {
        taskId = rule.accepted ? getFirstAcceptTask(rule.type) : getFirstCanAcceptTask(rule.type);
        accepted = rule.accepted;
        if (taskId != -1)
            return;
    }
    taskId = -1;
    accepted = false;
}

bool TaskEvent::isNeedItemID(int itemId) {
    bool needed = false;
    TaskLogicManager::forEachAccepted(
        [&](TaskLogic& task) {
            // Overwritten on each visit, but the walk stops at the first true, so the last value
            // is the answer.
            needed = task.isHaveTargetItemID(itemId);
            return !needed;
        },
        kSource, "isNeedItemID");
    return needed;
}

void TaskEvent::getFollowTaskIDList(std::vector<int>& list, int taskId) {
    TaskLogicManager::forEachInTable([&](TaskLogic& task) {
        if (task.getPremiseTaskID() == taskId && task.isCanAccept())
            list.push_back(task.getTaskID());
        // Goes on to the end of the table, since one task can be the premise of several.
        return true;
    });
}

// Reads the ids directly from the store without building task logics, so an accepted id that has
// no table row is listed too.
void TaskEvent::getAcceptTaskIDList(std::vector<int>& list) {
    TaskData* tasks = store();
    if (!tasks)
        return;
    for (unsigned i = 0; i < tasks->getAcceptNum(); ++i)
        if (const CTaskAcceptList::CTaskAccept* accepted = tasks->getAcceptByIndex(i))
            list.push_back(accepted->m_nTaskID);
}

void TaskEvent::getCanAcceptTaskNumOfTypeList(std::map<int, int>& counts) {
    TaskLogicManager::forEachInTable([&](TaskLogic& task) {
        if (task.isCanAccept())
            addCount(counts, task.getType());
        return true;
    });
}

void TaskEvent::getAcceptTaskNumOfTypeList(std::map<int, int>& counts) {
    TaskLogicManager::forEachAccepted(
        [&](TaskLogic& task) {
            addCount(counts, task.getType());
            return true;
        },
        kSource, "getAcceptTaskNumOfTypeList");
}

int TaskEvent::onTeleport(int taskId) {
    if (taskId == -1)
        return 0;
    int kind = TASKTARGET_NONE;
    TASKTARGET target;
    // The result can be ignored because kind and target are reset before anything can fail. Scene
    // 0 means there is no place to go: no request is sent, yet the answer is still 1.
    TaskLogicManager::getFirstTargetInfo(taskId, kind, target, kSource, "onTeleport");
    if (target.sceneId != 0)
        TaskPacket::requestTaskTeleport(taskId, target.sceneId, target.x, target.y, target.distance,
                                        TaskTool::getTargetNPCID(kind, target));
    return 1;
}
