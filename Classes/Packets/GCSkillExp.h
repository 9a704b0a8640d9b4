/*
 * Pairs a skill id with an experience value in a fixed two-field body for the handler.
 */
#pragma once
// One skill's experience toward its next level.
#include <cstdint>

#include "Packets/Handler/GCSkillExpHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCSkillExp : public ServerPacket<GCSkillExp, 10284, GCSkillExpHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/GCSkillExp";
    int32_t m_nSkillID = 0;
    int32_t m_nExp = 0;
    template <class V> void Fields(V& v) { v(m_nSkillID, m_nExp); }
};

// Two int32_t, so 4 + 4 = 8 bytes.
class GCSkillExpFactory : public PacketFactoryT<GCSkillExp, 8> {};

} // namespace Packets
