/*
 * Names the player by role id alone, the field that also opens each PlayerBlackItem in the
 * blacklist; no name or other detail comes with the removal.
 */
#pragma once
// A player left the blacklist.
#include <cstdint>

#include "Packets/Handler/Social/SocialHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCSocialBDelete : public ServerPacket<GCSocialBDelete, 10360, GCSocialBDeleteHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Social/GCSocialBDelete";
    int32_t m_nRoleID = 0;
    template <class V> void Fields(V& v) { v(m_nRoleID); }
};

class GCSocialBDeleteFactory : public PacketFactoryT<GCSocialBDelete, 4> {};

} // namespace Packets
