#pragma once
// The outcome of a grade-up; the forge asks for the grade-up figures again.
#include <cstdint>

#include "Packets/Handler/equipstrengthen/EquipStrengthHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCEquipDegreePromote : public ServerPacket<GCEquipDegreePromote, 50118, GCEquipDegreePromoteHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/equipstrengthen/GCEquipDegreePromote";
    static constexpr uint8_t RESULT_DONE = 1;
    uint8_t m_nResult = 0;
    template <class V> void Fields(V& v) { v(m_nResult); }
};

class GCEquipDegreePromoteFactory : public PacketFactoryT<GCEquipDegreePromote, 1> {};

} // namespace Packets
