#pragma once
// The publisher-mall answer; the value counts only with result 1.
#include <cstdint>

#include "Packets/Handler/mall/RechargeHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCZelqMall : public ServerPacket<GCZelqMall, 59138, GCZelqMallHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/deal/GCZelqMall";
    uint8_t m_nResult = 0;
    int32_t m_nValue = 0;
    template <class V> void Fields(V& v) { v(m_nResult, m_nValue); }
};

class GCZelqMallFactory : public PacketFactoryT<GCZelqMall, 5> {};

} // namespace Packets
