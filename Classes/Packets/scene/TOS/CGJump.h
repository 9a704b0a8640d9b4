/*
 * Sends a start and an end point as four 16-bit values, 8 bytes in all.
 */
#pragma once
// The own player's jump between two grid points.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGJump;
class CGJumpHandler : public ClientPacketHandler<CGJump> {};

class CGJump : public ClientPacket<CGJump, 10063, CGJumpHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/scene/TOS/CGJump";
    int16_t m_nStartX = 0;
    int16_t m_nStartY = 0;
    int16_t m_nEndX = 0;
    int16_t m_nEndY = 0;
    // Start goes before end and x before y, as in GCJump, but no player id is sent.
    template <class V> void Fields(V& v) { v(m_nStartX, m_nStartY, m_nEndX, m_nEndY); }
};

} // namespace Packets
