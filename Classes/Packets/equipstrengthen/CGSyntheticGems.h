#pragma once
// Asks to synthesise the gem stack in one bag cell.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGSyntheticGems;
class CGSyntheticGemsHandler : public ClientPacketHandler<CGSyntheticGems> {};

class CGSyntheticGems : public ClientPacket<CGSyntheticGems, 50193, CGSyntheticGemsHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/equipstrengthen/CGSyntheticGems";
    int16_t m_nIndex = 0;
    template <class V> void Fields(V& v) { v(m_nIndex); }
};

class CGSyntheticGemsFactory : public PacketFactoryT<CGSyntheticGems, 2> {};

} // namespace Packets
