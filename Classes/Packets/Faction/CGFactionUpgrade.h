/*
 * Carries the id of the guild to raise a level as the whole body.
 */
#pragma once
// Upgrades a guild.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGFactionUpgrade;
class CGFactionUpgradeHandler : public ClientPacketHandler<CGFactionUpgrade> {};

class CGFactionUpgrade : public TwoWayPacket<CGFactionUpgrade, 51155, CGFactionUpgradeHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/CGFactionUpgrade";
    int32_t m_nFactionID = 0;
    // Same layout as CGFactionUpgradeInfo, so id 51155 means the upgrade itself and 51153 only the
    // question about its costs.
    template <class V> void Fields(V& v) { v(m_nFactionID); }
};

class CGFactionUpgradeFactory : public PacketFactoryT<CGFactionUpgrade, 4> {};

} // namespace Packets
