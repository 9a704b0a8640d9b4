/*
 * Defines a client request, numbered 10711, whose body is one int32.
 */
#pragma once
// Opens an NPC's dungeon functions.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGInstance;
class CGInstanceHandler : public ClientPacketHandler<CGInstance> {};

class CGInstance : public ClientPacket<CGInstance, 10711, CGInstanceHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/instance/CGInstance";
    template <class V> void Fields(V& v) { v(m_nNpcID); }

    int32_t m_nNpcID = 0;
};

// The 4 matches the one int32 that Fields visits, so adding a field means raising it too.
class CGInstanceFactory : public PacketFactoryT<CGInstance, 4> {};

} // namespace Packets
