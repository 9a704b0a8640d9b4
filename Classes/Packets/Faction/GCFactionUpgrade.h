/*
 * Reports the outcome in one byte; the guild's new level is not part of this body.
 */
#pragma once
// The answer to a guild upgrade.
#include <cstdint>

#include "Packets/Handler/Faction/FactionHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCFactionUpgrade : public TwoWayPacket<GCFactionUpgrade, 51156, GCFactionUpgradeHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/GCFactionUpgrade";
    uint8_t m_nResult = 0;
    template <class V> void Fields(V& v) { v(m_nResult); }
};

// Covers the result byte only, the same size as for the two donation answers.
class GCFactionUpgradeFactory : public PacketFactoryT<GCFactionUpgrade, 1> {};

} // namespace Packets
