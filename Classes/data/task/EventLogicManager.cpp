#include "data/task/EventLogicManager.h"

#include "data/task/TaskAI.h"
#include "data/task/TaskEvent.h"

void EventLogicManager::registerEvent() {
    if (TaskEvent* tasks = TaskEvent::getInstance())
        tasks->registerEvent();
    if (TaskAI* ai = TaskAI::getInstance())
        ai->registerEvent();
}

void EventLogicManager::cancelEvent() {
    TaskAI::destroyInstance();
    TaskEvent::destroyInstance();
}
