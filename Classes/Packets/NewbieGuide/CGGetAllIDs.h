#pragma once
// Asks for the guide's id records. The body is empty; nothing sends it.
#include "common/Packet/PacketFields.h"

namespace Packets {

class CGGetAllIDs;
class CGGetAllIDsHandler : public ClientPacketHandler<CGGetAllIDs> {};

class CGGetAllIDs : public ClientPacket<CGGetAllIDs, 50651, CGGetAllIDsHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/NewbieGuide/CGGetAllIDs";
    template <class V> void Fields(V&) {}
};

class CGGetAllIDsFactory : public PacketFactoryT<CGGetAllIDs, 0> {};

} // namespace Packets
