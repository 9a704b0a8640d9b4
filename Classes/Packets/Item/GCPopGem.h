#pragma once
// The outcome of taking a gem out.
#include <cstdint>

#include "Packets/Handler/equipstrengthen/EquipStrengthHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCPopGem : public ServerPacket<GCPopGem, 50198, GCPopGemHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Item/GCPopGem";
    // 0 failed.
    int8_t m_nResult = 0;
    // Not read by the client.
    int8_t m_nValue = 0;
    template <class V> void Fields(V& v) { v(m_nResult, m_nValue); }
};

class GCPopGemFactory : public PacketFactoryT<GCPopGem, 2> {};

} // namespace Packets
