/*
 * Turns four events into refreshes of the task marks on the current map. onEvent() picks the
 * refresh by event id, and bag changes first pass bagChangeMatters(), so that looting something no
 * task asks for costs no pass over the map. The class keeps no state of its own; the marks are
 * worked out by GameMap.
 */
#include "data/task/NPCTaskStateManager.h"

#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"
#include "data/task/TaskSingleton.h"
#include "engine/base/Log.h"
#include "manager/map/GameMap.h"

namespace {

constexpr const char* kSource = "Classes/data/task/NPCTaskStateManager";

using Singleton = TaskSingleton<NPCTaskStateManager>;

// All four ids lead to onEvent(), so an id added here also needs a case there, or it ends in the
// reported default branch.
constexpr int kRegisteredEvents[] = {Events::CE_ENTERSCENE, Events::CE_PLAYER_GRADE_UPDATE,
                                     Events::CE_UI_PACKAGE_UPDATEITEMNUMBYID, Events::CE_UI_TASKLOG_UPDATE};

// A bag change matters unless a hand-in is pending (its items are the
// hand-in's own) or no accepted task needs the item.
bool bagChangeMatters(const Events::EVENTPARAM* raised) {
    if (Events::EventInterface::GetCallbackEventCount(Events::CE_UI_TASK_CGSUBMIT) > 0 || !raised)
        return false;
    Events::EVENTPARAM need;
    need.nParam1[0] = raised->nParam1[0];
    // The item id goes out in slot 0 and the answer comes back in slot 1. A query nobody answers
    // counts as not needed, so nothing is refreshed.
    return Events::EventInterface::ExecuteCallbackEvent(Events::CE_TASK_ISNEEDITEMID, &need) > 0 &&
           need.nParam1[1] != 0;
}

} // namespace

NPCTaskStateManager* NPCTaskStateManager::getInstance() {
    return Singleton::get();
}

void NPCTaskStateManager::destroyInstance() {
    Singleton::destroy();
}

void NPCTaskStateManager::registerEvent() {
    for (int id : kRegisteredEvents)
        Events::EventInterface::PushCallbackEvent(
            id, this, static_cast<Events::EVENT_EXE>(&NPCTaskStateManager::onEvent));
}

int NPCTaskStateManager::onEvent(Events::EventInfo& info) {
    switch (info.eventID) {
    case Events::CE_UI_PACKAGE_UPDATEITEMNUMBYID:
        if (bagChangeMatters(info.executeParam))
            updateTaskState();
        break;
    case Events::CE_UI_TASKLOG_UPDATE:
    case Events::CE_ENTERSCENE:
        updateTaskState();
        break;
    case Events::CE_PLAYER_GRADE_UPDATE:
        updateNPCTaskState();
        break;
    default:
        engine::checkLine(kSource, "onEvent", __LINE__);
        break;
    }
    return 1;
}

void NPCTaskStateManager::updateNPCTaskState() {
    // Only a map that already exists is asked; without one the request is dropped, not kept for
    // later.
    if (GameMap* map = GameMap::getExistingInstance())
        map->updateAllNPCTaskStatus();
}

void NPCTaskStateManager::updateMonsterTaskState() {
    if (GameMap* map = GameMap::getExistingInstance())
        map->updateAllMonsterStatus();
}

void NPCTaskStateManager::updateTaskState() {
    updateNPCTaskState();
    updateMonsterTaskState();
}
