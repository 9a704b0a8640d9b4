#pragma once
// The interface every registry of the event bus implements.
#include "common/Event/EventDefine.h"

namespace Events {

class Event {
public:
    virtual ~Event() = default;
    virtual bool Init() = 0;
    virtual int GetType() = 0;
    virtual void Tick(unsigned int value) = 0;
    virtual void PushEvent(int eventID, engine::Ref* target, EVENT_EXE function, EVENTPARAM* param) = 0;
    virtual int ExecuteEvent(int eventID, EVENTPARAM* param) = 0;
    virtual int GetEventCount(int eventID) = 0;
    virtual int GetEventCountByMemberFunc(int eventID, engine::Ref* target, EVENT_EXE function) = 0;
    virtual int DelEvent(int eventID) = 0;
    virtual int DelEventByMemberFunc(int eventID, engine::Ref* target, EVENT_EXE function) = 0;
    virtual int DelEventByObject(engine::Ref* target) = 0;
    // False only when a raise of `eventID` now would call no listener, so a
    // raiser may skip building its payload.
    virtual bool MayHaveListeners(int) { return true; }
};

} // namespace Events
