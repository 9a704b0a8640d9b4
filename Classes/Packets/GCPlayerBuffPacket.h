/*
 * Carries one buff's target, values, duration and flags to the handler in a fixed-size body.
 */
#pragma once
// A buff that starts or is renewed on a player.
#include <cstdint>

#include "Packets/Handler/GCBuffHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCPlayerBuffPacket : public ServerPacket<GCPlayerBuffPacket, 10150, GCBuffHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/GCPlayerBuffPacket";
    uint8_t m_nTargetType = 0;
    int32_t m_nPlayerID = 0;
    int32_t m_nBuffID = 0;
    int32_t m_nBuffValue1 = 0;
    // Milliseconds.
    int32_t m_nDuration = 0;
    int32_t m_nBlood = 0;
    int32_t m_nBuffValue2 = 0;
    uint8_t m_nBuffFlag1 = 0;
    uint8_t m_nBuffFlag2 = 0;
    // The separate calls run in statement order, which is the body's order; swapping two would
    // change which bytes belong to which field.
    template <class V> void Fields(V& v) {
        v(m_nTargetType);
        v(m_nPlayerID);
        v(m_nBuffID);
        v(m_nBuffValue1);
        v(m_nDuration);
        v(m_nBlood);
        v(m_nBuffValue2);
        v(m_nBuffFlag1);
        v(m_nBuffFlag2);
    }
};

// Six int32_t and three uint8_t: 24 + 3 = 27.
class GCBuffFactory : public PacketFactoryT<GCPlayerBuffPacket, 27> {};

} // namespace Packets
