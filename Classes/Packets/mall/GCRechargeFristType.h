/*
 * Brings one byte from the server and passes it on to the handler named in the packet's base.
 */
#pragma once
// The account's first-recharge type.
#include <cstdint>

#include "Packets/Handler/mall/RechargeHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCRechargeFristType : public ServerPacket<GCRechargeFristType, 57104, GCRechargeFristTypeHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/mall/GCRechargeFristType";
    uint8_t m_nType = 0;
    template <class V> void Fields(V& v) { v(m_nType); }
};

// The 1 matches the single byte in Fields; a field added there changes the size.
class GCRechargeFristTypeFactory : public PacketFactoryT<GCRechargeFristType, 1> {};

} // namespace Packets
