#pragma once
// A magic-weapon buff on a monster; read, with no effect.
#include <cstdint>

#include "Packets/Handler/Magic/GCMagicBufMonsterHandler_10102.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCMagicBufMonster : public ServerPacket<GCMagicBufMonster, 10102, GCMagicBufMonsterHandler_10102> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Magic/GCMagicBufMonster";
    int8_t m_nValue1 = 0;
    int32_t m_nValue2 = 0;
    int32_t m_nValue3 = 0;
    template <class V> void Fields(V& v) { v(m_nValue1, m_nValue2, m_nValue3); }
};

class GCMagicBufMonsterFactory : public PacketFactoryT<GCMagicBufMonster, 9> {};

} // namespace Packets
