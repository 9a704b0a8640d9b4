#pragma once
// The outcome of an item unite: a result and, when it is not 0, a value.
#include <cstdint>

#include "Packets/Handler/equipstrengthen/EquipStrengthHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCItemUnite : public ServerPacket<GCItemUnite, 50120, GCItemUniteHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/equipstrengthen/GCItemUnite";
    int8_t m_nResult = 0;
    int16_t m_nValue = 0;
    template <class V> void Fields(V& v) {
        v(m_nResult);
        if (m_nResult != 0)
            v(m_nValue);
    }
};

class GCItemUniteFactory : public PacketFactoryT<GCItemUnite, 3> {};

} // namespace Packets
