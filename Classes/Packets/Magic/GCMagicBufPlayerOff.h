#pragma once
// The magic-weapon buff that held the own player in place ends.
#include <cstdint>

#include "Packets/Handler/Magic/GCMagicBufPlayerOffHandler_10154.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCMagicBufPlayerOff
    : public ServerPacket<GCMagicBufPlayerOff, 10154, GCMagicBufPlayerOffHandler_10154> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Magic/GCMagicBufPlayerOff";
    // Not used.
    int8_t m_nValue = 0;
    template <class V> void Fields(V& v) { v(m_nValue); }
};

class GCMagicBufPlayerOffFactory : public PacketFactoryT<GCMagicBufPlayerOff, 1> {};

} // namespace Packets
