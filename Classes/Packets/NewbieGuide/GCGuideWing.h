#pragma once
// The wing guide may start: the guide controller is made ready. The body is empty.
#include "Packets/Handler/NewbieGuide/GCGuideWingHandler_53950.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCGuideWing : public ServerPacket<GCGuideWing, 53950, GCGuideWingHandler_53950> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/NewbieGuide/GCGuideWing";
    template <class V> void Fields(V&) {}
};

class GCGuideWingFactory : public PacketFactoryT<GCGuideWing, 0> {};

} // namespace Packets
