#pragma once
// The party is put into the dungeon; the value is not used.
#include <cstdint>

#include "Packets/Handler/instance/InstanceHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCInstanceTeamPutInSucceed
    : public ServerPacket<GCInstanceTeamPutInSucceed, 10708, GCInstanceTeamPutInSucceedHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/instance/GCInstanceTeamPutInSucceed";
    int32_t m_nValue = 0;
    template <class V> void Fields(V& v) { v(m_nValue); }
};

class GCInstanceTeamPutInSucceedFactory : public PacketFactoryT<GCInstanceTeamPutInSucceed, 4> {};

} // namespace Packets
