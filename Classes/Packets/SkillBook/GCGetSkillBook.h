#pragma once
// A skill-book message the client reads and leaves alone; its id is registered for another class.
#include <cstdint>

#include "Packets/Handler/SkillBook/GCGetSkillBookHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCGetSkillBook : public ServerPacket<GCGetSkillBook, 60204, GCGetSkillBookHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/SkillBook/GCGetSkillBook";
    int8_t m_nValue1 = 0;
    int32_t m_nValue2 = 0;
    int32_t m_nValue3 = 0;
    int8_t m_nValue4 = 0;
    template <class V> void Fields(V& v) { v(m_nValue1, m_nValue2, m_nValue3, m_nValue4); }
};

} // namespace Packets
