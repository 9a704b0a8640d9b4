#pragma once
// A forge request the server refused; known codes show a tip.
#include <cstdint>

#include "Packets/Handler/equipstrengthen/EquipStrengthHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCEquipStrengThenError
    : public ServerPacket<GCEquipStrengThenError, 50150, GCEquipStrengThenErrorHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/equipstrengthen/GCEquipStrengThenError";
    uint8_t m_nCode = 0;
    template <class V> void Fields(V& v) { v(m_nCode); }
};

class GCEquipStrengThenErrorFactory : public PacketFactoryT<GCEquipStrengThenError, 1> {};

} // namespace Packets
