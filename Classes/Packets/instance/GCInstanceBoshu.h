/*
 * Defines a server message, numbered 10722, with a two-byte body.
 */
#pragma once
// The monster wave and its progress, both unsigned.
#include <cstdint>

#include "Packets/Handler/instance/InstanceHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCInstanceBoshu : public ServerPacket<GCInstanceBoshu, 10722, GCInstanceBoshuHandler_10722> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/instance/GCInstanceBoshu";
    uint8_t m_nWave = 0;
    uint8_t m_nProgress = 0;
    // The order here is the wire order: bytes 3 and 40 give wave 3 and progress 40, and swapping
    // the arguments would swap the values.
    template <class V> void Fields(V& v) { v(m_nWave, m_nProgress); }
};

class GCInstanceBoshuFactory : public PacketFactoryT<GCInstanceBoshu, 2> {};

} // namespace Packets
