#pragma once
// Packet events: raised by the receive dispatcher after a server message ran.
#include "common/Event/CallbackEvent.h"

namespace Events {

class PacketEvent : public CallbackEvent {
public:
    bool Init() override { return true; }
    int GetType() override { return EVENTTYPE_PACKET; }
};

} // namespace Events
