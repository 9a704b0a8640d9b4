/*
 * Sends the role id as packet 10359; the matching server message is GCSocialBDelete, 10360, which
 * carries the same single field.
 */
#pragma once
// Takes a player off the blacklist.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

// Declared ahead because the packet and its handler name each other in their base classes.
class CGSocialBDelete;
class CGSocialBDeleteHandler : public ClientPacketHandler<CGSocialBDelete> {};

class CGSocialBDelete : public ClientPacket<CGSocialBDelete, 10359, CGSocialBDeleteHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Social/CGSocialBDelete";
    // The player.
    int32_t m_nRoleID = 0;
    template <class V> void Fields(V& v) { v(m_nRoleID); }
};

class CGSocialBDeleteFactory : public PacketFactoryT<CGSocialBDelete, 4> {};

} // namespace Packets
