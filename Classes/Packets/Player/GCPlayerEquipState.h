#pragma once
// A player puts on (operation 1) or takes off a shown piece of equipment.
#include <cstdint>

#include "Packets/Handler/Player/GCPlayerEquipStateHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCPlayerEquipState : public ServerPacket<GCPlayerEquipState, 60000, GCPlayerEquipStateHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Player/GCPlayerEquipState";
    int32_t m_nPlayerID = 0;
    uint8_t m_nOperation = 0;
    int32_t m_nEquipKey = 0;
    uint8_t m_nShownValue = 0;
    // Read and not used.
    uint8_t m_nUnused = 0;
    template <class V> void Fields(V& v) {
        v(m_nPlayerID, m_nOperation, m_nEquipKey, m_nShownValue, m_nUnused);
    }
};

class GCPlayerEquipStateFactory : public PacketFactoryT<GCPlayerEquipState, 11> {};

} // namespace Packets
