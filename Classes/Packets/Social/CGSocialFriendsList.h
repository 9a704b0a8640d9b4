/*
 * Sends packet 10307 with no body; the list itself comes in GCSocialFriendsList, 10308.
 */
#pragma once
// Asks for the friends list.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGSocialFriendsList;
class CGSocialFriendsListHandler : public ClientPacketHandler<CGSocialFriendsList> {};

class CGSocialFriendsList : public ClientPacket<CGSocialFriendsList, 10307, CGSocialFriendsListHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Social/CGSocialFriendsList";
    // Visits nothing, so the body is 0 bytes, unlike CGSocialBlack and CGSocialEnemy, which send a
    // kind byte.
    template <class V> void Fields(V&) {}
};

class CGSocialFriendsListFactory : public PacketFactoryT<CGSocialFriendsList, 0> {};

} // namespace Packets
