#pragma once
// Owns the three registries and forwards each call to the one of its type.
#include <vector>

#include "common/Event/Event.h"

namespace Events {

class EventSystem {
public:
    // Created on first use.
    static EventSystem* GetMe();
    // Destroys the registries with every record; the next GetMe starts empty.
    static void Release();

    void Tick(unsigned int value);
    void PushEvent(int type, int eventID, engine::Ref* target, EVENT_EXE function, EVENTPARAM* param);
    int ExecuteEvent(int type, int eventID, EVENTPARAM* param);
    int GetEventCount(int type, int eventID);
    int GetEventCountByMemberFunc(int type, int eventID, engine::Ref* target, EVENT_EXE function);
    int DelEvent(int type, int eventID);
    int DelEventByMemberFunc(int type, int eventID, engine::Ref* target, EVENT_EXE function);
    int DelEventByObject(int type, engine::Ref* target);

    // The registry answering `type` to GetType; null when there is none.
    Event* GetEvent(int type);

private:
    EventSystem();
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // In the order callback, packet, game; ticks follow that order.
    std::vector<Event*> m_registries;
};

} // namespace Events
