#include "data/task/EventLogicManager.h"

#include "data/task/TaskAI.h"

void EventLogicManager::registerEvent() {
    if (TaskAI* ai = TaskAI::getInstance())
        ai->registerEvent();
}

void EventLogicManager::cancelEvent() {
    TaskAI::destroyInstance();
}
