/*
 * Hands the handler one unsigned byte, the packet's whole body.
 */
#pragma once
// The seconds a kill combo lasts.
#include <cstdint>

#include "Packets/Handler/GCTripleChopTimeHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCTripleChopTime : public ServerPacket<GCTripleChopTime, 12002, GCTripleChopTimeHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/GCTripleChopTime";
    // Holds at most 255; a longer time needs a wider field and a larger factory bound.
    uint8_t m_nTime = 0;
    template <class V> void Fields(V& v) { v(m_nTime); }
};

class GCTripleChopTimeFactory : public PacketFactoryT<GCTripleChopTime, 1> {};

} // namespace Packets
