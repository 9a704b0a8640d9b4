#pragma once
// The own damage in the secret realm.
#include <cstdint>

#include "Packets/Handler/Faction/FactionHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCFactionMijingMyDamage
    : public TwoWayPacket<GCFactionMijingMyDamage, 85396, GCFactionMijingMyDamageHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/GCFactionMijingMyDamage";
    // The own reward level.
    uint8_t m_nFlag1 = 0;
    // The own damage so far.
    int32_t m_nValue1 = 0;
    // The damage of the next reward level.
    int32_t m_nValue2 = 0;
    template <class V> void Fields(V& v) { v(m_nFlag1, m_nValue1, m_nValue2); }
};

class GCFactionMijingMyDamageFactory : public PacketFactoryT<GCFactionMijingMyDamage, 9> {};

} // namespace Packets
