#pragma once
// The offline hook's answer: 1 ends the game (the server takes over the
// fighting), above 1 a text id to show, 0 and below nothing.
#include <cstdint>

#include "Packets/Handler/PK/HookHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCGuaJi : public ServerPacket<GCGuaJi, 50586, GCGuaJiHandler_50586> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/PK/GCGuaJi";
    int32_t m_nResult = 0;
    template <class V> void Fields(V& v) { v(m_nResult); }
};

class GCGuaJiFactory : public PacketFactoryT<GCGuaJi, 4> {};

} // namespace Packets
