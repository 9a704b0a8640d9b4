#pragma once
// A magic-weapon shield absorbed damage of a player.
#include <cstdint>

#include "Packets/Handler/Magic/GCMagicBufXishouHandler_90100.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCMagicBufXishou : public ServerPacket<GCMagicBufXishou, 90100, GCMagicBufXishouHandler_90100> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Magic/GCMagicBufXishou";
    // Not used.
    int8_t m_nValue = 0;
    int32_t m_nPlayerID = 0;
    int32_t m_nAbsorbed = 0;
    template <class V> void Fields(V& v) { v(m_nValue, m_nPlayerID, m_nAbsorbed); }
};

class GCMagicBufXishouFactory : public PacketFactoryT<GCMagicBufXishou, 9> {};

} // namespace Packets
