/*
 * Receives the full state of one worn piece, its forging data included, and hands it to
 * GCEquipBodyAddOrDeleteHandler.
 */
#pragma once
// One worn piece put on or changed.
#include <cstdint>

#include "Packets/Goods/CBodyGoodList.h"
#include "Packets/Handler/Item/GCEquipBodyAddOrDeleteHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCEquipBodyAddOrDelete
    : public ServerPacket<GCEquipBodyAddOrDelete, 10180, GCEquipBodyAddOrDeleteHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Item/GCEquipBodyAddOrDelete";
    int16_t m_nIndex = 0;
    int32_t m_nId = 0;
    uint8_t m_nIntensifyLevel = 0;
    uint8_t m_nQuality = 0;
    uint8_t m_nBinding = 0;
    int32_t m_nDurability = 0;
    BodyGoodForging m_forging;
    template <class V> void Fields(V& v) {
        // This order is the wire order, so a field moved here misreads those after it.
        v(m_nIndex, m_nId, m_nIntensifyLevel, m_nQuality, m_nBinding, m_nDurability, m_forging);
    }
};

// The plain fields take 2+4+1+1+1+4 = 13 bytes, which leaves 7 for m_forging.
class GCEquipBodyAddOrDeleteFactory : public PacketFactoryT<GCEquipBodyAddOrDelete, 20> {};

} // namespace Packets
