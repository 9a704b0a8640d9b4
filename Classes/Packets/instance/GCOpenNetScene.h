/*
 * Hands two 32-bit values and one byte to the visitor in a fixed order, with no optional part.
 */
#pragma once
// Read and dropped: the client does nothing with it.
#include <cstdint>

#include "Packets/Handler/instance/InstanceHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCOpenNetScene : public ServerPacket<GCOpenNetScene, 10300, GCOpenNetSceneHandler_10300> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/instance/GCOpenNetScene";
    int32_t m_nValue1 = 0;
    int32_t m_nValue2 = 0;
    uint8_t m_nValue3 = 0;
    template <class V> void Fields(V& v) { v(m_nValue1, m_nValue2, m_nValue3); }
};

// The 9 is the sum of the field widths: 4 + 4 + 1.
class GCOpenNetSceneFactory : public PacketFactoryT<GCOpenNetScene, 9> {};

} // namespace Packets
