#pragma once
// A treasure went into battle or came back.
#include <array>
#include <cstdint>

#include "Packets/Cimelia/CimeliaRecords.h"
#include "Packets/Handler/Cimelia/CimeliaHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCCimeliaFightResp : public ServerPacket<GCCimeliaFightResp, 90120, GCCimeliaFightHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Cimelia/GCCimeliaFightResp";
    int32_t m_nCimeliaID = 0;
    // Any value but 0 is in battle.
    uint8_t m_nStatus = 0;
    template <class V> void Fields(V& v) { v(m_nCimeliaID, m_nStatus); }
};

class GCCimeliaFightFactory : public PacketFactoryT<GCCimeliaFightResp, 5> {};

} // namespace Packets
