#pragma once
// Where the treasure of a digging item lies: the scene and cell to walk to,
// and the item (id and bag position) that started the search.
#include <cstdint>

#include "Packets/Handler/GCDigTreasureCoordinateHandler_61200.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCDigTreasureCoordinate
    : public ServerPacket<GCDigTreasureCoordinate, 61200, GCDigTreasureCoordinateHandler_61200> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/GCDigTreasureCoordinate";
    int32_t m_nSceneID = 0;
    int16_t m_nPosX = 0;
    int16_t m_nPosY = 0;
    int32_t m_nItemID = 0;
    int16_t m_nBagIndex = 0;
    template <class V> void Fields(V& v) { v(m_nSceneID, m_nPosX, m_nPosY, m_nItemID, m_nBagIndex); }
};

class GCDigTreasureCoordinateFactory : public PacketFactoryT<GCDigTreasureCoordinate, 14> {};

} // namespace Packets
