#pragma once
// A magic-weapon companion is moved; read, with no effect.
#include <cstdint>

#include "Packets/Handler/Magic/GCMagicMoveHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCMagicMove : public ServerPacket<GCMagicMove, 50828, GCMagicMoveHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Magic/GCMagicMove";
    int32_t m_nValue1 = 0;
    int16_t m_nValue2 = 0;
    int16_t m_nValue3 = 0;
    template <class V> void Fields(V& v) { v(m_nValue1, m_nValue2, m_nValue3); }
};

class GCMagicMoveFactory : public PacketFactoryT<GCMagicMove, 8> {};

} // namespace Packets
