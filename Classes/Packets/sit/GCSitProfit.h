#pragma once
// What the own player gained since the last one while meditating.
#include <cstdint>

#include "Packets/Handler/sit/GCSitProfitHandler_50506.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCSitProfit : public ServerPacket<GCSitProfit, 50506, GCSitProfitHandler_50506> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/sit/GCSitProfit";
    int32_t m_nProfit1 = 0;
    int32_t m_nProfit2 = 0;
    template <class V> void Fields(V& v) { v(m_nProfit1, m_nProfit2); }
};

class GCSitProfitFactory : public PacketFactoryT<GCSitProfit, 8> {};

} // namespace Packets
