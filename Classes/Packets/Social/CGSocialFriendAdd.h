#pragma once
// Asks another player to become a friend.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGSocialFriendAdd;
class CGSocialFriendAddHandler : public ClientPacketHandler<CGSocialFriendAdd> {};

class CGSocialFriendAdd : public ClientPacket<CGSocialFriendAdd, 10303, CGSocialFriendAddHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Social/CGSocialFriendAdd";
    // The role asked.
    int32_t m_nRoleID = 0;
    template <class V> void Fields(V& v) { v(m_nRoleID); }
};

class CGSocialFriendAddFactory : public PacketFactoryT<CGSocialFriendAdd, 4> {};

} // namespace Packets
