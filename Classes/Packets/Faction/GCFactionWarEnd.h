#pragma once
// The city war's result.
#include <cstdint>
#include <string>

#include "Packets/Handler/Faction/FactionHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCFactionWarEnd : public ServerPacket<GCFactionWarEnd, 51192, GCFactionWarEndHandler_51192> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/GCFactionWarEnd";
    // The winning guild's name.
    std::string m_strText;
    int32_t m_nValue1 = 0;
    int32_t m_nValue2 = 0;
    // The result window counts down from one less.
    uint8_t m_nCountdown = 0;
    template <class V> void Fields(V& v) { v(m_strText, m_nValue1, m_nValue2, m_nCountdown); }
};

class GCFactionWarEndFactory : public PacketFactoryT<GCFactionWarEnd, 267> {};

} // namespace Packets
