#pragma once
// A magic-weapon buff holds the own player in place.
#include <cstdint>

#include "Packets/Handler/Magic/GCMagicBufPlayerHandler_10162.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCMagicBufPlayer : public ServerPacket<GCMagicBufPlayer, 10162, GCMagicBufPlayerHandler_10162> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Magic/GCMagicBufPlayer";
    // Not used.
    int8_t m_nValue = 0;
    template <class V> void Fields(V& v) { v(m_nValue); }
};

class GCMagicBufPlayerFactory : public PacketFactoryT<GCMagicBufPlayer, 1> {};

} // namespace Packets
