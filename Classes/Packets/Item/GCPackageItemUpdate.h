#pragma once
// One cell of the bag, the warehouse, the temporary bag or the blessing-tree
// store, filled or changed.
#include <cstdint>

#include "Packets/Handler/Item/GCPackageItemUpdateHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCPackageItemUpdate : public ServerPacket<GCPackageItemUpdate, 10176, GCPackageItemUpdateHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Item/GCPackageItemUpdate";
    int16_t m_nIndex = 0;
    int16_t m_nQuickIndex = 0;
    int32_t m_nId = 0;
    int32_t m_nCount = 0;
    uint8_t m_nQuality = 0;
    uint8_t m_nBinding = 0;
    int32_t m_nDurability = 0;
    int32_t m_nCreateTime = 0;
    uint8_t m_nExpire = 0;
    template <class V> void Fields(V& v) {
        v(m_nIndex, m_nQuickIndex, m_nId, m_nCount, m_nQuality, m_nBinding, m_nDurability, m_nCreateTime,
          m_nExpire);
    }
};

class GCPackageItemUpdateFactory : public PacketFactoryT<GCPackageItemUpdate, 23> {};

} // namespace Packets
