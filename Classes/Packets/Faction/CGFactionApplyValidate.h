/*
 * Defines packet 51041, an applicant's id and a decision byte, with its handler type and factory.
 */
#pragma once
// Accepts or refuses an application to join.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGFactionApplyValidate;
class CGFactionApplyValidateHandler : public ClientPacketHandler<CGFactionApplyValidate> {};

class CGFactionApplyValidate
    : public TwoWayPacket<CGFactionApplyValidate, 51041, CGFactionApplyValidateHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/CGFactionApplyValidate";
    // The applicant.
    int32_t m_nPlayerID = 0;
    // 1 accept, 0 refuse.
    uint8_t m_nAccept = 0;
    // The body is 4 + 1 = 5 bytes. An object whose m_nAccept was not set counts as a refusal,
    // because the default is 0.
    template <class V> void Fields(V& v) { v(m_nPlayerID, m_nAccept); }
};

class CGFactionApplyValidateFactory : public PacketFactoryT<CGFactionApplyValidate, 5> {};

} // namespace Packets
