#pragma once
// A skill-book message the client reads and leaves alone; its id is registered for another class.
#include <cstdint>

#include "Packets/Handler/SkillBook/GCPullSkillBookHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCPullSkillBook : public ServerPacket<GCPullSkillBook, 60206, GCPullSkillBookHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/SkillBook/GCPullSkillBook";
    int8_t m_nValue = 0;
    template <class V> void Fields(V& v) { v(m_nValue); }
};

} // namespace Packets
