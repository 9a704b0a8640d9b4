#pragma once
// Game events: every valid listener hears every game event, whatever id it
// registered with; each tick raises game event -1.
#include "common/Event/CallbackEvent.h"

namespace Events {

class GameEvent : public CallbackEvent {
public:
    static constexpr GameEventID TICK_EVENT_ID = -1;

    bool Init() override { return true; }
    int GetType() override { return EVENTTYPE_GAME; }
    void Tick(unsigned int value) override;
    GameEvent() { m_bConditionIsTheID = false; }
    bool ExecuteCondition(CUSTOMEVENT* record, CUSTOMEXECUTECONDITION& condition) override;
};

} // namespace Events
