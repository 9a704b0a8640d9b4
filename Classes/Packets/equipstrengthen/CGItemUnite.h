#pragma once
// Asks to unite the item in one bag cell, with the three outcome goods the
// server offered and the unite stones added.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGItemUnite;
class CGItemUniteHandler : public ClientPacketHandler<CGItemUnite> {};

class CGItemUnite : public ClientPacket<CGItemUnite, 50119, CGItemUniteHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/equipstrengthen/CGItemUnite";
    int16_t m_nIndex = 0;
    int32_t m_nGoodsID = 0;
    int32_t m_nOutcome1 = 0;
    int32_t m_nOutcome2 = 0;
    int32_t m_nOutcome3 = 0;
    int8_t m_nStones = 0;
    template <class V> void Fields(V& v) {
        v(m_nIndex, m_nGoodsID, m_nOutcome1, m_nOutcome2, m_nOutcome3, m_nStones);
    }
};

class CGItemUniteFactory : public PacketFactoryT<CGItemUnite, 19> {};

} // namespace Packets
