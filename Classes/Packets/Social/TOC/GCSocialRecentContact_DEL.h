#pragma once
// A recent contact was removed; the list is asked again.
#include <cstdint>

#include "Packets/Handler/Social/SocialHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCSocialRecentContact_DEL
    : public ServerPacket<GCSocialRecentContact_DEL, 10334, GCSocialRecentContact_DELHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Social/TOC/GCSocialRecentContact_DEL";
    int32_t m_nRoleID = 0;
    template <class V> void Fields(V& v) { v(m_nRoleID); }
};

class GCSocialRecentContact_DELFactory : public PacketFactoryT<GCSocialRecentContact_DEL, 4> {};

} // namespace Packets
