#pragma once
// The own player's realm value and whether it may be raised (locked 0).
#include <cstdint>

#include "Packets/Handler/realm/RealmHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCRealm : public ServerPacket<GCRealm, 54202, GCRealmHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/realm/GCRealm";
    int32_t m_nRealm = 0;
    int8_t m_nLocked = 0;
    template <class V> void Fields(V& v) { v(m_nRealm, m_nLocked); }
};

class GCRealmFactory : public PacketFactoryT<GCRealm, 5> {};

} // namespace Packets
