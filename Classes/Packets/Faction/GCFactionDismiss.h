/*
 * Delivers one 32-bit number and nothing more: no guild name and no text to show.
 */
#pragma once
// The own guild was dismissed.
#include <cstdint>

#include "Packets/Handler/Faction/FactionHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCFactionDismiss : public TwoWayPacket<GCFactionDismiss, 51056, GCFactionDismissHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/GCFactionDismiss";
    int32_t m_nValue1 = 0;
    template <class V> void Fields(V& v) { v(m_nValue1); }
};

// Matches the one int32_t in Fields; the two have to change together.
class GCFactionDismissFactory : public PacketFactoryT<GCFactionDismiss, 4> {};

} // namespace Packets
