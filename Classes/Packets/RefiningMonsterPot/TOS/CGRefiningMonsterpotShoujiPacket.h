#pragma once
// Asks for the list of demons with collected progress; the character window
// sends it on the first game-scene entry after a start or a reset. Both
// fields go out as 0.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGRefiningMonsterpotShoujiPacket;
class CGRefiningMonsterpotShoujiPacketHandler : public ClientPacketHandler<CGRefiningMonsterpotShoujiPacket> {
};

class CGRefiningMonsterpotShoujiPacket
    : public ClientPacket<CGRefiningMonsterpotShoujiPacket, 50901, CGRefiningMonsterpotShoujiPacketHandler> {
public:
    static constexpr const char* SOURCE_PATH =
        "Classes/Packets/RefiningMonsterPot/TOS/CGRefiningMonsterpotShoujiPacket";
    int32_t m_nValue = 0;
    uint8_t m_nFlag = 0;
    template <class V> void Fields(V& v) { v(m_nValue, m_nFlag); }
};

class CGRefiningMonsterpotShoujiPacketFactory : public PacketFactoryT<CGRefiningMonsterpotShoujiPacket, 5> {};

} // namespace Packets
