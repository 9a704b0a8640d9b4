#pragma once
// Another player added the own player as a friend.
#include <cstdint>
#include <string>

#include "Packets/Handler/Social/SocialHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCSocialFriendAddBe : public ServerPacket<GCSocialFriendAddBe, 10306, GCSocialFriendAddBeHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Social/TOC/GCSocialFriendAddBe";
    // The player who added.
    int32_t m_nRoleID = 0;
    std::string m_strName;
    // Passed on with the notice.
    uint8_t m_nFlag = 0;
    int16_t m_nLevel = 0;
    uint8_t m_nJob = 0;
    // Not used.
    std::string m_strUnused;
    // 0: announce it.
    uint8_t m_nSuppress = 0;
    template <class V> void Fields(V& v) {
        v(m_nRoleID, m_strName, m_nFlag, m_nLevel, m_nJob, m_strUnused, m_nSuppress);
    }
};

class GCSocialFriendAddBeFactory : public PacketFactoryT<GCSocialFriendAddBe, 525> {};

} // namespace Packets
