#pragma once
// The PK mode in force: 0 peace, 1 team, 2 faction, 3 all.
#include <cstdint>

#include "Packets/Handler/PK/HookHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCPKMode : public ServerPacket<GCPKMode, 10902, GCPKModeHandler_10902> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/GCPKMode";
    uint8_t m_nMode = 0;
    template <class V> void Fields(V& v) { v(m_nMode); }
};

class GCPKModeFactory : public PacketFactoryT<GCPKMode, 1> {};

} // namespace Packets
