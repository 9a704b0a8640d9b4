#pragma once
// Answers the captaincy offer: 1 accept with the team's captain id, 0 refuse with id 0.
#include <cstdint>
#include <string>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGisCaptain;
class CGisCaptainHandler : public ClientPacketHandler<CGisCaptain> {};

class CGisCaptain : public TwoWayPacket<CGisCaptain, 10205, CGisCaptainHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Team/TOS/CGisCaptain";
    uint8_t m_nAnswer = 0;
    int32_t m_nCaptainID = 0;
    template <class V> void Fields(V& v) { v(m_nAnswer, m_nCaptainID); }
};

class CGisCaptainFactory : public PacketFactoryT<CGisCaptain, 255> {};

} // namespace Packets
