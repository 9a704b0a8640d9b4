/*
 * Sends the conditions as one complete set: the closed flag, the level limit, the text and the
 * automatic-recruitment flag.
 */
#pragma once
// The own guild's recruitment conditions.
#include <cstdint>
#include <string>

#include "Packets/Handler/Faction/FactionHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCFactionRecruitCondition
    : public TwoWayPacket<GCFactionRecruitCondition, 51212, GCFactionRecruitConditionHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/GCFactionRecruitCondition";
    // 0 while the guild recruits.
    uint8_t m_nRecruitClosed = 0;
    // Sent even while the guild is closed, as nothing in Fields depends on m_nRecruitClosed.
    int32_t m_nLvLimit = 0;
    std::string m_strText;
    uint8_t m_nAutoRecruit = 0;
    template <class V> void Fields(V& v) { v(m_nRecruitClosed, m_nLvLimit, m_strText, m_nAutoRecruit); }
};

// 1 + 4 + 1 for the numbers and 258 for the text make 264.
class GCFactionRecruitConditionFactory : public PacketFactoryT<GCFactionRecruitCondition, 264> {};

} // namespace Packets
