/*
 * Applies the server's task messages to the client's task data and shows the player their outcome.
 * Each handler runs its body through guarded, which drops a null packet and turns an exception
 * into a report and a return of 1. The accept, submit and cancel handlers test for a refusal
 * first, then get a TaskLogic for the task id, change the data through it and only then raise the
 * UI events, so listeners find the new state. The loop variants also keep the task's info and
 * reward in step.
 */
#include "Packets/Handler/Task/TaskHandlers.h"

#include <memory>

#include "Packets/Task/GCTaskDeleteData.h"
#include "Packets/Task/GCTaskList.h"
#include "Packets/Task/GCTaskLoopAccept.h"
#include "Packets/Task/GCTaskLoopInfo.h"
#include "Packets/Task/GCTaskTeleport.h"
#include "Packets/Task/GCTaskTrack.h"
#include "Packets/Task/TaskAnswer.h"
#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"
#include "common/UIWindow/UIWindowStaticInterface.h"
#include "common/custom/CustomAudio.h"
#include "common/utils/MyAssert.h"
#include "data/DataManager.h"
#include "data/task/TaskLogic.h"
#include "data/task/TaskTeleportAI.h"
#include "engine/scene/Director.h"
#include "manager/effect/EffectLayer.h"

namespace Packets {

namespace {

constexpr const char* kSource = "Classes/Packets/Handler/Task/TaskHandlers";
constexpr int kAcceptEffect = 170017;
constexpr int kHandInEffect = 170018;
constexpr int kAcceptSound = 2;
constexpr int kHandInSound = 3;
constexpr int kWeekLoopWindow = 35;

int raise(int id, Events::EVENTPARAM* param = nullptr) {
    return Events::EventInterface::ExecuteCallbackEvent(id, param);
}

void raiseUpdate() {
    raise(Events::CE_UI_TASKLOG_UPDATE);
}

// Listeners get the task id in the first integer and the task type in the second.
void raiseAccepted(const TaskLogic& task) {
    Events::EVENTPARAM param;
    param.nParam1[0] = task.getTaskID();
    param.nParam1[1] = task.getType();
    raise(Events::CE_UI_TASK_ACCEPT, &param);
}

// The first integer says whether the hand-in succeeded, the second names the task. A refused
// hand-in sends 0 and -1, so -1 must not be taken for a task id.
void raiseHandIn(bool done, int taskId) {
    Events::EVENTPARAM param;
    param.nParam1[0] = done ? 1 : 0;
    param.nParam1[1] = taskId;
    raise(Events::CE_TASK_SUBMITSUCESS, &param);
}

// A one-shot animation over the screen, where task news are shown.
void playEffect(int animationId) {
    // The position follows the window size: on 960 by 640 the animation sits at 480, 512.
    const engine::Size screen = engine::Director::getInstance()->getWinSize();
    EffectLayer::getInstance()->addBoneAnimation(animationId,
                                                 engine::Point(screen.width * 0.5f, screen.height * 0.8f));
}

void playSound(int id) {
    if (CustomAudio* audio = CustomAudio::shareCustomAudio())
        audio->playGameMusic(id);
}

// The NPC dialog waits for a hand-in's answer on this event; any answer ends the wait.
void endPendingHandIn() {
    // The waiting callback is removed, not called. Both submit handlers do this before they look
    // at the result, so a refusal ends the wait too.
    Events::EventInterface::DelCallbackEvent(Events::CE_UI_TASK_CGSUBMIT);
}

// The caller owns the logic, which is freed when the handler's body ends; null means that there is
// none for this id. The reported line is the one in this helper, so the function name is what
// tells the callers apart.
std::unique_ptr<TaskLogic> logicOf(int taskId, const char* function) {
    return TaskLogicManager::createLogicOrReport(taskId, kSource, __LINE__, function);
}

// A refusal shows the server's text; true when the message was one.
template <class Message> bool refused(Message& message) {
    // Zero is the refusal and any other result counts as success. The caller must stop on true,
    // because the text has then been shown already.
    if (message.m_nResult != 0)
        return false;
    message.m_text.Show();
    return true;
}

// Runs a handler's body; a failure is reported and the message dropped.
template <class Message, class Body> int guarded(Message* packet, Body body) {
    // The report takes its source path from the message type, so each message class used here
    // needs a SOURCE_PATH. A null packet is no failure and returns 0.
    try {
        if (packet)
            body(*packet);
    } catch (...) {
        MyAssert(Message::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace

int GCTaskListHandler::ExecuteHandler(GCTaskList* packet) {
    return guarded(packet, [](GCTaskList& message) {
        // The three lists are handed over as the message holds them, and no event is raised here.
        TaskData* store = TaskLogic::getTaskData();
        if (!store)
            return;
        store->setTaskAcceptList(message.m_acceptList);
        store->setTaskCompleteList(message.m_completeList);
        store->setTaskInfoList(message.m_infoList);
    });
}

int GCTaskAcceptHandler::ExecuteHandler(GCTaskAccept* packet) {
    return guarded(packet, [](GCTaskAccept& message) {
        if (refused(message))
            return;
        const auto task = logicOf(message.m_nTaskID, "GCTaskAcceptHandler");
        if (!task)
            return;
        // An ordinary task is accepted with 0 where a loop task passes its ring number.
        task->dataAccept(0);
        raiseUpdate();
        raiseAccepted(*task);
        playEffect(kAcceptEffect);
        playSound(kAcceptSound);
    });
}

int GCTaskSubmitHandler::ExecuteHandler(GCTaskSubmit* packet) {
    return guarded(packet, [](GCTaskSubmit& message) {
        endPendingHandIn();
        if (refused(message)) {
            raiseHandIn(false, -1);
            return;
        }
        const auto task = logicOf(message.m_nTaskID, "GCTaskSubmitHandler");
        if (!task)
            return;
        task->dataComplete(0);
        // The hand-in result is raised before the general update, and both follow the change of
        // the task data.
        raiseHandIn(true, message.m_nTaskID);
        raiseUpdate();
        playSound(kHandInSound);
        playEffect(kHandInEffect);
    });
}

int GCTaskCancelHandler::ExecuteHandler(GCTaskCancel* packet) {
    return guarded(packet, [](GCTaskCancel& message) {
        if (refused(message))
            return;
        const auto task = logicOf(message.m_nTaskID, "GCTaskCancelHandler");
        if (!task)
            return;
        task->dataCancel();
        raiseUpdate();
    });
}

int GCTaskTrackHandler::ExecuteHandler(GCTaskTrack* packet) {
    return guarded(packet, [](GCTaskTrack& message) {
        const auto task = logicOf(message.m_nTaskID, "GCTaskTrackHandler");
        if (!task)
            return;
        // Only an accepted task has its target changed, but the update event is raised either way.
        if (task->isAccept())
            task->modifyTarget(message.m_nTaskID, message.m_nKind, message.m_strTarget);
        raiseUpdate();
    });
}

int GCTaskLoopAcceptHandler::ExecuteHandler(GCTaskLoopAccept* packet) {
    return guarded(packet, [](GCTaskLoopAccept& message) {
        if (refused(message))
            return;
        // The run flag is set before the task is looked up, so it holds even when no logic can be
        // made for the id. Only the value 1 turns it on; any other turns it off.
        DataManager::getInstance()->setTaskRun(message.m_nAutoRun == 1);
        const auto task = logicOf(message.m_nTaskID, "GCTaskLoopAcceptHandler");
        if (!task)
            return;
        // Accepting a ring also deletes the task's completion entry and adds the info and reward
        // sent with this ring, all before the events.
        task->dataAccept(message.m_nRing);
        task->dataDelComplete();
        task->dataAddTaskInfoAndReward(&message.m_info, &message.m_reward, message.m_nExtra);
        raiseUpdate();
        raiseAccepted(*task);
    });
}

int GCTaskLoopSubmitHandler::ExecuteHandler(GCTaskLoopSubmit* packet) {
    return guarded(packet, [](GCTaskLoopSubmit& message) {
        endPendingHandIn();
        if (refused(message)) {
            raiseHandIn(false, -1);
            return;
        }
        const auto task = logicOf(message.m_nTaskID, "GCTaskLoopSubmitHandler");
        if (!task)
            return;
        // The count from the server goes in with the completion, where an ordinary task passes 0.
        // The info and reward of the finished ring are deleted before listeners are told.
        task->dataComplete(message.m_nCount);
        task->dataDelTaskInfoAndReward();
        raiseHandIn(true, message.m_nTaskID);
        raiseUpdate();
    });
}

int GCTaskLoopCancelHandler::ExecuteHandler(GCTaskLoopCancel* packet) {
    return guarded(packet, [](GCTaskLoopCancel& message) {
        if (refused(message))
            return;
        const auto task = logicOf(message.m_nTaskID, "GCTaskLoopCancelHandler");
        if (!task)
            return;
        task->dataCancel();
        // The completed number is set from the server's count instead of being worked out locally.
        task->dataModifyCompleteNum(message.m_nCount);
        task->dataDelTaskInfoAndReward();
        raiseUpdate();
    });
}

int GCTaskDeleteDataHandler::ExecuteHandler(GCTaskDeleteData* packet) {
    return guarded(packet, [](GCTaskDeleteData& message) {
        bool removed = false;
        const int count = static_cast<int>(message.m_ids.m_nCount);
        // Two limits apply: the count the message states and the size kMax, so a larger count does
        // not lead past kMax entries.
        for (int i = 0; i < count && i < CTaskIDList::kMax; ++i) {
            const auto task = logicOf(message.m_ids.m_nTaskID[i], "GCTaskDeleteDataHandler");
            if (!task)
                continue;
            // Read once up front, because dataCancel below may change the answer, and the info and
            // reward are to be deleted for a task that was accepted on entry.
            const bool accepted = task->isAccept();
            // The call stands left of the || so that it always runs. With removed first, the short
            // circuit would skip every cancel after the first success.
            if (accepted)
                removed = task->dataCancel() || removed;
            if (task->isComplete())
                removed = task->dataDelComplete() || removed;
            if (accepted)
                task->dataDelTaskInfoAndReward();
        }
        // One update covers the whole list, and none is raised when nothing was removed.
        if (removed)
            raiseUpdate();
    });
}

int GCTaskLoopInfoHandler::ExecuteHandler(GCTaskLoopInfo* packet) {
    return guarded(packet, [](GCTaskLoopInfo& message) {
        if (refused(message))
            return;
        // Only kShowRing is handled; another loop type is reported and ends the handler, which
        // still returns 0.
        if (message.m_nLoopType != GCTaskLoopInfo::kShowRing) {
            MyAssert(GCTaskLoopInfo::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
            return;
        }
        // The open event comes before the update event, so that a window which was closed is asked
        // to open before the data is sent.
        if (!UIWindowStaticInterface::isVisibleByWindowID(kWeekLoopWindow))
            raise(Events::CE_UI_TASKWEEKLOOP_OPEN);
        // The pointers are the message's own: listeners copy what they keep.
        Events::EVENTPARAM param;
        // Numbers and pointers share one numbering: 0, 1, 2 and 6 are integers, 3 to 5 are
        // pointers. A listener has to read each index from the matching array.
        param.nParam1[0] = message.m_nTaskID;
        param.nParam1[1] = message.m_nFirst;
        param.nParam1[2] = message.m_nSecond;
        param.nParam1[6] = message.m_nExtra;
        param.pParam[3] = &message.m_strText;
        param.pParam[4] = &message.m_info;
        param.pParam[5] = &message.m_reward;
        raise(Events::CE_UI_TASKWEEKLOOP_UPDATE, &param);
    });
}

int GCTaskTeleportHandler::ExecuteHandler(GCTaskTeleport* packet) {
    return guarded(packet, [](GCTaskTeleport& message) {
        // Only the task id is handed over; no teleport is started in this handler.
        if (TaskTeleportAI* teleport = TaskTeleportAI::getInstance())
            teleport->setTaskID(message.m_nTaskID);
    });
}

} // namespace Packets
