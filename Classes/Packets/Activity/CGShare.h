#pragma once
// Asks for the share activity; the body is empty.

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGShare;
class CGShareHandler : public ClientPacketHandler<CGShare> {};

class CGShare : public ClientPacket<CGShare, 51017, CGShareHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/CGShare";
    template <class V> void Fields(V&) {}
};

class CGShareFactory : public PacketFactoryT<CGShare, 0> {};

} // namespace Packets
