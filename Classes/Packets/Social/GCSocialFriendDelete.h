#pragma once
// A friend was removed; the list is asked again.
#include <cstdint>

#include "Packets/Handler/Social/SocialHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCSocialFriendDelete : public ServerPacket<GCSocialFriendDelete, 10310, GCSocialFriendDeleteHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Social/GCSocialFriendDelete";
    int32_t m_nRoleID = 0;
    template <class V> void Fields(V& v) { v(m_nRoleID); }
};

class GCSocialFriendDeleteFactory : public PacketFactoryT<GCSocialFriendDelete, 4> {};

} // namespace Packets
