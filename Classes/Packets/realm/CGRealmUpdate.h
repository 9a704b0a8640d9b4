#pragma once
// Raises the realm within its tier.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGRealmUpdate;
class CGRealmUpdateHandler : public ClientPacketHandler<CGRealmUpdate> {};

class CGRealmUpdate : public ClientPacket<CGRealmUpdate, 54205, CGRealmUpdateHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/realm/CGRealmUpdate";
    // 1 when the attempt uses the realm item.
    uint8_t m_nUseItem = 0;
    template <class V> void Fields(V& v) { v(m_nUseItem); }
};

class CGRealmUpdateFactory : public PacketFactoryT<CGRealmUpdate, 1> {};

} // namespace Packets
