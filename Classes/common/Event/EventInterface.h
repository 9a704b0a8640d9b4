#pragma once
// The one way the program reaches the event bus: callback events, packet events
// (keyed by message id) and game events, each family with the same calls.
#include "common/Event/EventDefine.h"
#include "common/Event/EventSystem.h"

namespace Events {

class EventInterface {
public:
    EventInterface() = default;
    ~EventInterface() = default;

    static void PushCallbackEvent(CallbackEventID eventID, engine::Ref* target, EVENT_EXE function,
                                  EVENTPARAM* param = nullptr);
    static int ExecuteCallbackEvent(CallbackEventID eventID, EVENTPARAM* param = nullptr);
    static int GetCallbackEventCount(CallbackEventID eventID);
    static int GetCallbackEventCountByMemberFunc(CallbackEventID eventID, engine::Ref* target,
                                                 EVENT_EXE function);
    static int DelCallbackEvent(CallbackEventID eventID);
    static int DelCallbackEventByMemberFunc(CallbackEventID eventID, engine::Ref* target, EVENT_EXE function);
    static int DelCallbackEventByObject(engine::Ref* target);

    static void PushCallbackEvent_Packet(PacketID eventID, engine::Ref* target, EVENT_EXE function,
                                         EVENTPARAM* param = nullptr);
    static int ExecuteCallbackEvent_Packet(PacketID eventID, EVENTPARAM* param = nullptr);
    static int GetCallbackEventCount_Packet(PacketID eventID);
    static int GetCallbackEventCountByMemberFunc_Packet(PacketID eventID, engine::Ref* target,
                                                        EVENT_EXE function);
    static int DelCallbackEvent_Packet(PacketID eventID);
    static int DelCallbackEventByMemberFunc_Packet(PacketID eventID, engine::Ref* target, EVENT_EXE function);
    static int DelCallbackEventByObject_Packet(engine::Ref* target);
    // False when raising the packet event `eventID` now would reach no
    // listener: the receive dispatcher then skips the raise and its payload.
    // Inline, as it is asked for every message.
    static bool MayHaveCallbackEvent_Packet(PacketID eventID) {
        return EventSystem::GetMe()->MayHaveListeners(EVENTTYPE_PACKET, eventID);
    }

    static void PushCallbackEvent_Game(GameEventID eventID, engine::Ref* target, EVENT_EXE function,
                                       EVENTPARAM* param = nullptr);
    static int ExecuteCallbackEvent_Game(GameEventID eventID, EVENTPARAM* param = nullptr);
    static int GetCallbackEventCount_Game(GameEventID eventID);
    static int GetCallbackEventCountByMemberFunc_Game(GameEventID eventID, engine::Ref* target,
                                                      EVENT_EXE function);
    static int DelCallbackEvent_Game(GameEventID eventID);
    static int DelCallbackEventByMemberFunc_Game(GameEventID eventID, engine::Ref* target,
                                                 EVENT_EXE function);
    static int DelCallbackEventByObject_Game(engine::Ref* target);
    // Purges dropped records in every registry, then raises game event -1 with
    // `value` in nParam2[0]. The game scene calls it from its frame update.
    static void Tick(unsigned int value);
    static void Release();
};

} // namespace Events
