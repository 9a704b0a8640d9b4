/*
 * Builds the single bus on demand and routes each call by registry type. GetEvent turns the type
 * into a registry, and the per-type methods pass the remaining arguments on unchanged.
 * m_registries owns the three objects and sets the tick order, while m_byType only points at the
 * same ones for fast lookup.
 */
#include "common/Event/EventSystem.h"

#include "common/Event/CallbackEvent.h"
#include "common/Event/GameEvent.h"
#include "common/Event/PacketEvent.h"
#include "engine/base/Log.h"

namespace Events {

EventSystem* EventSystem::s_pInstance = nullptr;

EventSystem::EventSystem() {
    CallbackEvent* registries[] = {new CallbackEvent, new PacketEvent, new GameEvent};
    for (CallbackEvent* registry : registries) {
        m_registries.push_back(registry);
        // Each registry names its own slot, and the first to claim one keeps it. One with a type
        // outside 0..2 would stay reachable through the scan in GetEvent.
        const int type = registry->GetType();
        if (type >= 0 && type < kTypes && !m_byType[type])
            m_byType[type] = registry;
    }
}

EventSystem::~EventSystem() {
    for (Event* registry : m_registries)
        delete registry;
    m_registries.clear();
}

EventSystem* EventSystem::Create() {
    if (!s_pInstance) {
        // Set before the Init calls, so a registry that asks GetMe during its Init gets this
        // instance instead of entering Create again.
        s_pInstance = new EventSystem;
        for (Event* registry : s_pInstance->m_registries) {
            if (!registry->Init())
                engine::checkLine("Classes/common/Event/EventSystem", "Init", __LINE__);
        }
    }
    return s_pInstance;
}

void EventSystem::Release() {
    delete s_pInstance;
    s_pInstance = nullptr;
}

Event* EventSystem::GetEvent(int type) {
    if (type >= 0 && type < kTypes)
        return m_byType[type];
    // Reached only for types outside 0..2; for those inside, an empty slot has already answered
    // null.
    for (Event* registry : m_registries)
        if (registry->GetType() == type)
            return registry;
    return nullptr;
}

void EventSystem::Tick(unsigned int value) {
    for (Event* registry : m_registries)
        registry->Tick(value);
}

void EventSystem::PushEvent(int type, int eventID, engine::Ref* target, EVENT_EXE function,
                            EVENTPARAM* param) {
    if (Event* registry = GetEvent(type))
        registry->PushEvent(eventID, target, function, param);
}

// A type without a registry gives 0 rather than an error, as in the count and delete calls below.
int EventSystem::ExecuteEvent(int type, int eventID, EVENTPARAM* param) {
    Event* registry = GetEvent(type);
    return registry ? registry->ExecuteEvent(eventID, param) : 0;
}

int EventSystem::GetEventCount(int type, int eventID) {
    Event* registry = GetEvent(type);
    return registry ? registry->GetEventCount(eventID) : 0;
}

int EventSystem::GetEventCountByMemberFunc(int type, int eventID, engine::Ref* target, EVENT_EXE function) {
    Event* registry = GetEvent(type);
    return registry ? registry->GetEventCountByMemberFunc(eventID, target, function) : 0;
}

int EventSystem::DelEvent(int type, int eventID) {
    Event* registry = GetEvent(type);
    return registry ? registry->DelEvent(eventID) : 0;
}

int EventSystem::DelEventByMemberFunc(int type, int eventID, engine::Ref* target, EVENT_EXE function) {
    Event* registry = GetEvent(type);
    return registry ? registry->DelEventByMemberFunc(eventID, target, function) : 0;
}

int EventSystem::DelEventByObject(int type, engine::Ref* target) {
    Event* registry = GetEvent(type);
    return registry ? registry->DelEventByObject(target) : 0;
}

} // namespace Events
