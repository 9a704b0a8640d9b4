#pragma once
// Feeds items to one of a treasure's three skills: the treasure, the chosen
// skill's id and how many items the player chose.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGCimeliaArtifactReq;
class CGCimeliaArtifactReqHandler : public ClientPacketHandler<CGCimeliaArtifactReq> {};

class CGCimeliaArtifactReq : public ClientPacket<CGCimeliaArtifactReq, 60707, CGCimeliaArtifactReqHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Cimelia/CGCimeliaArtifactReq";
    int32_t m_nCimeliaID = 0;
    int32_t m_nSkillID = 0;
    int32_t m_nCount = 0;
    template <class V> void Fields(V& v) { v(m_nCimeliaID, m_nSkillID, m_nCount); }
};

class CGCimeliaArtifactFactory : public PacketFactoryT<CGCimeliaArtifactReq, 12> {};

} // namespace Packets
