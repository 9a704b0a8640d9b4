/*
 * Purges dropped records on each game tick, then raises event -1, which every game record matches.
 */
#include "common/Event/GameEvent.h"

namespace Events {

void GameEvent::Tick(unsigned int value) {
    DelAllInvalidEvent();
    EVENTPARAM param;
    param.nParam2[0] = static_cast<int32_t>(value);
    ExecuteEvent(TICK_EVENT_ID, &param);
}

bool GameEvent::ExecuteCondition(CUSTOMEVENT*, CUSTOMEXECUTECONDITION&) {
    return true;
}

} // namespace Events
