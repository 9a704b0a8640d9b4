#pragma once
// The recharge, gift-pack and hot switches; only a 1 sets a switch.
#include <cstdint>

#include "Packets/Handler/mall/RechargeHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCChongZhi : public ServerPacket<GCChongZhi, 10056, GCChongZhiHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/buy/GCChongZhi";
    uint8_t m_nChongZhi = 0;
    uint8_t m_nGonghui = 0;
    uint8_t m_nReMen = 0;
    template <class V> void Fields(V& v) { v(m_nChongZhi, m_nGonghui, m_nReMen); }
};

class GCChongZhiFactory : public PacketFactoryT<GCChongZhi, 3> {};

} // namespace Packets
