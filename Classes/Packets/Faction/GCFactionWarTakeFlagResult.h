#pragma once
// The end of a banner taking: the result and the server's text, always.
#include <cstdint>

#include "Packets/Handler/Faction/FactionHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCFactionWarTakeFlagResult
    : public TwoWayPacket<GCFactionWarTakeFlagResult, 61314, GCFactionWarTakeFlagResultHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/GCFactionWarTakeFlagResult";
    uint8_t m_nResult = 0;
    InterUTF m_info;
    template <class V> void Fields(V& v) { v(m_nResult, m_info); }
};

class GCFactionWarTakeFlagResultFactory : public PacketFactoryT<GCFactionWarTakeFlagResult, 262> {};

} // namespace Packets
