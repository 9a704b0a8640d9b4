#pragma once
// The outcome of a re-roll or value reset; the forge asks for the lines again.
#include <cstdint>

#include "Packets/Handler/equipstrengthen/EquipStrengthHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCEquipPropertyReset : public ServerPacket<GCEquipPropertyReset, 50110, GCEquipPropertyResetHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/equipstrengthen/GCEquipPropertyReset";
    // Not read by the client.
    uint8_t m_nResult = 0;
    template <class V> void Fields(V& v) { v(m_nResult); }
};

class GCEquipPropertyResetFactory : public PacketFactoryT<GCEquipPropertyReset, 1> {};

} // namespace Packets
