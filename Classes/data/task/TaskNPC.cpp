/*
 * Derives an NPC's mark from the task rules on each call and keeps no result. The accepted tasks
 * are asked first; the whole task table is walked only when they give no mark.
 */
#include "data/task/TaskNPC.h"

#include "data/task/TaskLogic.h"

namespace {
constexpr const char* kSource = "Classes/data/task/TaskNPC";
} // namespace

TaskMarkState TaskNPC::getState() const {
    const TaskMarkState accepted = getStateOfAcceptTask();
    return accepted != TASKMARK_NONE ? accepted : getStateOfNoAcceptTask();
}

TaskMarkState TaskNPC::getStateOfAcceptTask() const {
    bool handInHere = false;
    bool needed = false;
    bool submit = false;
    TaskLogicManager::forEachAccepted(
        [&](TaskLogic& task) {
            if (task.getSubmitNPCID() == m_nNpcID) {
                if (task.isCanSubmit()) {
                    submit = true;
                    return false;
                }
                handInHere = true;
            }
            // A task without this NPC among its targets validates as met, so only a real unmet
            // target gets here.
            if (!task.validateTargetNPCID(m_nNpcID))
                needed = handInHere = true;
            return true;
        },
        kSource, "getStateOfAcceptTask");
    if (submit)
        return TASKMARK_SUBMIT;
    if (needed)
        return TASKMARK_TARGET;
    return handInHere ? TASKMARK_UNFINISHED : TASKMARK_NONE;
}

TaskMarkState TaskNPC::getStateOfNoAcceptTask() const {
    bool acceptable = false;
    TaskLogicManager::forEachInTable([&](TaskLogic& task) {
        // Plain assignment is enough, because the walk stops at the first true value.
        acceptable = task.getAcceptNPCID() == m_nNpcID && task.isCanAccept();
        return !acceptable;
    });
    return acceptable ? TASKMARK_ACCEPT : TASKMARK_NONE;
}
