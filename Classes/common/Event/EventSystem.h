#pragma once
// Owns the three registries and forwards each call to the one of its type.
#include <vector>

#include "common/Event/CallbackEvent.h"

namespace Events {

class EventSystem {
public:
    // Created on first use.
    static EventSystem* GetMe() { return s_pInstance ? s_pInstance : Create(); }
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
    // Inline: the receive dispatcher asks it for every message.
    bool MayHaveListeners(int type, int eventID) {
        if (type >= 0 && type < kTypes)
            return m_byType[type] && m_byType[type]->mayHaveRecords(eventID);
        Event* registry = GetEvent(type);
        return registry && registry->MayHaveListeners(eventID);
    }

    // The registry answering `type` to GetType; null when there is none.
    Event* GetEvent(int type);

private:
    static constexpr int kTypes = 3;
    static EventSystem* Create();
    static EventSystem* s_pInstance;

    EventSystem();
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // In the order callback, packet, game; ticks follow that order.
    std::vector<Event*> m_registries;
    // The same registries by their type, looked up for every raise.
    CallbackEvent* m_byType[kTypes] = {nullptr, nullptr, nullptr};
};

} // namespace Events
