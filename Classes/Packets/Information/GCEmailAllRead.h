#pragma once
// Every mail has been read: the HUD's mail tip hides.
#include "Packets/Handler/Information/GCEmailAllReadHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCEmailAllRead : public ServerPacket<GCEmailAllRead, 60608, GCEmailAllReadHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Information/GCEmailAllRead";
    template <class V> void Fields(V&) {}
};

class GCEmailAllReadFactory : public PacketFactoryT<GCEmailAllRead, 0> {};

} // namespace Packets
