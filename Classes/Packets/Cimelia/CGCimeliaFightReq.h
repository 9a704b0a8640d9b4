/*
 * Pairs a treasure id with a one-byte flag, so a single request type serves both directions.
 */
#pragma once
// Sends a treasure into battle (1) or calls it back (0).
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGCimeliaFightReq;
class CGCimeliaFightReqHandler : public ClientPacketHandler<CGCimeliaFightReq> {};

class CGCimeliaFightReq : public ClientPacket<CGCimeliaFightReq, 90121, CGCimeliaFightReqHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Cimelia/CGCimeliaFightReq";
    int32_t m_nCimeliaID = 0;
    // Starts at 0, so a sender that sets just the id asks for a call back.
    uint8_t m_nFight = 0;
    template <class V> void Fields(V& v) { v(m_nCimeliaID, m_nFight); }
};

// Id and flag: 4 + 1 = 5 bytes.
class CGCimeliaFightFactory : public PacketFactoryT<CGCimeliaFightReq, 5> {};

} // namespace Packets
