/*
 * Carries one task id across a teleport. setTaskID stores it and registers onEvent for both entry
 * events; the first entry takes the id, drops the registrations and raises the track event.
 * Setting another task before that replaces the pending one.
 */
#include "data/task/TaskTeleportAI.h"

#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"
#include "common/utils/MyAssert.h"
#include "data/task/TaskSingleton.h"

namespace {

constexpr const char* kSource = "Classes/data/task/TaskTeleportAI";
// Raised when a scene-entry answer keeps the player on the current map.
constexpr int kSceneReentered = 210;
constexpr int kEnterEvents[] = {Events::CE_ENTERSCENE, kSceneReentered};

using Singleton = TaskSingleton<TaskTeleportAI>;

Events::EVENT_EXE handler() {
    return static_cast<Events::EVENT_EXE>(&TaskTeleportAI::onEvent);
}

} // namespace

TaskTeleportAI* TaskTeleportAI::getInstance() {
    return Singleton::get();
}

void TaskTeleportAI::destroyInstance() {
    Singleton::destroy();
}

TaskTeleportAI::~TaskTeleportAI() {
    // Covers an object whose last reference goes by another way than destroyInstance.
    Events::EventInterface::DelCallbackEventByObject(this);
}

void TaskTeleportAI::setTaskID(int taskId) {
    m_nTaskID = taskId;
    registerEnterSceneEvent();
}

void TaskTeleportAI::registerEnterSceneEvent() {
    // The count check keeps a second setTaskID, made while one is pending, from registering the
    // handler twice.
    for (int id : kEnterEvents)
        if (Events::EventInterface::GetCallbackEventCountByMemberFunc(id, this, handler()) == 0)
            Events::EventInterface::PushCallbackEvent(id, this, handler());
}

int TaskTeleportAI::onEvent(Events::EventInfo& info) {
    if (info.eventID != Events::CE_ENTERSCENE && info.eventID != kSceneReentered) {
        MyAssert(kSource, __LINE__, "onEvent", "false", "%s", "");
        return 0;
    }
    // OnReset clears the id but not the registrations, so an entry can arrive with nothing
    // pending.
    if (m_nTaskID != -1) {
        Events::EVENTPARAM tracked;
        tracked.nParam1[0] = m_nTaskID;
        // Cleared and unregistered before the event is raised, so a listener that sets a new task
        // during it does not lose that task.
        m_nTaskID = -1;
        Events::EventInterface::DelCallbackEventByObject(this);
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_TASKLOG_SETTRACKTASKID, &tracked);
    }
    return 0;
}
