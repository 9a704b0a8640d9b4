/*
 * Starts and stops the task and treasure-digging listeners as a group: registerEvent registers
 * each singleton, and cancelEvent destroys them in the reverse order.
 */
#include "data/task/EventLogicManager.h"

#include "data/DigTreasure/DigTreasureManager.h"
#include "data/task/NPCTaskStateManager.h"
#include "data/task/TaskAI.h"
#include "data/task/TaskEvent.h"
#include "data/task/TaskTeleportAI.h"

namespace {

template <class Listener> void registerOf() {
    // A listener whose instance is null is skipped, and the others still register.
    if (Listener* listener = Listener::getInstance())
        listener->registerEvent();
}

} // namespace

void EventLogicManager::registerEvent() {
    registerOf<TaskEvent>();
    registerOf<NPCTaskStateManager>();
    registerOf<TaskAI>();
    registerOf<TaskTeleportAI>();
    registerOf<DigTreasureManager>();
}

void EventLogicManager::cancelEvent() {
    DigTreasureManager::destroyInstance();
    TaskTeleportAI::destroyInstance();
    TaskAI::destroyInstance();
    NPCTaskStateManager::destroyInstance();
    TaskEvent::destroyInstance();
}
