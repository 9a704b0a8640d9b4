#pragma once
// A publisher deal request; the client never sends it.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGDeal;
class CGDealHandler : public ClientPacketHandler<CGDeal> {};

class CGDeal : public ClientPacket<CGDeal, 59101, CGDealHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/deal/CGDeal";
    int32_t m_nValue = 0;
    template <class V> void Fields(V& v) { v(m_nValue); }
};

class CGDealFactory : public PacketFactoryT<CGDeal, 4> {};

} // namespace Packets
