/*
 * Delivers one int32 to GCZelqSelHandler, with no result byte ahead of it as GCZelqMall has.
 */
#pragma once
// The publisher-mall value, always taken.
#include <cstdint>

#include "Packets/Handler/mall/RechargeHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCZelqSel : public ServerPacket<GCZelqSel, 59136, GCZelqSelHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/deal/GCZelqSel";
    int32_t m_nValue = 0;
    template <class V> void Fields(V& v) { v(m_nValue); }
};

// Just the int32; the result byte is what makes GCZelqMall 5.
class GCZelqSelFactory : public PacketFactoryT<GCZelqSel, 4> {};

} // namespace Packets
