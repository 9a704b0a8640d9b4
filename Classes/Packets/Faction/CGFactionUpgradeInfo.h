/*
 * Carries the id of the guild whose upgrade costs are wanted as the whole body.
 */
#pragma once
// Asks for a guild's upgrade costs.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

// Declared ahead so that the handler can name the packet before the packet's base names the
// handler.
class CGFactionUpgradeInfo;
class CGFactionUpgradeInfoHandler : public ClientPacketHandler<CGFactionUpgradeInfo> {};

class CGFactionUpgradeInfo : public TwoWayPacket<CGFactionUpgradeInfo, 51153, CGFactionUpgradeInfoHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/CGFactionUpgradeInfo";
    int32_t m_nFactionID = 0;
    template <class V> void Fields(V& v) { v(m_nFactionID); }
};

class CGFactionUpgradeInfoFactory : public PacketFactoryT<CGFactionUpgradeInfo, 4> {};

} // namespace Packets
