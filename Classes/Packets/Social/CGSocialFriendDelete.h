/*
 * Sends the friend's role id as packet 10309, whose server counterpart is GCSocialFriendDelete,
 * 10310.
 */
#pragma once
// Removes a friend.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGSocialFriendDelete;
class CGSocialFriendDeleteHandler : public ClientPacketHandler<CGSocialFriendDelete> {};

class CGSocialFriendDelete : public ClientPacket<CGSocialFriendDelete, 10309, CGSocialFriendDeleteHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Social/CGSocialFriendDelete";
    // The friend.
    int32_t m_nRoleID = 0;
    template <class V> void Fields(V& v) { v(m_nRoleID); }
};

// The 4 equals the body size: Fields visits one int32 and nothing else, so a field added there
// changes this number too.
class CGSocialFriendDeleteFactory : public PacketFactoryT<CGSocialFriendDelete, 4> {};

} // namespace Packets
