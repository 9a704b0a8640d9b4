/*
 * Tells by role id which line and which scene a member is on, as three int32_t values or 12 bytes.
 */
#pragma once
// A member's scene and line.
#include <cstdint>
#include <string>

#include "Packets/Handler/Team/TeamHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

// The packet id is 10248; the 10230 is only part of the handler's name.
class GCTeamPlayerFarAway
    : public ServerPacket<GCTeamPlayerFarAway, 10248, GCTeamPlayerFarAwayHandler_10230> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Team/TOC/GCTeamPlayerFarAway";
    int32_t m_nRoleID = 0;
    int32_t m_nLine = 0;
    int32_t m_nSceneID = 0;
    // The line comes before the scene on the wire.
    template <class V> void Fields(V& v) { v(m_nRoleID, m_nLine, m_nSceneID); }
};

class GCTeamPlayerFarAwayFactory : public PacketFactoryT<GCTeamPlayerFarAway, 12> {};

} // namespace Packets
