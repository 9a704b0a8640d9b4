#pragma once
// The outcome of setting a gem.
#include <cstdint>

#include "Packets/Handler/equipstrengthen/EquipStrengthHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCInlayGem : public ServerPacket<GCInlayGem, 50196, GCInlayGemHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Item/GCInlayGem";
    // 0 failed.
    int8_t m_nResult = 0;
    // Not read by the client.
    int8_t m_nValue = 0;
    template <class V> void Fields(V& v) { v(m_nResult, m_nValue); }
};

class GCInlayGemFactory : public PacketFactoryT<GCInlayGem, 2> {};

} // namespace Packets
