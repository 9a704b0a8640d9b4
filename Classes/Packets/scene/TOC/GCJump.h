/*
 * Carries a player id, a start point and an end point from the server to the jump handler,
 * followed by one spare byte.
 */
#pragma once
// Another player's jump between two grid points.
#include <cstdint>

#include "Packets/Handler/scene/GCJumpHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCJump : public ServerPacket<GCJump, 10064, GCJumpHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/scene/TOC/GCJump";
    int32_t m_nPlayerID = 0;
    int16_t m_nStartX = 0;
    int16_t m_nStartY = 0;
    int16_t m_nEndX = 0;
    int16_t m_nEndY = 0;
    // Read and not used.
    uint8_t m_nUnused = 0;
    // The spare byte stays in the list because it is part of the body: 4 + 4 * 2 + 1 = 13, the
    // size given to the factory.
    template <class V> void Fields(V& v) {
        v(m_nPlayerID, m_nStartX, m_nStartY, m_nEndX, m_nEndY, m_nUnused);
    }
};

class GCJumpFactory : public PacketFactoryT<GCJump, 13> {};

} // namespace Packets
