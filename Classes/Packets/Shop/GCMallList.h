#pragma once
// The goods of one mall tab and the two amounts the mall shows.
#include <cstdint>

#include "Packets/Handler/Shop/ShopHandlers.h"
#include "common/Packet/PacketFields.h"
#include "data/MallList.h"

namespace Packets {

class GCMallList : public ServerPacket<GCMallList, 12102, GCMallListHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Shop/GCMallList";
    uint8_t m_nMallType = 0;
    int32_t m_nFirstAmount = 0;
    int32_t m_nSecondAmount = 0;
    MallList m_list;
    template <class V> void Fields(V& v) { v(m_nMallType, m_nFirstAmount, m_nSecondAmount, m_list); }
};

class GCMallListFactory : public PacketFactoryT<GCMallList, 4600> {};

} // namespace Packets
