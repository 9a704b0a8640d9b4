#pragma once
// The result of an extraction: whether a skill item was made, which one, and
// the extraction material the player holds now.
#include <cstdint>

#include "Packets/Handler/SkillExchange/SkillExchangeHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCExtractSkill : public ServerPacket<GCExtractSkill, 60204, GCExtractSkillHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/SkillExchange/GCExtractSkill";
    static constexpr uint8_t kMade = 1;
    uint8_t m_nResult = 0;
    int32_t m_nItemID = 0;
    int32_t m_nMaterialCount = 0;
    uint8_t m_nValue = 0; // not read by the client
    template <class V> void Fields(V& v) { v(m_nResult, m_nItemID, m_nMaterialCount, m_nValue); }
};

class GCExtractSkillFactory : public PacketFactoryT<GCExtractSkill, 10> {};

} // namespace Packets
