#pragma once
// A player died; the text is the prompt the victim sees.
#include <cstdint>
#include <string>

#include "Packets/Handler/dialog/GCPlayerDeathHandler_20046.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCPlayerDeath : public ServerPacket<GCPlayerDeath, 20046, GCPlayerDeathHandler_20046> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/dialog/GCPlayerDeath";
    int32_t m_nPlayerID = 0;
    std::string m_strText;
    template <class V> void Fields(V& v) { v(m_nPlayerID, m_strText); }
};

class GCPlayerDeathFactory : public PacketFactoryT<GCPlayerDeath, 260> {};

} // namespace Packets
