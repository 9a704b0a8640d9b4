#pragma once
// Wears an owned title (the achievement that grants it); the server answers
// with GCOpenDesignation.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGOpenDesignation;
class CGOpenDesignationHandler : public ClientPacketHandler<CGOpenDesignation> {};

class CGOpenDesignation : public ClientPacket<CGOpenDesignation, 51011, CGOpenDesignationHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Achieve/CGOpenDesignation";
    int32_t m_nAchieveID = 0;
    template <class V> void Fields(V& v) { v(m_nAchieveID); }
};

class CGOpenDesignationFactory : public PacketFactoryT<CGOpenDesignation, 4> {};

} // namespace Packets
