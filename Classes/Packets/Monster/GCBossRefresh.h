#pragma once
// A field boss's state and place, for the map window's boss list.
#include <cstdint>

#include "Packets/Handler/Monster/GCBossRefreshHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCBossRefresh : public ServerPacket<GCBossRefresh, 11032, GCBossRefreshHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Monster/GCBossRefresh";
    uint8_t m_nAlive = 0;
    int32_t m_nBossID = 0;
    int16_t m_nX = 0;
    int16_t m_nY = 0;
    int32_t m_nValue = 0;
    template <class V> void Fields(V& v) { v(m_nAlive, m_nBossID, m_nX, m_nY, m_nValue); }
};

class GCBossRefreshFactory : public PacketFactoryT<GCBossRefresh, 13> {};

} // namespace Packets
