#pragma once
// An enemy was removed; the list is asked again.
#include <cstdint>

#include "Packets/Handler/Social/SocialHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCSocialEnemyDel : public ServerPacket<GCSocialEnemyDel, 10344, GCSocialEnemyDelHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Social/TOC/GCSocialEnemyDel";
    int32_t m_nRoleID = 0;
    template <class V> void Fields(V& v) { v(m_nRoleID); }
};

class GCSocialEnemyDelFactory : public PacketFactoryT<GCSocialEnemyDel, 4> {};

} // namespace Packets
