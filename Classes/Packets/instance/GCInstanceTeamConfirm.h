/*
 * Defines a server message, numbered 10706, that pairs a role id with a state.
 */
#pragma once
// One party member's answer: state 1, 2 or 3.
#include <cstdint>

#include "Packets/Handler/instance/InstanceHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCInstanceTeamConfirm
    : public ServerPacket<GCInstanceTeamConfirm, 10706, GCInstanceTeamConfirmHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/instance/GCInstanceTeamConfirm";
    int32_t m_nRoleID = 0;
    uint8_t m_nState = 0;
    template <class V> void Fields(V& v) { v(m_nRoleID, m_nState); }
};

// An int32 role id and a one-byte state make 4 + 1 = 5, with no padding counted.
class GCInstanceTeamConfirmFactory : public PacketFactoryT<GCInstanceTeamConfirm, 5> {};

} // namespace Packets
