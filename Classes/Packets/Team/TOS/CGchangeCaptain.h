/*
 * Sends the role id of the chosen member as the whole body; the message names neither the team nor
 * the present captain.
 */
#pragma once
// Hands the captaincy to a member.
#include <cstdint>
#include <string>

#include "common/Packet/PacketFields.h"

namespace Packets {

// Needed first, as the handler's base takes the packet type before it is defined.
class CGchangeCaptain;
class CGchangeCaptainHandler : public ClientPacketHandler<CGchangeCaptain> {};

class CGchangeCaptain : public TwoWayPacket<CGchangeCaptain, 10201, CGchangeCaptainHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Team/TOS/CGchangeCaptain";
    int32_t m_nRoleID = 0;
    template <class V> void Fields(V& v) { v(m_nRoleID); }
};

class CGchangeCaptainFactory : public PacketFactoryT<CGchangeCaptain, 255> {};

} // namespace Packets
