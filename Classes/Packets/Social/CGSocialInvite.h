/*
 * Holds one role id, visited by Fields as the whole body of packet 52271.
 */
#pragma once
// An invitation no window sends.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGSocialInvite;
class CGSocialInviteHandler : public ClientPacketHandler<CGSocialInvite> {};

class CGSocialInvite : public ClientPacket<CGSocialInvite, 52271, CGSocialInviteHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Social/CGSocialInvite";
    // The player.
    uint32_t m_nRoleID = 0;
    // The id is unsigned here and int32_t in the other social requests; both are four bytes wide.
    template <class V> void Fields(V& v) { v(m_nRoleID); }
};

class CGSocialInviteFactory : public PacketFactoryT<CGSocialInvite, 4> {};

} // namespace Packets
