/*
 * Forwards static calls to the one EventSystem in three families that differ only in the registry
 * type they pass on: plain names, _Packet and _Game. A listener is pushed under an id, raises then
 * deliver to it, and it is deleted by id, by handler or by object. No state is kept here. Each
 * call but Release goes through GetMe, which builds the bus when there is none, so no start-up
 * call is needed.
 */
#include "common/Event/EventInterface.h"

#include "common/Event/EventSystem.h"

namespace Events {

// The bus does not own `target`, so the object must delete its registrations before it dies.
// `param` is copied into the record and may live on the caller's stack.
void EventInterface::PushCallbackEvent(CallbackEventID eventID, engine::Ref* target, EVENT_EXE function,
                                       EVENTPARAM* param) {
    EventSystem::GetMe()->PushEvent(EVENTTYPE_CALLBACK, eventID, target, function, param);
}

// Handlers get `param` itself as executeParam, so answers they write are there for the raiser once
// this returns. With the default null they have no payload to read or answer through.
int EventInterface::ExecuteCallbackEvent(CallbackEventID eventID, EVENTPARAM* param) {
    return EventSystem::GetMe()->ExecuteEvent(EVENTTYPE_CALLBACK, eventID, param);
}

int EventInterface::GetCallbackEventCount(CallbackEventID eventID) {
    return EventSystem::GetMe()->GetEventCount(EVENTTYPE_CALLBACK, eventID);
}

int EventInterface::GetCallbackEventCountByMemberFunc(CallbackEventID eventID, engine::Ref* target,
                                                      EVENT_EXE function) {
    return EventSystem::GetMe()->GetEventCountByMemberFunc(EVENTTYPE_CALLBACK, eventID, target, function);
}

int EventInterface::DelCallbackEvent(CallbackEventID eventID) {
    return EventSystem::GetMe()->DelEvent(EVENTTYPE_CALLBACK, eventID);
}

int EventInterface::DelCallbackEventByMemberFunc(CallbackEventID eventID, engine::Ref* target,
                                                 EVENT_EXE function) {
    return EventSystem::GetMe()->DelEventByMemberFunc(EVENTTYPE_CALLBACK, eventID, target, function);
}

// Covers the callback family alone: an object that also listens to packet or game events needs
// those families' calls as well.
int EventInterface::DelCallbackEventByObject(engine::Ref* target) {
    return EventSystem::GetMe()->DelEventByObject(EVENTTYPE_CALLBACK, target);
}

// The id is looked up among packet records, so a callback event with the same number does not
// reach this listener.
void EventInterface::PushCallbackEvent_Packet(PacketID eventID, engine::Ref* target, EVENT_EXE function,
                                              EVENTPARAM* param) {
    EventSystem::GetMe()->PushEvent(EVENTTYPE_PACKET, eventID, target, function, param);
}

int EventInterface::ExecuteCallbackEvent_Packet(PacketID eventID, EVENTPARAM* param) {
    return EventSystem::GetMe()->ExecuteEvent(EVENTTYPE_PACKET, eventID, param);
}

int EventInterface::GetCallbackEventCount_Packet(PacketID eventID) {
    return EventSystem::GetMe()->GetEventCount(EVENTTYPE_PACKET, eventID);
}

int EventInterface::GetCallbackEventCountByMemberFunc_Packet(PacketID eventID, engine::Ref* target,
                                                             EVENT_EXE function) {
    return EventSystem::GetMe()->GetEventCountByMemberFunc(EVENTTYPE_PACKET, eventID, target, function);
}

int EventInterface::DelCallbackEvent_Packet(PacketID eventID) {
    return EventSystem::GetMe()->DelEvent(EVENTTYPE_PACKET, eventID);
}

int EventInterface::DelCallbackEventByMemberFunc_Packet(PacketID eventID, engine::Ref* target,
                                                        EVENT_EXE function) {
    return EventSystem::GetMe()->DelEventByMemberFunc(EVENTTYPE_PACKET, eventID, target, function);
}

int EventInterface::DelCallbackEventByObject_Packet(engine::Ref* target) {
    return EventSystem::GetMe()->DelEventByObject(EVENTTYPE_PACKET, target);
}

void EventInterface::PushCallbackEvent_Game(GameEventID eventID, engine::Ref* target, EVENT_EXE function,
                                            EVENTPARAM* param) {
    EventSystem::GetMe()->PushEvent(EVENTTYPE_GAME, eventID, target, function, param);
}

// The id does not select listeners here: a raise of 7 also reaches one registered with 3.
int EventInterface::ExecuteCallbackEvent_Game(GameEventID eventID, EVENTPARAM* param) {
    return EventSystem::GetMe()->ExecuteEvent(EVENTTYPE_GAME, eventID, param);
}

int EventInterface::GetCallbackEventCount_Game(GameEventID eventID) {
    return EventSystem::GetMe()->GetEventCount(EVENTTYPE_GAME, eventID);
}

int EventInterface::GetCallbackEventCountByMemberFunc_Game(GameEventID eventID, engine::Ref* target,
                                                           EVENT_EXE function) {
    return EventSystem::GetMe()->GetEventCountByMemberFunc(EVENTTYPE_GAME, eventID, target, function);
}

int EventInterface::DelCallbackEvent_Game(GameEventID eventID) {
    return EventSystem::GetMe()->DelEvent(EVENTTYPE_GAME, eventID);
}

int EventInterface::DelCallbackEventByMemberFunc_Game(GameEventID eventID, engine::Ref* target,
                                                      EVENT_EXE function) {
    return EventSystem::GetMe()->DelEventByMemberFunc(EVENTTYPE_GAME, eventID, target, function);
}

int EventInterface::DelCallbackEventByObject_Game(engine::Ref* target) {
    return EventSystem::GetMe()->DelEventByObject(EVENTTYPE_GAME, target);
}

// Game event -1 goes out after the callback and packet registries have ticked.
void EventInterface::Tick(unsigned int value) {
    EventSystem::GetMe()->Tick(value);
}

// Skips GetMe, which would build a bus just to destroy it. A later count or delete is enough to
// start a new, empty one.
void EventInterface::Release() {
    EventSystem::Release();
}

} // namespace Events
