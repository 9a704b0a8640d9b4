/*
 * Hands the handler a single signed 16-bit count, which is the packet's whole body.
 */
#pragma once
// The kill combo's count.
#include <cstdint>

#include "Packets/Handler/GCTripleChopHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCTripleChop : public ServerPacket<GCTripleChop, 12001, GCTripleChopHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/GCTripleChop";
    int16_t m_nCount = 0;
    template <class V> void Fields(V& v) { v(m_nCount); }
};

// Two bytes for the int16_t, whose largest count is 32767.
class GCTripleChopFactory : public PacketFactoryT<GCTripleChop, 2> {};

} // namespace Packets
