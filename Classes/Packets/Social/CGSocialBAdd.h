/*
 * Sends one int32 role id as packet 10353. The server's counterpart, GCSocialBAdd with id 10354,
 * brings the name, level and the rest of the new entry.
 */
#pragma once
// Puts a player on the blacklist.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGSocialBAdd;
class CGSocialBAddHandler : public ClientPacketHandler<CGSocialBAdd> {};

class CGSocialBAdd : public ClientPacket<CGSocialBAdd, 10353, CGSocialBAddHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Social/CGSocialBAdd";
    // The player.
    int32_t m_nRoleID = 0;
    template <class V> void Fields(V& v) { v(m_nRoleID); }
};

class CGSocialBAddFactory : public PacketFactoryT<CGSocialBAdd, 1> {};

} // namespace Packets
