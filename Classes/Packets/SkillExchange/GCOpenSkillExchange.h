#pragma once
// The server opens skill exchange: the skill item it offers (0 for none).
#include <cstdint>

#include "Packets/Handler/SkillExchange/SkillExchangeHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCOpenSkillExchange : public ServerPacket<GCOpenSkillExchange, 60202, GCOpenSkillExchangeHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/SkillExchange/GCOpenSkillExchange";
    int32_t m_nSkillItemID = 0;
    uint8_t m_nValue = 0; // not read by the client
    template <class V> void Fields(V& v) { v(m_nSkillItemID, m_nValue); }
};

class GCOpenSkillExchangeFactory : public PacketFactoryT<GCOpenSkillExchange, 5> {};

} // namespace Packets
