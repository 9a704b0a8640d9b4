/*
 * Sends the role id of the member to remove as the whole body; GCkickedPlayer carries the result
 * back.
 */
#pragma once
// Removes a member from the own team.
#include <cstdint>
#include <string>

#include "common/Packet/PacketFields.h"

namespace Packets {

// Declared early because handler and packet refer to each other in their base classes.
class CGkickedPlayer;
class CGkickedPlayerHandler : public ClientPacketHandler<CGkickedPlayer> {};

class CGkickedPlayer : public TwoWayPacket<CGkickedPlayer, 10217, CGkickedPlayerHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Team/TOS/CGkickedPlayer";
    int32_t m_nRoleID = 0;
    template <class V> void Fields(V& v) { v(m_nRoleID); }
};

class CGkickedPlayerFactory : public PacketFactoryT<CGkickedPlayer, 255> {};

} // namespace Packets
