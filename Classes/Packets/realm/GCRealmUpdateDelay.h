#pragma once
// A breakthrough that plays on the map; the client reads none of its values.
#include <cstdint>

#include "Packets/Handler/realm/RealmHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCRealmUpdateDelay : public ServerPacket<GCRealmUpdateDelay, 54212, GCRealmUpdateDelayHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/realm/GCRealmUpdateDelay";
    int32_t m_nValue1 = 0;
    int32_t m_nValue2 = 0;
    uint8_t m_nValue3 = 0;
    template <class V> void Fields(V& v) { v(m_nValue1, m_nValue2, m_nValue3); }
};

class GCRealmUpdateDelayFactory : public PacketFactoryT<GCRealmUpdateDelay, 9> {};

} // namespace Packets
