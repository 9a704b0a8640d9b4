/*
 * Reads a one-byte count and that many PlayerItem records into m_list, which the handler receives
 * with the message.
 */
#pragma once
// The friends list, in the server's order.
#include <cstdint>

#include "Packets/Handler/Social/SocialHandlers.h"
#include "Packets/Social/SocialRecords.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCSocialFriendsList : public ServerPacket<GCSocialFriendsList, 10308, GCSocialFriendsListHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Social/GCSocialFriendsList";
    CountedRecordList<PlayerItem, uint8_t> m_list;
    template <class V> void Fields(V& v) { v(m_list); }
};

// 40451 works out as 1 + 50 * 809, the same size as the enemies list, which shares the record
// type.
class GCSocialFriendsListFactory : public PacketFactoryT<GCSocialFriendsList, 40451> {};

} // namespace Packets
